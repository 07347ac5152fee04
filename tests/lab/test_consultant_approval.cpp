// Consultant approval (frmLabReportApp) against the real server, driven by its controls: the list of
// reported tests and its filters, the preview of a test with its unapproved lines (a culture test
// pivoted first), the approval of one test of one laboratory number, a stale approval from another
// workstation, the refusals and the hand-over button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>

#include "core/mainwindow/MainWindow.h"
#include "core/startup/Session.h"
#include "lab/results/ConsultantApproval.h"
#include "lab/results/ResultEntry.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabReportFixture.h"
#include "tests/support/TestDb.h"

void register_lab_forms();
void register_reports_forms();

using labfx::sideExec;
using labrptfx::kLabNo;
using namespace ui::drive;

namespace {

constexpr const char* kForm = "frmLabReportApp";
constexpr int kOtherLab = 12;  // CBC reported without a saved report, LIPID PROFILE unreported

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString approverOf(int labNo, const QString& test) {
    return testdb::scalar("SELECT IFNULL(ApprBy,'') FROM voucherdetail WHERE LabNo = ? AND Srvice = ?", {labNo, test})
        .toString();
}

class ConsultantApprovalTest : public labrptfx::LabReportTest {
protected:
    static void SetUpTestSuite() {
        register_lab_forms();
        register_reports_forms();
    }
    void SetUp() override {
        LabReportTest::SetUp();
        labfx::emptyTables({"lab_grptst"});
        sideExec("INSERT INTO lab_grptst (GroupType, ItemType) VALUES ('Test Group','Haematology'),"
                 "('Test Group','Chemistry'),('Test Group','Microbiology'),('Other','Stock')");
        sideExec("UPDATE b_service SET TestGroup = 'HAEMATOLOGY' WHERE S_Name = 'CBC'");
        sideExec("UPDATE b_service SET TestGroup = 'CHEMISTRY' WHERE S_Name = 'Lipid Profile'");
        // Laboratory number 12 on the same voucher: CBC reported (no saved report), LIPID PROFILE not
        // reported yet; and a reported line without a laboratory number.
        sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, SrvType, Srvice, Amount, LabNo, ReportBy, ReportDate) "
                 "VALUES (?, 10, 'LABORATORY', 'CBC', 500, ?, 'labtech', '2017-05-05 08:00:00'),"
                 "(?, 11, 'LABORATORY', 'LIPID PROFILE', 500, ?, NULL, NULL),"
                 "(?, 12, 'LABORATORY', 'CBC', 500, 0, 'labtech', '2017-05-05 08:00:00')",
                 {labrptfx::kBill, kOtherLab, labrptfx::kBill, kOtherLab, labrptfx::kBill});
        form_ = ui::FormRegistry::open(kForm);
        ASSERT_NE(form_, nullptr);
        ui::script::clear();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        settle();
        LabReportTest::TearDown();
    }

    void search() { click(form_, "cmdSearch"); }
    // "labNo/service" of every listed row, sorted (the server gives no order).
    QStringList listed() const {
        QStringList out;
        for (int r = 1; r < rows(form_, "FGrid"); ++r) out << cell(form_, "FGrid", r, 1) + "/" + cell(form_, "FGrid", r, 2);
        out.sort();
        return out;
    }
    int rowOf(int labNo, const QString& test) const {
        for (int r = 1; r < rows(form_, "FGrid"); ++r)
            if (cell(form_, "FGrid", r, 1) == QString::number(labNo) && cell(form_, "FGrid", r, 2) == test) return r;
        return -1;
    }
    void select(int labNo, const QString& test) {
        const int r = rowOf(labNo, test);
        ASSERT_GT(r, 0) << test.toStdString();
        dblClickRow(form_, "FGrid", r);
    }
    QStringList selection() const {
        return {text(form_, "lblLabNo"), text(form_, "lblService"), text(form_, "lblReportID")};
    }
    report::ReportViewer* viewer() const { return need<report::ReportViewer>(form_, "CRViewer1"); }

    QWidget* form_ = nullptr;
};

TEST_F(ConsultantApprovalTest, ListsEveryReportedLineWithinTheGroupAndTheLaboratoryNumber) {
    EXPECT_EQ(rows(form_, "FGrid"), 1) << "empty until searched";
    EXPECT_EQ(items(form_, "CmbTestGroup"), (QStringList{"HAEMATOLOGY", "CHEMISTRY", "MICROBIOLOGY", ""}));
    EXPECT_EQ(rowTexts(form_, "FGrid", 0),
              (QStringList{"Sr #", "LabNo", "Service", "Reported By", "ReportDate", "Micro", "Appr By", "Appr Date"}));

    struct Case {
        const char* group;
        const char* labNo;
        QStringList expected;
    };
    const Case cases[] = {
        {"", "", {"11/CBC", "11/LIPID PROFILE", "11/URINE CULTURE", "12/CBC"}},
        {"HAEMATOLOGY", "", {"11/CBC", "12/CBC"}},
        {"", "12", {"12/CBC"}},
        {"HAEMATOLOGY", "11", {"11/CBC"}},
        {"CHEMISTRY", "12", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " / " + c.labNo);
        pick(form_, "CmbTestGroup", c.group);
        type(form_, "txtLabNo", c.labNo);
        pressEnter(form_, "txtLabNo");
        EXPECT_EQ(listed(), c.expected);
    }

    type(form_, "txtLabNo", "");
    pick(form_, "CmbTestGroup", "");
    search();
    const int cbc = rowOf(kLabNo, "CBC"), lipid = rowOf(kLabNo, "LIPID PROFILE");
    EXPECT_EQ(rowTexts(form_, "FGrid", cbc).mid(1),
              (QStringList{"11", "CBC", "labtech", "04-May-17", "0", "drsalma", "04-May-17"}));
    EXPECT_EQ(rowTexts(form_, "FGrid", lipid).mid(1),
              (QStringList{"11", "LIPID PROFILE", "labtech", "04-May-17", "0", "", ""}));
    EXPECT_EQ(cell(form_, "FGrid", rowOf(kLabNo, "URINE CULTURE"), 5), "1");
    QSet<QString> numbers;
    for (int r = 1; r < rows(form_, "FGrid"); ++r) numbers << cell(form_, "FGrid", r, 0);
    EXPECT_EQ(numbers, (QSet<QString>{"1", "2", "3", "4"}));

    // The search button keeps the selection; every key in the box empties it and the list.
    select(kLabNo, "LIPID PROFILE");
    search();
    EXPECT_EQ(selection(), (QStringList{"11", "LIPID PROFILE", "2"}));
    EXPECT_EQ(rows(form_, "FGrid"), 5);
    keys(form_, "txtLabNo", "1");
    EXPECT_EQ(rows(form_, "FGrid"), 1);
    EXPECT_EQ(selection(), (QStringList{"", "", ""}));
    EXPECT_EQ(text(form_, "txtLabNo"), "1");
    keys(form_, "txtLabNo", "1");
    EXPECT_EQ(rows(form_, "FGrid"), 1);
    pressEnter(form_, "txtLabNo");
    EXPECT_EQ(listed(), (QStringList{"11/CBC", "11/LIPID PROFILE", "11/URINE CULTURE"}));
}

TEST_F(ConsultantApprovalTest, ALaboratoryNumberThatIsNoWholeNumberListsNothingAndSaysSo) {
    for (const char* typed : {"11 OR 1=1", "1x", "11.5", "11,0", "1,1", "1e400"}) {
        SCOPED_TRACE(typed);
        ui::script::clear();
        type(form_, "txtLabNo", typed);
        pressEnter(form_, "txtLabNo");
        EXPECT_EQ(rows(form_, "FGrid"), 1);
        EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Lab No"});
    }
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(ConsultantApprovalTest, ADoubleClickPreviewsAnUnapprovedTestAndRefusesAnApprovedOne) {
    search();
    select(kLabNo, "LIPID PROFILE");
    EXPECT_EQ(selection(), (QStringList{"11", "LIPID PROFILE", "2"}));
    ASSERT_EQ(viewer()->reportSource(), &ConsultantApproval::state().ordinary());
    const report::Document& doc = ConsultantApproval::state().ordinary();
    const int results = doc.data().indexOf("Results");
    ASSERT_EQ(doc.data().size(), 1) << "the unapproved line is shown";
    EXPECT_EQ(doc.data().value(0, results).toString(), "180");
    EXPECT_EQ(viewer()->zoom(), 110);
    EXPECT_TRUE(ui::script::texts().isEmpty());

    select(kLabNo, "CBC");
    EXPECT_EQ(ui::script::texts(), QStringList{"Report is already approved by drsalma"});
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(selection(), (QStringList{"11", "CBC", ""}));
    EXPECT_EQ(doc.data().size(), 1) << "no preview of the approved test";

    ui::script::clear();
    select(kOtherLab, "CBC");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Report"}) << "no saved report";
    EXPECT_EQ(selection(), (QStringList{"12", "CBC", ""}));
}

TEST_F(ConsultantApprovalTest, ACultureTestIsPivotedBeforeItsPreviewOnlyWhenItHasOrganisms) {
    sideExec("UPDATE voucherdetail SET ApprBy = NULL, ApprDate = NULL WHERE Srvice = ?", {labrptfx::kCulture});
    auto storedA = [] {
        return testdb::scalar("SELECT COUNT(*) FROM lab_reportdetail WHERE ReportID = ? AND A IS NOT NULL",
                              {labrptfx::kCultureReport})
            .toInt();
    };
    struct Case {
        const char* name;
        std::vector<labrptfx::CultureLine> lines;
        int pivoted;
    };
    const Case cases[] = {
        {"two organisms", labrptfx::twoOrganisms(), 2},
        {"no organism numbers", {{"Amikacin", 0, "S"}, {"Ceftriaxone", 0, "R"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        labrptfx::cultureLines(c.lines);
        search();
        select(kLabNo, labrptfx::kCulture);
        EXPECT_EQ(storedA(), c.pivoted);
        EXPECT_EQ(viewer()->reportSource(), &ConsultantApproval::state().culture());
        EXPECT_EQ(ConsultantApproval::state().culture().data().size(), int(c.lines.size()));
        EXPECT_EQ(selection()[2], QString::number(labrptfx::kCultureReport));
    }
}

TEST_F(ConsultantApprovalTest, ApprovedStampsOnlyThatTestOfThatLaboratoryNumber) {
    // The same test on another laboratory number, reported: it must stay unapproved.
    sideExec("UPDATE voucherdetail SET ReportBy = 'labtech', ReportDate = '2017-05-05 08:00:00' WHERE LabNo = ? AND "
             "Srvice = 'LIPID PROFILE'",
             {kOtherLab});
    search();
    const QString otherNumber = cell(form_, "FGrid", rowOf(kOtherLab, "LIPID PROFILE"), 0);
    const QString cbcNumber = cell(form_, "FGrid", rowOf(kLabNo, "CBC"), 0);
    select(kLabNo, "LIPID PROFILE");
    click(form_, "AMButton(1)");

    EXPECT_EQ(ui::script::texts(), QStringList{"Record is updated"});
    EXPECT_EQ(approverOf(kLabNo, "LIPID PROFILE"), "labtech");
    EXPECT_EQ(testdb::scalar("SELECT TIMESTAMPDIFF(SECOND, ApprDate, NOW()) BETWEEN 0 AND 120 FROM voucherdetail "
                             "WHERE LabNo = ? AND Srvice = 'LIPID PROFILE'",
                             {kLabNo})
                  .toInt(),
              1)
        << "the server's time, not the workstation's";
    EXPECT_EQ(approverOf(kOtherLab, "LIPID PROFILE"), "");
    EXPECT_EQ(approverOf(kLabNo, "CBC"), "drsalma");
    EXPECT_EQ(labfx::activity(), QStringList{"Consultant Approved LB # 11 SRV LIPID PROFILE Report ID : 2"});
    EXPECT_EQ(rowOf(kLabNo, "LIPID PROFILE"), -1);
    EXPECT_EQ(rows(form_, "FGrid"), 5);
    EXPECT_EQ(cell(form_, "FGrid", rowOf(kOtherLab, "LIPID PROFILE"), 0), otherNumber) << "numbers keep the gap";
    EXPECT_EQ(cell(form_, "FGrid", rowOf(kLabNo, "CBC"), 0), cbcNumber);
    EXPECT_EQ(selection(), (QStringList{"", "", ""}));

    // A search between the double-click and the approval: the approved test's row leaves, no other.
    sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, Patid, Status) VALUES (4, ?, ?, ?, 'Post')",
             {kOtherLab, labrptfx::kBill, labrptfx::kPatient});
    sideExec("INSERT INTO lab_reportdetail (ReportID, Test, ServceName, Particular, Results, TestID) VALUES "
             "(4, 'LIPID PROFILE', 'LIPID PROFILE', 'Cholesterol', '190', 2)");
    select(kOtherLab, "LIPID PROFILE");
    type(form_, "txtLabNo", QString::number(kLabNo));
    search();
    const QStringList before = listed();
    click(form_, "AMButton(1)");
    EXPECT_EQ(approverOf(kOtherLab, "LIPID PROFILE"), "labtech");
    EXPECT_EQ(listed(), before);
}

TEST_F(ConsultantApprovalTest, ApprovedWithoutANumberOrAReportIsRefusedAndWritesNothing) {
    search();
    struct Case {
        const char* name;
        int labNo;
        const char* test;
        QStringList messages;
    };
    const Case cases[] = {
        {"nothing selected", 0, nullptr, {"Invalid Lab No"}},
        {"an approved test", kLabNo, "CBC", {"Report is already approved by drsalma", "Invalid Report No"}},
        {"no saved report", kOtherLab, "CBC", {"Invalid Report", "Invalid Report No"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::script::clear();
        if (c.test) select(c.labNo, c.test);
        click(form_, "AMButton(1)");
        EXPECT_EQ(ui::script::texts(), c.messages);
        EXPECT_EQ(selection(), (QStringList{"", "", ""}));
    }
    EXPECT_EQ(approverOf(kLabNo, "CBC"), "drsalma");
    EXPECT_EQ(approverOf(kOtherLab, "CBC"), "");
    EXPECT_TRUE(labfx::activity().isEmpty());
    EXPECT_EQ(rows(form_, "FGrid"), 5);
}

TEST_F(ConsultantApprovalTest, AStaleApprovalKeepsTheOtherConsultantsAndSaysWhoApproved) {
    search();
    select(kLabNo, "LIPID PROFILE");
    // Another consultant's workstation approves the test meanwhile.
    sideExec("UPDATE voucherdetail SET ApprBy = 'drkhan', ApprDate = '2017-05-04 13:00:00' WHERE LabNo = ? AND "
             "Srvice = 'LIPID PROFILE'",
             {kLabNo});
    click(form_, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList{"Report is already approved by drkhan"});
    EXPECT_EQ(approverOf(kLabNo, "LIPID PROFILE"), "drkhan");
    EXPECT_EQ(testdb::scalar("SELECT CAST(ApprDate AS CHAR) FROM voucherdetail WHERE LabNo = ? AND Srvice = "
                             "'LIPID PROFILE'",
                             {kLabNo})
                  .toString(),
              "2017-05-04 13:00:00");
    EXPECT_TRUE(labfx::activity().isEmpty());
    EXPECT_NE(rowOf(kLabNo, "LIPID PROFILE"), -1);
}

TEST_F(ConsultantApprovalTest, EditNeedsASelectedReport) {
    search();
    struct Case {
        const char* name;
        int labNo;
        const char* test;
    };
    const Case cases[] = {
        {"nothing selected", 0, nullptr},
        {"an approved test", kLabNo, "CBC"},
        {"no saved report", kOtherLab, "CBC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.test) select(c.labNo, c.test);
        ui::script::clear();
        click(form_, "AMButton(6)");
        EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Report No"});
        EXPECT_EQ(ui::FormRegistry::instance("frmLabReport"), nullptr) << "nothing handed over";
    }
    EXPECT_EQ(selection(), (QStringList{"12", "CBC", ""})) << "the selection stays";
}

// In the main window at 1366x768 the preview takes the room the list does not need, and the list's
// dates show whole. Under Xvfb with TAVK_SCREENSHOT_DIR set, the window is saved there.
TEST_F(ConsultantApprovalTest, InTheMainWindowAt1366x768ThePreviewHasTheRoom) {
    ui::FormRegistry::closeAll();
    settle();
    MainWindow window;
    window.resize(1366, 768);
    window.show();
    settle();
    form_ = ui::FormRegistry::open(kForm);
    ASSERT_NE(form_, nullptr);
    search();
    select(kLabNo, "LIPID PROFILE");  // unapproved: previewed
    settle();
    ASSERT_GT(viewer()->pageCount(), 0);
    EXPECT_GE(viewer()->height(), 380) << "a page a consultant can read";
    auto* list = need<ui::FlexGrid>(form_, "FGrid");
    EXPECT_GE(list->height(), 110);
    const QFontMetrics fm(list->font());
    for (int col : {4, 7}) EXPECT_GE(list->columnWidth(col), fm.horizontalAdvance("28-Sep-26")) << "a date whole";
    const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
    if (!dir.isEmpty()) EXPECT_TRUE(window.grab().toImage().save(QDir(dir).filePath("lab-consultant-approval-1366.png")));
    ui::FormRegistry::closeAll();
    settle();
}

// Edit's hand-over: the sample rows carry their bill, the year is open.
class EditTest : public ConsultantApprovalTest {
protected:
    void SetUp() override {
        ConsultantApprovalTest::SetUp();
        sideExec("UPDATE LAB_SAMPLES SET BillNo = ?", {labrptfx::kBill});
        core::session().YearOpen = 1;
        core::session().CurFYear = "2017-2018";
    }
    ResultEntry* edit(int labNo, const QString& test) {
        search();
        select(labNo, test);
        ui::script::clear();
        click(form_, "AMButton(6)");
        return qobject_cast<ResultEntry*>(ui::FormRegistry::instance("frmLabReport"));
    }
    static QStringList column(QWidget* f, const char* grid, int col) {
        QStringList out;
        for (int r = 1; r < rows(f, grid); ++r) out << cell(f, grid, r, col);
        out.sort();
        return out;
    }
};

TEST_F(EditTest, EditOpensResultEntryOnThatReportOfThatTestReadyForUpdate) {
    for (const bool wasOpen : {false, true}) {
        SCOPED_TRACE(wasOpen ? "result entry open" : "result entry not open");
        QWidget* before = ui::FormRegistry::instance("frmLabReport");
        ASSERT_EQ(before != nullptr, wasOpen);
        if (before) {
            // Another laboratory number's work on it: the hand-over replaces it.
            ui::script::answer(ui::vbYes);
            click(before, "AMButton1");
            type(before, "txtPatientInfo", "someone else");
        }
        ResultEntry* entry = edit(kLabNo, "LIPID PROFILE");
        ASSERT_NE(entry, nullptr);
        if (before) {
            EXPECT_EQ(entry, before) << "the one result entry form";
        }
        EXPECT_TRUE(ui::script::texts().isEmpty());
        EXPECT_TRUE(entry->isVisible());
        EXPECT_EQ(text(entry, "txtReportID"), "2");
        EXPECT_EQ(text(entry, "lblReportID"), "2");
        EXPECT_EQ(text(entry, "txtLabNo"), "11");
        EXPECT_FALSE(enabled(entry, "txtLabNo"));
        EXPECT_EQ(text(entry, "txtBillNo"), QString::number(labrptfx::kBill));
        EXPECT_EQ(text(entry, "txtPatientID"), QString::number(labrptfx::kPatient));
        EXPECT_EQ(text(entry, "txtPatientInfo"), "Amina Bibi");
        EXPECT_EQ(column(entry, "FgridBill", 2), (QStringList{"CBC", "LIPID PROFILE", "URINE CULTURE"}));
        EXPECT_EQ(column(entry, "FGrid", 3), QStringList{"Cholesterol"}) << "that test's lines only";
        EXPECT_EQ(column(entry, "FGrid", 4), QStringList{"180"});
        EXPECT_EQ(need<ui::FlexGrid>(entry, "FGrid")->Tag().toString(), "LIPID PROFILE");
        EXPECT_EQ(text(entry, "cmdSAVE"), "Update");
        EXPECT_TRUE(entry->CanUpdate());
        EXPECT_EQ(testdb::count("ErrorLog"), 0);
    }
}

// In the main window the handed-over form looks as it does when opened from its menu: the sheet in
// its place, the remarks box its own small height under it, not stretched over the sheet (the
// technician was writing a remark there before going to the approval).
TEST_F(EditTest, TheHandedOverFormHasTheLayoutItHasFromItsMenu) {
    ui::FormRegistry::closeAll();
    settle();
    QMdiArea area;
    area.resize(1366, 640);
    area.show();
    area.activateWindow();
    QApplication::setActiveWindow(&area);
    ui::FormRegistry::setMdiArea(&area);
    struct Reset {
        ~Reset() {
            ui::FormRegistry::closeAll();
            ui::FormRegistry::setMdiArea(nullptr);
        }
    } reset;
    struct Shape {
        QRect sheet, remarks;
        bool operator==(const Shape&) const = default;
    };
    auto shape = [](QWidget* f) {
        QWidget* sheet = need<QWidget>(f, "FGrid");
        QWidget* remarks = need<QWidget>(f, "txtRemarksTest");
        return Shape{QRect(sheet->mapTo(f, QPoint(0, 0)), sheet->size()), QRect(remarks->mapTo(f, QPoint(0, 0)), remarks->size())};
    };

    QWidget* fromMenu = ui::FormRegistry::open("frmLabReport");
    ASSERT_NE(fromMenu, nullptr);
    settle();
    const Shape menu = shape(fromMenu);
    EXPECT_LT(menu.remarks.height(), menu.sheet.height() / 2);
    auto* remarks = need<QWidget>(fromMenu, "txtRemarksTest");
    remarks->setFocus(Qt::MouseFocusReason);
    settle();
    ASSERT_TRUE(remarks->hasFocus());
    EXPECT_GT(remarks->height(), menu.remarks.height()) << "grown while the technician writes in it";

    form_ = ui::FormRegistry::open(kForm);
    settle();
    ResultEntry* entry = edit(kLabNo, "LIPID PROFILE");
    ASSERT_EQ(entry, fromMenu);
    settle();
    EXPECT_EQ(area.activeSubWindow(), entry->parentWidget());
    const Shape handed = shape(entry);
    EXPECT_EQ(handed.sheet, menu.sheet);
    EXPECT_EQ(handed.remarks, menu.remarks) << "remarks at " << handed.remarks.y() << ", " << handed.remarks.height() << " high";
    EXPECT_TRUE(need<QWidget>(entry, "FGrid")->hasFocus()) << "the sheet ready for the correction";
}

TEST_F(EditTest, ACorrectionIsSavedWhileUnapprovedAndRefusedAfterApproval) {
    ResultEntry* entry = edit(kLabNo, "LIPID PROFILE");
    ASSERT_NE(entry, nullptr);
    auto* sheet = need<ui::FlexGrid>(entry, "FGrid");
    auto correct = [&](const char* result) {
        sheet->setRow(1);
        sheet->setCol(4);
        sheet->setTextMatrix(1, 4, result);
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        click(entry, "cmdSAVE");
    };
    auto cholesterol = [] {
        return testdb::scalar("SELECT GROUP_CONCAT(Results) FROM lab_reportdetail WHERE ReportID = ? AND Particular = "
                              "'Cholesterol'",
                              {labrptfx::kLipidReport})
            .toString();
    };
    const QString ask = "         Are You sure to save  record";
    correct("190");
    EXPECT_EQ(ui::script::texts(), (QStringList{ask, "Record is Saved"}));
    EXPECT_EQ(cholesterol(), "190") << "the report replaced under its own id";
    EXPECT_EQ(testdb::count("lab_reportsmain", "LabNo = ? AND TestLM = 'LIPID PROFILE'", {kLabNo}), 1);
    EXPECT_EQ(testdb::count("lab_reportsmain_copy", "ReportID = ?", {labrptfx::kLipidReport}), 1)
        << "the version it replaced";

    // The consultant approves it; the test reopened from the bill grid cannot be saved again.
    select(kLabNo, "LIPID PROFILE");
    click(form_, "AMButton(1)");
    int row = 1;
    while (row < rows(entry, "FgridBill") && cell(entry, "FgridBill", row, 2) != "LIPID PROFILE") ++row;
    ASSERT_LT(row, rows(entry, "FgridBill"));
    dblClickRow(entry, "FgridBill", row);
    ASSERT_EQ(cell(entry, "FGrid", 1, 4), "190");
    correct("200");
    EXPECT_EQ(ui::script::texts(), (QStringList{ask, "Report is Approved By labtech\r\n Can not update Now "}));
    EXPECT_EQ(cholesterol(), "190");
}

TEST_F(ConsultantApprovalTest, AFailingSearchIsLoggedAndEscCloses) {
    {
        testdb::Renamed gone("b_service");
        search();
    }
    ASSERT_EQ(ui::script::texts().size(), 1u);
    EXPECT_TRUE(ui::script::texts()[0].endsWith(" in procedure FillGird of Form frmLabReportApp"))
        << ui::script::texts()[0].toStdString();
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'FillGird' AND FormName = 'frmLabReportApp'"), 1);
    EXPECT_EQ(rows(form_, "FGrid"), 1);

    pressEsc(form_, "CmbTestGroup");
    settle();
    EXPECT_EQ(ui::FormRegistry::instance(kForm), nullptr);
}

}  // namespace
