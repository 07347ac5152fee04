#pragma once
// The doctors' statements: numbering, the insert of a new doctor, the read of one for the form and
// the write back of its particulars, and the list of every doctor. All run on core::MainConn with
// bound values; failures are raised as rt::RuntimeError for the caller's handler.
#include <QString>
#include <optional>

#include "platform/data/Data.h"

namespace masters {

// A doctor as the form writes it.
struct Doctor {
    qlonglong id = 0;
    QString name;
    QString fatherName;
    QString address;
    QString phone1;
    QString phone2;
    QString specialization;
    QString department;
    double consultationFee = 0;
    double commission = 0;
    bool disabled = false;
};

// A doctor as the form shows it: every column as its text, an empty text for NULL.
struct DoctorText {
    QString id, name, fatherName, address, phone1, phone2, specialization, department, consultationFee, commission;
};

// The largest Dr_Id, -1 when it cannot be read (FndMaxValue's answer).
double MaxDoctorID();
// Inserts a new doctor stamped with `edate` and `eby`; Dsable keeps its default.
void InsertDoctor(const Doctor& d, const QString& edate, const QString& eby);
// The doctor with that key, or none.
std::optional<DoctorText> FindDoctor(qint32 id);
// Writes the particulars and the disabled flag of d.id in one statement.
void UpdateDoctor(const Doctor& d);
// Every doctor, disabled ones included, for the doctors list.
data::Recordset AllDoctors();

}  // namespace masters
