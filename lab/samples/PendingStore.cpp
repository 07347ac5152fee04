#include "lab/samples/PendingStore.h"

#include <QDateTime>
#include <QLocale>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/runtime/Text.h"

namespace lab {

namespace {

QString textOf(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }

QString dayText(const QVariant& v) {
    if (v.isNull()) return QString();
    return QLocale::c().toString(v.toDateTime().date(), "dd-MMM-yy");
}

}  // namespace

std::vector<PendingLine> PendingLines(PendingKind kind) {
    const bool samples = kind == PendingKind::Samples;
    QString sql = samples ? "SELECT  D.LabNo,D.Srvice,P.P_RegID,P.P_Name,M.T_Date,M.T_SrNo\r\n"
                          : "SELECT  D.LabNo,D.Srvice,P.P_RegID,P.P_Name,M.T_Date\r\n";
    sql += " FROM (patient_information P INNER JOIN vouchermaster M ON P.P_RegID = M.T_PRegNo) INNER JOIN "
           "voucherdetail D ON M.T_SrNo = D.Vocher_Mianid \r\n ";
    sql += samples ? " where IFNULL(D.LABNO,0) = 0 \r\n" : " where IFNULL(D.LABNO,0) <> 0 \r\n";
    sql += " AND IFNULL(D.ReportBy,'') = ''\r\n";
    if (samples) sql += " AND ( SrvType ='LABORATORY' or SrvType ='SENT OUT LABORATORY ')";
    sql += " AND IFNULL(D.ApprBy,'') = ''\r\n";
    if (samples) sql += " AND date(M.T_Date) >='2016-08-04'";

    data::Recordset rs = core::MainConn.Query(sql);
    std::vector<PendingLine> out;
    for (; !rs.eof(); rs.MoveNext()) {
        PendingLine l;
        l.labNo = textOf(rs["LabNo"]);
        if (samples) l.token = textOf(rs["T_SrNo"]);
        l.patientId = textOf(rs["P_RegID"]);
        l.name = textOf(rs["P_Name"]);
        l.dated = dayText(rs["T_Date"]);
        l.service = textOf(rs["Srvice"]);
        out.push_back(l);
    }
    return out;
}

}  // namespace lab
