// The login form against the real server: who gets in, what a session starts with, what is remembered.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRegularExpression>

#include "core/mainwindow/MenuRights.h"
#include "schema/SchemaTools.h"
#include "tests/support/FormDriver.h"
#include "tests/users/UsersFixture.h"
#include "users/SoftwareRights.h"
#include "users/Workstation.h"

using namespace core;

namespace {

class LoginTest : public UsersTest {
protected:
    void SetUp() override {
        UsersTest::SetUp();
        addLogin("Clerk", EncodePwd("pass1"), {"HOSPITAL"});
    }
    int activity(const QString& text) { return testdb::count("loginprofile", "Operations = ?", {text}); }
};

TEST_F(LoginTest, SuccessfulLoginStartsTheSessionAndOpensTheMainWindow) {
    exec("insert into loginprofile(SessionID,LogID,LoginName,Machine,LgDate,Operations) values('X',41,'x','X',now(),'old')");
    exec("update login set PwrUsr=1, dept='Lab' where LoginName='Clerk'");
    auto form = login("clerk", "pass1", "HOSPITAL");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(core::session().CurUser, "clerk");  // as typed
    EXPECT_EQ(core::session().CurLoginTo, "HOSPITAL");
    EXPECT_EQ(core::session().CurFYear, "2017-2018");
    EXPECT_EQ(core::session().PeriodFrom, QDate(2017, 7, 1));
    EXPECT_EQ(core::session().PeriodTo, QDate(2018, 6, 30));
    EXPECT_EQ(core::session().YearOpen, 1);
    EXPECT_EQ(core::session().AcYearOpen, 1);
    EXPECT_EQ(core::session().SessionLogID, 42);
    EXPECT_EQ(core::session().IsPwrUser, 1);
    EXPECT_EQ(core::session().UserDept, "Lab");
    EXPECT_EQ(core::session().WorkstationID, EncodePwd(users::PlainWorkstationId()));
    EXPECT_LE(users::PlainWorkstationId().size(), 20);
    EXPECT_EQ(testdb::scalar("select LoginOn from login where LoginName='Clerk'").toString(), "TESTPC");

    const QString line = LoginForm::VersionLabel() + "Login Sucess ";
    EXPECT_TRUE(line.startsWith("Ver : "));
    ASSERT_EQ(activity(line), 1);
    EXPECT_EQ(testdb::scalar("select concat_ws('|',SessionID,LogID,LoginName,Machine) from loginprofile where Operations=?",
                             {line}).toString(),
              "TESTPC-000042|42|clerk|TESTPC");
    EXPECT_EQ(activity("Main Form Loaded"), 1);
    EXPECT_EQ(testdb::count("loginprofile", "LogID=42 and LoginName='clerk'"), 2);
    ASSERT_NE(MainWindow::instance(), nullptr);
    EXPECT_TRUE(form->isHidden());
    EXPECT_TRUE(endCodes.empty());
}

TEST_F(LoginTest, SessionNumberIsZeroOnAnEmptyLog) {
    login("Clerk", "pass1", "HOSPITAL");
    EXPECT_EQ(core::session().SessionLogID, 0);
    EXPECT_EQ(testdb::scalar("select SessionID from loginprofile limit 1").toString(), "TESTPC-000000");
}

// A power-user mark or department that cannot be read is no "0": the login stops with the error and
// no session starts.
TEST_F(LoginTest, AMarkThatCannotBeReadStopsTheLogin) {
    exec("update login set PwrUsr=1, dept='Lab' where LoginName='Clerk'");
    for (const char* column : {"PwrUsr", "dept"}) {
        SCOPED_TRACE(column);
        {
            testdb::Renamed away("login", column);
            login("Clerk", "pass1", "HOSPITAL");
        }
        ASSERT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join("|").toStdString();
        EXPECT_TRUE(ui::script::shown()[0].text.contains(column)) << ui::script::shown()[0].text.toStdString();
        EXPECT_EQ(core::session().IsPwrUser, 0);
        EXPECT_EQ(testdb::count("loginprofile"), 0);
        EXPECT_EQ(testdb::count("login", "LoginOn <> '-'"), 0);
        EXPECT_EQ(MainWindow::instance(), nullptr);
    }
}

struct Refusal {
    const char* why;
    const char* name;
    const char* password;
    const char* venue;
    const char* message;
    int icon;
};

class LoginRefusalTest : public LoginTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(LoginRefusalTest, IsRefusedWithItsMessageAndStartsNoSession) {
    const Refusal& r = GetParam();
    addLogin("Other", EncodePwd("secret"), {"COLLEGE"});
    login(r.name, r.password, r.venue);
    ASSERT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(ui::script::shown()[0].text, r.message);
    EXPECT_EQ(ui::script::shown()[0].icon(), r.icon);
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(testdb::count("loginprofile"), 0);
    EXPECT_EQ(testdb::count("login", "LoginOn <> '-'"), 0);
    EXPECT_EQ(MainWindow::instance(), nullptr);
    EXPECT_TRUE(core::session().CurUser.isEmpty());
    EXPECT_TRUE(endCodes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginRefusalTest,
    ::testing::Values(
        Refusal{"WrongPassword", "Clerk", "pass2", "HOSPITAL", "Invalid Password / User Name", ui::vbCritical},
        Refusal{"PasswordCase", "Clerk", "PASS1", "HOSPITAL", "Invalid Password / User Name", ui::vbCritical},
        Refusal{"PasswordTrailingBlank", "Clerk", "pass1 ", "HOSPITAL", "Invalid Password / User Name", ui::vbCritical},
        Refusal{"InjectedPassword", "Clerk", "x' or '1'='1", "HOSPITAL", "Invalid Password / User Name", ui::vbCritical},
        Refusal{"WrongVenueForUser", "Other", "secret", "HOSPITAL", "Invliad Login to", ui::vbInformation},
        Refusal{"UnknownUser", "Nobody", "pass1", "HOSPITAL", "Invliad Login to", ui::vbInformation},
        Refusal{"InjectedName", "x' or '1'='1", "pass1", "HOSPITAL", "Invliad Login to", ui::vbInformation},
        Refusal{"InjectedNameComment", "Clerk' -- ", "anything", "HOSPITAL", "Invliad Login to", ui::vbInformation},
        Refusal{"NoVenue", "Clerk", "pass1", "", "Please select login to ", ui::vbInformation}),
    [](const auto& info) { return std::string(info.param.why); });

TEST_F(LoginTest, NoYearChosenAsksForOne) {
    login("Clerk", "pass1", "HOSPITAL", "");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select Finanical Year"});
}

TEST_F(LoginTest, AnInjectedNameWithAVenueRowStillNeedsItsOwnPassword) {
    // Even a name that the venue check lets through reaches the password look-up only as a value.
    const QString evil = "x' or '1'='1";
    exec("insert into logintovrfy(LoginName,LoginTo) values(?,'HOSPITAL')", {evil});
    login(evil, "pass1", "HOSPITAL");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Password / User Name"});
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

TEST_F(LoginTest, WrongPasswordClosesTheConnectionAndTheNextAttemptReconnects) {
    login("Clerk", "nope", "HOSPITAL");
    EXPECT_FALSE(MainConn.isOpen());
    auto form = std::make_unique<LoginForm>();  // the venue list is empty on a closed connection
    EXPECT_EQ(ui::drive::need<QComboBox>(&*form, "CmbSrvType")->count(), 0);
    testdb::openMain();
    login("Clerk", "pass1", "HOSPITAL");
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(core::session().CurUser, "Clerk");
}

TEST_F(LoginTest, AYearDatabaseThatCannotBeOpenedStopsAfterTheConnectMessage) {
    yearDatabase = "t_no_such_year";
    login("Clerk", "pass1", "HOSPITAL");
    // The connect's own report is the last word: no query runs on the closed connection after it.
    const QStringList texts = ui::script::texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.last().endsWith(" in procedure DbConct of Module BasicMod")) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.last().contains("t_no_such_year"));
    EXPECT_FALSE(MainConn.isOpen());
    EXPECT_TRUE(core::session().CurUser.isEmpty());
    EXPECT_TRUE(core::session().CurFYear.isEmpty());
    EXPECT_EQ(MainWindow::instance(), nullptr);
}

TEST_F(LoginTest, VenueCheckIgnoresCaseOfNameAndVenue) {
    exec("insert into logintovrfy(LoginName,LoginTo) values('MIXED','college')");
    addLogin("mixed", EncodePwd("m1"), {});
    login("Mixed", "m1", "COLLEGE");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(core::session().CurLoginTo, "COLLEGE");
}

TEST_F(LoginTest, DentalUsersMayUseTheSecondPassword) {
    addLogin("Dent", EncodePwd("main"), {"HOSPITAL"}, "dENTAL", EncodePwd("second"));
    login("Dent", "second", "HOSPITAL");
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(core::session().CurUser, "Dent");
    delete MainWindow::instance();
    resetSession();
    login("Dent", "main", "HOSPITAL");
    EXPECT_TRUE(ui::script::shown().empty());
    delete MainWindow::instance();
    resetSession();
    login("Dent", "third", "HOSPITAL");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid password for dental"});
}

TEST_F(LoginTest, StoredFormsOldAndNewBothSignIn) {
    addLogin("Hashed", users::HashPwd("h-pass"), {"HOSPITAL"});
    login("Hashed", "h-pass", "HOSPITAL");
    EXPECT_TRUE(ui::script::shown().empty());
    delete MainWindow::instance();
    resetSession();
    login("Hashed", "h-Pass", "HOSPITAL");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Password / User Name"});
}

TEST_F(LoginTest, AMissingStoredPasswordMatchesNothing) {
    // The old look-up answered "0" for NULL, which turned back into "-": typing "-" signed in.
    addLogin("NoPwd", QVariant(), {"HOSPITAL"});
    for (const QString& typed : {QString("-"), QString("0"), QString()}) {
        login("NoPwd", typed, "HOSPITAL");
        EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Password / User Name"}) << typed.toStdString();
    }
}

TEST_F(LoginTest, ADisabledLoginStillSignsIn) {
    exec("update login set Dsable=1 where LoginName='Clerk'");
    login("Clerk", "pass1", "HOSPITAL");
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(core::session().CurUser, "Clerk");
}

TEST_F(LoginTest, YearsAreTheNineOfTheTable) {
    LoginForm form;
    ASSERT_EQ(ui::drive::need<QComboBox>(&form, "CmbFinanYear")->count(), 9);
    EXPECT_EQ(ui::drive::need<QComboBox>(&form, "CmbFinanYear")->itemText(0), "2009-2010");
    EXPECT_EQ(ui::drive::need<QComboBox>(&form, "CmbFinanYear")->itemText(8), "2017-2018");
    QStringList dbs;
    for (const users::FinYear& y : users::FinancialYears()) dbs << y.database;
    EXPECT_EQ(dbs, (QStringList{"hospital", "HOS1011", "HOS1112", "HOS1213", "HOS1314", "HOS1415", "HOS1516",
                                "HOS1617", "hos1718"}));
    const users::FinYear* y = users::FindFinancialYear("2015-2016");
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->from, QDate(2015, 7, 1));
    EXPECT_EQ(y->to, QDate(2016, 6, 30));
    EXPECT_EQ(y->yearOpen, 0);
    EXPECT_EQ(y->acYearOpen, 1);
    EXPECT_EQ(users::FindFinancialYear("2016-2017")->acYearOpen, 1);
    EXPECT_EQ(users::FindFinancialYear("2014-2015")->acYearOpen, 0);
    EXPECT_EQ(users::FindFinancialYear("2017-2018 "), nullptr);
    // Venues: enabled ones only, upper-cased, in table order; the Discounted Load box only for the hospital.
    EXPECT_EQ(ui::drive::need<QComboBox>(&form, "CmbSrvType")->count(), 2);
    EXPECT_EQ(ui::drive::need<QComboBox>(&form, "CmbSrvType")->itemText(0), "HOSPITAL");
    EXPECT_EQ(ui::drive::need<QComboBox>(&form, "CmbSrvType")->itemData(0).toInt(), 1);
    EXPECT_TRUE(ui::drive::need<QCheckBox>(&form, "chkDiscounted")->isHidden());
    ui::drive::need<QComboBox>(&form, "CmbSrvType")->setCurrentIndex(0);
    EXPECT_FALSE(ui::drive::need<QCheckBox>(&form, "chkDiscounted")->isHidden());
    ui::drive::need<QComboBox>(&form, "CmbSrvType")->setCurrentIndex(1);
    EXPECT_TRUE(ui::drive::need<QCheckBox>(&form, "chkDiscounted")->isHidden());
    EXPECT_EQ(ui::drive::text(&form, "txtFomCaption"), "DALMOR TRUST");
    EXPECT_EQ(form.windowTitle(), "Login");
}

TEST_F(LoginTest, FullDiscountSwitchOnlyFor2015) {
    login("Clerk", "pass1", "HOSPITAL", "2016-2017");
    EXPECT_EQ(testdb::count("mislenousN"), 0);
    delete MainWindow::instance();
    resetSession();
    login("Clerk", "pass1", "HOSPITAL", "2015-2016");
    EXPECT_EQ(testdb::scalar("select Value from mislenousN where Descp='TempDiscForAll'").toString(), "0");
    EXPECT_TRUE(core::session().DiscForAllValue.isEmpty());
    delete MainWindow::instance();
    resetSession();
    exec("update mislenousN set Value='100' where Descp='TempDiscForAll'");
    login("Clerk", "pass1", "HOSPITAL", "2015-2016");
    EXPECT_EQ(core::session().DiscForAllValue, "100");
    EXPECT_EQ(core::session().AcYearOpen, 1);
    EXPECT_EQ(core::session().YearOpen, 0);
}

TEST_F(LoginTest, BackupYearTellsAndGoesOn) {
    login("Clerk", "pass1", "HOSPITAL", "2009-2010");
    EXPECT_EQ(ui::script::texts(), QStringList{" You have Login to Backup "});
    EXPECT_EQ(core::session().CurUser, "Clerk");
    EXPECT_EQ(core::session().AcYearOpen, 0);
}

TEST_F(LoginTest, DiscountedLoadTakesTheBoxEvenWhenHidden) {
    auto form = std::make_unique<LoginForm>();
    ui::drive::need<QLineEdit>(&*form, "txtUsername")->setText("Clerk");
    ui::drive::need<QLineEdit>(&*form, "txtPassword")->setText("pass1");
    ui::drive::need<QComboBox>(&*form, "CmbSrvType")->setCurrentIndex(ui::drive::need<QComboBox>(&*form, "CmbSrvType")->findText("HOSPITAL"));
    ui::drive::need<QCheckBox>(&*form, "chkDiscounted")->setChecked(true);
    ui::drive::need<QComboBox>(&*form, "CmbSrvType")->setCurrentIndex(ui::drive::need<QComboBox>(&*form, "CmbSrvType")->findText("COLLEGE"));
    exec("insert into logintovrfy(LoginName,LoginTo) values('Clerk','College')");
    ui::drive::need<QComboBox>(&*form, "CmbFinanYear")->setCurrentIndex(ui::drive::need<QComboBox>(&*form, "CmbFinanYear")->findText("2017-2018"));
    ui::drive::click(&*form, "CmdLogin");
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(core::session().DiscountedLoad, 1);
}

TEST_F(LoginTest, RemembersUserVenueAndYearForTheNextRun) {
    {
        LoginForm first;  // first run on this computer: nothing chosen
        EXPECT_TRUE(ui::drive::text(&first, "txtUsername").isEmpty());
        EXPECT_EQ(ui::drive::need<QComboBox>(&first, "CmbSrvType")->currentIndex(), -1);
        EXPECT_EQ(ui::drive::need<QComboBox>(&first, "CmbFinanYear")->currentIndex(), -1);
    }
    exec("insert into logintovrfy(LoginName,LoginTo) values('Clerk','College')");
    login("cLerk", "pass1", "COLLEGE", "2016-2017");
    ASSERT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(settings::GetSetting("Tavk", "Users", "User"), "cLerk");
    EXPECT_EQ(settings::GetSetting("Tavk", "Users", "LoginTo"), "COLLEGE");
    EXPECT_EQ(settings::GetSetting("Tavk", "Users", "FYear"), "2016-2017");
    testdb::openMain();
    LoginForm next;
    EXPECT_EQ(ui::drive::text(&next, "txtUsername"), "cLerk");
    EXPECT_TRUE(ui::drive::text(&next, "txtPassword").isEmpty());
    EXPECT_EQ(ui::drive::need<QComboBox>(&next, "CmbSrvType")->currentText(), "COLLEGE");
    EXPECT_EQ(ui::drive::need<QComboBox>(&next, "CmbFinanYear")->currentText(), "2016-2017");

    // A remembered venue that has been disabled since is not chosen.
    exec("update loginto set Dsable=1 where vENU='College'");
    LoginForm later;
    EXPECT_EQ(ui::drive::need<QComboBox>(&later, "CmbSrvType")->currentIndex(), -1);
    EXPECT_EQ(ui::drive::need<QComboBox>(&later, "CmbFinanYear")->currentText(), "2016-2017");
}

TEST_F(LoginTest, AFailedLoginRemembersNothing) {
    login("Clerk", "bad", "HOSPITAL");
    EXPECT_TRUE(settings::GetSetting("Tavk", "Users", "User").isEmpty());
}

TEST_F(LoginTest, EnterMovesOnAndLogsInFromThePasswordBox) {
    auto form = std::make_unique<LoginForm>();
    form->show();
    ui::drive::need<QLineEdit>(&*form, "txtUsername")->setText("Clerk");
    ui::drive::need<QLineEdit>(&*form, "txtPassword")->setText("pass1");
    ui::drive::need<QComboBox>(&*form, "CmbSrvType")->setCurrentIndex(0);
    ui::drive::need<QComboBox>(&*form, "CmbFinanYear")->setCurrentIndex(8);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(ui::drive::need<QLineEdit>(&*form, "txtPassword"), &enter);
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(core::session().CurUser, "Clerk");
}

// ---- The rights loaded at login ----------------------------------------------------------------

TEST_F(LoginTest, VoucherPermissionsAndSpecialRightsBecomeSessionFlags) {
    exec("update login set VcBilled=1, VcCash=0, VcBilledMulipleEntery=NULL where LoginName='Clerk'");
    exec("insert into loginrightspr(SrNo,DisplayMnu,updLogin,Edate,Eby,Dsable) values"
         "('','LabCanEmail','CLERK',now(),'a',NULL),('','LabPrintButton','clerk',now(),'a',0),"
         "('','ViewOnly','CLERK',now(),'a',1),('','labexportbutton','CLERK',now(),'a',0),"
         "('','LabExportButton','OTHER',now(),'a',0)");
    login("Clerk", "pass1", "HOSPITAL");
    EXPECT_TRUE(core::session().RightVcBilled);
    EXPECT_FALSE(core::session().RightVcCash);
    EXPECT_FALSE(core::session().RightVcBilledMultiple);
    EXPECT_TRUE(core::session().RightLabEmail);
    EXPECT_TRUE(core::session().RightLabPrint);
    EXPECT_FALSE(core::session().RightViewOnly);   // withdrawn
    EXPECT_FALSE(core::session().RightLabExport);  // only in another letter case, or another login's
}

TEST_F(LoginTest, MissingSpecialRightsTableIsCreatedAfterAMessage) {
    exec("drop table loginrightspr");
    login("Clerk", "pass1", "HOSPITAL");
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].endsWith(" in procedure FndLoginData of Module SoftwareRights")) << texts[0].toStdString();
    EXPECT_EQ(testdb::count("loginrightspr"), 0);  // there again, empty
    EXPECT_EQ(testdb::scalar("select AUTO_INCREMENT from information_schema.TABLES where TABLE_SCHEMA=database() "
                             "and TABLE_NAME='loginrightspr'").toInt(), 26);
    EXPECT_EQ(core::session().CurUser, "Clerk");  // the login goes on
    delete MainWindow::instance();
    login("Clerk", "pass1", "HOSPITAL");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(LoginTest, MissingPermissionColumnIsReportedAndRepaired) {
    exec("update login set VcBilled=1 where LoginName='Clerk'");
    exec("alter table login drop column VcCash");
    login("Clerk", "pass1", "HOSPITAL");
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].endsWith(" in procedure LoadSoftwareRights of Module SoftwareRights")) << texts[0].toStdString();
    EXPECT_TRUE(core::session().RightVcBilled);  // read before the missing column
    EXPECT_FALSE(core::session().RightVcCash);
    EXPECT_EQ(core::session().CurUser, "Clerk");
    const QString type = testdb::scalar("select COLUMN_TYPE from information_schema.COLUMNS where TABLE_SCHEMA=database() "
                                        "and TABLE_NAME='login' and COLUMN_NAME='VcCash'").toString();
    EXPECT_EQ(type, "varchar(200)");
    exec(type.isEmpty() ? "alter table login add VcCash INT(1)" : "alter table login modify VcCash INT(1)");
}

// ---- The maintenance login ---------------------------------------------------------------------

TEST_F(LoginTest, MaintenanceLoginUpgradesTheYearAndEndsTheProgram) {
    struct Case {
        const char* what;
        bool voucherLinesAway;  // a table the upgrade list extends is missing
        int endCode;
        const char* notice;
        int icon;
    };
    const Case cases[] = {
        {"every table there", false, 0, "Database is Updated", ui::vbInformation},
        {"a table missing", true, 1,
         "Database is not fully updated: a step failed (see the messages shown before and the error log). "
         "Log in for maintenance again once the cause is mended.",
         ui::vbExclamation},
        {"every table there again", false, 0, "Database is Updated", ui::vbInformation},
    };
    for (const Case& c : cases) {
        endCodes.clear();
        if (c.voucherLinesAway) exec("rename table voucherdetail to voucherdetail_away");
        login("vELKOR", "kW", "");  // letters in any case, no venue, no login row
        if (c.voucherLinesAway) exec("rename table voucherdetail_away to voucherdetail");

        QStringList texts = ui::script::texts();
        ASSERT_FALSE(texts.isEmpty()) << c.what;
        EXPECT_EQ(texts.takeLast().toStdString(), c.notice) << c.what;
        EXPECT_EQ(ui::script::shown().back().title, "Norvex") << c.what;
        EXPECT_EQ(ui::script::shown().back().icon(), c.icon) << c.what;
        if (c.voucherLinesAway) {
            EXPECT_FALSE(texts.isEmpty()) << c.what;
            for (const QString& t : texts) EXPECT_TRUE(t.contains("voucherdetail' doesn't exist")) << t.toStdString();
        } else {
            EXPECT_TRUE(texts.isEmpty()) << c.what << ": " << texts.join(" | ").toStdString();
        }
        EXPECT_EQ(endCodes, std::vector<int>{c.endCode}) << c.what;
        EXPECT_EQ(testdb::count("loginprofile"), 0) << c.what;
        EXPECT_TRUE(core::session().CurUser.isEmpty()) << c.what;
        EXPECT_EQ(MainWindow::instance(), nullptr) << c.what;
    }
}

TEST_F(LoginTest, MaintenanceLoginRunsTheColumnUpgradeOnTheChosenYear) {
    exec("alter table login drop column VcBilledMulipleEntery");
    login("Velkor", "Kw", "HOSPITAL");
    ASSERT_EQ(endCodes.size(), 1u);
    const QString type = testdb::scalar("select COLUMN_TYPE from information_schema.COLUMNS where TABLE_SCHEMA=database() "
                                        "and TABLE_NAME='login' and COLUMN_NAME='VcBilledMulipleEntery'").toString();
    EXPECT_EQ(type, "int(1)");
    if (type.isEmpty()) exec("alter table login add VcBilledMulipleEntery INT(1)");  // for the tests after
}

TEST_F(LoginTest, MaintenanceNameWithAnotherPasswordIsAnOrdinaryLogin) {
    login("Velkor", "Kx", "HOSPITAL");
    EXPECT_TRUE(endCodes.empty());
    EXPECT_EQ(ui::script::texts(), QStringList{"Invliad Login to"});
}

TEST_F(LoginTest, MaintenanceLoginFollowsTheSiteSettings) {
    settings::Site s = settings::site();
    s.maintenanceUser = "Keeper";
    s.maintenancePassword = "Open-Up";
    settings::setSite(s);
    login("Velkor", "Kw", "HOSPITAL");
    EXPECT_TRUE(endCodes.empty());
    EXPECT_EQ(ui::script::texts(), QStringList{"Invliad Login to"});
    login("KEEPER", "open-up", "HOSPITAL");
    EXPECT_EQ(endCodes.size(), 1u);
}

TEST_F(LoginTest, ExitEndsTheProgramWithoutTouchingAnything) {
    LoginForm form;
    ui::drive::click(&form, "AMButton1");
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

}  // namespace
