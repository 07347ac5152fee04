#include "indoor/AdvanceAccountStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"

namespace indoor {

std::optional<AccountHolder> FindAccountHolder(double patientNo, bool lock) {
    data::Recordset rs;
    rs.Open(QString("select AccountID, P_Name from Patient_Information where P_ID =?") + (lock ? " for update" : ""),
            core::MainConn, {patientNo});
    if (rs.eof()) return std::nullopt;
    AccountHolder h;
    h.accountId = rs.Fields("AccountID").isNull() ? 0 : rs.Fields("AccountID").toDouble();
    h.name = rs.Fields("P_Name").toString();
    return h;
}

double NextAccountSerial() { return core::FndMaxValue("SrNo", "ac_subcodes_party", "") + 1; }

double LastSubCode(const QString& mainId, const QString& controlId, const QString& venue) {
    // Compared as numbers: a code typed without its leading zeros still counts.
    const double last = core::FndMaxValue("SubID+0", "ac_subcodes_party", " where Mainid=? and CntID=? and Vnu=?",
                                          {mainId, controlId, venue});
    return last < 0 ? 0 : last;
}

void InsertSubAccount(const SubAccount& a) {
    core::MainConn.Execute("insert into ac_subcodes_party (SrNo,Mainid,CntID,SubID,SubDes,Vnu) values (?,?,?,?,?,?)",
                           {a.srNo, a.mainId, a.controlId, a.subId, a.description, a.venue});
}

void SetPatientAccount(double patientNo, double srNo) {
    core::MainConn.Execute("update Patient_Information set AccountID =? where P_ID =?", {srNo, patientNo});
}

}  // namespace indoor
