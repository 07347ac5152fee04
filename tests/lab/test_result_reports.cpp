// Result entry's saved reports against the real server, through the form: a report reopened by its
// id, from the bill grid and by previous and next; the patient's two previous results beside a fresh
// sheet; "&Clear"; and the print and view buttons with their stamps, print-log rows and activity.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "core/startup/Session.h"
#include "lab/reports/LabReport.h"
#include "lab/results/ResultEntry.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/runtime/Text.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabResultFixture.h"
#include "tests/support/SteppingCases.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using labfx::sideExec;
using labfx::said;
using labfx::settle;

namespace {

enum { BillService = 2 };
enum { SheetTest = 1, SheetPartHead = 2, SheetParticulars = 3, SheetResults = 4, SheetHundred = 25, SheetValue1 = 26 };

// A saved report of one test of the woman: its header and one line per (parameter, result), in
// priority order, each line with the TestID of its parameter definition (of the test's own line for
// a culture's antibiotics).
void storeReport(int id, int labNo, qint64 bill, const QString& test,
                 const std::vector<std::pair<const char*, const char*>>& lines) {
    sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, InOutDoor, Patid, PatInfo, Eby, Edate, Status, "
             "TestLM) VALUES (?, ?, ?, 'outdoor', ?, ?, 'labtech', NOW(), 'Post', ?)",
             {id, labNo, bill, labfx::kPatientId, labfx::kPatientName, test});
    int priority = 0;
    for (const auto& [particular, results] : lines)
        sideExec("INSERT INTO lab_reportdetail (ReportID, Test, ServceName, Service, Particular, Results, Priority, "
                 "TestID) VALUES (?, ?, ?, ?, ?, ?, ?, COALESCE((SELECT TestID FROM lab_parameters WHERE Service = ? AND "
                 "PARTICULARS = ? LIMIT 1), (SELECT TestID FROM lab_parameters WHERE Service = ? AND PARTICULARS = "
                 "Service LIMIT 1), 0))",
                 {id, test, test, test, particular, results, ++priority, test, particular, test});
}

class ReportsTest : public labfx::EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        labfx::emptyTables({"Lab_Printing"});
        form_ = ui::FormRegistry::open("frmLabReport");
        ASSERT_NE(form_, nullptr);
        form_->show();
        ui::script::clear();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        settle();
        EntryTest::TearDown();
    }
    ResultEntry* entry() const { return static_cast<ResultEntry*>(form_); }
    void clear() {
        static_cast<ui::FormBase*>(form_)->Clear();
        ui::script::clear();
    }
    void enterReportId(const QString& id) {
        type(form_, "txtReportID", id);
        pressEnter(form_, "txtReportID");
    }
    ui::FlexGrid* sheet() const { return need<ui::FlexGrid>(form_, "FGrid"); }
};

}  // namespace

TEST_F(ReportsTest, PreviousAndNextStepThroughEveryReportAndWrap) {
    using steppingfx::Shows;
    for (const steppingfx::Case& c : steppingfx::cases()) {
        SCOPED_TRACE(c.what);
        labfx::emptyTables({"lab_reportsmain"});
        for (int k : c.keys)
            sideExec("INSERT INTO lab_reportsmain (ReportID, PatInfo) VALUES (?, ?)",
                     {k, steppingfx::SteppingForm::rowText(k)});
        clear();
        entry()->setReportIdText(c.start);
        click(form_, c.step == steppingfx::Step::Previous ? "AMButton2" : "AMButton3");
        EXPECT_EQ(text(form_, "txtReportID"), c.box);
        // An empty box opens the newest (previous) or the oldest (next) report.
        const bool opened = c.shows == Shows::Row || (c.start.isEmpty() && !c.keys.empty());
        EXPECT_EQ(text(form_, "txtPatientInfo"), opened ? steppingfx::SteppingForm::rowText(c.box.toInt()) : "");
        // A step that looked a report up leaves the form ready for update, found or not.
        const bool lookedUp = c.shows != Shows::Untouched || c.start.isEmpty();
        EXPECT_EQ(text(form_, "cmdSAVE"), lookedUp ? "Update" : "&Save");
        EXPECT_EQ(enabled(form_, "txtLabNo"), !lookedUp);
    }
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(ReportsTest, AfterAStepTheBillGridShowsTheReportsBillAndASingleReportedTestReopens) {
    const qint64 two = labfx::issueToken({"CBC", "LFT"});
    const int first = takeSamples(two, {"CBC", "LFT"});
    const qint64 one = labfx::issueToken({"CBC"});
    const int second = takeSamples(one, {"CBC"});
    sideExec("UPDATE voucherdetail SET ReportBy = 'labtech' WHERE Srvice = 'CBC'");
    storeReport(3, first, two, "CBC", {{"Haemoglobin", "13"}});
    storeReport(4, second, one, "CBC", {{"Haemoglobin", "9"}, {"WBC", "6000"}});
    clear();
    ASSERT_EQ(text(form_, "txtReportID"), "5");

    click(form_, "AMButton2");
    EXPECT_EQ(column("FgridBill", BillService), QStringList{"CBC"});
    EXPECT_EQ(text(form_, "txtBillNo"), QString::number(one));
    EXPECT_EQ(column("FGrid", SheetParticulars), (QStringList{"Haemoglobin", "WBC"})) << "its one reported test reopened";
    EXPECT_EQ(column("FGrid", SheetResults), (QStringList{"9", "6000"}));
    EXPECT_EQ(text(form_, "txtReportID"), "4");
    EXPECT_EQ(text(form_, "lblReportID"), "4");
    EXPECT_EQ(text(form_, "cmdSAVE"), "Update");

    click(form_, "AMButton2");
    QStringList listed = column("FgridBill", BillService);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"CBC", "LFT"}));
    EXPECT_EQ(text(form_, "txtLabNo"), QString::number(first));
    EXPECT_EQ(text(form_, "txtBillNo"), QString::number(two));
    EXPECT_EQ(text(form_, "txtReportID"), "3");
    EXPECT_EQ(rows(form_, "FGrid"), 1) << "two tests on the bill: the sheet waits for a pick";
    EXPECT_EQ(text(form_, "lblReportID"), "");
    EXPECT_EQ(text(form_, "cmdSAVE"), "Update");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(ReportsTest, AReopenFillsTheBoxesTheSheetAndTheUpdateState) {
    const qint64 token = labfx::issueToken({"CBC"});
    const int labNo = takeSamples(token, {"CBC"});
    sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, InOutDoor, Patid, PatInfo, Eby, Edate, Status, "
             "Source, Notes, TestLM, sWard) VALUES (5, ?, ?, 'outdoor', ?, 'Amina Bibi (saved)', 'labtech', NOW(), "
             "'Post', 'Q', '  see the lines ', 'CBC', ' SURGICAL WARD ')",
             {labNo, token, labfx::kPatientId});
    // Stored out of order: LFT's line, then CBC's priorities 2 and 1. The service pair ServicID and
    // ServceName is not read back.
    sideExec("INSERT INTO lab_reportdetail (ReportID, Test, ServceName, Service, ServicID, SericeID, PartHead, "
             "Particular, Results, Male, Female, CombID, TestID, PartHeadNo, UNITS, SUPERSCRIPT, Children, Priority, "
             "RefValID, LowVal, HighVal, HighLow, HeadingNo, Heading, RemarksTest, Value1, Value1ID, Value1Dated, "
             "Value2, Value2ID, Value2Dated) VALUES "
             "(5, 'LFT', 'other', 'LFT', 77, 2, '-', 'Bilirubin', '0.9', '0 - 1.2', NULL, 0, 30, '1', 'mg/dl', 0, "
             "NULL, 1, 12, '0', '1.2', '-', 0, '', '  last remark ', NULL, NULL, NULL, NULL, NULL, NULL),"
             "(5, 'CBC', 'other', 'CBC', 77, 1, 'Blood Count', 'Haemoglobin', '11', '12 - 15', 'f', 0, 10, '1', "
             "'g/dl', 3, '11 - 14', 2, 2, '12', '15', 'L', 2, ' Red cells ', 'first remark', '12.5', '14', "
             "'10-Mar-2017', NULL, 'x', 'y'),"
             "(5, 'CBC', 'other', 'CBC', 77, 1, 'Blood Count', 'WBC', '7000', '4000 - 11000', NULL, 0, 11, '1', "
             "'cells/cmm', 0, NULL, 1, 4, '4000', '11000', '-', NULL, NULL, NULL, NULL, 'x', 'y', '6000', '13', "
             "'10-Feb-2017')");
    // Headers without lines, differing in their Source.
    const struct {
        int id;
        QVariant source;
        const char* shows;  // after "P" was chosen
    } sources[] = {{20, QVariant(), ""}, {21, "", ""}, {22, "X", ""}, {23, "S", "S"}};
    for (const auto& s : sources)
        sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, Patid, PatInfo, Source, Notes) "
                 "VALUES (?, 0, 0, ?, 'Amina Bibi', ?, '  only notes ')",
                 {s.id, labfx::kPatientId, s.source});

    clear();
    click(form_, "AMButton2");  // the newest, 23: the report-id box opens for typing
    ASSERT_EQ(text(form_, "txtReportID"), "23");
    // What the boxes show before: an indoor mark, and no patient or bill.
    type(form_, "txtIndoorOUT", "Indoor");
    type(form_, "txtPatientID", "");
    type(form_, "txtBillNo", "");
    entry()->setSheetTag("LFT");
    enterReportId("5");

    EXPECT_EQ(text(form_, "txtReportID"), "5");
    EXPECT_EQ(text(form_, "lblReportID"), "5");
    EXPECT_EQ(text(form_, "txtLabNo"), QString::number(labNo));
    EXPECT_EQ(text(form_, "txtWard"), "SURGICAL WARD") << "written after the laboratory number, which empties it";
    EXPECT_EQ(text(form_, "txtPatientID"), QString::number(labfx::kPatientId));
    EXPECT_EQ(text(form_, "txtBillNo"), QString::number(token));
    EXPECT_EQ(text(form_, "txtIndoorOUT"), "outdoor");
    EXPECT_EQ(text(form_, "txtPatientInfo"), "Amina Bibi (saved)");
    EXPECT_EQ(text(form_, "CmbReferedBy"), "Q");
    EXPECT_EQ(text(form_, "txtRemarksTest"), "last remark") << "the last line's remark, trimmed";
    // The patient and bill boxes take the colour of the mark shown when they were written.
    const QColor indoor(128, 255, 128), plain = QApplication::palette().color(QPalette::Base);
    EXPECT_EQ(backColour(form_, "txtPatientID"), indoor);
    EXPECT_EQ(backColour(form_, "txtBillNo"), indoor);
    EXPECT_EQ(backColour(form_, "txtPatientInfo"), plain);

    // By test, then priority; the numbering runs on across both tests.
    ASSERT_EQ(rows(form_, "FGrid"), 4);
    EXPECT_EQ(rowTexts(form_, "FGrid", 1),
              (QStringList{"1", "CBC", "Blood Count", "WBC", "7000", "4000 - 11000", "", "0", "0", "11", "1", "CBC",
                           "1", "cells/cmm", "0", "", "1", "CBC", "1", "4", "4000", "11000", "-", "0", "", "1", "",
                           "", "", "6000", "13", "10-Feb-2017"}));
    EXPECT_EQ(rowTexts(form_, "FGrid", 2),
              (QStringList{"2", "CBC", "Blood Count", "Haemoglobin", "11", "12 - 15", "f", "0", "0", "10", "1", "CBC",
                           "1", "g/dl", "3", "11 - 14", "1", "CBC", "2", "2", "12", "15", "L", "2", "Red cells", "0",
                           "12.5", "14", "10-Mar-2017", "", "", ""}));
    EXPECT_EQ(rowTexts(form_, "FGrid", 3).mid(0, 5), (QStringList{"3", "LFT", "-", "Bilirubin", "0.9"}));
    EXPECT_EQ(rowTexts(form_, "FGrid", 3)[SheetHundred], "0");
    ui::FlexGrid* g = sheet();
    EXPECT_EQ(g->ColWidth(SheetPartHead), 0) << "the last line's part head is \"-\"";
    EXPECT_EQ(g->MergeCells(), int(ui::FlexGrid::flexMergeRestrictColumns));
    EXPECT_TRUE(g->MergeCol(SheetPartHead));
    EXPECT_TRUE(g->MergeCol(SheetParticulars));
    EXPECT_EQ(g->mergedRowSpan(1, SheetPartHead), 2);
    EXPECT_EQ(g->Tag().toString(), "LFT") << "the tag stays";
    EXPECT_EQ(text(form_, "cmdSAVE"), "Update");
    EXPECT_FALSE(enabled(form_, "txtLabNo"));
    EXPECT_FALSE(entry()->CanUpdate());

    // From the bill grid, only the reported test's lines: the part head shows again.
    sideExec("UPDATE voucherdetail SET ReportBy = 'labtech' WHERE Vocher_Mianid = ?", {token});
    clear();
    openLabNo(labNo);
    EXPECT_EQ(column("FGrid", SheetParticulars), (QStringList{"WBC", "Haemoglobin"}));
    EXPECT_EQ(g->ColWidth(SheetPartHead), 1300);
    EXPECT_EQ(text(form_, "txtRemarksTest"), "first remark");
    EXPECT_EQ(text(form_, "txtReportID"), "5");

    // A header without lines, an id without a report, and one that is no whole number.
    enterReportId("20");
    EXPECT_EQ(text(form_, "txtRemarksTest"), "only notes");
    EXPECT_EQ(rows(form_, "FGrid"), 1);
    EXPECT_EQ(text(form_, "lblReportID"), "20");
    EXPECT_EQ(text(form_, "txtLabNo"), "0");
    EXPECT_EQ(text(form_, "cmdSAVE"), "Update");
    // An id that is no whole number is refused naming the box, and opens no report as one without a
    // report.
    for (const char* none : {"99", "20.5", "2x"}) {
        ui::script::clear();
        enterReportId(none);
        const QString refusal = QString("ID must be a whole number: \"%1\" is not one.").arg(none);
        EXPECT_EQ(ui::script::texts(), QString(none) == "99" ? QStringList() : QStringList{refusal});
        EXPECT_EQ(text(form_, "txtReportID"), none);
        EXPECT_EQ(text(form_, "lblReportID"), "");
        EXPECT_EQ(text(form_, "txtRemarksTest"), "only notes") << "the boxes keep the report shown before";
        EXPECT_EQ(rows(form_, "FGrid"), 1);
        EXPECT_EQ(text(form_, "cmdSAVE"), "Update");
    }
    ui::script::clear();

    // The referred-by list shows the report's own letter: none for an empty Source or a letter it
    // lacks, never the choice of the report shown before.
    for (const auto& s : sources) {
        SCOPED_TRACE(s.id);
        pick(form_, "CmbReferedBy", "P");
        enterReportId(QString::number(s.id));
        EXPECT_EQ(text(form_, "CmbReferedBy"), s.shows);
    }
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(ReportsTest, AFailingReopenIsLoggedAndLeavesTheFormWhereItStopped) {
    const qint64 token = labfx::issueToken({"CBC"});
    const int labNo = takeSamples(token, {"CBC"});
    storeReport(3, labNo, token, "CBC", {{"Haemoglobin", "13"}});
    storeReport(4, labNo, token, "CBC", {{"Haemoglobin", "12"}});
    clear();
    click(form_, "AMButton2");  // opens 4: the report-id box opens for typing
    ASSERT_EQ(text(form_, "cmdSAVE"), "Update");
    {
        testdb::Renamed gone("lab_reportdetail");
        enterReportId("3");
    }
    ASSERT_EQ(ui::script::texts().size(), 1u);
    EXPECT_TRUE(ui::script::texts()[0].endsWith(" in procedure FndNavMain of Form frmLabReport"))
        << ui::script::texts()[0].toStdString();
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'FndNavMain' AND FormName = 'frmLabReport'"), 1);
    EXPECT_EQ(text(form_, "lblReportID"), "3") << "the header was written";
    EXPECT_EQ(rows(form_, "FGrid"), 1);
    EXPECT_EQ(text(form_, "cmdSAVE"), "&Save") << "still the new-report state";
    EXPECT_TRUE(enabled(form_, "txtLabNo"));
}

TEST_F(ReportsTest, AReopenedCbcWhoseMarkedRowsDoNotAddUpIsRefusedOnUpdate) {
    const qint64 token = labfx::issueToken({"CBC"});
    const int labNo = takeSamples(token, {"CBC"});
    sideExec("UPDATE voucherdetail SET ReportBy = 'labtech' WHERE Vocher_Mianid = ?", {token});
    // WBC and Neutrophils take part in the hundred percent, Haemoglobin does not, Lymphocytes' mark is NULL.
    storeReport(3, labNo, token, "CBC", {{"WBC", "60"}, {"Neutrophils", "30"}, {"Haemoglobin", "13"}, {"Lymphocytes", "5"}});
    openLabNo(labNo);
    ASSERT_EQ(column("FGrid", SheetParticulars), (QStringList{"WBC", "Neutrophils", "Haemoglobin", "Lymphocytes"}));
    EXPECT_EQ(column("FGrid", SheetHundred), (QStringList{"1", "1", "0", ""}));
    sheet()->setRow(1);
    sheet()->setCol(SheetResults);
    ui::script::clear();
    ui::script::answer(ui::vbYes);
    click(form_, "cmdSAVE");
    EXPECT_EQ(said(), (QStringList{"Save|64|         Are You sure to save  record", "Norvex|64|90\r\n Invalid 100% Calculation",
                                   "Norvex|16|WBC Count is Invalid"}));

    sheet()->setTextMatrix(2, SheetResults, "40");
    ui::script::clear();
    ui::script::answer(ui::vbYes);
    click(form_, "cmdSAVE");
    EXPECT_EQ(said(), (QStringList{"Save|64|         Are You sure to save  record", "VELKOR|64|Record is Saved"}))
        << "a hundred passes";
    EXPECT_EQ(testdb::scalar("SELECT Results FROM lab_reportdetail WHERE ReportID = 3 AND Particular = 'Neutrophils'")
                  .toString(),
              "40");
}

TEST_F(ReportsTest, AFreshSheetShowsThePatientsTwoEarlierResultsOfTheSameTest) {
    labfx::loadEarlierReports();
    const qint64 token = labfx::issueToken({"CBC"});
    const int labNo = takeSamples(token, {"CBC"});
    ASSERT_EQ(labNo, 4);
    const QString march = rt::CStr(labfx::earlierSaved(14)), february = rt::CStr(labfx::earlierSaved(13));
    const QString december = rt::CStr(labfx::earlierSaved(18));
    const QStringList none{"", "", "", "", "", ""};
    // Report 14 (number 3) is the nearer, 13 (number 2) the older; 11 (number 1) is the third and 16
    // (number 7) a higher number; the boy's CBC is no history of this sheet. Every line under the two
    // numbers takes part: the LFT's Platelets under 3 (report 15) and the culture's line under 2
    // (report 18), which itself is no earlier report of the CBC.
    const struct {
        const char* particular;
        QStringList values;
    } expected[] = {
        {"Blood Group", none},
        {"WBC", {"7000", "14", march, "", "", ""}},  // an empty earlier result changes nothing
        {"Haemoglobin", {"12.5", "14", march, "11.5", "13", february}},  // the name matched whatever its case
        {"Platelets", {"999", "15", march, "210", "13", february}},
        {"Neutrophils", {"", "", "", "55", "13", february}},  // "Neutrophils " with its blank is another name
        {"Lymphocytes", {"", "", "", "S", "18", december}},
        {"-", none},
    };
    openLabNo(labNo);
    dblClickRow(form_, "FgridBill", 1);
    ASSERT_EQ(rows(form_, "FGrid"), int(std::size(expected)) + 1);
    for (int r = 1; r < rows(form_, "FGrid"); ++r) {
        SCOPED_TRACE(expected[r - 1].particular);
        EXPECT_EQ(cell(form_, "FGrid", r, SheetParticulars), expected[r - 1].particular);
        EXPECT_EQ(rowTexts(form_, "FGrid", r).mid(SheetValue1), expected[r - 1].values);
    }

    // The test billed twice: the nearer result goes into the first of two equal rows, the older into both.
    const qint64 twice = labfx::issueToken({"CBC", "CBC"});
    openLabNo(takeSamples(twice, {"CBC"}));
    dblClickRow(form_, "FgridBill", 1);
    ASSERT_EQ(column("FGrid", SheetParticulars).mid(4, 2), (QStringList{"Haemoglobin", "Haemoglobin"}));
    EXPECT_EQ(rowTexts(form_, "FGrid", 5).mid(SheetValue1), (QStringList{"12.5", "14", march, "11.5", "13", february}));
    EXPECT_EQ(rowTexts(form_, "FGrid", 6).mid(SheetValue1), (QStringList{"", "", "", "11.5", "13", february}));

    // No patient in the box: nothing is looked up and nothing fails.
    openLabNo(labNo);
    type(form_, "txtPatientID", "");
    dblClickRow(form_, "FgridBill", 1);
    ASSERT_GT(rows(form_, "FGrid"), 1);
    for (int r = 1; r < rows(form_, "FGrid"); ++r) EXPECT_EQ(rowTexts(form_, "FGrid", r).mid(SheetValue1), none) << r;
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(ReportsTest, TheEarlierResultsAreStoredWithTheSaveAndShownAsStoredOnAReopen) {
    labfx::loadEarlierReports();
    const qint64 token = labfx::issueToken({"CBC"});
    const int labNo = takeSamples(token, {"CBC"});
    openLabNo(labNo);
    dblClickRow(form_, "FgridBill", 1);
    sheet()->setTextMatrix(3, SheetResults, "13");
    sheet()->setRow(3);
    sheet()->setCol(SheetResults);
    ui::script::answer(ui::vbYes);
    click(form_, "cmdSAVE");
    ASSERT_EQ(said().value(1), "VELKOR|64|Record is Saved");
    const QString march = rt::CStr(labfx::earlierSaved(14)), february = rt::CStr(labfx::earlierSaved(13));
    const QVariant id = testdb::scalar("SELECT ReportID FROM lab_reportsmain WHERE LabNo = ?", {labNo});
    auto stored = [&](const char* particular) {
        return testdb::scalar("SELECT CONCAT_WS('|', Value1, Value1ID, Value1Dated, Value2, Value2ID, Value2Dated) "
                              "FROM lab_reportdetail WHERE ReportID = ? AND Particular = ?",
                              {id, particular})
            .toString();
    };
    EXPECT_EQ(stored("Haemoglobin"), QStringList({"12.5", "14", march, "11.5", "13", february}).join('|'));
    EXPECT_EQ(stored("Platelets"), QStringList({"999", "15", march, "210", "13", february}).join('|'));
    EXPECT_EQ(stored("Blood Group"), "|||||");

    // An earlier result corrected since: the reopened report shows what was stored with it.
    sideExec("UPDATE lab_reportdetail SET Results = '15' WHERE ReportID = 14");
    clear();
    openLabNo(labNo);  // its one reported test reopens
    ASSERT_EQ(text(form_, "cmdSAVE"), "Update");
    const int row = int(column("FGrid", SheetParticulars).indexOf("Haemoglobin")) + 1;
    ASSERT_GT(row, 0);
    EXPECT_EQ(rowTexts(form_, "FGrid", row).mid(SheetValue1), (QStringList{"12.5", "14", march, "11.5", "13", february}));
}

TEST_F(ReportsTest, AFailingEarlierLookUpIsLoggedPerLaboratoryNumberAndTheSheetStays) {
    labfx::loadEarlierReports();
    const qint64 token = labfx::issueToken({"CBC"});
    openLabNo(takeSamples(token, {"CBC"}));
    {
        testdb::Renamed gone("lab_reportdetail");
        dblClickRow(form_, "FgridBill", 1);
    }
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 2) << "one for each earlier laboratory number";
    for (const QString& t : texts)
        EXPECT_TRUE(t.endsWith(" in procedure LabDetail of Form frmLabReport  20")) << t.toStdString();
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'LabDetail' AND FormName = 'frmLabReport'"), 2);
    EXPECT_EQ(rows(form_, "FGrid"), 8) << "the loaded sheet stays";
}

TEST_F(ReportsTest, ClearAsksAndClearsOnYesOnly) {
    const qint64 token = labfx::issueToken({"CBC"});
    const int labNo = takeSamples(token, {"CBC"});
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        openLabNo(labNo);
        dblClickRow(form_, "FgridBill", 1);
        ASSERT_GT(rows(form_, "FGrid"), 1);
        ui::script::clear();
        ui::script::answer(yes ? ui::vbYes : ui::vbNo);
        click(form_, "AMButton1");
        EXPECT_EQ(said(), QStringList{"Delete|16|Are You sure to Clear Results \r\n"});
        EXPECT_EQ(rows(form_, "FGrid") > 1, !yes);
        EXPECT_EQ(rows(form_, "FgridBill") > 1, !yes);
        EXPECT_EQ(text(form_, "txtLabNo"), yes ? "" : QString::number(labNo));
        EXPECT_EQ(text(form_, "txtPatientInfo"), yes ? "" : labfx::kPatientName);
    }
}

namespace {

// A laboratory number with CBC (approved, report 3), LFT (reported, unapproved, report 4), Urine C/E
// (approved without a report) and the culture test (approved, report 5).
class PrintTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        token_ = labfx::issueToken({"CBC", "LFT", "Urine C/E", "Urine Culture"});
        sideExec("UPDATE voucherdetail SET SrvType = 'LABORATORY' WHERE Srvice = 'Urine Culture'");
        sideExec("INSERT INTO lab_Parameters (TestID, Service, SericeID, PARTICULARS, PartHead, Priority, dsable) "
                 "VALUES (60, 'Urine Culture', 50, 'Urine Culture', '-', 1, 0)");
        labNo_ = takeSamples(token_, {"CBC", "LFT", "Urine C/E", "Urine Culture"});
        sideExec("UPDATE voucherdetail SET ReportBy = 'labtech', ReportDate = '2017-05-04 11:00:00' WHERE Vocher_Mianid = ?",
                 {token_});
        sideExec("UPDATE voucherdetail SET ApprBy = 'drqadir', ApprDate = '2017-05-04 12:00:00' WHERE Vocher_Mianid = ? "
                 "AND Srvice <> 'LFT'",
                 {token_});
        reports();
        clear();
    }
    void reports() {
        labfx::emptyTables({"lab_reportsmain", "lab_reportdetail"});
        storeReport(3, labNo_, token_, "CBC", {{"Haemoglobin", "13"}, {"WBC", "6000"}});
        storeReport(4, labNo_, token_, "LFT", {{"Bilirubin", "0.9"}});
        storeReport(5, labNo_, token_, "Urine Culture", {{"Amikacin", "S"}});
    }
    void fresh() {
        sideExec("UPDATE voucherdetail SET PrintedBy = NULL, PrintedDate = NULL");
        labfx::emptyTables({"Lab_Printing", "loginprofile"});
        for (const QString& e : QDir(spool_.path()).entryList(QDir::Files)) QFile::remove(spool_.filePath(e));
        ui::script::clear();
    }
    int spooled() const { return int(QDir(spool_.path()).entryList(QDir::Files).size()); }
    static QString stamped() {
        return testdb::scalar("SELECT IFNULL(GROUP_CONCAT(Srvice ORDER BY Srvice SEPARATOR ','), '') FROM voucherdetail "
                              "WHERE PrintedBy = ? AND PrintedDate IS NOT NULL",
                              {labfx::kUser})
            .toString();
    }
    static QString printLog() {
        return testdb::scalar("SELECT IFNULL(GROUP_CONCAT(CONCAT_WS('|', ReportID, LabNo, PatID, BillNo, PatInfo, "
                              "Service, Eby) SEPARATOR ';'), '') FROM Lab_Printing")
            .toString();
    }
    QString logRow(int reportId, const QString& service) const {
        return QStringList{QString::number(reportId), QString::number(labNo_), QString::number(labfx::kPatientId),
                           QString::number(token_), labfx::kPatientName, service, labfx::kUser}
            .join('|');
    }
    static QStringList particulars() {
        const report::Document& doc = LabReport::state().ordinary();
        const int col = doc.data().indexOf("Particular");
        QStringList out;
        for (int r = 0; r < doc.data().size(); ++r) out << doc.data().value(r, col).toString();
        out.sort();
        return out;
    }
    qint64 token_ = 0;
    int labNo_ = 0;
};

}  // namespace

TEST_F(PrintTest, ViewShowsAnUnapprovedTestAndViewLabNoLeavesItOut) {
    openLabNo(labNo_);
    openTest("LFT");
    ASSERT_EQ(text(form_, "txtReportID"), "4");
    EXPECT_FALSE(enabled(form_, "CmdPrint")) << "an unapproved test";
    fresh();
    click(form_, "cmdView");
    EXPECT_EQ(particulars(), QStringList{"Bilirubin"});
    auto* window = ui::FormRegistry::instance("rpt_LabReport");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    click(form_, "AMButton4");
    EXPECT_EQ(particulars(), (QStringList{"Amikacin", "Haemoglobin", "WBC"})) << "only the approved results";
    EXPECT_EQ(labfx::activity(),
              (QStringList{"Lab Report View 4", "Lab Report View Lab No " + QString::number(labNo_)}));
    EXPECT_EQ(spooled(), 0);
    EXPECT_EQ(stamped(), "");
    EXPECT_EQ(printLog(), "");
    EXPECT_TRUE(ui::script::shown().empty());

    openTest("CBC");
    EXPECT_TRUE(enabled(form_, "CmdPrint")) << "an approved test enables it again";
    EXPECT_TRUE(enabled(form_, "cmdView"));
    const QStringList before = labfx::activity();
    click(form_, "CmdViewBILL");
    EXPECT_EQ(labfx::activity(), before) << "View Bill does nothing";
    EXPECT_EQ(stamped(), "");
}

TEST_F(PrintTest, PrintStampsAndLogsOnlyACopyThatWentOut) {
    const struct {
        const char* what;
        std::function<void()> spoil;
        bool prints;
    } cases[] = {
        {"an approved test", [] {}, true},
        {"its approval withdrawn since it was opened",
         [&] { sideExec("UPDATE voucherdetail SET ApprBy = NULL WHERE Srvice = 'CBC'"); }, false},
        {"its report gone", [] { labfx::emptyTables({"lab_reportsmain", "lab_reportdetail"}); }, false},
        {"report id 0", [&] { type(form_, "txtReportID", "0"); }, false},
        {"a print that fails",
         [] { report::setPrintTarget({report::PrintTarget::Folder, "/proc/no-print-folder", {}}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sideExec("UPDATE voucherdetail SET ApprBy = 'drqadir' WHERE Srvice = 'CBC'");
        reports();
        report::setPrintTarget({report::PrintTarget::Folder, spool_.path(), {}});
        clear();
        openLabNo(labNo_);
        openTest("CBC");
        ASSERT_TRUE(enabled(form_, "CmdPrint"));
        fresh();
        c.spoil();
        click(form_, "CmdPrint");
        EXPECT_EQ(spooled(), c.prints ? 1 : 0);
        EXPECT_EQ(stamped(), c.prints ? "CBC" : "");
        EXPECT_EQ(printLog(), c.prints ? logRow(3, "CBC") : "");
        EXPECT_EQ(labfx::activity(), c.prints ? QStringList{"Lab Report Print 3"} : QStringList{});
    }
    report::setPrintTarget({report::PrintTarget::Folder, spool_.path(), {}});
}

TEST_F(PrintTest, PrintOfACultureTestStampsTheBillGridsService) {
    openLabNo(labNo_);
    openTest("Urine Culture");  // the culture form takes the test; the sheet stays empty
    ASSERT_EQ(text(form_, "txtReportID"), "5");
    ASSERT_EQ(rows(form_, "FGrid"), 1);
    fresh();
    click(form_, "CmdPrint");
    EXPECT_EQ(spooled(), 1);
    EXPECT_EQ(stamped(), "Urine Culture");
    EXPECT_EQ(printLog(), logRow(5, "Urine Culture"));
}

TEST_F(PrintTest, PrintLabNoStampsThePrintedLinesAndLogsTheNumber) {
    openLabNo(labNo_);
    const QString proposed = text(form_, "txtReportID");
    fresh();
    click(form_, "cmdPrintLabo");
    EXPECT_EQ(spooled(), 1);
    EXPECT_EQ(stamped(), "CBC,Urine Culture") << "not the unapproved LFT, nor Urine C/E without results";
    EXPECT_EQ(printLog(), logRow(proposed.toInt(), QString::number(labNo_)));
    EXPECT_EQ(labfx::activity(), QStringList{"Lab Report Print " + proposed});

    // Nothing approved to print: nothing stamped or logged.
    sideExec("UPDATE voucherdetail SET ApprBy = NULL");
    fresh();
    click(form_, "cmdPrintLabo");
    EXPECT_EQ(spooled(), 0);
    EXPECT_EQ(stamped(), "");
    EXPECT_EQ(printLog(), "");
    EXPECT_TRUE(labfx::activity().isEmpty());
}

// The laboratory number or report id a print takes, and the numbers its log keeps, are whole
// numbers: a box edited to anything else prints, stamps and logs nothing. A key that is none names
// no report ("Invalid Report"); a logged number that is none is refused naming its box.
TEST_F(PrintTest, ABoxThatHoldsNoWholeNumberPrintsNothing) {
    const QString lab = QString::number(labNo_);
    const QString notOne = " must be a whole number: \"%1\" is not one. Nothing was printed.";
    const struct {
        const char* button;
        const char* box;
        QString typed;
        QString said;
    } cases[] = {
        {"cmdPrintLabo", "txtLabNo", lab + ",0", "Invalid Report"},
        {"cmdPrintLabo", "txtLabNo", lab + ".5", "Invalid Report"},
        {"cmdPrintLabo", "txtPatientID", "41,0", "Patient ID" + notOne.arg("41,0")},
        {"cmdPrintLabo", "txtBillNo", "1 5", "Bill No" + notOne.arg("1 5")},
        {"CmdPrint", "txtReportID", "3,0", "Invalid Report"},
        {"CmdPrint", "txtPatientID", "41.5", "Patient ID" + notOne.arg("41.5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.box + " " + c.typed.toStdString());
        clear();
        openLabNo(labNo_);
        // a test's report is printed from its sheet; the number box is locked once a report is open
        if (QLatin1String(c.button) == QLatin1String("CmdPrint")) {
            openTest("CBC");
            ASSERT_EQ(text(form_, "txtReportID"), "3");
        }
        fresh();
        type(form_, c.box, c.typed);
        click(form_, c.button);
        EXPECT_EQ(ui::script::texts(), QStringList{c.said});
        EXPECT_EQ(spooled(), 0);
        EXPECT_EQ(stamped(), "");
        EXPECT_EQ(printLog(), "");
    }
}
