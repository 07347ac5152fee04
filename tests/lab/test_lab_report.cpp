// The laboratory report window (rpt_LabReport with cr_Lab_Report and cr_Lab_ReportMicro) against the
// real server: the refusal without ids, the approval, laboratory-number and department conditions, the
// culture pivot and its transaction, the culture document's sections, printing and previewing, the
// rights, a failing statement, the consultant's preview through the same implementation, and the
// page model of both documents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QSet>
#include <QTemporaryDir>

#include "core/startup/Session.h"
#include "core/mainwindow/WindowHelpers.h"
#include "lab/reports/LabReport.h"
#include "lab/reports/LabReportShow.h"
#include "lab/reports/MailDialog.h"
#include "platform/data/Data.h"
#include "platform/report/Report.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/lab/CultureReport.h"
#include "reports/lab/TestResultReport.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabReportFixture.h"
#include "tests/support/TestDb.h"

void register_lab_forms();
void register_reports_forms();

using labfx::sideExec;
using labrptfx::CultureLine;
using labrptfx::kCultureReport;
using labrptfx::kLabNo;

namespace {

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

LabReport* window() { return qobject_cast<LabReport*>(ui::FormRegistry::instance("rpt_LabReport")); }

const report::Document* shownDocument() {
    LabReport* w = window();
    return w ? w->viewer()->reportSource() : nullptr;
}

QStringList column(const report::Document& d, const char* name) {
    QStringList out;
    const int c = d.data().indexOf(name);
    for (int r = 0; r < d.data().size(); ++r) out << d.data().value(r, c).toString();
    return out;
}

// "Particular:A1,B1,C1,D1" of each row handed to the document, sorted.
QStringList pivotRows(const report::Document& d) {
    QStringList out;
    const QStringList p = column(d, "Particular"), a = column(d, "A1"), b = column(d, "B1"), c = column(d, "C1"),
                      dd = column(d, "D1");
    for (int i = 0; i < p.size(); ++i) out << p[i] + ":" + QStringList{a[i], b[i], c[i], dd[i]}.join(",");
    out.sort();
    return out;
}

// "Particular/OrganNo:A,B,C,D" of the stored culture lines, NULL as "-".
QStringList storedPivot() {
    QStringList out;
    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    data::Recordset rs = c.Query(
        "SELECT Particular, OrganNo, IFNULL(A,'-'), IFNULL(B,'-'), IFNULL(C,'-'), IFNULL(D,'-') FROM lab_reportdetail "
        "WHERE ReportID = ? ORDER BY Particular, OrganNo",
        {kCultureReport});
    for (; !rs.eof(); rs.MoveNext())
        out << rs.Fields(0).toString() + "/" + rs.Fields(1).toString() + ":" +
                   QStringList{rs.Fields(2).toString(), rs.Fields(3).toString(), rs.Fields(4).toString(),
                               rs.Fields(5).toString()}
                       .join(",");
    return out;
}

QStringList sortedUnique(QStringList l) {
    l.removeDuplicates();
    l.sort();
    return l;
}

class LabReportWindow : public labrptfx::LabReportTest {
protected:
    static void SetUpTestSuite() {
        register_lab_forms();
        register_reports_forms();
    }
    void SetUp() override {
        LabReportTest::SetUp();
        core::session().RightLabExport = core::session().RightLabPrint = core::session().RightLabEmail = true;
        ASSERT_TRUE(spool_.isValid());
        report::setPrintTarget({report::PrintTarget::Folder, spool_.path(), {}});
        report::clearPrintLog();
    }
    void TearDown() override {
        LabReportTest::TearDown();
        settle();
        report::setPrintTarget({});
        sideExec("DROP TRIGGER IF EXISTS pivot_fails");
    }
    int spooled() const { return int(QDir(spool_.path()).entryList(QDir::Files).size()); }
    // A preview of the culture report with its unapproved lines, as the culture form's view button.
    static void viewCulture(int showDept = 0) { LabReport::ShowRpt(0, kCultureReport, 0, 0, 0, "Micro", -1, showDept); }

    QTemporaryDir spool_;
};

TEST_F(LabReportWindow, NoIdGivenIsRefusedWithoutAQueryAndLeavesTheWindowAsItWas) {
    const qint64 before = data::statementCount();
    EXPECT_FALSE(LabReport::ShowRpt(0, 0, 0, 0, 0, "", 0, 0));
    EXPECT_EQ(data::statementCount(), before) << "nothing queried, nothing written";
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Invalid Report");
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(window(), nullptr) << "the window is not loaded";

    // With a preview on show, a refused call (even a print) changes nothing of it.
    LabReport::ShowRpt(0, labrptfx::kCbcReport, 0, 0, 0, "", -1, 0);
    const report::Document* doc = shownDocument();
    ASSERT_NE(doc, nullptr);
    const int rows = doc->data().size(), pages = window()->viewer()->pageCount();
    EXPECT_FALSE(LabReport::ShowRpt(0, 0, 0, 0, -1, "Micro", -1, -1));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(shownDocument(), doc);
    EXPECT_EQ(doc->data().size(), rows);
    EXPECT_EQ(window()->viewer()->pageCount(), pages);
    EXPECT_EQ(spooled(), 0);
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(LabReportWindow, IdsApprovalAndDepartmentNarrowTheRows) {
    struct Case {
        double bill, report, patient, labNo;
        const char* department;
        int unapproved;
        QStringList tests;      // distinct tests handed to the document
        const char* document;   // the one put on show
    };
    const Case cases[] = {
        {0, 0, 0, kLabNo, "", 0, {"CBC", labrptfx::kCulture}, reports::kCr_Lab_Report},
        {0, 0, 0, kLabNo, "", -1, {"CBC", "LIPID PROFILE", labrptfx::kCulture}, reports::kCr_Lab_Report},
        {0, labrptfx::kLipidReport, 0, 0, "", 0, {}, reports::kCr_Lab_Report},
        {0, labrptfx::kLipidReport, 0, 0, "", -1, {"LIPID PROFILE"}, reports::kCr_Lab_Report},
        {labrptfx::kBill, 0, 0, 0, "", 0, {"CBC", labrptfx::kCulture}, reports::kCr_Lab_Report},
        {0, 0, labrptfx::kPatient, 0, "", -1, {"CBC", "LIPID PROFILE", labrptfx::kCulture}, reports::kCr_Lab_Report},
        {labrptfx::kBill + 1, 0, labrptfx::kPatient, 0, "", -1, {}, reports::kCr_Lab_Report},  // both must hold
        // The department text's three cases: none, "Micro" in any case, any other text.
        {0, 0, 0, kLabNo, "Micro", -1, {labrptfx::kCulture}, reports::kCr_Lab_ReportMicro},
        {0, 0, 0, kLabNo, "mICRO", -1, {labrptfx::kCulture}, reports::kCr_Lab_ReportMicro},
        {0, 0, 0, kLabNo, "Culture", -1, {labrptfx::kCulture}, reports::kCr_Lab_Report},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("bill %1 report %2 patient %3 lab %4 dept '%5' unapproved %6")
                         .arg(c.bill).arg(c.report).arg(c.patient).arg(c.labNo).arg(c.department).arg(c.unapproved)
                         .toStdString());
        EXPECT_FALSE(LabReport::ShowRpt(c.bill, c.report, c.patient, c.labNo, 0, c.department, c.unapproved, 0));
        const report::Document* d = shownDocument();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->name(), c.document);
        EXPECT_EQ(LabReport::state().microShown(), QString(c.document) == reports::kCr_Lab_ReportMicro);
        EXPECT_EQ(sortedUnique(column(*d, "Test")), c.tests);
        if (c.unapproved == 0)
            for (const QString& by : column(*d, "ApprBy")) EXPECT_FALSE(by.isEmpty());
        EXPECT_FALSE(column(*d, "Particular").contains("Platelets")) << "a line without a result is left out";
        EXPECT_EQ(window()->viewer()->zoom(), 110);
        EXPECT_EQ(d->title(), "");
    }
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(window()->Caption(), "Item Ledger");
}

TEST_F(LabReportWindow, AViewByLaboratoryNumberFoldsTheRowsOfRepeatedSamplesAndVoucherLines) {
    sideExec("INSERT INTO LAB_SAMPLES (LabNo, Testd, Edate) VALUES (?, 'CBC', '2017-05-04 09:45:00')", {kLabNo});
    sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, LabNo, ApprBy) VALUES (?, 9, 'CBC', ?, 'drsalma')",
             {labrptfx::kBill, kLabNo});
    LabReport::ShowRpt(0, labrptfx::kCbcReport, 0, 0, 0, "", 0, 0);
    EXPECT_EQ(column(*shownDocument(), "Particular").size(), 8) << "by report id: once per sample row and voucher line";
    LabReport::ShowRpt(0, 0, 0, kLabNo, 0, "", 0, 0);
    QStringList cbc;
    const QStringList tests = column(*shownDocument(), "Test"), particulars = column(*shownDocument(), "Particular");
    for (int i = 0; i < tests.size(); ++i)
        if (tests[i] == "CBC") cbc << particulars[i];
    cbc.sort();
    EXPECT_EQ(cbc, (QStringList{"Haemoglobin", "WBC"}));
}

TEST_F(LabReportWindow, TheCulturePivotSpreadsOrganismsOneToFourIntoTheirColumns) {
    struct Case {
        const char* what;
        std::vector<CultureLine> lines;
        QStringList organisms;
        QStringList stored;  // the lines after the call
        QStringList rows;    // handed to the culture document
    };
    const Case cases[] = {
        {"one organism: pivoted, every line shown; of two lines of one organism the last read wins",
         {{"Amikacin", 1, "S"}, {"Amikacin", 1, "R"}, {"Ceftriaxone", 1, "R"}},
         {"E. coli"},
         {"Amikacin/1:R,,,", "Amikacin/1:-,-,-,-", "Ceftriaxone/1:R,,,"},
         {"Amikacin:,,,", "Amikacin:R,,,", "Ceftriaxone:R,,,"}},
        {"two organisms: each antibiotic's first line only",
         labrptfx::twoOrganisms(),
         {"E. coli", "Klebsiella"},
         {"Amikacin/1:S,R,,", "Amikacin/2:-,-,-,-", "Ceftriaxone/1:R,I,,", "Ceftriaxone/2:-,-,-,-"},
         {"Amikacin:S,R,,", "Ceftriaxone:R,I,,"}},
        {"four organisms and a name with an apostrophe",
         {{"Amoxi'clav", 1, "S"}, {"Amoxi'clav", 2, "R"}, {"Amoxi'clav", 3, "I"}, {"Amoxi'clav", 4, "S"},
          {"Gentamicin", 3, "R"}},
         {"E. coli", "Klebsiella", "Proteus", "Pseudomonas"},
         {"Amoxi'clav/1:S,R,I,S", "Amoxi'clav/2:-,-,-,-", "Amoxi'clav/3:-,-,-,-", "Amoxi'clav/4:-,-,-,-",
          "Gentamicin/3:,,R,"},
         {"Amoxi'clav:S,R,I,S", "Gentamicin:,,R,"}},
        {"an organism beyond 4 is left out",
         {{"Amikacin", 1, "S"}, {"Amikacin", 5, "R"}, {"Nitrofurantoin", 5, "S"}},
         {"E. coli"},
         {"Amikacin/1:S,,,", "Amikacin/5:-,-,-,-", "Nitrofurantoin/5:,,,"},
         {"Amikacin:S,,,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        labrptfx::cultureLines(c.lines, c.organisms);
        viewCulture();
        EXPECT_EQ(storedPivot(), c.stored);
        ASSERT_NE(shownDocument(), nullptr);
        EXPECT_EQ(shownDocument()->name(), reports::kCr_Lab_ReportMicro);
        EXPECT_EQ(pivotRows(*shownDocument()), c.rows);
    }

    // No organism at all: nothing pivoted, the stored columns untouched, the line shown.
    labrptfx::cultureLines({{"", 0, "-9"}}, {});
    sideExec("UPDATE lab_reportdetail SET A = 'X' WHERE ReportID = ?", {kCultureReport});
    viewCulture();
    EXPECT_EQ(storedPivot(), QStringList{"/0:X,-,-,-"});
    EXPECT_EQ(column(*shownDocument(), "Results"), QStringList{"-9"});
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
}

TEST_F(LabReportWindow, AFailureBetweenClearingAndRewritingLeavesTheStoredColumnsAsBefore) {
    viewCulture();
    const QStringList pivoted = storedPivot();
    ASSERT_EQ(pivoted, (QStringList{"Amikacin/1:S,R,,", "Amikacin/2:-,-,-,-", "Ceftriaxone/1:R,I,,",
                                    "Ceftriaxone/2:-,-,-,-"}));
    sideExec("UPDATE lab_reportdetail SET Results = 'S' WHERE ReportID = ?", {kCultureReport});
    // The clearing passes; the first rewrite fails on the server.
    sideExec("CREATE TRIGGER pivot_fails BEFORE UPDATE ON lab_reportdetail FOR EACH ROW "
             "IF NEW.A IS NOT NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'pivot refused'; END IF");
    const report::Document* before = shownDocument();
    const int rows = before->data().size();
    ui::script::clear();
    viewCulture();
    EXPECT_EQ(storedPivot(), pivoted);
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains("pivot refused")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].endsWith(" in procedure ShowRpt of Form rpt_LabReport")) << texts[0].toStdString();
    EXPECT_EQ(shownDocument(), before);
    EXPECT_EQ(shownDocument()->data().size(), rows) << "the window keeps what it showed";
}

TEST_F(LabReportWindow, TheShowDepartmentFlagSwapsTheCultureDocumentsStrips) {
    struct Case {
        int showDept;
        bool deptStrip, infectionStrip;
    };
    for (const Case& c : {Case{0, true, false}, Case{-1, false, true}, Case{1, true, false}}) {
        SCOPED_TRACE(c.showDept);
        viewCulture(c.showDept);
        const report::Document* d = shownDocument();
        EXPECT_EQ(d->suppressed("PageHeaderSection2"), !c.deptStrip);
        EXPECT_EQ(d->suppressed("InfectionControl"), !c.infectionStrip);
        ASSERT_GE(window()->viewer()->pageCount(), 1);
        const report::Page p = window()->viewer()->pages()[0];
        EXPECT_EQ(p.hasText("DEPARTMENT OF PATHOLOGY - MICROBIOLOGY SECTION"), c.deptStrip);
        EXPECT_EQ(p.hasText("INFECTION CONTROL   Ward: MEDICAL WARD"), c.infectionStrip);
    }
    // The ordinary document has neither; a culture department on it switches nothing.
    LabReport::ShowRpt(0, kCultureReport, 0, 0, 0, "Culture", -1, -1);
    EXPECT_EQ(shownDocument()->name(), reports::kCr_Lab_Report);
    EXPECT_FALSE(shownDocument()->hasObject("InfectionControl"));
}

TEST_F(LabReportWindow, APrintGoesOutOnceWithoutADialogAndClosesTheWindowANoRowsPrintNotAtAll) {
    LabReport::ShowRpt(0, 0, 0, kLabNo, 0, "", 0, 0);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());

    EXPECT_TRUE(LabReport::ShowRpt(0, labrptfx::kCbcReport, 0, 0, -1, "", 0, 0));
    settle();
    EXPECT_EQ(window(), nullptr) << "the open preview closed by the print";
    ASSERT_EQ(spooled(), 1);
    const report::PrintJob job = report::lastPrint();
    EXPECT_EQ(job.document, reports::kCr_Lab_Report);
    EXPECT_EQ(job.copies, 1);
    ASSERT_FALSE(job.pages.isEmpty());
    EXPECT_TRUE(job.pages[0].hasText("Haemoglobin"));
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();

    EXPECT_TRUE(LabReport::ShowRpt(0, kCultureReport, 0, 0, -1, "Micro", 0, 0));
    settle();
    EXPECT_EQ(report::lastPrint().document, reports::kCr_Lab_ReportMicro);
    EXPECT_EQ(spooled(), 2);

    // The unapproved test: nothing to print, the caller and the user told, no window left.
    EXPECT_FALSE(LabReport::ShowRpt(0, labrptfx::kLipidReport, 0, 0, -1, "", 0, 0));
    settle();
    EXPECT_EQ(spooled(), 2);
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Report"});
    EXPECT_EQ(window(), nullptr);

    // A preview of no rows shows the empty document.
    ui::script::clear();
    EXPECT_FALSE(LabReport::ShowRpt(0, labrptfx::kLipidReport, 0, 0, 0, "", 0, 0));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(shownDocument(), &LabReport::state().ordinary()) << "the instance kept while the window was closed";
    EXPECT_EQ(shownDocument()->data().size(), 0);
    EXPECT_GE(window()->viewer()->pageCount(), 1);
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(LabReportWindow, TheViewersButtonsAndEmailFollowTheRights) {
    struct Case {
        bool exportRight, printRight, emailRight;
    };
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true},
                          Case{false, false, false}}) {
        SCOPED_TRACE(QString("%1%2%3").arg(c.exportRight).arg(c.printRight).arg(c.emailRight).toStdString());
        ui::FormRegistry::closeAll();
        settle();
        core::Session& s = core::session();
        s.RightLabExport = c.exportRight;
        s.RightLabPrint = c.printRight;
        s.RightLabEmail = c.emailRight;
        LabReport::ShowRpt(0, 0, 0, kLabNo, 0, "", 0, 0);
        LabReport* w = window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->viewer()->exportButtonVisible(), c.exportRight);
        EXPECT_EQ(w->viewer()->printButtonVisible(), c.printRight);
        QWidget* email = w->findChild<QWidget*>("cmdEmail");
        ASSERT_NE(email, nullptr);
        EXPECT_EQ(email->isVisible(), c.emailRight);

        // "CLEAR" applies them again and leaves the report on show; "Search" does nothing.
        s.RightLabExport = !c.exportRight;
        s.RightLabEmail = !c.emailRight;
        const report::Document* doc = shownDocument();
        ui::drive::click(w, "AMButton(1)");
        EXPECT_EQ(w->viewer()->exportButtonVisible(), c.exportRight);
        ui::drive::click(w, "AMButton(0)");
        EXPECT_EQ(w->viewer()->exportButtonVisible(), !c.exportRight);
        EXPECT_EQ(email->isVisible(), !c.emailRight);
        EXPECT_EQ(shownDocument(), doc);
        EXPECT_GE(w->viewer()->pageCount(), 1);
    }
}

TEST_F(LabReportWindow, EmailMailsTheDocumentOnShowThroughTheMailWindow) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString work = root.filePath("SvcHost");
    core::MakeWorkFolder(work);
    core::session().WorkFolder = work;
    viewCulture();
    ASSERT_TRUE(LabReport::state().microShown());
    bool opened = false;
    QString attached;
    qint64 size = 0;
    QTimer::singleShot(0, [&] {
        QWidget* mail = ui::FormRegistry::instance("frmEmail");
        if (!mail) return;
        opened = true;
        attached = MailDialog::AttachmentPath();
        size = QFileInfo(attached).size();
        mail->close();
    });
    ui::drive::click(window(), "cmdEmail");
    EXPECT_TRUE(opened);
    EXPECT_EQ(attached, QDir(work).filePath("LabReport.pdf"));
    EXPECT_GT(size, 0) << "the culture report exported before the window opened";
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
    MailDialog::setAttachmentPath(QString());
}

TEST_F(LabReportWindow, InTheMainWindowItIsMaximisedWithTheViewerFittedAndEscClosesIt) {
    QMdiArea area;
    area.resize(1366, 700);
    area.show();
    ui::FormRegistry::setMdiArea(&area);
    struct Reset {
        ~Reset() { ui::FormRegistry::setMdiArea(nullptr); }
    } reset;
    LabReport::ShowRpt(0, 0, 0, kLabNo, 0, "", 0, 0);
    settle();
    LabReport* w = window();
    ASSERT_NE(w, nullptr);
    QMdiSubWindow* sub = w->mdiWindow();
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    const int margin = qRound(200 * w->logicalDpiX() / 1440.0);
    EXPECT_EQ(w->viewer()->width(), sub->frameGeometry().width() - margin);
    EXPECT_EQ(w->viewer()->height(), sub->frameGeometry().height() - w->viewer()->y() - margin);
    EXPECT_GT(w->viewer()->y(), w->findChild<QWidget*>("Label4")->geometry().bottom()) << "below the heading";
    ui::drive::pressEsc(w, "zoomBox");
    settle();
    EXPECT_EQ(window(), nullptr);
}

TEST_F(LabReportWindow, AMissingTableIsLoggedAndShownUnderShowRpt) {
    LabReport::ShowRpt(0, 0, 0, kLabNo, 0, "", 0, 0);
    const int pages = window()->viewer()->pageCount();
    {
        testdb::Renamed gone("LAB_SAMPLES");
        EXPECT_FALSE(LabReport::ShowRpt(0, labrptfx::kCbcReport, 0, 0, -1, "", 0, 0));
    }
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].endsWith(" in procedure ShowRpt of Form rpt_LabReport")) << texts[0].toStdString();
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'ShowRpt' AND FormName = 'rpt_LabReport'"), 1);
    EXPECT_EQ(spooled(), 0);
    settle();
    ASSERT_NE(window(), nullptr) << "nothing printed, the window stays";
    EXPECT_EQ(window()->viewer()->pageCount(), pages);
}

TEST_F(LabReportWindow, TheConsultantsPreviewIsTheSameShowWithoutTheWindowsExtras) {
    lab::LabReportShow approval({"frmLabReportApp", false});
    report::ReportViewer viewer;
    int closed = 0;
    auto show = [&](const lab::LabReportRequest& r) {
        return approval.show(r, [&] { return &viewer; }, [&] { ++closed; });
    };
    lab::LabReportRequest byLab;
    byLab.labNo = kLabNo;
    EXPECT_EQ(show(byLab), lab::ShowOutcome::Refused) << "it takes no laboratory number";
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Report"});
    ui::script::clear();

    lab::LabReportRequest culture;
    culture.reportId = kCultureReport;
    culture.department = "Micro";
    culture.includeUnapproved = -1;
    culture.showDept = -1;
    EXPECT_EQ(show(culture), lab::ShowOutcome::Previewed);
    EXPECT_EQ(storedPivot(), (QStringList{"Amikacin/1:-,-,-,-", "Amikacin/2:-,-,-,-", "Ceftriaxone/1:-,-,-,-",
                                          "Ceftriaxone/2:-,-,-,-"}))
        << "no pivot of its own";
    ASSERT_EQ(viewer.reportSource(), &approval.culture());
    EXPECT_EQ(column(approval.culture(), "Particular").size(), 4) << "no condition on A to D";
    EXPECT_FALSE(approval.culture().suppressed("PageHeaderSection2")) << "no sections switched";
    EXPECT_NE(&approval.culture(), &LabReport::state().culture()) << "documents of its own";
    EXPECT_EQ(viewer.zoom(), 110);
    EXPECT_EQ(window(), nullptr) << "the laboratory report window is not involved";

    culture.printFlag = -1;
    culture.includeUnapproved = 0;
    EXPECT_EQ(show(culture), lab::ShowOutcome::Printed);
    EXPECT_EQ(closed, 1) << "it closes its own form";
    EXPECT_EQ(spooled(), 1);

    testdb::Renamed gone("lab_reportdetail");
    EXPECT_EQ(show(culture), lab::ShowOutcome::Failed);
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].endsWith(" in procedure ShowRpt of Form frmLabReportApp"));
    EXPECT_EQ(testdb::count("ErrorLog", "FormName = 'frmLabReportApp'"), 1);
}

TEST_F(LabReportWindow, TheOrdinaryReportReadsAsALaboratoryUserExpects) {
    LabReport::ShowRpt(0, labrptfx::kCbcReport, 0, 0, 0, "", -1, 0);
    ASSERT_EQ(window()->viewer()->pageCount(), 1);
    const report::Page p = window()->viewer()->pages()[0];
    for (const char* t : {"LABORATORY REPORT", "Patient: Amina Bibi  W/O Karim Bux", "Lab No: 11", "Bill No: 9001",
                          "Age / Sex: 34 Year / Female", "Referred By: Dr. Salma Aziz", "Ward: MEDICAL WARD",
                          "Sample: 04/05/2017 09:30", "CBC", "Blood Count", "11.2", "L", "g/dl",
                          "Reference Range: 12 - 15", "4 - 11", "10.9 (2017-04-01)", "Remarks: Mild anaemia",
                          "Reported By: labtech", "Approved By: drsalma  on 04/05/2017 12:00"})
        EXPECT_TRUE(p.hasText(QString::fromUtf8(t))) << t << "\n" << p.texts().join(" | ").toStdString();
    EXPECT_TRUE(p.hasText(QString::fromUtf8("x10³"))) << "the unit's power as superscript";
    ASSERT_EQ(p.named("ParticularBold").size(), 1);
    EXPECT_EQ(p.named("ParticularBold")[0].text, "Haemoglobin");
    EXPECT_TRUE(p.named("ParticularBold")[0].font.bold());
    ASSERT_EQ(p.named("Particular").size(), 1);
    EXPECT_EQ(p.named("Particular")[0].text, "WBC");
    EXPECT_FALSE(p.named("Particular")[0].font.bold());
    EXPECT_FALSE(p.hasText("12 - 15")) << "the range on its own line, not in the column";
    EXPECT_FALSE(p.hasText("Platelets"));
    EXPECT_LT(p.named("ParticularBold")[0].rect.top(), p.named("Particular")[0].rect.top()) << "in priority order";

    viewCulture();
    const report::Page c = window()->viewer()->pages()[0];
    for (const char* t : {"MICROBIOLOGY REPORT", "Specimen: Urine", "Collected From: Mid stream",
                          "Gram Stain: Gram negative rods", "Culture: Growth of organisms after 48 hours",
                          "Organisms Isolated  A: E. coli   B: Klebsiella", "A E. coli", "B Klebsiella", "Amikacin",
                          "Ceftriaxone", "S = Sensitive   R = Resistant   I = Intermediate"})
        EXPECT_TRUE(c.hasText(t)) << t << "\n" << c.texts().join(" | ").toStdString();
    EXPECT_TRUE(c.named("ZNStain").isEmpty()) << "a stain not entered has no line";
}

TEST_F(LabReportWindow, TheHeadingNamesTheHospitalOfTheSiteSettings) {
    const settings::Site saved = settings::site();
    struct Restore {
        settings::Site s;
        ~Restore() { settings::setSite(s); }
    } restore{saved};
    auto heading = [&](const char* department, int report) {
        LabReport::ShowRpt(0, report, 0, 0, 0, department, -1, 0);
        return window()->viewer()->pages().value(0);
    };
    for (const auto& [department, report] : {std::pair{"", labrptfx::kCbcReport}, std::pair{"Micro", kCultureReport}}) {
        SCOPED_TRACE(department);
        settings::Site s = saved;
        s.hospitalName = s.hospitalAddress = s.hospitalPhone = QString();
        settings::setSite(s);
        report::Page p = heading(department, report);
        EXPECT_TRUE(p.named("HospitalName").isEmpty()) << "no settings: the heading as before";
        const double before = p.named("ReportHeading").value(0).rect.top();

        s.hospitalName = "Dalmor Medical City Hospital";
        s.hospitalAddress = "12 Canal Road, Lahore";
        s.hospitalPhone = "042-111-222";
        settings::setSite(s);
        p = heading(department, report);
        ASSERT_EQ(p.named("HospitalName").size(), 1);
        EXPECT_EQ(p.named("HospitalName")[0].text, "Dalmor Medical City Hospital");
        EXPECT_EQ(p.named("HospitalAddress").value(0).text, "12 Canal Road, Lahore    Phone: 042-111-222");
        ASSERT_EQ(p.named("ReportHeading").size(), 1);
        EXPECT_LT(p.named("HospitalAddress")[0].rect.bottom(), p.named("ReportHeading")[0].rect.top() + 0.01)
            << "the hospital above the report's own heading";
        EXPECT_GT(p.named("ReportHeading")[0].rect.top(), before);
        const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
        if (!dir.isEmpty() && QString(department).isEmpty()) {
            window()->resize(1366, 700);
            settle();
            EXPECT_TRUE(window()->grab().toImage().save(QDir(dir).filePath("lab-report-hospital.png")));
        }
    }
}

}  // namespace

namespace {

// Under Xvfb (-platform xcb) with TAVK_SCREENSHOT_DIR set, both previews are saved as lab-report.png
// and lab-report-culture.png.
TEST_F(LabReportWindow, BothPreviewsDraw) {
    struct Case {
        int report;
        const char* department;
        const char* file;
    };
    for (const Case& c : {Case{labrptfx::kCbcReport, "", "lab-report.png"},
                          Case{kCultureReport, "Micro", "lab-report-culture.png"}}) {
        LabReport::ShowRpt(0, c.report, 0, 0, 0, c.department, -1, 0);
        LabReport* w = window();
        ASSERT_NE(w, nullptr);
        w->resize(1366, 700);
        settle();
        const QImage image = w->grab().toImage();
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
        EXPECT_GT(seen.size(), 20) << c.file;
        const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            EXPECT_TRUE(image.save(QDir(dir).filePath(c.file)));
        }
    }
}

}  // namespace
