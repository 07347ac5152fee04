#pragma once
// The patients' statements: numbering and the insert of a new registration. Run on core::MainConn
// with bound values; failures are raised as rt::RuntimeError for the caller's handler.
#include <QDateTime>
#include <QString>

namespace outdoor {

// A patient as registration writes it (Patient_Information); a new one is never disabled.
struct Patient {
    qint64 id = 0;
    QString regId;  // "OPD-" and the number
    QString name, relation, relativeName, nationalId;
    double age = 0;
    QString ageUnit, sex, address, phone, area, comments, enteredBy;
    QDateTime dob;  // none: NULL
};

// The largest patient number, -1 when there is none or it cannot be read.
double MaxPatientID();
void InsertPatient(const Patient& p);

}  // namespace outdoor
