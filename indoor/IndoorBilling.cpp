#include "indoor/IndoorBilling.h"

#include <algorithm>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "indoor/AdvanceAccountStore.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Error.h"

namespace indoor {

namespace {
constexpr const char* kModule = "IndoorBilling";
const QString kAdvanceMain = "03";
const QString kAdvanceControl = "49";  // "Patients Advance Account"
// The serial is read back as a 16-bit integer, the sub code has four digits.
constexpr double kLastSerial = 32767;
constexpr double kLastSubCode = 9999;
}  // namespace

void Ac_SaveSubCodePatientAdvance(double patientNo) {
    core::Proc p("Ac_SaveSubCodePatientAdvance", kModule);
    p.run([&] {
        p.at(10);
        const std::optional<AccountHolder> seen = FindAccountHolder(patientNo, false);
        if (!seen || seen->accountId != 0) return;

        data::Transaction t(core::MainConn);
        p.at(20);
        // Read again under the row's lock: another workstation may have opened it meanwhile.
        const std::optional<AccountHolder> holder = FindAccountHolder(patientNo, true);
        if (!holder || holder->accountId != 0) return;

        p.at(30);
        SubAccount a;
        a.mainId = kAdvanceMain;
        a.controlId = kAdvanceControl;
        a.venue = core::session().CurLoginTo;
        a.description = holder->name;
        // Serial 0 would read as "no account" in AccountID: the first account is 1.
        const double serial = std::max(NextAccountSerial(), 1.0);
        if (serial > kLastSerial)
            throw rt::RuntimeError(rt::err::Overflow, "No account serial is left in the accounts chart");
        a.srNo = static_cast<int>(serial);
        p.at(40);
        const double subCode = LastSubCode(a.mainId, a.controlId, a.venue) + 1;
        if (subCode > kLastSubCode)
            throw rt::RuntimeError(rt::err::Overflow, "No sub code is left under Patients Advance Account");
        a.subId = QString::number(static_cast<int>(subCode)).rightJustified(4, '0');

        p.at(50);
        InsertSubAccount(a);
        p.at(60);
        SetPatientAccount(patientNo, a.srNo);
        t.commit();
    });
}

}  // namespace indoor
