#pragma once
// The statements of the patient search and of the patient history list: registered patients with
// their vouchers and sampled tests, and patients by a part of their id, name or phone. All run on
// core::MainConn with bound values; failures are raised as rt::RuntimeError for the form's handler.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace patients {

// What the search is asked for. Empty texts and zero numbers are no criterion.
struct SearchCriteria {
    QString name;                  // part of the name
    QString phone;                 // part of the phone number
    std::optional<qint64> patient; // P_ID, exact
    double labNo = 0;
    double tokenSerial = 0;
    QDate from, to;                // voucher dates; applied unless a phone, laboratory number or token is given
};

// One result row: a patient, one of his vouchers (none: null serial) and one sampled test of it
// (none: null laboratory number).
struct FoundPatient {
    QVariant P_ID, P_Name, WSD, P_Sof, P_Age, P_AgeCal, P_Sex, P_Phone, P_Adress, T_SrNo, LabNo;
};

// Patients joined to their vouchers by registration id and the vouchers to their sample rows, one
// row per voucher and sampled test, in the server's order.
QList<FoundPatient> FindPatients(const SearchCriteria& c);

// A patient of the history list.
struct ListedPatient {
    QVariant P_RegID, P_Name, WSD, P_Sof, P_NID, P_Phone, P_Age, P_AgeCal, P_Sex;
};
enum class PatientField { RegId, Name, Phone };
// The patients whose field contains the text ('%' and '_' typed are wildcards), in the server's order.
QList<ListedPatient> PatientsContaining(PatientField field, const QString& text);

}  // namespace patients
