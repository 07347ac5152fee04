// Result entry through its form against the real server: opening a laboratory number whose samples
// were taken through the sample-taking form, the bill grid and its test-group filter, and the result
// sheet of a test with its parameters and the reference range for the patient's sex and age.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "lab/ResultSheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabResultFixture.h"
#include "tests/support/TestDb.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "[\"" << l.join("\", \"").toStdString() << "\"]"; }
QT_END_NAMESPACE

using namespace ui::drive;
using labfx::sideExec;

namespace {

enum { BillService = 2, BillReportBy = 3, BillMicro = 9, BillLabNo = 10 };
enum { SheetTest = 1, SheetParticulars = 3, SheetResults = 4, SheetRef = 5 };

class ResultEntryTest : public labfx::ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        open();
    }
    void open() {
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
    QStringList column(const char* gridName, int col) const {
        QStringList out;
        for (int r = 1; r < rows(form_, gridName); ++r) out << cell(form_, gridName, r, col);
        return out;
    }
    void openTest(const QString& service) {
        const int row = int(column("FgridBill", BillService).indexOf(service)) + 1;
        ASSERT_GT(row, 0) << service.toStdString();
        dblClickRow(form_, "FgridBill", row);
    }
    QWidget* form_ = nullptr;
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
    EXPECT_EQ(text(form_, "txtReportID"), "2");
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
