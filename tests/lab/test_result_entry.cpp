// Result entry through its form against the real server: opening a laboratory number whose samples
// were taken through the sample-taking form, the bill grid and its test-group filter, and the result
// sheet of a test with its parameters and the reference range for the patient's sex and age.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "lab/results/ResultEntry.h"

#include "lab/results/ResultSheet.h"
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

enum { BillService = 2, BillReportBy = 3, BillMicro = 9, BillLabNo = 10 };
enum { SheetTest = 1, SheetParticulars = 3, SheetResults = 4, SheetRef = 5, SheetService = 17, SheetFlag = 22,
       SheetHundred = 25 };

class ResultEntryTest : public labfx::EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        open();
    }
    void open() {
        form_ = ui::FormRegistry::open("frmLabReport");
        ASSERT_NE(form_, nullptr);
        form_->show();
        static_cast<ui::FormBase*>(form_)->Clear();
        ui::script::clear();
    }
};

}  // namespace

TEST(ResultRules, TheRefValueTextOfARange) {
    const struct {
        const char* low;
        const char* high;
        const char* shows;
    } cases[] = {
        {"0", "0", ""},           {"0", "200", "0 - 200"},       {"3.5", "5.5", "3.5 - 5.5"},
        {"0.0", "0", ""},         {"12", "0", "12 - 0"},         {"Negative", "", "Negative "},
        {"Nil", "Few", "Nil Few"}, {"", "", " "},                 {"4000", "11,000", "4000 - 11,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(lab::RefValueText(c.low, c.high), c.shows) << c.low << "|" << c.high;
}

TEST(ResultRules, TheRangeWhoseAgeBandHoldsThePatientsAgeElseTheFirstStored) {
    auto band = [](qint64 id, const char* from, const char* to, const char* in) {
        return lab::RangeCandidate{id, "L" + QString::number(id), "H", from, to, in};
    };
    const std::vector<lab::RangeCandidate> bands{band(7, "12", "900", "Year"), band(3, "1", "12", "Year"),
                                                 band(9, "0", "28", "Days"), band(8, "1", "11", "Month")};
    const struct {
        double age;
        const char* unit;
        qint64 chosen;
    } cases[] = {
        {34, "Years", 7}, {8, "Years", 3},   {12, "Year", 3},  // both bands hold 12: the first stored
        {10, "Days", 9},  {40, "Days", 8},   {3, "Month", 8},  // 40 days lie in 1 to 11 months
        {1, "Years", 3},  {11, "Months", 8},
        {2, "Hours", 9},  {950, "Years", 3}, // no band holds it: the first stored
    };
    for (const auto& c : cases) {
        const std::optional<lab::RangeCandidate> r = lab::ChooseRange(bands, c.age, c.unit);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->autoId, c.chosen) << c.age << " " << c.unit;
    }
    EXPECT_FALSE(lab::ChooseRange({}, 30, "Years").has_value());
    EXPECT_EQ(lab::ChooseRange({band(5, "", "", "")}, 30, "Years")->autoId, 5) << "one row is the row";
}

TEST(ResultRules, TheHighLowFlagOfAResult) {
    const struct {
        const char* result;
        const char* low;
        const char* high;
        const char* flag;
    } cases[] = {
        {"12", "10", "20", "-"},    {"9", "10", "20", "L"},     {"21", "10", "20", "H"},
        {"10", "10", "20", "-"},    {"20", "10", "20", "-"},    {"5 mg", "10", "20", "L"},
        {"0", "10", "20", "L"},     {" 3", "0", "2", "H"},      {"1e1", "0", "5", "H"},
        {".5", "1", "2", "L"},      {"25", "10 - ", "20 g", "H"},
        {"5", "0", "0", "-"},       {"5", "-1", "0", "-"},      // no high limit
        {"-5", "0", "-1", "-"},     {"-5", "-2", "-1", "L"},    {"0", "-2", "-1", "H"},
        // no number to compare
        {"Positive", "10", "20", "-"}, {"", "10", "20", "-"}, {"<0.5", "0", "1", "-"}, {"Nil", "Negative", "", "-"},
        // leading digits that are only part of what was written: a text, never the flag of 1, 20 or 16
        {"1,000", "12", "15", "-"},    {"1,5", "1.2", "5", "-"},    {"20,5", "12", "15", "-"},
        {"1 000", "0", "5", "-"},      {"2-4", "3", "5", "-"},     {"1/320", "2", "80", "-"},
        {"1.2.3", "2", "5", "-"},      {"1e400", "0", "5", "-"},   {"1:80", "2", "5", "-"},
        {"1D2", "0", "5", "-"},        {"5 - 10", "6", "9", "-"},
        // a number before its unit is that number
        {"12g/dl", "13", "15", "L"},   {"16 g/dl", "12", "15", "H"}, {"50 %", "60", "70", "L"},
        {"+16", "12", "15", "H"},      {"1e3", "0", "500", "H"},     {"-.5", "0", "1", "L"},
        // a limit that states no number counts as 0: "11,000" is no high limit of 11
        {"5000", "4000", "11,000", "-"}, {"20", "11,5", "15", "H"}, {"14", "12", "15 g/dl", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lab::HighLowFlag(c.result, c.low, c.high), c.flag) << c.result << "|" << c.low << "|" << c.high;
}

TEST_F(ResultEntryTest, ALaboratoryNumberListsOnlyItsOwnSampledTests) {
    const qint64 token = labfx::issueToken({"CBC", "LFT", "Urine C/E", "X-Ray Chest"});
    const int first = takeSamples(token, {"CBC"});
    const int second = takeSamples(token, {"LFT"});
    ASSERT_NE(first, second);
    sideExec("UPDATE voucherdetail SET ReportBy = 'labtech', ReportDate = '2017-05-04 10:00:00', ApprBy = 'Dr. Qadir', "
             "ApprDate = '2017-06-15 12:00:00' WHERE Vocher_Mianid = ? AND Srvice = 'LFT'",
             {token});

    EXPECT_EQ(cell(form_, "FgridBill", 0, BillService), "Service ");
    EXPECT_EQ(cell(form_, "FgridBill", 0, BillReportBy), "Reported By ");
    openLabNo(first);
    EXPECT_EQ(rowTexts(form_, "FgridBill", 1),
              (QStringList{"1", "LABORATORY", "CBC", "", "", "", "", "", "", "0", QString::number(first)}));
    EXPECT_EQ(rows(form_, "FgridBill"), 2);
    EXPECT_EQ(text(form_, "txtBillNo"), QString::number(token));
    EXPECT_EQ(text(form_, "txtIndoorOUT"), "outdoor");
    EXPECT_EQ(text(form_, "txtPatientID"), QString::number(labfx::kPatientId));
    EXPECT_EQ(text(form_, "txtPatientInfo"), labfx::kPatientName);
    EXPECT_EQ(text(form_, "txtWard"), "MEDICAL WARD");
    EXPECT_EQ(rows(form_, "FGrid"), 1) << "a single unreported test is only listed";
    EXPECT_TRUE(ui::script::shown().empty());

    // every key in the box empties both grids
    keys(form_, "txtLabNo", "7");
    EXPECT_EQ(rows(form_, "FgridBill"), 1);
    EXPECT_EQ(text(form_, "txtWard"), "");

    openLabNo(second);
    EXPECT_EQ(column("FgridBill", BillService), QStringList{"LFT"});
    EXPECT_EQ(rowTexts(form_, "FgridBill", 1).mid(3, 6),
              (QStringList{"labtech", "04-May-2017", "Dr. Qadir", "15-Jun-2017", "", ""}));
    EXPECT_EQ(cell(form_, "FgridBill", 1, BillMicro), "0") << "a NULL culture mark";
    // the single reported test opens by itself; its report is not there
    EXPECT_EQ(ui::script::texts(), QStringList{"No Report Found"});
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(column("FGrid", SheetParticulars), QStringList{"Bilirubin"});
    EXPECT_EQ(text(form_, "cmdSAVE"), "Update");
    EXPECT_TRUE(enabled(form_, "CmdPrint")) << "an approved test may print";

    // no number, and a number without samples
    ui::script::clear();
    type(form_, "txtLabNo", "");
    pressEnter(form_, "txtLabNo");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Invoice No"});
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    ui::script::clear();
    for (const char* none : {"99", "1.5"}) {
        type(form_, "txtLabNo", none);
        pressEnter(form_, "txtLabNo");
        EXPECT_EQ(rows(form_, "FgridBill"), 1) << none;
        EXPECT_EQ(text(form_, "txtBillNo"), QString::number(token)) << "the boxes keep their text";
    }
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(ResultEntryTest, TheTestGroupNarrowsTheListAndSticksUntilClear) {
    const qint64 token = labfx::issueToken({"CBC", "LFT", "Urine C/E"});
    const int labNo = takeSamples(token, {"CBC", "LFT", "Urine C/E"});
    EXPECT_EQ(items(form_, "CmbTestGroup"), (QStringList{"HAEMATOLOGY", "BIOCHEMISTRY", "MICROBIOLOGY"}));
    EXPECT_EQ(text(form_, "CmbTestGroup"), "");

    // a pick with no laboratory number lists nothing and sends nothing broken
    pick(form_, "CmbTestGroup", "BIOCHEMISTRY");
    EXPECT_EQ(rows(form_, "FgridBill"), 1);
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(testdb::count("ErrorLog"), 0);

    openLabNo(labNo);
    EXPECT_EQ(column("FgridBill", BillService), QStringList{"LFT"});
    pick(form_, "CmbTestGroup", "HAEMATOLOGY");
    EXPECT_EQ(column("FgridBill", BillService), QStringList{"CBC"});
    const qint64 other = labfx::issueToken({"CBC", "Urine C/E"});
    const int next = takeSamples(other, {"CBC", "Urine C/E"});
    openLabNo(next);
    EXPECT_EQ(column("FgridBill", BillService), QStringList{"CBC"}) << "the group stays for the next number";

    static_cast<ui::FormBase*>(form_)->Clear();
    EXPECT_EQ(text(form_, "CmbTestGroup"), "");
    openLabNo(next);
    QStringList all = column("FgridBill", BillService);
    all.sort();
    EXPECT_EQ(all, (QStringList{"CBC", "Urine C/E"}));
}

TEST_F(ResultEntryTest, TheSheetListsTheParametersInOrderWithTheRangeOfThePatient) {
    const qint64 token = labfx::issueToken({"CBC", "LFT", "CBC"});
    const int labNo = takeSamples(token, {"CBC", "LFT"});
    EXPECT_EQ(rows(form_, "FGrid"), 1);
    EXPECT_EQ(need<ui::FlexGrid>(form_, "FGrid")->Cols(), 32);
    EXPECT_EQ(cell(form_, "FGrid", 0, 11), "Service");
    EXPECT_EQ(cell(form_, "FGrid", 0, 17), "Service");
    EXPECT_EQ(cell(form_, "FGrid", 0, 18), "Priorty");
    EXPECT_EQ(text(form_, "txtReportID"), "1") << "the first report gets 1";

    openLabNo(labNo);
    QStringList listed = column("FgridBill", BillService);
    listed.sort();
    ASSERT_EQ(listed, (QStringList{"CBC", "CBC", "LFT"})) << "in the server's order";
    openTest("CBC");
    const QStringList once{"Blood Group", "WBC", "Haemoglobin", "Platelets", "Neutrophils", "Lymphocytes", "-"};
    QStringList twice;
    for (const QString& p : once) twice << p << p;
    EXPECT_EQ(column("FGrid", SheetParticulars), twice) << "the test billed twice lists each line twice";
    EXPECT_EQ(column("FGrid", 0).first(), "1");
    EXPECT_EQ(column("FGrid", 0).last(), "14");
    EXPECT_EQ(need<ui::FlexGrid>(form_, "FGrid")->Tag().toString(), "CBC");
    EXPECT_EQ(text(form_, "cmdSAVE"), "&Save");
    // the woman of 34 years: her adult band, her own ranges
    QStringList refs;
    for (int r = 1; r < rows(form_, "FGrid"); r += 2) refs << cell(form_, "FGrid", r, SheetRef);
    EXPECT_EQ(refs, (QStringList{"", "4000 - 11000", "12 - 15", "150 - 450", "", "Negative ", ""}));
    const QStringList haemoglobin = rowTexts(form_, "FGrid", 5);
    EXPECT_EQ(haemoglobin.mid(0, 26),
              (QStringList{"5", "CBC", "Blood Count", "Haemoglobin", "14", "12 - 15", "", "0", "0", "10", "1", "CBC",
                           "1", "g/dl", "3", "11 - 14", "1", "CBC", "2", "2", "12", "15", "", "2", "Red cells", "0"}));
    for (int c = 26; c < 32; ++c) EXPECT_EQ(haemoglobin[c], "") << c;
    const QStringList wbc = rowTexts(form_, "FGrid", 3);
    EXPECT_EQ(wbc[SheetResults], "") << "a NULL default";
    EXPECT_EQ(wbc.mid(18, 8), (QStringList{"1", "4", "4000", "11000", "", "0", "", "1"}));
    const QStringList neutrophils = rowTexts(form_, "FGrid", 9);
    EXPECT_EQ(neutrophils.mid(18, 4), (QStringList{"0", "5", "0", "0"})) << "a NULL priority is 0";
    EXPECT_EQ(rowTexts(form_, "FGrid", 1).mid(19, 3), (QStringList{"0", "0", "0"})) << "no range";
    EXPECT_EQ(rowTexts(form_, "FGrid", 1)[7], "1");
    // the test and its part heads show once over their lines
    EXPECT_EQ(need<ui::FlexGrid>(form_, "FGrid")->mergedRowSpan(1, SheetTest), 14);
    EXPECT_EQ(need<ui::FlexGrid>(form_, "FGrid")->mergedRowSpan(3, 2), 6);
    EXPECT_TRUE(need<ui::FlexGrid>(form_, "FGrid")->WordWrap());
    EXPECT_EQ(text(form_, "txtReportID"), "1");

    // the boy of 8 years on another token: the male ranges, the band of his age
    sideExec("INSERT INTO lab_reportsmain (ReportID, BillNo) VALUES (4, 1)");
    const qint64 boys = labfx::issueToken({"CBC"});
    labfx::giveToBoy(boys);
    openLabNo(takeSamples(boys, {"CBC"}));
    dblClickRow(form_, "FgridBill", 1);
    EXPECT_EQ(column("FGrid", SheetRef), (QStringList{"", "", "13 - 17", "1 - 2", "40 - 70", "", ""}));
    EXPECT_EQ(text(form_, "txtReportID"), "5") << "the largest plus one";
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(ResultEntryTest, AReportedLineReadsUpdateAndTheUrineRemarkFollowsTheTest) {
    const qint64 token = labfx::issueToken({"Urine C/E", "LFT"});
    const int labNo = takeSamples(token, {"Urine C/E", "LFT"});
    openLabNo(labNo);
    type(form_, "txtRemarksTest", "");
    openTest("Urine C/E");
    const QString remark = "1  WBC / HPF is significant in uncentrifuged urine";
    EXPECT_EQ(text(form_, "txtRemarksTest"), remark);
    EXPECT_EQ(column("FGrid", SheetParticulars), QStringList{"Colour"});
    type(form_, "txtRemarksTest", "cloudy sample");
    openTest("Urine C/E");
    EXPECT_EQ(text(form_, "txtRemarksTest"), "cloudy sample") << "a typed remark stays";
    EXPECT_FALSE(enabled(form_, "CmdPrint")) << "not approved";
    openTest("LFT");
    EXPECT_EQ(text(form_, "txtRemarksTest"), "");

    // a reported test with its saved report: the look-up finds it, no message
    sideExec("UPDATE voucherdetail SET ReportBy = 'labtech' WHERE Vocher_Mianid = ? AND Srvice = 'LFT'", {token});
    sideExec("INSERT INTO lab_reportsmain (ReportID, BillNo, LabNo) VALUES (1, ?, ?)", {token, labNo});
    sideExec("INSERT INTO lab_reportdetail (ReportID, Test) VALUES (1, 'lft')");
    openLabNo(labNo);
    ui::script::clear();
    openTest("LFT");
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(text(form_, "cmdSAVE"), "Update");
    EXPECT_EQ(text(form_, "txtReportID"), "1") << "the saved report's id, not the proposed one";
    openTest("Urine C/E");
    EXPECT_EQ(text(form_, "cmdSAVE"), "&Save") << "back to a new report";
}

TEST_F(ResultEntryTest, EscAsksAndNoKeepsEverything) {
    const qint64 token = labfx::issueToken({"CBC"});
    openLabNo(takeSamples(token, {"CBC"}));
    dblClickRow(form_, "FgridBill", 1);
    const int sheetRows = rows(form_, "FGrid");
    ASSERT_GT(sheetRows, 1);
    ui::script::answer(ui::vbNo);
    pressEsc(form_, "txtPatientInfo");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Are You sure to Exit \r\n");
    EXPECT_EQ(ui::script::shown()[0].title, "Delete");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbCritical);
    EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbYesNo);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(rows(form_, "FGrid"), sheetRows);
    EXPECT_EQ(rows(form_, "FgridBill"), 2);
    ui::script::answer(ui::vbYes);
    pressEsc(form_, "FgridBill");
    QApplication::processEvents();
    EXPECT_EQ(ui::FormRegistry::instance("frmLabReport"), nullptr);
}

TEST_F(ResultEntryTest, ResultsAreTypedOrPickedOverTheCellAndWrittenBack) {
    const qint64 token = labfx::issueToken({"CBC"});
    openLabNo(takeSamples(token, {"CBC"}));
    dblClickRow(form_, "FgridBill", 1);
    ui::FlexGrid* g = grid(form_, "FGrid");
    ASSERT_EQ(column("FGrid", SheetParticulars),
              (QStringList{"Blood Group", "WBC", "Haemoglobin", "Platelets", "Neutrophils", "Lymphocytes", "-"}));
    auto at = [&](int row, int col) {
        g->setRow(row);
        g->setCol(col);
    };

    // a digit on a free-text result opens the editor holding it; Enter writes it and moves down
    at(2, SheetResults);
    keys(form_, "FGrid", "7");
    ASSERT_TRUE(shown(form_, "txtResult"));
    EXPECT_EQ(text(form_, "txtResult"), "7");
    EXPECT_FALSE(shown(form_, "CmbOption"));
    keys(form_, "txtResult", "50");
    pressEnter(form_, "txtResult");
    EXPECT_EQ(cell(form_, "FGrid", 2, SheetResults), "750");
    EXPECT_FALSE(shown(form_, "txtResult"));
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), SheetResults);
    // on the last row it stays
    at(7, SheetResults);
    keys(form_, "FGrid", "5");
    pressEnter(form_, "txtResult");
    EXPECT_EQ(cell(form_, "FGrid", 7, SheetResults), "5");
    EXPECT_EQ(g->Row(), 7);
    // a stored "0" opens empty
    at(5, SheetResults);
    keys(form_, "FGrid", " ");
    EXPECT_EQ(text(form_, "txtResult"), "");
    pressEnter(form_, "txtResult");

    // a character on a coded result opens its list (disabled values too) without the character
    at(1, SheetResults);
    keys(form_, "FGrid", "x");
    ASSERT_TRUE(shown(form_, "CmbOption"));
    EXPECT_FALSE(shown(form_, "txtResult"));
    EXPECT_EQ(items(form_, "CmbOption"), (QStringList{"Positive", "Negative", "Weakly Positive"}));
    pick(form_, "CmbOption", "Negative");
    pressEnter(form_, "CmbOption");
    EXPECT_EQ(cell(form_, "FGrid", 1, SheetResults), "Negative");
    EXPECT_FALSE(shown(form_, "CmbOption"));
    EXPECT_EQ(g->Row(), 2);
    // leaving the list commits its value
    form_->window()->activateWindow();
    QApplication::processEvents();
    at(1, SheetResults);
    press(form_, "FGrid", Qt::Key_Return);
    pick(form_, "CmbOption", "Positive");
    focus(need<QWidget>(form_, "txtRemarksTest"));
    EXPECT_EQ(cell(form_, "FGrid", 1, SheetResults), "Positive");
    EXPECT_FALSE(shown(form_, "CmbOption"));

    // Delete empties a result, never the test or its service; the Up arrow says nothing
    ui::script::clear();
    at(3, SheetResults);
    press(form_, "FGrid", Qt::Key_Delete);
    EXPECT_EQ(cell(form_, "FGrid", 3, SheetResults), "");
    for (int col : {int(SheetTest), 11, 17}) {
        at(3, col);
        press(form_, "FGrid", Qt::Key_Backspace);
        EXPECT_EQ(cell(form_, "FGrid", 3, col), "CBC") << col;
    }
    at(4, SheetResults);
    press(form_, "FGrid", Qt::Key_Up);
    EXPECT_EQ(g->Row(), 3);
    EXPECT_TRUE(ui::script::shown().empty());

    // the comment box for a free-text row only, holding its result; OK writes it back
    at(1, SheetParticulars);
    keys(form_, "FGrid", " ");
    EXPECT_FALSE(shown(form_, "frmHistoComents")) << "a coded row";
    at(2, SheetParticulars);
    keys(form_, "FGrid", " ");
    ASSERT_TRUE(shown(form_, "frmHistoComents"));
    EXPECT_EQ(text(form_, "txtTextBoxFul"), "750");
    EXPECT_EQ(text(form_, "lblParameter"), "WBC");
    type(form_, "txtTextBoxFul", "750\nclumped sample, counted twice");
    click(form_, "cmdHistoOk");
    EXPECT_FALSE(shown(form_, "frmHistoComents"));
    EXPECT_EQ(cell(form_, "FGrid", 2, SheetResults), "750\nclumped sample, counted twice");
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(ResultEntryTest, APendingResultPickedOpensItsLaboratoryNumber) {
    const qint64 token = labfx::issueToken({"CBC", "LFT"});
    const int first = takeSamples(token, {"CBC"});
    click(form_, "Command");
    auto* g = grid(form_, "GpendingLabNo");
    ASSERT_TRUE(g->isVisible());
    int row = 1;
    while (row < g->Rows() && g->TextMatrix(row, 1) != QString::number(first)) ++row;
    ASSERT_LT(row, g->Rows()) << "the sampled test waits for its result";
    clickRow(g, row);
    EXPECT_EQ(text(form_, "txtLabNo"), QString::number(first));
    EXPECT_EQ(column("FgridBill", BillService), QStringList{"CBC"});
    EXPECT_TRUE(ui::script::shown().empty());
}

namespace {

const QString kAsk = "Save|64|         Are You sure to save  record";

const QString kSaved = "VELKOR|64|Record is Saved";

// A CBC sheet on the screen; the saves it makes are read back from the activity lines and the
// stored report lines.
class SaveClickTest : public ResultEntryTest {
protected:
    void SetUp() override {
        ResultEntryTest::SetUp();
        token_ = labfx::issueToken({"CBC"});
        labNo_ = takeSamples(token_, {"CBC"});
        load();
        saves();
    }
    // The saves since the last look, in order: "first", or "replace" for an update (whose copy is
    // written first), with the flags of the stored lines.
    QStringList saves() {
        const QStringList lines = labfx::activity();
        QStringList out;
        for (qsizetype i = seen_; i < lines.size(); ++i) {
            if (!lines[i].startsWith("Lab Report  Saved - ")) continue;
            const QString id = lines[i].section(" Report id ", 1);
            const bool update = i + 1 < lines.size() && lines[i + 1] == " Updated Report " + id;
            QStringList flags;
            data::Recordset rs = core::MainConn.Query("SELECT HighLow FROM lab_reportdetail WHERE ReportID = ?", {id});
            for (; !rs.eof(); rs.MoveNext()) flags << rs.Fields(0).toString();
            out << QString(update ? "replace" : "first") + ":" + flags.join(",");
        }
        seen_ = lines.size();
        return out;
    }
    void load() {
        static_cast<ui::FormBase*>(form_)->Clear();
        openLabNo(labNo_);
        dblClickRow(form_, "FgridBill", 1);
        g_ = grid(form_, "FGrid");
        g_->setRow(1);
        g_->setCol(SheetResults);
        ui::script::clear();
    }
    void save(bool yes = true) {
        ui::script::answer(yes ? ui::vbYes : ui::vbNo);
        click(form_, "cmdSAVE");
    }
    qint64 token_ = 0;
    int labNo_ = 0;
    ui::FlexGrid* g_ = nullptr;
    qsizetype seen_ = 0;
};

}  // namespace

TEST_F(SaveClickTest, EachRefusalInItsOrderWithNothingHandedOver) {
    auto box = [&](const char* name) { return need<QLineEdit>(form_, name); };
    const struct {
        const char* what;
        std::function<void()> spoil;
        QString message;
    } cases[] = {
        {"letter in the lab no", [&] { box("txtLabNo")->setText("12a"); box("txtBillNo")->clear(); }, "Velkor|64|Invalid Invoice"},
        {"empty lab no", [&] { box("txtLabNo")->clear(); }, "Velkor|64|Invalid Invoice"},
        {"bill 0", [&] { box("txtBillNo")->setText("0"); }, "Velkor|64|Invalid Bill No"},
        {"no bill", [&] { box("txtBillNo")->clear(); }, "Velkor|64|Invalid Bill No"},
        {"bill a word", [&] { box("txtBillNo")->setText("T12"); }, "Velkor|64|Invalid Bill No"},
        {"no patient", [&] { box("txtPatientID")->clear(); g_->setTag(QString()); }, "Velkor|64|Invalid Patient ID"},
        {"no test", [&] { g_->setTag(QString()); }, "Velkor|64|Invalid Test Selection"},
        {"header row", [&] { g_->setRow(0); for (int r = 1; r < g_->Rows(); ++r) g_->setTextMatrix(r, SheetResults, ""); },
         "Velkor|64|Nothing to Save"},
        {"no results", [&] { for (int r = 1; r < g_->Rows(); ++r) g_->setTextMatrix(r, SheetResults, ""); },
         "Norvex|16|Nothing to save"},
        {"comment box open", [&] { g_->setRow(2); g_->setCol(SheetParticulars); keys(form_, "FGrid", " "); },
         "Norvex|64|Press Ok For lblParameter"},
        {"list open", [&] { g_->setRow(1); keys(form_, "FGrid", "x"); pick(form_, "CmbOption", "Negative"); },
         "Norvex|64|Press Enter For Negative"},
        {"text editor open, empty", [&] { g_->setRow(2); keys(form_, "FGrid", "7"); need<QLineEdit>(form_, "txtResult")->clear(); },
         "Norvex|64|Press Enter For "},
    };
    for (const auto& c : cases) {
        load();
        c.spoil();
        const QStringList flags = column("FGrid", SheetFlag);
        ui::script::clear();
        click(form_, "cmdSAVE");
        EXPECT_EQ(said(), QStringList{c.message}) << c.what;
        EXPECT_EQ(column("FGrid", SheetFlag), flags) << c.what;
    }
    // a single blank is a result
    load();
    for (int r = 1; r < g_->Rows(); ++r) g_->setTextMatrix(r, SheetResults, r == 6 ? " " : "");
    save(false);
    EXPECT_EQ(said(), QStringList{kAsk});
    EXPECT_TRUE(saves().isEmpty());
    EXPECT_EQ(testdb::count("lab_reportsmain"), 0);
}

TEST_F(SaveClickTest, TheConfirmationTheYearTheOpenTransactionAndTheHandOver) {
    g_->setTextMatrix(3, SheetResults, "20");  // Haemoglobin 12 - 15
    g_->setTextMatrix(2, SheetResults, "Positive");
    const QStringList before = column("FGrid", SheetFlag);
    save(false);
    EXPECT_EQ(said(), QStringList{kAsk});
    EXPECT_EQ(column("FGrid", SheetFlag), before) << "No changes nothing, not even the flags";

    ui::script::clear();
    core::session().YearOpen = 0;
    save();
    core::session().YearOpen = 1;
    EXPECT_EQ(said(), (QStringList{kAsk, "Velkor|16|Voucher Can not Save in 2017-2018"}));
    EXPECT_EQ(column("FGrid", SheetFlag), before);

    // a transaction an earlier attempt left open is rolled back before the save
    core::MainConn.BeginTrans();
    ui::script::clear();
    save();
    EXPECT_FALSE(core::MainConn.transactionPending());
    EXPECT_EQ(said(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(saves(), QStringList{"first:-,-,H,-,-,-,-"}) << "the flags are written before the save";
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

// A tab pasted into a result is part of that result: saved, reopened and saved again, it stays in
// its cell and no other column takes any of it.
TEST_F(SaveClickTest, ATabInAResultStaysInItsCellThroughSaveReopenAndUpdate) {
    // Each parameter with its result and range, whatever order the sheet lists them in.
    auto sheet = [&] {
        QStringList rows;
        for (int r = 1; r < g_->Rows(); ++r)
            rows << g_->TextMatrix(r, SheetParticulars) + "|" + g_->TextMatrix(r, SheetResults) + "|" +
                        g_->TextMatrix(r, SheetRef);
        rows.sort();
        return rows;
    };
    const QString parameter = g_->TextMatrix(3, SheetParticulars);
    const QString range = g_->TextMatrix(3, SheetRef);
    g_->setTextMatrix(3, SheetResults, "5\tx");
    const QStringList entered = sheet();
    ASSERT_TRUE(entered.contains(parameter + "|5\tx|" + range));
    save();
    EXPECT_EQ(said(), (QStringList{kAsk, kSaved}));
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "reopened" : "updated and reopened");
        load();
        EXPECT_EQ(sheet(), entered);
        if (pass == 0) save();
    }
    EXPECT_EQ(testdb::count("lab_reportdetail", "Results = ?", {"5\tx"}), 1);
}

TEST_F(SaveClickTest, AnApprovedReportIsRefusedUnderEitherCaption) {
    sideExec("UPDATE voucherdetail SET ApprBy = 'drqadir' WHERE LabNo = ? AND Srvice = 'CBC'", {labNo_});
    for (bool reported : {false, true}) {
        if (reported) sideExec("UPDATE voucherdetail SET ReportBy = 'labtech' WHERE LabNo = ?", {labNo_});
        load();
        ASSERT_EQ(need<QPushButton>(form_, "cmdSAVE")->text(), reported ? "Update" : "&Save");
        g_->setTextMatrix(3, SheetResults, "2");
        save();
        EXPECT_EQ(said(), (QStringList{kAsk, "Velkor|16|Report is Approved By drqadir\r\n Can not update Now "}));
        EXPECT_EQ(cell(form_, "FGrid", 3, SheetFlag), "L") << "the flags are written before the lock is read";
        EXPECT_TRUE(saves().isEmpty());
    }
    sideExec("UPDATE voucherdetail SET ApprBy = '  ' WHERE LabNo = ?", {labNo_});
    ui::script::clear();
    save();
    EXPECT_EQ(said(), (QStringList{kAsk, kSaved}));
    EXPECT_EQ(saves(), QStringList{"replace:-,-,L,-,-,-,-"});
}

TEST_F(SaveClickTest, TheHundredPercentRuleOfTheCbc) {
    const struct {
        const char* test;             // column 1 of row 1
        std::vector<const char*> marked, unmarked;
        QString sum;                  // empty when the rule passes
    } cases[] = {
        {"CBC", {"60", "30", "8", "2"}, {"7"}, ""},
        {"CBC", {"60", "30", "8"}, {"2"}, "98"},
        {"CBC", {"", "", ""}, {"5"}, ""},
        {"CBC", {"33.3", "33.3", "33.4"}, {}, ""},
        {"CBC", {"33.333333333333336", "33.333333333333336", "33.333333333333336"}, {}, ""},
        {"CBC", {"10.1234567890123456", "abc"}, {}, "10.1234567890123"},
        {"cbc", {"50 %"}, {}, "50"},
        {"CBC", {}, {"50"}, ""},
        {"LFT", {"50"}, {}, ""},
    };
    const QColor white(255, 255, 255), lightRed(255, 192, 192);
    for (const auto& c : cases) {
        saves();
        ui::script::clear();
        int r = 1;
        for (; r < g_->Rows(); ++r) {
            g_->setTextMatrix(r, SheetHundred, "0");
            g_->setTextMatrix(r, SheetResults, "");
        }
        r = 1;
        for (const char* v : c.marked) {
            g_->setTextMatrix(r, SheetHundred, "1");
            g_->setTextMatrix(r++, SheetResults, v);
        }
        for (const char* v : c.unmarked) g_->setTextMatrix(r++, SheetResults, v);
        g_->setTextMatrix(r, SheetResults, "x");  // something to save
        g_->setTextMatrix(1, SheetTest, c.test);
        save();
        if (c.sum.isEmpty()) {
            EXPECT_EQ(said(), (QStringList{kAsk, kSaved})) << c.test << c.marked.size();
            EXPECT_EQ(saves().size(), 1) << c.test << c.marked.size();
            EXPECT_EQ(g_->palette().color(QPalette::Base), white);
        } else {
            EXPECT_EQ(said(), (QStringList{kAsk, "Norvex|64|" + c.sum + "\r\n Invalid 100% Calculation",
                                           "Norvex|16|WBC Count is Invalid"}));
            EXPECT_TRUE(saves().isEmpty());
            EXPECT_EQ(g_->palette().color(QPalette::Base), lightRed);
        }
    }
}

TEST_F(SaveClickTest, TheScreeningRemarkOnTheListCommitAndTheSave) {
    form_->window()->activateWindow();
    QApplication::processEvents();
    auto* remarks = need<QPlainTextEdit>(form_, "txtRemarksTest");
    const QString confirm = "Please confirm by ELISA Method.";
    auto commit = [&](const char* value) {
        g_->setRow(1);
        g_->setCol(SheetResults);
        keys(form_, "FGrid", "x");
        pick(form_, "CmbOption", value);
        pressEnter(form_, "CmbOption");
        focus(remarks);  // the list is hidden: its loss of focus commits nothing more
    };
    const struct {
        const char* service;
        const char* value;
        QString remarksBefore, remarksAfter;
        QStringList said;
    } cases[] = {
        {"hbs ag Screening Method", "Positive", "", confirm, {}},
        {"HBS AG SCREENING METHOD", "Positive", confirm, confirm,
         {"Velkor|0|Remarks / Note Should be \r\n" + confirm}},
        {"Anti HCV screening method", "Negative", confirm, "", {}},
        {"ANTI HCV SCREENING METHOD", "Weakly Positive", "haemolysed", "haemolysed",
         {"Velkor|0|Please Check Remarks / Note"}},
        {"ANTI HCV SCREENING METHOD", "Negative", "please confirm by elisa method.", "please confirm by elisa method.",
         {"Velkor|0|Please Check Remarks / Note"}},
        {"HBS AG", "Positive", "", "", {}},
    };
    for (const auto& c : cases) {
        g_->setTextMatrix(1, SheetService, c.service);
        remarks->setPlainText(c.remarksBefore);
        ui::script::clear();
        commit(c.value);
        EXPECT_EQ(cell(form_, "FGrid", 1, SheetResults), c.value);
        EXPECT_EQ(remarks->toPlainText(), c.remarksAfter) << c.service << " " << c.value;
        EXPECT_EQ(said(), c.said) << c.service << " " << c.value;
    }
    // leaving the list without Enter commits it, and the rule runs once
    g_->setTextMatrix(1, SheetService, "HBS AG SCREENING METHOD");
    remarks->clear();
    ui::script::clear();
    g_->setRow(1);
    g_->setCol(SheetResults);
    press(form_, "FGrid", Qt::Key_Return);
    pick(form_, "CmbOption", "Positive");
    focus(remarks);
    EXPECT_FALSE(shown(form_, "CmbOption"));
    EXPECT_EQ(cell(form_, "FGrid", 1, SheetResults), "Positive");
    EXPECT_EQ(remarks->toPlainText(), confirm);
    EXPECT_TRUE(said().isEmpty());

    // the save runs the rule too: a result typed in lower case on a text row
    g_->setTextMatrix(1, SheetService, "CBC");
    g_->setTextMatrix(2, SheetService, "anti hcv screening method");
    g_->setRow(2);
    g_->setCol(SheetResults);
    keys(form_, "FGrid", "p");
    keys(form_, "txtResult", "ositive");
    pressEnter(form_, "txtResult");
    remarks->clear();
    ui::script::clear();
    save();
    EXPECT_EQ(saves().size(), 1);
    EXPECT_EQ(testdb::scalar("SELECT Notes FROM lab_reportsmain").toString(), confirm) << "saved with the remark";
}

TEST_F(SaveClickTest, TheEditorsLieOverTheCellAndALeftDeclineTurnsOrange) {
    g_->setRow(4);
    g_->setCol(SheetResults);
    keys(form_, "FGrid", "3");
    const QRect cellRect = g_->CellRect(4, SheetResults);
    auto* txt = need<QLineEdit>(form_, "txtResult");
    EXPECT_EQ(txt->geometry().topLeft(), cellRect.topLeft());
    EXPECT_EQ(txt->width(), int(7000 * g_->logicalDpiX() / 1440.0)) << "fixed width";
    pressEnter(form_, "txtResult");
    g_->setRow(1);
    keys(form_, "FGrid", "x");
    auto* list = need<QComboBox>(form_, "CmbOption");
    EXPECT_EQ(list->geometry().topLeft(), g_->CellRect(1, SheetResults).topLeft());
    EXPECT_EQ(list->width(), g_->CellRect(1, SheetResults).width());
    pressEnter(form_, "CmbOption");

    const QColor green(192, 255, 192), orange(255, 224, 192);
    g_->setTextMatrix(3, SheetResults, "Decline");
    g_->setRow(3);
    EXPECT_EQ(cellBackColour(form_, "FGrid", 3, SheetResults), green);
    g_->setRow(4);
    EXPECT_EQ(cellBackColour(form_, "FGrid", 3, SheetResults), orange);
    g_->setRow(3);
    g_->setTextMatrix(3, SheetResults, "decline");
    g_->setRow(5);
    EXPECT_NE(cellBackColour(form_, "FGrid", 3, SheetResults), orange) << "case counts";
    EXPECT_NE(cellBackColour(form_, "FGrid", 3, SheetResults), green);

    // the remarks box covers the sheet's height while it is edited
    auto* remarks = need<QPlainTextEdit>(form_, "txtRemarksTest");
    form_->window()->activateWindow();
    QApplication::processEvents();
    const QRect small = remarks->geometry();
    focus(remarks);
    EXPECT_EQ(remarks->y(), g_->y());
    EXPECT_EQ(remarks->height(), g_->height());
    EXPECT_EQ(remarks->x(), small.x());
    focus(g_);
    EXPECT_EQ(remarks->geometry(), small);
}
