// The command guards as the toolbar and the menu reach them: the workstation's service right read
// from login_system_rights, the item's own Enabled state with or without "You have no authority",
// the opening styles through the form registry, and the toolbar strip itself.
#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "core/startup/Globals.h"
#include "core/mainwindow/MainToolbar.h"
#include "core/mainwindow/MainWindow.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/mainwindow/MenuTable.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

namespace {

struct Opened {
    int created = 0;
    int cleared = 0;
};
QMap<QString, Opened>& opened() {
    static QMap<QString, Opened> m;
    return m;
}

// Stand-ins for the forms of the other areas: they count their creation and their Clear.
class FakeForm : public QWidget {
    Q_OBJECT
public:
    explicit FakeForm(const QString& name) : name_(name) { ++opened()[name_].created; }
    Q_INVOKABLE void Clear() { ++opened()[name_].cleared; }

private:
    QString name_;
};

class FakeDialog : public QDialog {
    Q_OBJECT
public:
    explicit FakeDialog(const QString& name) : name_(name) {
        ++opened()[name_].created;
        QTimer::singleShot(0, this, &QDialog::accept);  // the user closes it at once
    }
    Q_INVOKABLE void Clear() { ++opened()[name_].cleared; }

private:
    QString name_;
};

// Every form the table names, except the ones a test keeps unregistered.
void registerFakes() {
    for (const core::MenuEntry& e : core::menuTable()) {
        const QString name = e.formName();
        if (name.isEmpty() || name == "STR_RPT_CURSTK") continue;
        if (e.modal())
            ui::FormRegistry::add(name, [name] { return new FakeDialog(name); }, true);
        else
            ui::FormRegistry::add(name, [name] { return new FakeForm(name); }, false);
    }
}

class GuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetSession();
        testdb::openMain();
        testdb::truncate({"login_system_rights", "ErrorLog"});
        core::session().WorkstationID = "TESTPC";
        ui::FormRegistry::closeAll();
        registerFakes();
        opened().clear();
        window.setCentralWidget(area = new QMdiArea);
        ui::FormRegistry::setMdiArea(area);
        core::buildMenusFromTable(&window);
        core::buildToolbar(&window);
        ui::script::clear();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        ui::FormRegistry::setMdiArea(nullptr);
        ui::script::clear();
    }
    void grant(const QString& service, const QString& computer = "TESTPC", int srNo = -1) {
        if (srNo < 0)
            core::MainConn.Execute("INSERT INTO login_system_rights (ComputerID, Service) VALUES (?, ?)",
                                   {computer, service});
        else
            core::MainConn.Execute("INSERT INTO login_system_rights (SrNo, ComputerID, Service) VALUES (?, ?, ?)",
                                   {srNo, computer, service});
    }
    void disable(const QString& control) {
        QAction* a = core::menuItem(&window, control);
        ASSERT_NE(a, nullptr) << control.toStdString();
        a->setEnabled(false);
    }
    void click(int index) {
        auto* b = window.findChild<QToolButton*>(QString("AMButton_%1").arg(index));
        ASSERT_NE(b, nullptr);
        b->click();
    }
    int created(const QString& form) const { return opened().value(form).created; }
    bool isMaximised(const QString& form) const {
        QWidget* w = ui::FormRegistry::instance(form);
        auto* sub = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
        return sub && sub->isMaximized();
    }

    QMainWindow window;
    QMdiArea* area = nullptr;
};

const QString kRefusal = "Your system has no right for this service \r\n Please contact to accounts dept";

TEST_F(GuardTest, ServiceRightGrantsARowOfThisWorkstationWithTheCaptionAsTheDatabaseComparesItAndANonZeroSrNo) {
    struct Case {
        const char* name;
        const char* control;
        const char* form;
        QString service;  // the row inserted; empty = none
        QString computer;
        int srNo;         // -1 = the number the table gives
        bool granted;
    };
    const Case cases[] = {
        {"no row", "mnuMedVc", "MedVoucherRep", "", "TESTPC", -1, false},
        {"row of this workstation", "mnuMedVc", "MedVoucherRep", "Medicine Voucher", "TESTPC", -1, true},
        {"row of another workstation", "mnuMedVc", "MedVoucherRep", "Medicine Voucher", "OTHERPC", -1, false},
        {"row with SrNo 0", "mnuMedVc", "MedVoucherRep", "Medicine Voucher", "TESTPC", 0, false},
        {"caption in other letter case", "mnuMedVc", "MedVoucherRep", "medicine voucher", "TESTPC", -1, true},
        {"caption with a trailing blank", "mnuMedVc", "MedVoucherRep", "Medicine Voucher ", "TESTPC", -1, true},
        {"a Patient row is not Patient Information", "mnuPatientInformation", "Pat_BioDataAdmin", "Patient",
         "TESTPC", -1, false},
        {"one blank in Advance  Summary", "RptPateAdv", "Indr_Rpt_CashSmry", "Advance Summary", "TESTPC", -1, false},
        {"Advance  Summary with its two blanks", "RptPateAdv", "Indr_Rpt_CashSmry", "Advance  Summary", "TESTPC", -1,
         true},
        {"Vouchers RPT without its row", "RptToken", "RptVouchers", "Vouchers", "TESTPC", -1, false},
        {"Logins", "mnuNewLogin", "L_Logins", "Logins", "TESTPC", -1, true},
        {"LOGINS in capitals", "mnuNewLogin", "L_Logins", "LOGINS", "TESTPC", -1, true},
        {"another caption", "mnuNewLogin", "L_Logins", "Login", "TESTPC", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testdb::truncate({"login_system_rights"});
        ui::FormRegistry::closeAll();
        opened().clear();
        ui::script::clear();
        if (!c.service.isEmpty()) grant(c.service, c.computer, c.srNo);

        core::runMenuCommand(&window, c.control);

        EXPECT_EQ(created(c.form), c.granted ? 1 : 0);
        if (c.granted) {
            EXPECT_TRUE(ui::script::shown().empty());
        } else {
            ASSERT_EQ(ui::script::shown().size(), 1u);
            EXPECT_EQ(ui::script::shown()[0].text, kRefusal);
            EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
            EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        }
    }
}

TEST_F(GuardTest, ServiceRightReachesTheStatementAsValuesAndRefusesWhenTheLookupFails) {
    core::session().WorkstationID = "O'BRIEN-PC";
    grant("Dr Voucher", "O'BRIEN-PC");
    core::menuItem(&window, "mnuDrVc")->trigger();
    EXPECT_EQ(created("Form3_DrVc"), 1);
    EXPECT_TRUE(ui::script::shown().empty());

    // A right that could not be read is refused like a missing one, with the refusal alone; the
    // failure is written to the error log where the server takes the row.
    for (const bool connectionGone : {false, true}) {
        SCOPED_TRACE(connectionGone ? "connection gone" : "table away");
        ui::FormRegistry::closeAll();
        ui::script::clear();
        {
            std::unique_ptr<testdb::Renamed> away;
            if (connectionGone) core::MainConn.Close();
            else away = std::make_unique<testdb::Renamed>("login_system_rights");
            core::runMenuCommand(&window, "mnuDrVc");  // granted while the right can be read
        }
        EXPECT_EQ(created("Form3_DrVc"), 1);
        ASSERT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join(" / ").toStdString();
        EXPECT_EQ(ui::script::shown()[0].text, kRefusal);
        EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
        testdb::openMain();
        // One row, the table's: with the connection gone the row goes to the local log.
        EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'ChkServiceRight' AND FormName = 'MDIForm1'"), 1);
    }
}

// A button whose command's item is disabled gets the command's own answer: its refusal, or nothing.
TEST_F(GuardTest, ToolbarButtonOfADisabledItemRefusesAsItsCommandDoes) {
    struct Case {
        int button;
        const char* control;
        const char* form;
        const char* service;  // granted to the workstation first; "" = none granted
        QStringList texts;
        QString title;
    };
    const QString none;
    const Case cases[] = {
        {4, "mnuToken", "Form1", "Vouchers", {"You have no authority"}, "Velkor"},
        {0, "mnuPatient", "Form2", "Patient", {"You have no authority"}, "Velkor"},
        {2, "mnuSummarySheet", "B_SummarySheet", "Summary Sheet", {"You have no authority"}, "Velkor"},
        {2, "mnuSummarySheet", "B_SummarySheet", "", {kRefusal}, "Norvex"},  // the service right comes first
        {1, "mnuAcFindAc", "Ac_Fnd_Party", "", {"You have no authority"}, "Velkor"},
        {6, "mnuLedgerAc", "Ac_Ledger", "", {"You have no authority"}, "Velkor"},
        {7, "mnuFindVoucher", "Ac_FindVc", "", {"You have no authority"}, "Norvex"},
        {8, "mnuACVoucherEntery", "Ac_VcEntery", "", {"You have no authority"}, "Velkor"},
        {3, "mnuPatientSearch", "frmPatientSearch", "", {}, none},
        {5, "mnuGenerateReport", "frmLabReport", "", {}, none},
        {9, "mnuPatientPackage", "frmPatientFree", "Patient Free", {}, none},
        {10, "mnuLocations", "frmLocations", "Locations", {}, none},
        {10, "mnuLocations", "frmLocations", "", {kRefusal}, "Norvex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("button ") + std::to_string(c.button) + " " + c.service);
        testdb::truncate({"login_system_rights"});
        ui::script::clear();
        opened().clear();
        if (*c.service) grant(c.service);
        disable(c.control);

        click(c.button);

        EXPECT_EQ(created(c.form), 0);
        EXPECT_EQ(ui::script::texts(), c.texts);
        if (!c.texts.isEmpty()) {
            EXPECT_EQ(ui::script::shown()[0].title, c.title);
            EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        }
        core::menuItem(&window, c.control)->setEnabled(true);
    }
}

TEST_F(GuardTest, ToolbarButtonsOpenTheirCommandsFormsInTheirStyles) {
    for (const char* service : {"Patient", "Summary Sheet", "Vouchers", "Patient Free", "Locations"}) grant(service);
    struct Case {
        int button;
        const char* form;
        bool maximised;
        int clears;
    };
    const Case cases[] = {
        {0, "Form2", false, 0},        {1, "Ac_Fnd_Party", false, 0},    {2, "B_SummarySheet", false, 0},
        {3, "frmPatientSearch", true, 1}, {4, "Form1", false, 0},       {5, "frmLabReport", true, 1},
        {6, "Ac_Ledger", false, 0},    {7, "Ac_FindVc", false, 0},       {8, "Ac_VcEntery", false, 0},
        {9, "frmPatientFree", true, 1}, {10, "frmLocations", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        click(c.button);
        EXPECT_EQ(created(c.form), 1);
        EXPECT_EQ(opened().value(c.form).cleared, c.clears);
        EXPECT_EQ(isMaximised(c.form), c.maximised);
    }
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(ui::FormRegistry::openForms().size(), 11);

    // "Operation" has no command.
    window.findChild<QToolButton*>("AMButton5")->click();
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(ui::FormRegistry::openForms().size(), 11);
}

TEST_F(GuardTest, ChoosingAnOpenFormAgainReusesItAndResetsIt) {
    core::runMenuCommand(&window, "mnuSampleTaking");
    QWidget* first = ui::FormRegistry::instance("frmSampleTaking");
    ASSERT_NE(first, nullptr);
    qobject_cast<QMdiSubWindow*>(first->parentWidget())->showNormal();
    core::runMenuCommand(&window, "mnuSampleTaking");
    EXPECT_EQ(ui::FormRegistry::instance("frmSampleTaking"), first);
    EXPECT_EQ(created("frmSampleTaking"), 1);
    EXPECT_EQ(opened().value("frmSampleTaking").cleared, 2);
    EXPECT_TRUE(isMaximised("frmSampleTaking"));
    EXPECT_EQ(area->activeSubWindow(), first->parentWidget());

    // A plain "show" form is brought forward with what it holds.
    core::runMenuCommand(&window, "mnuServices");
    core::runMenuCommand(&window, "mnuServices");
    EXPECT_EQ(created("B_Service"), 1);
    EXPECT_EQ(opened().value("B_Service").cleared, 0);

    // A dialog runs to its end; the next opening starts a new one.
    grant("Patient Information");
    core::runMenuCommand(&window, "mnuPatientInformation");
    core::runMenuCommand(&window, "mnuPatientInformation");
    EXPECT_EQ(created("Pat_BioDataAdmin"), 2);
    EXPECT_EQ(ui::FormRegistry::instance("Pat_BioDataAdmin"), nullptr);
}

TEST_F(GuardTest, ErrorsWhileOpeningFollowEachCommandsHandling) {
    auto failing = [] () -> QWidget* { throw rt::RuntimeError(5, "Form failed to load"); };
    ui::FormRegistry::add("Form2", failing);
    ui::FormRegistry::add("Form1", failing);
    ui::FormRegistry::add("STRTEMUPD", failing, true);
    ui::FormRegistry::add("B_Doctor", failing);
    grant("Patient");
    grant("Vouchers");

    core::runMenuCommand(&window, "mnuPatient");
    core::runMenuCommand(&window, "mnuToken");
    core::runMenuCommand(&window, "qstrup");
    core::runMenuCommand(&window, "mnuDoctors");

    EXPECT_EQ(ui::script::texts(),
              QStringList({"Error 5 (Form failed to load) in procedure mnuPatient_Click of Form MDIForm1",
                           "Form failed to load in procedure mnuToken_Click of Form MDIForm1",
                           "Error 5 (Form failed to load) in procedure mnuDoctors_Click of Form MDIForm1"}));
    // Only "Vouchers" logs its error, with the step it reached.
    ASSERT_EQ(testdb::count("ErrorLog"), 1);
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', ProcedureName, LNo, FormName) FROM ErrorLog").toString(),
              "mnuToken_Click|30|MDIForm1");
}

TEST_F(GuardTest, CommandsWithoutAFormOrWithAFormNotBuilt) {
    for (const char* control : {"mnuDateClosing", "mnuLabTests", "RptMarketingOfficers", "RptDisease",
                                "RptDepartments", "RptSpecialization", "RptCorportes", "RptIndoorReports"})
        core::runMenuCommand(&window, control);
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_TRUE(ui::FormRegistry::openForms().isEmpty());

    core::runMenuCommand(&window, "RPTcurrentStock");
    EXPECT_EQ(ui::script::texts(), QStringList({"The form STR Current Stock is not available in this version of the program."}))
        << "the command's caption, not the form's internal name";
}

TEST_F(GuardTest, ExitAsksAndClosesTheWindowOnlyOnYes) {
    window.show();
    ui::script::answer(ui::vbNo);
    core::runMenuCommand(&window, "mnuExit");
    EXPECT_TRUE(window.isVisible());
    ui::script::answer(ui::vbYes);
    core::menuItem(&window, "mnuExit")->trigger();
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(ui::script::shown().size(), 2u);
    EXPECT_EQ(ui::script::shown()[0].text, "         Are You sure to Exit");
    EXPECT_EQ(ui::script::shown()[0].title, "Exit");
}

TEST_F(GuardTest, ToolbarCommandHidesAndShowsTheStripWithItsYearLabel) {
    auto* strip = window.findChild<QToolBar*>("Picture1");
    auto* year = window.findChild<QLabel*>("lblYear");
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(year, nullptr);
    window.resize(1600, 500);  // wide enough for the whole strip, so nothing goes to its overflow
    window.show();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(year->isVisible());
    for (const core::ToolbarButton& b : core::toolbarButtons())
        EXPECT_EQ(window.findChild<QToolButton*>(QString("AMButton_%1").arg(b.index))->text(), b.caption);

    core::runMenuCommand(&window, "ToolBaR");
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(year->isVisible());
    core::runMenuCommand(&window, "ToolBaR");
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(year->isVisible());
    EXPECT_TRUE(ui::script::shown().empty());
}

// The main window as the login opens it: its menu rights decide what the toolbar's commands do.
TEST_F(GuardTest, MainWindowToolbarFollowsTheLoginsMenuRights) {
    QTemporaryDir work;
    core::session().WorkFolder = work.path();
    core::session().CurUser = "cashier";
    core::session().CurLoginTo = "HOSPITAL";
    core::session().CurFYear = "2017-2018";
    testdb::truncate({"LoginRights", "loginprofile", "ColorScheme"});
    for (const char* caption : {"Patient Search", "Find Voucher"})
        core::MainConn.Execute("INSERT INTO LoginRights (SrNo, DisplayMnu, updLogin) VALUES (0, ?, ?)",
                               {caption, core::session().CurUser});
    grant("Vouchers");
    auto* main = new MainWindow;
    main->MDIForm_Load();
    main->timer()->stop();
    ui::script::clear();

    auto clickOn = [&](int index) { main->findChild<QToolButton*>(QString("AMButton_%1").arg(index))->click(); };
    clickOn(4);  // RECEIPT without the "Vouchers" menu right
    EXPECT_EQ(ui::script::texts(), QStringList({"You have no authority"}));
    EXPECT_EQ(created("Form1"), 0);
    clickOn(3);
    EXPECT_EQ(created("frmPatientSearch"), 1);
    EXPECT_EQ(opened().value("frmPatientSearch").cleared, 1);
    clickOn(7);
    EXPECT_EQ(created("Ac_FindVc"), 1);
    EXPECT_EQ(ui::script::shown().size(), 1u);
    // The menu item itself cannot be chosen while disabled; its shortcut is there for when it is enabled.
    EXPECT_FALSE(core::menuItem(main, "mnuToken")->isEnabled());
    EXPECT_EQ(core::menuItem(main, "mnuToken")->shortcut(), QKeySequence("Ctrl+F1"));
    delete main;
}

}  // namespace

#include "test_toolbar.moc"
