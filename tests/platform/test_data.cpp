#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <future>
#include <thread>

#include "platform/data/Data.h"
#include "tests/support/TestDb.h"

using data::Connection;
using data::DbError;
using data::Recordset;

namespace {

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn.Open(testdb::serverParams(testdb::suiteDatabase()));
        conn.Execute("DROP TABLE IF EXISTS dt_items");
        conn.Execute("CREATE TABLE dt_items (ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, Name VARCHAR(50) NOT NULL,"
                     " Qty INT NOT NULL, Note VARCHAR(50)) ENGINE=InnoDB");
    }
    Connection conn;
};

int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const DbError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(ConnectionString, ReadsTheOdbcKeysWithBlanksBeforeTheEquals) {
    const auto p = data::parseConnectionString(
        "Driver={MySQL ODBC 3.51 Driver};Database=HOS1011;Server=10.0.0.5;Port=3307;Option=19;Stmt=;Uid=root;Pwd =se;cret");
    EXPECT_EQ(p.database, "HOS1011");
    EXPECT_EQ(p.host, "10.0.0.5");
    EXPECT_EQ(p.port, 3307);
    EXPECT_EQ(p.user, "root");
    EXPECT_EQ(p.password, "se");  // a semicolon ends the value, as in the driver
}

TEST_F(DataTest, BoundValuesArriveAsTyped) {
    const QStringList names{"O'Brien", "back\\slash", "comma, and ; semicolon", "x' or '1'='1", "Ümit ڈاکٹر"};
    for (const QString& n : names) conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES (?, ?)", {n, 1});
    Recordset rs = conn.Query("SELECT Name FROM dt_items ORDER BY ID");
    QStringList back;
    for (; !rs.eof(); rs.MoveNext()) back << rs.Fields("name").toString();
    EXPECT_EQ(back, names);
    // A typed value never widens a condition.
    EXPECT_EQ(conn.Query("SELECT * FROM dt_items WHERE Name = ?", {"x' or '1'='1"}).RecordCount(), 1);
    EXPECT_EQ(conn.Query("SELECT * FROM dt_items WHERE Name = ?", {"nobody' or '1'='1"}).RecordCount(), 0);
}

TEST_F(DataTest, NullAndRowsAffected) {
    conn.Execute("INSERT INTO dt_items (Name, Qty, Note) VALUES (?, ?, ?)", {"a", 1, QVariant()});
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('b', 2)");
    EXPECT_TRUE(conn.Query("SELECT Note FROM dt_items WHERE Name='a'").Fields(0).isNull());
    // Matched rows count, even when the value does not change (found rows).
    EXPECT_EQ(conn.Execute("UPDATE dt_items SET Qty = 2 WHERE Name = ?", {"b"}), 1);
    EXPECT_EQ(conn.Execute("UPDATE dt_items SET Qty = 5"), 2);
}

TEST_F(DataTest, ErrorsCarryTheServersNumber) {
    EXPECT_EQ(errorOf([&] { conn.Execute("SELEC 1"); }), 1064);
    EXPECT_EQ(errorOf([&] { conn.Query("SELECT * FROM no_such_table"); }), 1146);
    EXPECT_EQ(errorOf([&] { conn.Query("SELECT * FROM dt_items WHERE ID = ?", {1}).Fields("nothing"); }),
              data::ErrNoSuchField);
    conn.Execute("INSERT INTO dt_items (ID, Name, Qty) VALUES (7, 'a', 1)");
    EXPECT_EQ(errorOf([&] { conn.Execute("INSERT INTO dt_items (ID, Name, Qty) VALUES (?, 'b', 1)", {7}); }), 1062);
    Connection closed;
    EXPECT_EQ(errorOf([&] { closed.Execute("SELECT 1"); }), data::ErrClosed);
}

TEST_F(DataTest, SessionModeIsTheOldServers) {
    // Not strict: a NOT NULL column left out takes its type's empty value.
    conn.Execute("INSERT INTO dt_items (Name) VALUES ('no qty')");
    EXPECT_EQ(conn.Query("SELECT Qty FROM dt_items").Fields(0).toInt(), 0);
    // A key 0 stays 0.
    conn.Execute("INSERT INTO dt_items (ID, Name, Qty) VALUES (0, 'zero', 1)");
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_items WHERE ID = 0").Fields(0).toInt(), 1);
    // Loose grouping.
    EXPECT_NO_THROW(conn.Query("SELECT Name, Qty FROM dt_items GROUP BY Qty"));
}

TEST_F(DataTest, RollbackUndoesAndCommitKeeps) {
    conn.BeginTrans();
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('gone', 1)");
    conn.RollbackTrans();
    conn.BeginTrans();
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('kept', 1)");
    conn.CommitTrans();
    Recordset rs = conn.Query("SELECT Name FROM dt_items");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(0).toString(), "kept");
    EXPECT_THROW(conn.RollbackTrans(), DbError);  // nothing open
}

TEST_F(DataTest, KilledIdleConnectionReconnectsOnce) {
    const qint64 before = conn.serverThreadId();
    Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));
    other.Execute("KILL " + QString::number(before));
    ASSERT_TRUE(testdb::waitFor([&] { return !testdb::listed(before); }));
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_items").Fields(0).toInt(), 0);
    EXPECT_NE(conn.serverThreadId(), before);
}

TEST_F(DataTest, KilledInsideATransactionIsReportedAndNothingIsHalfSaved) {
    conn.BeginTrans();
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('first half', 1)");
    Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));
    const qint64 killed = conn.serverThreadId();
    other.Execute("KILL " + QString::number(killed));
    ASSERT_TRUE(testdb::waitFor([&] { return !testdb::listed(killed); }));
    EXPECT_THROW(conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('second half', 1)"), DbError);
    // Nothing more goes through until the caller has rolled back.
    EXPECT_THROW(conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('after', 1)"), DbError);
    conn.RollbackTrans();
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_items").Fields(0).toInt(), 0);
}

namespace {

// From a thread of its own: holds a write lock on dt_items, kills the victim's session as soon as a
// statement of it waits for the table, then lets the table go. The victim's statement has been sent
// when it dies, so the client cannot tell whether it ran.
class KillWhileWaiting {
public:
    explicit KillWhileWaiting(qint64 victim) {
        std::promise<void> locked;
        std::future<void> ready = locked.get_future();
        thread_ = std::thread([this, victim, locked = std::move(locked)]() mutable {
            try {
                Connection c;
                c.Open(testdb::serverParams(testdb::suiteDatabase()));
                c.Execute("LOCK TABLES dt_items WRITE");
                locked.set_value();
                QElapsedTimer t;
                t.start();
                while (c.Query("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ? AND "
                               "STATE = 'Waiting for table metadata lock'",
                               {victim})
                           .Fields(0)
                           .toInt() == 0) {
                    if (t.elapsed() > 20000) {
                        error_ = "the statement never waited for the lock";
                        c.Execute("UNLOCK TABLES");
                        return;
                    }
                }
                c.Execute("KILL " + QString::number(victim));
                c.Execute("UNLOCK TABLES");
            } catch (const DbError& e) {
                error_ = e.description();
                try { locked.set_value(); } catch (const std::future_error&) {}
            }
        });
        ready.wait();
    }
    ~KillWhileWaiting() { thread_.join(); }
    QString finish() {
        thread_.join();
        thread_ = std::thread([] {});
        return error_;
    }

private:
    std::thread thread_;
    QString error_;
};

}  // namespace

TEST_F(DataTest, AStatementWhoseSessionDiesUnderItIsNotSentAgain) {
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('kept', 1)");
    const QString warmInsert = "INSERT INTO dt_items (Name, Qty) VALUES (?, ?)";
    conn.Execute(warmInsert, {"warm", 1});  // prepared now, so the next run of it waits in its execution
    struct Case {
        const char* what;
        QString sql;
        QVariantList params;
        bool maySave;
    } cases[] = {
        // A read killed on purpose (the process list's kill of a long statement) is not started again.
        {"a read", "SELECT COUNT(*) FROM dt_items WHERE Name = 'kept'", {}, false},
        {"a prepared insert", warmInsert, {"lost", 1}, true},
        {"a plain update", "UPDATE dt_items SET Note = 'lost' WHERE Name = 'kept'", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 before = conn.serverThreadId();
        KillWhileWaiting killer(before);
        int error = 0;
        QString text;
        try {
            conn.Query(c.sql, c.params);
        } catch (const DbError& e) {
            error = e.number();
            text = e.description();
        }
        EXPECT_EQ(killer.finish().toStdString(), "");
        EXPECT_EQ(error, 2013);
        EXPECT_TRUE(text.contains("not run again")) << text.toStdString();
        EXPECT_EQ(text.contains("may have been carried out"), c.maySave) << text.toStdString();
        EXPECT_NE(conn.serverThreadId(), before);  // and the connection goes on
    }
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_items WHERE Name = 'lost' OR Note = 'lost'").Fields(0).toInt(), 0);
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_items WHERE Name = 'warm'").Fields(0).toInt(), 1);
}

TEST_F(DataTest, AReconnectGoesBackToTheDatabaseTheSessionHadMovedTo) {
    // The schema tool moves its session to the year database it builds; a table made after a reconnect
    // must not land in the database the connection was opened on.
    conn.Execute("USE mysql");
    Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));
    const qint64 before = conn.serverThreadId();
    other.Execute("KILL " + QString::number(before));
    EXPECT_EQ(conn.Query("SELECT DATABASE()").Fields(0).toString(), "mysql");
    EXPECT_NE(conn.serverThreadId(), before);
}

TEST_F(DataTest, RecordsetWalksAndAddsRows) {
    for (int i = 1; i <= 3; ++i) conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES (?, ?)", {QString("n%1").arg(i), i});
    Recordset rs;
    rs.Open("SELECT * FROM dt_items WHERE Qty >= ? ORDER BY Qty", conn, {2});
    EXPECT_EQ(rs.RecordCount(), 2);
    // Statements may run while a result is being walked.
    int seen = 0;
    for (; !rs.eof(); rs.MoveNext()) {
        conn.Execute("UPDATE dt_items SET Note = 'seen' WHERE ID = ?", {rs.Fields("ID")});
        ++seen;
    }
    EXPECT_EQ(seen, 2);
    EXPECT_THROW(rs.Fields("Name"), DbError);  // past the last row
    rs.Close();
    EXPECT_THROW(rs.eof(), DbError);

    Recordset t;
    t.OpenTable("dt_items", conn);
    t.AddNew();
    t.setField("Name", "added");
    t.setField("qty", 9);
    t.Update();
    EXPECT_EQ(conn.Query("SELECT Qty FROM dt_items WHERE Name = ?", {"added"}).Fields(0).toInt(), 9);
}

TEST_F(DataTest, PreparedStatementsAreReusedAndSurviveOtherSessionsSchemaChanges) {
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES (?, ?)", {"a", 1});
    const qint64 before = data::prepareCount();
    for (int i = 0; i < 5; ++i) conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES (?, ?)", {"b", i});
    EXPECT_EQ(data::prepareCount() - before, 0);  // prepared by the first insert, then reused
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_items WHERE Name = ?", {"b"}).Fields(0).toInt(), 5);

    EXPECT_EQ(conn.Query("SELECT * FROM dt_items WHERE Name = ?", {"a"}).FieldCount(), 4);
    Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));
    other.Execute("ALTER TABLE dt_items ADD COLUMN Extra VARCHAR(10) DEFAULT 'x'");
    Recordset rs = conn.Query("SELECT * FROM dt_items WHERE Name = ?", {"a"});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields("Name").toString(), "a");
    EXPECT_EQ(rs.Fields("Extra").toString(), "x");
}
