// The whole administration as an administrator does it: sign in, open "Logins" from the main window,
// rebuild the menu list, create a login with rights, venues, special rights and this workstation's
// services through the forms; then that user's next login sees exactly those menus and buttons.
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTimer>

#include "core/mainwindow/MenuCommands.h"
#include "tests/users/LoginAdminFixture.h"
#include "users/LoginSpecialRights.h"
#include "users/LoginAccounts.h"
#include "users/LoginVenues.h"
#include "users/WorkstationRights.h"
#include "users/Workstation.h"

using namespace core;
namespace drive = ui::drive;

namespace {

// The form really draws (many colours); with TAVK_SCREENSHOT_DIR set it is saved there too.
void drawn(QWidget* form, const QString& file) {
    QCoreApplication::processEvents();
    const QImage image = form->grab().toImage();
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
    EXPECT_GT(seen.size(), 20) << file.toStdString();
    const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir)) {
        EXPECT_TRUE(image.save(QDir(dir).filePath(file)));
    }
}

class AdministrationFlowTest : public LoginAdminTest {
protected:
    void SetUp() override {
        LoginAdminTest::SetUp();
        // The administrator of a new site: the "Logins" right, and this workstation may open it.
        addLogin("Admin", users::HashPwd("admin"), {"HOSPITAL"});
        exec("insert into LoginRights(SrNo,DisplayMnu,updLogin,Edate,Eby) values(0,'Logins','Admin',now(),'Admin')");
        exec("insert into Login_System_Rights(ComputerID,ComputerName,Service,Eby,Edate,Catagory) "
             "values(?,'TESTPC','Logins','Admin',now(),'Services')",
             {EncodePwd(users::PlainWorkstationId())});
        ui::FormRegistry::add("RptVouchers", [] { return new QWidget; });
    }
    void signOut() {
        ui::FormRegistry::closeAll();
        delete MainWindow::instance();
        resetSession();
    }
    template <class F> F* opened(const QString& name) {
        auto* f = qobject_cast<F*>(ui::FormRegistry::instance(name));
        EXPECT_NE(f, nullptr) << name.toStdString();
        return f;
    }
    LoginAccounts* openLogins() {
        ui::script::clear();
        runMenuCommand(MainWindow::instance(), "mnuNewLogin");
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
        return opened<LoginAccounts>("L_Logins");
    }
    void tick(QWidget* form, const QString& caption, const QString& array) {
        QCheckBox* b = boxOf(form, caption, array);
        ASSERT_NE(b, nullptr) << caption.toStdString();
        drive::tick(form, b->objectName());
    }
};

TEST_F(AdministrationFlowTest, ANewLoginSeesExactlyTheMenusAndButtonsItWasGiven) {
    login("Admin", "admin", "HOSPITAL");
    ASSERT_NE(MainWindow::instance(), nullptr) << ui::script::texts().join("|").toStdString();
    // The sign-in noted this workstation, so the rights form can name it.
    EXPECT_EQ(testdb::scalar("select concat_ws('|',ComputerName,LastUser) from Login_Workstations where ComputerID=?",
                             {core::session().WorkstationID}).toString(),
              "TESTPC|Admin");

    // The menu list from the main window's tree; the form closes after it.
    LoginAccounts* f = openLogins();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(boxes(&*f, "chkmenu").isEmpty());
    ui::drive::need<QTabWidget>(&*f, "LoginTab")->setCurrentIndex(1);
    drive::click(f, "CmdEnterMenuALl");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(testdb::count("menuname"), int(std::count_if(menuTable().begin(), menuTable().end(), [](const MenuEntry& e) {
                                             return isRightsControl(e.controlName());
                                         })));

    // A new login with menu and report rights.
    f = openLogins();
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(boxes(&*f, "chkmenu").isEmpty());
    drive::type(f, "txtLoginName", "Nurse");
    drive::type(f, "txtNewPass", "pw'9");
    drive::type(f, "txtConfPass", "pw'9");
    drive::pick(f, "CmbSrvType", "HOSPITAL");
    const QStringList menuRights{"Patient", "Phlebotomy", "Lab", "Logins"};
    for (const QString& c : menuRights) tick(f, c, "chkmenu");
    MainWindow::instance()->timer()->stop();
    MainWindow::instance()->resize(1366, 900);
    drawn(MainWindow::instance(), "logins.png");
    drive::click(f, "OptRpt");
    tick(f, "Doctors", "ChkReport");
    tick(f, "Vouchers RPT", "ChkReport");
    ui::script::answer(ui::vbYes);
    drive::click(f, "CmdLoginSave");
    ASSERT_EQ(ui::script::texts().last(), "         Record is saved");

    // Its voucher permissions, on the Update tab.
    ui::drive::need<QTabWidget>(&*f, "LoginTab")->setCurrentIndex(1);
    drive::pick(f, "CmbLogin", "NURSE");
    EXPECT_TRUE(boxOf(f, "Vouchers RPT", "ChkReport")->isChecked());
    drive::tick(f, "chkBilled");
    drive::tick(f, "ChkCashVc");
    ui::script::answer(ui::vbYes);
    drive::click(f, "UpdLogin");
    ASSERT_EQ(ui::script::texts().last(), "Record is Updated");

    // A second venue.
    drive::click(f, "AMButton4");
    auto* venues = opened<LoginVenues>("L_Logins_To_Upd");
    ASSERT_NE(venues, nullptr);
    EXPECT_TRUE(venues->isModal() || venues->windowModality() == Qt::ApplicationModal);
    drive::pick(venues, "CmbLogin", "NURSE");
    tick(venues, "College", "chkmenu");
    drive::click(venues, "Command1");
    EXPECT_EQ(ui::script::texts().last(), "Login is Updated");
    tick(venues, "College", "chkmenu");
    drawn(venues, "venues.png");
    venues->close();

    // Special rights.
    drive::click(f, "UpRefresh");
    auto* special = opened<LoginSpecialRights>("L_LoginSpRight");
    ASSERT_NE(special, nullptr);
    drive::pick(special, "CmbLogin", "NURSE");
    drive::tick(special, "chkLabPrintButton");
    drive::tick(special, "chkViewOnly");
    drawn(special, "special-rights.png");
    ui::script::answer(ui::vbYes);
    drive::click(special, "UpdLogin");
    EXPECT_EQ(ui::script::texts().last(), "Record is Updated");
    special->close();

    // This workstation may open "Vouchers RPT" besides "Logins", not "Patient".
    drive::click(f, "AMButton6");
    auto* computer = opened<WorkstationRights>("L_LoginsComputer");
    ASSERT_NE(computer, nullptr);
    drive::click(computer, "cmdThisComputer");
    EXPECT_EQ(ui::drive::text(&*computer, "txtComputerName"), "TESTPC");
    for (int r = 1; r < ui::drive::rows(&*computer, "FGrid"); ++r)
        if (ui::drive::cell(&*computer, "FGrid", r, 1) == "Vouchers RPT") computer->ToggleTick(r);
    drawn(computer, "computer-rights.png");
    drive::click(computer, "CmdLoginSave");
    EXPECT_EQ(ui::script::texts().last(), "Record is Updated");
    computer->close();

    // The next login of that user.
    signOut();
    login("Nurse", "pw'9", "COLLEGE");
    MainWindow* w = MainWindow::instance();
    ASSERT_NE(w, nullptr) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(core::session().CurUser, "Nurse");
    EXPECT_TRUE(core::session().RightVcBilled);
    EXPECT_TRUE(core::session().RightVcCash);
    EXPECT_FALSE(core::session().RightVcBilledMultiple);
    EXPECT_TRUE(core::session().RightLabPrint);
    EXPECT_TRUE(core::session().RightViewOnly);
    EXPECT_FALSE(core::session().RightLabEmail);
    EXPECT_FALSE(core::session().RightLabExport);

    QSet<QString> granted{"Reports", "Change Password", "Exit", "Doctors", "Vouchers RPT"};
    for (const QString& c : menuRights) granted.insert(c);
    int enabled = 0;
    for (const MenuControl& c : menuControls(w)) {
        if (!isRightsControl(c.name)) continue;
        const bool expected = !c.isSeparator && granted.contains(c.caption);
        EXPECT_EQ(isEnabled(c), expected) << c.name.toStdString() << " " << c.caption.toStdString();
        enabled += expected;
    }
    EXPECT_EQ(enabled, 10);  // "Doctors" is both a menu and a report item

    // The guarded commands: a service this workstation holds opens, one it lacks is refused.
    ui::script::clear();
    runMenuCommand(w, "mnuPatient");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Your system has no right for this service \r\n Please contact to accounts dept");
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(ui::FormRegistry::instance("Form2"), nullptr);
    ui::script::clear();
    runMenuCommand(w, "RptToken");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    EXPECT_NE(ui::FormRegistry::instance("RptVouchers"), nullptr);
    runMenuCommand(w, "mnuNewLogin");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    EXPECT_NE(ui::FormRegistry::instance("L_Logins"), nullptr);
}

TEST_F(AdministrationFlowTest, AnUpdatedPasswordSignsInAndTheOldOneNoLonger) {
    addLogin("Clerk", EncodePwd("old1"), {"HOSPITAL"});
    login("Admin", "admin", "HOSPITAL");
    LoginAccounts* f = openLogins();
    ASSERT_NE(f, nullptr);
    ui::drive::need<QTabWidget>(&*f, "LoginTab")->setCurrentIndex(1);
    drive::pick(f, "CmbLogin", "CLERK");
    drive::type(f, "txtPassword", "Fresh 1");
    ui::script::answer(ui::vbYes);
    drive::click(f, "UpdLogin");
    signOut();
    login("Clerk", "old1", "HOSPITAL");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Password / User Name"});
    login("Clerk", "Fresh 1", "HOSPITAL");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(core::session().CurUser, "Clerk");
}

TEST_F(AdministrationFlowTest, ALoginWithoutAnyVenueIsRefused) {
    addLogin("Clerk", EncodePwd("c1"), {"HOSPITAL", "COLLEGE"});
    session().CurUser = "Admin";
    LoginVenues venues;
    venues.Load();
    drive::pick(&venues, "CmbLogin", "CLERK");
    for (QCheckBox* b : boxes(&venues, "chkmenu")) drive::tick(&venues, b->objectName(), false);
    drive::click(&venues, "Command1");
    ASSERT_EQ(testdb::count("logintovrfy", "LoginName='Clerk'"), 0);
    for (const char* venue : {"HOSPITAL", "COLLEGE"}) {
        login("Clerk", "c1", venue);
        EXPECT_EQ(ui::script::texts(), QStringList{"Invliad Login to"}) << venue;
        EXPECT_EQ(MainWindow::instance(), nullptr);
    }
}

}  // namespace
