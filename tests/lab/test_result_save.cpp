// The save of a result sheet through the result entry form against the real server: the report's
// header and lines as stored, a second save under the same id, the copy of an update, the voucher
// mark and the bill grid, one statement for all lines, failures that leave the report as it was,
// an approved report on a stale form, and two workstations numbering reports at once.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <future>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "lab/results/ReportSave.h"
#include "patients/BioDataStore.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabResultFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using labfx::sideExec;
using labfx::said;

namespace {

enum { BillService = 2, BillReportBy = 3, BillReportDate = 4 };
enum { SheetTest = 1, SheetParticulars = 3, SheetResults = 4 };

const QString kAsk = "Save|64|         Are You sure to save  record";
const QString kSaved = "VELKOR|64|Record is Saved";

// The rows of a query, each as its columns joined by "|".
QStringList rowsOf(const QString& sql, const QVariantList& params = {}) {
    QStringList out;
    data::Recordset rs = core::MainConn.Query(sql, params);
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList f;
        for (int i = 0; i < rs.FieldCount(); ++i) f << rs.Fields(i).toString();
        out << f.join("|");
    }
    return out;
}

const char* kHeader = "SELECT ReportID, LabNo, BillNo, InOutDoor, Patid, PatInfo, Eby, Status, Source, Notes, TestLM, sWard "
                      "FROM lab_reportsmain ORDER BY ReportID";

QStringList linesOf(const QString& table, double reportId, const QString& columns = "Particular, Results, HighLow") {
    return rowsOf("SELECT " + columns + " FROM " + table + " WHERE ReportID = ?", {reportId});
}

class ResultSaveTest : public labfx::ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        labfx::emptyTables({"lab_reportsmain_copy", "lab_reportdetail_copy"});
        form_ = ui::FormRegistry::open("frmLabReport");
        ASSERT_NE(form_, nullptr);
        form_->show();
        static_cast<ui::FormBase*>(form_)->Clear();
        ui::script::clear();
    }
    void openLabNo(int labNo) {
        type(form_, "txtLabNo", QString::number(labNo));
        pressEnter(form_, "txtLabNo");
    }
    // The bill grid's row of the service, first match.
    int billRow(const QString& service) {
        for (int r = 1; r < rows(form_, "FgridBill"); ++r)
            if (cell(form_, "FgridBill", r, BillService) == service) return r;
        return -1;
    }
    void openTest(const QString& service) {
        const int r = billRow(service);
        ASSERT_GT(r, 0) << service.toStdString();
        dblClickRow(form_, "FgridBill", r);
        ui::script::clear();
    }
    void setResult(const QString& parameter, const QString& result) {
        ui::FlexGrid* g = grid(form_, "FGrid");
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, SheetParticulars) == parameter) g->setTextMatrix(r, SheetResults, result);
    }
    void save() {
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        click(form_, "cmdSAVE");
    }
    QStringList newActivity() {
        const QStringList all = labfx::activity();
        const QStringList out = all.mid(seen_);
        seen_ = all.size();
        return out;
    }
    QWidget* form_ = nullptr;
    qsizetype seen_ = 0;
};

}  // namespace

TEST_F(ResultSaveTest, TheFirstReportGetsOneAndASecondSaveReplacesItUnderItsId) {
    const qint64 token = labfx::issueToken({"CBC"});
    const int labNo = takeSamples(token, {"CBC"});
    newActivity();
    openLabNo(labNo);
    openTest("CBC");
    ui::FlexGrid* g = grid(form_, "FGrid");
    ASSERT_EQ(g->TextMatrix(3, SheetParticulars), "Haemoglobin");
    const QString refValId = g->TextMatrix(3, 19);
    setResult("Blood Group", "Positive");
    setResult("WBC", "O'Brien's count: 7");
    setResult("Haemoglobin", "20 g");
    // numeric cells are stored by their leading number
    const struct {
        int col;
        const char* cell;
        const char* column;
        const char* stored;
    } numeric[] = {{7, "x1", "CombID", "0"},        {9, "", "TestID", "0"},        {10, "12abc", "ServicID", "12"},
                   {14, "2 sup", "SUPERSCRIPT", "2"}, {16, " 4", "SericeID", "4"}, {18, "2.5 th", "Priority", "2.5"},
                   {19, "-3", "RefValID", "-3"},    {23, "1e0", "HeadingNo", "1"}};
    for (const auto& n : numeric) g->setTextMatrix(4, n.col, n.cell);  // Platelets
    pick(form_, "CmbReferedBy", "Q");
    const QString remark = "haemolysed, 'repeat' advised";
    need<QPlainTextEdit>(form_, "txtRemarksTest")->setPlainText(remark);
    save();

    EXPECT_EQ(said(), (QStringList{kAsk, kSaved}));
    const QString first = QString("1|%1|%2|outdoor|41|Amina Bibi|labtech|Post|Q|%3|CBC|MEDICAL WARD").arg(labNo).arg(token).arg(remark);
    EXPECT_EQ(rowsOf(kHeader), QStringList{first});
    EXPECT_EQ(testdb::scalar("SELECT TIMESTAMPDIFF(SECOND, Edate, NOW()) BETWEEN 0 AND 60 FROM lab_reportsmain").toInt(), 1)
        << "the server's time";
    EXPECT_EQ(linesOf("lab_reportdetail", 1),
              (QStringList{"Blood Group|Positive|-", "WBC|O'Brien's count: 7|-", "Haemoglobin|20 g|H", "Platelets||-",
                           "Neutrophils|0|-", "Lymphocytes||-", "-||-"}))
        << "one line per row in sheet order, flags of the results as saved";
    const QString all = "ReportID,Test,PartHead,Particular,Results,Male,Female,CombID,TestID,ServicID,ServceName,PartHeadNo,"
                        "UNITS,SUPERSCRIPT,Children,SericeID,Service,Priority,RefValID,LowVal,HighVal,RemarksTest,HighLow,"
                        "HeadingNo,Heading,LabNoLD,Vid,Value1,Value1ID,Value1Dated,Value2,Value2ID,Value2Dated";
    EXPECT_EQ(rowsOf("SELECT " + all + " FROM lab_reportdetail WHERE Particular = 'Haemoglobin'"),
              QStringList{QString("1|CBC|Blood Count|Haemoglobin|20 g|12 - 15||0|10|1|CBC|1|g/dl|3|11 - 14|1|CBC|2|%1|12|15|"
                                  "%2|H|2|Red cells|%3|%4||||||")
                              .arg(refValId, remark)
                              .arg(labNo)
                              .arg(token)});
    for (const auto& n : numeric)
        EXPECT_EQ(testdb::scalar(QString("SELECT %1 FROM lab_reportdetail WHERE Particular = 'Platelets'").arg(n.column))
                      .toString(),
                  n.stored)
            << n.column << " from '" << n.cell << "'";
    EXPECT_EQ(testdb::count("lab_reportsmain_copy"), 0) << "a first save writes no copy";
    EXPECT_EQ(newActivity(), QStringList{QString("Lab Report  Saved - CBC PAT ID 41 Bill No %1  LAB NO  %2 Report id 1")
                                             .arg(token)
                                             .arg(labNo)});
    // the number is open again, the test reported, the box unlocked, the button for an update
    EXPECT_EQ(cell(form_, "FgridBill", 1, BillReportBy), "labtech");
    EXPECT_EQ(text(form_, "cmdSAVE"), "Update");
    EXPECT_FALSE(need<QLineEdit>(form_, "txtLabNo")->isReadOnly());

    // The second save: another login, another remark and letter; the patient corrected meanwhile
    // and the form's boxes changed. Only Eby, Edate, Notes and the letter change.
    sideExec("UPDATE lab_reportsmain SET Edate = '2017-01-01 00:00:00'");
    patients::CarryName(labfx::kPatientId, "Amina Bibi Khan");
    labfx::signIn("another");
    if (rows(form_, "FGrid") < 2) openTest("CBC");
    setResult("Haemoglobin", "13");
    setResult("Blood Group", "Negative");
    pick(form_, "CmbReferedBy", "Z");
    need<QPlainTextEdit>(form_, "txtRemarksTest")->setPlainText("rechecked");
    need<QLineEdit>(form_, "txtPatientInfo")->setText("Someone Else");
    need<QLineEdit>(form_, "txtWard")->setText("SURGICAL WARD");
    ASSERT_EQ(text(form_, "cmdSAVE"), "Update");
    save();
    EXPECT_EQ(said(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(rowsOf(kHeader), QStringList{QString("1|%1|%2|outdoor|41|Amina Bibi Khan|another|Post|Z|rechecked|CBC|"
                                                   "MEDICAL WARD")
                                               .arg(labNo)
                                               .arg(token)});
    EXPECT_EQ(testdb::scalar("SELECT Edate > '2017-01-01' FROM lab_reportsmain").toInt(), 1);
    // The reopened sheet was saved: its lines in the reopen's order, the first save's results kept.
    QStringList resaved = linesOf("lab_reportdetail", 1, "Particular, Results, RemarksTest");
    resaved.sort();
    EXPECT_EQ(resaved, (QStringList{"-||rechecked", "Blood Group|Negative|rechecked", "Haemoglobin|13|rechecked",
                                    "Lymphocytes||rechecked", "Neutrophils|0|rechecked", "Platelets||rechecked",
                                    "WBC|O'Brien's count: 7|rechecked"}));
    EXPECT_EQ(testdb::count("lab_reportdetail"), 7) << "the lines replaced";
    // the copy: the version being saved, under the report's id
    EXPECT_EQ(rowsOf("SELECT ReportID, LabNo, BillNo, InOutDoor, Patid, PatInfo, Eby, Status, sWard FROM lab_reportsmain_copy"),
              QStringList{QString("1|%1|%2|outdoor|41|Someone Else|another|Post|SURGICAL WARD").arg(labNo).arg(token)});
    EXPECT_EQ(linesOf("lab_reportdetail_copy", 1), linesOf("lab_reportdetail", 1));
    EXPECT_EQ(newActivity(), (QStringList{QString("Lab Report  Saved - CBC PAT ID 41 Bill No %1  LAB NO  %2 Report id 1")
                                              .arg(token)
                                              .arg(labNo),
                                          " Updated Report 1"}));

    // an update with no letter chosen keeps the letter; its copy replaces the earlier copy
    if (rows(form_, "FGrid") < 2) openTest("CBC");
    setResult("Haemoglobin", "9");
    ui::setListIndex(need<QComboBox>(form_, "CmbReferedBy"), -1);
    save();
    EXPECT_EQ(testdb::scalar("SELECT Source FROM lab_reportsmain").toString(), "Z");
    EXPECT_EQ(testdb::count("lab_reportsmain_copy"), 1);
    EXPECT_EQ(testdb::count("lab_reportdetail_copy"), 7);
    EXPECT_EQ(testdb::scalar("SELECT Results FROM lab_reportdetail_copy WHERE Particular = 'Haemoglobin'").toString(), "9");
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(ResultSaveTest, ASaveUnderSaveFindsTheReportAnotherWorkstationStoredMeanwhile) {
    const qint64 token = labfx::issueToken({"CBC", "LFT"});
    const int labNo = takeSamples(token, {"CBC", "LFT"});
    openLabNo(labNo);
    openTest("LFT");
    ASSERT_EQ(text(form_, "cmdSAVE"), "&Save");
    sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, Eby, Source, TestLM) VALUES (4, ?, ?, 'other', 'C', 'LFT')",
             {labNo, token});
    sideExec("INSERT INTO lab_reportdetail (ReportID, Test, ServceName, Particular, Results) VALUES "
             "(4, 'LFT', 'LFT', 'Bilirubin', '3'), (4, 'LFT', 'LFT', 'Old line', '')");
    setResult("Bilirubin", "0.8");
    save();
    EXPECT_EQ(said(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(rowsOf("SELECT ReportID, Eby, Source, TestLM FROM lab_reportsmain"), QStringList{"4|labtech|C|LFT"});
    EXPECT_EQ(linesOf("lab_reportdetail", 4), QStringList{"Bilirubin|0.8|-"});
    EXPECT_EQ(testdb::count("lab_reportsmain_copy"), 0);
    EXPECT_EQ(text(form_, "txtReportID"), "4");
}

TEST_F(ResultSaveTest, OneStatementForAllLinesWhateverTheirNumber) {
    const struct {
        QStringList billed;
        const char* test;
        int lines;
    } cases[] = {{{"LFT"}, "LFT", 1}, {{"CBC"}, "CBC", 7}, {{"CBC", "CBC"}, "CBC", 14}};
    auto inserts = [] {
        return core::MainConn.Query("SHOW SESSION STATUS LIKE 'Com_insert'").Fields(1).toLongLong();
    };
    double id = 0;
    for (const auto& c : cases) {
        const qint64 token = labfx::issueToken(c.billed);
        const int labNo = takeSamples(token, c.billed);
        static_cast<ui::FormBase*>(form_)->Clear();
        openLabNo(labNo);
        openTest(c.test);
        ASSERT_EQ(rows(form_, "FGrid"), c.lines + 1);
        for (int r = 1; r <= c.lines; ++r) grid(form_, "FGrid")->setTextMatrix(r, SheetResults, "x" + QString::number(r));
        const qint64 before = inserts();
        save();
        EXPECT_EQ(inserts() - before, 3) << c.lines << " lines: the header, the lines, the activity line";
        ++id;
        EXPECT_EQ(testdb::count("lab_reportdetail", "ReportID = ?", {id}), c.lines);
    }
}

TEST_F(ResultSaveTest, TheVoucherLinesOfTheTestAreMarkedAndTheBillGridShowsTheReporterAtOnce) {
    const qint64 token = labfx::issueToken({"CBC", "LFT", "CBC"});
    const int labNo = takeSamples(token, {"CBC", "LFT"});
    sideExec("UPDATE voucherdetail SET Srvice = 'cbc' WHERE Vocher_Mianid = ? AND SrNo = 3", {token});
    sideExec("UPDATE voucherdetail SET ReportBy = NULL, ReportDate = NULL WHERE Vocher_Mianid = ?", {token});
    openLabNo(labNo);
    ASSERT_EQ(rows(form_, "FgridBill"), 4);
    ASSERT_LT(billRow("CBC"), billRow("cbc"));
    openTest("CBC");
    setResult("Haemoglobin", "13");

    // what the bill grid showed before the number was read again
    QStringList written;
    bool reread = false;
    ui::FlexGrid* bill = grid(form_, "FgridBill");
    QObject::connect(bill->model(), &QAbstractItemModel::rowsRemoved, form_, [&] { reread = true; });
    QObject::connect(bill, &QTableWidget::itemChanged, form_, [&](QTableWidgetItem* it) {
        if (!reread && (it->column() == BillReportBy || it->column() == BillReportDate))
            written << QString("%1,%2:%3").arg(bill->item(it->row(), BillService)->text()).arg(it->column()).arg(it->text());
    });
    save();
    EXPECT_TRUE(reread);
    const QString today = QLocale::c().toString(QDate::currentDate(), "dd-MMM-yy");
    EXPECT_EQ(written, (QStringList{"CBC,3:labtech", "CBC,4:" + today})) << "the first row of the test only";

    EXPECT_EQ(rowsOf("SELECT Srvice, IFNULL(ReportBy,'-'), ReportDate IS NOT NULL FROM voucherdetail "
                     "WHERE Vocher_Mianid = ? ORDER BY SrNo",
                     {token}),
              (QStringList{"CBC|labtech|1", "LFT|-|0", "cbc|labtech|1"}))
        << "both lines of the test, whatever their letter case";
    QStringList reporters;
    for (int r = 1; r < rows(form_, "FgridBill"); ++r)
        reporters << cell(form_, "FgridBill", r, BillService) + ":" + cell(form_, "FgridBill", r, BillReportBy);
    reporters.sort();
    EXPECT_EQ(reporters, (QStringList{"CBC:labtech", "LFT:", "cbc:labtech"})) << "read again";
    EXPECT_EQ(text(form_, "cmdSAVE"), "Update");
    EXPECT_EQ(text(form_, "txtReportID"), "1");
}

TEST_F(ResultSaveTest, AFailingSaveLeavesTheReportAsItWas) {
    const qint64 token = labfx::issueToken({"CBC"});
    const int labNo = takeSamples(token, {"CBC"});
    newActivity();
    openLabNo(labNo);
    openTest("CBC");
    setResult("Haemoglobin", "12");
    auto failure = [](const QString& procedure) {
        const QStringList s = said();
        return s.size() == 2 && s[1].startsWith("Velkor|0|") && s[1].contains("ReportDate") == (procedure == "SaveValues") &&
               s[1].endsWith(" in procedure " + procedure + " of Form frmLabReport");
    };
    {
        // the voucher mark fails: nothing of the new report stays
        testdb::Renamed away("voucherdetail", "ReportDate");
        save();
    }
    EXPECT_TRUE(failure("SaveValues")) << said().join(" / ").toStdString();
    EXPECT_EQ(testdb::count("lab_reportsmain"), 0);
    EXPECT_EQ(testdb::count("lab_reportdetail"), 0);
    EXPECT_EQ(testdb::count("voucherdetail", "ReportBy IS NOT NULL"), 0);
    EXPECT_EQ(rowsOf("SELECT ProcedureName FROM ErrorLog"), QStringList{"SaveValues"});
    EXPECT_EQ(text(form_, "cmdSAVE"), "&Save");
    EXPECT_TRUE(newActivity().isEmpty());

    save();
    ASSERT_EQ(said(), (QStringList{kAsk, kSaved}));
    newActivity();
    const QStringList stored = rowsOf("SELECT ReportID, Eby, Notes FROM lab_reportsmain");
    const QStringList lines = linesOf("lab_reportdetail", 1);
    if (rows(form_, "FGrid") < 2) openTest("CBC");
    setResult("Haemoglobin", "30");
    need<QPlainTextEdit>(form_, "txtRemarksTest")->setPlainText("changed");
    labfx::signIn("another");
    {
        // an update whose save proper fails: the copy of the new version stays, the report does not change
        testdb::Renamed away("voucherdetail", "ReportDate");
        save();
    }
    EXPECT_TRUE(failure("SaveValues")) << said().join(" / ").toStdString();
    EXPECT_EQ(rowsOf("SELECT ReportID, Eby, Notes FROM lab_reportsmain"), stored);
    EXPECT_EQ(linesOf("lab_reportdetail", 1), lines);
    EXPECT_EQ(rowsOf("SELECT Eby FROM lab_reportsmain_copy WHERE ReportID = 1"), QStringList{"another"});
    EXPECT_EQ(testdb::scalar("SELECT Results FROM lab_reportdetail_copy WHERE Particular = 'Haemoglobin'").toString(), "30");
    EXPECT_TRUE(newActivity().isEmpty()) << "no activity line for an update that did not happen";

    {
        // the copy fails: the save proper does not run, the earlier copy stays
        testdb::Renamed away("Lab_ReportDetail_copy", "Value2Dated");
        setResult("Haemoglobin", "40");
        save();
    }
    EXPECT_TRUE(failure("SaveValuessTEMP")) << said().join(" / ").toStdString();
    EXPECT_EQ(linesOf("lab_reportdetail", 1), lines);
    EXPECT_EQ(testdb::scalar("SELECT Results FROM lab_reportdetail_copy WHERE Particular = 'Haemoglobin'").toString(), "30");
    EXPECT_EQ(testdb::count("lab_reportdetail_copy"), 7);
    EXPECT_TRUE(newActivity().isEmpty());
    EXPECT_FALSE(core::MainConn.transactionPending());
}

TEST_F(ResultSaveTest, AnApprovedReportIsNeverReplacedFromAStaleForm) {
    const qint64 token = labfx::issueToken({"CBC", "LFT"});
    const int labNo = takeSamples(token, {"CBC", "LFT"});
    openLabNo(labNo);
    openTest("CBC");
    setResult("Haemoglobin", "12");
    save();
    ASSERT_EQ(said(), (QStringList{kAsk, kSaved}));
    openTest("LFT");
    ASSERT_EQ(text(form_, "cmdSAVE"), "&Save");
    setResult("Bilirubin", "1");
    // meanwhile another workstation saves the LFT report and the consultant approves both
    sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo) VALUES (2, ?, ?)", {labNo, token});
    sideExec("INSERT INTO lab_reportdetail (ReportID, Test, ServceName, Particular, Results) VALUES (2, 'LFT', 'LFT', 'Bilirubin', '5')");
    sideExec("UPDATE voucherdetail SET ApprBy = 'drqadir' WHERE Vocher_Mianid = ?", {token});
    save();
    const QString refused = "Velkor|16|Report is Approved By drqadir\r\n Can not update Now ";
    EXPECT_EQ(said(), (QStringList{kAsk, refused})) << "under &Save";
    EXPECT_EQ(linesOf("lab_reportdetail", 2), QStringList{"Bilirubin|5|"});

    const QStringList cbc = linesOf("lab_reportdetail", 1);
    openTest("CBC");
    ASSERT_EQ(text(form_, "cmdSAVE"), "Update");
    setResult("Haemoglobin", "99");
    save();
    EXPECT_EQ(said(), (QStringList{kAsk, refused})) << "under Update";
    EXPECT_EQ(linesOf("lab_reportdetail", 1), cbc);
    EXPECT_EQ(testdb::count("lab_reportsmain_copy"), 0);
}

TEST_F(ResultSaveTest, TwoConnectionsSavingAtOnceNeverShareAnId) {
    const qint64 token = labfx::issueToken({"CBC", "LFT"});
    const int labNo = takeSamples(token, {"CBC", "LFT"});
    auto header = [&](double id, const QString& test) {
        lab::ResultHeader h;
        h.reportId = id;
        h.labNo = QString::number(labNo);
        h.billNo = QString::number(token);
        h.testLM = test;
        h.edate = "2017-05-04 10:00:00";
        return h;
    };
    auto line = [](double id, const QString& test) {
        lab::ReportLineValues v(lab::kResultLineWidth, QString());
        v[0] = id;
        v[1] = v[10] = v[16] = test;
        return v;
    };
    // While the first holds its save of CBC open, the second saves the other test, then the same one.
    const struct {
        const char* test;
        double id;
        int headers;
    } cases[] = {{"LFT", 2, 2}, {"CBC", 1, 1}};
    for (const auto& c : cases) {
        labfx::emptyTables({"lab_reportsmain", "lab_reportdetail"});
        auto first = std::make_unique<lab::ResultSave>();
        ASSERT_FALSE(first->reportOf(labNo, "CBC"));
        const double mine = first->nextReportId();
        ASSERT_EQ(mine, 1);
        first->saveHeader(header(mine, "CBC"));
        first->insertLines({line(mine, "CBC")});

        std::promise<void> started;
        auto other = std::async(std::launch::async, [&] {
            data::Connection conn;
            conn.Open(testdb::serverParams(testdb::suiteDatabase()));
            started.set_value();
            lab::ResultSave second(conn);
            const std::optional<double> stored = second.reportOf(labNo, c.test);
            const double id = stored ? *stored : second.nextReportId();
            if (stored) second.deleteLines(id);
            second.saveHeader(header(id, c.test));
            second.insertLines({line(id, c.test)});
            second.commit();
            return id;
        });
        started.get_future().wait();
        ASSERT_TRUE(testdb::waitFor([] {
            return testdb::scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = ? AND INFO LIKE "
                                  "'SELECT GET_LOCK%'",
                                  {testdb::suiteDatabase()})
                       .toInt() == 1;
        })) << "the second waits for the first's commit";
        first->commit();
        first.reset();
        EXPECT_EQ(other.get(), c.id) << c.test;
        EXPECT_EQ(testdb::count("lab_reportsmain"), c.headers) << c.test;
        EXPECT_EQ(testdb::count("lab_reportdetail", "ReportID = ? AND ServceName = ?", {c.id, c.test}), 1) << c.test;
    }
}

// A result is free text, stored as typed; its flag is that of the number it states, and one that
// states none ("1,000" may be a thousand or one) is flagged as a text is, never as its leading 1.
// Haemoglobin's range for the patient is 12 to 15.
TEST_F(ResultSaveTest, AResultIsStoredAsTypedAndFlaggedByTheNumberItStates) {
    const qint64 token = labfx::issueToken({"CBC"});
    const int labNo = takeSamples(token, {"CBC"});
    openLabNo(labNo);
    openTest("CBC");
    const struct {
        const char* typed;
        const char* flag;
    } cases[] = {
        {"1,000", "-"}, {"1,5", "-"}, {"20,5", "-"}, {"1 000", "-"}, {"1e400", "-"}, {"11-13", "-"},
        {"11", "L"},    {"16 g/dl", "H"}, {"13.5", "-"}, {" 16 ", "H"}, {"1.1e1", "L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (rows(form_, "FGrid") < 2) openTest("CBC");
        setResult("Haemoglobin", c.typed);
        save();
        EXPECT_EQ(said(), (QStringList{kAsk, kSaved}));
        EXPECT_EQ(rowsOf("SELECT Results, HighLow FROM lab_reportdetail WHERE Particular = 'Haemoglobin'"),
                  QStringList{QString(c.typed) + "|" + c.flag});
    }
    EXPECT_EQ(testdb::count("lab_reportsmain"), 1);
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

// The laboratory number, bill and patient a report is written under are whole numbers as their
// INT columns keep them: a box edited to anything else is refused with the form's own message
// before the confirmation, and nothing is written, the voucher line not marked.
TEST_F(ResultSaveTest, AKeyBoxThatHoldsNoWholeNumberRefusesTheSaveAndWritesNothing) {
    const qint64 token = labfx::issueToken({"CBC"});
    const int labNo = takeSamples(token, {"CBC"});
    const QString invoice = "Velkor|64|Invalid Invoice", bill = "Velkor|64|Invalid Bill No",
                  patient = "Velkor|64|Invalid Patient ID";
    const struct {
        const char* box;
        QString typed;
        QString said;
    } cases[] = {
        {"txtLabNo", QString::number(labNo) + ",0", invoice}, {"txtLabNo", QString::number(labNo) + ".5", invoice},
        {"txtLabNo", "1e400", invoice},                       {"txtBillNo", QString::number(token) + ",0", bill},
        {"txtBillNo", QString::number(token) + ".5", bill},   {"txtBillNo", "99999999999", bill},
        {"txtPatientID", "41,0", patient},                    {"txtPatientID", "4 1", patient},
        {"txtPatientID", "abc", patient},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed.toStdString());
        static_cast<ui::FormBase*>(form_)->Clear();
        openLabNo(labNo);
        openTest("CBC");
        setResult("Haemoglobin", "13");
        type(form_, c.box, c.typed);
        save();
        EXPECT_EQ(said(), QStringList{c.said});
        EXPECT_EQ(testdb::count("lab_reportsmain") + testdb::count("lab_reportdetail"), 0);
        EXPECT_EQ(testdb::count("voucherdetail", "ReportBy IS NOT NULL AND ReportBy <> ''"), 0);
    }
    // the same boxes as they were: saved
    static_cast<ui::FormBase*>(form_)->Clear();
    openLabNo(labNo);
    openTest("CBC");
    setResult("Haemoglobin", "13");
    type(form_, "txtBillNo", " " + QString::number(token) + " ");
    save();
    EXPECT_EQ(said(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(rowsOf("SELECT LabNo, BillNo, Patid FROM lab_reportsmain"),
              QStringList{QString("%1|%2|41").arg(labNo).arg(token)});
}
