// Patient registration driven as a receptionist would, against the real server: numbering, every
// refusal in its order, the save prompt, the row and the activity line, the lists a login sees, the
// date of birth of each age unit, two workstations saving at once, and opening from the main window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "core/mainwindow/MainWindow.h"
#include "outdoor/PatientRegistration.h"
#include "platform/data/Data.h"
#include "platform/ui/Controls.h"
#include "tests/support/BeepLog.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using outdoorfx::serverNow;
using outdoorfx::sideExec;

namespace {

QStringList entries(QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

class Registration : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        testdb::truncate({"LoginRights", "Login_System_Rights"});
        core::session().WorkFolder = work.path();
        core::session().WorkstationID = "TESTPC";
        app::registerAllForms();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        delete MainWindow::instance();
        OutdoorTest::TearDown();
    }

    // The main window of the signed-in user, then the form opened in it.
    PatientRegistration* open(const outdoorfx::Login& login = {}) {
        outdoorfx::signIn(login);
        MainWindow::Show();
        auto* f = qobject_cast<PatientRegistration*>(ui::FormRegistry::open("Form2"));
        EXPECT_NE(f, nullptr);
        ui::script::clear();
        return f;
    }
    // Every basic field filled as the receptionist types them.
    static void fillPatient(PatientRegistration* f) {
        type(f, "txtPName", "Ali Raza");
        type(f, "txtSO", "Ahmed Raza");
        type(f, "txtNID", "35202-1234567-1");
        type(f, "txtage", "30");
        type(f, "txtAdress", "House 1, Street 2");
        type(f, "txtPhone", "03001234567");
        type(f, "txtComents", "walk-in");
    }
    static int patients() { return testdb::count("Patient_Information"); }
    static QString activity() {
        return testdb::scalar("select group_concat(Operations order by LgDate separator '|') from loginprofile "
                              "where Operations like 'Saved%'")
            .toString();
    }

    QTemporaryDir work;
    BeepLog beeps;
};

TEST_F(Registration, NumbersFromThousandAndTakesTheNumberAgainAtSave) {
    PatientRegistration* f = open();
    EXPECT_EQ(text(f, "txtregid"), "1000");
    EXPECT_EQ(text(f, "txtPatienID"), "OPD-1000");
    fillPatient(f);
    click(f, "cmdSAVE");
    EXPECT_EQ(testdb::scalar("select P_RegID from Patient_Information where P_ID=1000").toString(), "OPD-1000");
    EXPECT_EQ(text(f, "txtPatienID"), "OPD-1001") << "the emptied form shows the next number";

    sideExec("insert into Patient_Information (P_ID,P_RegID,P_Name) values (1234,'OPD-1234','Old')");
    click(f, "cmdClear");  // Yes by default
    EXPECT_EQ(text(f, "txtPatienID"), "OPD-1235");
    fillPatient(f);
    // Another workstation registers while this form shows 1235: the save takes the number afresh.
    sideExec("insert into Patient_Information (P_ID,P_RegID,P_Name) values (1235,'OPD-1235','Other')");
    click(f, "cmdSAVE");
    EXPECT_EQ(testdb::scalar("select P_Name from Patient_Information where P_ID=1236").toString(), "Ali Raza");
    EXPECT_EQ(testdb::scalar("select P_RegID from Patient_Information where P_ID=1236").toString(), "OPD-1236");
}

TEST_F(Registration, EachRefusalInItsOrderWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(PatientRegistration*)> spoil;
        QString text;  // empty: no message
        int icon;
        QString title;
        bool beeps;
    };
    const Case cases[] = {
        // The closed year comes before every check, even an empty form's.
        {"closed year", [](PatientRegistration* f) { core::session().YearOpen = 0; type(f, "txtPName", ""); },
         "Voucher Can not Save in 2016-2017", ui::vbCritical, "Velkor", false},
        {"no name", [](PatientRegistration* f) { type(f, "txtPName", ""); }, "Please enter all basic information ",
         ui::vbInformation, "Velkor", true},
        {"no father's name", [](PatientRegistration* f) { type(f, "txtSO", ""); }, "Please enter all basic information ",
         ui::vbInformation, "Velkor", true},
        {"no age", [](PatientRegistration* f) { type(f, "txtage", ""); }, "Please enter all basic information ",
         ui::vbInformation, "Velkor", true},
        {"no address", [](PatientRegistration* f) { type(f, "txtAdress", ""); }, "Please enter all basic information ",
         ui::vbInformation, "Velkor", true},
        {"no area to choose", [](PatientRegistration* f) { ui::drive::need<QComboBox>(f, "cmbArea")->clear(); }, "Please enter all basic information ",
         ui::vbInformation, "Velkor", true},
        // An age that is no age is refused aloud, not by the beep alone.
        {"age in letters", [](PatientRegistration* f) { type(f, "txtage", "ab"); }, "Invalid Age", ui::vbInformation, "Velkor", true},
        {"age below nought", [](PatientRegistration* f) { type(f, "txtage", "-5"); }, "Invalid Age", ui::vbInformation, "Velkor",
         true},
        // The phone is checked before the title: only its message shows.
        {"phone of 10", [](PatientRegistration* f) { type(f, "txtPhone", "0300123456"); ui::setListIndex(ui::drive::need<QComboBox>(f, "CmbWDS"), -1); },
         "Invalid Phone No", ui::vbInformation, "Norvex", false},
        {"no title", [](PatientRegistration* f) { ui::setListIndex(ui::drive::need<QComboBox>(f, "CmbWDS"), -1); }, "Plz Select Title Type", ui::vbInformation,
         "Velkor", false},
        {"no date", [](PatientRegistration* f) { ui::drive::need<ui::TextBox>(f, "txtDate")->clear(); }, "Please Enter Date", ui::vbInformation, "Velkor", false},
        {"another login than the main window's", [](PatientRegistration*) { core::session().CurUser = "intruder"; },
         "Can not Save Voucher . Restart your program", ui::vbCritical, "Velkor", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PatientRegistration* f = open({.year = "2016-2017"});
        fillPatient(f);
        c.spoil(f);
        const QString nameBefore = text(f, "txtPName");
        beeps.clear();
        ui::script::clear();
        click(f, "cmdSAVE");
        if (c.text.isEmpty()) {
            EXPECT_TRUE(ui::script::shown().empty());
        } else {
            ASSERT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join(" / ").toStdString();
            EXPECT_EQ(ui::script::shown()[0].text, c.text);
            EXPECT_EQ(ui::script::shown()[0].icon(), c.icon);
            EXPECT_EQ(ui::script::shown()[0].title, c.title);
        }
        EXPECT_EQ(beeps.requests().size(), c.beeps ? 1u : 0u);
        if (c.beeps && !beeps.requests().empty()) {
            EXPECT_EQ(beeps.requests()[0], (sys::BeepRequest{400, 50}));
        }
        EXPECT_EQ(patients(), 0);
        EXPECT_EQ(text(f, "txtPName"), nameBefore) << "a refusal leaves the form as it was";
        ui::FormRegistry::closeAll();
        delete MainWindow::instance();
    }
}

TEST_F(Registration, AFatherOfDashPassesWithoutATitleAndElevenCharactersOfAnyKindAreAPhone) {
    PatientRegistration* f = open();
    fillPatient(f);
    type(f, "txtSO", "-");
    ui::setListIndex(ui::drive::need<QComboBox>(f, "CmbWDS"), -1);
    type(f, "txtPhone", "phone: none");
    click(f, "cmdSAVE");
    EXPECT_EQ(patients(), 1);
    EXPECT_EQ(testdb::scalar("select WSD from Patient_Information").toString(), "");
    EXPECT_EQ(testdb::scalar("select P_Phone from Patient_Information").toString(), "phone: none");
}

TEST_F(Registration, NoAtTheSavePromptEmptiesTheFormAndWritesNothing) {
    PatientRegistration* f = open();
    fillPatient(f);
    ui::script::answer(ui::vbNo);
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts(), QStringList{"         Are You sure to save  record"});
    EXPECT_EQ(ui::script::shown()[0].title, "Save");
    EXPECT_EQ(patients(), 0);
    EXPECT_EQ(activity(), "");
    EXPECT_EQ(text(f, "txtPName"), "");
    EXPECT_EQ(text(f, "txtage"), "");
    EXPECT_TRUE(ui::drive::need<ui::DateBox>(f, "dtpDOB")->isEmpty());
    EXPECT_EQ(text(f, "txtPatienID"), "OPD-1000");
}

TEST_F(Registration, TheRowHoldsTheSixteenColumnsAndTheServerTimeAndTheActivityLineFollows) {
    PatientRegistration* f = open();
    core::session().CurDateTime = "2016-01-01 10:00:00";  // what the date box shows is not stored
    fillPatient(f);
    type(f, "txtPName", "D'Souza");  // typed values are bound, apostrophe and all
    pick(f, "cmbArea", "CANTT");
    pick(f, "cmbSex", "Female");
    pick(f, "CmbWDS", "D / O");
    const QDateTime dob = ui::drive::need<ui::DateBox>(f, "dtpDOB")->dateTimeValue();
    const QDateTime before = serverNow();
    click(f, "cmdSAVE");
    const QDateTime after = serverNow();

    data::Recordset rs = core::MainConn.Query("select * from Patient_Information");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("P_ID").toInt(), 1000);
    EXPECT_EQ(rs.Fields("P_RegID").toString(), "OPD-1000");
    EXPECT_EQ(rs.Fields("P_Name").toString(), "D'Souza");
    EXPECT_EQ(rs.Fields("P_Sof").toString(), "Ahmed Raza");
    EXPECT_EQ(rs.Fields("P_NID").toString(), "35202-1234567-1");
    EXPECT_EQ(rs.Fields("P_Age").toDouble(), 30);
    EXPECT_EQ(rs.Fields("P_AgeCal").toString(), "Year");
    EXPECT_EQ(rs.Fields("P_Sex").toString(), "Female");
    EXPECT_EQ(rs.Fields("P_Adress").toString(), "House 1, Street 2");
    EXPECT_EQ(rs.Fields("P_Phone").toString(), "03001234567");
    EXPECT_EQ(rs.Fields("P_Area").toString(), "CANTT") << "the area chosen survives the save";
    EXPECT_EQ(rs.Fields("P_Coments").toString(), "walk-in");
    EXPECT_EQ(rs.Fields("Eby").toString(), "recep");
    EXPECT_EQ(rs.Fields("Dsable").toInt(), 0);
    EXPECT_EQ(rs.Fields("WSD").toString(), "D / O");
    EXPECT_EQ(rs.Fields("dob").toDateTime().toString("yyyy-MM-dd HH:mm:ss"), dob.toString("yyyy-MM-dd HH:mm:ss"));
    const QDateTime at = rs.Fields("P_RegDate").toDateTime();
    EXPECT_GE(at, before);
    EXPECT_LE(at, after);
    EXPECT_TRUE(rs.Fields("Mobile").isNull());
    EXPECT_TRUE(rs.Fields("PRemarks").isNull());
    EXPECT_EQ(rs.Fields("AccountID").toInt(), 0);

    EXPECT_EQ(activity(), "Saved - Patient - Form 2 OPD-1000");
    EXPECT_EQ(ui::script::texts(),
              (QStringList{"         Are You sure to save  record", "         Record is saved"}));
    EXPECT_EQ(testdb::count("vouchermaster"), 0) << "no fee, no voucher";
    EXPECT_EQ(text(f, "txtPName"), "");
    EXPECT_EQ(text(f, "txtPatienID"), "OPD-1001");
}

// A name longer than its column is cut nowhere: the box takes no more than the column holds, and a
// longer text that reaches the save all the same is refused before anything is written.
TEST_F(Registration, ANameLongerThanItsColumnIsNeitherTypedNorSavedCut) {
    PatientRegistration* f = open();
    fillPatient(f);
    type(f, "txtPName", QString(10000, 'n'));
    EXPECT_EQ(text(f, "txtPName").size(), 100);
    EXPECT_EQ(need<QLineEdit>(f, "txtAdress")->maxLength(), 250);
    auto* name = need<QLineEdit>(f, "txtPName");
    name->setMaxLength(32767);
    name->setText(QString(101, 'n'));
    click(f, "cmdSAVE");
    const QStringList said = ui::script::texts();
    ASSERT_EQ(said.size(), 2) << said.join(" | ").toStdString();
    EXPECT_TRUE(said[1].startsWith("Data too long for column P_Name: it holds 100 characters and the text has 101."))
        << said[1].toStdString();
    EXPECT_EQ(patients(), 0);
    EXPECT_EQ(activity(), "");
    EXPECT_EQ(text(f, "txtPName").size(), 101) << "the form keeps what was typed";
}

TEST_F(Registration, AnUnchosenAreaTakesItsFirstEntryAtSave) {
    PatientRegistration* f = open();
    fillPatient(f);
    EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbArea")), -1);
    click(f, "cmdSAVE");
    EXPECT_EQ(testdb::scalar("select P_Area from Patient_Information").toString(), "CITY");
}

TEST_F(Registration, EnterInThePhoneBoxSaves) {
    PatientRegistration* f = open();
    fillPatient(f);
    pressEnter(f, "txtPhone");
    EXPECT_EQ(patients(), 1);
}

TEST_F(Registration, ADentalUserAndAnOrdinaryUserSeeTheirLists) {
    struct Case {
        const char* dept;
        QStringList departments;
        QStringList types;
        QStringList services;
    };
    const Case cases[] = {
        {"Reception", {"GENERAL MEDICINE", "DENTAL DEPARTMENT"}, {"EXAMINATION FEE"},
         {"CONSULTATION FEE", "REGISTRATION ONLY"}},
        {"dental", {"DENTAL DEPARTMENT"}, {"DENTAL"}, {"DENTAL OPD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dept);
        PatientRegistration* f = open({.dept = c.dept});
        EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbDrDept")), c.departments);
        EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbSrvType")), c.types);
        EXPECT_EQ(ui::ComboText(ui::drive::need<QComboBox>(f, "CmbSrvType")), c.types.value(0));
        EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbService")), c.services);
        EXPECT_EQ(text(f, "cmbService"), "") << "no service is chosen";
        EXPECT_EQ(text(f, "txtServiceRate"), "");
        EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbArea")), (QStringList{"CITY", "CANTT"}));
        EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbMarketingOff")), (QStringList{"NON", "ASIF RAZA"}));
        EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbSex")), (QStringList{"Male", "Female"}));
        EXPECT_EQ(text(f, "cmbSex"), "Male");
        EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbAge")), (QStringList{"Minute", "Hours", "Days", "Month", "Year"}));
        EXPECT_EQ(text(f, "cmbAge"), "Year");
        EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbWDS")), (QStringList{"S / O", "D / O", "W / O"}));
        EXPECT_EQ(text(f, "CmbWDS"), "S / O");
        EXPECT_EQ(f->windowTitle(), "Patient's Registration");
        EXPECT_EQ(text(f, "txtFomCaption"), "Patient's Registration");
        ui::FormRegistry::closeAll();
        delete MainWindow::instance();
    }
}

TEST_F(Registration, TheFeeFollowsTheServiceAndTheDoctorsTheDepartment) {
    PatientRegistration* f = open();
    pick(f, "cmbService", "CONSULTATION FEE");
    EXPECT_EQ(text(f, "txtServiceRate"), "150");
    type(f, "cmbService", "NO SUCH SERVICE");
    EXPECT_EQ(text(f, "txtServiceRate"), "0");

    pick(f, "cmbService", "CONSULTATION FEE");
    pick(f, "CmbDrDept", "GENERAL MEDICINE");
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbRefDoctor")), (QStringList{"DR. AMNA KHAN", "DR. BILAL SHAH"}));
    pick(f, "cmbRefDoctor", "DR. BILAL SHAH");
    pick(f, "cmbMarketingOff", "ASIF RAZA");
    // A fee of nought drops the fee voucher's choices.
    pick(f, "cmbService", "REGISTRATION ONLY");
    EXPECT_EQ(text(f, "txtServiceRate"), "0");
    EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "CmbDrDept")), -1);
    EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbRefDoctor")), -1);
    EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbMarketingOff")), -1);
}

TEST_F(Registration, ABilledOnlyLoginRegistersWithoutAFee) {
    PatientRegistration* f = open({.billed = true, .cash = false});
    EXPECT_EQ(text(f, "cmbService"), "ONLY REGISTRATION");
    EXPECT_EQ(text(f, "txtServiceRate"), "0");
    for (const char* hidden : {"cmbService", "lblService", "txtServiceRate", "lblFee"})
        EXPECT_TRUE(find<QWidget>(f, hidden)->isHidden()) << hidden;
    fillPatient(f);
    click(f, "cmdSAVE");
    EXPECT_EQ(patients(), 1);
    EXPECT_EQ(testdb::count("vouchermaster"), 0);
    EXPECT_EQ(activity(), "Saved - Patient - Form 2 OPD-1000");
    EXPECT_TRUE(find<QWidget>(f, "cmbService")->isHidden()) << "the emptied form stays without a fee";
}

TEST_F(Registration, TheDateOfBirthFollowsTheAgeInTheUnitShown) {
    struct Case {
        const char* unit;
        const char* age;
        std::function<QDateTime(const QDateTime&)> expected;
    };
    const Case cases[] = {
        {"Minute", "45", [](const QDateTime& n) { return n.addSecs(-45 * 60); }},
        {"Hours", "12", [](const QDateTime& n) { return n.addSecs(-12 * 3600); }},
        {"Days", "3", [](const QDateTime& n) { return n.addDays(-3); }},
        {"Month", "7", [](const QDateTime& n) { return n.addMonths(-7); }},
        {"Year", "12", [](const QDateTime& n) { return n.addYears(-12); }},
    };
    PatientRegistration* f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        // Unit first, then the age; and the age first, then the unit: the same date either way.
        pick(f, "cmbAge", c.unit);
        type(f, "txtage", c.age);
        QDateTime want = c.expected(QDateTime::currentDateTime());
        EXPECT_LE(std::llabs(ui::drive::need<ui::DateBox>(f, "dtpDOB")->dateTimeValue().secsTo(want)), 5);
        type(f, "txtage", "");
        EXPECT_TRUE(ui::drive::need<ui::DateBox>(f, "dtpDOB")->isEmpty());
        pick(f, "cmbAge", "Year");
        type(f, "txtage", c.age);
        pick(f, "cmbAge", c.unit);
        want = c.expected(QDateTime::currentDateTime());
        EXPECT_LE(std::llabs(ui::drive::need<ui::DateBox>(f, "dtpDOB")->dateTimeValue().secsTo(want)), 5);
        type(f, "txtage", "");
    }
    // A patient of a few days keeps a date of birth of a few days back.
    fillPatient(f);
    pick(f, "cmbAge", "Days");
    type(f, "txtage", "4");
    click(f, "cmdSAVE");
    const QDateTime stored = testdb::scalar("select dob from Patient_Information").toDateTime();
    EXPECT_LE(std::llabs(stored.secsTo(QDateTime::currentDateTime().addDays(-4))), 10);
    EXPECT_EQ(testdb::scalar("select P_AgeCal from Patient_Information").toString(), "Days");
    EXPECT_EQ(testdb::scalar("select P_Age from Patient_Information").toInt(), 4);
}

TEST_F(Registration, AnEmptiedDateOfBirthIsReportedAndWritesNothing) {
    PatientRegistration* f = open();
    fillPatient(f);
    ui::drive::need<ui::DateBox>(f, "dtpDOB")->setEmpty();
    click(f, "cmdSAVE");
    EXPECT_EQ(patients(), 0);
    EXPECT_TRUE(ui::script::texts().last().endsWith(" in procedure CmdSave_Click of Form Form2"))
        << ui::script::texts().join(" / ").toStdString();
}

TEST_F(Registration, TwoWorkstationsSavingOneNumberLeaveOneRowAndOneReportedRefusal) {
    PatientRegistration* f = open();
    fillPatient(f);
    // The other workstation inserts the same number between this save's numbering and its insert.
    bool once = false;
    outdoorfx::NumberTaken race([&](double id) {
        if (std::exchange(once, true)) return;
        sideExec("insert into Patient_Information (P_ID,P_RegID,P_Name) values (?,?,'Other desk')",
                 {qint64(id), "OPD-" + QString::number(qint64(id))});
    });
    click(f, "cmdSAVE");
    EXPECT_EQ(patients(), 1);
    EXPECT_EQ(testdb::scalar("select P_Name from Patient_Information where P_ID=1000").toString(), "Other desk");
    ASSERT_FALSE(ui::script::texts().isEmpty());
    EXPECT_TRUE(ui::script::texts().last().endsWith(" in procedure CmdSave_Click of Form Form2"));
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='CmdSave_Click' and FormName='Form2'"), 1);
    EXPECT_EQ(activity(), "") << "nothing reported as saved";
    EXPECT_EQ(text(f, "txtPName"), "Ali Raza") << "the form keeps what was typed";

    // Saving again takes the next number.
    click(f, "cmdSAVE");
    EXPECT_EQ(patients(), 2);
    EXPECT_EQ(testdb::scalar("select P_Name from Patient_Information where P_ID=1001").toString(), "Ali Raza");
    EXPECT_EQ(testdb::scalar("select count(*) from (select P_ID from Patient_Information group by P_ID "
                             "having count(*) > 1) d")
                  .toInt(),
              0);
}

TEST_F(Registration, AFailedNumberLookUpIsReportedAndNeverGuessed) {
    PatientRegistration* f = open();
    fillPatient(f);
    sideExec("rename table Patient_Information to Patient_Information_away");
    click(f, "cmdSAVE");
    sideExec("rename table Patient_Information_away to Patient_Information");
    const QStringList shown = ui::script::texts();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().endsWith(" in procedure FndPatID of Form Form2")) << shown.join(" / ").toStdString();
    EXPECT_EQ(shown.filter("CmdSave_Click").size(), 0) << "no insert is tried without a number";
    EXPECT_EQ(text(f, "txtPatienID"), "") << "no number 1000 from a failure";
    EXPECT_EQ(patients(), 0);
    EXPECT_EQ(activity(), "");
}

TEST_F(Registration, ClearAndExitAskFirst) {
    PatientRegistration* f = open();
    type(f, "txtPName", "Ali");
    ui::script::answer(ui::vbNo);
    click(f, "cmdClear");
    EXPECT_EQ(text(f, "txtPName"), "Ali");
    click(f, "cmdClear");
    EXPECT_EQ(text(f, "txtPName"), "");
    EXPECT_EQ(ui::script::texts(),
              (QStringList{"         Are You sure to clear form", "         Are You sure to clear form"}));
    ui::script::answer(ui::vbNo);
    click(f, "cmdExit");
    EXPECT_NE(ui::FormRegistry::instance("Form2"), nullptr);
    click(f, "cmdExit");
    QApplication::processEvents();
    EXPECT_EQ(ui::FormRegistry::instance("Form2"), nullptr);
}

TEST_F(Registration, ThePatientItemAndTheFirstToolbarButtonOpenTheForm) {
    outdoorfx::signIn();
    sideExec("insert into LoginRights (DisplayMnu, updLogin) values ('Patient', 'recep')");
    MainWindow* main = MainWindow::Show();
    ui::script::clear();
    auto* button = main->findChild<QAbstractButton*>("AMButton_0");
    ASSERT_NE(button, nullptr);

    // Without the workstation's right nothing opens.
    button->click();
    EXPECT_EQ(ui::script::texts(),
              QStringList{"Your system has no right for this service \r\n Please contact to accounts dept"});
    EXPECT_EQ(ui::FormRegistry::instance("Form2"), nullptr);

    sideExec("insert into Login_System_Rights (ComputerID, Service) values ('TESTPC', 'Patient')");
    button->click();
    auto* f = qobject_cast<PatientRegistration*>(ui::FormRegistry::instance("Form2"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "txtPatienID"), "OPD-1000");
}

}  // namespace
