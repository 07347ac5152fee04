#pragma once
// The statements of the bio-data correction and of the laboratory block of a token. Run on
// core::MainConn with bound values; failures are raised as rt::RuntimeError for the caller's handler.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace patients {

// The shown and corrected columns of a patient (Patient_Information).
struct BioData {
    double id = 0;  // P_ID
    QString regId;  // "OPD-" and the number
    QString name, relation, relativeName, nationalId;
    QVariant age;   // P_Age as stored
    QString ageUnit, sex, address, phone;
    QVariant mobile, remarks;  // NULL until a correction
    QDateTime registered;
    QString enteredBy;
    // The fields read, in the form's filling order (name, relative, national id, age, address, phone,
    // mobile, registration id, remarks, registration line, sex, age unit, relation): all 13 unless a
    // NULL stopped the read.
    int read = 0;
};

// The patient with that number; nothing when none has it. A NULL in a column the form shows (but the
// mobile number and the remarks) is raised, after the columns read before it are in `partial`.
std::optional<BioData> FindPatient(double patientId, BioData* partial = nullptr);

// The patient's row as it is now, appended to patient_information_updated with the login and the
// server time; the rows copied (0 when no patient has the number).
int CopyToHistory(double patientId, const QString& login, const QString& serverNow);

// The corrected fields of the patient (the name too when `withName`).
void UpdateBioData(const BioData& b, bool withName);

// The patient's name on his laboratory reports and advance receipts.
void CarryName(double patientId, const QString& name);

// The voucher header of an outdoor token as the block shows it.
struct TokenVoucher {
    QString issuedBy;  // T_Eby
    QDateTime date;    // T_Date
    double grandTotal = 0;
    bool blocked = false;  // DsableLab 1 (NULL counts as 0)
};
std::optional<TokenVoucher> FindTokenVoucher(double serial);

// Sets the laboratory block of the voucher with the login and the server's time in one statement;
// the vouchers changed (0 when no voucher has the serial).
int BlockTokenForLab(double serial, const QString& login);

}  // namespace patients
