#include "lab/results/CultureStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

namespace lab {

using core::MainConn;

namespace {

QVariant number(const QString& box) { return boxNumber(box); }

QString textOf(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }

QString t(const QString& s) { return boxText(s); }

QString organism(const CultureEntries& e, int i) { return t(i < e.organisms.size() ? e.organisms[i] : QString()); }

const char* kLineColumns =
    "insert into Lab_ReportDetail "
    " (ReportID,Test,Particular,Specipmen,CultureReport,OrganNo,OrgType,Antibio,AntiSR,ServceName,Service,Results,"
    "TestID,GramStain,ZNStain,SputumSamerForAFB,O1,O2,O3,O4,RemarksTest,SpecipmenCollectFrom) "
    " values ";
const char* kLineValues = "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

void addLine(QVariantList& p, double reportId, double testId, const CultureEntries& e, int organNo,
             const QString& orgType, const QString& antibiotic, const QString& results, const QString& antiSr) {
    p << reportId << t(e.test) << t(antibiotic) << t(e.specimen) << t(e.cultureReport) << organNo << t(orgType)
      << t(antibiotic) << t(antiSr) << t(e.test) << t(e.test) << t(results) << testId << t(e.gramStain)
      << t(e.znStain) << t(e.sputumAfb) << organism(e, 0) << organism(e, 1) << organism(e, 2) << organism(e, 3)
      << t(e.remarks) << t(e.collectedFrom);
}

}  // namespace

namespace CultureStore {

std::optional<double> ReportOf(const QString& labNo, const QString& test) {
    return SavedReportOf(MainConn, boxKey(labNo), test);
}

double TestIdOf(const QString& test) {
    return rt::Val(core::FndValue("TestID", "lab_parameters", " where PARTICULARS = ?", {test}));
}

SavedCulture Load(double reportId) {
    SavedCulture out;
    data::Recordset g = MainConn.Query(
        "SELECT OrganNo,OrgType FROM lab_reportdetail WHERE ReportID = ? GROUP BY OrganNo,OrgType", {reportId});
    for (; !g.eof(); g.MoveNext()) out.organisms.emplace_back(g["OrganNo"].toInt(), textOf(g["OrgType"]));
    data::Recordset rs = MainConn.Query("SELECT * FROM lab_reportdetail WHERE ReportID = ?", {reportId});
    for (; !rs.eof(); rs.MoveNext()) {
        CultureLine l;
        l.organNo = rs["OrganNo"].toInt();
        l.orgType = textOf(rs["OrgType"]);
        l.antibiotic = textOf(rs["Antibio"]);
        l.entry = textOf(rs["AntiSR"]);
        l.specimen = textOf(rs["Specipmen"]);
        l.cultureReport = textOf(rs["CultureReport"]);
        l.collectedFrom = textOf(rs["SpecipmenCollectFrom"]);
        l.gramStain = textOf(rs["GramStain"]);
        l.znStain = textOf(rs["ZNStain"]);
        l.sputumAfb = textOf(rs["SputumSamerForAFB"]);
        l.remarks = textOf(rs["RemarksTest"]);
        out.lines.push_back(l);
    }
    return out;
}

void MarkPrinted(const QString& labNo, const QString& test, const QString& login, const QString& time) {
    MainConn.Execute("UPDATE voucherdetail SET PrintedBy = ?, PrintedDate = ? Where LabNo = ? AND Srvice = ?",
                     {login, time, boxKey(labNo), test});
}

}  // namespace CultureStore

void CultureSave::insertHeader(const CultureHeader& h) {
    conn_.Execute("insert into Lab_ReportsMain "
                     " (ReportID,LabNo,BillNo,InOutDoor,Patid,PatInfo,Eby,Edate,Status,Source,Notes) "
                     " values (?,?,?,?,?,?,?,?,'Post','','')",
                     {h.reportId, number(h.labNo), number(h.billNo), t(h.inOutDoor), number(h.patientId),
                      t(h.patientInfo), t(h.eby), h.edate});
}

void CultureSave::insertLines(double reportId, double testId, const CultureEntries& e,
                              const std::vector<CultureSensitivity>& lines) {
    if (lines.empty()) return;
    QString sql = kLineColumns;
    QVariantList p;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) sql += ',';
        sql += kLineValues;
        const CultureSensitivity& s = lines[i];
        addLine(p, reportId, testId, e, s.organNo, s.organism, s.antibiotic, s.entry, s.entry);
    }
    conn_.Execute(sql, p);
}

void CultureSave::insertPlainLine(double reportId, double testId, const CultureEntries& e) {
    QVariantList p;
    addLine(p, reportId, testId, e, 0, QString(), QString(), "-9", QString());
    conn_.Execute(QString(kLineColumns) + kLineValues, p);
}

}  // namespace lab
