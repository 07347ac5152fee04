#include "hr/LeaveStore.h"

#include "hr/StoreText.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/services/ServerTime.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace hr {

namespace {

QVariant date(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

LeaveRequest readRequest(const data::Recordset& rs) {
    auto t = [&](const char* c) { return rs.Fields(c).toString(); };
    LeaveRequest r;
    r.id = rs.Fields("AutoID").toLongLong();
    r.empCode = t("EmpCode");
    r.empName = t("EmpName");
    r.empDesig = t("EmpDesig");
    r.empAutoId = t("EmpAutoID");
    r.year = t("Year");
    r.adjType = t("AdjType");
    r.from = rs.Fields("DFrm").toDate();
    r.to = rs.Fields("DTo").toDate();
    r.days = rs.Fields("NfDys").toLongLong();
    r.leaveType = t("LvType");
    r.approvalDate = rs.Fields("ApDate").toDate();
    r.remarks = t("Remarks");
    r.status = t("Status");
    r.eby = t("Eby");
    r.edate = t("Edate");
    r.daRemark = t("DARMRK");
    r.daDate = t("DADATE");
    return r;
}

}  // namespace

double LeaveStore::MaxId() const { return core::FndMaxValue("AutoID", "Hr_LeaveAdjust", QString()); }

qint64 LeaveStore::Add(LeaveRequest r) const {
    r.id = qint64(MaxId()) + 1;
    core::MainConn.Execute(
        "insert into Hr_LeaveAdjust (AutoID, EmpCode, EmpName, EmpDesig, EmpAutoID, Year, AdjType, DFrm, DTo, NfDys, "
        "LvType, ApDate, Remarks, Status, Eby, Edate) values (?,?,?,?,?,?,?,?,?,?,?,?,?,'Forward',?,?)",
        {r.id, stored(r.empCode), stored(r.empName), stored(r.empDesig), stored(r.empAutoId), stored(r.year),
         stored(r.adjType), date(r.from), date(r.to), r.days, stored(r.leaveType), date(r.approvalDate),
         stored(r.remarks), stored(r.eby), r.edate});
    return r.id;
}

std::optional<LeaveRequest> LeaveStore::Find(qint64 id) const {
    data::Recordset rs;
    rs.Open("select * from hr_leaveadjust where AutoID = ?", core::MainConn, {id});
    if (rs.eof()) return std::nullopt;
    return readRequest(rs);
}

double LeaveStore::AvailedDays(const QString& leaveType, double empCode) const {
    try {
        data::Recordset rs;
        rs.Open("select sum(NfDys) as TtlDay from hr_leaveadjust where LvType = ? AND status ='Approve' and "
                "EmpCode = ?",
                core::MainConn, {leaveType, empCode});
        if (rs.eof() || rs.Fields("TtlDay").isNull()) return 0;
        return rs.Fields("TtlDay").toDouble();
    } catch (const std::exception&) {
        return 0;
    }
}

void LeaveStore::Forwarded(const std::function<void(const LeaveRequest&)>& fn) const {
    data::Recordset rs;
    rs.Open("select * from hr_leaveadjust where Status='Forward' ", core::MainConn);
    for (; !rs.eof(); rs.MoveNext()) fn(readRequest(rs));
}

void LeaveStore::Decide(const std::vector<qint64>& keys, const QString& status, const QString& remark) const {
    data::Transaction t(core::MainConn);
    for (qint64 key : keys)
        core::MainConn.Execute("Update hr_leaveadjust set Status = ?, DARMRK = ?, DADATE = ? where AutoID = ?",
                               {status, remark, core::FndServerTime(core::FndServerNow()), key});
    t.commit();
}

}  // namespace hr
