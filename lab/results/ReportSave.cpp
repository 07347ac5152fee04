#include "lab/results/ReportSave.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "lab/TypedKeys.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"

namespace lab {

namespace {

// One lock for every writer that numbers lab_reportsmain (result and culture saves).
QString reportIdLock(data::Connection& conn) { return conn.DefaultDatabase() + ".lab_reportsmain.ReportID"; }

const char* kResultLineColumns =
    "ReportID,Test,PartHead,Particular,Results,Male,Female,CombID,TestID,ServicID,ServceName,PartHeadNo,UNITS,"
    "SUPERSCRIPT,Children,SericeID,Service,Priority,RefValID,LowVal,HighVal,RemarksTest,HighLow,HeadingNo,Heading,"
    "LabNoLD,Vid,Value1,Value1ID,Value1Dated,Value2,Value2ID,Value2Dated";

void insertResultLines(data::Connection& conn, const char* table, const std::vector<ReportLineValues>& lines) {
    if (lines.empty()) return;
    QVariantList p;
    p.reserve(qsizetype(lines.size()) * kResultLineWidth);
    for (const ReportLineValues& l : lines) {
        if (l.size() != kResultLineWidth) throw rt::RuntimeError(-1, "A report line must carry 33 values.");
        p += l;
    }
    conn.Execute(QString("insert into ") + table + " (" + kResultLineColumns + ") values " +
                     data::PlaceholderRows(qsizetype(lines.size()), kResultLineWidth),
                 p);
}

}  // namespace

QVariant boxNumber(const QString& box) {
    const rt::TypedNumber n = rt::ReadTypedNumber(box);
    if (n.ok()) return n.value;
    return box;
}

QVariant boxKey(const QString& box) {
    const std::optional<qint64> k = TypedKey(box);
    if (k) return *k;
    return QVariant();
}

QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

const char* ResultLineColumns() { return kResultLineColumns; }

std::optional<double> SavedReportOf(data::Connection& conn, const QVariant& labNo, const QString& test) {
    data::Recordset rs = conn.Query(
        "SELECT lab_reportsmain.LabNo, lab_reportsmain.ReportID, lab_reportdetail.Particular, lab_reportdetail.ServceName "
        " FROM lab_reportsmain INNER JOIN lab_reportdetail ON lab_reportsmain.ReportID = lab_reportdetail.ReportID "
        " WHERE LabNo = ? and ServceName = ?",
        {labNo, test});
    if (rs.eof()) return std::nullopt;
    return rs["ReportID"].toDouble();
}

ReportSave::ReportSave() : ReportSave(core::MainConn) {}

ReportSave::ReportSave(data::Connection& conn) : conn_(conn) {
    lock_ = std::make_unique<data::ServerLock>(conn_, reportIdLock(conn_));
    trans_ = std::make_unique<data::Transaction>(conn_);
}

ReportSave::~ReportSave() {
    trans_.reset();  // rolled back unless committed, before the lock goes
    lock_.reset();
}

std::optional<double> ReportSave::reportOf(const QVariant& labNo, const QString& test) {
    return SavedReportOf(conn_, labNo, test);
}

double ReportSave::nextReportId() {
    // The first report gets 1: a report numbered 0 could never be chosen, approved or printed by its id.
    const double highest = core::FndMaxValue(conn_, "ReportID", "lab_reportsmain", QString());
    return std::max(1.0, highest + 1);
}

void ReportSave::deleteLines(double reportId) {
    conn_.Execute("Delete from Lab_ReportDetail WHERE ReportID = ?", {reportId});
}

bool ReportSave::headerExists(double reportId) {
    // The row itself, not its LabNo: a header with LabNo 0 is still a header, and a second insert
    // would break the save on the key.
    return !conn_.Query("SELECT ReportID FROM Lab_ReportsMain WHERE ReportID = ?", {reportId}).eof();
}

void ReportSave::markReported(const QString& billNo, const QString& test, const QString& login, const QString& time) {
    conn_.Execute("UPDATE voucherdetail SET ReportBy = ?, ReportDate = ? WHERE Vocher_Mianid = ? AND UCASE(Srvice) = ?",
                  {login, time, boxKey(billNo), test.toUpper()});
}

void ReportSave::commit() { trans_->commit(); }
void ReportSave::rollback() { trans_->rollback(); }

void ResultSave::saveHeader(const ResultHeader& h) {
    // One statement for both cases: the key finds the stored header.
    conn_.Execute("insert into Lab_ReportsMain "
                  " (ReportID,LabNo,BillNo,InOutDoor,Patid,PatInfo,Eby,Edate,Status,Source,Notes,TestLM,sWard) "
                  " values (?,?,?,?,?,?,?,?,'Post',?,?,?,?)"
                  " ON DUPLICATE KEY UPDATE Eby = VALUES(Eby), Edate = VALUES(Edate), Notes = VALUES(Notes),"
                  " Source = IF(VALUES(Source) = '', Source, VALUES(Source))",
                  {h.reportId, boxNumber(h.labNo), boxNumber(h.billNo), boxText(h.inOutDoor), boxNumber(h.patientId),
                   boxText(h.patientInfo), boxText(h.eby), h.edate, boxText(h.source), boxText(h.notes),
                   boxText(h.testLM), boxText(h.ward)});
}

void ResultSave::insertLines(const std::vector<ReportLineValues>& lines) {
    insertResultLines(conn_, "Lab_ReportDetail", lines);
}

void WriteReportCopy(const ResultHeader& h, const std::vector<ReportLineValues>& lines) {
    data::Connection& conn = core::MainConn;
    // Under the numbers' lock too, so two updates of one report never meet on the copy's key.
    data::ServerLock lock(conn, reportIdLock(conn));
    data::Transaction t(conn);
    conn.Execute("delete from Lab_ReportsMain_copy where ReportID = ?", {h.reportId});
    conn.Execute("delete from Lab_ReportDetail_copy where ReportID = ?", {h.reportId});
    conn.Execute("insert into Lab_ReportsMain_copy "
                 " (ReportID,LabNo,BillNo,InOutDoor,Patid,PatInfo,Eby,Edate,Status,sWard) "
                 " values (?,?,?,?,?,?,?,?,'Post',?)",
                 {h.reportId, boxNumber(h.labNo), boxNumber(h.billNo), boxText(h.inOutDoor), boxNumber(h.patientId),
                  boxText(h.patientInfo), boxText(h.eby), h.edate, boxText(h.ward)});
    insertResultLines(conn, "Lab_ReportDetail_copy", lines);
    t.commit();
}

}  // namespace lab
