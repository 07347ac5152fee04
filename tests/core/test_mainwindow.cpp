// The main window against the real server: load, menu rights, timer, broadcast message, colour
// scheme and shut-down.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>
#include <QToolBar>

#include "core/services/ColorScheme.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "core/mainwindow/MenuRights.h"
#include "core/startup/Startup.h"
#include "core/mainwindow/WindowHelpers.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

using namespace core;

namespace {

class MainWindowTest : public ::testing::Test, public core::ProgramExit {
protected:
    void SetUp() override {
        saved = settings::site();
        resetSession();
        testdb::openMain();
        testdb::truncate({"login", "LoginRights", "loginprofile", "messages", "ColorScheme", "ErrorLog"});
        ui::script::clear();
        setProgramExit(this);
        session().CurUser = "clerk";
        session().CurLoginTo = "HOSPITAL";
        session().CurFYear = "2017-2018";
        session().CurDateTime = "2017-12-14 10:21:49";
        session().DbServer = "dbserver";
        session().WorkFolder = work.path();
        session().SessionLogID = 5;
        insert("insert into login(Logid,LoginName,LoginOn) values(1000,'Clerk','TESTPC')");
    }
    void TearDown() override {
        delete window;
        setProgramExit(nullptr);
        settings::setSite(saved);
        ui::script::clear();
    }
    static void insert(const QString& sql, const QVariantList& params = {}) { MainConn.Execute(sql, params); }
    void right(const QString& caption, const QString& login = "clerk") {
        insert("insert into LoginRights(SrNo,DisplayMnu,updLogin) values(0,?,?)", {caption, login});
    }
    // A loaded main window whose timer does not run on its own: the tests drive its ticks.
    MainWindow* open() {
        window = new MainWindow;
        window->MDIForm_Load();
        window->timer()->stop();
        return window;
    }
    bool enabled(const QString& name) {
        const MenuControl c = findMenuControl(window, name);
        EXPECT_NE(c.object, nullptr) << name.toStdString();
        return isEnabled(c);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) window->Timer1_Timer();
    }

    void exitProgram(int code) override { endCodes.push_back(code); }

    settings::Site saved;
    QTemporaryDir work;
    MainWindow* window = nullptr;
    std::vector<int> endCodes;
};

// ---- Menu rights -------------------------------------------------------------------------------

TEST_F(MainWindowTest, ItemsAreEnabledOnlyByARowNamingTheirExactCaption) {
    right("Doctors");
    right("A/c Ledger");  // the item is "A/c Ledger " with a trailing blank
    right("Vouchers ");   // the item is "Vouchers"
    right("Setup");
    right("Phlebotomy");  // inside "Lab", which the login lacks
    right("Marketing Officers", "CLERK");  // the login as listed, upper-cased
    right("Logins", "someone else");
    open();
    struct Expect { const char* name; bool on; };
    const Expect cases[] = {
        {"mnuDoctors", true}, {"RptDoctors", true},  // one caption enables both items that bear it
        {"MnuMarketingOfficers", true}, {"RptMarketingOfficers", true},
        {"mnuLedgerAc", false}, {"mnuToken", false},
        {"mnuSetup", true}, {"mnuShiftTiming", false},
        {"mnuLabortaroy", false}, {"mnuSampleTaking", true}, {"mnuTestSpecs", false},
        {"mnuNewLogin", false}, {"mnuDateClosing", false},
        // always available
        {"RptReports", true}, {"mnuChangPassword", true}, {"mnuExit", true},
        // not under the rights
        {"MainmnuFile", true}, {"MainMnuDefinations", true}, {"GeneralDefinations", true}, {"hrmain", true},
        {"ReportGeneral", true}, {"SmnuLoginSp", true},
    };
    for (const Expect& e : cases) EXPECT_EQ(enabled(e.name), e.on) << e.name;
    // A disabled top menu greys its entry on the menu bar.
    auto* lab = window->findChild<QMenu*>("mnuLabortaroy");
    EXPECT_FALSE(lab->menuAction()->isEnabled());
}

TEST_F(MainWindowTest, WithoutRowsOnlyTheAlwaysAvailableItemsAreOn) {
    MainWindow designed;  // not loaded: every item as the window was built
    open();
    for (const MenuControl& c : menuControls(window)) {
        if (!isRightsControl(c.name)) {
            EXPECT_EQ(isEnabled(c), isEnabled(findMenuControl(&designed, c.name))) << c.name.toStdString();
            continue;
        }
        const bool always = c.name == "RptReports" || c.name == "mnuChangPassword" || c.name == "mnuExit";
        EXPECT_EQ(isEnabled(c), always) << c.name.toStdString();
    }
}

TEST_F(MainWindowTest, TheBuiltInLoginGetsLoginsWithoutARow) {
    session().CurUser = "vELKOR";
    open();
    EXPECT_TRUE(enabled("mnuNewLogin"));
    EXPECT_FALSE(enabled("mnuDoctors"));
}

TEST_F(MainWindowTest, RightsWorkOnWhateverItemsAWindowCarries) {
    QMainWindow w;
    QMenu* top = w.menuBar()->addMenu("Top");
    top->setObjectName("rptTop");
    QAction* a = top->addAction("Alpha");
    a->setObjectName("MNUalpha");
    QAction* b = top->addAction("Beta");
    b->setObjectName("xmnuBeta");  // the prefix must begin the name
    QMenu* sub = top->addMenu("Sub  Two");
    sub->setObjectName("mNuSub");
    QAction* c = sub->addAction("Alpha");
    c->setObjectName("RpTAlphaAgain");
    QAction* sep = sub->addSeparator();
    sep->setObjectName("mnuSep");
    auto* loose = new QAction("Gamma", &w);  // an item outside the menu bar
    loose->setObjectName("mnuGamma");

    const QList<MenuControl> all = menuControls(&w);
    QStringList names;
    for (const MenuControl& m : all) names << m.name + "=" + m.caption;
    EXPECT_EQ(names, (QStringList{"rptTop=Top", "MNUalpha=Alpha", "xmnuBeta=Beta", "mNuSub=Sub  Two",
                                  "RpTAlphaAgain=Alpha", "mnuSep=-", "mnuGamma=Gamma"}));

    right("Alpha");
    right("Sub  Two");
    DisablAllMenu(&w, "clerk");
    EXPECT_FALSE(top->menuAction()->isEnabled());
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(loose->isEnabled());
    LoadRights(&w, "clerk");
    EXPECT_TRUE(a->isEnabled());
    EXPECT_TRUE(c->isEnabled());
    EXPECT_TRUE(sub->menuAction()->isEnabled());
    EXPECT_FALSE(top->menuAction()->isEnabled());
    EXPECT_FALSE(loose->isEnabled());
    EXPECT_FALSE(sep->isEnabled());

    // A failed read changes nothing and says nothing.
    MainConn.Close();
    a->setEnabled(false);
    LoadRights(&w, "clerk");
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(ui::script::shown().empty());
}

// ---- Load: status bar, year label, background, activity ----------------------------------------

TEST_F(MainWindowTest, LoadFillsTheStatusBarAndWritesItsActivityLine) {
    open();
    EXPECT_EQ(window->panelText(1), "CLERK");
    EXPECT_EQ(window->panelText(2), "Date 2017-12-14 10:21:49");
    EXPECT_TRUE(window->panelText(3).startsWith("Login at : ")) << window->panelText(3).toStdString();
    EXPECT_GT(window->panelText(3).size(), QString("Login at : ").size());
    EXPECT_EQ(window->panelText(6), "-");
    EXPECT_EQ(window->findChild<QLabel*>("lblYear")->text(), "clerk\n2017-2018");
    EXPECT_TRUE(window->findChild<QToolBar*>("Picture1")->isVisibleTo(window));
    EXPECT_EQ(testdb::scalar("select concat_ws('|',SessionID,LogID,LoginName,Operations) from loginprofile").toString(),
              "TESTPC-000005|5|clerk|Main Form Loaded");
    EXPECT_EQ(ui::FormRegistry::mdiArea(), window->mdiArea());
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
}

TEST_F(MainWindowTest, OnTheDatabaseHostTheYearLabelSaysLocal) {
    session().DbServer = "LocalHost";
    open();
    EXPECT_EQ(window->findChild<QLabel*>("lblYear")->text(), "Local\n2017-2018");
}

// The home folder moved for one test.
struct HomeAt {
    explicit HomeAt(const QString& path) : saved(qgetenv("HOME")) { qputenv("HOME", path.toLocal8Bit()); }
    ~HomeAt() { qputenv("HOME", saved); }
    QByteArray saved;
};

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST_F(MainWindowTest, LoadMakesItsWorkFolderAndEmptiesItButKeepsItsFolders) {
    session().WorkFolder = work.filePath("Tavk/SvcHost");  // not there yet
    open();
    ASSERT_TRUE(QDir(session().WorkFolder).exists());
    touch(session().WorkFolder + "/old.pdf");
    touch(session().WorkFolder + "/.old.tmp");
    QDir(session().WorkFolder).mkdir("keep");
    delete window;
    open();
    EXPECT_FALSE(QFile::exists(session().WorkFolder + "/old.pdf"));
    EXPECT_FALSE(QFile::exists(session().WorkFolder + "/.old.tmp"));
    EXPECT_TRUE(QDir(session().WorkFolder + "/keep").exists());
    EXPECT_EQ(EmptyFolderRefusal(session().WorkFolder).toStdString(), "");  // still the program's after emptying
}

TEST_F(MainWindowTest, TheBuiltInWorkFolderAndFoldersTheProgramMakesAreItsOwn) {
    HomeAt home(work.filePath("home"));
    // Left by an earlier version, without the mark.
    session().WorkFolder = settings::defaultWorkFolder();
    ASSERT_TRUE(QDir().mkpath(session().WorkFolder));
    touch(session().WorkFolder + "/old.pdf");
    open();
    EXPECT_FALSE(QFile::exists(session().WorkFolder + "/old.pdf"));
    // A report folder the laboratory makes.
    CheckFolder(work.filePath("LabReports"), true);
    EXPECT_EQ(EmptyFolderRefusal(work.filePath("LabReports")).toStdString(), "");
}

TEST_F(MainWindowTest, LoadNeverEmptiesAFolderOfSomeoneElsesFiles) {
    const QString home = work.filePath("home/nurse");
    QDir().mkpath(home + "/Documents");
    QDir().mkpath(work.filePath("links"));
    ASSERT_TRUE(QFile::link(home, work.filePath("links/home")));
    HomeAt movedHome(home);
    struct Case {
        const char* what;
        QString folder;
        bool marked;  // even the program's mark in it does not make it a work folder
        const char* refusal;
    };
    const Case cases[] = {
        {"the home folder", home, true, "it is the home folder or holds it"},
        {"a folder holding the home folder", work.filePath("home"), true, "it is the home folder or holds it"},
        {"a link to the home folder", work.filePath("links/home"), true, "it is the home folder or holds it"},
        {"the home folder by way of ..", home + "/Documents/..", true, "it is the home folder or holds it"},
        {"a folder the program did not make", home + "/Documents", false, "the program did not make it for its work files"},
    };
    for (const Case& c : cases) {
        if (c.marked) touch(c.folder + "/" + kWorkFolderMark);
        touch(c.folder + "/letter.odt");
        session().WorkFolder = c.folder;
        open();
        EXPECT_TRUE(QFile::exists(c.folder + "/letter.odt")) << c.what;
        EXPECT_EQ(EmptyFolderRefusal(c.folder).toStdString(), c.refusal) << c.what;
        delete window;
        window = nullptr;
        QFile::remove(c.folder + "/" + kWorkFolderMark);
    }
    // Never tried on the real ones: what stands in the way is enough.
    EXPECT_EQ(EmptyFolderRefusal("/").toStdString(), "it is the root folder");
    EXPECT_EQ(EmptyFolderRefusal(sys::programFolder()).toStdString(), "it is the program's folder or holds it");
    EXPECT_EQ(EmptyFolderRefusal(sys::programFolder() + "/..").toStdString(), "it is the program's folder or holds it");
    EXPECT_EQ(EmptyFolderRefusal("SvcHost").toStdString(), "it is not a full path");
    EXPECT_EQ(EmptyFolderRefusal("").toStdString(), "no folder is named");
}

TEST_F(MainWindowTest, PastYearsGetTheirBackground) {
    struct Case { const char* year; short discounted; QColor colour; bool picture; };
    const QColor designed = MainWindow::designedBackground();
    const Case cases[] = {
        {"2009-2010", 1, designed, false},         {"2009-2010", 0, designed, false},
        {"2011-2012", 1, QColor(0, 0, 0), false},  {"2011-2012", 0, QColor(0, 0, 0), false},
        {"2012-2013", 1, QColor(128, 0, 0), false}, {"2012-2013", 0, QColor(255, 255, 255), false},
        {"2013-2014", 1, QColor(128, 0, 0), false}, {"2013-2014", 0, QColor(0, 0, 255), false},
        {"2014-2015", 1, QColor(0, 0, 255), false}, {"2014-2015", 0, QColor(255, 128, 255), false},
        {"2015-2016", 1, QColor(0, 255, 255), false}, {"2015-2016", 0, QColor(0, 128, 128), false},
        {"2016-2017", 1, QColor(255, 128, 255), false}, {"2016-2017", 0, QColor(128, 64, 64), false},
        {"2010-2011", 1, designed, true},          {"2017-2018", 0, designed, true},
    };
    for (const Case& c : cases) {
        session().CurFYear = c.year;
        session().DiscountedLoad = c.discounted;
        open();
        EXPECT_EQ(window->backgroundColor(), c.colour) << c.year << " " << c.discounted;
        EXPECT_EQ(window->hasBackgroundPicture(), c.picture) << c.year;
        delete window;
        window = nullptr;
    }
}

// ---- Timer: marquee, title, clock, broadcast ---------------------------------------------------

TEST_F(MainWindowTest, MarqueeRevealsTheVenueOneLetterPerTickAndStartsAgain) {
    session().CurLoginTo = "ABCDEFGHIJKLMNOPQRST";  // twenty letters
    open();
    ticks(1);
    EXPECT_EQ(window->marqueeText(), "");
    ticks(1);
    EXPECT_EQ(window->marqueeText(), "A");
    ticks(19);  // tick 21
    EXPECT_EQ(window->marqueeText(), session().CurLoginTo);
    ticks(50);  // tick 71: the restart keeps the label
    EXPECT_EQ(window->marqueeText(), session().CurLoginTo);
    ticks(1);  // tick 72
    EXPECT_EQ(window->marqueeText(), "");
    ticks(3);
    EXPECT_EQ(window->marqueeText(), "ABC");
}

TEST_F(MainWindowTest, MarqueeOfEmptyAndOneLetterVenues) {
    session().CurLoginTo = "";
    open();
    for (int i = 0; i < 120; ++i) {
        window->Timer1_Timer();
        ASSERT_EQ(window->marqueeText(), "") << i;
    }
    delete window;
    session().CurLoginTo = "X";
    open();
    ticks(2);
    EXPECT_EQ(window->marqueeText(), "X");
    for (int i = 0; i < 200; ++i) {
        window->Timer1_Timer();
        ASSERT_EQ(window->marqueeText(), "X") << i;
    }
}

TEST_F(MainWindowTest, EveryTickRewritesTitleClockAndDatePanel) {
    open();
    ticks(1);
    static const QRegularExpression title(
        "^Dalmor Medical City Hospital - HOSPITAL   \\*\\*\\*  2017-2018   \\*\\*\\* {12}"
        "\\d\\d-[A-Za-z]{3}-\\d{4} \\d\\d:\\d\\d:\\d\\d {7}[0-9A-F]*$");
    EXPECT_TRUE(title.match(window->windowTitle()).hasMatch()) << window->windowTitle().toStdString();
    EXPECT_NE(session().CurDateTime, "2017-12-14 10:21:49");
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(session().CurDateTime).hasMatch());
    EXPECT_EQ(window->panelText(2), "Date " + session().CurDateTime);
}

TEST_F(MainWindowTest, TitleLeavesOutASerialThatCannotBeRead) {
    settings::Site s = settings::site();
    s.exportFolder = "/no/such/folder/";
    settings::setSite(s);
    open();
    ticks(1);
    EXPECT_TRUE(window->windowTitle().endsWith("       ")) << window->windowTitle().toStdString();
    EXPECT_EQ(window->panelText(2), "Date " + session().CurDateTime);
}

TEST_F(MainWindowTest, TheTitleReadsTheDriveSerialOnlyNowAndThen) {
    session().BroadcastTicks = -1;  // no messages read: only the title matters here
    open();
    ticks(1);
    const QString serial = sys::volumeSerial(settings::site().exportFolder);
    ASSERT_TRUE(window->windowTitle().endsWith("       " + serial)) << window->windowTitle().toStdString();
    // The folder goes away; the ticks do not look at it again until the next read is due.
    settings::Site s = settings::site();
    s.exportFolder = "/no/such/folder/";
    settings::setSite(s);
    ticks(MainWindow::kDriveSerialTicks - 1);
    EXPECT_TRUE(window->windowTitle().endsWith("       " + serial)) << window->windowTitle().toStdString();
    ticks(1);
    EXPECT_TRUE(QRegularExpression("\\d\\d:\\d\\d:\\d\\d {7}$").match(window->windowTitle()).hasMatch())
        << window->windowTitle().toStdString();
}

TEST_F(MainWindowTest, BroadcastIsShownAgainEveryMsgTmeTicks) {
    insert("insert into messages(mID,Msg,MsgTme) values(1,'Meeting at noon',3)");
    session().BroadcastTicks = 3;  // as the start-up read it
    open();
    std::vector<int> shownAt;
    for (int tick = 1; tick <= 10; ++tick) {
        ui::script::clear();
        window->Timer1_Timer();
        if (!ui::script::shown().empty()) {
            EXPECT_EQ(ui::script::texts(), QStringList{"Meeting at noon"});
            shownAt.push_back(tick);
        }
    }
    EXPECT_EQ(shownAt, (std::vector<int>{4, 7, 10}));
}

TEST_F(MainWindowTest, ATimeOfZeroShowsNothingUntilANewMessageComes) {
    insert("insert into messages(mID,Msg,MsgTme) values(1,'quiet',0)");
    session().BroadcastTicks = 0;
    open();
    ticks(5);
    EXPECT_TRUE(ui::script::shown().empty());
    insert("insert into messages(mID,Msg,MsgTme) values(2,'loud',2)");
    std::vector<int> shownAt;
    for (int tick = 1; tick <= 7; ++tick) {
        ui::script::clear();
        window->Timer1_Timer();
        if (!ui::script::shown().empty()) shownAt.push_back(tick);
    }
    EXPECT_EQ(shownAt, (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(session().BroadcastTicks, 2);
}

TEST_F(MainWindowTest, TheTimerRunsFromTheLoadEvery60ms) {
    window = new MainWindow;
    EXPECT_FALSE(window->timer()->isActive());
    window->MDIForm_Load();
    EXPECT_TRUE(window->timer()->isActive());
    EXPECT_EQ(window->timer()->interval(), 60);
}

// ---- Colour scheme -----------------------------------------------------------------------------

TEST_F(MainWindowTest, SchemeDefaultsWithoutARowOfTheLogin) {
    insert("insert into ColorScheme(sType,Color1,Color2,Color3,Color4,Color5,Color6,DefaultScheme,Eby) values"
           "('FormColor','1','2','3','4','5','6',1,'someone'),('FormColor','1','2','3','4','5','6',0,'clerk'),"
           "('GridColor','1','2','3','4','5','6',1,'clerk')");
    open();
    EXPECT_EQ(std::vector<short>({session().SchemeColor1, session().SchemeColor2, session().SchemeColor3, session().SchemeColor4, session().SchemeColor5, session().SchemeColor6}),
              (std::vector<short>{188, 255, 255, 255, 255, 255}));
    EXPECT_EQ(session().GridRowColor1, "16777152");
    EXPECT_EQ(session().GridRowColor2, "16777215");
    EXPECT_EQ(session().BtnBackColor, "16777215");
    EXPECT_EQ(session().BtnForeColor, "0");
    EXPECT_EQ(session().BtnType, "3");
    EXPECT_EQ(session().BtnHandPointer, "1");
    EXPECT_EQ(session().BtnSpecialEffect, "1");
    EXPECT_EQ(WinColor(session().GridRowColor1), QColor(192, 255, 255));
    EXPECT_EQ(SchemeStartColor(), QColor(188, 255, 255));
}

TEST_F(MainWindowTest, TheLastDefaultRowOfTheLoginWins) {
    insert("insert into ColorScheme(AutoID,sType,Color1,Color2,Color3,Color4,Color5,Color6,DefaultScheme,Eby) values"
           "(1,'FormColor','10','20','30','40','50','60',1,'CLERK'),(2,'FormColor','11','21','31','41','51','61',1,'clerk')");
    open();
    EXPECT_EQ(std::vector<short>({session().SchemeColor1, session().SchemeColor2, session().SchemeColor3, session().SchemeColor4, session().SchemeColor5, session().SchemeColor6}),
              (std::vector<short>{11, 21, 31, 41, 51, 61}));
}

TEST_F(MainWindowTest, ABadColourStopsTheLoadWithItsMessageAndLeavesButtonsUnstyled) {
    insert("insert into ColorScheme(sType,Color1,Color2,Color3,Color4,Color5,Color6,DefaultScheme,Eby) values"
           "('FormColor','9',NULL,'3','4','5','6',1,'clerk')");
    window = new MainWindow;
    auto* button = new QPushButton("PATIENT", window->findChild<QToolBar*>("Picture1"));
    button->setObjectName("AMButton_0");
    window->MDIForm_Load();
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(QRegularExpression("^Error 94 \\(.+\\) in procedure MDIForm_Load of Form MDIForm1$")
                    .match(ui::script::texts()[0]).hasMatch()) << ui::script::texts()[0].toStdString();
    EXPECT_EQ(session().SchemeColor1, 9);
    EXPECT_EQ(session().SchemeColor2, 255);
    EXPECT_TRUE(session().GridRowColor1.isEmpty());
    EXPECT_TRUE(session().BtnBackColor.isEmpty());
    EXPECT_FALSE(button->property("ButtonType").isValid());
}

TEST_F(MainWindowTest, ToolbarButtonsTakeTheSchemeStyle) {
    window = new MainWindow;
    auto* strip = window->findChild<QToolBar*>("Picture1");
    auto* button = new QPushButton("PATIENT", strip);
    button->setObjectName("AMButton_0");
    strip->addWidget(button);
    auto* other = new QPushButton("x", strip);
    other->setObjectName("Command1");
    window->MDIForm_Load();
    EXPECT_EQ(button->property("ButtonType").toString(), "3");
    EXPECT_EQ(button->property("BackColor").toString(), "16777215");
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(button->styleSheet().contains("#ffffff"));
    EXPECT_TRUE(other->styleSheet().isEmpty());
    // The year label stays at the right end of the strip.
    EXPECT_EQ(strip->widgetForAction(strip->actions().last()), window->findChild<QLabel*>("lblYear"));
}

// ---- Shut-down ---------------------------------------------------------------------------------

TEST_F(MainWindowTest, ClosingEndsTheSessionAndTheProgram) {
    ui::FormRegistry::add("TestChild", [] { return new QWidget; });
    open();
    ASSERT_NE(ui::FormRegistry::open("TestChild"), nullptr);
    window->close();
    EXPECT_EQ(testdb::count("loginprofile", "Operations='END Session' and LogID=5 and LoginName='clerk'"), 1);
    EXPECT_EQ(testdb::scalar("select LoginOn from login where Logid=1000").toString(), "-");
    EXPECT_FALSE(MainConn.isOpen());
    EXPECT_FALSE(window->timer()->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ui::FormRegistry::openForms().isEmpty());
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
}

// "Exit" asks; on Yes the program ends there and then: no "END Session", the sign-in mark stays, the
// temporary files and the open forms are left as they are.
TEST_F(MainWindowTest, ExitAsksFirstAndOnYesEndsAtOnceWithoutTheClosingSteps) {
    ui::FormRegistry::add("TestChild", [] { return new QWidget; });
    open();
    window->show();
    ASSERT_NE(ui::FormRegistry::open("TestChild"), nullptr);
    const QString tmp = QDir(sys::programFolder()).filePath(QUuid::createUuid().toString(QUuid::Id128) + ".tmp");
    {
        QFile f(tmp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ui::script::answer(ui::vbNo);
    window->findChild<QAction*>("mnuExit")->trigger();
    EXPECT_TRUE(endCodes.empty());
    EXPECT_EQ(ui::script::texts(), QStringList{"         Are You sure to Exit"});
    EXPECT_EQ(ui::script::shown()[0].title, "Exit");
    EXPECT_TRUE(window->isVisible());

    ui::script::clear();
    ui::script::answer(ui::vbYes);
    window->findChild<QAction*>("mnuExit")->trigger();
    EXPECT_EQ(endCodes, std::vector<int>{0});
    EXPECT_EQ(ui::script::texts(), QStringList{"         Are You sure to Exit"});
    EXPECT_EQ(testdb::count("loginprofile", "Operations='END Session'"), 0);
    EXPECT_EQ(testdb::scalar("select LoginOn from login where Logid=1000").toString(), "TESTPC");
    EXPECT_TRUE(QFile::exists(tmp));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::FormRegistry::openForms(), QStringList{"TestChild"});
    EXPECT_TRUE(MainConn.isOpen());
    QFile::remove(tmp);
    ui::FormRegistry::closeAll();
}

TEST_F(MainWindowTest, ShowMakesOneWindow) {
    MainWindow* first = MainWindow::Show();
    first->timer()->stop();
    EXPECT_EQ(MainWindow::Show(), first);
    EXPECT_EQ(MainWindow::instance(), first);
    EXPECT_EQ(testdb::count("loginprofile", "Operations='Main Form Loaded'"), 1);
    window = first;
}

}  // namespace
