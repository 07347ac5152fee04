#include "lab/results/ResultStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"

namespace lab::ResultStore {

namespace {

QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

std::optional<LabNoSample> SampleOf(qint64 labNo) {
    data::Recordset rs;
    rs.Open("SELECT* FROM lab_samples WHERE LABNO = ?", core::MainConn, {labNo});
    if (rs.eof()) return std::nullopt;
    return LabNoSample{rs["BillNo"], textOf(rs["sWard"]).trimmed()};
}

QString BillOfLabNo(qint64 labNo) { return core::FndValue("BillNo", "lab_samples", " where LABNO = ?", {labNo}); }

void BillTests(qint64 billNo, qint64 labNo, const std::optional<QString>& testGroup,
               const std::function<void(const BillTest&)>& row) {
    QString sql =
        "SELECT D.Vocher_Mianid, D.Srvice, I.S_Name, I.SrvType,P.P_ID,P.P_Name,P.WSD,P.P_Sof,P.P_Age,P.P_AgeCal,P.P_Sex \r\n"
        " ,ReportBy,ReportDate,ApprBy,ApprDate,PrintedBy,PrintedDate \r\n"
        " ,I.MicroTest,D.LabNo"
        " FROM patient_information  P INNER JOIN (b_service I INNER JOIN (vouchermaster M INNER JOIN voucherdetail D "
        "ON M.T_SrNo = D.Vocher_Mianid) ON I.S_Name = D.Srvice) ON P.P_RegID = M.T_PRegNo \r\n"
        " Where M.T_SrNo = ?\r\n ";
    QVariantList params{billNo};
    if (testGroup) {
        sql += " AND TestGroup = ?";
        params << *testGroup;
    }
    sql += " AND D.LabNo = ?";
    params << labNo;
    data::Recordset rs;
    rs.Open(sql, core::MainConn, params);
    for (; !rs.eof(); rs.MoveNext()) {
        BillTest t;
        t.srvType = textOf(rs["SrvType"]);
        t.service = textOf(rs["Srvice"]);
        t.reportBy = textOf(rs["ReportBy"]);
        t.reportDate = rs["ReportDate"];
        t.approvedBy = textOf(rs["ApprBy"]);
        t.approvedDate = rs["ApprDate"];
        t.printedBy = textOf(rs["PrintedBy"]);
        t.printedDate = rs["PrintedDate"];
        t.microTest = rs["MicroTest"].toDouble();
        t.labNo = rs["LabNo"].toDouble();
        t.patientId = rs["P_ID"];
        t.patientName = textOf(rs["P_Name"]);
        row(t);
    }
}

void TestLines(qint64 billNo, const QString& test, const std::function<void(const SheetLine&)>& line) {
    // Every range row of the parameter, test and sex comes along (lowest AutoID first), so that the
    // choice among age bands is made here instead of failing the whole sheet.
    QString sql =
        "SELECT I.S_Name, PR.PartHead, PR.PARTICULARS, PR.Results, PR.ComboId, PR.TestID, PR.SericeID, PR.Service,"
        " PR.PartHeadNo, PR.UNITS, PR.SUPERSCRIPT, PR.Children, IFNULL(PR.Priority,0) AS Priority, PR.Heading,"
        " PR.HeadingNo, PR.HPerCalc, D.ReportBy, D.SrNo, P.P_Age, P.P_AgeCal,"
        " R.AutoID AS RefID, R.ValL, R.ValH, R.AFrm, R.ATo, R.AgeIn"
        " FROM patient_information P INNER JOIN ((b_service I INNER JOIN (vouchermaster M INNER JOIN voucherdetail D"
        " ON M.T_SrNo = D.Vocher_Mianid) ON I.S_Name = D.Srvice) INNER JOIN lab_parameters PR ON \r\n"
        " I.S_Name = PR.Service  ) ON P.P_RegID = M.T_PRegNo"
        " LEFT JOIN lab_parameters_ref R ON R.Par = PR.PARTICULARS AND R.Test = PR.Service AND R.Sex = P.P_SEX"
        " WHERE PR.PARTICULARS <> '' and PR.PARTICULARS <> ' ' AND M.T_SrNo = ?";
    QVariantList params{billNo};
    if (!test.isEmpty()) {
        sql += " and I.S_Name = ?";
        params << test;
    }
    sql += " ORDER BY PR.Service , IFNULL(PR.PriorityHead,0) ASC, IFNULL(PR.Priority,0) ASC, D.SrNo, PR.TestID, R.AutoID";
    data::Recordset rs;
    rs.Open(sql, core::MainConn, params);
    std::optional<SheetLine> cur;
    QVariant curLine, curParam;
    for (; !rs.eof(); rs.MoveNext()) {
        const QVariant lineNo = rs["SrNo"], paramId = rs["TestID"];
        if (!cur || lineNo != curLine || paramId != curParam) {
            if (cur) line(*cur);
            cur.emplace();
            curLine = lineNo;
            curParam = paramId;
            SheetLine& l = *cur;
            l.test = textOf(rs["S_Name"]);
            l.partHead = textOf(rs["PartHead"]);
            l.particulars = textOf(rs["PARTICULARS"]);
            l.results = rs["Results"];
            l.comboId = rs["ComboId"];
            l.testId = paramId;
            l.serviceId = rs["SericeID"];
            l.service = textOf(rs["Service"]);
            l.partHeadNo = rs["PartHeadNo"];
            l.units = textOf(rs["UNITS"]);
            l.superscript = textOf(rs["SUPERSCRIPT"]);
            l.children = textOf(rs["Children"]);
            l.priority = rs["Priority"].toDouble();
            l.heading = rs["Heading"];
            l.headingNo = rs["HeadingNo"];
            l.hPerCalc = rs["HPerCalc"];
            l.reportBy = textOf(rs["ReportBy"]);
            l.patientAge = rs["P_Age"].toDouble();
            l.patientAgeIn = textOf(rs["P_AgeCal"]);
        }
        if (!rs["RefID"].isNull())
            cur->ranges.push_back({rs["RefID"].toLongLong(), textOf(rs["ValL"]), textOf(rs["ValH"]), textOf(rs["AFrm"]),
                                   textOf(rs["ATo"]), textOf(rs["AgeIn"])});
    }
    if (cur) line(*cur);
}

qint64 ProposedReportId() {
    // The first report gets 1: a report numbered 0 could never be chosen, approved or printed by its id.
    const double highest = core::FndMaxValue("ReportID", "lab_reportsmain", QString());
    return std::max<qint64>(1, qint64(highest) + 1);
}

std::optional<double> ReportOf(qint64 billNo, const QString& test) {
    data::Recordset rs;
    rs.Open("SELECT lab_reportsmain.ReportID,lab_reportsmain.BillNo, lab_reportdetail.Test"
            " FROM lab_reportsmain INNER JOIN lab_reportdetail ON lab_reportsmain.ReportID = lab_reportdetail.ReportID "
            " WHERE lab_reportsmain.BillNo = ? AND UCASE(lab_reportdetail.Test) = ?",
            core::MainConn, {billNo, test.toUpper()});
    if (rs.eof()) return std::nullopt;
    return rs["ReportID"].toDouble();
}

QString ApprovedBy(double labNo, const QString& test) {
    data::Recordset rs;
    rs.Open("SELECT ApprBy FROM voucherdetail WHERE LABNO = ? AND Srvice = ?", core::MainConn, {labNo, test});
    if (rs.eof()) return QString();
    return rs["ApprBy"].toString();
}

std::optional<ReportHeader> ReportHeaderOf(qint64 reportId) {
    data::Recordset rs;
    rs.Open("select * from lab_reportsmain where ReportID = ?", core::MainConn, {reportId});
    if (rs.eof()) return std::nullopt;
    ReportHeader h;
    h.reportId = rs["ReportID"];
    h.labNo = rs["LabNo"];
    h.patId = rs["Patid"];
    h.billNo = rs["BillNo"];
    h.inOutDoor = rs["InOutDoor"];
    h.patInfo = rs["PatInfo"];
    h.ward = textOf(rs["sWard"]).trimmed();
    h.source = textOf(rs["Source"]);
    h.notes = textOf(rs["Notes"]).trimmed();
    return h;
}

void ReportLines(qint64 reportId, const QString& test, const std::function<void(const ReportLine&)>& line) {
    // The parameter's hundred-percent mark comes along: the saved lines do not keep it.
    QString sql =
        "select D.*, P.HPerCalc AS ParHPerCalc from lab_reportdetail D LEFT JOIN lab_parameters P ON P.TestID = D.TestID"
        " where D.ReportID = ?";
    QVariantList params{reportId};
    if (!test.isEmpty()) {
        sql += " AND D.Test = ?";
        params << test;
    }
    sql += " Order by D.Test, D.Priority ASC";
    data::Recordset rs;
    rs.Open(sql, core::MainConn, params);
    for (; !rs.eof(); rs.MoveNext()) {
        ReportLine l;
        l.test = rs["Test"];
        l.partHead = rs["PartHead"];
        l.particular = rs["Particular"];
        l.results = rs["Results"];
        l.male = rs["Male"];
        l.female = rs["Female"];
        l.combId = rs["CombID"];
        l.testId = rs["TestID"];
        l.sericeId = rs["SericeID"];
        l.service = rs["Service"];
        l.partHeadNo = rs["PartHeadNo"];
        l.units = rs["UNITS"];
        l.superscript = rs["SUPERSCRIPT"];
        l.children = rs["Children"];
        l.priority = rs["Priority"];
        l.refValId = rs["RefValID"];
        l.lowVal = rs["LowVal"];
        l.highVal = rs["HighVal"];
        l.highLow = rs["HighLow"];
        l.headingNo = rs["HeadingNo"];
        l.heading = rs["Heading"];
        l.hPerCalc = rs["ParHPerCalc"];
        l.remarks = rs["RemarksTest"];
        l.value1 = rs["Value1"];
        l.value1Id = rs["Value1ID"];
        l.value1Dated = rs["Value1Dated"];
        l.value2 = rs["Value2"];
        l.value2Id = rs["Value2ID"];
        l.value2Dated = rs["Value2Dated"];
        line(l);
    }
}

double PreviousReportId(std::optional<qint64> below) {
    if (!below) return core::FndMaxValue("ReportID", "lab_reportsmain", QString());
    return core::FndMaxValue("ReportID", "lab_reportsmain", " where  ReportID < ?", {*below});
}

double NextReportId(std::optional<qint64> above) {
    if (!above) return core::FndMinValue("ReportID", "lab_reportsmain", QString());
    return core::FndMinValue("ReportID", "lab_reportsmain", "  where ReportID > ?", {*above});
}

std::vector<double> EarlierLabNos(double labNo, qint64 patientId, const QString& test) {
    data::Recordset rs;
    rs.Open(" SELECT \r\n M.ReportID , M.LabNo, M.PatID\r\n FROM lab_reportsmain M  \r\n WHERE \r\n M.LABNO < ?\r\n"
            " AND M.Patid = ?\r\n AND TestLM = ?\r\n Order By LabNo Desc \r\n Limit 2 ",
            core::MainConn, {labNo, patientId, test});
    std::vector<double> out;
    for (; !rs.eof(); rs.MoveNext()) out.push_back(rs["LabNo"].toDouble());
    return out;
}

void EarlierResults(double labNo, qint64 patientId, const std::function<void(const EarlierResult&)>& result) {
    data::Recordset rs;
    rs.Open(" SELECT \r\n M.ReportID , M.LabNo, M.PatID,M.Edate, D.Particular, D.Results\r\n"
            " FROM lab_reportsmain M INNER JOIN lab_reportdetail D ON M.ReportID = D.ReportID \r\n WHERE \r\n"
            " M.LABNO = ?\r\n AND M.Patid = ?\r\n Order By LabNo Desc \r\n",
            core::MainConn, {labNo, patientId});
    for (; !rs.eof(); rs.MoveNext())
        result({rs["ReportID"].toDouble(), rs["Edate"], textOf(rs["Particular"]), textOf(rs["Results"])});
}

}  // namespace lab::ResultStore
