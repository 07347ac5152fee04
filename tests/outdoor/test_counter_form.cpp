// The voucher counter's form driven as a cashier would, against the real server: what each login
// sees, the lists and their order, the state after clearing (also without the officer "NON"), the
// checks before a save in their order, the discount colour, the full-discount switch on one and on
// two workstations, and opening from the main window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "core/mainwindow/MainWindow.h"
#include "core/mainwindow/MainToolbar.h"
#include "outdoor/VoucherCounter.h"
#include "platform/data/Data.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using outdoorfx::Login;
using outdoorfx::sideExec;

namespace {

QStringList entries(QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

QString switchValue() { return testdb::scalar("select Value from mislenousN where Descp='TempDiscForAll'").toString(); }

QStringList activity() {
    // In text order: two lines of one second have no order of their own.
    const QString all = testdb::scalar("select group_concat(concat(LoginName, ':', Operations) order by Operations "
                                       "separator '|') from loginprofile where Operations like '100 %'")
                            .toString();
    return all.isEmpty() ? QStringList() : all.split('|');
}

class Counter : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        savedSite = settings::site();
        settings::Site s = savedSite;
        s.fullDiscountLogin1 = "Cashier.Chief";
        s.fullDiscountLogin2 = "nightdesk";
        settings::setSite(s);
        testdb::truncate({"LoginRights", "Login_System_Rights", "b_corprates", "mislenousN"});
        sideExec("insert into b_corprates (SrN, Name, Dsable) values (1,'Zeta Insurance',0),(2,'Alpha Bank',0),"
                 "(3,'Closed Corp',1)");
        sideExec("insert into mislenousN (Descp, Value) values ('TempDiscForAll','0')");
        core::session().WorkFolder = work.path();
        core::session().WorkstationID = "TESTPC";
        core::session().DiscForAllValue = "0";
        app::registerAllForms();
    }
    void TearDown() override {
        closeForms();
        delete MainWindow::instance();
        settings::setSite(savedSite);
        OutdoorTest::TearDown();
    }

    static void closeForms() {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The main window of the login, then the counter opened in it.
    VoucherCounter* open(const Login& login = {}) {
        outdoorfx::signIn(login);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a form closed just before
        if (!MainWindow::instance()) MainWindow::Show();
        auto* f = qobject_cast<VoucherCounter*>(ui::FormRegistry::open("Form1"));
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        ui::script::clear();
        return f;
    }
    static bool formOpen() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ui::FormRegistry::instance("Form1") != nullptr;
    }

    // A voucher ready to save as far as the form's own checks go: patient chosen, lists chosen, a
    // line's boxes and the cash filled.
    static void complete(VoucherCounter* f) {
        ui::drive::need<ui::TextBox>(f, "txtPatientID")->setText("OPD-1000");
        ui::setListIndex(ui::drive::need<QComboBox>(f, "cmbDiseases"), 1);
        pick(f, "cmbPatCondition", "Normal");
        pick(f, "CmbCorporates", "None");
        ui::drive::need<ui::TextBox>(f, "txtServiceRate")->setText("400");
        ui::drive::need<ui::TextBox>(f, "TxtServiceDisc")->setText("0");
        ui::drive::need<ui::TextBox>(f, "txtTotalAmount")->setText("400");
        type(f, "txtCash", "400");
        ui::drive::need<ui::TextBox>(f, "txtCredit")->setText("0");
        ui::drive::need<ui::TextBox>(f, "txtGrPrDis")->setText("0");
        ui::drive::need<ui::TextBox>(f, "txtVCDisc")->setText("");
    }

    QTemporaryDir work;
    settings::Site savedSite;
};

TEST_F(Counter, WhatEachLoginSees) {
    const QStringList allTypes = {"DENTAL",    "EXAMINATION FEE", "LABORATORY",
                                  "MEDICINE",  "RADIOLOGY",       "SENT OUT LABORATORY "};
    const QStringList labOnly = {"LABORATORY", "SENT OUT LABORATORY "};
    struct Case {
        const char* what;
        Login login;
        bool autoVoucher;  // the "Auto Voucher" frame and the "NEW  PAT" button
        bool fullDiscountSwitch;
        QStringList serviceTypes;
    };
    const Case cases[] = {
        {"cash and billed rights", {.user = "recep"}, false, false, allTypes},
        {"billed only", {.user = "recep", .billed = true, .cash = false}, false, false, labOnly},
        {"cash only", {.user = "recep", .billed = false, .cash = true}, false, false, allTypes},
        {"neither right", {.user = "recep", .billed = false, .cash = false}, false, false, allTypes},
        {"several vouchers per billed number", {.user = "recep", .billedMultiple = true}, true, false, allTypes},
        {"billed only with several per number",
         {.user = "recep", .billed = true, .cash = false, .billedMultiple = true}, true, false, labOnly},
        {"dental department: narrowed only after a look-up", {.user = "dentist", .dept = "DENTAL"}, false, false,
         allTypes},
        {"the maintenance login in small letters", {.user = "velkor"}, false, true, allTypes},
        {"the maintenance login in capitals", {.user = "VELKOR"}, false, true, allTypes},
        {"first further login, other case", {.user = "cashier.CHIEF"}, false, true, allTypes},
        {"second further login", {.user = "NightDesk"}, false, true, allTypes},
        {"a name that only begins like one", {.user = "velkor2"}, false, false, allTypes},
        {"a name that is part of one", {.user = "night"}, false, false, allTypes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoucherCounter* f = open(c.login);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(ui::drive::need<QGroupBox>(f, "frmAutoVc")->isVisible(), c.autoVoucher);
        EXPECT_EQ(ui::drive::need<ui::AMButton>(f, "cmdNewPatient")->isVisible(), c.autoVoucher);
        EXPECT_FALSE(ui::drive::need<QGroupBox>(f, "framNewPatent")->isVisible()) << "the clearing hides the new-patient frame for everyone";
        EXPECT_FALSE(ui::drive::need<QFrame>(f, "frmeBilledOptions")->isVisible());
        EXPECT_EQ(ui::drive::need<ui::AMButton>(f, "cmd100")->isVisible(), c.fullDiscountSwitch);
        EXPECT_EQ(ui::drive::need<ui::AMButton>(f, "cmd100Off")->isVisible(), c.fullDiscountSwitch);
        EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbSrvType")), c.serviceTypes);
        EXPECT_TRUE(ui::drive::enabled(f, "cmdSAVE"));
        // Never shown to the cashier, whoever signs in.
        for (QWidget* w : std::initializer_list<QWidget*>{ui::drive::need<QComboBox>(f, "cmbMarketingOff"), ui::drive::need<ui::TextBox>(f, "txtComents"), ui::drive::need<ui::TextBox>(f, "txtDate"), ui::drive::need<ui::TextBox>(f, "txtTser"),
                                                          ui::drive::need<QComboBox>(f, "cmbDiseases"), ui::drive::need<ui::TextBox>(f, "txtDrComs"), ui::drive::need<ui::TextBox>(f, "TxtVoucherAmount"),
                                                          ui::drive::need<ui::TextBox>(f, "txtNumtoTxt"), ui::drive::need<ui::TextBox>(f, "txtTrlDisc"), ui::drive::need<ui::TextBox>(f, "TxtServiceDisc"), ui::drive::need<ui::TextBox>(f, "txtarea"),
                                                          ui::drive::need<QComboBox>(f, "cmbPatName")})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(ui::script::shown().empty());
        closeForms();
    }
}

TEST_F(Counter, AnEmptyFurtherLoginNameNeverMatches) {
    settings::Site s = settings::site();
    s.fullDiscountLogin1.clear();
    s.fullDiscountLogin2.clear();
    settings::setSite(s);
    EXPECT_FALSE(VoucherCounter::MaySwitchFullDiscount(""));
    EXPECT_FALSE(VoucherCounter::MaySwitchFullDiscount("nightdesk"));
    EXPECT_TRUE(VoucherCounter::MaySwitchFullDiscount("Velkor"));
    s.maintenanceUser = "Keeper";  // the built-in name follows the maintenance login setting
    settings::setSite(s);
    EXPECT_FALSE(VoucherCounter::MaySwitchFullDiscount("Velkor"));
    EXPECT_TRUE(VoucherCounter::MaySwitchFullDiscount("KEEPER"));
}

TEST_F(Counter, SiteSettingsNameTheSwitchLoginsAndTheBranches) {
    const settings::Site defaults;
    EXPECT_EQ(defaults.fullDiscountLogin1, "");
    EXPECT_EQ(defaults.fullDiscountLogin2, "");
    EXPECT_EQ(defaults.branch1, "City Branch");
    EXPECT_EQ(defaults.branch2, "Cantt Branch");

    const QString ini = work.filePath("site.ini");
    {
        QSettings file(ini, QSettings::IniFormat);
        file.setValue("counter/full_discount_login1", "Kasim");
        file.setValue("counter/full_discount_login2", "Rubina");
        file.setValue("locations/branch1", "Airport Branch");
        file.setValue("locations/branch2", "Bazaar Branch");
    }
    settings::Site loaded = settings::load(ini);
    EXPECT_EQ(loaded.fullDiscountLogin1, "Kasim");
    EXPECT_EQ(loaded.fullDiscountLogin2, "Rubina");
    loaded.server = savedSite.server;  // keep the test server
    loaded.port = savedSite.port;
    loaded.socket = savedSite.socket;
    loaded.user = savedSite.user;
    loaded.password = savedSite.password;
    settings::setSite(loaded);

    VoucherCounter* f = open({.user = "kasim"});
    EXPECT_TRUE(ui::drive::need<ui::AMButton>(f, "cmd100")->isVisible());
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbLocation")), (QStringList{"Airport Branch", "Bazaar Branch", "Tavk"}));
    EXPECT_EQ(text(f, "cmbLocation"), "Tavk");
}

TEST_F(Counter, ListsHoldEnabledRowsUpperCasedInAlphabeticalOrder) {
    VoucherCounter* f = open();
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbCorporates")), (QStringList{"ALPHA BANK", "None", "ZETA INSURANCE"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbMarketingOff")), (QStringList{"ASIF RAZA", "NON"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbDiseases")), (QStringList{"FEVER", "NONE"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbWards")), (QStringList{"MEDICAL WARD", "N/A", "OPD WARD"})) << "departments only, then N/A";
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbDrDept")), (QStringList{"DENTAL DEPARTMENT", "GENERAL MEDICINE"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbArea")), (QStringList{"CANTT", "CITY"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbPatCondition")), (QStringList{"Emergency", "Normal"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbVcType")), (QStringList{"Billed", "Tavk"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbLocation")), (QStringList{"Cantt Branch", "City Branch", "Tavk"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbWDS")), (QStringList{"D / O", "S / O", "W / O"}));
    // Sex and age unit keep the order they are added in.
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbSex")), (QStringList{"Male", "Female"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbAge")), (QStringList{"Minute", "Hours", "Days", "Month", "Year"}));

    // A second clearing fills every list afresh, not on top of the first.
    sideExec("update b_corprates set Dsable=1 where SrN=1");
    click(f, "cmdNew");
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbCorporates")), (QStringList{"ALPHA BANK", "None"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbWards")).count("N/A"), 1);
}

TEST_F(Counter, TheResetReadsItsListsTogetherAndAMasterThatCannotBeReadEmptiesOnlyItsList) {
    VoucherCounter* f = open();
    // The next serial, every master list, the next patient number: three statements.
    qint64 before = data::statementCount();
    click(f, "cmdNew");
    EXPECT_EQ(data::statementCount() - before, 3);

    // A name that is NULL ends its list there, as the one-list fill does: the rows before it stay.
    sideExec("insert into str_clients (SrNo, CName, ClntType, STRType, Dsable) values (4, NULL, 'Dept', 'Hospital', 0),"
             "(5, 'Zoo Ward', 'Dept', 'Hospital', 0)");
    click(f, "cmdNew");
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbWards")), (QStringList{"MEDICAL WARD", "N/A", "OPD WARD"}));

    // A master the year lacks: the other lists are still read and filled.
    sideExec("rename table str_clients to str_clients_away");
    const auto restore = qScopeGuard([] { sideExec("rename table str_clients_away to str_clients"); });
    click(f, "cmdNew");
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbWards")), QStringList{"N/A"});
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbCorporates")), (QStringList{"ALPHA BANK", "None", "ZETA INSURANCE"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbDrDept")), (QStringList{"DENTAL DEPARTMENT", "GENERAL MEDICINE"}));
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbArea")), (QStringList{"CANTT", "CITY"}));
    EXPECT_EQ(text(f, "cmbMarketingOff"), "NON");
    EXPECT_EQ(text(f, "CmbCorporates"), "None");
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1000");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
}

TEST_F(Counter, ClearLeavesTheDefaultsOfANewVoucher) {
    sideExec("insert into vouchermaster (T_SrNo, T_TokenID) values (1041, 'TKN-1041')");
    sideExec("insert into Patient_Information (P_ID, P_RegID, P_Name) values (1500, 'OPD-1500', 'Old')");
    VoucherCounter* f = open({.billedMultiple = true});

    // A voucher half done: patient chosen, lists picked, a line loaded for correction, billed options
    // shown, the save disabled, the new-patient frame open.
    type(f, "txtPatid", "1500");
    ui::drive::need<ui::TextBox>(f, "txtPatientID")->setText("OPD-1500");
    ui::drive::need<QLabel>(f, "lblSerachof")->setText("1500   -   Old  /   Father");
    pick(f, "cmbPatCondition", "Emergency");
    pick(f, "CmbCorporates", "ALPHA BANK");
    type(f, "txtCash", "250");
    pick(f, "cmbVcType", "Billed");  // locks the cash box at 0
    pick(f, "CmbDrDept", "GENERAL MEDICINE");
    ui::drive::need<ui::TextBox>(f, "txtGrPrDis")->setText("40");
    ui::drive::need<ui::TextBox>(f, "txtVCDisc")->setText("12");
    ui::drive::need<ui::TextBox>(f, "txtTokenNo")->setText("TKN-9");
    outdoorfx::loadForCorrection(f, 3);
    f->ShowBilledOptions(true);
    ui::drive::need<ui::TextBox>(f, "txtBilledVcNo")->setText("B-77");
    ui::drive::need<QWidget>(f, "cmdSAVE")->setEnabled(false);
    ui::drive::need<QGroupBox>(f, "framNewPatent")->show();
    type(f, "txtPName", "Half Typed");
    ui::drive::need<ui::TextBox>(f, "txtDate")->setText("");

    struct Press {
        const char* button;
        QStringList prompts;
    };
    for (const Press& press : {Press{"cmdClear", {"         Are You sure to clear form"}}, Press{"cmdNew", {}}}) {
        SCOPED_TRACE(press.button);
        ui::script::clear();
        click(f, press.button);
        EXPECT_EQ(ui::script::texts(), press.prompts);
        EXPECT_EQ(text(f, "cmbPatCondition"), "Normal");
        EXPECT_EQ(text(f, "CmbCorporates"), "None");
        EXPECT_EQ(text(f, "cmbMarketingOff"), "NON");
        EXPECT_EQ(text(f, "cmbVcType"), "Tavk");
        EXPECT_EQ(text(f, "cmbLocation"), "Tavk");
        EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbDiseases")), -1);
        EXPECT_EQ(text(f, "txtTser"), "1042");
        EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1042");
        EXPECT_EQ(text(f, "txtDate"), core::session().CurDateTime);
        EXPECT_FALSE(text(f, "txtDate").isEmpty());
        EXPECT_TRUE(ui::drive::enabled(f, "cmdSAVE"));
        EXPECT_FALSE(ui::drive::need<QFrame>(f, "frmeBilledOptions")->isVisible());
        EXPECT_EQ(text(f, "txtBilledVcNo"), "");
        EXPECT_FALSE(ui::drive::need<QGroupBox>(f, "framNewPatent")->isVisible());
        EXPECT_EQ(text(f, "txtPName"), "");
        EXPECT_EQ(text(f, "txtregid"), "1501");
        EXPECT_EQ(text(f, "txtPatienID"), "OPD-1501");
        EXPECT_EQ(text(f, "cmbSex"), "Male");
        EXPECT_EQ(text(f, "cmbAge"), "Year");
        EXPECT_EQ(text(f, "CmbWDS"), "S / O");
        EXPECT_TRUE(ui::drive::need<ui::DateBox>(f, "dtpDOB")->isEmpty());
        for (const char* box : {"txtPatid", "txtPatientID", "lblSerachof", "txtGrPrDis", "txtVCDisc", "txtCash",
                                "txtCredit", "txtGrandTotal", "TxtVoucherAmount"})
            EXPECT_EQ(text(f, box), "") << box;
        EXPECT_EQ(outdoorfx::gridState(f, "EditFlag"), 0);
        EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 0);
        EXPECT_EQ(ui::drive::rows(f, "FGrid"), 1);
        EXPECT_EQ(ui::drive::grid(f, "FGrid")->Cols(), 9);
        EXPECT_EQ(ui::drive::cell(f, "FGrid", 0, 2), "Service Name");
        EXPECT_TRUE(ui::drive::need<QGroupBox>(f, "frmAutoVc")->isVisible()) << "the right keeps the auto-voucher frame";
        EXPECT_EQ(testdb::count("ErrorLog"), 0);

        // Spoil it again for the next button.
        outdoorfx::loadForCorrection(f);
        ui::drive::need<QWidget>(f, "cmdSAVE")->setEnabled(false);
        ui::drive::need<ui::TextBox>(f, "txtPatientID")->setText("OPD-1500");
        ui::drive::need<ui::TextBox>(f, "txtDate")->setText("");
    }

    // "No" to the clear prompt keeps the voucher.
    ui::script::answer(ui::vbNo);
    click(f, "cmdClear");
    EXPECT_EQ(text(f, "txtPatientID"), "OPD-1500");
    EXPECT_FALSE(ui::drive::enabled(f, "cmdSAVE"));
}

TEST_F(Counter, AnEmptyYearShowsTheFirstToken) {
    VoucherCounter* f = open();
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1000");
    EXPECT_EQ(text(f, "txtregid"), "1000");
    EXPECT_EQ(text(f, "txtPatienID"), "OPD-1000");
    // Another counter saves meanwhile: the next clearing shows the token after it.
    sideExec("insert into vouchermaster (T_SrNo, T_TokenID) values (1000, 'TKN-1000')");
    click(f, "cmdNew");
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1001");
}

TEST_F(Counter, ClearWithoutTheOfficerNONStillFinishesEveryStep) {
    sideExec("update b_marketingofficers set Dsable=1 where MO_Name='NON'");
    VoucherCounter* f = open({.billedMultiple = true});
    EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbMarketingOff")), -1);
    EXPECT_FALSE(text(f, "txtDate").isEmpty());

    pick(f, "cmbPatCondition", "Emergency");
    pick(f, "CmbCorporates", "ZETA INSURANCE");
    ui::drive::need<QGroupBox>(f, "framNewPatent")->show();
    ui::setListIndex(ui::drive::need<QComboBox>(f, "cmbSex"), 1);
    ui::drive::need<ui::TextBox>(f, "txtDate")->setText("");
    click(f, "cmdNew");
    EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbMarketingOff")), -1) << "no officer chosen, none guessed";
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "cmbMarketingOff")), QStringList{"ASIF RAZA"});
    EXPECT_EQ(text(f, "CmbCorporates"), "None");
    EXPECT_EQ(text(f, "cmbPatCondition"), "Normal");
    EXPECT_EQ(text(f, "txtDate"), core::session().CurDateTime) << "the date step after the officer still runs";
    EXPECT_FALSE(ui::drive::need<QGroupBox>(f, "framNewPatent")->isVisible());
    EXPECT_EQ(text(f, "cmbSex"), "Male");
    EXPECT_EQ(text(f, "txtPatienID"), "OPD-1000");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(Counter, ChecksBeforeTheSaveInTheirOrder) {
    VoucherCounter* f = open();
    std::optional<short> result;
    // The messages shown up to the checks' answer (a save that goes on shows more after it).
    std::vector<ui::ShownMessage> atCheck;
    outdoorfx::SaveChecks checks([&](short r) {
        result = r;
        atCheck = ui::script::shown();
    });

    struct Case {
        const char* what;
        std::function<void(VoucherCounter*)> spoil;
        QString message;  // empty: none
        short result;
    };
    const Case cases[] = {
        {"no patient", [](VoucherCounter* f) { ui::drive::need<ui::TextBox>(f, "txtPatientID")->setText(""); }, "Please select Patient", 1},
        {"everything missing: the first check speaks",
         [](VoucherCounter* f) {
             ui::drive::need<ui::TextBox>(f, "txtPatientID")->setText("");
             ui::drive::need<ui::TextBox>(f, "txtDate")->setText("");
             outdoorfx::loadForCorrection(f);
             type(f, "txtCash", "");
         },
         "Please select Patient", 1},
        {"no date", [](VoucherCounter* f) { ui::drive::need<ui::TextBox>(f, "txtDate")->setText(""); }, "Please select Date", 1},
        {"a line loaded for correction", [](VoucherCounter* f) { outdoorfx::loadForCorrection(f); }, "Please Add / remove edited row", 1},
        {"the line check comes before the lists",
         [](VoucherCounter* f) {
             outdoorfx::loadForCorrection(f);
             ui::setListIndex(ui::drive::need<QComboBox>(f, "cmbDiseases"), -1);
         },
         "Please Add / remove edited row", 1},
        // The save itself chooses the hidden disease list's second entry before the checks run.
        {"no disease chosen", [](VoucherCounter* f) { ui::setListIndex(ui::drive::need<QComboBox>(f, "cmbDiseases"), -1); }, "", 0},
        {"no condition", [](VoucherCounter* f) { ui::setListIndex(ui::drive::need<QComboBox>(f, "cmbPatCondition"), -1); }, "Fill form completely", 1},
        {"no corporate", [](VoucherCounter* f) { ui::setListIndex(ui::drive::need<QComboBox>(f, "CmbCorporates"), -1); }, "Fill form completely", 1},
        {"no rate", [](VoucherCounter* f) { ui::drive::need<ui::TextBox>(f, "txtServiceRate")->setText(""); }, "Fill form completely", 1},
        {"no line discount", [](VoucherCounter* f) { ui::drive::need<ui::TextBox>(f, "TxtServiceDisc")->setText(""); }, "Fill form completely", 1},
        {"no line total", [](VoucherCounter* f) { ui::drive::need<ui::TextBox>(f, "txtTotalAmount")->setText(""); }, "Fill form completely", 1},
        {"no cash", [](VoucherCounter* f) { type(f, "txtCash", ""); }, "Fill form completely", 1},
        // The save recomputes the credit first; it stays empty only while the cash is no number.
        {"no credit",
         [](VoucherCounter* f) {
             type(f, "txtCash", "12abc");
             ui::drive::need<ui::TextBox>(f, "txtCredit")->setText("");
         },
         "Fill form completely", 1},
        {"cash that is no number", [](VoucherCounter* f) { type(f, "txtCash", "12abc"); }, "Enter valid Cash amount", 1},
        {"an empty general discount only warns", [](VoucherCounter* f) { ui::drive::need<ui::TextBox>(f, "txtGrPrDis")->setText(""); }, "Invalid Discount", 0},
        {"a general discount that is no number", [](VoucherCounter* f) { ui::drive::need<ui::TextBox>(f, "txtGrPrDis")->setText("4x"); }, "Invalid Discount",
         0},
        {"a rupee discount that is no number", [](VoucherCounter* f) { ui::drive::need<ui::TextBox>(f, "txtVCDisc")->setText("abc"); }, "Invalid Discount", 0},
        {"complete", [](VoucherCounter*) {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(f, "cmdNew");
        complete(f);
        c.spoil(f);
        ui::script::clear();
        result.reset();
        click(f, "cmdSAVE");
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.result);
        const auto& shown = atCheck;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.empty()) << ui::script::texts().join(" / ").toStdString();
        } else {
            ASSERT_EQ(shown.size(), 1u) << ui::script::texts().join(" / ").toStdString();
            EXPECT_EQ(shown[0].text, c.message);
            EXPECT_EQ(shown[0].title, "Velkor");
            EXPECT_EQ(shown[0].icon(), ui::vbInformation);
        }
    }
    // The complete voucher's empty rupee discount is now "0".
    EXPECT_EQ(text(f, "txtVCDisc"), "0");
    EXPECT_EQ(testdb::count("vouchermaster"), 0);
}

TEST_F(Counter, TheBackgroundShowsTheGeneralDiscount) {
    VoucherCounter* f = open();
    const QColor face = QApplication::palette().color(QPalette::Button);
    struct Case {
        const char* discount;
        QColor colour;
    };
    const Case cases[] = {
        {"", face},
        {"0", face},
        {"40", QColor(0, 0xC0, 0)},
        {"40.0", QColor(0, 0xC0, 0)},
        {"100", QColor(0xC0, 0, 0)},
        {"10", QColor(0xC0, 0, 0)},
        {"-5", face},
        {"x", face},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discount);
        ui::drive::need<ui::TextBox>(f, "txtGrPrDis")->setText(c.discount);
        f->SetDiscColor();
        EXPECT_EQ(f->palette().color(QPalette::Window), c.colour);
        EXPECT_TRUE(f->autoFillBackground());
    }
    // The clearing leaves the colour of the last look-up.
    ui::drive::need<ui::TextBox>(f, "txtGrPrDis")->setText("40");
    f->SetDiscColor();
    click(f, "cmdNew");
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(0, 0xC0, 0));
}

TEST_F(Counter, FullDiscountSwitchOnAndOff) {
    VoucherCounter* f = open({.user = "velkor"});
    click(f, "cmd100");
    EXPECT_EQ(switchValue(), "100");
    EXPECT_EQ(core::session().DiscForAllValue, "100");
    EXPECT_EQ(activity(), QStringList{"velkor:100 % Disc is On"});
    EXPECT_FALSE(formOpen()) << "the switch closes the form";
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();

    f = open({.user = "velkor"});
    click(f, "cmd100Off");
    EXPECT_EQ(switchValue(), "0");
    EXPECT_EQ(core::session().DiscForAllValue, "0");
    EXPECT_EQ(activity(), (QStringList{"velkor:100 % Disc is Off", "velkor:100 % Disc is On"}));
    EXPECT_FALSE(formOpen());
}

TEST_F(Counter, ASecondWorkstationKeepsItsValueUntilItsOwnSwitch) {
    VoucherCounter* f = open({.user = "velkor"});
    click(f, "cmd100");
    ASSERT_EQ(core::session().DiscForAllValue, "100");
    // Another counter switches off; this one goes on with its own value, through new vouchers too.
    sideExec("update mislenousN set Value='0' where Descp='TempDiscForAll'");
    f = open({.user = "velkor"});
    click(f, "cmdNew");
    EXPECT_EQ(core::session().DiscForAllValue, "100");
    // Its own switch reads the row again.
    click(f, "cmd100");
    EXPECT_EQ(core::session().DiscForAllValue, "100");
    sideExec("update mislenousN set Value='0' where Descp='TempDiscForAll'");
    f = open({.user = "velkor"});
    click(f, "cmd100Off");
    EXPECT_EQ(core::session().DiscForAllValue, "0");
    EXPECT_EQ(switchValue(), "0");
}

TEST_F(Counter, TheSwitchMakesItsRowWhenTheYearHasNone) {
    // Only the login into one year makes the row; the switch must not log a change it did not make.
    sideExec("delete from mislenousN");
    VoucherCounter* f = open({.user = "velkor"});
    click(f, "cmd100");
    EXPECT_EQ(switchValue(), "100");
    EXPECT_EQ(testdb::count("mislenousN"), 1);
    EXPECT_EQ(core::session().DiscForAllValue, "100");
    EXPECT_EQ(activity(), QStringList{"velkor:100 % Disc is On"});
}

TEST_F(Counter, AFailedSwitchKeepsTheValueAndWritesNoActivityLine) {
    struct Case {
        const char* button;
        const char* procedure;
    };
    for (const Case& c : {Case{"cmd100", "cmd100_Click"}, Case{"cmd100Off", "cmd100Off_Click"}}) {
        SCOPED_TRACE(c.button);
        core::session().DiscForAllValue = "7";
        VoucherCounter* f = open({.user = "velkor"});
        sideExec("rename table mislenousN to mislenousN_away");
        click(f, c.button);
        sideExec("rename table mislenousN_away to mislenousN");
        const QStringList shown = ui::script::texts();
        ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
        EXPECT_TRUE(shown[0].endsWith(QString(" in procedure %1 of Form Form1").arg(c.procedure))) << shown[0].toStdString();
        EXPECT_EQ(core::session().DiscForAllValue, "7");
        EXPECT_TRUE(activity().isEmpty());
        EXPECT_EQ(switchValue(), "0");
        EXPECT_TRUE(formOpen()) << "the form stays open";
        EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName=?", {c.procedure}), 1);
        closeForms();
    }
}

// Whether the whole of w is in sight: no widget between it and its window cuts any of it off.
bool inSight(QWidget* w) {
    QRect shown = w->rect();
    for (QWidget* p = w; p->parentWidget(); p = p->parentWidget()) {
        shown.translate(p->pos());
        shown &= p->parentWidget()->rect();
    }
    return shown.size() == w->size();
}

TEST_F(Counter, TheCounterFitsA1366By768ScreenAndScrollsInASmallerWindow) {
    MainWindow* main = MainWindow::Show();
    // The main window maximised on a 1366 x 768 screen, less a title bar.
    main->setWindowState(Qt::WindowNoState);
    main->resize(1366, 740);
    QApplication::processEvents();
    VoucherCounter* f = open();
    f->Form_Activate();
    QApplication::processEvents();
    const QList<QWidget*> road = {ui::drive::need<ui::TextBox>(f, "txtPatid"),       ui::drive::need<QComboBox>(f, "CmbDrDept"),      ui::drive::need<QComboBox>(f, "cmbRefDoctor"), ui::drive::need<QComboBox>(f, "cmbPatCondition"),
                                  ui::drive::need<QComboBox>(f, "CmbCorporates"),  ui::drive::need<QComboBox>(f, "CmbSrvType"),     ui::drive::need<QComboBox>(f, "cmbService"),   ui::drive::need<ui::TextBox>(f, "txtTrails"),
                                  ui::drive::grid(f, "FGrid"),          ui::drive::need<ui::TextBox>(f, "txtTokenNo"),     ui::drive::need<ui::TextBox>(f, "txtGrandTotal"), ui::drive::need<ui::TextBox>(f, "txtCash"),
                                  ui::drive::need<ui::TextBox>(f, "txtCredit"),      ui::drive::need<ui::TextBox>(f, "txtVCDisc"),      ui::drive::need<QWidget>(f, "cmdSAVE"),      ui::drive::need<QWidget>(f, "cmdExit")};
    for (QWidget* w : road) EXPECT_TRUE(inSight(w)) << w->objectName().toStdString();
    // Beside the frame the form's colour of the general discount shows.
    f->SetBackColour(VoucherCounter::BackColour::FullDiscount);
    const QRect frame(ui::drive::need<QWidget>(f, "Frame1")->mapTo(f, QPoint(0, 0)), ui::drive::need<QWidget>(f, "Frame1")->size());
    const QImage shot = f->grab().toImage();
    EXPECT_EQ(shot.pixelColor(frame.right() + 4, frame.center().y()), QColor(0xC0, 0, 0));

    // A smaller window shows part of the frame; moving to a field brings it into sight.
    main->resize(1000, 560);
    QApplication::processEvents();
    EXPECT_FALSE(inSight(ui::drive::need<ui::TextBox>(f, "txtCash")));
    focus(ui::drive::need<ui::TextBox>(f, "txtCash"));
    QApplication::processEvents();
    EXPECT_TRUE(inSight(ui::drive::need<ui::TextBox>(f, "txtCash")));
    focus(ui::drive::need<ui::TextBox>(f, "txtPatid"));
    QApplication::processEvents();
    EXPECT_TRUE(inSight(ui::drive::need<ui::TextBox>(f, "txtPatid")));
}

TEST_F(Counter, TheVouchersCommandOfTheToolbarOpensTheCounter) {
    outdoorfx::signIn();
    core::session().DiscountedLoad = 1;
    sideExec("insert into LoginRights (DisplayMnu, updLogin) values ('Vouchers', 'recep')");
    MainWindow* main = MainWindow::Show();
    ui::script::clear();
    // The toolbar button that runs the "Vouchers" command.
    QAbstractButton* button = nullptr;
    for (const core::ToolbarButton& tb : core::toolbarButtons())
        if (QString(tb.control) == "mnuToken")
            button = main->findChild<QAbstractButton*>(QString("AMButton_%1").arg(tb.index));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(ui::script::texts(),
              QStringList{"Your system has no right for this service \r\n Please contact to accounts dept"});
    EXPECT_FALSE(formOpen());

    sideExec("insert into Login_System_Rights (ComputerID, Service) values ('TESTPC', 'Vouchers')");
    button->click();
    auto* f = qobject_cast<VoucherCounter*>(ui::FormRegistry::instance("Form1"));
    ASSERT_NE(f, nullptr) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(f->windowTitle(), "Vouchers Issue");
    EXPECT_EQ(text(f, "txtFomCaption"), "Vouchers Issue - Login -- > RECEP         Disc  -  1");
    EXPECT_EQ(ui::drive::need<QWidget>(f, "txtFomCaption")->palette().color(QPalette::Base), main->backgroundColor());
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1000");

    // The tab order is the order of entry.
    const QList<QWidget*> entry = {ui::drive::need<ui::TextBox>(f, "txtPatid"),   ui::drive::need<QComboBox>(f, "CmbDrDept"),  ui::drive::need<QComboBox>(f, "cmbRefDoctor"), ui::drive::need<QComboBox>(f, "cmbPatCondition"),
                                   ui::drive::need<QComboBox>(f, "CmbWards"),   ui::drive::need<QComboBox>(f, "CmbCorporates"), ui::drive::need<QComboBox>(f, "CmbSrvType"), ui::drive::need<QComboBox>(f, "cmbService"),
                                   ui::drive::need<ui::TextBox>(f, "txtTrails"),  ui::drive::need<ui::TextBox>(f, "txtTotalAmount"), ui::drive::need<ui::TextBox>(f, "txtCash")};
    QList<QWidget*> chain;
    QWidget* w = ui::drive::need<ui::TextBox>(f, "txtPatid");
    for (int step = 0; step < 1000 && chain.size() < entry.size(); ++step, w = w->nextInFocusChain())
        if (entry.contains(w) && !chain.contains(w)) chain << w;
    EXPECT_EQ(chain, entry);

    // Enter in the cash box hands over to the save button.
    focus(ui::drive::need<ui::TextBox>(f, "txtCash"));
    pressEnter(f, "txtCash");
    EXPECT_EQ(QApplication::focusWidget(), ui::drive::need<QWidget>(f, "cmdSAVE"));
}

}  // namespace
