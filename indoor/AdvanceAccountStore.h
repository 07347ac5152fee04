#pragma once
// The statements of a patient's advance account: the patient's row, the next serial and sub code of
// the accounts chart, the new sub account and the patient's link to it. Run on core::MainConn with
// bound values; failures are raised as rt::RuntimeError for the caller's handler.
#include <QString>
#include <optional>

namespace indoor {

// The part of a patient's row the advance account needs.
struct AccountHolder {
    double accountId = 0;  // 0 (or NULL) while the patient has no account
    QString name;
};

// One sub account of the chart (ac_subcodes_party) as it is opened; a new one is never disabled.
struct SubAccount {
    int srNo = 0;
    QString mainId, controlId, subId;
    QString description;
    QString venue;
};

// The patient's row; locked until the caller's transaction ends when lock is set, so a second
// workstation opening the same patient's account waits and then finds it. None when no such patient.
std::optional<AccountHolder> FindAccountHolder(double patientNo, bool lock);
// The largest serial of the chart plus one (0 in an empty chart).
double NextAccountSerial();
// The largest sub code under the main and control code in the venue's books, as a number; 0 when none.
double LastSubCode(const QString& mainId, const QString& controlId, const QString& venue);
void InsertSubAccount(const SubAccount& a);
void SetPatientAccount(double patientNo, double srNo);

}  // namespace indoor
