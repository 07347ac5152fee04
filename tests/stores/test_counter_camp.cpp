// The gynaecology camp's voucher driven as a cashier would, against the real server: its fixed type
// and department, the camp services' charges and categories, the save (the discount notice, the camp
// mark, the exact grand total, shares, activity line, reset, two copies with the camp heading), each
// refusal with nothing written, a failed line insert with the error beep; and the arrows of the
// medicine and camp forms over vouchers of every form.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTemporaryDir>
#include <functional>

#include "core/services/AmountInWords.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MenuCommands.h"
#include "outdoor/VoucherPrint.h"
#include "platform/data/Data.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "schema/YearDb.h"
#include "stores/counters/CampVoucher.h"
#include "tests/support/BeepLog.h"
#include "tests/support/CounterFixture.h"

using namespace ui::drive;
using outdoorfx::Login;
using outdoorfx::sideExec;

namespace {

using counterfx::expectMessages;
using counterfx::kPrompt;
using counterfx::kSaved;
using counterfx::Msg;

const QString kNotice = "Invalid Discount";

bool showsCamp(const report::Page& page) { return !page.named("CampObject").isEmpty(); }

class CampTest : public counterfx::CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        outdoorfx::addPatient(1000, "Hina Bibi", "Akram");
        sideExec("INSERT INTO b_servicetype (St_Id, St_Name, Dsable) VALUES (20,'GyneCamp',0)");
        sideExec("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, SrvCat, Dsable) VALUES "
                 "(20,'GYNAE CHECKUP',150.5,'GyneCamp','Camp',0),(21,'PAP SMEAR',75.25,'GyneCamp','Camp Lab',0),"
                 "(22,'OLD CAMP TEST',10,'GyneCamp','Camp',1)");
        sideExec("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dr_ConsltFee, Dr_Comission, Dsable) VALUES "
                 "(20,'Dr. Hina Gyne','GYNECOLOGY',0,5,0)");
        core::session().WorkFolder = work.path();
        report::resetSharedDocuments();
        report::clearPrintLog();
    }

    static CampVoucher* open(const Login& login = {}) {
        return counterfx::open<CampVoucher>(login, /*inMain=*/true, "A_FreCamp");
    }

    static void addLine(QWidget* f, const QString& service, const QString& qty = "1") {
        counterfx::addLine(f, service, qty, "GyneCamp");
    }

    // Patient 1000, the disease "FEVER", two camp services (150.5 and 75.25: 225.75), cash.
    static void voucher(QWidget* f, const QString& cash = "225.75", const std::function<void()>& choices = {}) {
        type(f, "txtPatid", "1000");
        pressEnter(f, "txtPatid");
        pick(f, "cmbDiseases", "FEVER");
        if (choices) choices();
        addLine(f, "GYNAE CHECKUP");
        addLine(f, "PAP SMEAR");
        type(f, "txtCash", cash);
        ui::script::clear();
    }
    static QString savedActivity() {
        return testdb::scalar("select group_concat(Operations order by LgDate separator '|') from loginprofile "
                              "where Operations like 'Saved%'")
            .toString();
    }

    QTemporaryDir work;
    BeepLog beeps;
};

TEST_F(CampTest, TheMenuOpensItAnywhereWithItsOneTypeAndDepartmentAfterEveryClear) {
    outdoorfx::signIn();
    sideExec("insert into LoginRights (DisplayMnu, updLogin) values ('Gynae Camp', 'recep')");
    MainWindow* main = MainWindow::Show();
    ui::script::clear();
    core::runMenuCommand(main, "mnuGynCamp");  // this workstation holds no service right
    auto* f = qobject_cast<CampVoucher*>(ui::FormRegistry::instance("A_FreCamp"));
    ASSERT_NE(f, nullptr) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(f->windowTitle(), "Vouchers Issue");
    f->show();
    EXPECT_FALSE(shown(f, "cmbVcType"));
    EXPECT_TRUE(shown(f, "cmbPatName"));
    EXPECT_TRUE(shown(f, "txtSrvCat"));
    EXPECT_EQ(rowTexts(f, "FGrid", 0),
              (QStringList{"Sr #", "Service Type", "Service Name", "Rate", "Trail", "Disc Rs", "Disc", "Amount", ""}));

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items(f, "CmbSrvType"), QStringList{"GyneCamp"});
        EXPECT_EQ(text(f, "CmbSrvType"), "GyneCamp");
        EXPECT_EQ(items(f, "CmbDrDept"), QStringList{"GYNECOLOGY"});
        EXPECT_EQ(text(f, "CmbDrDept"), "GYNECOLOGY");
        EXPECT_EQ(items(f, "cmbRefDoctor"), QStringList{"DR. HINA GYNE"});
        EXPECT_EQ(items(f, "cmbService"), (QStringList{"GYNAE CHECKUP", "PAP SMEAR"}));
        EXPECT_EQ(text(f, "txtSrvCat"), "");
        pick(f, "cmbService", "PAP SMEAR");
        EXPECT_EQ(text(f, "txtServiceRate"), "75.25");
        EXPECT_EQ(text(f, "txtSrvCat"), "Camp Lab");
        click(f, "cmdNew");
    }
    // A duplicate leaves the focus in the quantity box.
    f->activateWindow();
    addLine(f, "GYNAE CHECKUP");
    ui::script::clear();
    addLine(f, "GYNAE CHECKUP");
    expectMessages({{"Duplicate Entery Found", ui::vbCritical, "Velkor"}});
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtTrails"));
}

TEST_F(CampTest, ASavedVoucherIsMarkedKeepsItsPaiseAndPrintsTwiceWithTheCampHeading) {
    CampVoucher* f = open();
    voucher(f, "200", [f] {
        pick(f, "CmbDrDept", "GYNECOLOGY");  // the last-visit step unselected it
        pick(f, "cmbRefDoctor", "DR. HINA GYNE");
        pick(f, "CmbCorporates", "ZETA INSURANCE");
    });
    ASSERT_EQ(text(f, "txtGrandTotal"), "225.75") << "not rounded";
    click(f, "cmdSAVE");
    expectMessages({{kNotice, ui::vbInformation, "Velkor"}, {kPrompt, ui::vbInformation, "Save"},
                    {kSaved, ui::vbInformation, "Saved"}});

    data::Recordset h = core::MainConn.Query("select * from vouchermaster");
    ASSERT_EQ(h.RecordCount(), 1);
    const QList<std::pair<const char*, QVariant>> header = {
        {"T_SrNo", 1000}, {"T_TokenID", "TKN-1000"}, {"T_PRegNo", "OPD-1000"}, {"T_Mo", "NON"},
        {"T_RefDr", "DR. HINA GYNE"}, {"T_Service", "PAP SMEAR"}, {"T_Disease", "FEVER"},
        {"T_PCondition", "Normal"}, {"T_Corp", "ZETA INSURANCE"}, {"TtlAmount", 225.75}, {"VcDis", 0},
        {"GrandTtl", 225.75}, {"T_Cash", 200}, {"T_Cred", 25.75}, {"T_Eby", "recep"}, {"Dr_Coms", 5},
        {"GrPrDis", 0}, {"NumtoText", core::NumToWords(225.75)}, {"Camp", "GyneCamp"}};
    for (const auto& [column, value] : header) {
        SCOPED_TRACE(column);
        EXPECT_EQ(h.Fields(column).toString(), value.toString());
    }
    for (const char* unwritten : {"VcType", "Location", "Ward"}) EXPECT_TRUE(h.Fields(unwritten).isNull()) << unwritten;

    data::Recordset d = core::MainConn.Query(
        "select SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,DrComs,MnVcDisc from voucherdetail "
        "where Vocher_Mianid=1000 order by SrNo");
    ASSERT_EQ(d.RecordCount(), 2);
    const QStringList want[] = {{"1", "GyneCamp", "GYNAE CHECKUP", "150.5", "1", "0", "0", "150.5", "5", "0"},
                                {"2", "GyneCamp", "PAP SMEAR", "75.25", "1", "0", "0", "75.25", "5", "0"}};
    for (const QStringList& w : want) {
        QStringList got;
        for (int c = 0; c < w.size(); ++c) got << rt::CStr(d.Fields(c));
        EXPECT_EQ(got, w);
        d.MoveNext();
    }
    EXPECT_TRUE(testdb::scalar("select SoftStatus from voucherdetail limit 1").isNull());
    EXPECT_EQ(savedActivity(), "Saved - Token - TKN-1000 - Patient - OPD-1000");
    EXPECT_EQ(testdb::count("ErrorLog"), 0);

    EXPECT_EQ(text(f, "txtPatientID"), "");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1001");
    EXPECT_EQ(text(f, "CmbSrvType"), "GyneCamp");

    QList<report::PrintJob> log = report::printLog();
    ASSERT_EQ(log.size(), 2);
    const QStringList captions = {"FirstCopyCaption", "SecondCopyCaption"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(log[i].pages.isEmpty());
        const report::Page& page = log[i].pages.first();
        EXPECT_TRUE(showsCamp(page));
        for (const QString& caption : captions) EXPECT_EQ(!page.named(caption).isEmpty(), caption == captions[i]);
        EXPECT_TRUE(page.named("PowerUserObject").isEmpty());
    }
    // A medicine voucher printed afterwards carries no camp heading.
    report::clearPrintLog();
    ASSERT_TRUE(outdoor::PrintVoucherSlips(1000, false));
    log = report::printLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_FALSE(showsCamp(log[0].pages.first()));

    // Cash equal to the grand total, with no client: no credit, saved.
    report::clearPrintLog();
    voucher(f, "225.75", [f] { ui::setListIndex(need<QComboBox>(f, "cmbRefDoctor"), -1); });
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kNotice, kPrompt, kSaved}));
    EXPECT_EQ(testdb::scalar("select concat(T_Cash,'/',T_Cred,'/',T_RefDr) from vouchermaster where T_SrNo=1001")
                  .toString(),
              "225.75/0/None");
}

TEST_F(CampTest, EachRefusalSaysWhyAndWritesNothing) {
    const Msg notice{kNotice, ui::vbInformation, "Velkor"};
    const Msg incomplete{"Fill form completely", ui::vbInformation, "Velkor"};
    struct Case {
        const char* what;
        Login login;
        std::function<void(CampVoucher*)> spoil;  // after a complete voucher
        std::vector<Msg> messages;
        bool serialRead = true;
    };
    const Case cases[] = {
        {"closed year", {.yearOpen = 0}, [](CampVoucher*) {},
         {{"Voucher Can not Save in 2017-2018", ui::vbCritical, "Velkor"}}, false},
        {"no patient", {}, [](CampVoucher* f) { need<ui::TextBox>(f, "txtPatientID")->clear(); },
         {{"Please select Patient", ui::vbInformation, "Velkor"}}},
        {"no date", {}, [](CampVoucher* f) { need<ui::TextBox>(f, "txtDate")->clear(); },
         {{"Please select Date", ui::vbInformation, "Velkor"}}},
        {"a line open for correction", {}, [](CampVoucher* f) { dblClickRow(f, "FGrid", 1); },
         {{"Please Add / remove edited row", ui::vbInformation, "Velkor"}}},
        {"no disease chosen", {}, [](CampVoucher* f) { ui::setListIndex(need<QComboBox>(f, "cmbDiseases"), -1); },
         {incomplete}},
        {"an empty rate box", {}, [](CampVoucher* f) { need<ui::TextBox>(f, "txtServiceRate")->clear(); },
         {incomplete}},
        {"cash that is no number", {}, [](CampVoucher* f) { type(f, "txtCash", "4O"); },
         {{"Enter valid Cash amount", ui::vbInformation, "Velkor"}}},
        {"no line", {}, [](CampVoucher* f) { f->GridHead(); },
         {notice, {"Cannot Save Grid Err", ui::vbInformation, "Velkor"}}},
        {"cash above the grand total", {}, [](CampVoucher* f) { type(f, "txtCash", "225.76"); },
         {notice, {"You Can not receive amount greater than total", ui::vbInformation, "Velkor"}}},
        {"credit without a corporate client", {}, [](CampVoucher* f) { type(f, "txtCash", "200"); },
         {notice, {"No Authorized for credit", ui::vbInformation, "Velkor"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CampVoucher* f = open(c.login);
        f->show();
        voucher(f);
        c.spoil(f);
        // Another workstation's voucher meanwhile: a save that reads the serial shows the next one.
        sideExec("insert into vouchermaster (T_SrNo,T_TokenID) values (2041,'TKN-2041')");
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        expectMessages(c.messages);
        EXPECT_EQ(text(f, "txtTokenNo"), c.serialRead ? "TKN-2042" : "TKN-1000");
        EXPECT_EQ(testdb::count("vouchermaster"), 1) << "only the other workstation's";
        EXPECT_EQ(testdb::count("voucherdetail"), 0);
        EXPECT_EQ(savedActivity(), "");
        EXPECT_TRUE(report::printLog().isEmpty());
        counterfx::close();
        sideExec("delete from vouchermaster");
    }
}

TEST_F(CampTest, NoAtThePromptOrAFailedLineInsertWritesNothingAndTheFailureBeeps) {
    CampVoucher* f = open();
    voucher(f);
    ui::script::answer(ui::vbOK);  // the notice
    ui::script::answer(ui::vbNo);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kNotice, kPrompt}));
    EXPECT_EQ(testdb::count("vouchermaster"), 0);

    ui::script::clear();
    beeps.clear();
    {
        outdoorfx::FailingInserts failing("voucherdetail");
        click(f, "cmdSAVE");
    }
    // The discounts the first attempt set to 0 draw no notice now.
    const auto& shown = ui::script::shown();
    ASSERT_EQ(shown.size(), 2u) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(shown[0].text, kPrompt);
    EXPECT_EQ(shown[1].text, "injected failure");
    EXPECT_EQ(shown[1].title, "Velkor") << "no title of its own: the program's";
    EXPECT_EQ(shown[1].icon(), 0);
    EXPECT_EQ(beeps.requests(), (std::vector<sys::BeepRequest>{{250, 200}}));
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
    EXPECT_EQ(testdb::count("vouchermaster"), 0);
    EXPECT_EQ(testdb::count("voucherdetail"), 0);
    EXPECT_EQ(savedActivity(), "");
    EXPECT_TRUE(report::printLog().isEmpty());
    EXPECT_EQ(state(f, "A_FreCamp", "LineCount").toInt(), 2) << "the form keeps the voucher";
}

// ---- the arrows of both forms ----

class CounterBrowsing : public CampTest {};

TEST_F(CounterBrowsing, TheArrowsOfBothFormsStepThroughEveryOutdoorVoucherReadOnly) {
    // 900 the counter's; 901 a billed medicine voucher; 902 a camp voucher; 903 one of a type no list
    // holds. Each header's totals differ from its lines', which the forms recompute.
    outdoorfx::issueToken(900, 1000, "Dr. Amna Khan");
    sideExec("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Mo,T_Disease,T_PCondition,T_Corp,TtlAmount,"
             "GrandTtl,T_Cash,T_Cred,VcDis,GrPrDis,VcType,Location,T_TokenIDRFND,Camp) values "
             "(901,'TKN-901','OPD-1000','NON','Fever','Normal','None',999,999,0,50.5,0,0,'Billed','Tavk','123',NULL),"
             "(902,'TKN-902','OPD-1000','NON','Fever','Normal','None',999,999,225,0.75,0,0,NULL,NULL,'','GyneCamp'),"
             "(903,'TKN-903','OPD-1000','NON','Fever','Normal','None',999,999,55,0,0,0,'Odd','Tavk','',NULL)");
    sideExec("insert into voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,DrComs,"
             "MedcID) values "
             "(901,7,'TABLETS','PANADOL 500MG',5,6,0,0,30,0,1),(901,8,'TABLETS','AMOXIL 250MG',20.5,1,0,0,20.5,0,10),"
             "(902,1,'GyneCamp','GYNAE CHECKUP',150.5,1,0,0,150.5,0,NULL),"
             "(902,2,'GyneCamp','PAP SMEAR',75.25,1,0,0,75.25,0,NULL),"
             "(903,1,'TABLETS','VITAMIN C',7,2,0,0,14,0,15)");
    struct Shown {
        const char* serial;
        QString token, cash, amount, grandMedicine, grandCamp;
        QStringList firstLine;
        QString cashOnCamp;
    };
    const QList<Shown> newestFirst = {
        {"903", "TKN-903", "55", "14", "14", "14", {"1", "TABLETS", "VITAMIN C", "7", "2", "0", "0", "14", "0"}, "55"},
        {"902", "TKN-902", "225", "225.75", "225", "225.75",
         {"1", "GyneCamp", "GYNAE CHECKUP", "150.5", "1", "0", "0", "150.5", "0"}, "225"},
        {"901", "TKN-901", "0", "50.5", "50", "50.5", {"1", "TABLETS", "PANADOL 500MG", "5", "6", "0", "0", "30", "0"},
         "0"},
        {"900", "TKN-900", "", "150", "150", "150",
         {"1", "EXAMINATION FEE", "CONSULTATION FEE", "150", "1", "0", "0", "150", "0"}, "150"},
    };
    for (const bool camp : {false, true}) {
        SCOPED_TRACE(camp ? "camp voucher" : "medicine voucher");
        QWidget* f = camp ? static_cast<QWidget*>(open()) : counterfx::open({}, true);
        ASSERT_NE(f, nullptr);
        const QString form = f->objectName();
        auto expectShown = [&](const Shown& s) {
            SCOPED_TRACE(s.serial);
            EXPECT_EQ(text(f, "txtTser"), s.serial);
            EXPECT_EQ(text(f, "txtTokenNo"), s.token);
            EXPECT_EQ(text(f, "txtPatientID"), "OPD-1000");
            EXPECT_FALSE(enabled(f, "cmdSAVE"));
            EXPECT_EQ(text(f, "txtCash"), camp ? s.cashOnCamp : s.cash);
            EXPECT_EQ(text(f, "TxtVoucherAmount"), s.amount);
            EXPECT_EQ(text(f, "txtGrandTotal"), camp ? s.grandCamp : s.grandMedicine);
            QStringList line = rowTexts(f, "FGrid", 1);
            if (!camp) {
                EXPECT_EQ(line.value(9), "") << "the item key is not shown";
                line = line.mid(0, 9);
            }
            EXPECT_EQ(line, s.firstLine);
        };
        click(f, "CmdBack");  // from the cleared form: the newest of any form
        for (int i = 0; i < newestFirst.size(); ++i) {
            if (i) click(f, "CmdBack");
            expectShown(newestFirst[i]);
        }
        click(f, "CmdBack");
        EXPECT_EQ(text(f, "txtTser"), "-1");
        EXPECT_EQ(rows(f, "FGrid"), 1);
        EXPECT_EQ(text(f, "txtTokenNo"), "");
        click(f, "CmdBack");
        expectShown(newestFirst[0]);  // past the oldest, then the newest again
        click(f, "CmdForward");
        EXPECT_EQ(text(f, "txtTser"), "0");
        EXPECT_EQ(rows(f, "FGrid"), 1);
        EXPECT_FALSE(enabled(f, "cmdSAVE"));
        click(f, "CmdForward");
        expectShown(newestFirst.last());
        click(f, "CmdForward");
        expectShown(newestFirst[2]);
        EXPECT_EQ(rowTexts(f, "FGrid", 2).value(0), "2") << "numbered from 1, not the stored SrNo";
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();

        click(f, "cmdNew");
        EXPECT_TRUE(enabled(f, "cmdSAVE")) << form.toStdString();
        EXPECT_EQ(text(f, "txtTokenNo"), "TKN-904");
        counterfx::close();
    }
}

TEST_F(CampTest, TheFirstRunSeedLetsANewSiteEnterACampLine) {
    const QString db = testdb::suiteDatabase() + "_seed";
    data::Connection c;
    c.Open(testdb::serverParams());
    c.Execute("DROP DATABASE IF EXISTS `" + db + "`");
    schema::createYearDatabase(c, db);
    schema::seedDefault(c);
    auto n = [&](const QString& sql) { return c.Query(sql).Fields(0).toInt(); };
    EXPECT_EQ(n("select count(*) from b_servicetype where Dsable=0 and BINARY St_Name='GyneCamp'"), 1);
    EXPECT_GE(n("select count(*) from b_service where Dsable=0 and SrvType='GyneCamp' and S_charges>0"), 1);
    EXPECT_EQ(n("select count(*) from b_depts where Dsable=0 and Dept_Name='GYNECOLOGY'"), 1);
    EXPECT_GE(n("select count(*) from b_doctors where Dsable=0 and Dr_Dept='GYNECOLOGY'"), 1);
    c.Execute("DROP DATABASE IF EXISTS `" + db + "`");
}

}  // namespace
