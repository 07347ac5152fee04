// A server of this suite's own, stopped and started under open connections (the shared test server
// stays up for the other suites). It listens on TCP as a site's server does, and on its socket.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <memory>

#include "core/services/ActivityLog.h"
#include "core/startup/DbConnect.h"
#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"
#include "tests/support/IdleTimes.h"
#include "tests/support/PrivateServer.h"

using data::Connection;
using data::DbError;

namespace {

const QString kDb = "hos_restart";

class RestartTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new testdb::PrivateServer;
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        Connection c;
        c.Open(tcp(QString()));
        schema::createYearDatabase(c, kDb);
        c.Execute("CREATE TABLE " + kDb + ".rc_patients (PatID VARCHAR(20) PRIMARY KEY, PatName VARCHAR(50)) ENGINE=InnoDB");
    }
    static void TearDownTestSuite() {
        core::MainConn.Close();
        if (server) server->stop();
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        core::resetSession();
        admin().Execute("DELETE FROM rc_patients");
        admin().Execute("DELETE FROM ErrorLog");
        admin().Execute("DELETE FROM loginprofile");
        ui::script::clear();
        waits.clear();
        data::setWaitHook([this](bool on) { waits << on; });
    }
    void TearDown() override {
        data::setWaitHook(nullptr);
        ui::script::clear();
        adminConn.reset();
    }

    static data::ConnectionParams tcp(const QString& db) { return server->tcp(db); }
    static data::ConnectionParams socket(const QString& db) { return server->socket(db); }
    // A connection of the test's own for reading back, opened anew after each restart.
    Connection& admin() {
        if (!adminConn || !adminConn->linked()) {
            adminConn = std::make_unique<Connection>();
            adminConn->Open(socket(kDb));
        }
        return *adminConn;
    }
    int rows(const QString& table) { return admin().Query("SELECT COUNT(*) FROM " + table).Fields(0).toInt(); }
    void stop() {
        adminConn.reset();
        QString error;
        ASSERT_TRUE(server->stop(&error)) << error.toStdString();
    }
    void start() {
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
    }

    static testdb::PrivateServer* server;
    std::unique_ptr<Connection> adminConn;
    QList<bool> waits;
};

testdb::PrivateServer* RestartTest::server = nullptr;

const char* kInsert = "INSERT INTO rc_patients (PatID, PatName) VALUES (?, ?)";

}  // namespace

TEST_F(RestartTest, AnIdleSessionKilledByAnotherWorkstationsLoginRunsItsNextWriteOnce) {
    // Every connect kills the sessions idle for more than 300 seconds. Over TCP the killed session
    // would only learn of it after sending its next statement, which then cannot be sent again.
    core::MainConn.Open(tcp(kDb));
    struct Case {
        const char* via;
        data::ConnectionParams params;
    } cases[] = {{"tcp", tcp(kDb)}, {"socket", socket(kDb)}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.via);
        Connection conn;
        conn.Open(c.params);
        conn.Execute(kInsert, {QString("OPD-%1").arg(++n), "prepared before the kill"});
        const qint64 before = conn.serverThreadId();
        {
            IdleTimes idle([&](qlonglong id, double t) { return id == before ? 301 : t; });
            core::KillOldProcess();
        }
        conn.Execute(kInsert, {QString("OPD-%1").arg(++n), "after the kill"});
        conn.Execute("UPDATE rc_patients SET PatName = 'plain' WHERE PatID = 'OPD-1'");
        EXPECT_NE(conn.serverThreadId(), before);
    }
    EXPECT_EQ(rows("rc_patients"), 4);
    EXPECT_EQ(admin().Query("SELECT COUNT(*) FROM rc_patients WHERE PatName = 'after the kill'").Fields(0).toInt(), 2);
    EXPECT_TRUE(ui::script::texts().isEmpty());
}

TEST_F(RestartTest, ARestartBetweenTwoStatementsKeepsIdleConnectionsAndLosesOpenTransactions) {
    Connection idle;
    idle.Open(tcp(kDb));
    idle.Execute(kInsert, {"OPD-1", "before"});
    core::MainConn.Open(tcp(kDb));
    core::cEvent("Login Sucess ");

    core::Proc p("CmdSave_Click", "Form1", core::OwnerKind::Form);
    const bool saved = p.run([&] {
        p.at(10);
        core::MainConn.BeginTrans();
        p.at(20);
        core::MainConn.Execute(kInsert, {"OPD-2", "first half"});
        stop();
        start();
        p.at(30);
        core::MainConn.Execute(kInsert, {"OPD-3", "second half"});
        p.at(40);
        core::MainConn.CommitTrans();
    });

    // The transaction: one message, one error row at the line that failed, nothing of it kept.
    EXPECT_FALSE(saved);
    EXPECT_FALSE(core::MainConn.inTransaction());
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 1) << texts.join("\n").toStdString();
    EXPECT_TRUE(texts[0].contains("inside a transaction")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].endsWith(" in procedure CmdSave_Click of Form Form1"));
    EXPECT_EQ(admin().Query("SELECT LNo FROM ErrorLog").Fields(0).toString(), "30");
    EXPECT_EQ(rows("ErrorLog"), 1);
    EXPECT_EQ(admin().Query("SELECT GROUP_CONCAT(PatID ORDER BY PatID) FROM rc_patients").Fields(0).toString(), "OPD-1");

    // The idle connection and the main one go on without a new login.
    ui::script::clear();
    idle.Execute(kInsert, {"OPD-4", "after"});
    core::cEvent("Saved - Patient - Form 2 OPD-4");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
    EXPECT_EQ(rows("rc_patients"), 2);
    EXPECT_EQ(rows("loginprofile"), 2);
    EXPECT_TRUE(waits.size() >= 2 && waits.size() % 2 == 0 && waits.first() && !waits.last());
}

TEST_F(RestartTest, WithTheServerStillDownAStatementFailsClearlyAndTheOneAfterItsReturnSucceeds) {
    Connection& conn = core::MainConn;
    conn.Open(tcp(kDb));
    conn.Execute(kInsert, {"OPD-1", "before"});
    stop();

    try {
        conn.Execute(kInsert, {"OPD-2", "while down"});
        ADD_FAILURE() << "ran with the server down";
    } catch (const DbError& e) {
        EXPECT_NE(e.number(), data::ErrClosed);
        EXPECT_TRUE(e.description().contains("cannot be made again")) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains("not carried out")) << e.description().toStdString();
    }
    EXPECT_TRUE(conn.isOpen());
    EXPECT_EQ(waits, (QList<bool>{true, false}));  // a busy cursor while it tried

    // Through the program: the error logger's box says why its row could not be written (the row goes
    // to the local log), then the procedure's box says what happened.
    core::cEvent("Saved - Patient - Form 2 OPD-2");
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 2) << texts.join("\n").toStdString();
    EXPECT_TRUE(texts[0].contains("cannot be made again") && !texts[0].contains(" in procedure ")) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains("cannot be made again") && texts[1].endsWith(" in procedure cEvent of Module BasicMod"))
        << texts[1].toStdString();

    start();
    ui::script::clear();
    conn.Execute(kInsert, {"OPD-3", "after the return"});
    core::cEvent("Saved - Patient - Form 2 OPD-3");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
    EXPECT_EQ(admin().Query("SELECT GROUP_CONCAT(PatID ORDER BY PatID) FROM rc_patients").Fields(0).toString(),
              "OPD-1,OPD-3");
    EXPECT_EQ(admin().Query("SELECT Operations FROM loginprofile").Fields(0).toString(), "Saved - Patient - Form 2 OPD-3");
}

// A server that stops answering costs a statement its read time-out and no more, whether it stops
// before the statement is prepared or once it runs; nothing is tried again on a new session meanwhile,
// and the next action once it answers again goes through.
TEST_F(RestartTest, AFrozenServerFailsAStatementWithinItsReadTimeOutWhereverItStops) {
    constexpr int kReadTimeout = 2;
    const QString read = "SELECT PatName FROM rc_patients WHERE PatID = ?";
    for (const bool preparedBefore : {false, true}) {
        SCOPED_TRACE(preparedBefore ? "prepared before" : "never prepared");
        Connection conn;
        conn.Open(server->tcp(kDb, kReadTimeout));
        if (preparedBefore) conn.Query(read, {"OPD-1"});
        else conn.Query("SELECT 1");
        const int connectsBefore = admin().Query("SHOW GLOBAL STATUS LIKE 'Connections'").Fields(1).toInt();
        server->freeze();
        QElapsedTimer clock;
        clock.start();
        QString said;
        try {
            conn.Query(read, {"OPD-1"});
            ADD_FAILURE() << "answered by a frozen server";
        } catch (const DbError& e) {
            said = e.description();
        }
        const qint64 took = clock.elapsed();
        server->thaw();
        EXPECT_LT(took, (kReadTimeout + 1) * 1000) << said.toStdString();
        EXPECT_TRUE(said.contains("not run again") || said.contains("not carried out")) << said.toStdString();
        EXPECT_EQ(admin().Query("SHOW GLOBAL STATUS LIKE 'Connections'").Fields(1).toInt(), connectsBefore)
            << "no new session tried while it was frozen";
        conn.allowTries();
        EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM rc_patients").Fields(0).toInt(), 0);
    }
}
