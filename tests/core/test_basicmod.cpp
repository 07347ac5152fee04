#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QThread>

#include "core/BasicMod.h"
#include "core/ErrorHandler.h"
#include "core/FormFuction.h"
#include "core/Globals.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/IdleTimes.h"
#include "tests/support/TestDb.h"

using namespace core;

namespace {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = settings::site();
        resetSession();
        testdb::openMain();
        testdb::truncate({"ErrorLog", "loginprofile", "PateintHistory", "messages", "str_monthclosing"});
        ui::script::clear();
    }
    void TearDown() override {
        setLoginFormLauncher(nullptr);
        settings::setSite(saved);
        ui::script::clear();
    }
    settings::Site saved;
};

const QRegularExpression kStamp("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$");

}  // namespace

TEST_F(CoreTest, StandardHandlerLogsTheLineReachedAndShowsTheCleanedText) {
    SessionLogID = 12;
    CurUser = "clerk";
    Proc p("CmdSave_Click", "Form1", OwnerKind::Form);
    const bool ran = p.run([&] {
        p.at(10);
        p.at(20);
        throw rt::RuntimeError(99, "Patient's name, C:\\temp");
    });
    EXPECT_FALSE(ran);
    ASSERT_EQ(testdb::count("ErrorLog"), 1);
    EXPECT_EQ(testdb::scalar("SELECT Descr FROM ErrorLog").toString(), "Patient s name- C:\\\\temp");
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|',Comp,Eby,ProfileID,SerialNoDrive,ProcedureName,LNo,FormName) FROM ErrorLog")
                  .toString(),
              "TESTPC|clerk|12||CmdSave_Click|20|Form1");
    EXPECT_TRUE(kStamp.match(testdb::scalar("SELECT Edate FROM ErrorLog").toDateTime().toString("yyyy-MM-dd hh:mm:ss")).hasMatch());
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Patient s name- C:\\\\temp in procedure CmdSave_Click of Form Form1");
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
}

TEST_F(CoreTest, StandardHandlerRollsBackTheOpenTransaction) {
    Proc p("SaveValues", "Form9", OwnerKind::Form);
    p.run([&] {
        MainConn.BeginTrans();
        MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(1,'half',0)");
        throw rt::RuntimeError(5, "boom");
    });
    EXPECT_FALSE(MainConn.inTransaction());
    EXPECT_EQ(testdb::count("messages"), 0);
    // The half-written row is gone, the error row is kept.
    EXPECT_EQ(testdb::count("ErrorLog"), 1);
}

TEST_F(CoreTest, ShortHandlerShowsNumberAndTextWithoutARow) {
    Proc p("cmdSave_Click", "frmLabUnit", OwnerKind::Form);
    p.runShort([] { throw rt::RuntimeError(1064, "bad SQL"); });
    EXPECT_EQ(ui::script::texts(), QStringList{"Error 1064 (bad SQL) in procedure cmdSave_Click of Form frmLabUnit"});
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(CoreTest, LostConnectionShowsTheLoggersBoxThenTheCallers) {
    MainConn.Close();
    Proc p("FillGird", "B_Service", OwnerKind::Form);
    p.run([] { MainConn.Execute("select 1"); });
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "Operation is not allowed when the object is closed.");
    EXPECT_EQ(texts[1], "Operation is not allowed when the object is closed. in procedure FillGird of Form B_Service");
}

TEST_F(CoreTest, ActivityLinesCarryTheSixDigitSessionAndTheTextAsTyped) {
    CurUser = "o'neil";
    struct Case { double session; const char* id; } cases[] = {{417, "TESTPC-000417"}, {1234567, "TESTPC-1234567"}, {0, "TESTPC-000000"}};
    for (const Case& c : cases) {
        SessionLogID = c.session;
        cEvent("Saved - Patient - Form 2 OPD-1'2");
    }
    data::Connection& h = MainConn;
    data::Recordset rs = h.Query("select SessionID, LogID, LoginName, Machine, Operations, LgDate from loginprofile order by LogID");
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.Fields("SessionID").toString(), "TESTPC-000000");
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("SessionID").toString(), "TESTPC-000417");
    EXPECT_EQ(rs.Fields("LogID").toLongLong(), 417);
    EXPECT_EQ(rs.Fields("LoginName").toString(), "o'neil");
    EXPECT_EQ(rs.Fields("Operations").toString(), "Saved - Patient - Form 2 OPD-1'2");
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("SessionID").toString(), "TESTPC-1234567");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(CoreTest, ServerTimeReadsAndFormats) {
    EXPECT_EQ(FndServerTime("05/03/2017"), "2017-03-05 00:00:00");
    EXPECT_EQ(FndServerTime("2017-03-05 14:07:09"), "2017-03-05 14:07:09");
    EXPECT_TRUE(kStamp.match(FndServerTime("")).hasMatch());
    EXPECT_TRUE(kStamp.match(FndServerNow()).hasMatch());
    MainConn.Close();
    EXPECT_THROW(FndServerTime(""), rt::RuntimeError);  // no handler of its own
}

TEST_F(CoreTest, RollbackWithNothingOpenDoesNothingVisible) {
    RollbackCn();
    RollbackMain();
    EXPECT_TRUE(ui::script::shown().empty());
    MainConn.BeginTrans();
    MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(1,'x',0)");
    RollbackMain();
    EXPECT_EQ(testdb::count("messages"), 0);
}

TEST_F(CoreTest, PatientHistoryNumbersFromZeroAndStampsMidnight) {
    CurUser = "desk";
    InsertIntoPatHistory("OPD-1000", "D'Souza", "Voucher", "Dr. A", "OutDoor", "voucherdetail", "CBC", "LAB", "TKN-1000");
    InsertIntoPatHistory("OPD-1000", "D'Souza", "Voucher", "Dr. A", "OutDoor", "voucherdetail", "ESR", "LAB", "TKN-1000");
    data::Recordset rs = MainConn.Query("select AutoID, PatName, Eby, Edate, SrvName, RecptNo from PateintHistory order by AutoID");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Fields("AutoID").toInt(), 0);
    EXPECT_EQ(rs.Fields("PatName").toString(), "D'Souza");
    EXPECT_EQ(rs.Fields("Eby").toString(), "desk");
    EXPECT_EQ(rs.Fields("Edate").toDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("AutoID").toInt(), 1);
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(CoreTest, KillsProcessesIdleOver300SecondsOnly) {
    data::Connection idle300, idle301;
    idle300.Open(testdb::serverParams(testdb::suiteDatabase()));
    idle301.Open(testdb::serverParams(testdb::suiteDatabase()));
    const qlonglong id300 = idle300.serverThreadId(), id301 = idle301.serverThreadId();
    IdleTimes idle([&](qlonglong id, double t) { return id == id300 ? 300 : id == id301 ? 301 : t; });
    KillOldProcess();
    EXPECT_FALSE(MainRs.isOpen());
    QThread::msleep(50);
    data::Connection probe;
    probe.Open(testdb::serverParams());
    auto alive = [&](qlonglong id) {
        return probe.Query("select count(*) from information_schema.PROCESSLIST where ID = ?", {id}).Fields(0).toInt() == 1;
    };
    EXPECT_TRUE(alive(id300));
    EXPECT_FALSE(alive(id301));
}

TEST_F(CoreTest, BroadcastMessageShowsOnlyWithAPositiveTime) {
    BroadcastTicks = 7;
    ShowBroadcastMsg();  // no message at all: nothing shown, ticks kept
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(BroadcastTicks, 7);

    MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(1,'old',50),(2,'quiet',0)");
    ShowBroadcastMsg();
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(BroadcastTicks, 0);

    MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(3,'Server restarts at 2 pm',40)");
    ShowBroadcastMsg();
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Server restarts at 2 pm");
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(BroadcastTicks, 40);
}

TEST_F(CoreTest, LastClosedMonthIsZeroWhenNoneIsClosed) {
    LoadLastClosedMonth();
    EXPECT_EQ(LastClosedMonth, 0);
    MainConn.Execute("insert into str_monthclosing(CloseMonth) values('2017-03-31'),('2017-05-15')");
    LoadLastClosedMonth();
    EXPECT_EQ(LastClosedMonth, 5);
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(CoreTest, ConnectOnADatabaseHostGoesLocalWithoutTheArchive) {
    settings::Site s = settings::site();
    s.dbHosts = {"dbhost1", "testpc"};
    s.archiveDatabase = testdb::suiteDatabase();
    settings::setSite(s);
    OldConn0708.Close();
    DbConct(testdb::suiteDatabase());
    EXPECT_EQ(ui::script::texts(), QStringList{"Local Conection"});
    EXPECT_EQ(DbServer, "Localhost");
    EXPECT_EQ(CurDbName, testdb::suiteDatabase());
    EXPECT_EQ(WorkFolder, s.workFolder);
    EXPECT_TRUE(MainConn.isOpen());
    EXPECT_FALSE(OldConn0708.isOpen());
    EXPECT_TRUE(MainConnectionString("x").contains(";Port=3306;Option=19;Stmt=;Uid=root;Pwd =kublanex7142"));
    EXPECT_EQ(FndRptLogon(), "UID=root;PWD=kublanex7142");
}

TEST_F(CoreTest, ConnectOnAWorkstationOpensTheArchive) {
    settings::Site s = settings::site();
    s.archiveDatabase = testdb::suiteDatabase();
    settings::setSite(s);
    DbConct(testdb::suiteDatabase());
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(DbServer, "localhost");
    EXPECT_TRUE(OldConn0708.isOpen());
    EXPECT_THROW(OldConn0809.Execute("select 1"), data::DbError);  // never opened
}

TEST_F(CoreTest, FailedConnectShowsTwoBoxesAndStartUpGoesOn) {
    settings::Site s = settings::site();
    s.password = "wrong";
    s.startDatabase = testdb::suiteDatabase();
    settings::setSite(s);
    bool loginShown = false;
    setLoginFormLauncher([&] { loginShown = true; });
    Main();
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "Operation is not allowed when the object is closed.");
    EXPECT_TRUE(texts[1].endsWith(" in procedure DbConct of Module BasicMod")) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].contains("Access denied")) << texts[1].toStdString();
    EXPECT_FALSE(texts[1].contains("wrong"));
    EXPECT_TRUE(loginShown);
    EXPECT_EQ(LastClosedMonth, 0);
}

TEST_F(CoreTest, MainSetsTheStartValuesAndHandsOverToTheLogin) {
    settings::Site s = settings::site();
    s.startDatabase = testdb::suiteDatabase();
    s.archiveDatabase = testdb::suiteDatabase();
    settings::setSite(s);
    MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(1,'hello',5)");
    MainConn.Execute("insert into str_monthclosing(CloseMonth) values('2016-11-30')");
    QStringList order;
    setLoginFormLauncher([&] { order << "login after " + ui::script::texts().join(","); });
    YearOpen = 1;
    Main();
    EXPECT_EQ(order, QStringList{"login after hello"});
    EXPECT_EQ(YearOpen, 0);
    EXPECT_EQ(DefCollegeSect, "College Sect");
    EXPECT_EQ(RptPath, "\\\\" + s.reportHost + "\\Hospital_Reports\\");
    EXPECT_EQ(SrgRptPath, RptPath + "SrgicalRpt\\");
    EXPECT_EQ(CurDbName, testdb::suiteDatabase());
    EXPECT_EQ(LastClosedMonth, 11);
    EXPECT_EQ(BroadcastTicks, 5);
    EXPECT_EQ(ExportPath, s.exportFolder);
    EXPECT_TRUE(kStamp.match(CurDateTime).hasMatch());
    EXPECT_EQ(UpdCurrentTime(), 1);
}
