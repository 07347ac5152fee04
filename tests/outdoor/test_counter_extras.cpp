// The voucher counter's extras against the real server: the quick registration of its new-patient
// frame, the auto voucher from an earlier token ("&Make"), and browsing the saved vouchers with "<<"
// and ">>".
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherCounter.h"
#include "platform/data/Data.h"
#include "platform/report/Output.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/BeepLog.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using outdoorfx::Login;
using outdoorfx::sideExec;

namespace {

const QString kPrompt = "         Are You sure to save  record";
const QString kSaved = "         Record is saved";
const Login kMultiple{.billedMultiple = true};

// Takes the slips of the saved vouchers instead of the printer.
class Prints : public outdoor::VoucherPrintSink {
public:
    Prints() { outdoor::setVoucherPrintSink(this); }
    ~Prints() override { outdoor::setVoucherPrintSink(nullptr); }
    void print(double serial, bool) override { serials << serial; }
    QList<double> serials;
};

class CounterExtras : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        testdb::truncate({"LoginRights", "Login_System_Rights", "b_corprates", "b_corporatesrates", "mislenousN"});
        sideExec("insert into b_corprates (SrN, Name, Dsable) values (1,'Zeta Insurance',0),(2,'Gone Corp',1)");
        sideExec("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, SrvCat, Dsable) VALUES "
                 "(10,'LFT',600,'LABORATORY','Lab',0),(15,'X-Ray Chest',500,'RADIOLOGY','Imaging',0)");
        core::session().WorkFolder = work.path();
        core::session().WorkstationID = "TESTPC";
        core::session().DiscForAllValue = "0";
        app::registerAllForms();
        report::clearPrintLog();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete MainWindow::instance();
        OutdoorTest::TearDown();
    }

    VoucherCounter* open(const Login& login = kMultiple) {
        outdoorfx::signIn(login);
        if (!MainWindow::instance()) MainWindow::Show();
        auto* f = qobject_cast<VoucherCounter*>(ui::FormRegistry::open("Form1"));
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        ui::script::clear();
        return f;
    }

    // A saved voucher as another counter wrote it; its lines are (type, service, rate, trials, amount),
    // stored with line numbers in the order given.
    struct StoredLine {
        int srNo;
        QString type, service;
        double rate, trials, amount;
    };
    static void storeVoucher(int serial, const QString& patient, const QList<StoredLine>& lines,
                             const QString& extraColumns = {}, const QVariantList& extraValues = {}) {
        QString cols = "T_SrNo,T_TokenID,T_PRegNo,T_Mo,T_Disease,T_PCondition,T_Corp,Location,VcType,T_TokenIDRFND,"
                       "TtlAmount,VcDis,GrPrDis,GrandTtl,T_Cash,T_Cred,T_Eby,T_Date";
        QVariantList values = {serial, "TKN-" + QString::number(serial), patient, "ASIF RAZA", "FEVER", "Emergency",
                               "ZETA INSURANCE", "City Branch", "Tavk", "", 999, 0, 0, 999, 999, 0, "cashier2",
                               "2017-03-05 10:11:12"};
        if (!extraColumns.isEmpty()) {
            // Later columns of the same name win: the statement takes each column once.
            const QStringList names = cols.split(',');
            QStringList extra = extraColumns.split(',');
            for (int i = 0; i < extra.size(); ++i) {
                const int at = int(names.indexOf(extra[i]));
                if (at >= 0) values[at] = extraValues[i];
            }
        }
        sideExec("insert into vouchermaster (" + cols + ") values (" + data::Placeholders(values.size()) + ")", values);
        for (const StoredLine& l : lines)
            sideExec("insert into voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,"
                     "DrComs) values (?,?,?,?,?,?,0,0,?,0)",
                     {serial, l.srNo, l.type, l.service, l.rate, l.trials, l.amount});
    }

    static void lookUp(VoucherCounter* f, int patient) {
        type(f, "txtPatid", QString::number(patient));
        pressEnter(f, "txtPatid");
    }

    static QStringList activity() {
        QStringList out;
        data::Recordset rs =
            core::MainConn.Query("select Operations from loginprofile where Operations like 'Saved%' order by LgDate, Operations");
        for (; !rs.eof(); rs.MoveNext()) out << rs.Fields("Operations").toString();
        return out;
    }

    QTemporaryDir work;
    Prints prints;
};

// ---- quick registration ----

TEST_F(CounterExtras, QuickRegistrationWithEveryBoxEmptySavesAndTheCounterShowsThePatient) {
    VoucherCounter* f = open();
    EXPECT_FALSE(shown(f, "framNewPatent"));
    click(f, "cmdNewPatient");
    EXPECT_TRUE(shown(f, "framNewPatent"));
    EXPECT_EQ(text(f, "txtregid"), "1000") << "an empty table";
    EXPECT_EQ(text(f, "txtPatienID"), "OPD-1000");

    BeepLog beeps;
    click(f, "cmdSaveNewPat");
    EXPECT_EQ(ui::script::texts(), QStringList{kPrompt});

    data::Recordset p = core::MainConn.Query("select * from Patient_Information");
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.Fields("P_ID").toInt(), 1000);
    EXPECT_EQ(p.Fields("P_RegID").toString(), "OPD-1000");
    // Every empty box, the area list without a choice too, is stored as an empty text, not NULL.
    for (const char* c : {"P_Name", "P_Sof", "P_NID", "P_Adress", "P_Phone", "P_Area", "P_Coments"}) {
        EXPECT_FALSE(p.Fields(c).isNull()) << c;
        EXPECT_EQ(p.Fields(c).toString(), "") << c;
    }
    EXPECT_DOUBLE_EQ(p.Fields("P_Age").toDouble(), 0);
    EXPECT_EQ(p.Fields("P_AgeCal").toString(), "Year");
    EXPECT_EQ(p.Fields("P_Sex").toString(), "Male");
    EXPECT_EQ(p.Fields("WSD").toString(), "S / O");
    EXPECT_EQ(p.Fields("Eby").toString(), "recep");
    EXPECT_EQ(p.Fields("dsable").toInt(), 0);
    EXPECT_TRUE(p.Fields("dob").isNull());
    EXPECT_FALSE(p.Fields("P_RegDate").isNull()) << "the column default";
    EXPECT_EQ(activity(), QStringList{"Saved - ACCOUNT BYPASS Patient - OPD-1000~1000"});

    // The counter goes on with that patient; the frame is reset for the next one.
    EXPECT_EQ(text(f, "txtPatid"), "1000");
    EXPECT_EQ(text(f, "txtPatientID"), "OPD-1000");
    EXPECT_EQ(beeps.requests(), (std::vector<sys::BeepRequest>{{600, 60}}));
    EXPECT_EQ(text(f, "txtDate"), core::session().CurDateTime);
    EXPECT_FALSE(shown(f, "framNewPatent"));
    EXPECT_EQ(text(f, "txtregid"), "1001");
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(CounterExtras, QuickRegistrationRefusalsAndTheFrameButtons) {
    struct Case {
        const char* what;
        Login login;
        int answer;             // at the prompt
        QStringList messages;
        bool frameAfter;        // the frame still shown, with the typing
    };
    const Case cases[] = {
        {"No at the prompt discards the typing", kMultiple, ui::vbNo, {kPrompt}, false},
        {"a closed year refuses", {.billedMultiple = true, .yearOpen = 0}, ui::vbYes,
         {"Voucher Can not Save in 2017-2018"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoucherCounter* f = open(c.login);
        click(f, "cmdNewPatient");
        type(f, "txtPName", "Half Typed");
        ui::script::answer(c.answer);
        click(f, "cmdSaveNewPat");
        EXPECT_EQ(ui::script::texts(), c.messages);
        EXPECT_EQ(testdb::count("Patient_Information"), 0);
        EXPECT_TRUE(activity().isEmpty());
        EXPECT_EQ(shown(f, "framNewPatent"), c.frameAfter);
        EXPECT_EQ(text(f, "txtPName"), c.frameAfter ? "Half Typed" : "");
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // "NEW  PAT" toggles the frame; its "&Clear" empties and hides it.
    VoucherCounter* f = open();
    click(f, "cmdNewPatient");
    type(f, "txtPName", "Someone");
    click(f, "cmdNewPatient");
    EXPECT_FALSE(shown(f, "framNewPatent"));
    click(f, "cmdNewPatient");
    EXPECT_EQ(text(f, "txtPName"), "Someone");
    click(f, "cmdClearNewPat");
    EXPECT_FALSE(shown(f, "framNewPatent"));
    EXPECT_EQ(text(f, "txtPName"), "");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(CounterExtras, QuickRegistrationStoresTheAgeAsTypedOrRefusesItNamingTheBox) {
    // "1,000", "1,5" and "abc" were stored as 1, 1 and 0.
    struct Case {
        const char* typed;
        const char* refusal;  // nullptr: saved
        double stored;
    };
    const Case cases[] = {
        {"1,000", "Age must be a number: \"1,000\" is not one. Nothing was saved.", 0},
        {"1,5", "Age must be a number: \"1,5\" is not one. Nothing was saved.", 0},
        {"abc", "Age must be a number: \"abc\" is not one. Nothing was saved.", 0},
        {"1e400", "Age must be a number it can hold: \"1e400\" is past its range. Nothing was saved.", 0},
        {"", nullptr, 0},  // an empty age is age 0
        {" 7 ", nullptr, 7},
        {"2.5", nullptr, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        testdb::truncate({"Patient_Information", "loginprofile"});
        VoucherCounter* f = open();
        click(f, "cmdNewPatient");
        type(f, "txtPName", "Typed Age");
        type(f, "txtAgeNew", c.typed);
        ui::script::clear();
        click(f, "cmdSaveNewPat");
        if (c.refusal) {
            EXPECT_EQ(ui::script::texts(), QStringList{c.refusal}) << "refused before the prompt";
            EXPECT_EQ(testdb::count("Patient_Information"), 0);
            EXPECT_TRUE(activity().isEmpty());
            EXPECT_TRUE(shown(f, "framNewPatent"));
            EXPECT_EQ(text(f, "txtAgeNew"), c.typed);
            EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtAgeNew"));
        } else {
            EXPECT_EQ(ui::script::texts(), QStringList{kPrompt});
            EXPECT_DOUBLE_EQ(testdb::scalar("select P_Age from Patient_Information").toDouble(), c.stored);
        }
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CounterExtras, QuickRegistrationNumbersAfterEitherFormAndAFailedInsertKeepsTheFrame) {
    // A patient of the registration form, then one of the quick registration: each takes the next.
    outdoorfx::addPatient(1500, "Registered There");
    VoucherCounter* f = open();
    EXPECT_EQ(text(f, "txtregid"), "1501");
    click(f, "cmdNewPatient");
    type(f, "txtPName", "Quick One");
    click(f, "cmdSaveNewPat");
    EXPECT_EQ(testdb::scalar("select P_Name from Patient_Information where P_ID=1501").toString(), "Quick One");
    EXPECT_EQ(text(f, "txtregid"), "1502");

    // Another workstation registers meanwhile: the number is read again at the save.
    click(f, "cmdNewPatient");
    outdoorfx::addPatient(1502, "Other Workstation");
    type(f, "txtPName", "Quick Two");
    click(f, "cmdSaveNewPat");
    EXPECT_EQ(testdb::scalar("select P_Name from Patient_Information where P_ID=1503").toString(), "Quick Two");
    EXPECT_EQ(testdb::scalar("select P_Name from Patient_Information where P_ID=1502").toString(),
              "Other Workstation");

    // A refused insert is reported; nothing is written and the frame keeps what was typed.
    ui::script::clear();
    click(f, "cmdNewPatient");
    type(f, "txtPName", "Not Saved");
    {
        outdoorfx::FailingInserts failing("Patient_Information");
        click(f, "cmdSaveNewPat");
    }
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(" / ").toStdString();
    EXPECT_TRUE(texts[1].contains("injected failure")) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].endsWith(" in procedure cmdSaveNewPat_Click of Form Form1"));
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='cmdSaveNewPat_Click' and FormName='Form1' and LNo=50"), 1);
    EXPECT_EQ(testdb::count("Patient_Information"), 4);
    EXPECT_TRUE(shown(f, "framNewPatent"));
    EXPECT_EQ(text(f, "txtPName"), "Not Saved");
    EXPECT_EQ(activity().size(), 2);
}

// ---- the auto voucher ----

TEST_F(CounterExtras, AnEarlierTokenListsItsServicesCopiesItsChoicesAndMakeIssuesANewVoucher) {
    outdoorfx::addPatient(1000, "Ali Raza", "Ahmed Raza");
    outdoorfx::addPatient(1001, "Sara Khan", "Imran Khan");
    // Stored out of order, at old rates and several trials.
    storeVoucher(2000, "OPD-1000",
                 {{2, "RADIOLOGY", "X-RAY CHEST", 450, 2, 900}, {1, "LABORATORY", "CBC", 350, 3, 1050},
                  {3, "LABORATORY", "LFT", 550, 1, 550}},
                 "VcType,T_TokenIDRFND,T_Cash", {"Billed", "88", 0});
    VoucherCounter* f = open();
    lookUp(f, 1001);
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtATokenNo")) << "the frame is shown";

    type(f, "txtATokenNo", "2000");
    pressEnter(f, "txtATokenNo");
    ASSERT_EQ(rows(f, "AServiceGrid"), 4);
    EXPECT_EQ(rowTexts(f, "AServiceGrid", 1), (QStringList{"1", "LABORATORY", "CBC"}));
    EXPECT_EQ(rowTexts(f, "AServiceGrid", 2), (QStringList{"2", "RADIOLOGY", "X-RAY CHEST"}));
    EXPECT_EQ(rowTexts(f, "AServiceGrid", 3), (QStringList{"3", "LABORATORY", "LFT"}));
    EXPECT_EQ(text(f, "cmbPatCondition"), "Emergency");
    EXPECT_EQ(text(f, "cmbDiseases"), "FEVER");
    EXPECT_EQ(text(f, "cmbMarketingOff"), "ASIF RAZA");
    EXPECT_EQ(text(f, "CmbCorporates"), "ZETA INSURANCE");
    EXPECT_EQ(text(f, "txtBilledVcNo"), "88");
    EXPECT_EQ(text(f, "cmbLocation"), "City Branch");
    EXPECT_EQ(text(f, "cmbVcType"), "Billed");
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "cmdAMake"));
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 0) << "the lines wait for Make";
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();

    // Make: the services at today's rates, one trial each, for the patient looked up; one prompt.
    // The billed number of the earlier voucher is accepted again while the frame is shown.
    click(f, "cmdAMake");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    data::Recordset h = core::MainConn.Query("select * from vouchermaster where T_SrNo=2001");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("T_PRegNo").toString(), "OPD-1001");
    EXPECT_EQ(h.Fields("T_TokenIDRFND").toString(), "88");
    EXPECT_EQ(h.Fields("VcType").toString(), "Billed");
    EXPECT_DOUBLE_EQ(h.Fields("TtlAmount").toDouble(), 1500);
    EXPECT_EQ(testdb::scalar("select group_concat(concat_ws('|',SrNo,SrvType,Srvice,Rate+0,Trail+0,Amount+0) "
                             "order by SrNo separator ' / ') from voucherdetail where Vocher_Mianid=2001")
                  .toString(),
              "1|LABORATORY|CBC|400|1|400 / 2|RADIOLOGY|X-RAY CHEST|500|1|500 / 3|LABORATORY|LFT|600|1|600");
    EXPECT_EQ(prints.serials, QList<double>{2001});

    // The same billed number once more, for another patient.
    ui::script::clear();
    lookUp(f, 1000);
    type(f, "txtATokenNo", "2000");
    click(f, "cmdAMake");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(testdb::count("vouchermaster", "T_TokenIDRFND='88'"), 3);
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid=2002"), 3);
    EXPECT_EQ(testdb::count("ErrorLog"), 0);

    // A voucher shown by browsing is no start for a new one: Make refuses and says why.
    ui::script::clear();
    click(f, "CmdBack");
    type(f, "txtATokenNo", "2000");
    click(f, "cmdAMake");
    EXPECT_EQ(ui::script::texts(),
              QStringList{"A saved voucher is shown. Press New or Clear before you make a voucher from a token"});
    EXPECT_EQ(testdb::count("vouchermaster"), 3);
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 3) << "the shown voucher's lines only";
}

TEST_F(CounterExtras, ATokenThatLoadsNothingLeavesTheHeaderAndTheGridWithItsHeading) {
    storeVoucher(2000, "OPD-1000", {{1, "LABORATORY", "CBC", 400, 1, 400}});
    storeVoucher(2001, "OPD-1000", {{1, "LABORATORY", "CBC", 400, 1, 400}}, "T_Corp", {"GONE CORP"});
    storeVoucher(2002, "OPD-1000", {{1, "LABORATORY", "CBC", 400, 1, 400}}, "T_Disease", {QVariant()});
    struct Case {
        const char* what;
        QString typed;
        QStringList messages;
        int errorRows;
        QString corporateAfter;  // a client that is no entry leaves the list without a choice
    };
    const Case cases[] = {
        {"a serial that does not exist", "2999", {}, 0, "None"},
        // Never the voucher of the leading digits: refused naming the box.
        {"a token typed with its prefix", "TKN-2000", {"Token No must be a whole number: \"TKN-2000\" is not one."}, 0,
         "None"},
        {"a serial with a decimal comma", "2000,5", {"Token No must be a whole number: \"2000,5\" is not one."}, 0,
         "None"},
        {"a serial with a fraction", "2000.5", {"Token No must be a whole number: \"2000.5\" is not one."}, 0, "None"},
        {"a serial followed by letters", "2000abc", {"Token No must be a whole number: \"2000abc\" is not one."}, 0,
         "None"},
        {"nothing typed", "", {}, 0, "None"},
        {"a corporate client disabled since ends the load",
         "2001",
         {"Invalid property value in procedure FndTokenItems of Form Form1"},
         1,
         ""},
        {"a NULL choice ends the load", "2002", {"Invalid use of Null in procedure FndTokenItems of Form Form1"}, 1,
         "None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoucherCounter* f = open();
        testdb::truncate({"ErrorLog"});
        type(f, "txtATokenNo", c.typed);
        pressEnter(f, "txtATokenNo");
        EXPECT_EQ(ui::script::texts(), c.messages);
        EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='FndTokenItems' and FormName='Form1'"), c.errorRows);
        EXPECT_EQ(rows(f, "AServiceGrid"), 1) << "no lines listed";
        EXPECT_EQ(cell(f, "AServiceGrid", 0, 2), "Service");
        // The copy ends at the failing choice: those before it are taken.
        EXPECT_EQ(text(f, "cmbPatCondition"), c.errorRows ? "Emergency" : "Normal");
        EXPECT_EQ(text(f, "cmbLocation"), "Tavk");
        EXPECT_EQ(text(f, "cmbVcType"), "Tavk");
        EXPECT_EQ(text(f, "txtBilledVcNo"), "");
        EXPECT_EQ(text(f, "CmbCorporates"), c.corporateAfter);
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A voucher without a marketing officer leaves the officer shown; the rest is copied.
    storeVoucher(2003, "OPD-1000", {{1, "LABORATORY", "CBC", 400, 1, 400}, {2, "LABORATORY", "LFT", 600, 1, 600}},
                 "T_Mo", {""});
    VoucherCounter* f = open();
    type(f, "txtATokenNo", "2003");
    pressEnter(f, "txtATokenNo");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(rows(f, "AServiceGrid"), 3);
    EXPECT_EQ(text(f, "cmbMarketingOff"), "NON");
    EXPECT_EQ(text(f, "cmbPatCondition"), "Emergency");
    EXPECT_EQ(text(f, "cmbLocation"), "City Branch");

    // "&Make" on a serial that is no whole number makes no voucher: the refusal alone.
    ui::script::clear();
    const int before = testdb::count("vouchermaster");
    type(f, "txtATokenNo", "2003abc");
    click(f, "cmdAMake");
    EXPECT_EQ(ui::script::texts(), QStringList{"Token No must be a whole number: \"2003abc\" is not one."});
    EXPECT_EQ(testdb::count("vouchermaster"), before);
}

TEST_F(CounterExtras, TheAutoVoucherFrameCollapsesAndOpensOnAClick) {
    VoucherCounter* f = open();
    QWidget* frame = need<QWidget>(f, "frmAutoVc");
    auto clickFrame = [&] {
        const QPoint corner(frame->width() - 2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, corner, frame->mapToGlobal(corner), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, corner, frame->mapToGlobal(corner), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &release);
        QApplication::processEvents();
    };
    clickFrame();
    EXPECT_EQ(frame->size(), QSize(369, 137)) << "the first click opens it to 5535 by 2055 twips";
    clickFrame();
    EXPECT_EQ(frame->size(), QSize(66, 66)) << "collapsed to 1000 twips";
    clickFrame();
    EXPECT_EQ(frame->size(), QSize(369, 137));
}

// ---- browsing ----

TEST_F(CounterExtras, BrowsingStepsThroughEveryVoucherAndWrapsPastTheEnds) {
    outdoorfx::addPatient(1000, "Ali Raza", "Ahmed Raza");
    storeVoucher(1000, "OPD-1000", {{1, "LABORATORY", "CBC", 400, 1, 400}});
    // A registration fee voucher.
    sideExec("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_RefDr,T_Service,T_Disease,T_PCondition,T_Corp,"
             "TtlAmount,VcDis,GrandTtl,T_Cash,T_Cred,T_Eby,Dr_Coms,GrPrDis,Comnts,T_Mo,Location,VcType) values "
             "(1005,'TKN-1005','OPD-1000','None','Consultation Fee','None','Normal','None',150,0,150,150,0,'recep',"
             "0,0,'Perchi','NON','Tavk','Tavk')");
    sideExec("insert into voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,DrComs) "
             "values (1005,1,'EXAMINATION FEE','Consultation Fee',150,1,0,0,150,0)");
    storeVoucher(1007, "OPD-1000", {{1, "RADIOLOGY", "X-RAY CHEST", 500, 1, 500}}, "VcType,T_TokenIDRFND,T_Cash",
                 {"Billed", "12", 0});
    VoucherCounter* f = open();
    EXPECT_EQ(text(f, "txtTser"), "1008");
    struct Step {
        const char* button;
        QString serial;
        QString token;  // empty: none shown
    };
    const Step steps[] = {
        {"CmdBack", "1007", "TKN-1007"}, {"CmdBack", "1005", "TKN-1005"},   {"CmdBack", "1000", "TKN-1000"},
        {"CmdBack", "-1", ""},           {"CmdBack", "1007", "TKN-1007"},   {"CmdForward", "0", ""},
        {"CmdForward", "1000", "TKN-1000"}, {"CmdForward", "1005", "TKN-1005"}, {"CmdForward", "1007", "TKN-1007"},
        {"CmdForward", "0", ""},         {"CmdBack", "1007", "TKN-1007"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to " + s.serial.toStdString());
        click(f, s.button);
        EXPECT_EQ(text(f, "txtTser"), s.serial);
        EXPECT_EQ(text(f, "txtTokenNo"), s.token);
        EXPECT_FALSE(enabled(f, "cmdSAVE"));
        EXPECT_EQ(text(f, "txtPatientID"), s.token.isEmpty() ? "" : "OPD-1000");
        EXPECT_EQ(rows(f, "FGrid"), s.token.isEmpty() ? 1 : 2);
        if (s.token.isEmpty()) {
            EXPECT_EQ(text(f, "TxtVoucherAmount"), "0");
            EXPECT_EQ(text(f, "txtGrandTotal"), "0");
            EXPECT_EQ(text(f, "txtCash"), "");
            EXPECT_EQ(text(f, "txtCredit"), "");
        }
    }
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();

    // The billed voucher shows its stored cash in a locked box.
    EXPECT_EQ(text(f, "cmbVcType"), "Billed");
    EXPECT_EQ(text(f, "txtCash"), "0");
    EXPECT_TRUE(need<ui::TextBox>(f, "txtCash")->Locked());

    // The save stays disabled until the form is cleared.
    click(f, "CmdForward");
    EXPECT_FALSE(enabled(f, "cmdSAVE"));
    click(f, "cmdNew");
    EXPECT_TRUE(enabled(f, "cmdSAVE"));
    click(f, "CmdBack");
    ui::script::answer(ui::vbYes);
    click(f, "cmdClear");
    EXPECT_TRUE(enabled(f, "cmdSAVE"));
}

TEST_F(CounterExtras, AShownVoucherRecomputesItsTotalsFromItsLinesInTheirOrder) {
    outdoorfx::addPatient(1000, "Ali Raza", "Ahmed Raza");
    // Stored totals that differ from the lines; an officer and a client no longer in the lists.
    storeVoucher(1000, "OPD-1000",
                 {{3, "LABORATORY", "LFT", 600, 1, 600}, {1, "LABORATORY", "CBC", 400, 2, 800},
                  {2, "RADIOLOGY", "X-RAY CHEST", 500, 1, 500}},
                 "T_Mo,T_Corp,T_Cash,GrPrDis,VcDis,GrandTtl", {"LEFT OFFICER", "GONE CORP", 1000, 10, 50, 12345});
    VoucherCounter* f = open();
    click(f, "CmdBack");
    ASSERT_EQ(rows(f, "FGrid"), 4);
    EXPECT_EQ(rowTexts(f, "FGrid", 1), (QStringList{"1", "LABORATORY", "CBC", "400", "2", "0", "0", "800", "0"}));
    EXPECT_EQ(rowTexts(f, "FGrid", 2), (QStringList{"2", "RADIOLOGY", "X-RAY CHEST", "500", "1", "0", "0", "500", "0"}));
    EXPECT_EQ(rowTexts(f, "FGrid", 3), (QStringList{"3", "LABORATORY", "LFT", "600", "1", "0", "0", "600", "0"}));
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 3);
    // 1900 less 10 % less Rs 50.
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "1900");
    EXPECT_EQ(text(f, "txtGrandTotal"), "1660");
    EXPECT_EQ(text(f, "txtCash"), "1000");
    EXPECT_EQ(text(f, "txtCredit"), "660");
    EXPECT_EQ(ui::ListIndex(need<QComboBox>(f, "cmbMarketingOff")), -1);
    EXPECT_EQ(ui::ListIndex(need<QComboBox>(f, "CmbCorporates")), -1);
    EXPECT_EQ(text(f, "cmbPatCondition"), "Emergency");
    EXPECT_EQ(text(f, "cmbDiseases"), "FEVER");
    EXPECT_EQ(text(f, "txtDate"), "2017-03-05 10:11:12");
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1000");
    EXPECT_EQ(text(f, "txtPatientID"), "OPD-1000");
    EXPECT_EQ(backColour(f, "Form1"), QColor(0xC0, 0, 0)) << "the colour of its general discount";
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(testdb::count("ErrorLog"), 0);

    // A line holding a NULL stops the filling there; the stored totals stay shown.
    sideExec("update voucherdetail set Trail=NULL where Vocher_Mianid=1000 and SrNo=2");
    click(f, "cmdNew");
    click(f, "CmdBack");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid use of Null"});
    EXPECT_EQ(rows(f, "FGrid"), 2);
    EXPECT_EQ(cell(f, "FGrid", 1, 2), "CBC");
    EXPECT_EQ(text(f, "txtGrandTotal"), "12345");
    EXPECT_EQ(text(f, "txtCash"), "1000");
}

}  // namespace
