#include "admin/ProcessStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"

namespace admin {

using core::MainConn;

namespace {

QString cellText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

const char* kWrongComents =
    " FROM lab_reportsmain INNER JOIN lab_reportdetail ON lab_reportsmain.ReportID = lab_reportdetail.ReportID"
    " Where lab_reportdetail.ServceName <> 'URINE C/E'"
    " and lab_reportdetail.RemarksTest<> ''"
    " AND"
    " lab_reportsmain.Notes like '%significant in uncentrifuged urine%'";

const char* const kServiceGroupRepairs[] = {
    "UPDATE b_service set TestGroup = 'ROUTINE CHEMISTRY' WHERE S_Name = 'ELECTROLYTES'",
    "UPDATE b_service set SubGroup = '1' WHERE  S_Name = 'BLEEDING TIME'",
    "UPDATE b_service set SubGroup = '1' WHERE  S_Name = 'CLOTTING TIME'",
    "UPDATE b_service set SubGroup = '2' WHERE  S_Name = 'PT/INR'",
    "UPDATE b_service set SubGroup = '2' WHERE  S_Name = 'APTT'",
};

}  // namespace

std::vector<ServerProcess> ServerProcesses() {
    data::Recordset rs = MainConn.Query("SHOW PROCESSLIST");
    std::vector<ServerProcess> out;
    for (; !rs.eof(); rs.MoveNext())
        out.push_back({rs.Fields("Id").toLongLong(), cellText(rs.Fields("Command")), cellText(rs.Fields("Time")),
                       cellText(rs.Fields("State")), cellText(rs.Fields("Info"))});
    return out;
}

void KillProcess(qlonglong id) { MainConn.Execute("KILL " + QString::number(id)); }

std::vector<WrongComment> WrongComments() {
    data::Recordset rs = MainConn.Query(QString("SELECT lab_reportdetail.RemarksTest, lab_reportdetail.ServceName, "
                                                "lab_reportsmain.Notes, lab_reportsmain.LabNo, lab_reportsmain.ReportID") +
                                        kWrongComents);
    std::vector<WrongComment> out;
    for (; !rs.eof(); rs.MoveNext())
        out.push_back({cellText(rs.Fields("ReportID")), cellText(rs.Fields("ServceName")), cellText(rs.Fields("LabNo"))});
    return out;
}

void ClearWrongReportComments() {
    MainConn.Execute(" Update lab_reportsmain INNER JOIN lab_reportdetail ON lab_reportsmain.ReportID = "
                     "lab_reportdetail.ReportID"
                     " SET lab_reportdetail.RemarksTest = '' ,lab_reportsmain.Notes =''"
                     " Where lab_reportdetail.ServceName <> 'URINE C/E'"
                     " and lab_reportdetail.RemarksTest<> ''"
                     " AND"
                     " lab_reportsmain.Notes like '%significant in uncentrifuged urine%'");
}

void ClearWrongLineComments() {
    MainConn.Execute(" UPDATE lab_reportDetail SET RemarksTest =''"
                     " Where"
                     " lab_reportdetail.ServceName <> 'URINE C/E'"
                     " and lab_reportdetail.RemarksTest  like '%significant in uncentrifuged urine%'");
}

void FillEmptyHeadings() { MainConn.Execute(" update lab_reportdetail set Heading = '' where Heading is null"); }

QString LabReportCount() { return cellText(MainConn.Query("SELECT COUNT(*) FROM lab_reportsmain").Fields(0)); }

void CopyLabNumbersToLines() {
    // One statement for every report: each line takes the laboratory and voucher numbers of its
    // report (NULL where the report has none), without a round trip per report.
    MainConn.Execute("UPDATE lab_reportdetail INNER JOIN lab_reportsmain ON lab_reportsmain.ReportID = "
                     "lab_reportdetail.ReportID"
                     " SET lab_reportdetail.LabNoLD = lab_reportsmain.LabNo, lab_reportdetail.vid = "
                     "lab_reportsmain.BillNo");
}

int ServiceGroupRepairCount() { return int(std::size(kServiceGroupRepairs)); }

void RunServiceGroupRepair(int i) { MainConn.Execute(kServiceGroupRepairs[i]); }

}  // namespace admin
