// The means assessment driven as the staff use it, against the real server: the number shown on
// opening, the save of every box into its column, stepping through the saved assessments, the update
// and who may make it, old rows without the later columns, a NULL where none belongs, and opening
// from the main window.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/startup/Session.h"
#include "patients/MeansAssessment.h"
#include "patients/MeansAssessmentRecord.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/MastersFixture.h"
#include "tests/support/SteppingCases.h"
#include "tests/support/TestDb.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "[\"" << l.join("\", \"").toStdString() << "\"]"; }
QT_END_NAMESPACE

using namespace ui::drive;
using patients::AssessmentBox;
using patients::assessmentBoxes;
using patients::boxName;

namespace {

const QString kRefused = "Can not Update";
const QString kNoRowError =
    "Either BOF or EOF is True- or the current record has been deleted. Requested operation requires a current "
    "record. in procedure SaveValues of Form frmPatientFree";

data::Connection& side() {
    static data::Connection* c = [] {
        auto* conn = new data::Connection;
        conn->Open(testdb::serverParams(testdb::suiteDatabase()));
        return conn;
    }();
    return *c;
}

// A row as another workstation left it: the first screen's columns empty but the patient's name, and
// (unless told) NULL in the columns added later, as in rows saved before they came.
void storedRow(int aid, const QString& name, bool laterFilled = false) {
    QStringList cols{"AID"};
    QVariantList values{aid};
    for (const AssessmentBox& b : assessmentBoxes()) {
        if (b.later && !laterFilled) continue;
        cols << b.column;
        values << (QLatin1String(b.column) == "PatName" ? name : QString("stored ") + b.column);
    }
    side().Execute("INSERT INTO patient_free (" + cols.join(',') + ",Eby,Edate) VALUES (" +
                       data::Placeholders(cols.size() + 2) + ")",
                   values + QVariantList{"first.saver", "2018-01-02 03:04:05"});
}

QString column(int aid, const QString& col) {
    return testdb::scalar("SELECT CAST(" + col + " AS CHAR) FROM patient_free WHERE AID = ?", {aid}).toString();
}

QStringList activity() {
    QStringList out;
    data::Recordset rs = side().Query("SELECT Operations FROM loginprofile ORDER BY LgDate, Operations");
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
    return out;
}

// A distinct text per box, to see each land in its own column and come back to its own box.
QString distinct(const AssessmentBox& b) { return QString("%1 o'%2").arg(b.column).arg(int(b.panel)); }

class MeansAssessmentTest : public mastersfx::MastersTest {
protected:
    void SetUp() override {
        start({"patient_free", "loginprofile", "ErrorLog"}, {.CurUser = "clerk", .SessionLogID = 3});
        site_ = settings::site();
        settings::Site s = site_;
        s.maintenanceUser = "Velkor";
        s.patientFreeUpdateLogin = "assessor";
        settings::setSite(s);
    }
    void TearDown() override {
        form_.reset();
        settings::setSite(site_);
        MastersTest::TearDown();
    }
    MeansAssessment* open() {
        form_ = std::make_unique<MeansAssessment>();
        form_->show();
        return form_.get();
    }
    QWidget* f() { return form_.get(); }
    void fillAll() {
        for (const AssessmentBox& b : assessmentBoxes()) type(f(), boxName(b), distinct(b));
    }
    // The first load unlocks the number box; then a number is typed and looked up through a step.
    void load(int aid) {
        click(f(), "AMButton(4)");
        type(f(), "txtAID", QString::number(aid + 1));
        click(f(), "AMButton(3)");
        ASSERT_EQ(text(f(), "txtAID"), QString::number(aid));
    }

    std::unique_ptr<MeansAssessment> form_;
    settings::Site site_;
};

TEST_F(MeansAssessmentTest, OpensWithTheExpectedNumberInNewMode) {
    open();
    EXPECT_EQ(text(f(), "txtAID"), "0");
    EXPECT_EQ(text(f(), "AMButton(1)"), "&SAVE");
    EXPECT_TRUE(need<QLineEdit>(f(), "txtAID")->isReadOnly());
    EXPECT_EQ(text(f(), "lblFormCaption"), "PATIENT FREE");
    form_.reset();

    storedRow(41, "Bashir");
    storedRow(7, "Kulsoom");
    open();
    EXPECT_EQ(text(f(), "txtAID"), "42");
    EXPECT_EQ(text(f(), "AMButton(1)"), "&SAVE");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(MeansAssessmentTest, SaveStoresEveryBoxInItsColumnAndLoadBringsItBack) {
    storedRow(4, "Earlier");
    open();
    fillAll();
    type(f(), "txtGender", "");  // an empty box is an empty text, never NULL
    const QString tooLong(250, 'x');
    type(f(), "txtLoanFor", tooLong);
    type(f(), "txtAddress", "Street 4\nBlock " + tooLong);

    click(f(), "AMButton(1)");

    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    ASSERT_EQ(testdb::count("patient_free"), 2);
    const int aid = testdb::scalar("SELECT MAX(AID) FROM patient_free").toInt();
    EXPECT_EQ(aid, 5);
    for (const AssessmentBox& b : assessmentBoxes()) {
        SCOPED_TRACE(b.column);
        QString want = distinct(b);
        if (QLatin1String(b.column) == "Gender") want = "";
        if (QLatin1String(b.column) == "LoanFor") want = tooLong.left(200);
        if (QLatin1String(b.column) == "Address") want = ("Street 4\nBlock " + tooLong).left(200);
        EXPECT_EQ(testdb::count("patient_free", "AID = ? AND " + QString(b.column) + " = ?", {aid, want}), 1);
    }
    EXPECT_EQ(testdb::count("patient_free", "AID = ? AND PatCatagory IS NULL AND Status IS NULL AND Dsable = 0 AND "
                                            "EbyMed IS NULL AND EdateMed IS NULL AND EbyAppr IS NULL AND EdateAppr IS NULL",
                            {aid}),
              1);
    EXPECT_EQ(column(aid, "Eby"), "clerk");
    EXPECT_LE(testdb::scalar("SELECT ABS(TIMESTAMPDIFF(SECOND, Edate, NOW())) FROM patient_free WHERE AID = ?", {aid}).toInt(), 5);
    EXPECT_EQ(activity(), QStringList{" Saved - # 5"});

    // Cleared for the next one.
    EXPECT_EQ(text(f(), "txtAID"), "6");
    EXPECT_EQ(text(f(), "AMButton(1)"), "&SAVE");
    for (const AssessmentBox& b : assessmentBoxes()) EXPECT_EQ(text(f(), boxName(b)), "") << b.column;

    // Back through the number, each box shows its own column.
    click(f(), "AMButton(3)");
    EXPECT_EQ(text(f(), "txtAID"), "5");
    EXPECT_EQ(text(f(), "AMButton(1)"), "Update");
    for (const AssessmentBox& b : assessmentBoxes())
        EXPECT_EQ(text(f(), boxName(b)), column(aid, b.column)) << b.column;
    EXPECT_EQ(text(f(), "txtPatName"), distinct(assessmentBoxes()[0]));
}

TEST_F(MeansAssessmentTest, AnEmptyScreenSavesARowOfEmptyTexts) {
    open();
    click(f(), "AMButton(1)");
    ASSERT_EQ(testdb::count("patient_free"), 1);
    for (const AssessmentBox& b : assessmentBoxes())
        EXPECT_EQ(testdb::count("patient_free", QString(b.column) + " = ''"), 1) << b.column;
    EXPECT_EQ(column(1, "Eby"), "clerk");
    EXPECT_EQ(activity(), QStringList{" Saved - # 1"});
}

// The stepping table shared with the other stepping forms; the assessment form keeps its boxes when
// a step makes no look-up.
class AssessmentStepping : public steppingfx::SteppingForm {
public:
    explicit AssessmentStepping(QWidget* form) : f_(form) {}
    void seed(const std::vector<int>& keys) override {
        testdb::truncate({"patient_free"});
        for (int k : keys) storedRow(k, rowText(k));
    }
    void start(const QString& key) override {
        if (need<QLineEdit>(f_, "txtAID")->isReadOnly()) click(f_, "AMButton(4)");
        type(f_, "txtAID", key);
        type(f_, "txtPatName", untouchedText());
    }
    void step(steppingfx::Step s) override { click(f_, s == steppingfx::Step::Previous ? "AMButton(3)" : "AMButton(4)"); }
    QString keyBox() override { return text(f_, "txtAID"); }
    QString shownValue() override { return text(f_, "txtPatName"); }

private:
    QWidget* f_;
};

TEST_F(MeansAssessmentTest, StepsPastEitherEndAndWraps) {
    open();
    AssessmentStepping stepping(f());
    steppingfx::checkStepping(stepping);
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(text(f(), "AMButton(1)"), "Update");
}

TEST_F(MeansAssessmentTest, ANumberWithoutARowShowsEmptyBoxesInUpdateMode) {
    storedRow(3, "Three");
    open();
    load(3);
    EXPECT_EQ(text(f(), "txtPatName"), "Three");
    type(f(), "txtAID", "12");
    click(f(), "AMButton(4)");  // nothing above 12
    EXPECT_EQ(text(f(), "txtAID"), "0");
    EXPECT_EQ(text(f(), "txtPatName"), "");
    EXPECT_EQ(text(f(), "AMButton(1)"), "Update");
    EXPECT_TRUE(ui::script::shown().empty());

    // Clearing returns to a new assessment; the number box stays open to typing.
    click(f(), "AMButton(0)");
    EXPECT_EQ(text(f(), "txtAID"), "4");
    EXPECT_EQ(text(f(), "AMButton(1)"), "&SAVE");
    EXPECT_FALSE(need<QLineEdit>(f(), "txtAID")->isReadOnly());
}

TEST_F(MeansAssessmentTest, OnlyThePermittedLoginsUpdateAndTheLoadedRowIsTheOneWritten) {
    struct Case {
        const char* login;
        bool allowed;
    };
    const Case cases[] = {{"clerk", false}, {"velkor", true}, {"VELKOR", true}, {"Assessor", true},
                          {"assessor2", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        testdb::truncate({"patient_free", "loginprofile", "ErrorLog"});
        ui::script::clear();
        storedRow(2, "Two", true);
        storedRow(6, "Six", true);
        core::session().CurUser = c.login;
        open();
        load(2);
        fillAll();
        type(f(), "txtAID", "6");  // typed after the load: not the row the update writes

        click(f(), "AMButton(1)");

        if (!c.allowed) {
            ASSERT_EQ(ui::script::texts(), QStringList{kRefused});
            EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbCritical);
            EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
            EXPECT_EQ(column(2, "PatName"), "Two");
            EXPECT_EQ(text(f(), "AMButton(1)"), "Update");
            EXPECT_EQ(text(f(), "txtSelfJob"), distinct(assessmentBoxes()[16]));
            EXPECT_TRUE(activity().isEmpty());
            continue;
        }
        ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
        for (const AssessmentBox& b : assessmentBoxes()) EXPECT_EQ(column(2, b.column), distinct(b)) << b.column;
        EXPECT_EQ(column(6, "PatName"), "Six");
        EXPECT_EQ(column(6, "SelfJob"), "stored SelfJob");
        EXPECT_EQ(column(2, "Eby"), "first.saver");
        EXPECT_EQ(column(2, "Edate"), "2018-01-02 03:04:05");
        EXPECT_EQ(testdb::count("patient_free"), 2);
        EXPECT_EQ(activity(), QStringList{" Updated - # 2"});
        EXPECT_EQ(text(f(), "AMButton(1)"), "&SAVE");
        EXPECT_EQ(text(f(), "txtAID"), "7");
    }
}

TEST_F(MeansAssessmentTest, AnUpdateAfterALoadThatFoundNothingIsAnErrorAndWritesNothing) {
    core::session().CurUser = "Velkor";
    storedRow(1, "One", true);
    storedRow(3, "Three", true);
    struct Case {
        const char* what;
        const char* typed;
        int step;  // the button that loads
    };
    const Case cases[] = {{"-1 before the first", "1", 3}, {"0 after the last", "3", 4}, {"an unknown number", "2", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"loginprofile", "ErrorLog"});
        ui::script::clear();
        open();
        click(f(), "AMButton(4)");
        type(f(), "txtAID", c.typed);
        if (c.step) click(f(), QString("AMButton(%1)").arg(c.step));
        else static_cast<MeansAssessment*>(f())->FndNavMain(2.0);
        // A row appearing under that number meanwhile is no row this form loaded.
        if (!c.step) storedRow(2, "Saved elsewhere", true);
        fillAll();

        click(f(), "AMButton(1)");

        EXPECT_EQ(ui::script::texts(), QStringList{kNoRowError});
        EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'SaveValues' AND FormName = 'frmPatientFree'"), 1);
        EXPECT_EQ(testdb::count("patient_free", "PatName LIKE 'PatName%'"), 0);
        EXPECT_TRUE(activity().isEmpty());
        EXPECT_EQ(text(f(), "AMButton(1)"), "Update");
        EXPECT_EQ(text(f(), "txtPatName"), distinct(assessmentBoxes()[0]));
        form_.reset();
        side().Execute("DELETE FROM patient_free WHERE AID = 2");
    }
}

TEST_F(MeansAssessmentTest, OldRowsLoadWithTheLaterBoxesEmptyButANullElsewhereStopsTheLoad) {
    storedRow(5, "Before the new boxes");
    open();
    load(5);
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(text(f(), "txtPatName"), "Before the new boxes");
    EXPECT_EQ(text(f(), "txtSelfCash"), "stored SelfCash");
    for (const AssessmentBox& b : assessmentBoxes()) {
        if (!b.later) continue;
        EXPECT_EQ(text(f(), boxName(b)), "") << b.column;
    }

    // A NULL in a column of the first screen, written outside the form.
    storedRow(8, "Broken", true);
    side().Execute("UPDATE patient_free SET ExpRent = NULL WHERE AID = 8");
    click(f(), "AMButton(0)");
    core::session().CurUser = "velkor";
    click(f(), "AMButton(4)");  // from the expected 9: nothing above, 0
    type(f(), "txtAID", "9");
    click(f(), "AMButton(3)");

    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid use of Null in procedure FndNavMain of Form frmPatientFree"});
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'FndNavMain' AND FormName = 'frmPatientFree'"), 1);
    // The boxes before the NULL are filled; a save cannot write this half-loaded screen over any row.
    EXPECT_EQ(text(f(), "txtPatName"), "Broken");
    EXPECT_EQ(text(f(), "txtExpRent"), "");
    ui::script::clear();
    click(f(), "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList{kNoRowError});
    EXPECT_EQ(column(5, "PatName"), "Before the new boxes");
    EXPECT_EQ(column(8, "ExpRent"), "");
}

TEST_F(MeansAssessmentTest, PatientFreeOpensFromTheMainWindowWithTheWorkstationsRight) {
    testdb::truncate({"LoginRights", "Login_System_Rights"});
    QTemporaryDir work;
    core::session().WorkFolder = work.path();
    core::session().WorkstationID = "TESTPC";
    core::session().CurUser = "recep";
    side().Execute("insert into LoginRights (DisplayMnu, updLogin) values ('Patient Free', 'recep')");
    app::registerAllForms();
    storedRow(11, "Eleven");
    MainWindow* main = MainWindow::Show();
    ui::script::clear();

    core::runMenuCommand(main, "mnuPatientPackage");
    EXPECT_EQ(ui::script::texts(),
              QStringList{"Your system has no right for this service \r\n Please contact to accounts dept"});
    EXPECT_EQ(ui::FormRegistry::instance("frmPatientFree"), nullptr);

    side().Execute("insert into Login_System_Rights (ComputerID, Service) values ('TESTPC', 'Patient Free')");
    core::runMenuCommand(main, "mnuPatientPackage");
    QWidget* form = ui::FormRegistry::instance("frmPatientFree");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(text(form, "txtAID"), "12");
    EXPECT_EQ(text(form, "AMButton(1)"), "&SAVE");
    ui::FormRegistry::closeAll();
    delete MainWindow::instance();
}

}  // namespace
