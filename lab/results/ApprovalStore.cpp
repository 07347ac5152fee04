#include "lab/results/ApprovalStore.h"

#include <QDateTime>
#include <QLocale>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/runtime/Text.h"

namespace lab {

namespace {

QString textOf(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }

QString dayText(const QVariant& v) {
    if (v.isNull() || v.toString().isEmpty()) return QString();
    QDateTime t = v.toDateTime();
    if (!t.isValid()) t = QDateTime::fromString(v.toString(), "yyyy-MM-dd hh:mm:ss");
    if (!t.isValid()) return v.toString();
    return QLocale::c().toString(t.date(), "dd-MMM-yy");
}

}  // namespace

std::vector<ReportedTest> ReportedTests(const QString& group, std::optional<qint64> labNo) {
    QString where = " where IFNULL(D.LABNO,0)<> 0 \r\n AND IFNULL(D.ReportBy,'') <> ''\r\n";
    QVariantList params;
    if (!group.isEmpty()) {
        where += " AND TestGroup = ?";
        params << group;
    }
    if (labNo) {
        where += " AND D.LabNo = ?";
        params << *labNo;
    }
    const QString sql =
        "SELECT  D.LabNo,D.Srvice,D.ReportBy,D.ReportDate,I.MicroTest,D.ApprBy,D.ApprDate\r\n"
        " FROM patient_information  P INNER JOIN (b_service I INNER JOIN (vouchermaster M INNER JOIN voucherdetail D "
        "ON M.T_SrNo = D.Vocher_Mianid) ON I.S_Name = D.Srvice) ON P.P_RegID = M.T_PRegNo \r\n " +
        where;
    data::Recordset rs = core::MainConn.Query(sql, params);
    std::vector<ReportedTest> out;
    for (; !rs.eof(); rs.MoveNext()) {
        ReportedTest t;
        t.labNo = textOf(rs["LabNo"]);
        t.service = textOf(rs["Srvice"]);
        t.reportBy = textOf(rs["ReportBy"]);
        t.reportDate = dayText(rs["ReportDate"]);
        t.microTest = textOf(rs["MicroTest"]);
        t.apprBy = textOf(rs["ApprBy"]);
        t.apprDate = dayText(rs["ApprDate"]);
        out.push_back(t);
    }
    return out;
}

QString ReportIdOf(qint64 labNo, const QString& test) {
    data::Recordset rs = core::MainConn.Query(
        " SELECT M.ReportID, M.LabNo, D.Test  FROM lab_reportsmain M INNER JOIN lab_reportdetail D ON M.ReportID = "
        "D.ReportID  WHERE M.LabNo = ? AND D.Test =?",
        {labNo, test});
    return rs.eof() ? QString() : textOf(rs["ReportID"]);
}

Approval ApproveTest(qint64 labNo, const QString& test, const QString& user, const QString& time) {
    Approval a;
    // Only lines nobody approved: a stale list must not replace another consultant's approval.
    a.stamped = core::MainConn.Execute(
        "UPDATE voucherdetail SET ApprBy =?,ApprDate = ? Where LabNo = ? AND Srvice =? AND IFNULL(ApprBy,'') = ''",
        {user, time, labNo, test});
    if (a.stamped == 0) {
        data::Recordset rs = core::MainConn.Query(
            "SELECT ApprBy FROM voucherdetail WHERE LabNo = ? AND Srvice = ? AND IFNULL(ApprBy,'') <> '' LIMIT 1",
            {labNo, test});
        if (!rs.eof()) a.approver = textOf(rs["ApprBy"]);
    }
    return a;
}

}  // namespace lab
