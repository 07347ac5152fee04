// Handing out laboratory reports through the report printing and report status change forms
// against the real server: the look-up of a laboratory number on both forms, the preview and print
// of a number with its stamps, the print of one test with its stamp, print-log row and activity line,
// failed prints, and the withdrawal of an approval in an open and a closed year.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "core/startup/Session.h"
#include "lab/reports/LabReport.h"
#include "platform/data/Data.h"
#include "platform/report/Report.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabReportFixture.h"
#include "tests/support/TestDb.h"

void register_lab_forms();
void register_reports_forms();

using namespace ui::drive;
using labfx::sideExec;
using labfx::settle;
using labrptfx::kBill;
using labrptfx::kLabNo;

namespace {

constexpr int kOtherLabNo = 12;  // the same voucher's second sample
constexpr int kThyroidReport = 4;
const QStringList kAllServices{"CBC", "LIPID PROFILE", "URINE CULTURE", "Old Test", "X-Ray Chest", "Thyroid Panel"};

enum { ColService = 2, ColPrintedBy = 7 };

QStringList sorted(QStringList l) {
    l.sort(Qt::CaseInsensitive);
    return l;
}

data::Connection& side() {
    static data::Connection c;
    if (!c.isOpen()) c.Open(testdb::serverParams(testdb::suiteDatabase()));
    return c;
}

// The voucher lines stamped as printed, by service.
QStringList stamped() {
    QStringList out;
    data::Recordset rs = side().Query("SELECT Srvice FROM voucherdetail WHERE PrintedBy IS NOT NULL");
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
    return sorted(out);
}

// The laboratory fixture's voucher, with an unreported test and an approved line without a report
// on number 11 and a test sampled under number 12.
class ReportDesk : public labrptfx::LabReportTest {
protected:
    static void SetUpTestSuite() {
        register_lab_forms();
        register_reports_forms();
    }
    void SetUp() override {
        LabReportTest::SetUp();
        labfx::emptyTables({"Lab_Printing"});
        sideExec("UPDATE LAB_SAMPLES SET BillNo = ?", {kBill});
        sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, SrvType, Srvice, Amount, LabNo, ReportBy, ApprBy, "
                 "ApprDate) VALUES (?, 4, 'LABORATORY', 'Old Test', 100, ?, NULL, NULL, NULL),"
                 "(?, 5, 'RADIOLOGY', 'X-Ray Chest', 100, ?, 'labtech', 'drsalma', '2017-05-04 12:00:00'),"
                 "(?, 6, 'LABORATORY', 'Thyroid Panel', 100, ?, 'labtech', 'drsalma', '2017-05-04 12:00:00')",
                 {kBill, kLabNo, kBill, kLabNo, kBill, kOtherLabNo});
        sideExec("INSERT INTO LAB_SAMPLES (LabNo, BillNo, Testd, Edate) VALUES (?, ?, 'THYROID PANEL', NOW())",
                 {kOtherLabNo, kBill});
        sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, InOutDoor, Patid, Status, TestLM) "
                 "VALUES (?, ?, ?, 'outdoor', ?, 'Post', 'THYROID PANEL')",
                 {kThyroidReport, kOtherLabNo, kBill, labrptfx::kPatient});
        sideExec("INSERT INTO lab_reportdetail (ReportID, Test, ServceName, Service, Particular, Results, TestID) "
                 "VALUES (?, 'THYROID PANEL', 'Thyroid Panel', 'THYROID PANEL', 'TSH', '2.1', 5)",
                 {kThyroidReport});
        core::session().YearOpen = 1;
        core::session().CurFYear = "2017-18";
        ASSERT_TRUE(spool_.isValid());
        report::setPrintTarget({report::PrintTarget::Folder, spool_.path(), {}});
        ui::script::clear();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        settle();
        report::setPrintTarget({});
        LabReportTest::TearDown();
    }
    QWidget* open(const char* name) {
        QWidget* f = ui::FormRegistry::open(name);
        EXPECT_NE(f, nullptr);
        ui::script::clear();
        return f;
    }
    static void lookUp(QWidget* f, const QString& labNo) {
        type(f, "txtLabNo", labNo);
        pressEnter(f, "txtLabNo");
    }
    static int rowOf(QWidget* f, const QString& service) {
        for (int r = 1; r < rows(f, "FgridBill"); ++r)
            if (cell(f, "FgridBill", r, ColService) == service) return r;
        ADD_FAILURE() << service.toStdString();
        return -1;
    }
    int spooled() const { return int(QDir(spool_.path()).entryList(QDir::Files).size()); }
    QTemporaryDir spool_;
};

// What each form lists for a typed number.
QStringList listed(QWidget* f) {
    QStringList out;
    if (f->objectName() == "frmLabReportStatus") return sorted(items(f, "cmbService"));
    for (int r = 1; r < rows(f, "FgridBill"); ++r) out << cell(f, "FgridBill", r, ColService);
    return sorted(out);
}

}  // namespace

TEST_F(ReportDesk, BothFormsLookUpANumberAndEmptyTheListOnAnyEdit) {
    const struct {
        const char* typed;
        bool refused;
        QStringList services;
        bool byButton = false;  // the search button instead of Enter
    } cases[] = {
        {"", true, {}},
        {"abc", true, {}, true},
        {"99", false, {}},
        {"11", false, kAllServices},
        {"12", false, kAllServices, true},
        {"11.5", false, {}},
        // never the number of the leading digits
        {"11,5", true, {}},
        {"11,000", true, {}, true},
        {"1e400", true, {}},
        {" 11 ", false, kAllServices},
    };
    for (const char* form : {"frmLabReportPrinting", "frmLabReportStatus"}) {
        QWidget* f = open(form);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(form) + " " + c.typed);
            ui::script::clear();
            if (c.byButton) {
                type(f, "txtLabNo", c.typed);
                click(f, "cmdSearch");
            } else {
                lookUp(f, c.typed);
            }
            EXPECT_EQ(ui::script::texts(), c.refused ? QStringList{"Invalid Invoice No"} : QStringList{});
            if (c.refused) {
                EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
                EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
            }
            EXPECT_EQ(listed(f), sorted(c.services));
            const bool found = !c.services.isEmpty();
            EXPECT_EQ(text(f, "txtBillNo"), found ? QString::number(kBill) : QString());
            EXPECT_EQ(text(f, "txtPatientID"), found ? QString::number(labrptfx::kPatient) : QString());
            EXPECT_EQ(text(f, "txtPatientInfo"), found ? "Amina Bibi" : QString());
            if (!found) continue;
            keys(f, "txtLabNo", "1");
            EXPECT_EQ(listed(f), QStringList{});
            EXPECT_EQ(text(f, "txtBillNo"), QString());
        }
        ui::FormRegistry::closeAll();
        settle();
    }
}

TEST_F(ReportDesk, TheGridShowsEachLinesLaboratoryState) {
    sideExec("UPDATE voucherdetail SET PrintedBy = 'clerk', PrintedDate = '2017-05-05 08:00:00' WHERE Srvice = 'CBC'");
    QWidget* f = open("frmLabReportPrinting");
    lookUp(f, "11");
    EXPECT_EQ(rowTexts(f, "FgridBill", 0),
              (QStringList{"Sr #", "Type", "Service ", "Reported By ", "Report Dated ", "Appr By ", "Appr Dated ",
                           "Printed By ", "Print Dated ", "Micro Report "}));
    const int cbc = rowOf(f, "CBC");
    EXPECT_EQ(rowTexts(f, "FgridBill", cbc).mid(2), (QStringList{"CBC", "labtech", "04-May-2017", "drsalma",
                                                                 "04-May-2017", "clerk", "05-May-2017", "0"}));
    EXPECT_EQ(cell(f, "FgridBill", rowOf(f, "URINE CULTURE"), 9), "1");
    EXPECT_EQ(cell(f, "FgridBill", rowOf(f, "LIPID PROFILE"), 5), "");
}

TEST_F(ReportDesk, ViewLabNoPreviewsTheApprovedTestsAndLogsTheView) {
    QWidget* f = open("frmLabReportPrinting");
    lookUp(f, "11");
    click(f, "AMButton4");
    auto* w = qobject_cast<LabReport*>(ui::FormRegistry::instance("rpt_LabReport"));
    ASSERT_NE(w, nullptr);
    const report::Document* d = w->viewer()->reportSource();
    ASSERT_NE(d, nullptr);
    QSet<QString> tests;
    const int c = d->data().indexOf("Test");
    for (int r = 0; r < d->data().size(); ++r) tests << d->data().value(r, c).toString();
    EXPECT_EQ(tests, (QSet<QString>{"CBC", "URINE CULTURE"}));
    EXPECT_EQ(spooled(), 0);
    EXPECT_EQ(stamped(), QStringList{});
    EXPECT_EQ(labfx::activity().last(), "Lab Report View Lab No 11");
}

TEST_F(ReportDesk, PrintLabNoStampsOnlyThePrintedLinesOfThatNumber) {
    QWidget* f = open("frmLabReportPrinting");
    lookUp(f, "11");
    click(f, "cmdPrintLabo");
    EXPECT_EQ(ui::script::texts(), QStringList{});
    EXPECT_EQ(spooled(), 1);
    EXPECT_EQ(stamped(), (QStringList{"CBC", "URINE CULTURE"}));
    data::Recordset rs = side().Query(
        "SELECT PrintedBy, ABS(TIMESTAMPDIFF(SECOND, PrintedDate, NOW())) FROM voucherdetail WHERE PrintedBy IS NOT NULL");
    for (; !rs.eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.Fields(0).toString(), labfx::kUser);
        EXPECT_LT(rs.Fields(1).toInt(), 120) << "the server's time, not the workstation's";
    }
    EXPECT_EQ(testdb::count("Lab_Printing"), 0);
    EXPECT_EQ(labfx::activity().last(), "Lab Report Print 11");
}

TEST_F(ReportDesk, PrintLabNoRefusesAnEmptyBoxZeroAndNoWholeNumber) {
    sideExec("UPDATE voucherdetail SET LabNo = 0 WHERE Srvice = 'Old Test'");
    QWidget* f = open("frmLabReportPrinting");
    for (const char* typed : {"", "0", "11,5", "11.5", "11 0"}) {
        SCOPED_TRACE(typed);
        ui::script::clear();
        type(f, "txtLabNo", typed);
        click(f, "cmdPrintLabo");
        EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Invoice No"});
        EXPECT_EQ(spooled(), 0);
        EXPECT_EQ(stamped(), QStringList{});
    }
}

TEST_F(ReportDesk, ADoubleClickPrintsStampsAndLogsOnlyAFoundApprovedReport) {
    const struct {
        const char* service;  // nullptr: the heading row
        bool prints;
        const char* message;
    } cases[] = {
        {"CBC", true, nullptr},           {"LIPID PROFILE", false, nullptr}, {"Old Test", false, nullptr},
        {nullptr, false, nullptr},        {"X-Ray Chest", false, "No Report Found"},
    };
    QWidget* f = open("frmLabReportPrinting");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service ? c.service : "heading");
        // Without samples the grid keeps its heading row alone, and that is the row a double-click meets.
        lookUp(f, c.service ? "11" : "99");
        sideExec("UPDATE voucherdetail SET PrintedBy = NULL, PrintedDate = NULL");
        labfx::emptyTables({"Lab_Printing", "loginprofile"});
        for (const QString& e : QDir(spool_.path()).entryList(QDir::Files)) QFile::remove(spool_.filePath(e));
        ui::script::clear();
        if (c.service) dblClickRow(f, "FgridBill", rowOf(f, c.service));
        else dblClickEmpty(f, "FgridBill");
        EXPECT_EQ(ui::script::texts(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(spooled(), c.prints ? 1 : 0);
        EXPECT_EQ(stamped(), c.prints ? QStringList{c.service} : QStringList{});
        EXPECT_EQ(testdb::count("Lab_Printing"), c.prints ? 1 : 0);
        EXPECT_EQ(labfx::activity(), c.prints ? QStringList{"Lab Report Print 1"} : QStringList{});
    }
}

TEST_F(ReportDesk, TheOneTestPrintLogRowAndTheCulturesPrinterCell) {
    QWidget* f = open("frmLabReportPrinting");
    lookUp(f, "11");
    dblClickRow(f, "FgridBill", rowOf(f, "CBC"));
    data::Recordset rs = side().Query("SELECT ReportID, LabNo, PatID, BillNo, PatInfo, Service FROM Lab_Printing");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(QStringList({rs.Fields(0).toString(), rs.Fields(1).toString(), rs.Fields(2).toString(),
                           rs.Fields(3).toString(), rs.Fields(4).toString(), rs.Fields(5).toString()}),
              (QStringList{"1", "11", "5001", "9001", "Patient Info", "CBC"}));
    EXPECT_EQ(cell(f, "FgridBill", rowOf(f, "CBC"), ColPrintedBy), "") << "an ordinary row shows its print on a new look-up";
    dblClickRow(f, "FgridBill", rowOf(f, "URINE CULTURE"));
    EXPECT_EQ(cell(f, "FgridBill", rowOf(f, "URINE CULTURE"), ColPrintedBy), labfx::kUser);
    EXPECT_EQ(spooled(), 2);
}

TEST_F(ReportDesk, AFailedPrintStampsAndLogsNothing) {
    report::setPrintTarget({report::PrintTarget::Folder, "/proc/no-print-folder", {}});
    QWidget* f = open("frmLabReportPrinting");
    lookUp(f, "11");
    dblClickRow(f, "FgridBill", rowOf(f, "CBC"));
    click(f, "cmdPrintLabo");
    EXPECT_EQ(ui::script::texts().size(), 2) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(stamped(), QStringList{});
    EXPECT_EQ(testdb::count("Lab_Printing"), 0);
    EXPECT_FALSE(labfx::activity().contains("Lab Report Print 1"));
    EXPECT_FALSE(labfx::activity().contains("Lab Report Print 11"));
}

TEST_F(ReportDesk, ChoosingAServiceShowsItsEntererAndApprover) {
    const struct {
        const char* service;
        const char* enteredBy;
        const char* approvedBy;
        bool canReset;
    } cases[] = {
        {"CBC", "labtech", "drsalma", true},
        {"LIPID PROFILE", "labtech", "", true},
        {"Thyroid Panel", "", "", false},  // sampled under the other number
        {"CBC", "labtech", "drsalma", true},
        {"Thyroid Panel", "", "", false},  // an earlier choice does not keep the button
    };
    QWidget* f = open("frmLabReportStatus");
    lookUp(f, "11");
    EXPECT_FALSE(enabled(f, "cmdUpdate"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service);
        pick(f, "cmbService", c.service);
        EXPECT_EQ(text(f, "txtEby"), c.enteredBy);
        EXPECT_EQ(text(f, "txtApprBy"), c.approvedBy);
        EXPECT_EQ(enabled(f, "cmdUpdate"), c.canReset);
    }
    pick(f, "cmbService", "CBC");
    pressEnter(f, "txtLabNo");
    EXPECT_EQ(listed(f), sorted(kAllServices)) << "a repeated search lists the voucher again";
    EXPECT_FALSE(enabled(f, "cmdUpdate"));
}

TEST_F(ReportDesk, AResetThatMatchesNoLineSaysSoAndWritesNothing) {
    QWidget* f = open("frmLabReportStatus");
    lookUp(f, "11");
    pick(f, "cmbService", "CBC");
    sideExec("UPDATE voucherdetail SET LabNo = 13 WHERE Srvice = 'CBC'");  // moved on another workstation
    ui::script::clear();
    click(f, "cmdUpdate");
    EXPECT_EQ(ui::script::texts(), QStringList{"No Record Found"});
    EXPECT_EQ(testdb::count("voucherdetail", "Srvice = 'CBC' AND ApprBy = 'drsalma'"), 1);
    EXPECT_EQ(labfx::activity(), QStringList{});
    EXPECT_EQ(text(f, "txtLabNo"), "11") << "the form keeps what it showed";
}

TEST_F(ReportDesk, TheResetWithdrawsTheApprovalOnlyInAnOpenYear) {
    sideExec("UPDATE voucherdetail SET PrintedBy = 'clerk', PrintedDate = '2017-05-05 08:00:00' WHERE Srvice = 'CBC'");
    auto approval = [] {
        data::Recordset rs = side().Query(
            "SELECT CONCAT_WS('/', IFNULL(ApprBy,'-'), IFNULL(ApprDate,'-'), PrintedBy) FROM voucherdetail "
            "WHERE Srvice = 'CBC'");
        return rs.Fields(0).toString();
    };
    QWidget* f = open("frmLabReportStatus");
    lookUp(f, "11");
    pick(f, "cmbService", "CBC");

    core::session().YearOpen = 0;
    ui::script::clear();
    click(f, "cmdUpdate");
    EXPECT_EQ(ui::script::texts(), QStringList{"Voucher Can not Save in 2017-18"});
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbCritical);
    EXPECT_EQ(approval(), "drsalma/2017-05-04 12:00:00/clerk");
    EXPECT_EQ(labfx::activity(), QStringList{});

    core::session().YearOpen = 1;
    ui::script::clear();
    click(f, "cmdUpdate");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is update"});
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(approval(), "-/-/clerk");
    EXPECT_EQ(testdb::count("voucherdetail", "ApprBy IS NULL"), 3) << "only CBC's line joins the unapproved";
    EXPECT_EQ(labfx::activity(), QStringList{"Report Status Updated - Lab No = 11 - Srvice  = CBC"});
    EXPECT_EQ(text(f, "txtLabNo"), "");
    EXPECT_EQ(items(f, "cmbService"), QStringList{});
    EXPECT_FALSE(enabled(f, "cmdUpdate"));
}

TEST_F(ReportDesk, TheStatusFormClearsWhenHiddenAndOpensEmptyAgain) {
    QWidget* f = open("frmLabReportStatus");
    EXPECT_FALSE(f->isMaximized());
    lookUp(f, "11");
    pick(f, "cmbService", "CBC");
    f->hide();
    ASSERT_TRUE(QMetaObject::invokeMethod(f, "Clear", Qt::DirectConnection));
    EXPECT_EQ(text(f, "txtLabNo"), "");
    EXPECT_EQ(items(f, "cmbService"), QStringList{});
    EXPECT_EQ(text(f, "txtEby"), "");
    EXPECT_FALSE(enabled(f, "cmdUpdate"));
    f->show();
    click(f, "AMButton2");
    settle();
    EXPECT_EQ(ui::FormRegistry::instance("frmLabReportStatus"), nullptr);
    QWidget* again = open("frmLabReportStatus");
    ASSERT_TRUE(QMetaObject::invokeMethod(again, "Clear", Qt::DirectConnection));
    EXPECT_EQ(text(again, "txtLabNo"), "");
    lookUp(again, "12");
    EXPECT_EQ(listed(again), sorted(kAllServices));
}

// Both windows draw at the laboratory's screen size, the status window's fields inside its own fixed
// size. Under Xvfb (-platform xcb) with TAVK_SCREENSHOT_DIR set they are saved as
// lab-report-printing.png and lab-report-status.png.
TEST_F(ReportDesk, BothWindowsDrawAndFit) {
    for (const char* name : {"frmLabReportPrinting", "frmLabReportStatus"}) {
        SCOPED_TRACE(name);
        QWidget* f = open(name);
        lookUp(f, "11");
        const bool status = QString(name) == "frmLabReportStatus";
        if (status) pick(f, "cmbService", "CBC");
        else f->resize(1366, 680);
        settle();
        EXPECT_LE(f->minimumSizeHint().width(), status ? f->width() : 1366);
        EXPECT_LE(f->minimumSizeHint().height(), status ? f->height() : 680);
        const QImage image = f->grab().toImage();
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
        EXPECT_GT(seen.size(), 20);
        const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            EXPECT_TRUE(image.save(QDir(dir).filePath(status ? "lab-report-status.png" : "lab-report-printing.png")));
        }
    }
}
