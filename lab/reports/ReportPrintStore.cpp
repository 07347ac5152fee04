#include "lab/reports/ReportPrintStore.h"

#include "core/startup/Globals.h"
#include "core/services/ServerTime.h"
#include "platform/data/Data.h"

namespace lab::ReportPrintStore {

namespace {

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

void VoucherServices(qint64 billNo, const std::function<void(const VoucherService&)>& row) {
    const QString sql =
        "SELECT D.Vocher_Mianid, D.Srvice, I.S_Name, I.SrvType,P.P_ID,P.P_Name,P.WSD,P.P_Sof,P.P_Age,P.P_AgeCal,P.P_Sex \r\n"
        " ,ReportBy,ReportDate,ApprBy,ApprDate,PrintedBy,PrintedDate \r\n"
        " ,I.MicroTest,M.T_SrNo"
        " FROM patient_information  P INNER JOIN (b_service I INNER JOIN (vouchermaster M INNER JOIN voucherdetail D "
        "ON M.T_SrNo = D.Vocher_Mianid) ON I.S_Name = D.Srvice) ON P.P_RegID = M.T_PRegNo \r\n"
        " Where M.T_SrNo = ?\r\n ";
    data::Recordset rs;
    rs.Open(sql, core::MainConn, {billNo});
    for (; !rs.eof(); rs.MoveNext()) {
        VoucherService s;
        s.srvType = textOf(rs["SrvType"]);
        s.service = textOf(rs["Srvice"]);
        s.reportBy = textOf(rs["ReportBy"]);
        s.reportDate = rs["ReportDate"];
        s.approvedBy = textOf(rs["ApprBy"]);
        s.approvedDate = rs["ApprDate"];
        s.printedBy = textOf(rs["PrintedBy"]);
        s.printedDate = rs["PrintedDate"];
        s.microTest = rs["MicroTest"].toDouble();
        s.patientId = rs["P_ID"];
        s.patientName = textOf(rs["P_Name"]);
        s.billNo = rs["T_SrNo"].toDouble();
        row(s);
    }
}

std::optional<double> ReportOf(qint64 labNo, const QString& test) {
    data::Recordset rs;
    rs.Open("SELECT lab_reportsmain.ReportID,lab_reportsmain.BillNo, lab_reportdetail.Test"
            " FROM lab_reportsmain INNER JOIN lab_reportdetail ON lab_reportsmain.ReportID = lab_reportdetail.ReportID "
            " WHERE lab_reportsmain.LabNo = ? AND UCASE(lab_reportdetail.Test) = ?",
            core::MainConn, {labNo, test.toUpper()});
    if (rs.eof()) return std::nullopt;
    return rs["ReportID"].toDouble();
}

int StampPrinted(qint64 labNo, const std::optional<QString>& service, const QString& user) {
    QString sql = "UPDATE voucherdetail SET PrintedBy = ?, PrintedDate = ? Where LabNo = ?";
    QVariantList params{user, core::FndServerTime(QString()), labNo};
    if (service) {
        sql += " AND Srvice = ?";
        params << *service;
    } else {
        // Only what the laboratory report carried: approved lines with a reported result.
        sql += " AND IFNULL(ApprBy,'') <> '' AND EXISTS (SELECT 1 FROM lab_reportsmain M INNER JOIN lab_reportdetail D"
               " ON M.ReportID = D.ReportID WHERE M.LabNo = voucherdetail.LabNo AND D.Test = voucherdetail.Srvice"
               " AND IFNULL(D.Results,'') <> '')";
    }
    return core::MainConn.Execute(sql, params);
}

std::optional<LineStatus> StatusOf(qint64 labNo, const QString& service) {
    data::Recordset rs;
    rs.Open("SELECT * FROM voucherdetail WHERE Srvice = ? and LabNo = ?", core::MainConn, {service, labNo});
    if (rs.eof()) return std::nullopt;
    return LineStatus{textOf(rs["ReportBy"]), textOf(rs["ApprBy"])};
}

int ResetApproval(qint64 labNo, const QString& service) {
    return core::MainConn.Execute("UPDATE voucherdetail SET ApprBy = Null ,ApprDate = Null WHERE LabNo = ? AND Srvice = ?",
                                  {labNo, service});
}

}  // namespace lab::ReportPrintStore
