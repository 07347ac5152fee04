// The means assessment print: the stored row on the page (not the screen), an unsaved number, the
// number typed into the print form, the one document reused, and the viewer's print and export.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "core/startup/Globals.h"
#include "patients/MeansAssessment.h"
#include "patients/MeansAssessmentRecord.h"
#include "platform/report/Output.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/MastersFixture.h"
#include "tests/support/TestDb.h"

void register_patients_forms();

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "[\"" << l.join("\", \"").toStdString() << "\"]"; }
QT_END_NAMESPACE

using namespace ui::drive;

namespace {

const QString kConversion = "Error 13 (Type mismatch) in procedure AMButton_Click of Form Rpt_Pat_Free";

data::Connection& side() {
    static data::Connection* c = [] {
        auto* conn = new data::Connection;
        conn->Open(testdb::serverParams(testdb::suiteDatabase()));
        return conn;
    }();
    return *c;
}

// A saved assessment: its first screen's boxes empty but for a few.
void storedRow(int aid, const QString& name, const QString& city) {
    QStringList cols{"AID", "Eby", "Edate"};
    QVariantList values{aid, "first.saver", "2018-01-02 03:04:05"};
    const QHash<QString, QString> given = {
        {"PatName", name}, {"PatCity", city}, {"SelfIncome", "15000"}, {"ValueHouse", "2500000"}};
    for (const patients::AssessmentBox& b : patients::assessmentBoxes()) {
        if (b.later && !given.contains(b.column)) continue;
        cols << b.column;
        values << given.value(b.column, "");
    }
    side().Execute("INSERT INTO patient_free (" + cols.join(',') + ") VALUES (" + data::Placeholders(cols.size()) + ")",
                   values);
}

// Every text of the pages a viewer holds, in reading order.
QStringList pageTexts(report::ReportViewer* v) {
    QStringList out;
    for (const report::Page& p : v->pages()) out << p.texts();
    return out;
}

// The text printed by the field of that column on the first page; empty when it is not there.
QString printed(report::ReportViewer* v, const QString& column) {
    if (v->pages().isEmpty()) return "<no page>";
    const QList<report::PlacedItem> items = v->pages().first().named("fld" + column);
    return items.isEmpty() ? QString("<none>") : items.first().text;
}

class AssessmentPrint : public mastersfx::MastersTest {
protected:
    void SetUp() override {
        start({"patient_free", "loginprofile", "ErrorLog"}, {.CurUser = "velkor", .SessionLogID = 3});
        register_patients_forms();
        report::clearPrintLog();
        storedRow(12, "Nasreen Akhtar", "Multan");
        storedRow(13, "Ghulam Rasool", "Okara");
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QApplication::processEvents();
        MastersTest::TearDown();
    }
    // The assessment form, with the assessment of that number loaded.
    QWidget* assessment(int aid) {
        QWidget* f = ui::FormRegistry::open("frmPatientFree");
        click(f, "AMButton(4)");
        type(f, "txtAID", QString::number(aid + 1));
        click(f, "AMButton(3)");
        EXPECT_EQ(text(f, "txtAID"), QString::number(aid));
        return f;
    }
    static QWidget* printForm() { return ui::FormRegistry::instance("Rpt_Pat_Free"); }
    static report::ReportViewer* viewer() { return need<report::ReportViewer>(printForm(), "CRViewer1"); }
};

TEST_F(AssessmentPrint, PrintShowsTheStoredRowNotTheScreen) {
    QWidget* f = assessment(12);
    type(f, "txtPatName", "Changed but not saved");

    click(f, "AMButton(5)");

    ASSERT_NE(printForm(), nullptr);
    EXPECT_EQ(printForm()->windowTitle(), "Bill Report");
    EXPECT_EQ(text(printForm(), "txtBillNo"), "");  // the number handed over is not written there
    report::ReportViewer* v = viewer();
    EXPECT_EQ(v->zoom(), 100);
    EXPECT_TRUE(v->printButtonVisible());
    EXPECT_TRUE(v->exportButtonVisible());
    ASSERT_EQ(v->pageCount(), 1);
    EXPECT_EQ(printed(v, "AID"), "12");
    EXPECT_EQ(printed(v, "PatName"), "Nasreen Akhtar");
    EXPECT_EQ(printed(v, "PatCity"), "Multan");
    EXPECT_EQ(printed(v, "SelfIncome"), "15000");
    EXPECT_EQ(printed(v, "ValueHouse"), "2500000");
    EXPECT_EQ(printed(v, "Eby"), "first.saver");
    EXPECT_FALSE(pageTexts(v).contains("Changed but not saved"));
    EXPECT_TRUE(v->pages().first().hasText("MEANS ASSESSMENT FOR FREE TREATMENT"));
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(AssessmentPrint, AnUnsavedNumberShowsTheDocumentWithoutData) {
    QWidget* f = ui::FormRegistry::open("frmPatientFree");
    EXPECT_EQ(text(f, "txtAID"), "14");
    click(f, "AMButton(5)");
    report::ReportViewer* v = viewer();
    ASSERT_GE(v->pageCount(), 1);
    EXPECT_TRUE(v->pages().first().hasText("MEANS ASSESSMENT FOR FREE TREATMENT"));
    EXPECT_EQ(printed(v, "PatName"), "<none>");
    EXPECT_TRUE(ui::script::shown().empty());

    // A number box holding no number prints nothing and says why.
    click(printForm(), "AMButton(2)");
    QApplication::processEvents();
    ASSERT_EQ(printForm(), nullptr);
    click(f, "AMButton(4)");
    type(f, "txtAID", "twelve");
    click(f, "AMButton(5)");
    EXPECT_EQ(ui::script::texts(), QStringList{kConversion});
    EXPECT_EQ(printForm(), nullptr);
}

TEST_F(AssessmentPrint, TheTypedNumberIsConvertedAndTextThatIsNoNumberKeepsTheViewer) {
    QWidget* f = assessment(13);
    click(f, "AMButton(5)");
    QWidget* p = printForm();
    ASSERT_EQ(printed(viewer(), "PatName"), "Ghulam Rasool");
    const report::Document* shownFirst = viewer()->reportSource();

    struct Case {
        const char* typed;
        bool enter;  // Enter in the box, else "Search"
        QString shows;
        bool refused;
    };
    const Case cases[] = {
        {" 12 ", false, "Nasreen Akhtar", false}, {"13", true, "Ghulam Rasool", false},
        {"12abc", false, "Ghulam Rasool", true},  {"abc", true, "Ghulam Rasool", true},
        {"", false, "Ghulam Rasool", true},       {"12", true, "Nasreen Akhtar", false},
        {"99", false, "<none>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.enter ? " Enter" : " Search"));
        ui::script::clear();
        type(p, "txtBillNo", c.typed);
        if (c.enter) pressEnter(p, "txtBillNo");
        else click(p, "AMButton(1)");
        EXPECT_EQ(ui::script::texts(), c.refused ? QStringList{kConversion} : QStringList{});
        EXPECT_EQ(printed(viewer(), "PatName"), c.shows);
        EXPECT_EQ(viewer()->reportSource(), shownFirst);  // one document, bound anew
    }
    EXPECT_EQ(testdb::count("ErrorLog"), 0);

    // "CLEAR" empties the box and leaves the viewer; printing again reuses the open print form.
    type(p, "txtBillNo", "13");
    click(p, "AMButton(0)");
    EXPECT_EQ(text(p, "txtBillNo"), "");
    EXPECT_EQ(printed(viewer(), "PatName"), "<none>");
    click(f, "AMButton(5)");
    EXPECT_EQ(printForm(), p);
    EXPECT_EQ(printed(viewer(), "PatName"), "Ghulam Rasool");
    EXPECT_EQ(text(p, "txtBillNo"), "");
}

TEST_F(AssessmentPrint, ASelectionThatFailsShowsItsDescriptionAloneAndKeepsTheViewer) {
    QWidget* f = assessment(12);
    click(f, "AMButton(5)");
    ASSERT_EQ(printed(viewer(), "PatName"), "Nasreen Akhtar");
    ui::script::clear();
    {
        testdb::Renamed gone("patient_free");
        type(printForm(), "txtBillNo", "13");
        click(printForm(), "AMButton(1)");
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    const QString shown = ui::script::texts()[0];
    EXPECT_TRUE(shown.contains("patient_free")) << shown.toStdString();
    EXPECT_FALSE(shown.startsWith("Error "));
    EXPECT_FALSE(shown.contains(" in procedure "));
    EXPECT_EQ(printed(viewer(), "PatName"), "Nasreen Akhtar");
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(AssessmentPrint, TheViewerPrintsAndExportsThePdf) {
    QWidget* f = assessment(12);
    click(f, "AMButton(5)");
    report::ReportViewer* v = viewer();

    need<QToolButton>(v, "printButton")->click();
    const report::PrintJob job = report::lastPrint();
    ASSERT_EQ(job.copies, 1);
    ASSERT_EQ(job.pages.size(), 1);
    EXPECT_EQ(job.pages.first().named("fldPatName").value(0).text, "Nasreen Akhtar");

    QTemporaryDir dir;
    const QString path = dir.filePath("assessment.pdf");
    // The viewer asks for the file; the dialog is answered as a user would.
    QTimer::singleShot(0, [path] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->selectFile(path);
        QMetaObject::invokeMethod(dlg, "accept");
    });
    need<QToolButton>(v, "exportButton")->click();
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(ui::script::shown().empty());
}

}  // namespace
