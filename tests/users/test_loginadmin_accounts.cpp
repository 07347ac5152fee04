// The login accounts form: new logins with their key, password, first venue and rights; updates that
// replace a login's rights; the rights pages built from the menu tree; the admin buttons.
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

#include "core/services/DateChecks.h"
#include "tests/users/LoginAdminFixture.h"
#include "users/LoginAccounts.h"

using namespace core;
namespace drive = ui::drive;

namespace {

class AccountsTest : public LoginAdminTest {
protected:
    void SetUp() override {
        LoginAdminTest::SetUp();
        users::RebuildMenuName();
    }
    std::unique_ptr<LoginAccounts> openForm() {
        auto f = std::make_unique<LoginAccounts>();
        f->Load();
        ui::script::clear();
        return f;
    }
    void tickMenu(LoginAccounts& f, const QString& caption, bool on = true) {
        QCheckBox* b = boxOf(&f, caption, "chkmenu");
        ASSERT_NE(b, nullptr) << caption.toStdString();
        drive::tick(&f, b->objectName(), on);
    }
    void tickReport(LoginAccounts& f, const QString& caption, bool on = true) {
        QCheckBox* b = boxOf(&f, caption, "ChkReport");
        ASSERT_NE(b, nullptr) << caption.toStdString();
        drive::tick(&f, b->objectName(), on);
    }
    void fillNew(LoginAccounts& f, const QString& name, const QString& pass, const QString& confirm, const QString& venue) {
        drive::type(&f, "txtLoginName", name);
        drive::type(&f, "txtNewPass", pass);
        drive::type(&f, "txtConfPass", confirm);
        if (!venue.isEmpty()) drive::pick(&f, "CmbSrvType", venue);
    }
    static QStringList ticked(LoginAccounts& f) {
        QStringList l;
        for (QCheckBox* b : f.findChildren<QCheckBox*>())
            if (b->isChecked()) l << b->objectName().section('(', 0, 0) + ":" + b->text();
        l.sort();
        return l;
    }
    // Clerk: old password, one venue, a cash permission and two rights of an earlier save.
    void seedClerk() {
        addLogin("Clerk", EncodePwd("old1"), {"HOSPITAL"});
        exec("update login set VcCash=1, Dsable=0 where LoginName='Clerk'");
        exec("insert into LoginRights(SrNo,DisplayMnu,updLogin,Edate,Eby) values"
             "(4,'Doctors','Clerk',now(),'x'),(4,'Services','Clerk',now(),'x')");
    }
};

TEST_F(AccountsTest, TheFirstLoginGetsKey1000AndItsRightsShareOneSaveNumber) {
    auto f = openForm();
    EXPECT_EQ(f->windowTitle(), "Login's Information");
    EXPECT_EQ(ui::drive::text(&*f, "txtFomCaption"), "Login's Information");
    EXPECT_EQ(ui::drive::need<QTabWidget>(&*f, "LoginTab")->tabText(0), "New Login");
    EXPECT_EQ(ui::drive::need<QTabWidget>(&*f, "LoginTab")->tabText(1), "Update Login");
    ASSERT_EQ(ui::drive::text(&*f, "txtLoginID"), "1000");
    EXPECT_EQ(ui::drive::need<QComboBox>(&*f, "CmbSrvType")->count(), 2);  // the active venues, upper-cased
    EXPECT_EQ(ui::drive::need<QComboBox>(&*f, "CmbSrvType")->itemText(1), "COLLEGE");

    fillNew(*f, "Nurse1", "pw'1", "pw'1", "COLLEGE");
    tickMenu(*f, "Doctors");
    tickReport(*f, "Patients");
    drive::tick(f.get(), "chkBilled");
    ui::script::answer(ui::vbYes);
    drive::click(f.get(), "CmdLoginSave");

    EXPECT_EQ(ui::script::texts(), (QStringList{"         Are You sure to save  record", "         Record is saved"}));
    EXPECT_EQ(testdb::scalar("select concat_ws('|',Logid,LoginName,Usr,Edate,Dsable) from login").toString(),
              "1000|Nurse1|Admin|2017-09-01 10:20:30|0");
    EXPECT_TRUE(testdb::scalar("select VcBilled from login").isNull());  // permissions wait for an update
    const QVariant pwd = testdb::scalar("select Pwd from login");
    EXPECT_TRUE(users::IsHashedPwd(pwd.toString()));
    EXPECT_TRUE(users::PwdMatches(pwd, "pw'1"));
    EXPECT_EQ(rightsOf("Nurse1"), (QStringList{"Billed Voucher", "Doctors", "Patients"}));
    EXPECT_EQ(column("select distinct concat_ws('|',SrNo,updLogin,Edate,Eby) from LoginRights"),
              QStringList{"0|Nurse1|2017-09-01 10:20:30|Admin"});
    EXPECT_EQ(column("select concat_ws('|',SrNo,LoginName,LoginTo) from logintovrfy"), QStringList{"0|Nurse1|COLLEGE"});
    EXPECT_EQ(activity("Saved - New Login - Nurse1"), 1);

    // The tab starts over with the next key, every right unticked; the new login can be chosen.
    EXPECT_EQ(ui::drive::text(&*f, "txtLoginID"), "1001");
    EXPECT_TRUE(ui::drive::text(&*f, "txtLoginName").isEmpty());
    EXPECT_TRUE(ticked(*f).isEmpty());
    EXPECT_GE(ui::drive::need<QComboBox>(&*f, "CmbLogin")->findText("NURSE1"), 0);

    // The next save numbers its rows one above the largest.
    fillNew(*f, "Nurse2", "x", "x", "HOSPITAL");
    tickMenu(*f, "Services");
    tickMenu(*f, "Vouchers");
    ui::script::answer(ui::vbYes);
    drive::click(f.get(), "CmdLoginSave");
    EXPECT_EQ(column("select distinct SrNo from LoginRights where updLogin='Nurse2'"), QStringList{"1"});
    EXPECT_EQ(testdb::scalar("select Logid from login where LoginName='Nurse2'").toInt(), 1001);
}

struct NewLoginRefusal {
    const char* why;
    const char* name;
    const char* pass;
    const char* confirm;
    const char* venue;
    const char* message;
};

class NewLoginRefusalTest : public AccountsTest, public ::testing::WithParamInterface<NewLoginRefusal> {};

TEST_P(NewLoginRefusalTest, TellsWhyAndWritesNothing) {
    const NewLoginRefusal& r = GetParam();
    addLogin("Clerk", EncodePwd("old1"), {});
    auto f = openForm();
    fillNew(*f, r.name, r.pass, r.confirm, r.venue);
    tickMenu(*f, "Doctors");
    drive::click(f.get(), "CmdLoginSave");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, r.message);
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(testdb::count("login"), 1);
    EXPECT_EQ(testdb::count("LoginRights") + testdb::count("logintovrfy"), 0);
    EXPECT_EQ(ui::drive::text(&*f, "txtLoginName"), r.name);  // the form keeps what was typed
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewLoginRefusalTest,
    ::testing::Values(NewLoginRefusal{"NoName", "", "a", "a", "HOSPITAL", "Plz Fill Form Completely"},
                      NewLoginRefusal{"NoConfirm", "Nurse", "a", "", "HOSPITAL", "Plz Fill Form Completely"},
                      NewLoginRefusal{"NoVenue", "Nurse", "a", "a", "", "Please select login to "},
                      NewLoginRefusal{"PasswordsDiffer", "Nurse", "abc", "abC", "HOSPITAL", "Password is not same"},
                      NewLoginRefusal{"NameInUse", "cLERK", "a", "a", "HOSPITAL", "Login Name already exists"}),
    [](const auto& info) { return std::string(info.param.why); });

TEST_F(AccountsTest, NoToTheQuestionWritesNothing) {
    auto f = openForm();
    fillNew(*f, "Nurse", "a", "a", "HOSPITAL");
    ui::script::answer(ui::vbNo);
    drive::click(f.get(), "CmdLoginSave");
    EXPECT_EQ(ui::script::texts(), QStringList{"         Are You sure to save  record"});
    EXPECT_EQ(testdb::count("login"), 0);
    EXPECT_EQ(ui::drive::text(&*f, "txtLoginName"), "Nurse");
    // "Clear" empties the tab and shows the key again, ready for the next entry.
    drive::click(f.get(), "cmdLoginClear");
    EXPECT_TRUE(ui::drive::text(&*f, "txtLoginName").isEmpty());
    EXPECT_TRUE(ui::drive::text(&*f, "txtNewPass").isEmpty());
    EXPECT_EQ(ui::drive::text(&*f, "txtLoginID"), "1000");
}

TEST_F(AccountsTest, AKeyTakenSinceTheClearFailsWholeAndTheNextSaveTakesTheFreshKey) {
    auto f = openForm();
    ASSERT_EQ(ui::drive::text(&*f, "txtLoginID"), "1000");
    exec("insert into login(Logid,LoginName,Pwd) values(1000,'Elsewhere','x')");  // another workstation
    fillNew(*f, "Nurse", "a", "a", "HOSPITAL");
    tickMenu(*f, "Doctors");
    ui::script::answer(ui::vbYes);
    drive::click(f.get(), "CmdLoginSave");
    ASSERT_EQ(ui::script::shown().size(), 2u);
    EXPECT_TRUE(ui::script::shown()[1].text.contains("Duplicate")) << ui::script::shown()[1].text.toStdString();
    EXPECT_EQ(testdb::count("login", "LoginName='Nurse'"), 0);
    EXPECT_EQ(testdb::count("LoginRights") + testdb::count("logintovrfy"), 0);
    EXPECT_EQ(activity("Saved - New Login - Nurse"), 0);
    EXPECT_EQ(ui::drive::text(&*f, "txtLoginID"), "1001");

    ui::script::clear();
    ui::script::answer(ui::vbYes);
    drive::click(f.get(), "CmdLoginSave");
    EXPECT_EQ(ui::script::texts().last(), "         Record is saved");
    EXPECT_EQ(testdb::scalar("select Logid from login where LoginName='Nurse'").toInt(), 1001);
    EXPECT_EQ(rightsOf("Nurse"), QStringList{"Doctors"});
}

TEST_F(AccountsTest, AFailureInTheMiddleOfANewLoginLeavesNoHalfLogin) {
    failInsertOf("logintovrfy", "LoginTo", "COLLEGE");
    auto f = openForm();
    fillNew(*f, "Nurse", "a", "a", "COLLEGE");
    tickMenu(*f, "Doctors");
    ui::script::answer(ui::vbYes);
    drive::click(f.get(), "CmdLoginSave");
    EXPECT_EQ(ui::script::texts().last(), "injected failure");
    EXPECT_EQ(testdb::count("login") + testdb::count("LoginRights") + testdb::count("logintovrfy"), 0);
    EXPECT_EQ(ui::drive::text(&*f, "txtLoginName"), "Nurse");
}

TEST_F(AccountsTest, ChoosingALoginTicksItsRightsAndPermissionsButNeverShowsItsPassword) {
    seedClerk();
    auto f = openForm();
    drive::pick(f.get(), "CmbLogin", "CLERK");
    EXPECT_TRUE(ui::drive::text(&*f, "txtPassword").isEmpty());
    EXPECT_EQ(ui::drive::need<QLineEdit>(&*f, "txtPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(ui::drive::need<QComboBox>(&*f, "cmbDisable")->currentText(), "No");
    EXPECT_EQ(ui::drive::text(&*f, "TxtRegOn"), core::FmtDateTime(QVariant("2017-09-01 10:20:30")));  // no creation time stored
    // "Doctors" stands on both pages: one right, ticked on both.
    EXPECT_EQ(ticked(*f), (QStringList{"ChkCashVc:Cash Voucher", "ChkReport:Doctors", "chkmenu:Doctors",
                                       "chkmenu:Services"}));
    exec("update login set Dsable=1, Edate='2017-07-02 08:09:10', VcCash='' where LoginName='Clerk'");
    drive::pick(f.get(), "CmbLogin", "CLERK");
    EXPECT_EQ(ui::drive::need<QComboBox>(&*f, "cmbDisable")->currentText(), "Yes");
    EXPECT_EQ(ui::drive::text(&*f, "TxtRegOn"), "02-Jul-17 08:09:10");
    EXPECT_FALSE(ui::drive::checked(&*f, "ChkCashVc"));  // an empty permission is none
}

TEST_F(AccountsTest, ARightWithoutACaptionIsSkippedAndTheRightsBesideItAreTickedAndKept) {
    addLogin("Clerk", EncodePwd("old1"), {"HOSPITAL"});
    exec("insert into LoginRights(SrNo,DisplayMnu,updLogin,Edate,Eby) values"
         "(4,'Services','Clerk',now(),'x'),(4,NULL,'Clerk',now(),'x'),(4,'Doctors','Clerk',now(),'x')");
    auto f = openForm();
    drive::pick(f.get(), "CmbLogin", "CLERK");
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(ticked(*f), (QStringList{"ChkReport:Doctors", "chkmenu:Doctors", "chkmenu:Services"}));
    ui::script::answer(ui::vbYes);
    drive::click(f.get(), "UpdLogin");
    EXPECT_EQ(ui::script::texts(), (QStringList{"         Are You sure to save  record", "Record is Updated"}));
    EXPECT_EQ(rightsOf("Clerk"), (QStringList{"Doctors", "Doctors", "Services"}));
}

TEST_F(AccountsTest, AnUpdateReplacesTheRightsAndWritesMarkAndPermissions) {
    seedClerk();
    exec("insert into LoginRights(SrNo,DisplayMnu,updLogin) values(9,'Doctors','Other')");
    auto f = openForm();
    drive::pick(f.get(), "CmbLogin", "CLERK");
    tickMenu(*f, "Services", false);
    tickReport(*f, "Patients");
    drive::tick(f.get(), "chkBilled");
    drive::tick(f.get(), "ChkCashVc", false);
    drive::pick(f.get(), "cmbDisable", "Yes");
    ui::script::answer(ui::vbYes);
    drive::click(f.get(), "UpdLogin");

    EXPECT_EQ(ui::script::texts(), (QStringList{"         Are You sure to save  record", "Record is Updated"}));
    EXPECT_EQ(rightsOf("Clerk"), (QStringList{"Billed Voucher", "Doctors", "Doctors", "Patients"}));
    // One number for the save, above every row left after the login's own rows went.
    EXPECT_EQ(column("select distinct concat_ws('|',SrNo,BINARY updLogin) from LoginRights where updLogin='Clerk'"),
              QStringList{"10|CLERK"});
    EXPECT_EQ(testdb::scalar("select concat_ws('|',Dsable,VcBilled,VcBilledMulipleEntery,VcCash) from login").toString(),
              "1|1|0|0");
    EXPECT_EQ(testdb::scalar("select Pwd from login").toString(), EncodePwd("old1"));  // an empty box keeps it
    EXPECT_EQ(activity("Updated - Login Rights - CLERK B  1 BM 0 C 0"), 1);
    EXPECT_EQ(ui::drive::need<QComboBox>(&*f, "CmbLogin")->currentIndex(), -1);
    EXPECT_TRUE(ticked(*f).isEmpty());
    EXPECT_EQ(rightsOf("Other"), QStringList{"Doctors"});
    EXPECT_EQ(testdb::count("login"), 1);  // the mixed-case row itself, matched without regard to case

    // A typed password replaces the stored one, as a hash.
    drive::pick(f.get(), "CmbLogin", "CLERK");
    drive::type(f.get(), "txtPassword", "n3w'pass");
    ui::script::answer(ui::vbYes);
    drive::click(f.get(), "UpdLogin");
    EXPECT_TRUE(users::PwdMatches(testdb::scalar("select Pwd from login"), "n3w'pass"));
    EXPECT_FALSE(users::PwdMatches(testdb::scalar("select Pwd from login"), "old1"));
}

TEST_F(AccountsTest, AnUpdateRefusedOrAnsweredNoChangesNothing) {
    seedClerk();
    auto f = openForm();
    drive::click(f.get(), "UpdLogin");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select Login Name Firstly"});
    drive::pick(f.get(), "CmbLogin", "CLERK");
    ui::script::clear();
    ui::script::answer(ui::vbNo);
    drive::click(f.get(), "UpdLogin");
    EXPECT_EQ(ui::script::texts(), QStringList{"         Are You sure to save  record"});
    EXPECT_EQ(rightsOf("Clerk"), (QStringList{"Doctors", "Services"}));
}

TEST_F(AccountsTest, AFailureInTheMiddleOfAnUpdateLeavesTheOldRows) {
    seedClerk();
    failInsertOf("LoginRights", "DisplayMnu", "Patients");
    auto f = openForm();
    drive::pick(f.get(), "CmbLogin", "CLERK");
    tickReport(*f, "Patients");
    drive::pick(f.get(), "cmbDisable", "Yes");
    ui::script::answer(ui::vbYes);
    drive::click(f.get(), "UpdLogin");
    const QString last = ui::script::texts().last();
    EXPECT_EQ(last, "injected failure in procedure UpdLogin_Click of Form L_Logins");
    EXPECT_EQ(testdb::count("ErrorLog"), 1);
    EXPECT_EQ(rightsOf("Clerk"), (QStringList{"Doctors", "Services"}));
    EXPECT_EQ(column("select distinct SrNo from LoginRights"), QStringList{"4"});
    EXPECT_EQ(testdb::scalar("select concat_ws('|',Dsable,VcCash) from login").toString(), "0|1");
    EXPECT_EQ(testdb::count("loginprofile"), 0);
    EXPECT_TRUE(boxOf(f.get(), "Patients", "ChkReport")->isChecked());  // the ticks stay for another try
}

TEST_F(AccountsTest, EnterAllMenuWritesOneRowPerMenuAndReportItemOfTheTreeAndCloses) {
    exec("insert into menuname values('Old Caption','mnuOld','Menu')");
    auto f = openForm();
    f->show();
    ui::drive::need<QTabWidget>(&*f, "LoginTab")->setCurrentIndex(1);
    drive::click(f.get(), "CmdEnterMenuALl");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Updated"});
    EXPECT_FALSE(f->isVisible());

    QStringList expected;
    for (const core::MenuEntry& e : core::menuTable()) {
        const QString type = users::MenuTypeOf(e.controlName());
        if (type.isEmpty()) continue;
        expected << (e.kind == core::MenuKind::Separator ? QString("-") : e.captionText()) + "|" + e.controlName() + "|" + type;
    }
    QStringList rows = column("select concat(DispName,'|',ProgName,'|',MnuType) from menuname");
    expected.sort();
    rows.sort();
    EXPECT_EQ(rows, expected);
    EXPECT_GE(expected.size(), 100);
    EXPECT_TRUE(rows.contains("Advance  Summary|RptPateAdv|Reports"));  // both blanks
    EXPECT_TRUE(rows.contains("Lab|mnuLabortaroy|Menu"));
    EXPECT_TRUE(rows.contains("Reports|RptReports|Reports"));
    EXPECT_TRUE(rows.contains("STR S R N |mnuSRN|Menu"));
    EXPECT_EQ(testdb::count("menuname", "ProgName LIKE 'mnu%' AND DispName='-'"),
              treeCaptions("Menu", true).count("-"));
}

// Every rights caption of the main window's menus, as the rights pages must offer them: the menu
// items (the top menu "Lab" and the sub-menu "Setup" among them, and the items of the hidden surgical
// menus) and the report items.
const char* const kMenuCaptions[] = {
    "A/c Ledger ", "AC Voucher Entery", "Addmission Summary", "Advance Payment", "Affidavit", "Antibiotics",
    "Assest Code", "Assest Define", "Challan Description", "Challan Form", "Change Password", "Chq Build", "Clients",
    "Consultant Approval", "Control Code", "Corporates", "Current Stock", "Date Closing", "Define Combo",
    "Define Units", "Demand", "Departments", "Disease", "Doctors", "Doctors Desk", "Dr Voucher", "Duplicate Values",
    "Edit Voucher", "Employee Catagory", "Employee Form", "Exit", "Find A/c", "Find Item", "Find Voucher",
    "Form Entry", "Form Receiving", "Form Series", "Forward For Approval", "Gatepass", "Generate Report",
    "GRN Entery", "GRN Reports", "Gynae Camp", "Income / Expense", "Integration", "Lab", "Lab Stock", "Lab Tests",
    "Leave Adjustment", "Ledger", "Locations", "Login Cash", "Logins", "Main Catagory", "Main Code", "Marketing Area",
    "Marketing Officers", "Master Roster", "Medicine", "Medicine INDR", "Medicine Return", "Medicine Type",
    "Medicine Unit", "Medicine Voucher", "Misc Voucher", "Nursing Note", "Nursing Voucher", "Opening Bal Recon",
    "Organisam", "Others", "Patient", "Patient Billing", "Patient Free", "Patient Information", "Patient Search",
    "Patient Shifting", "Patinet Ledger", "Pending Demand", "Phlebotomy", "Prospectus Sale", "Purchase Order",
    "Record Sale", "Refund PAT", "Report Status Change", "Requsition", "Services", "Services Types", "Services UPD",
    "Setup", "Shift Timing", "Specialization", "STR Clients", "STR Demand", "STR Find Item", "STR GRN",
    "STR Item Types", "STR Item Units", "STR Items", "STR Requistion", "STR S R N ", "STR Trancations",
    "STR Trasnfers", "STR Upate Wt Avg", "STR Upd Item Name", "STR UPD STOCK", "STR Voucher", "Sub Catagory",
    "Sub Code", "Summary Sheet", "Test Group", "Test Parameter", "Test Specs", "Trial Balance", "TTX",
    "Upd Opening Bal", "Vocuher Summary", "Voucher Cancel CA", "Voucher Cancel DA", "Voucher Refund", "Voucher Types",
    "Voucher Verification", "Vouchers", "Vouchers Srg", "Windows Compnent",
};
const char* const kReportCaptions[] = {
    "A/c Control Code", "A/c Main Code", "A/c Subsidary Code", "Advance  Summary", "Assest Report", "Corporates",
    "Departments", "Disease", "Doctors", "Examined Patient", "Lab Progress", "Lab Resulted", "Lab Stock Report",
    "Marketing Area", "Marketing Officers", "Opening Balance", "Patient History", "Patient Library", "Patients",
    "Phlebotomy Report", "Refund Summary", "Report Printing", "Reports", "Services RPT", "Specialization",
    "STR Assest Report", "STR Current Stock", "STR Item Ledger", "STR Pending Demand", "Summary Sheet",
    "Vouchers RPT",
};

TEST_F(AccountsTest, EnterAllMenuWritesEveryRightsCaptionAndSeparatorOfTheMenus) {
    exec("delete from menuname");
    auto f = openForm();
    f->show();
    ui::drive::need<QTabWidget>(&*f, "LoginTab")->setCurrentIndex(1);
    drive::click(f.get(), "CmdEnterMenuALl");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Updated"});

    QStringList expected;
    for (const char* c : kMenuCaptions) expected << QString("Menu|") + c;
    for (int i = 0; i < 10; ++i) expected << "Menu|-";  // the separators named as menu items
    for (const char* c : kReportCaptions) expected << QString("Reports|") + c;
    QStringList rows = column("select concat(MnuType,'|',DispName) from menuname");
    expected.sort();
    rows.sort();
    EXPECT_EQ(rows.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(rows.size(), 134 + 31);
    // Each control once, and every row names its control's kind.
    EXPECT_EQ(column("select count(distinct ProgName) from menuname"), QStringList{QString::number(134 + 31)});
    EXPECT_EQ(testdb::count("menuname", "MnuType <> IF(UPPER(LEFT(ProgName,3))='MNU','Menu','Reports')"), 0);

    // The pages opened afresh offer one box per caption.
    auto again = openForm();
    EXPECT_EQ(boxes(&*again, "chkmenu").size(), 124);
    EXPECT_EQ(boxes(&*again, "ChkReport").size(), 31);
    EXPECT_NE(boxOf(again.get(), "Current Stock", "chkmenu"), nullptr);
    EXPECT_NE(boxOf(again.get(), "Ledger", "chkmenu"), nullptr);
}

TEST_F(AccountsTest, AFailedRebuildKeepsTheOldListAndTheFormOpen) {
    failInsertOf("menuname", "ProgName", "mnuExit");
    exec("delete from menuname where ProgName <> 'mnuNewLogin'");
    auto f = openForm();
    f->show();
    ui::drive::need<QTabWidget>(&*f, "LoginTab")->setCurrentIndex(1);
    drive::click(f.get(), "CmdEnterMenuALl");
    EXPECT_EQ(ui::script::texts(), QStringList{"injected failure"});
    EXPECT_EQ(column("select ProgName from menuname"), QStringList{"mnuNewLogin"});
    EXPECT_TRUE(f->isVisible());
}

TEST_F(AccountsTest, ThePagesListTheMenuEntriesInCaptionOrderEachBoxWhollyInItsPage) {
    auto f = openForm();
    QStringList menu, reports;
    for (QCheckBox* b : boxes(&*f, "chkmenu")) menu << b->text();
    for (QCheckBox* b : boxes(&*f, "ChkReport")) reports << b->text();
    EXPECT_EQ(menu, column("select DispName from menuname where MnuType='Menu' and DispName<>'-' order by DispName"));
    QStringList tree = treeCaptions("Menu");
    std::sort(tree.begin(), tree.end());
    QStringList shown = menu;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, tree);
    ASSERT_EQ(reports.size(), treeCaptions("Reports").size());
    EXPECT_EQ(reports.first(), "A/c Control Code");
    for (auto [page, boxes] : {std::pair{ui::drive::need<QFrame>(&*f, "frameMenu"), boxes(&*f, "chkmenu")}, std::pair{ui::drive::need<QFrame>(&*f, "frameReport"), boxes(&*f, "ChkReport")}})
        for (QCheckBox* b : boxes) EXPECT_TRUE(page->rect().contains(b->geometry())) << b->text().toStdString();

    // Columns fill from top to bottom: 29 reports in the first column, the 30th opens the second.
    ASSERT_GE(boxes(&*f, "ChkReport").size(), 31);
    const auto& r = boxes(&*f, "ChkReport");
    EXPECT_EQ(r[28]->x(), r[0]->x());
    EXPECT_GT(r[28]->y(), r[27]->y());
    EXPECT_GT(r[29]->x(), r[0]->x());
    EXPECT_LT(r[29]->y(), r[28]->y());
    const auto& m = boxes(&*f, "chkmenu");
    ASSERT_GT(m.size(), 40);
    EXPECT_EQ(m[34]->x(), m[0]->x());
    EXPECT_GT(m[35]->x(), m[0]->x());
}

TEST_F(AccountsTest, PagesSwitchAndSelectAllReachesEveryBoxOfTheForm) {
    auto f = openForm();
    f->show();
    EXPECT_EQ(ui::drive::text(&*f, "lblTitle"), "Login Rights - Forms");
    EXPECT_TRUE(ui::drive::need<QFrame>(&*f, "frameMenu")->isVisible());
    EXPECT_FALSE(ui::drive::need<QFrame>(&*f, "frameReport")->isVisible());
    drive::click(f.get(), "OptRpt");
    EXPECT_EQ(ui::drive::text(&*f, "lblTitle"), "Login Rights - Reports");
    EXPECT_FALSE(ui::drive::need<QFrame>(&*f, "frameMenu")->isVisible());
    EXPECT_TRUE(ui::drive::need<QFrame>(&*f, "frameReport")->isVisible());

    drive::click(f.get(), "AMButton1");
    for (QCheckBox* b : f->findChildren<QCheckBox*>()) EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
    drive::click(f.get(), "OptMenu");
    EXPECT_TRUE(boxOf(f.get(), "Doctors", "ChkReport")->isChecked());  // the hidden page keeps its ticks
    drive::click(f.get(), "AMButton2");
    for (QCheckBox* b : f->findChildren<QCheckBox*>()) EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
}

TEST_F(AccountsTest, WithoutAMenuListOnlyThePermissionBoxesAreSaved) {
    exec("delete from menuname");
    auto f = openForm();
    EXPECT_TRUE(boxes(&*f, "chkmenu").isEmpty());
    EXPECT_TRUE(boxes(&*f, "ChkReport").isEmpty());
    fillNew(*f, "Nurse", "a", "a", "HOSPITAL");
    drive::click(f.get(), "AMButton1");
    ui::script::answer(ui::vbYes);
    drive::click(f.get(), "CmdLoginSave");
    EXPECT_EQ(rightsOf("Nurse"), (QStringList{"Billed Voucher", "Billed Voucher Multi", "Cash Voucher"}));
}

TEST_F(AccountsTest, EnablePrintingResetsEveryDocumentOfThatNumber) {
    exec("insert into Printing(SrID,Typ,Operaton,TypNo) values(1,'GRN','Printed',15),(2,'Voucher','Printed',15),"
         "(3,'GRN','Printed',16)");
    auto f = openForm();
    drive::type(f.get(), "Text1", "15");
    drive::click(f.get(), "AMButton5");
    EXPECT_EQ(ui::script::texts(), QStringList{"Orgional Print of 15 is enabled"});
    EXPECT_EQ(column("select concat(TypNo,Operaton) from Printing order by SrID"),
              (QStringList{"15Preview", "15Preview", "16Printed"}));
    EXPECT_EQ(activity("Printing Status of 15 Change to Orgional Print"), 1);
    EXPECT_EQ(ui::drive::text(&*f, "Text1"), "15");

    // "1,6" was document 16, "16.5" document 16.5 of no row.
    for (const QString& bad : {QString(""), QString("1x"), QString("0 or 1"), QString("1,6"), QString("16.5"),
                               QString("1e400")}) {
        ui::script::clear();
        drive::type(f.get(), "Text1", bad);
        drive::click(f.get(), "AMButton5");
        ASSERT_EQ(ui::script::shown().size(), 1u) << bad.toStdString();
        EXPECT_TRUE(ui::script::shown()[0].text.startsWith("Transcation No must be a whole number"))
            << ui::script::shown()[0].text.toStdString();
        EXPECT_EQ(testdb::count("Printing", "Operaton='Printed'"), 1);
        EXPECT_EQ(activity("Printing Status of " + bad + " Change to Orgional Print"), 0);
    }
    EXPECT_EQ(testdb::count("loginprofile"), 1);
}

TEST_F(AccountsTest, EnableLoginFreesOnlyTheChosenLogin) {
    seedClerk();
    addLogin("Other", EncodePwd("o"), {});
    exec("update login set LoginOn='PC-7'");
    auto f = openForm();
    drive::click(f.get(), "AMButton3");
    EXPECT_EQ(testdb::count("login", "LoginOn='-'"), 0);
    drive::pick(f.get(), "CmbLogin", "CLERK");
    drive::click(f.get(), "AMButton3");
    EXPECT_EQ(column("select concat(LoginName,LoginOn) from login order by Logid"), (QStringList{"Clerk-", "OtherPC-7"}));
    EXPECT_TRUE(ui::script::shown().empty());
}

}  // namespace
