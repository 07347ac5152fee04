#include <gtest/gtest.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <functional>
#include <optional>

#include "core/services/ActivityLog.h"
#include "core/startup/DbConnect.h"
#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"
#include "core/startup/Globals.h"
#include "core/services/PatientHistory.h"
#include "core/services/ServerTime.h"
#include "core/startup/Startup.h"
#include "platform/data/Transaction.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"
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
    session().SessionLogID = 12;
    session().CurUser = "clerk";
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

namespace {

// A statement on a connection of the test's own (triggers, kills).
void side(const QString& sql) {
    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    c.Execute(sql);
}

// While it lives, every insert into the table fails on the server.
struct FailingInserts {
    explicit FailingInserts(const QString& t) : table(t) {
        side("DROP TRIGGER IF EXISTS fail_" + table);
        side("CREATE TRIGGER fail_" + table + " BEFORE INSERT ON " + table +
             " FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'");
    }
    ~FailingInserts() { side("DROP TRIGGER IF EXISTS fail_" + table); }
    QString table;
};

// Ends MainConn's server session from another one and waits until the server has let it go.
void killMainSession() {
    const qint64 id = MainConn.serverThreadId();
    data::Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));
    other.Execute("KILL " + QString::number(id));
    QDeadlineTimer deadline(10000);
    while (other.Query("select count(*) from information_schema.PROCESSLIST where ID = ?", {id}).Fields(0).toInt() > 0) {
        ASSERT_FALSE(deadline.hasExpired()) << "the killed session is still listed";
        QThread::yieldCurrentThread();
    }
}

}  // namespace

TEST_F(CoreTest, AHelperFailingInsideASaveFailsTheSaveWholeUnderTheSavesName) {
    struct Case {
        const char* what;
        const char* table;  // whose inserts fail
        std::function<void()> helper;
        bool insideTransaction;
        // the one message and error row: the save's own inside its transaction, else the helper's
        const char* words;
        const char* procedure;
        const char* line;
        int messagesKept;
    };
    const auto activity = [] { cEvent("Saved - Token - TKN-1 - Patient - OPD-1"); };
    const auto history = [] {
        InsertIntoPatHistory("OPD-1", "Ali", "Voucher", "Dr. A", "OutDoor", "voucherdetail", "CBC", "LAB", "TKN-1");
    };
    const Case cases[] = {
        {"activity line inside the save", "loginprofile", activity, true,
         " in procedure CmdSave_Click of Form Form1", "CmdSave_Click", "20", 0},
        {"history event inside the save", "PateintHistory", history, true,
         " in procedure CmdSave_Click of Form Form1", "CmdSave_Click", "20", 0},
        {"activity line of a save without a transaction", "loginprofile", activity, false,
         " in procedure cEvent of Module BasicMod", "cEvent", "30", 2},
        {"history event of a save without a transaction", "PateintHistory", history, false,
         " in procedure InsertIntoPatHistory of Module BasicMod", "InsertIntoPatHistory", "30", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"ErrorLog", "messages"});
        ui::script::clear();
        FailingInserts failing(c.table);
        Proc p("CmdSave_Click", "Form1", OwnerKind::Form);
        const bool saved = p.run([&] {
            std::optional<data::Transaction> t;
            if (c.insideTransaction) t.emplace(MainConn);
            p.at(10);
            MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(1,'header',0)");
            p.at(20);
            c.helper();
            p.at(30);
            MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(2,'line',0)");
            if (t) t->commit();
        });
        EXPECT_EQ(saved, !c.insideTransaction);
        EXPECT_FALSE(MainConn.transactionPending());
        EXPECT_EQ(testdb::count("messages"), c.messagesKept);
        const QStringList texts = ui::script::texts();
        ASSERT_EQ(texts.size(), 1) << texts.join(" / ").toStdString();
        EXPECT_EQ(texts[0], QString("injected failure") + c.words);
        ASSERT_EQ(testdb::count("ErrorLog"), 1);
        EXPECT_EQ(testdb::scalar("select concat_ws('|',Descr,ProcedureName,LNo) from ErrorLog").toString(),
                  QString("injected failure|%1|%2").arg(c.procedure, c.line));
    }
}

TEST_F(CoreTest, ATransactionTheServerLostIsReportedOnceAndItsErrorRowKept) {
    struct Case {
        const char* what;
        bool guard;     // the save's transaction is a guard, or begun by hand
        bool rollback;  // the save's handler rolls back
    };
    const Case cases[] = {
        {"a guarded save", true, true},
        {"a save begun by hand", false, true},
        {"a save begun by hand whose handler does not roll back", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"ErrorLog", "messages"});
        ui::script::clear();
        Proc p("SaveValues", "frmLabReport", OwnerKind::Form);
        const bool saved = p.run(
            [&] {
                std::optional<data::Transaction> t;
                p.at(10);
                if (c.guard) t.emplace(MainConn);
                else MainConn.BeginTrans();
                p.at(20);
                MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(1,'first half',0)");
                killMainSession();
                p.at(30);
                MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(2,'second half',0)");
                if (t) t->commit();
                else MainConn.CommitTrans();
            },
            c.rollback);
        EXPECT_FALSE(saved);
        EXPECT_FALSE(MainConn.transactionPending());
        EXPECT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join(" / ").toStdString();
        ASSERT_FALSE(ui::script::shown().empty());
        EXPECT_TRUE(ui::script::shown()[0].text.endsWith(" in procedure SaveValues of Form frmLabReport"));
        EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='SaveValues' and LNo='30' and FormName='frmLabReport'"), 1);
        EXPECT_EQ(testdb::count("messages"), 0);
        MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(3,'next save',0)");
        EXPECT_EQ(testdb::count("messages"), 1);
    }
}

TEST_F(CoreTest, ShortHandlerShowsNumberAndTextWithoutARow) {
    Proc p("cmdSave_Click", "frmLabUnit", OwnerKind::Form);
    p.runShort([] { throw rt::RuntimeError(1064, "bad SQL"); });
    EXPECT_EQ(ui::script::texts(), QStringList{"Error 1064 (bad SQL) in procedure cmdSave_Click of Form frmLabUnit"});
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(CoreTest, NumberedHandlerWritesARowAndShowsTheLineReached) {
    Proc p("CmdPrint_Click", "frmLabReport", OwnerKind::Form);
    const bool ran = p.runNumbered([&] {
        p.at(10);
        p.at(30);
        throw rt::RuntimeError(1064, "bad, SQL");
    });
    EXPECT_FALSE(ran);
    EXPECT_EQ(ui::script::texts(), QStringList{"Line No 30  bad- SQL in procedure CmdPrint_Click of Form frmLabReport"});
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='CmdPrint_Click' and LNo='30' and FormName='frmLabReport'"), 1);
}

// The lines of the local error log written since `from` (its size before).
static QStringList localLogSince(qint64 from) {
    QFile f(LocalErrorLogPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    f.seek(from);
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

const QString kClosed = "Operation is not allowed when the object is closed.";

// The logger tells of its own failure first, alone; then the procedure's own box. No row, but the
// workstation's own log keeps it.
TEST_F(CoreTest, LostConnectionShowsTheLoggersBoxThenTheProceduresAndTheRowGoesToTheLocalLog) {
    const qint64 before = QFileInfo(LocalErrorLogPath()).size();
    MainConn.Close();
    Proc p("FillGird", "B_Service", OwnerKind::Form);
    p.run([] { MainConn.Execute("select 1"); });
    EXPECT_EQ(ui::script::texts(), (QStringList{kClosed, kClosed + " in procedure FillGird of Form B_Service"}));
    for (const ui::ShownMessage& m : ui::script::shown()) {
        EXPECT_EQ(m.title, "Velkor");
        EXPECT_EQ(m.buttons(), ui::vbOKOnly);
    }
    const QStringList logged = localLogSince(before);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains("\tB_Service\tFillGird\t0\tOperation is not allowed")) << logged[0].toStdString();
    testdb::openMain();
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

// A logger that fails for a reason of its own (the table refuses the row) says so before the
// procedure's message, which shows the description as cleaned for the row.
TEST_F(CoreTest, AnErrorRowTheServerRefusesIsShownAloneBeforeTheProceduresMessage) {
    FailingInserts failing("ErrorLog");
    Proc p("CmdSave_Click", "Form1", OwnerKind::Form);
    p.run([&] {
        p.at(10);
        throw rt::RuntimeError(13, "Type mismatch, again");
    });
    EXPECT_EQ(ui::script::texts(),
              (QStringList{"injected failure", "Type mismatch- again in procedure CmdSave_Click of Form Form1"}));
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

// One action of the user meets the lost server in many procedures: it is shown once (the logger's
// box, then the first procedure's), each procedure's row going to the local log; the next action
// shows it again, and other failures show.
TEST_F(CoreTest, AnOutageIsShownOncePerActionHoweverManyProceduresMeetIt) {
    const qint64 before = QFileInfo(LocalErrorLogPath()).size();
    MainConn.Close();
    auto action = [] {
        Proc outer("CmdSave_Click", "Form1", OwnerKind::Form);
        outer.run([] {
            Proc a("FndCredit", "Form1", OwnerKind::Form);
            a.run([] { MainConn.Execute("select 1"); });
            Proc b("FndDrCom", "Form1", OwnerKind::Form);
            b.runShort([] { MainConn.Execute("select 1"); });
            Proc c("ChkVcEntry", "Form1", OwnerKind::Form);
            c.runNumbered([] { MainConn.Execute("select 1"); });
            Proc d("IsBilledOk", "Form1", OwnerKind::Form);
            d.run([] { throw rt::RuntimeError(13, "Type mismatch"); });
            MainConn.Execute("select 1");
        });
    };
    action();
    const QStringList once{kClosed, kClosed + " in procedure FndCredit of Form Form1",
                           "Type mismatch in procedure IsBilledOk of Form Form1"};
    EXPECT_EQ(ui::script::texts(), once);
    EXPECT_EQ(localLogSince(before).size(), 4) << localLogSince(before).join('\n').toStdString();
    ui::script::clear();
    action();
    EXPECT_EQ(ui::script::texts(), once);

    // The numbered handler meeting it first: the logger's box, then its own.
    ui::script::clear();
    Proc n("CmdPrint_Click", "frmLabReport", OwnerKind::Form);
    n.runNumbered([&] {
        n.at(30);
        MainConn.Execute("select 1");
    });
    EXPECT_EQ(ui::script::texts(),
              (QStringList{kClosed, "Line No 30  " + kClosed + " in procedure CmdPrint_Click of Form frmLabReport"}));
}

TEST_F(CoreTest, ActivityLinesCarryTheSixDigitSessionAndTheTextAsTyped) {
    session().CurUser = "o'neil";
    struct Case { double session; const char* id; } cases[] = {{417, "TESTPC-000417"}, {1234567, "TESTPC-1234567"}, {0, "TESTPC-000000"}};
    for (const Case& c : cases) {
        session().SessionLogID = c.session;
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
    session().CurUser = "desk";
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
    EXPECT_TRUE(testdb::waitFor([&] { return !testdb::listed(id301); }));
    EXPECT_EQ(idle300.serverThreadId(), id300);  // the same session still answers: not killed
}

TEST_F(CoreTest, BroadcastMessageShowsOnlyWithAPositiveTime) {
    session().BroadcastTicks = 7;
    ShowBroadcastMsg();  // no message at all: nothing shown, ticks kept
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(session().BroadcastTicks, 7);

    MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(1,'old',50),(2,'quiet',0)");
    ShowBroadcastMsg();
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(session().BroadcastTicks, 0);

    MainConn.Execute("insert into messages(mID,Msg,MsgTme) values(3,'Server restarts at 2 pm',40)");
    ShowBroadcastMsg();
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Server restarts at 2 pm");
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(session().BroadcastTicks, 40);
}

TEST_F(CoreTest, LastClosedMonthIsZeroWhenNoneIsClosed) {
    LoadLastClosedMonth();
    EXPECT_EQ(session().LastClosedMonth, 0);
    MainConn.Execute("insert into str_monthclosing(CloseMonth) values('2017-03-31'),('2017-05-15')");
    LoadLastClosedMonth();
    EXPECT_EQ(session().LastClosedMonth, 5);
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
    EXPECT_EQ(session().DbServer, "Localhost");
    EXPECT_EQ(session().CurDbName, testdb::suiteDatabase());
    EXPECT_EQ(session().WorkFolder, s.workFolder);
    EXPECT_TRUE(MainConn.isOpen());
    EXPECT_FALSE(OldConn0708.isOpen());
    EXPECT_EQ(MainConnectionParams("x").password, "kublanex7142");
    EXPECT_EQ(MainConnectionParams("x").host, "Localhost");
    EXPECT_EQ(FndRptLogon(), "UID=root;PWD=kublanex7142");
}

TEST_F(CoreTest, ConnectOnAWorkstationOpensTheArchive) {
    settings::Site s = settings::site();
    s.archiveDatabase = testdb::suiteDatabase();
    settings::setSite(s);
    DbConct(testdb::suiteDatabase());
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(session().DbServer, "localhost");
    EXPECT_TRUE(OldConn0708.isOpen());
    const qint64 first = OldConn0708.Query("select CONNECTION_ID()").Fields(0).toLongLong();
    // A second login closes the book's connection and opens it again.
    DbConct(testdb::suiteDatabase());
    EXPECT_TRUE(OldConn0708.isOpen());
    EXPECT_NE(OldConn0708.Query("select CONNECTION_ID()").Fields(0).toLongLong(), first);
    EXPECT_TRUE(testdb::waitFor([&] { return !testdb::listed(first); }));
    // Without archive_server2 the 2008-09 book is never opened.
    EXPECT_FALSE(OldConn0809.isOpen());
    try {
        OldConn0809.Execute("select 1");
        ADD_FAILURE() << "a closed connection ran a statement";
    } catch (const data::DbError& e) {
        EXPECT_EQ(e.number(), data::ErrClosed);
    }
    EXPECT_TRUE(ui::script::shown().empty());
}

// The 2008-09 book opens where archive_server2 says: on the main server, or on a host of its own, where
// a failure leaves only that book closed.
TEST_F(CoreTest, TheSecondBookOpensWhereTheSiteSaysAndFailsAlone) {
    data::Connection admin;
    admin.Open(testdb::serverParams());
    const QString book = testdb::suiteDatabase() + "_b0809";
    schema::createArchivedBook(admin, book);
    settings::Site s = settings::site();
    s.archiveDatabase = testdb::suiteDatabase();
    s.archiveDatabase2 = book;
    s.archiveServer2 = "main";
    settings::setSite(s);
    DbConct(testdb::suiteDatabase());
    ASSERT_TRUE(OldConn0809.isOpen());
    EXPECT_EQ(OldConn0809.Query("select DATABASE()").Fields(0).toString(), book);
    const qint64 first = OldConn0809.Query("select CONNECTION_ID()").Fields(0).toLongLong();
    DbConct(testdb::suiteDatabase());  // the next login: closed first, opened again
    EXPECT_TRUE(OldConn0809.isOpen());
    EXPECT_NE(OldConn0809.Query("select CONNECTION_ID()").Fields(0).toLongLong(), first);
    EXPECT_TRUE(ui::script::shown().empty());

    // A loopback host where no server listens.
    OldConn0809.Close();
    s.archiveServer2 = "127.0.0.1";
    s.port = 1;
    settings::setSite(s);
    DbConct(testdb::suiteDatabase());
    EXPECT_TRUE(MainConn.isOpen());
    EXPECT_TRUE(OldConn0708.isOpen());
    EXPECT_FALSE(OldConn0809.isOpen());
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.endsWith(" in procedure DbConct of Module BasicMod"))
        << ui::script::shown()[0].text.toStdString();
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='DbConct'"), 1);
    admin.Execute("DROP DATABASE `" + book + "`");
}

// A failed connect at start: the logger's raw box (it cannot read the server's time), then the
// message of DbConct; the login form opens all the same.
TEST_F(CoreTest, FailedConnectShowsTheLoggersBoxThenItsOwnAndStartUpGoesOn) {
    struct Case {
        const char* what;
        std::function<void(settings::Site&)> set;
        const char* said;  // in DbConct's message
    };
    const Case cases[] = {
        {"a refused password", [](settings::Site& s) { s.password = "wrong"; }, "Access denied"},
        {"the server down", [](settings::Site& s) { s.socket = "/nonexistent/tavk-test.sock"; },
         "Can't connect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        MainConn.Close();
        settings::Site s = saved;
        s.startDatabase = testdb::suiteDatabase();
        c.set(s);
        settings::setSite(s);
        bool loginShown = false;
        setLoginFormLauncher([&] { loginShown = true; });
        const qint64 before = QFileInfo(LocalErrorLogPath()).size();
        Main();
        const QStringList texts = ui::script::texts();
        ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
        EXPECT_EQ(texts[0], kClosed);
        EXPECT_TRUE(texts[1].endsWith(" in procedure DbConct of Module BasicMod")) << texts[1].toStdString();
        EXPECT_TRUE(texts[1].contains(c.said)) << texts[1].toStdString();
        EXPECT_FALSE(texts.join('|').contains("wrong"));
        const QStringList logged = localLogSince(before);
        ASSERT_FALSE(logged.isEmpty());
        EXPECT_TRUE(logged[0].contains("DbConct")) << logged[0].toStdString();
        EXPECT_FALSE(logged.join('\n').contains("wrong"));
        EXPECT_TRUE(loginShown);
        EXPECT_EQ(session().LastClosedMonth, 0);
    }
    settings::setSite(saved);
    testdb::openMain();
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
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
    session().YearOpen = 1;
    Main();
    EXPECT_EQ(order, QStringList{"login after hello"});
    EXPECT_EQ(session().YearOpen, 0);
    EXPECT_EQ(session().DefCollegeSect, "College Sect");
    EXPECT_EQ(session().RptPath, "\\\\" + s.reportHost + "\\Hospital_Reports\\");
    EXPECT_EQ(session().SrgRptPath, session().RptPath + "SrgicalRpt\\");
    EXPECT_EQ(session().CurDbName, testdb::suiteDatabase());
    EXPECT_EQ(session().LastClosedMonth, 11);
    EXPECT_EQ(session().BroadcastTicks, 5);
    EXPECT_EQ(session().ExportPath, s.exportFolder);
    EXPECT_TRUE(kStamp.match(session().CurDateTime).hasMatch());
    EXPECT_EQ(UpdCurrentTime(), 1);
}
