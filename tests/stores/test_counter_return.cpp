// The medicine return driven as a cashier would, against the real server: finding the sold voucher by
// its token, typing the return quantities into the grid, the saved return with its marks, the
// refusals, and a failed line insert with the error beep.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "core/services/AmountInWords.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MenuCommands.h"
#include "platform/data/Data.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "schema/YearDb.h"
#include "platform/ui/Controls.h"
#include "stores/counters/MedicineReturn.h"
#include "tests/support/BeepLog.h"
#include "tests/support/CounterFixture.h"

using namespace ui::drive;
using counterfx::kPrompt;
using counterfx::kSaved;
using outdoorfx::Login;
using outdoorfx::sideExec;

namespace {

// The previous year's database beside the suite's, made by the schema tool, with the site settings
// pointing "Find in 1617" at it and letting the login store.clerk see the box, while it lives.
struct PreviousYear {
    const QString name = testdb::suiteDatabase() + "_1617";
    const settings::Site saved = settings::site();

    PreviousYear() {
        data::Connection admin;
        admin.Open(testdb::serverParams());
        admin.Execute("DROP DATABASE IF EXISTS `" + name + "`");
        schema::createYearDatabase(admin, name);
        point(name);
    }
    ~PreviousYear() {
        settings::setSite(saved);
        ui::FormRegistry::closeAll();
        data::Connection admin;
        admin.Open(testdb::serverParams());
        admin.Execute("DROP DATABASE IF EXISTS `" + name + "`");
    }
    // Settings naming that database as the previous year's.
    void point(const QString& database) const {
        settings::Site s = saved;
        s.socket = testdb::serverParams().socket;
        s.previousYearDatabase = database;
        s.previousYearLogin1 = "Store.Clerk";
        settings::setSite(s);
    }
    void exec(const QString& sql) const {
        data::Connection c;
        c.Open(testdb::serverParams(name));
        c.Execute(sql);
    }
};

const char* const kHeaderColumns = "insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Mo,T_Disease,T_PCondition,"
                                   "T_Corp,TtlAmount,GrandTtl,T_Cash,T_Cred,VcDis,GrPrDis,VcType";
const char* const kLineColumns = "insert into voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,"
                                 "Amount,DrComs,MedcID";

class MedicineReturnTest : public counterfx::CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        outdoorfx::addPatient(1000, "Ali Raza", "Ahmed Raza");
        // The sold voucher 1500: three lines, a 10 % voucher discount, the client Zeta.
        sideExec("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Mo,T_Disease,T_PCondition,T_Corp,TtlAmount,"
                 "GrandTtl,T_Cash,T_Cred,VcDis,GrPrDis,VcType) values "
                 "(1500,'TKN-1500','OPD-1000','NON','Fever','Normal','Zeta Insurance',115,103,103,0,0,10,'Tavk')");
        sideExec("insert into voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,DrComs,"
                 "MedcID) values (1500,1,'TABLETS','PANADOL 500MG',5,10,0,0,50,0,1),"
                 "(1500,2,'TABLETS','AMOXIL 250MG',12.5,4,0,0,50,0,10),"
                 "(1500,3,'TABLETS','COUGH DROPS',3,5,0,0,15,0,14)");
        core::session().WorkFolder = work.path();
        report::resetSharedDocuments();
        report::clearPrintLog();
    }

    static MedicineReturn* open(const Login& login = {}) {
        return counterfx::open<MedicineReturn>(login, /*inMain=*/true, "MedVcRet");
    }
    static void find(QWidget* f, const QString& token) {
        type(f, "txtTokenNo", token);
        pressEnter(f, "txtTokenNo");
    }
    static void returnQty(QWidget* f, int row, const QString& typed) {
        clickRow(f, "FGrid", row);
        keys(f, "FGrid", typed);
    }
    static int headers() { return testdb::count("vouchermaster"); }

    QTemporaryDir work;
    BeepLog beeps;
};

TEST_F(MedicineReturnTest, TheMenuOpensItOnlyOnAWorkstationHoldingTheService) {
    outdoorfx::signIn();
    sideExec("insert into LoginRights (DisplayMnu, updLogin) values ('Medicine Return', 'recep')");
    MainWindow* main = MainWindow::Show();
    ui::script::clear();
    core::runMenuCommand(main, "mnuMedVcRet");
    EXPECT_EQ(ui::script::texts(),
              QStringList{"Your system has no right for this service \r\n Please contact to accounts dept"});
    EXPECT_EQ(ui::FormRegistry::instance("MedVcRet"), nullptr);
    sideExec("insert into Login_System_Rights (ComputerID, Service) values ('TESTPC', 'Medicine Return')");
    ui::script::clear();
    core::runMenuCommand(main, "mnuMedVcRet");
    EXPECT_NE(qobject_cast<MedicineReturn*>(ui::FormRegistry::instance("MedVcRet")), nullptr)
        << ui::script::texts().join(" / ").toStdString();
}

TEST_F(MedicineReturnTest, TheSoldVoucherIsFoundByItsTokenWithItsLinesAndPatient) {
    MedicineReturn* f = open();
    f->show();
    EXPECT_EQ(f->windowTitle(), "MEDICINE RETURN");
    EXPECT_EQ(text(f, "txtTokenNo"), "509209");
    for (const char* hidden : {"txtPatid", "cmbService", "txtCash", "CmdBack", "CmdDeleteRow"})
        EXPECT_FALSE(shown(f, hidden)) << hidden;
    EXPECT_TRUE(shown(f, "TxtVoucherAmount"));
    struct Case {
        const char* typed;
        bool found;
    };
    const Case cases[] = {{"1500", true}, {"TKN-1500", true}, {"tkn-1500", false}, {"15'00", false}, {"999", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        find(f, "1500");
        ASSERT_EQ(rows(f, "FGrid"), 4);
        keys(f, "txtTokenNo", "9");
        EXPECT_EQ(rows(f, "FGrid"), 1) << "any key empties the grid";
        find(f, c.typed);
        if (c.found) {
            EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1500");
            EXPECT_EQ(text(f, "txtPatientID"), "OPD-1000");
            EXPECT_EQ(text(f, "CmbCorporates"), "ZETA INSURANCE");
            EXPECT_EQ(text(f, "txtGrPrDis"), "10");
            EXPECT_EQ(rowTexts(f, "FGrid", 2),
                      (QStringList{"2", "TABLETS", "AMOXIL 250MG", "12.5", "4", "0", "0", "0", "0", "10", "", ""}));
            EXPECT_EQ(text(f, "TxtVoucherAmount"), "0") << "nothing returned yet";
        } else {
            EXPECT_EQ(text(f, "txtPatientID"), "");
            EXPECT_EQ(text(f, "CmbCorporates"), "");
            EXPECT_EQ(rows(f, "FGrid"), 1) << "no lines without their voucher";
        }
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
    }
}

TEST_F(MedicineReturnTest, KeysInTheGridSetTheReturnQuantityAndTheAmountsFollow) {
    MedicineReturn* f = open();
    f->show();
    find(f, "1500");
    struct Case {
        const char* typed;
        QString qty, amount;
    };
    // Line 2 sold 4.
    const Case cases[] = {{"3", "3", "37.5"}, {"04", "4", "50"}, {"2a.", "2", "25"}, {"4 ", "", ""}, {"5", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        returnQty(f, 2, " ");
        returnQty(f, 2, c.typed);
        EXPECT_EQ(cell(f, "FGrid", 2, 10), c.qty);
        EXPECT_EQ(cell(f, "FGrid", 2, 11), c.amount);
        EXPECT_EQ(text(f, "TxtVoucherAmount"), c.amount.isEmpty() ? "0" : c.amount);
        if (std::string(c.typed) == "5")
            EXPECT_EQ(ui::script::texts(), QStringList{"Line 2 can return 4 at most"});
        ui::script::clear();
    }
}

TEST_F(MedicineReturnTest, ASavedReturnIsMarkedNamesTheSoldVoucherAndPrintsTwice) {
    MedicineReturn* f = open();
    f->show();
    find(f, "1500");
    returnQty(f, 1, "3");  // 15
    returnQty(f, 2, "3");  // 37.5: 52.5 in all, 10 % off gives 47.25, grand total 47, credit 0.25
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));

    data::Recordset h = core::MainConn.Query("select * from vouchermaster where T_SrNo=1501");
    ASSERT_EQ(h.RecordCount(), 1);
    const QList<std::pair<const char*, QVariant>> header = {
        {"T_TokenID", "TKN-1501"}, {"T_PRegNo", "OPD-1000"}, {"T_Mo", "NON"}, {"T_RefDr", "None"},
        {"T_Service", ""}, {"T_Disease", "FEVER"}, {"T_PCondition", "Normal"}, {"T_Corp", "ZETA INSURANCE"},
        {"TtlAmount", 52.5}, {"VcDis", 0}, {"GrandTtl", 47}, {"T_Cash", 47}, {"T_Cred", 0.25}, {"T_Eby", "recep"},
        {"Dr_Coms", 0}, {"GrPrDis", 10}, {"NumtoText", core::NumToWords(47)}, {"RNF", "RNF"},
        {"T_TokenIDRFND", "TKN-1500"}};
    for (const auto& [column, value] : header) {
        SCOPED_TRACE(column);
        EXPECT_EQ(h.Fields(column).toString(), value.toString());
    }
    data::Recordset d = core::MainConn.Query(
        "select SrNo,Srvice,Rate,Trail,Amount,MedcID,MnVcDisc,SoftStatus,PM from voucherdetail "
        "where Vocher_Mianid=1501 order by SrNo");
    ASSERT_EQ(d.RecordCount(), 2);
    // 52.5 - 47 = 5.5, 6 in whole rupees (halves to even), shared over the two lines written.
    const QStringList want[] = {{"1", "PANADOL 500MG", "5", "3", "15", "1", "3", "str_subitems(SrNo)", "RNF"},
                                {"2", "AMOXIL 250MG", "12.5", "3", "37.5", "10", "3", "str_subitems(SrNo)", "RNF"}};
    for (const QStringList& w : want) {
        QStringList got;
        for (int c = 0; c < w.size(); ++c) got << rt::CStr(d.Fields(c));
        EXPECT_EQ(got, w);
        d.MoveNext();
    }
    EXPECT_EQ(testdb::scalar("select Operations from loginprofile where Operations like 'Saved%'").toString(),
              "Saved - Med - Token - TKN-1501 - Patient - OPD-1000");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtTokenNo"), "509209");
    EXPECT_EQ(text(f, "txtFomCaption"), "recep -- > MEDICINE RETURN");
    EXPECT_EQ(report::printLog().size(), 2);

    // A second return of the same sale takes back only the rest: 7 of line 1, 1 of line 2.
    find(f, "1500");
    ui::script::clear();
    returnQty(f, 1, "8");
    EXPECT_EQ(ui::script::texts(), QStringList{"Line 1 can return 7 at most"});
    EXPECT_EQ(cell(f, "FGrid", 1, 10), "");
    ui::script::clear();
    returnQty(f, 2, "1");
    returnQty(f, 1, "7");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "47.5");
}

// A discounted sale is paid back what it took for the quantity returned: the line's percent on the
// returned part, a rupee discount in proportion; a line sold without one at rate x quantity.
TEST_F(MedicineReturnTest, AReturnPaysBackWhatTheSaleChargedForThatQuantity) {
    sideExec(QString(kHeaderColumns) + ") values (1700,'TKN-1700','OPD-1000','NON','Fever','Normal','Zeta Insurance',"
                                       "124.75,124,124,0.75,0,0,'Tavk')");
    sideExec(QString(kLineColumns) + ") values (1700,1,'TABLETS','PANADOL 500MG',5,3,0,15,12.75,0,1),"
                                     "(1700,2,'TABLETS','AMOXIL 250MG',12.5,4,0,20,40,0,10),"
                                     "(1700,3,'TABLETS','COUGH DROPS',3,5,0,0,15,0,14),"
                                     "(1700,4,'TABLETS','CREPE BANDAGE',10,6,3,0,57,0,15)");
    MedicineReturn* f = open();
    f->show();
    find(f, "1700");
    ASSERT_EQ(rows(f, "FGrid"), 5);
    returnQty(f, 1, "3");
    returnQty(f, 2, "2");
    EXPECT_EQ(cell(f, "FGrid", 1, 11), "12.75");
    EXPECT_EQ(cell(f, "FGrid", 2, 11), "20");
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "32.75");
    ui::script::clear();
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    data::Recordset h = core::MainConn.Query("select TtlAmount,VcDis,GrandTtl,T_Cash,T_Cred,NumtoText from vouchermaster "
                                             "where T_SrNo=1701");
    ASSERT_EQ(h.RecordCount(), 1);
    // The whole-rupee grand total is paid in cash; the paise it drops stay in the credit.
    EXPECT_EQ(QStringList({rt::CStr(h.Fields(0)), rt::CStr(h.Fields(1)), rt::CStr(h.Fields(2)), rt::CStr(h.Fields(3)),
                           rt::CStr(h.Fields(4))}),
              QStringList({"32.75", "0", "32", "32", "0.75"}));
    EXPECT_EQ(h.Fields("NumtoText").toString(), core::NumToWords(32));
    EXPECT_EQ(testdb::scalar("select group_concat(concat_ws('|',SrNo,Rate,Trail,Disc,Amount) order by SrNo separator ' ') "
                             "from voucherdetail where Vocher_Mianid=1701").toString(),
              "1|5|3|15|12.75 2|12.5|2|20|20");

    // What is left of the sale, line by line; the two returns of a line add up to what it took.
    find(f, "1700");
    struct Case {
        int row;
        const char* qty;
        QString amount;
    } const cases[] = {{2, "2", "20"}, {3, "1", "3"}, {4, "2", "19"}, {4, "6", "57"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " x " + c.qty);
        returnQty(f, c.row, " ");
        returnQty(f, c.row, c.qty);
        EXPECT_EQ(cell(f, "FGrid", c.row, 11), c.amount);
    }
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "80");
}

// A sold voucher whose patient this year's register does not hold (registered in another year, or
// under a number since removed): the return is found with an empty patient frame; its save says
// "Please select Patient" and goes on, and once confirmed the return is written with no registration id.
TEST_F(MedicineReturnTest, AReturnWithoutAPatientIsSavedOnceConfirmedWithNoRegistrationId) {
    sideExec("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Mo,T_Disease,T_PCondition,T_Corp,TtlAmount,"
             "GrandTtl,T_Cash,T_Cred,VcDis,GrPrDis,VcType) values "
             "(1600,'TKN-1600','OPD-7777','NON','Fever','Normal','None',24,24,24,0,0,0,'Tavk')");
    sideExec("insert into voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,DrComs,"
             "MedcID) values (1600,1,'TABLETS','PANADOL 500MG',5,4,0,0,20,0,1),(1600,2,'TABLETS','COUGH DROPS',2,2,0,0,4,0,14)");
    MedicineReturn* f = open();
    f->show();
    find(f, "1600");
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1600");
    EXPECT_EQ(text(f, "txtPatientID"), "");
    ASSERT_EQ(rows(f, "FGrid"), 3);
    returnQty(f, 1, "2");
    ui::script::clear();
    click(f, "cmdSAVE");
    // The slip names the patient: with none registered nothing is printed, and the cashier is told.
    EXPECT_EQ(ui::script::texts(),
              (QStringList{"Please select Patient", kPrompt, kSaved,
                           "Voucher # 1601 has no lines or no registered patient. Nothing is printed."}));
    EXPECT_TRUE(report::printLog().isEmpty());

    data::Recordset h = core::MainConn.Query("select * from vouchermaster where T_SrNo=1601");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("T_PRegNo").toString(), "");
    EXPECT_EQ(h.Fields("RNF").toString(), "RNF");
    EXPECT_EQ(h.Fields("T_TokenIDRFND").toString(), "TKN-1600");
    EXPECT_DOUBLE_EQ(h.Fields("TtlAmount").toDouble(), 10);
    EXPECT_DOUBLE_EQ(h.Fields("T_Cash").toDouble(), 10);
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid=1601"), 1);
    EXPECT_EQ(testdb::scalar("select Operations from loginprofile where Operations like 'Saved%'").toString(),
              "Saved - Med - Token - TKN-1601 - Patient - ");
    EXPECT_EQ(rows(f, "FGrid"), 1) << "cleared for the next return";

    // Answered No, the return without a patient is not written.
    find(f, "1600");
    returnQty(f, 2, "1");
    ui::script::clear();
    ui::script::answer(ui::vbOK);
    ui::script::answer(ui::vbNo);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{"Please select Patient", kPrompt}));
    EXPECT_EQ(headers(), 3);
}

TEST_F(MedicineReturnTest, EachRefusalSaysWhyAndWritesNothing) {
    struct Case {
        const char* what;
        Login login;
        bool load;
        const char* qty;
        QStringList texts;
    };
    const Case cases[] = {
        {"closed year", {.yearOpen = 0}, true, "3", {"Voucher Can not Save in 2017-2018"}},
        // The entry check's messages do not stop the return.
        {"nothing loaded", {}, false, "", {"Please select Patient", "Cannot Save Grid Err"}},
        {"no quantity typed", {}, true, "", {kPrompt, "Nothing To Save"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MedicineReturn* f = open(c.login);
        f->show();
        if (c.load) find(f, "1500");
        if (*c.qty) returnQty(f, 1, c.qty);
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), c.texts) << ui::script::texts().join(" / ").toStdString();
        EXPECT_EQ(headers(), 1);
        EXPECT_TRUE(report::printLog().isEmpty());
        counterfx::close();
    }
}

TEST_F(MedicineReturnTest, AFailedLineInsertWritesNothingAndBeeps) {
    MedicineReturn* f = open();
    f->show();
    find(f, "1500");
    returnQty(f, 2, "1");
    ui::script::clear();
    beeps.clear();
    {
        outdoorfx::FailingInserts failing("voucherdetail");
        click(f, "cmdSAVE");
    }
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, "injected failure"}));
    EXPECT_EQ(beeps.requests(), (std::vector<sys::BeepRequest>{{250, 200}}));
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

// "Find in 1617": shown to the maintenance login and the two logins of the site settings only; ticked,
// the sold voucher and its lines come from the previous year's database (the patient from this year's),
// "1617 is conected" at each such search; a database that does not open says so and loads nothing.
TEST_F(MedicineReturnTest, ThePreviousYearIsSearchedOnlyByItsLoginsAndWhenTicked) {
    const PreviousYear last;
    last.exec(QString(kHeaderColumns) + ") values (700,'TKN-700','OPD-1000','NON','Fever','Normal','None',40,40,40,0,0,0,'Tavk')");
    last.exec(QString(kLineColumns) + ") values (700,1,'TABLETS','OLD SYRUP',8,5,0,0,40,0,3)");
    const settings::Site s = settings::site();
    const QString previous = last.name;

    struct Who {
        QString user;
        bool sees;
    } who[] = {{"recep", false}, {"store.clerk", true}, {s.maintenanceUser.toUpper(), true}};
    for (const Who& w : who) {
        SCOPED_TRACE(w.user.toStdString());
        MedicineReturn* f = open(Login{.user = w.user});
        f->show();
        EXPECT_EQ(shown(f, "chk1617"), w.sees);
        ui::FormRegistry::closeAll();
    }

    MedicineReturn* f = open(Login{.user = "store.clerk"});
    f->show();
    tick(f, "chk1617");
    ui::script::clear();
    find(f, "700");
    EXPECT_EQ(ui::script::texts(), QStringList{"1617 is conected"});
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-700");
    EXPECT_EQ(text(f, "txtPatientID"), "OPD-1000");  // this year's patient
    ASSERT_EQ(rows(f, "FGrid"), 2);
    EXPECT_EQ(cell(f, "FGrid", 1, 2), "OLD SYRUP");
    tick(f, "chk1617", false);
    find(f, "1500");
    EXPECT_EQ(rows(f, "FGrid"), 4);

    last.point(previous + "_missing");
    tick(f, "chk1617");
    ui::script::clear();
    find(f, "700");
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].startsWith("The previous year's database " + previous + "_missing could not be opened"))
        << ui::script::texts()[0].toStdString();
    EXPECT_EQ(rows(f, "FGrid"), 1);
}

// Each year numbers its vouchers from 1000: last year's TKN-1500 is another sale than this year's.
// A return names last year's sale with that year's database, so each sale is capped by its own
// returns alone, those recorded in its own year included.
TEST_F(MedicineReturnTest, LastYearsSaleIsCappedByItsOwnReturnsNotByThisYearsNamesake) {
    const PreviousYear last;
    // Last year's TKN-1500 sold 5 of a syrup and 3 of a balm; that year took back 2 of the balm itself.
    last.exec(QString(kHeaderColumns) + ") values (1500,'TKN-1500','OPD-1000','NON','Fever','Normal','None',64,64,64,0,0,0,'Tavk')");
    last.exec(QString(kLineColumns) + ") values (1500,1,'SYRUPS','OLD SYRUP',8,5,0,0,40,0,3),"
                                      "(1500,2,'TABLETS','OLD BALM',8,3,0,0,24,0,4)");
    last.exec(QString(kHeaderColumns) + ",RNF,T_TokenIDRFND) values "
                                        "(1510,'TKN-1510','OPD-1000','NON','Fever','Normal','None',16,16,16,0,0,0,'Tavk','RNF','TKN-1500')");
    last.exec(QString(kLineColumns) + ",PM) values (1510,2,'TABLETS','OLD BALM',8,2,0,0,16,0,4,'RNF')");

    MedicineReturn* f = open(Login{.user = "store.clerk"});
    f->show();
    // This year's TKN-1500 gives back all 10 of its first line.
    find(f, "1500");
    returnQty(f, 1, "10");
    ui::script::clear();
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));

    // Last year's, never returned in this year, gives back all 5 of its first line and the 1 of the
    // balm its own year left.
    tick(f, "chk1617");
    find(f, "1500");
    ASSERT_EQ(cell(f, "FGrid", 1, 2), "OLD SYRUP");
    ui::script::clear();
    returnQty(f, 1, "5");
    returnQty(f, 2, "2");
    returnQty(f, 2, " 1");
    EXPECT_EQ(ui::script::texts(), QStringList{"Line 2 can return 1 at most"});
    ui::script::clear();
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    data::Recordset h = core::MainConn.Query("select T_TokenID,T_TokenIDRFND,TtlAmount,RNF from vouchermaster where T_SrNo=1502");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.Fields("T_TokenID").toString(), "TKN-1502");
    EXPECT_EQ(h.Fields("T_TokenIDRFND").toString(), last.name + ".TKN-1500");
    EXPECT_DOUBLE_EQ(h.Fields("TtlAmount").toDouble(), 48);
    EXPECT_EQ(testdb::scalar("select T_TokenIDRFND from vouchermaster where T_SrNo=1501").toString(), "TKN-1500")
        << "this year's sale is named by its token alone";
    EXPECT_EQ(testdb::scalar("select sum(Trail) from voucherdetail where Vocher_Mianid=1502").toDouble(), 6);

    // Now each sale has only what its own returns left: last year's nothing, this year's its balm.
    struct Case {
        bool lastYear;
        int row;
        const char* qty;
        QString refusal;  // empty: taken
    };
    const Case cases[] = {{true, 1, "1", "Line 1 can return 0 at most"},
                          {true, 2, "1", "Line 2 can return 0 at most"},
                          {false, 1, "1", "Line 1 can return 0 at most"},
                          {false, 2, "4", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastYear) + " line " + std::to_string(c.row));
        tick(f, "chk1617", c.lastYear);
        find(f, "1500");
        ui::script::clear();
        returnQty(f, c.row, c.qty);
        EXPECT_EQ(ui::script::texts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
        EXPECT_EQ(cell(f, "FGrid", c.row, 10), c.refusal.isEmpty() ? c.qty : "");
    }
}

// A look-up that finds nothing forgets the sale shown before, and its lines with it.
TEST_F(MedicineReturnTest, AnUnknownTokenAfterASaleLeavesNothingToReturn) {
    MedicineReturn* f = open();
    f->show();
    find(f, "1500");
    returnQty(f, 1, "5");
    ASSERT_EQ(cell(f, "FGrid", 1, 10), "5");
    ui::script::clear();
    find(f, "999");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtPatientID"), "");
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "0");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{"Please select Patient", "Cannot Save Grid Err"}));
    EXPECT_EQ(headers(), 1);

    // The same through the form's search itself, with no key typed to empty the grid first.
    find(f, "1500");
    returnQty(f, 1, "5");
    need<QLineEdit>(f, "txtTokenNo")->setText("998");
    f->FndNavigation(-1);
    EXPECT_EQ(rows(f, "FGrid"), 1);
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{"Please select Patient", "Cannot Save Grid Err"}));
    EXPECT_EQ(headers(), 1);
    EXPECT_TRUE(report::printLog().isEmpty());
}

// A saved return looks up by its own token and shows what it gave back, but gives nothing back again.
TEST_F(MedicineReturnTest, AReturnVoucherIsShownButItsLinesAreNotReturned) {
    MedicineReturn* f = open();
    f->show();
    find(f, "1500");
    returnQty(f, 1, "5");
    ui::script::clear();
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));

    const QString refused = "TKN-1501 is a return, not a sale: its lines cannot be returned";
    find(f, "1501");
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1501");
    ASSERT_EQ(rows(f, "FGrid"), 2);
    EXPECT_EQ(rowTexts(f, "FGrid", 1).mid(1, 4), (QStringList{"TABLETS", "PANADOL 500MG", "5", "5"}));
    ui::script::clear();
    returnQty(f, 1, "5");
    EXPECT_EQ(ui::script::texts(), QStringList{refused});
    EXPECT_EQ(cell(f, "FGrid", 1, 10), "");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{refused});
    EXPECT_EQ(headers(), 2);
    // The sale itself still has 5 of that line to give back, no more.
    find(f, "1500");
    ui::script::clear();
    returnQty(f, 1, "6");
    EXPECT_EQ(ui::script::texts(), QStringList{"Line 1 can return 5 at most"});
}

// Another workstation's return saved while this one was typing: the save asks again, under the lock
// the serial is taken under, and refuses what the sale no longer has; the cashier is told, nothing is
// written or printed, and the rest is saved once typed again.
TEST_F(MedicineReturnTest, TheSaveRefusesWhatAnotherWorkstationReturnedMeanwhile) {
    MedicineReturn* f = open();
    f->show();
    find(f, "1500");
    returnQty(f, 1, "8");
    sideExec(QString(kHeaderColumns) + ",RNF,T_TokenIDRFND) values "
                                       "(1600,'TKN-1600','OPD-1000','NON','Fever','Normal','None',15,15,15,0,0,0,'Tavk','RNF','TKN-1500')");
    sideExec(QString(kLineColumns) + ",PM) values (1600,1,'TABLETS','PANADOL 500MG',5,3,0,0,15,0,1,'RNF')");
    ui::script::clear();
    beeps.clear();
    click(f, "cmdSAVE");
    counterfx::expectMessages({{kPrompt, ui::vbInformation, "Save"}, {"Line 1 can return 7 at most", ui::vbInformation, "Velkor"}});
    EXPECT_TRUE(beeps.requests().empty());
    EXPECT_EQ(headers(), 2);
    EXPECT_TRUE(report::printLog().isEmpty());
    EXPECT_EQ(rows(f, "FGrid"), 4) << "the lines stay for the cashier to mend";

    returnQty(f, 1, " 7");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(testdb::scalar("select sum(d.Trail) from voucherdetail d join vouchermaster m on m.T_SrNo = d.Vocher_Mianid "
                             "where m.RNF = 'RNF' and m.T_TokenIDRFND = 'TKN-1500' and d.SrNo = 1").toDouble(), 10);
}

}  // namespace
