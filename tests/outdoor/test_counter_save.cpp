// The voucher counter's save driven as a cashier would, against the real server: every refusal with
// its message and nothing written, a cash and a billed voucher with every value, history event,
// activity line, reset and printed copy, billed numbers (several per number with the right, leading
// zeros), the discount shares, a large voucher under the full discount, injected failures before and
// after the commit, No at the prompt, numbering, and two counters saving the same serial at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "core/mainwindow/MainWindow.h"
#include "core/services/AmountInWords.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherPrint.h"
#include "platform/data/Data.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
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

const QString kPrompt = "         Are You sure to save  record";
const QString kSaved = "         Record is saved";
const QString kPatientLine = "1000   -   Ali Raza  /   Ahmed Raza";

// One grid line in the nine columns of the grid (Sr # comes from its place).
struct Line {
    QString type, service;
    double rate, trials, discRs, discPct, amount, drComs;
};

// Three lines, 1370 in all.
const QList<Line> kThree = {
    {"LABORATORY", "CBC", 400, 2, 0, 10, 720, 10},
    {"RADIOLOGY", "X-RAY CHEST", 500, 1, 0, 0, 500, 10},
    {"EXAMINATION FEE", "CONSULTATION FEE", 150, 1, 0, 0, 150, 10},
};
const QList<Line> kOne = {{"LABORATORY", "CBC", 400, 1, 0, 0, 400, 0}};

struct Msg {
    QString text;
    int icon;
    QString title;
};

QString num(double v) { return QString::number(v, 'f', QLocale::FloatingPointShortest); }

class CounterSave : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        testdb::truncate({"LoginRights", "Login_System_Rights", "b_corprates", "mislenousN"});
        sideExec("insert into b_corprates (SrN, Name, Dsable) values (1,'Zeta Insurance',0)");
        sideExec("insert into Patient_Information (P_ID,P_RegID,P_Name,P_Sof,P_Age,P_AgeCal,P_Sex,P_Adress,Eby,dsable,"
                 "WSD) values (1000,'OPD-1000','Ali Raza','Ahmed Raza',30,'Year','Male','Street 1','recep',0,'S / O')");
        core::session().WorkFolder = work.path();
        core::session().WorkstationID = "TESTPC";
        core::session().DiscForAllValue = "0";
        core::session().IsPwrUser = 0;
        app::registerAllForms();
        report::resetSharedDocuments();
        report::clearPrintLog();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete MainWindow::instance();
        OutdoorTest::TearDown();
    }

    // The main window of the login, then the counter opened in it.
    VoucherCounter* open(const Login& login = {}) {
        outdoorfx::signIn(login);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!MainWindow::instance()) MainWindow::Show();
        auto* f = qobject_cast<VoucherCounter*>(ui::FormRegistry::open("Form1"));
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        ui::script::clear();
        return f;
    }

    // The grid holds exactly these lines; the entry boxes keep the last one, as after its entry.
    static void fillGrid(VoucherCounter* f, const QList<Line>& lines) {
        f->GridHead();
        QList<outdoor::VoucherLines::Line> entered;
        for (const Line& l : lines)
            entered << outdoor::VoucherLines::Line{QString::number(entered.size() + 1), l.type,        l.service,
                                                   num(l.rate),       num(l.trials),    num(l.discRs),
                                                   num(l.discPct),    num(l.amount),    num(l.drComs)};
        outdoorfx::lines(f)->setAll(entered);
        if (lines.isEmpty()) return;
        const Line& last = lines.last();
        ui::drive::need<ui::TextBox>(f, "txtServiceRate")->setText(num(last.rate));
        ui::drive::need<ui::TextBox>(f, "TxtServiceDisc")->setText(num(last.discPct));
        ui::drive::need<ui::TextBox>(f, "txtTrlDisc")->setText(num(last.discRs));
        ui::drive::need<ui::TextBox>(f, "txtTotalAmount")->setText(num(last.amount));
    }

    // A voucher of these lines for patient 1000, ready to save: the patient frame as the look-up
    // fills it, the general discounts, the cash typed.
    static void voucher(VoucherCounter* f, const QList<Line>& lines, const QString& cash, const QString& percent = "0",
                        const QString& rupees = "0") {
        ui::drive::need<ui::TextBox>(f, "txtPatientID")->setText("OPD-1000");
        ui::drive::need<QLabel>(f, "lblSerachof")->setText(kPatientLine);
        fillGrid(f, lines);
        ui::drive::need<ui::TextBox>(f, "txtGrPrDis")->setText(percent);
        ui::drive::need<ui::TextBox>(f, "txtVCDisc")->setText(rupees);
        if (!ui::drive::need<ui::TextBox>(f, "txtCash")->Locked()) type(f, "txtCash", cash);
    }

    static void billed(VoucherCounter* f, const QString& number) {
        pick(f, "cmbVcType", "Billed");
        ui::drive::need<ui::TextBox>(f, "txtBilledVcNo")->setText(number);
    }

    static std::vector<Msg> messages() {
        std::vector<Msg> out;
        for (const ui::ShownMessage& m : ui::script::shown()) out.push_back({m.text, m.icon(), m.title});
        return out;
    }
    static QString savedActivity() {
        return testdb::scalar("select group_concat(Operations order by LgDate, Operations separator '|') from "
                              "loginprofile where Operations like 'Saved%'")
            .toString();
    }
    static int headers() { return testdb::count("vouchermaster"); }
    static int lines() { return testdb::count("voucherdetail"); }
    static int history() { return testdb::count("PateintHistory"); }

    QTemporaryDir work;
};

void expectMessages(const std::vector<Msg>& expected) {
    const auto& shown = ui::script::shown();
    ASSERT_EQ(shown.size(), expected.size()) << ui::script::texts().join(" / ").toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].text, expected[i].text) << i;
        EXPECT_EQ(shown[i].icon(), expected[i].icon) << i;
        EXPECT_EQ(shown[i].title, expected[i].title) << i;
    }
}

TEST_F(CounterSave, EachRefusalShowsItsMessageAndWritesNothing) {
    sideExec("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Eby,VcType,T_TokenIDRFND) values "
             "(1500,'TKN-1500','OPD-1000','cashier2','Billed','777')");
    const Login billedOnly{.billed = true, .cash = false};
    const Msg invalidBilled{"Invalid Billed Information", ui::vbInformation, "Norvex"};
    struct Case {
        const char* what;
        Login login;
        std::function<void(VoucherCounter*)> spoil;  // after a complete cash voucher of one line, cash 400
        std::vector<Msg> messages;
    };
    const Case cases[] = {
        {"billed-only login with cash", billedOnly, [](VoucherCounter* f) { type(f, "txtCash", "5"); },
         {{"Can not Save Cash Voucher", ui::vbCritical, "Norvex"}}},
        {"billed-only login, no cash, ordinary type", billedOnly, [](VoucherCounter* f) { type(f, "txtCash", "0"); },
         {{"Can not Save Tavk Voucher", ui::vbCritical, "Norvex"}}},
        // Its leading 1 is not the cash written: the cash is refused as no number.
        {"billed-only login with cash 1,5", billedOnly, [](VoucherCounter* f) { type(f, "txtCash", "1,5"); },
         {{"Can not Save Tavk Voucher", ui::vbCritical, "Norvex"}}},
        {"closed year", {.yearOpen = 0}, [](VoucherCounter*) {}, {{"Voucher Can not Save in 2017-2018", ui::vbCritical, "Velkor"}}},
        {"the status bar names another login", {}, [](VoucherCounter*) { core::session().CurUser = "other"; },
         {{"Can not Save Voucher . Restart your program", ui::vbCritical, "Velkor"}}},
        {"billed without a number", {}, [](VoucherCounter* f) { billed(f, ""); }, {invalidBilled}},
        {"billed number 0", {}, [](VoucherCounter* f) { billed(f, "0"); }, {invalidBilled}},
        {"billed number negative", {}, [](VoucherCounter* f) { billed(f, "-3"); }, {invalidBilled}},
        {"billed number already used", {}, [](VoucherCounter* f) { billed(f, "777"); },
         {{"777 is already Billed by cashier2", ui::vbCritical, "Norvex"}, invalidBilled}},
        {"billed number used, typed with a leading zero", {}, [](VoucherCounter* f) { billed(f, "0777"); },
         {{"0777 is already Billed by cashier2", ui::vbCritical, "Norvex"}, invalidBilled}},
        {"the form's checks: no patient", {}, [](VoucherCounter* f) { ui::drive::need<ui::TextBox>(f, "txtPatientID")->setText(""); },
         {{"Please select Patient", ui::vbInformation, "Velkor"}}},
        {"the form's checks: a line loaded for correction", {}, [](VoucherCounter* f) { ui::drive::dblClickRow(f, "FGrid", 1); },
         {{"Please Add / remove edited row", ui::vbInformation, "Velkor"}}},
        {"the form's checks: cash that is no number", {}, [](VoucherCounter* f) { type(f, "txtCash", "4OO"); },
         {{"Enter valid Cash amount", ui::vbInformation, "Velkor"}}},
        {"empty grid", {}, [](VoucherCounter* f) { f->GridHead(); }, {{"Cannot Save Grid Err", ui::vbInformation, "Velkor"}}},
        {"cash above the grand total", {}, [](VoucherCounter* f) { type(f, "txtCash", "400.5"); },
         {{"You Can not receive amount greater than total", ui::vbInformation, "Velkor"}}},
        {"credit without a corporate client", {}, [](VoucherCounter* f) { type(f, "txtCash", "300"); },
         {{"No Authorized for credit", ui::vbInformation, "Velkor"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoucherCounter* f = open(c.login);
        voucher(f, kOne, "400");
        c.spoil(f);
        ui::script::clear();
        report::clearPrintLog();
        click(f, "cmdSAVE");
        expectMessages(c.messages);
        EXPECT_EQ(headers(), 1) << "only the voucher that was there";
        EXPECT_EQ(lines(), 0);
        EXPECT_EQ(history(), 0);
        EXPECT_EQ(savedActivity(), "");
        EXPECT_TRUE(report::printLog().isEmpty());
        EXPECT_EQ(text(f, "txtPatientID"), c.what == std::string("the form's checks: no patient") ? "" : "OPD-1000")
            << "the form keeps the voucher";
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CounterSave, ADiseaseListOfOneEntryIsReportedAndNothingIsWritten) {
    VoucherCounter* f = open();
    voucher(f, kOne, "400");
    ui::drive::need<QComboBox>(f, "cmbDiseases")->clear();
    ui::drive::need<QComboBox>(f, "cmbDiseases")->addItem("FEVER");
    ui::setListIndex(ui::drive::need<QComboBox>(f, "cmbDiseases"), 0);
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.endsWith(" in procedure CmdSave_Click of Form Form1"))
        << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='CmdSave_Click' and FormName='Form1'"), 1);
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(lines(), 0);
}

TEST_F(CounterSave, ACashVoucherIsWrittenWholeThenLoggedResetAndPrintedTwice) {
    VoucherCounter* f = open();
    pick(f, "CmbDrDept", "GENERAL MEDICINE");
    pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
    pick(f, "CmbWards", "OPD WARD");
    pick(f, "CmbCorporates", "ZETA INSURANCE");
    pick(f, "cmbPatCondition", "Emergency");
    pick(f, "CmbSrvType", "LABORATORY");
    pick(f, "cmbService", "CBC");
    // 1370 less 5 % (68.5) less Rs 10: 1291.5, of which 1000 in cash and the rest on the client's credit.
    voucher(f, kThree, "1000", "5", "10");
    const QDateTime before = outdoorfx::serverNow();
    click(f, "cmdSAVE");
    const QDateTime after = outdoorfx::serverNow();
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));

    data::Recordset h = core::MainConn.Query("select * from vouchermaster");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("T_SrNo").toInt(), 1000);
    EXPECT_EQ(h.Fields("T_TokenID").toString(), "TKN-1000");
    EXPECT_EQ(h.Fields("T_PRegNo").toString(), "OPD-1000");
    EXPECT_EQ(h.Fields("T_Mo").toString(), "NON");
    EXPECT_EQ(h.Fields("T_RefDr").toString(), "DR. AMNA KHAN");
    EXPECT_EQ(h.Fields("T_Service").toString(), "CBC");
    EXPECT_EQ(h.Fields("T_Disease").toString(), "NONE") << "the second entry of the sorted list";
    EXPECT_EQ(h.Fields("T_PCondition").toString(), "Emergency");
    EXPECT_EQ(h.Fields("T_Corp").toString(), "ZETA INSURANCE");
    EXPECT_DOUBLE_EQ(h.Fields("TtlAmount").toDouble(), 1370);
    EXPECT_DOUBLE_EQ(h.Fields("VcDis").toDouble(), 10);
    EXPECT_DOUBLE_EQ(h.Fields("GrandTtl").toDouble(), 1291.5);
    EXPECT_DOUBLE_EQ(h.Fields("T_Cash").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(h.Fields("T_Cred").toDouble(), 291.5);
    EXPECT_EQ(h.Fields("T_Eby").toString(), "recep");
    EXPECT_DOUBLE_EQ(h.Fields("Dr_Coms").toDouble(), 10);
    EXPECT_DOUBLE_EQ(h.Fields("GrPrDis").toDouble(), 5);
    EXPECT_EQ(h.Fields("NumtoText").toString(), core::NumToWords(1291.5));
    EXPECT_TRUE(h.Fields("NumtoText").toString().endsWith(" paise Only"));
    EXPECT_EQ(h.Fields("Ward").toString(), "OPD WARD");
    EXPECT_EQ(h.Fields("Discounted").toString(), "1");
    EXPECT_EQ(h.Fields("Location").toString(), "Tavk");
    EXPECT_EQ(h.Fields("VcType").toString(), "Tavk");
    EXPECT_EQ(h.Fields("T_TokenIDRFND").toString(), "");
    EXPECT_FALSE(h.Fields("T_TokenIDRFND").isNull()) << "an empty text, which a later auto voucher copies back";
    // Left to the database.
    EXPECT_GT(h.Fields("T_No").toInt(), 0);
    EXPECT_EQ(h.Fields("VcStatus").toString(), "Posted");
    EXPECT_EQ(h.Fields("CACancel").toString(), "-");
    EXPECT_EQ(h.Fields("DaCancl").toString(), "-");
    EXPECT_EQ(h.Fields("DrChked").toInt(), 0);
    EXPECT_EQ(h.Fields("RNF").toString(), "-");
    EXPECT_GE(h.Fields("T_Date").toDateTime(), before);
    EXPECT_LE(h.Fields("T_Date").toDateTime(), after);

    // The discount 78.5 is taken as 78 (halves to even), 26 on each of the three lines.
    data::Recordset d = core::MainConn.Query("select * from voucherdetail order by SrNo");
    ASSERT_EQ(d.RecordCount(), 3);
    for (int i = 0; i < 3; ++i, d.MoveNext()) {
        SCOPED_TRACE(i);
        const Line& l = kThree[i];
        EXPECT_EQ(d.Fields("Vocher_Mianid").toInt(), 1000);
        EXPECT_EQ(d.Fields("SrNo").toInt(), i + 1);
        EXPECT_EQ(d.Fields("SrvType").toString(), l.type);
        EXPECT_EQ(d.Fields("Srvice").toString(), l.service);
        EXPECT_DOUBLE_EQ(d.Fields("Rate").toDouble(), l.rate);
        EXPECT_DOUBLE_EQ(d.Fields("Trail").toDouble(), l.trials);
        EXPECT_DOUBLE_EQ(d.Fields("TrlDisc").toDouble(), l.discRs);
        EXPECT_DOUBLE_EQ(d.Fields("Disc").toDouble(), l.discPct);
        EXPECT_DOUBLE_EQ(d.Fields("Amount").toDouble(), l.amount);
        EXPECT_DOUBLE_EQ(d.Fields("DrComs").toDouble(), l.drComs);
        EXPECT_DOUBLE_EQ(d.Fields("MnVcDisc").toDouble(), 26);
        EXPECT_TRUE(d.Fields("LabNo").isNull());
    }

    data::Recordset e = core::MainConn.Query("select * from PateintHistory order by AutoID");
    ASSERT_EQ(e.RecordCount(), 3);
    for (int i = 0; i < 3; ++i, e.MoveNext()) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e.Fields("PatID").toString(), "OPD-1000");
        EXPECT_EQ(e.Fields("PatName").toString(), kPatientLine);
        EXPECT_EQ(e.Fields("Descp").toString(), "Voucher");
        EXPECT_EQ(e.Fields("Dctr").toString(), "DR. AMNA KHAN");
        EXPECT_EQ(e.Fields("EnType").toString(), "OutDoor");
        EXPECT_EQ(e.Fields("Tble").toString(), "voucherdetail");
        EXPECT_EQ(e.Fields("SrvName").toString(), kThree[i].service);
        EXPECT_EQ(e.Fields("SrvType").toString(), kThree[i].type);
        EXPECT_EQ(e.Fields("RecptNo").toString(), "TKN-1000");
        EXPECT_EQ(e.Fields("Eby").toString(), "recep");
    }
    EXPECT_EQ(savedActivity(), "Saved - Token - TKN-1000 - Patient - OPD-1000");

    // Reset for the next voucher.
    EXPECT_EQ(text(f, "txtPatientID"), "");
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 0);
    EXPECT_EQ(ui::drive::rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1001");
    EXPECT_EQ(text(f, "CmbCorporates"), "None");
    EXPECT_EQ(f->Caption(), "Vouchers Issue");
    EXPECT_EQ(ui::drive::text(f, "txtFomCaption"), "Vouchers Issue -- > RECEP");

    // Two copies of the voucher just written: first, then second caption.
    EXPECT_EQ(core::session().PrintVcSrNo, 1000);
    const QList<report::PrintJob> log = report::printLog();
    ASSERT_EQ(log.size(), 2);
    const QStringList captions = {"FirstCopyCaption", "SecondCopyCaption"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log[i].document, "crVouchers");
        ASSERT_FALSE(log[i].pages.isEmpty());
        const report::Page& page = log[i].pages.first();
        ASSERT_FALSE(page.named("fldT_TokenID").isEmpty());
        EXPECT_EQ(page.named("fldT_TokenID").first().text, "TKN-1000");
        for (const QString& caption : captions) EXPECT_EQ(!page.named(caption).isEmpty(), caption == captions[i]);
        for (const char* hidden : {"HiddenObjectA", "HiddenObjectB", "PowerUserObject"})
            EXPECT_TRUE(page.named(hidden).isEmpty()) << hidden;
    }
}

// The billed options come up with a billed save; their "Cancel" puts them away, and a billed save
// brings them up again.
TEST_F(CounterSave, CancelHidesTheBilledOptionsUntilTheNextBilledSave) {
    VoucherCounter* f = open();
    billed(f, "");
    voucher(f, kOne, "");
    EXPECT_FALSE(shown(f, "frmeBilledOptions"));
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Billed Information"});
    ASSERT_TRUE(shown(f, "frmeBilledOptions"));
    click(f, "AMButton2");
    EXPECT_FALSE(shown(f, "frmeBilledOptions"));
    EXPECT_EQ(text(f, "cmbVcType"), "Billed") << "the voucher stays billed";
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Billed Information"});
    EXPECT_TRUE(shown(f, "frmeBilledOptions"));
    EXPECT_EQ(headers(), 0);
}

TEST_F(CounterSave, ABilledVoucherStandsAsCreditKeepsItsNumberInPlainDigitsAndPrintsOnce) {
    VoucherCounter* f = open();
    billed(f, "0123");
    ui::SetComboText(ui::drive::need<QComboBox>(f, "cmbLocation"), "City Branch");
    voucher(f, kOne, "");
    EXPECT_EQ(text(f, "txtCash"), "0") << "the billed type takes no cash";
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));

    data::Recordset h = core::MainConn.Query("select * from vouchermaster");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("VcType").toString(), "Billed");
    EXPECT_EQ(h.Fields("Location").toString(), "City Branch");
    EXPECT_EQ(h.Fields("T_TokenIDRFND").toString(), "123");
    EXPECT_DOUBLE_EQ(h.Fields("T_Cash").toDouble(), 0);
    EXPECT_DOUBLE_EQ(h.Fields("T_Cred").toDouble(), 400);
    EXPECT_EQ(h.Fields("T_Corp").toString(), "None") << "credit needs no client on a billed voucher";
    EXPECT_EQ(lines(), 1);

    const QList<report::PrintJob> log = report::printLog();
    ASSERT_EQ(log.size(), 1);
    ASSERT_FALSE(log[0].pages.isEmpty());
    EXPECT_FALSE(log[0].pages.first().named("SecondCopyCaption").isEmpty());
    EXPECT_TRUE(log[0].pages.first().named("FirstCopyCaption").isEmpty());
    EXPECT_FALSE(ui::drive::need<QFrame>(f, "frmeBilledOptions")->isVisible()) << "the reset hides the billed options";
    EXPECT_EQ(text(f, "cmbVcType"), "Tavk");
    EXPECT_FALSE(ui::drive::need<ui::TextBox>(f, "txtCash")->Locked()) << "the next voucher takes cash again";
}

TEST_F(CounterSave, OneBilledNumberServesOneVoucherUnlessTheLoginMayEnterSeveral) {
    struct Case {
        const char* what;
        bool several;
        QStringList typed;      // one voucher after another
        QList<bool> saved;      // whether each was saved
    };
    const Case cases[] = {
        {"one voucher per number; leading zeros are the same number", false, {"0123", "123", "00123", "124"},
         {true, false, false, true}},
        {"several vouchers per number with the right", true, {"555", "555", "0555"}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"vouchermaster", "voucherdetail"});
        VoucherCounter* f = open({.billedMultiple = c.several});
        int expected = 0;
        for (int i = 0; i < c.typed.size(); ++i) {
            SCOPED_TRACE(c.typed[i].toStdString());
            billed(f, c.typed[i]);
            voucher(f, kOne, "");
            ui::script::clear();
            click(f, "cmdSAVE");
            if (c.saved[i]) ++expected;
            EXPECT_EQ(headers(), expected);
            EXPECT_EQ(ui::script::texts().contains("Invalid Billed Information"), !c.saved[i]);
            if (!c.saved[i]) click(f, "cmdNew");
        }
        EXPECT_EQ(testdb::count("vouchermaster", "T_TokenIDRFND like '0%'"), 0) << "stored in plain digits";
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CounterSave, ABilledNumberIsCheckedAndStoredAsTypedNeverAsItsLeadingDigits) {
    // Billed number 777 is taken; "1,000" and "1,5" were checked and saved as 1, "777,5" was refused
    // as 777.
    sideExec("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Eby,VcType,T_TokenIDRFND) values "
             "(1500,'TKN-1500','OPD-1000','cashier2','Billed','777')");
    struct Case {
        const char* typed;
        bool several;        // the login may repeat a billed number (no check)
        const char* stored;  // nullptr: refused with "Invalid Billed Information" alone
    };
    const Case cases[] = {
        {"1,000", false, nullptr}, {"1,5", false, nullptr},   {"777,5", false, nullptr}, {"12abc", false, nullptr},
        {"1e400", false, nullptr}, {" 125 ", false, "125"},   {"12.5", false, "12.5"},   {"1E3", false, "1000"},
        {"1,000", true, "1,000"},  {"0123", true, "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.several ? " (several)" : ""));
        testdb::truncate({"voucherdetail"});
        sideExec("delete from vouchermaster where T_SrNo <> 1500");
        VoucherCounter* f = open({.billedMultiple = c.several});
        billed(f, c.typed);
        voucher(f, kOne, "");
        ui::script::clear();
        click(f, "cmdSAVE");
        if (!c.stored) {
            expectMessages({{"Invalid Billed Information", ui::vbInformation, "Norvex"}});
            EXPECT_EQ(headers(), 1);
            EXPECT_EQ(lines(), 0);
            EXPECT_EQ(text(f, "txtBilledVcNo"), c.typed) << "kept for a correction";
        } else {
            EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
            EXPECT_EQ(testdb::scalar("select T_TokenIDRFND from vouchermaster where T_SrNo <> 1500").toString(), c.stored);
            EXPECT_EQ(lines(), 1);
        }
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CounterSave, TheGeneralDiscountIsSharedEquallyOverTheLines) {
    VoucherCounter* f = open();
    struct Case {
        const char* what;
        int lines;
        double total, grand;
        double share;
    };
    const Case cases[] = {
        {"Rs 10 over three lines", 3, 300, 290, 3.33},
        {"no discount", 2, 300, 300, 0},
        {"half a rupee rounds to the even rupee (down)", 1, 100, 97.5, 2},
        {"half a rupee rounds to the even rupee (up)", 1, 100, 96.5, 4},
        {"78.5 over three lines: 78", 3, 1370, 1291.5, 26},
        {"a discount beyond a 16-bit number", 2, 40000, 0, 20000},
        {"the full discount of a very large voucher", 3, 100000, 0, 33333.33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<Line> ls;
        for (int i = 0; i < c.lines; ++i)
            ls << Line{"LABORATORY", "TEST " + QString::number(i), c.total / c.lines, 1, 0, 0, c.total / c.lines, 0};
        fillGrid(f, ls);
        {
            outdoor::VoucherLines::Line first = outdoorfx::lines(f)->at(1);
            first.disc = "";  // an empty percent becomes 0
            outdoorfx::lines(f)->replace(1, first);
        }
        ui::drive::need<ui::TextBox>(f, "txtTser")->setText("2000");
        ui::drive::need<ui::TextBox>(f, "TxtVoucherAmount")->setText(num(c.total));
        ui::drive::need<ui::TextBox>(f, "txtGrandTotal")->setText(num(c.grand));
        QVariantList params;
        const QString text = f->FndDetailValues(params);
        QStringList tuples;
        for (int i = 0; i < c.lines; ++i) tuples << "(?,?,?,?,?,?,?,?,?,?,?)";
        EXPECT_EQ(text, tuples.join(","));
        ASSERT_EQ(params.size(), 11 * c.lines);
        for (int i = 0; i < c.lines; ++i) {
            EXPECT_EQ(params[11 * i].toLongLong(), 2000);
            EXPECT_EQ(params[11 * i + 1].toDouble(), i + 1);
            EXPECT_EQ(params[11 * i + 3].toString(), "TEST " + QString::number(i));
            EXPECT_DOUBLE_EQ(params[11 * i + 10].toDouble(), c.share);
        }
        EXPECT_EQ(ui::drive::cell(f, "FGrid", 1, 6), "0");
        EXPECT_EQ(params[7].toDouble(), 0);
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
    }
}

TEST_F(CounterSave, ALargeVoucherUnderTheFullDiscountSaves) {
    VoucherCounter* f = open();
    voucher(f, {{"RADIOLOGY", "MRI BRAIN", 25000, 1, 0, 0, 25000, 0}, {"RADIOLOGY", "CT CHEST", 15000, 1, 0, 0, 15000, 0}},
            "0", "100");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_DOUBLE_EQ(testdb::scalar("select GrandTtl from vouchermaster").toDouble(), 0);
    EXPECT_DOUBLE_EQ(testdb::scalar("select TtlAmount from vouchermaster").toDouble(), 40000);
    EXPECT_DOUBLE_EQ(testdb::scalar("select GrPrDis from vouchermaster").toDouble(), 100);
    EXPECT_EQ(testdb::count("voucherdetail", "MnVcDisc = 20000"), 2);
}

// The saved voucher carries its total in words: a total the words cannot say is refused before the
// prompt, once, and nothing is written.
TEST_F(CounterSave, ATotalBeyondTheAmountInWordsIsRefusedBeforeTheSave) {
    VoucherCounter* f = open();
    voucher(f, {{"RADIOLOGY", "MRI BRAIN", 600000000, 1, 0, 0, 600000000, 0},
                {"RADIOLOGY", "CT CHEST", 500000000, 1, 0, 0, 500000000, 0}},
            "0");
    ui::script::clear();
    click(f, "cmdSAVE");
    const QStringList said = ui::script::texts();
    ASSERT_EQ(said.size(), 1) << said.join(" | ").toStdString();
    EXPECT_TRUE(said[0].startsWith("The voucher total ")) << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(" is beyond the amount in words (0.00 to 999999999.99 only). The voucher is not saved"))
        << said[0].toStdString();
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(testdb::count("voucherdetail"), 0);
}

TEST_F(CounterSave, AFailedLineInsertLeavesNeitherHeaderNorLinesAndTheFormKeepsTheVoucher) {
    VoucherCounter* f = open();
    voucher(f, kThree, "1370");
    {
        outdoorfx::FailingInserts failing("voucherdetail");
        click(f, "cmdSAVE");
    }
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(" / ").toStdString();
    EXPECT_EQ(texts[0], kPrompt);
    EXPECT_TRUE(texts[1].contains("injected failure")) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].endsWith(" in procedure CmdSave_Click of Form Form1"));
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='CmdSave_Click' and FormName='Form1'"), 1);
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(history(), 0);
    EXPECT_EQ(savedActivity(), "");
    EXPECT_TRUE(report::printLog().isEmpty());
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 3);
    EXPECT_EQ(text(f, "txtPatientID"), "OPD-1000");

    // The cashier saves again once the server takes lines.
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(lines(), 3);
}

TEST_F(CounterSave, AFailureAfterTheCommitLeavesTheVoucherWrittenResetAndPrinted) {
    struct Case {
        const char* what;
        const char* table;  // whose inserts fail
        const char* when;
        QStringList texts;  // as shown, the failure's own words in place
        const char* procedure;
        int history;
        QString activity;
    };
    const QString failed = "injected failure in procedure %1 of Module BasicMod";
    const Case cases[] = {
        {"the history event", "PateintHistory", "", {kPrompt, failed.arg("InsertIntoPatHistory"), kSaved},
         "InsertIntoPatHistory", 0, "Saved - Token - TKN-1000 - Patient - OPD-1000"},
        {"the activity line", "loginprofile", "NEW.Operations LIKE 'Saved - Token%'",
         {kPrompt, kSaved, failed.arg("cEvent")}, "cEvent", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"vouchermaster", "voucherdetail", "PateintHistory", "loginprofile", "ErrorLog"});
        report::clearPrintLog();
        VoucherCounter* f = open();
        voucher(f, kOne, "400");
        {
            outdoorfx::FailingInserts failing(c.table, c.when);
            click(f, "cmdSAVE");
        }
        EXPECT_EQ(ui::script::texts(), c.texts);
        EXPECT_EQ(testdb::count("ErrorLog"), 1);
        EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName=? and LNo='30' and FormName='BasicMod'", {c.procedure}), 1);
        EXPECT_EQ(testdb::count("vouchermaster", "T_SrNo=1000 and T_TokenID='TKN-1000'"), 1);
        EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid=1000"), 1);
        EXPECT_EQ(history(), c.history);
        EXPECT_EQ(savedActivity(), c.activity);
        EXPECT_FALSE(core::MainConn.transactionPending());
        EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 0) << "the form is reset for the next voucher";
        EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1001");
        EXPECT_EQ(report::printLog().size(), 2);
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The road a cashier takes by keys: the patient found by number (or handed over by the
// registration), department, doctor, condition, corporate client, a service entered by Enter, the
// cash, the save. The hidden officer list is chosen by the reset and unchosen by the look-up; what
// the lists show is stored as text, never as NULL.
TEST_F(CounterSave, AVoucherKeyedByTheCashierStoresWhatItsListsShow) {
    struct Case {
        const char* what;
        bool lookUp;          // Enter in Patient ID, else the registration's hand-over
        QString officer;      // T_Mo stored
        QStringList notices;  // between the prompt and the saved notice
    };
    const Case cases[] = {
        {"after the look-up", true, "", {}},
        // The hand-over leaves the general discount empty: one warning, then the save.
        {"handed over by the registration", false, "NON", {"Invalid Discount"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"vouchermaster", "voucherdetail", "PateintHistory"});
        VoucherCounter* f = open();
        if (c.lookUp) {
            type(f, "txtPatid", "1000");
            pressEnter(f, "txtPatid");
        } else {
            ASSERT_EQ(VoucherCounter::HandOverPatient(1000), f);
        }
        ASSERT_EQ(text(f, "txtPatientID"), "OPD-1000");
        pick(f, "CmbDrDept", "GENERAL MEDICINE");
        pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
        pick(f, "cmbPatCondition", "Normal");
        pick(f, "CmbCorporates", "None");
        pick(f, "CmbSrvType", "LABORATORY");
        pick(f, "cmbService", "CBC");
        pressEnter(f, "cmbService");
        ASSERT_EQ(outdoorfx::gridState(f, "LineCount"), 1) << ui::script::texts().join(" / ").toStdString();
        type(f, "txtCash", "400");
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList{c.notices} << kPrompt << kSaved);

        data::Recordset h = core::MainConn.Query(
            "select T_Mo, T_RefDr, T_Service, T_Disease, T_PCondition, T_Corp, Ward, Location, VcType "
            "from vouchermaster");
        ASSERT_EQ(h.RecordCount(), 1);
        EXPECT_FALSE(h.Fields("T_Mo").isNull());
        EXPECT_EQ(h.Fields("T_Mo").toString(), c.officer);
        EXPECT_EQ(h.Fields("T_RefDr").toString(), "DR. AMNA KHAN");
        EXPECT_EQ(h.Fields("T_Service").toString(), "CBC");
        EXPECT_EQ(h.Fields("T_Disease").toString(), "NONE");
        EXPECT_EQ(h.Fields("T_PCondition").toString(), "Normal");
        EXPECT_EQ(h.Fields("T_Corp").toString(), "None");
        EXPECT_FALSE(h.Fields("Ward").isNull());
        EXPECT_EQ(h.Fields("Ward").toString(), c.lookUp ? "N/A" : "") << "the hand-over sets no ward";
        EXPECT_EQ(h.Fields("Location").toString(), "Tavk");
        EXPECT_EQ(h.Fields("VcType").toString(), "Tavk");
        EXPECT_EQ(testdb::scalar("select Dctr from PateintHistory").toString(), "DR. AMNA KHAN");
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CounterSave, NoAtThePromptWritesNothing) {
    VoucherCounter* f = open();
    voucher(f, kOne, "400");
    ui::script::answer(ui::vbNo);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{kPrompt});
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(history(), 0);
    EXPECT_EQ(savedActivity(), "");
    EXPECT_TRUE(report::printLog().isEmpty());
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 1);
}

TEST_F(CounterSave, TheSerialFollowsEveryKindOfOutdoorVoucher) {
    struct Case {
        const char* what;
        QStringList existing;  // "serial token"
        int serial;
    };
    const Case cases[] = {
        {"empty year database", {}, 1000},
        {"after counter tokens", {"1000 TKN-1000", "1001 TKN-1001"}, 1002},
        {"after a doctor's voucher and a miscellaneous charge", {"1000 TKN-1000", "52000 DRVC-52000", "51000 MSC-51000"},
         52001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"vouchermaster", "voucherdetail"});
        for (const QString& v : c.existing) {
            const QStringList parts = v.split(' ');
            sideExec("insert into vouchermaster (T_SrNo, T_TokenID, T_PRegNo) values (?, ?, 'OPD-1000')",
                     {parts[0].toInt(), parts[1]});
        }
        VoucherCounter* f = open();
        voucher(f, kOne, "400");
        report::clearPrintLog();
        click(f, "cmdSAVE");
        const QString token = "TKN-" + QString::number(c.serial);
        EXPECT_EQ(testdb::count("vouchermaster", "T_SrNo=? and T_TokenID=?", {c.serial, token}), 1);
        EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid=?", {c.serial}), 1);
        ASSERT_EQ(report::printLog().size(), 2);
        EXPECT_EQ(report::printLog().last().pages.first().named("fldT_TokenID").first().text, token);
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CounterSave, TwoCountersSavingAtOnceTakeTheirSerialsInTurnAndTheSavedOneIsShownAndPrinted) {
    VoucherCounter* f = open();
    voucher(f, kThree, "1370");
    ASSERT_EQ(need<ui::TextBox>(f, "txtTser")->text(), "1000") << "the proposal";

    // Another counter holds the serial lock and has written serial 1000, not yet committed: this
    // save waits for the lock, then takes the next serial.
    const QString lock = testdb::suiteDatabase() + ".vouchermaster.T_SrNo";
    std::promise<void> written;
    const qint64 saver = core::MainConn.serverThreadId();
    bool saverWaited = false;
    std::thread other([&] {
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        c.Query("SELECT GET_LOCK(?, 10)", {lock});
        c.BeginTrans();
        c.Execute("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Eby,TtlAmount) values "
                  "(1000,'TKN-1000','OPD-1000','counter2',90)");
        written.set_value();
        data::Connection watch;
        watch.Open(testdb::serverParams());
        saverWaited = testdb::waitFor([&] {
            return watch.Query("select count(*) from information_schema.PROCESSLIST where ID=? "
                               "and INFO like 'SELECT GET_LOCK%'", {saver}).Fields(0).toInt() == 1;
        });
        c.CommitTrans();
        c.Query("SELECT RELEASE_LOCK(?)", {lock});
    });
    written.get_future().wait();
    click(f, "cmdSAVE");
    other.join();
    EXPECT_TRUE(saverWaited) << "the save did not wait for the serial lock";
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(testdb::count("vouchermaster", "T_SrNo=1001 and T_TokenID='TKN-1001' and T_Eby='recep'"), 1);
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid=1001"), 3);
    EXPECT_EQ(core::session().PrintVcSrNo, 1001);
    ASSERT_EQ(report::printLog().size(), 2);
    EXPECT_EQ(report::printLog().last().pages.first().named("fldT_TokenID").first().text, "TKN-1001");
    // The lock went with the save.
    EXPECT_EQ(testdb::scalar("SELECT IS_FREE_LOCK(?)", {lock}).toInt(), 1);
}

TEST_F(CounterSave, AWorkstationThatTakesNoLockIsStillStoppedByTheUniqueSerial) {
    VoucherCounter* f = open();
    voucher(f, kThree, "1370");

    // A program that takes no serial lock has written serial 1000 and not yet committed when this
    // one saves: this save reads the same serial, waits for the other, and is refused by the unique
    // serial.
    std::promise<void> written;
    const qint64 saver = core::MainConn.serverThreadId();
    bool saverWaited = false;
    std::thread other([&written, &saverWaited, saver] {
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        c.BeginTrans();
        c.Execute("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Eby,TtlAmount) values "
                  "(1000,'TKN-1000','OPD-1000','counter2',90)");
        c.Execute("insert into voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Amount) values "
                  "(1000,1,'EXAMINATION FEE','CONSULTATION FEE',90)");
        written.set_value();
        // Commit once this counter's save, its serial read, is inserting its header (held up by these rows).
        data::Connection watch;
        watch.Open(testdb::serverParams());
        saverWaited = testdb::waitFor([&] {
            return watch.Query("select count(*) from information_schema.PROCESSLIST where ID=? "
                               "and INFO like 'insert into vouchermaster%'", {saver}).Fields(0).toInt() == 1;
        });
        c.CommitTrans();
    });
    written.get_future().wait();
    click(f, "cmdSAVE");
    other.join();
    EXPECT_TRUE(saverWaited) << "the save's header insert was not seen while the other counter held its rows";

    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(" / ").toStdString();
    EXPECT_TRUE(texts[1].contains("Duplicate entry")) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].endsWith(" in procedure CmdSave_Click of Form Form1"));
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(testdb::scalar("select T_Eby from vouchermaster where T_SrNo=1000").toString(), "counter2");
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid=1000"), 1) << "no line of this counter under the other's";
    EXPECT_EQ(history(), 0);
    EXPECT_TRUE(report::printLog().isEmpty());
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 3) << "the form keeps the voucher";

    // Saving again takes the next serial.
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(testdb::count("vouchermaster", "T_SrNo=1001 and T_TokenID='TKN-1001' and T_Eby='recep'"), 1);
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid=1001"), 3);
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid=1000"), 1);
}

}  // namespace
