#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <functional>
#include <QElapsedTimer>
#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <vector>
#include <thread>

#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "tests/support/TestDb.h"

using data::Connection;
using data::DbError;
using data::Recordset;
using data::Transaction;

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

// The names in dt_items, in key order, as another session sees them (committed rows only).
QStringList committedNames() {
    Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));
    QStringList names;
    for (Recordset rs = other.Query("SELECT Name FROM dt_items ORDER BY ID"); !rs.eof(); rs.MoveNext())
        names << rs.Fields(0).toString();
    return names;
}

// Ends the connection's server session from another one and waits until the server has let it go.
void killSession(Connection& victim) {
    const qint64 id = victim.serverThreadId();
    Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));
    other.Execute("KILL " + QString::number(id));
    QDeadlineTimer deadline(10000);
    while (other.Query("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?", {id}).Fields(0).toInt() > 0) {
        ASSERT_FALSE(deadline.hasExpired()) << "the killed session is still listed";
        QThread::yieldCurrentThread();
    }
}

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

TEST(ConnectionString, AValueInBracesIsTakenWholeAndQuotingGivesEveryPasswordBack) {
    for (const QString pw : {"plain", "se;cret", "a=b", " lead", "trail ", "br{ace}}s}", "q\"u'o te", ";", "}", ""}) {
        const auto p = data::parseConnectionString("Uid=" + data::quoteConnectionValue("u;1") +
                                                   ";PWD=" + data::quoteConnectionValue(pw) + ";Port=3307");
        EXPECT_EQ(p.password, pw) << pw.toStdString();
        EXPECT_EQ(p.user, "u;1");
        EXPECT_EQ(p.port, 3307);
    }
    EXPECT_EQ(data::quoteConnectionValue("kublanex7142"), "kublanex7142");
    EXPECT_EQ(data::quoteConnectionValue("a;b}"), "{a;b}}}");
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

TEST_F(DataTest, StatementPiecesBindRowsListsAndTypedLikeTexts) {
    const QStringList names{"50%", "5_0", "a\\b", "500"};
    QVariantList rows;
    for (const QString& n : names) rows << n << 1;
    EXPECT_EQ(conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES " + data::PlaceholderRows(names.size(), 2), rows), 4);

    auto namesWhere = [&](const QString& condition, const QVariantList& params) {
        QStringList found;
        for (Recordset rs = conn.Query("SELECT Name FROM dt_items WHERE " + condition + " ORDER BY ID", params);
             !rs.eof(); rs.MoveNext())
            found << rs.Fields(0).toString();
        return found;
    };
    EXPECT_EQ(namesWhere("Name IN (" + data::Placeholders(2) + ")", {"500", "5_0"}), (QStringList{"5_0", "500"}));
    EXPECT_EQ(namesWhere("Name IN (" + data::Placeholders(1) + ")", {"a\\b"}), QStringList{"a\\b"});

    // What is typed is found as typed: a wildcard character typed is no wildcard.
    const struct {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"0%", {"50%"}},
        {"_", {"5_0"}},
        {"\\", {"a\\b"}},
        {"5%0", {}},
        {"0", {"50%", "5_0", "500"}},
        {"", names},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesWhere("Name LIKE ?", {data::LikeContains(c.typed)}), c.found) << c.typed;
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

TEST_F(DataTest, AGuardKeepsOnlyWhatItCommits) {
    struct Case {
        const char* what;
        std::function<void(Connection&)> save;  // writes "row" inside a guard
        QStringList kept;
    };
    const Case cases[] = {
        {"committed", [](Connection& c) {
             Transaction t(c);
             c.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('row', 1)");
             t.commit();
         }, {"row"}},
        {"left without a commit", [](Connection& c) {
             Transaction t(c);
             c.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('row', 1)");
         }, {}},
        {"a later statement failed", [](Connection& c) {
             try {
                 Transaction t(c);
                 c.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('row', 1)");
                 c.Execute("INSERT INTO dt_items (ID, Name, Qty) VALUES (NULL, NULL, NULL)");  // NOT NULL Name
                 t.commit();
             } catch (const DbError&) {
             }
         }, {}},
        {"rolled back early", [](Connection& c) {
             Transaction t(c);
             c.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('row', 1)");
             t.rollback();
             c.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('after', 1)");  // outside any transaction
         }, {"after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        conn.Execute("DELETE FROM dt_items");
        c.save(conn);
        EXPECT_FALSE(conn.transactionPending());
        EXPECT_EQ(committedNames(), c.kept);
    }
}

TEST_F(DataTest, AGuardInsideAnOpenTransactionNeverEndsIt) {
    struct Case {
        const char* what;
        bool innerCommits;
        bool outerCommits;
        QStringList kept;
    };
    const Case cases[] = {
        {"inner undone, outer kept", false, true, {"outer", "outer again"}},
        {"inner kept with the outer", true, true, {"outer", "inner", "outer again"}},
        {"the outer undoes the inner's commit too", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        conn.Execute("DELETE FROM dt_items");
        {
            Transaction outer(conn);
            EXPECT_FALSE(outer.nested());
            conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('outer', 1)");
            {
                Transaction inner(conn);
                EXPECT_TRUE(inner.nested());
                conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('inner', 1)");
                if (c.innerCommits) inner.commit();
            }
            ASSERT_TRUE(conn.inTransaction()) << "the helper's guard ended its caller's transaction";
            EXPECT_EQ(committedNames(), QStringList()) << "nothing is committed before the owner commits";
            conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('outer again', 1)");
            if (c.outerCommits) outer.commit();
        }
        EXPECT_FALSE(conn.transactionPending());
        EXPECT_EQ(committedNames(), c.kept);
    }
    // A plain begin inside an open transaction would commit it on the server: refused.
    Transaction t(conn);
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('pending', 1)");
    EXPECT_THROW(conn.BeginTrans(), DbError);
    EXPECT_TRUE(conn.inTransaction());
    EXPECT_FALSE(committedNames().contains("pending"));
}

TEST_F(DataTest, AGuardWhoseTransactionTheServerLostEndsQuietlyAndTheConnectionWorksOn) {
    {
        Transaction outer(conn);
        conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('first half', 1)");
        killSession(conn);
        EXPECT_THROW(conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('second half', 1)"), DbError);
        EXPECT_TRUE(conn.transactionPending());
        // A helper's guard cannot start afresh under its owner: it fails, and so does a commit.
        EXPECT_THROW(Transaction inner(conn), DbError);
        EXPECT_THROW(outer.commit(), DbError);
    }  // the owner's guard lets the lost transaction go, without throwing
    EXPECT_FALSE(conn.transactionPending());
    {
        Transaction again(conn);
        conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('saved again', 1)");
        again.commit();
    }
    EXPECT_EQ(committedNames(), QStringList{"saved again"});
}

TEST_F(DataTest, ADeadlockVictimsTransactionCountsAsLostUntilItsOwnerRollsBack) {
    conn.Execute("ALTER TABLE dt_items ADD UNIQUE INDEX (Name)");  // each update locks its own row only
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('one', 1), ('two', 1)");
    const qint64 victim = conn.serverThreadId();
    conn.BeginTrans();
    conn.Execute("UPDATE dt_items SET Qty = 2 WHERE Name = 'one'");
    std::promise<void> holding;
    std::future<void> held = holding.get_future();
    QString otherError;
    // The other side writes more rows, so the server picks this connection as the victim.
    std::thread other([&] {
        try {
            Connection c;
            c.Open(testdb::serverParams(testdb::suiteDatabase()));
            c.BeginTrans();
            c.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('z1', 1), ('z2', 1), ('z3', 1), ('z4', 1)");
            c.Execute("UPDATE dt_items SET Qty = 3 WHERE Name = 'two'");
            holding.set_value();
            c.Execute("UPDATE dt_items SET Qty = 3 WHERE Name = 'one'");  // waits for the victim's row
            c.CommitTrans();
        } catch (const DbError& e) {
            otherError = e.description();
            try { holding.set_value(); } catch (const std::future_error&) {}
        }
    });
    held.wait();
    Connection watch;
    watch.Open(testdb::serverParams(testdb::suiteDatabase()));
    ASSERT_TRUE(testdb::waitFor([&] {
        return watch.Query("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = DATABASE() AND "
                           "ID NOT IN (?, CONNECTION_ID()) AND COMMAND <> 'Sleep'", {victim})
                   .Fields(0).toInt() == 1;
    })) << otherError.toStdString();
    EXPECT_EQ(errorOf([&] { conn.Execute("UPDATE dt_items SET Qty = 2 WHERE Name = 'two'"); }), 1213);
    other.join();
    EXPECT_EQ(otherError.toStdString(), "");
    // The server undid the whole transaction: nothing more may run as if it were still open.
    EXPECT_TRUE(conn.transactionLost());
    EXPECT_NE(errorOf([&] { conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('after', 1)"); }), 0);
    EXPECT_NE(errorOf([&] { conn.CommitTrans(); }), 0);
    conn.RollbackTrans();
    EXPECT_FALSE(conn.transactionPending());
    EXPECT_EQ(conn.Query("SELECT Qty FROM dt_items WHERE Name = 'one'").Fields(0).toInt(), 3);
    EXPECT_EQ(committedNames().size(), 6);
}

namespace {

// Whether the server session `id` has been held up in an update for a while (waiting for a row lock:
// nothing else keeps an update of two rows that long).
bool waitsForALock(Connection& watch, qint64 id) {
    return watch.Query("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ? AND INFO LIKE 'UPDATE%' AND "
                       "TIME_MS > 300", {id}).Fields(0).toInt() == 1;
}

// The deadlocks the server has ended since it started.
int deadlocks() {
    return testdb::scalar("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = "
                          "'INNODB_DEADLOCKS'").toInt();
}

// Another workstation that writes more rows than `victim` (so the server picks `victim` when they
// deadlock): it takes the row 'two', then asks for 'one', and commits once it has it. start() returns
// when it holds 'two' and has begun to wait for 'one' (held by the victim); when `victimWaits`, it asks
// for 'one' only once the victim waits for 'two'.
class Crossing {
public:
    Crossing(qint64 victim, bool victimWaits) {
        static int crossings = 0;
        const QString mine = "z" + QString::number(++crossings) + "-";
        std::future<void> held = holding_.get_future();
        thread_ = std::thread([this, victim, victimWaits, mine] {
            try {
                Connection c;
                c.Open(testdb::serverParams(testdb::suiteDatabase()));
                Connection watch;
                watch.Open(testdb::serverParams(testdb::suiteDatabase()));
                c.BeginTrans();
                c.Execute("INSERT INTO dt_items (Name, Qty) VALUES (?, 9), (?, 9), (?, 9), (?, 9)",
                          {mine + "1", mine + "2", mine + "3", mine + "4"});
                c.Execute("UPDATE dt_items SET Qty = 9 WHERE Name = 'two'");
                id_ = c.serverThreadId();
                holding_.set_value();
                if (victimWaits && !testdb::waitFor([&] { return waitsForALock(watch, victim); }))
                    throw DbError(-1, "the victim never waited");
                c.Execute("UPDATE dt_items SET Qty = 9 WHERE Name = 'one'");
                c.CommitTrans();
            } catch (const std::exception& e) {
                error_ = e.what();
                failed_ = true;
                try { holding_.set_value(); } catch (const std::future_error&) {}
            }
        });
        held.wait();
        if (!victimWaits) {
            Connection watch;
            watch.Open(testdb::serverParams(testdb::suiteDatabase()));
            testdb::waitFor([&] { return failed_ || waitsForALock(watch, id_); });
        }
    }
    ~Crossing() { join(); }
    void join() {
        if (thread_.joinable()) thread_.join();
    }
    const std::string& error() const { return error_; }

private:
    std::promise<void> holding_;
    std::thread thread_;
    std::atomic<qint64> id_{0};
    std::atomic<bool> failed_{false};
    std::string error_;
};

}  // namespace

// A unit of work the server undoes as a deadlock's victim runs once more, from its start, and is kept
// once; a second deadlock, or one inside a transaction the caller opened, reaches the caller with
// nothing of the unit kept.
TEST_F(DataTest, AUnitOfWorkChosenAsADeadlocksVictimRunsOnceMore) {
    struct Case {
        const char* what;
        bool callersTransaction;
        int deadlocks;
        int runs;
        int error;
        QStringList kept;  // the unit's rows, as committed
    };
    const Case cases[] = {
        {"one deadlock", false, 1, 2, 0, {"unit 2"}},
        {"a deadlock at each run", false, 2, 2, 1213, {}},
        {"inside the caller's transaction", true, 1, 1, 1213, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        conn.Execute("DROP TABLE dt_items");
        conn.Execute("CREATE TABLE dt_items (ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, Name VARCHAR(50) NOT NULL,"
                     " Qty INT NOT NULL, Note VARCHAR(50), UNIQUE INDEX (Name)) ENGINE=InnoDB");
        conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('one', 1), ('two', 1)");
        const qint64 self = conn.serverThreadId();
        const int before = deadlocks();
        std::vector<std::unique_ptr<Crossing>> others;
        int runs = 0;
        const int error = errorOf([&] {
            std::optional<Transaction> callers;
            if (c.callersTransaction) callers.emplace(conn);
            data::runTransaction(conn, [&] {
                ++runs;
                conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES (?, 1)", {"unit " + QString::number(runs)});
                conn.Execute("UPDATE dt_items SET Qty = 2 WHERE Name = 'one'");
                if (runs <= c.deadlocks) others.push_back(std::make_unique<Crossing>(self, false));
                conn.Execute("UPDATE dt_items SET Qty = 2 WHERE Name = 'two'");
            });
            if (callers) callers->commit();
        });
        for (auto& o : others) {
            o->join();
            EXPECT_EQ(o->error(), "");
        }
        EXPECT_GE(deadlocks() - before, c.deadlocks) << "the server ended as many deadlocks (other suites' too)";
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(conn.transactionPending());
        QStringList kept;
        for (const QString& n : committedNames())
            if (n.startsWith("unit")) kept << n;
        EXPECT_EQ(kept, c.kept);
    }
}

// A statement that is its own unit (no transaction open) is sent again after a deadlock.
TEST_F(DataTest, AStatementOnItsOwnChosenAsADeadlocksVictimIsSentOnceMore) {
    conn.Execute("ALTER TABLE dt_items ADD UNIQUE INDEX (Name)");
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('one', 1), ('two', 1)");
    const int before = deadlocks();
    Crossing other(conn.serverThreadId(), /*victimWaits=*/true);
    // Locks 'one', then waits for 'two', which the other holds while it asks for 'one'.
    EXPECT_EQ(errorOf([&] { data::executeUnit(conn, "UPDATE dt_items SET Qty = Qty + 1 WHERE Name IN ('one', 'two')"); }), 0);
    other.join();
    EXPECT_EQ(other.error(), "");
    EXPECT_GE(deadlocks() - before, 1);
    EXPECT_EQ(conn.Query("SELECT GROUP_CONCAT(Qty ORDER BY Name) FROM dt_items WHERE Name IN ('one', 'two')")
                  .Fields(0).toString(),
              "10,10");
}

class DatesTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        conn.Execute("DROP TABLE IF EXISTS dt_dates");
        conn.Execute("CREATE TABLE dt_dates (ID INT PRIMARY KEY, D DATE, DT DATETIME, TS TIMESTAMP NULL DEFAULT NULL,"
                     " DT3 DATETIME(3), T TIME) ENGINE=InnoDB");
        conn.Execute("INSERT INTO dt_dates VALUES (1, '2017-07-01', '2017-07-02 10:11:12', '2017-07-03 13:14:15',"
                     " '2017-07-04 23:59:58.345', '09:08:07'), (2, NULL, NULL, NULL, NULL, NULL)");
    }
};

// What every way of reading a row must give for the two rows above.
void expectDateRow(const Recordset& rs, int id, const std::string& path) {
    SCOPED_TRACE(path + ", row " + std::to_string(id));
    const QStringList cols{"D", "DT", "TS", "DT3", "T"};
    if (id == 2) {
        for (const QString& c : cols) EXPECT_TRUE(rs.Fields(c).isNull()) << c.toStdString();
        return;
    }
    EXPECT_EQ(rs.Fields("D"), QVariant(QDate(2017, 7, 1)));
    EXPECT_EQ(rs.Fields("DT"), QVariant(QDateTime(QDate(2017, 7, 2), QTime(10, 11, 12))));
    EXPECT_EQ(rs.Fields("TS"), QVariant(QDateTime(QDate(2017, 7, 3), QTime(13, 14, 15))));
    EXPECT_EQ(rs.Fields("DT3"), QVariant(QDateTime(QDate(2017, 7, 4), QTime(23, 59, 58, 345))));
    EXPECT_EQ(rs.Fields("DT").toDateTime().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(rs.Fields("T").toString(), "09:08:07");
    EXPECT_EQ(rs.Fields("D").toDate().toString("dd/MM/yyyy"), "01/07/2017");
}

TEST_F(DatesTest, DatesReadAlikeThroughEveryPath) {
    const QString cols = "SELECT D, DT, TS, DT3, T FROM dt_dates ";
    for (int id : {1, 2}) {
        expectDateRow(conn.Query(cols + "WHERE ID = " + QString::number(id)), id, "plain");
        expectDateRow(conn.Query(cols + "WHERE ID = ?", {id}), id, "bound");
        expectDateRow(conn.Query(cols + "WHERE ID = ?", {id}), id, "bound, prepared before");
        expectDateRow(conn.Query(cols + "WHERE ID = ? AND ? = ?", {id, "x", QString("x")}), id, "three bound values");
        Recordset rs;
        rs.Open(cols + "WHERE ID = ?", conn, {id});
        expectDateRow(rs, id, "recordset");
    }
    // Dates the server computes, and bound dates compared with stored ones.
    Recordset now = conn.Query("SELECT NOW() AS N, CURDATE() AS C FROM dt_dates WHERE ID = ?", {1});
    EXPECT_TRUE(now.Fields("N").toDateTime().isValid());
    EXPECT_EQ(now.Fields("C").toDate(), now.Fields("N").toDate());
    EXPECT_EQ(conn.Query("SELECT ID FROM dt_dates WHERE D = ? AND DT > ?",
                         {QDate(2017, 7, 1), QDateTime(QDate(2017, 7, 2), QTime(10, 11, 11))}).RecordCount(), 1);
    // A table that gains a date column under a query prepared before reads it too.
    Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));
    other.Execute("ALTER TABLE dt_dates ADD COLUMN Later DATETIME DEFAULT '2018-06-30 08:00:00'");
    EXPECT_EQ(conn.Query("SELECT * FROM dt_dates WHERE ID = ?", {1}).Fields("Later"),
              QVariant(QDateTime(QDate(2018, 6, 30), QTime(8, 0))));
}

TEST_F(DatesTest, BoundDatesAreStoredAsGiven) {
    conn.Execute("INSERT INTO dt_dates (ID, D, DT, TS) VALUES (?, ?, ?, ?)",
                 {3, QDate(2018, 1, 31), QDateTime(QDate(2018, 2, 1), QTime(7, 5, 3)),
                  QDateTime(QDate(2018, 2, 2), QTime(0, 0, 1))});
    Recordset rs = conn.Query("SELECT CAST(D AS CHAR), CAST(DT AS CHAR), CAST(TS AS CHAR) FROM dt_dates WHERE ID = 3");
    EXPECT_EQ(rs.Fields(0).toString(), "2018-01-31");
    EXPECT_EQ(rs.Fields(1).toString(), "2018-02-01 07:05:03");
    EXPECT_EQ(rs.Fields(2).toString(), "2018-02-02 00:00:01");
}

TEST_F(DataTest, ValuesComputedFromBoundValuesComeBackWhole) {
    // Once prepared on the server, a result of unknown width lost its row without an error.
    const QString text = "Report is already printed on ";
    for (int round = 0; round < 2; ++round) {
        Recordset rs = conn.Query("SELECT CONCAT(?, 'x') AS A, UPPER(?) AS B, ? AS C", {text, "o'brien", 7});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Fields("A").toString(), text + "x");
        EXPECT_EQ(rs.Fields("B").toString(), "O'BRIEN");
        EXPECT_EQ(rs.Fields("C").toInt(), 7);
    }
    // A bound text compared with a column of the old single-byte tables.
    conn.Execute("CREATE OR REPLACE TABLE dt_old (Name VARCHAR(20)) DEFAULT CHARSET=latin1");
    conn.Execute("INSERT INTO dt_old VALUES ('Ümit'), ('Admin')");
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_old WHERE Name = ?", {"ümit"}).Fields(0).toInt(), 1);
    EXPECT_EQ(conn.Query("SELECT Name FROM dt_old WHERE Name LIKE ?", {"ad%"}).Fields(0).toString(), "Admin");
    // A failed read is an error, not an empty result, and the statement works again once fixed.
    EXPECT_EQ(errorOf([&] { conn.Query("SELECT COUNT(*) FROM dt_gone WHERE ID = ?", {1}); }), 1146);
    conn.Execute("CREATE TABLE dt_gone (ID INT)");
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_gone WHERE ID = ?", {1}).Fields(0).toInt(), 0);
    conn.Execute("DROP TABLE dt_gone");
}

// Which bound value goes into which column, read from the statement: only a lone "?" is matched.
TEST(TextWidths, BoundValuesAreMatchedToTheirColumns) {
    struct Case {
        const char* sql;
        const char* table;
        QStringList at;
    };
    const Case cases[] = {
        {"insert into T (a, `b`, c) values (?, ?, ?)", "T", {"a", "b", "c"}},
        {"INSERT INTO db1.T (a,b) VALUES (?,'x?'),(?,?)", "T", {"a", "a", "b"}},
        {"insert into T (a,b,c) values (?, CONCAT(?, ?), NOW())", "T", {"a", "", ""}},
        {"insert into T (a,b) values ( ?,? ) on duplicate key update b = ?", "T", {"a", "b"}},
        {"REPLACE INTO T (a) VALUE (?)", "T", {"a"}},
        {"insert into T (a) select x from U where y = ?", "T", {}},
        {"INSERT INTO T (a, b, c, d) SELECT ?, x, CONCAT(?, y), ? FROM U WHERE z = ?", "T", {"a", "", "d"}},
        {"insert into T (a,b) (select distinct ?, (select ? from V) from U)", "T", {"a", ""}},
        {"update T set a = ?, b = IFNULL(?, 0), T.c=? where d = ? and e = ?", "T", {"a", "", "c"}},
        {"UPDATE T X SET X.a = ? WHERE (b = ?)", "T", {"a"}},
        {"update T set a = 'it''s ?', b = ? where c = ?", "T", {"b"}},
        {"update T inner join U on T.k = U.k set T.a = ?", "", {}},
        {"select ? from T", "", {}},
    };
    for (const Case& c : cases) {
        const data::BoundColumns b = data::boundColumns(c.sql);
        EXPECT_EQ(b.table, c.table) << c.sql;
        EXPECT_EQ(QStringList(b.at.begin(), b.at.end()), c.at) << c.sql;
    }
    EXPECT_EQ(data::boundColumns("insert into db1.T (a) values (?)").database, "db1");
}

// What a number column can take, as the server would store it without a word: its range exactly for
// whole numbers, texts only when they are numbers (or empty, stored as 0).
TEST(NumberRooms, AValueFitsWhereTheServerWouldStoreItAsSent) {
    using data::NumberFit;
    const data::NumberRoom whole = data::numberRoom("int", 10, 0, "int(11)");
    const data::NumberRoom tiny = data::numberRoom("tinyint", 3, 0, "tinyint(3) unsigned");
    const data::NumberRoom big = data::numberRoom("bigint", 20, 0, "bigint(20) unsigned");
    const data::NumberRoom amount = data::numberRoom("decimal", 10, 2, "decimal(10,2)");
    const data::NumberRoom real = data::numberRoom("double", 22, 0, "double");
    const data::NumberRoom wholeReal = data::numberRoom("double", 11, 0, "double(11,0)");
    const data::NumberRoom wholeAmount = data::numberRoom("decimal", 10, 0, "decimal(10,0)");
    const data::NumberRoom realAmount = data::numberRoom("double", 12, 2, "double(12,2)");
    struct Case {
        const data::NumberRoom& room;
        QVariant value;
        NumberFit fit;
    };
    const Case cases[] = {
        {whole, 2147483647, NumberFit::Fits},
        {whole, qlonglong(2147483648LL), NumberFit::OutOfRange},
        {whole, qlonglong(-2147483648LL), NumberFit::Fits},
        {whole, qlonglong(-2147483649LL), NumberFit::OutOfRange},
        {whole, 2147483646.6, NumberFit::Fits},  // rounded to 2147483647
        {whole, 2147483647.6, NumberFit::OutOfRange},
        {whole, "99999999999", NumberFit::OutOfRange},
        {whole, " 12 ", NumberFit::Fits},
        {whole, "+5", NumberFit::Fits},
        {whole, "1e3", NumberFit::Fits},
        {whole, ".5", NumberFit::Fits},
        {whole, "", NumberFit::Fits},
        {whole, "   ", NumberFit::Fits},
        {whole, "1,5", NumberFit::NotANumber},
        {whole, "1,000", NumberFit::NotANumber},
        {whole, "12abc", NumberFit::NotANumber},
        {whole, "0x10", NumberFit::NotANumber},
        {whole, QVariant(), NumberFit::Fits},
        {tiny, 255, NumberFit::Fits},
        {tiny, 256, NumberFit::OutOfRange},
        {tiny, -1, NumberFit::OutOfRange},
        {tiny, "-1", NumberFit::OutOfRange},
        {big, qulonglong(18446744073709551615ULL), NumberFit::Fits},
        {big, "18446744073709551615", NumberFit::Fits},
        {big, qlonglong(-1), NumberFit::OutOfRange},
        {amount, 99999999.99, NumberFit::Fits},
        {amount, 100000000.0, NumberFit::OutOfRange},
        {amount, "-99999999.5", NumberFit::Fits},
        {amount, 12.345, NumberFit::Fits},  // rounded to its scale
        {amount, "abc", NumberFit::NotANumber},
        {real, 1e300, NumberFit::Fits},
        {real, "x1", NumberFit::NotANumber},
        {whole, 3.0, NumberFit::Fits},
        {tiny, -0.0, NumberFit::Fits},
        {tiny, -0.4, NumberFit::Fits},  // rounded to 0
        {tiny, 255.4, NumberFit::Fits},
        {tiny, 255.5, NumberFit::OutOfRange},
        {whole, 1e15, NumberFit::OutOfRange},
        {big, 1e19, NumberFit::Fits},
        {whole, "5.", NumberFit::Fits},
        {whole, "-.5", NumberFit::Fits},
        {whole, "1E+2", NumberFit::Fits},
        {whole, ".", NumberFit::NotANumber},
        {whole, "1e", NumberFit::NotANumber},
        {whole, "e5", NumberFit::NotANumber},
        {whole, "1 2", NumberFit::NotANumber},
        {whole, "--1", NumberFit::NotANumber},
        // Columns declared without digits after the point take no fraction, as sent or as text.
        {wholeReal, 300, NumberFit::Fits},
        {wholeReal, 300.0, NumberFit::Fits},
        {wholeReal, 2.5, NumberFit::NotWhole},
        {wholeReal, "2.5", NumberFit::NotWhole},
        {wholeReal, -0.5, NumberFit::NotWhole},
        {wholeReal, 0.1 * 3000, NumberFit::Fits},  // 300.00000000000006: arithmetic, not a fraction
        {wholeReal, "", NumberFit::Fits},
        {wholeAmount, 12.5, NumberFit::NotWhole},
        {wholeAmount, "12", NumberFit::Fits},
        {wholeAmount, 1e10, NumberFit::OutOfRange},
        {realAmount, 12.345, NumberFit::Fits},
        {real, 2.5, NumberFit::Fits},
    };
    for (const Case& c : cases) {
        QString why;
        EXPECT_EQ(data::numberFits(c.room, c.value, &why), c.fit) << c.value.toString().toStdString();
        EXPECT_EQ(why.isEmpty(), c.fit == NumberFit::Fits) << why.toStdString();
    }
    EXPECT_EQ(data::numberRoom("date", 0, 0, "date").kind, data::NumberRoom::None);
}

TEST(StatementWords, TheFirstWordIsReadAfterBlanksAndTheParenthesesAllowed) {
    using namespace Qt::Literals::StringLiterals;
    const struct {
        const char* sql;
        int parens;
        bool select;
    } cases[] = {
        {"SELECT 1", 0, true},      {"  select\n1", 0, true},  {"\t\r\nSeLeCt*", 0, true},
        {"(SELECT 1)", 0, false},   {"(SELECT 1)", 1, true},   {"( ( select 1))", 1, false},
        {"( ( select 1))", 2, true}, {"SELECTED", 0, false},   {"SELECT_1", 0, false},
        {"SELECT1", 0, false},      {"", 0, false},            {"   ", 0, false},
        {"INSERT INTO t SELECT 1", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::startsWithWord(c.sql, c.parens, {"SHOW"_L1, "SELECT"_L1}), c.select) << c.sql << " " << c.parens;
}

// A text longer than its column is refused before anything is sent, naming the column, whichever
// way it comes (a lone insert, one row of many, an update, a recordset's new row); blanks at the end
// that the server would cut without a word, and texts that fit, go through.
TEST_F(DataTest, ATextLongerThanItsColumnIsRefusedBeforeWritingAndNamesTheColumn) {
    conn.Execute("DROP TABLE IF EXISTS dt_wide");
    conn.Execute("CREATE TABLE dt_wide (ID INT AUTO_INCREMENT PRIMARY KEY, Code CHAR(3), Name VARCHAR(5), "
                 "Body TEXT, Qty INT)");
    const QString body(70000, 'b');
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* column;  // nullptr: accepted
    };
    const Case cases[] = {
        {"name of 6", [&] { conn.Execute("INSERT INTO dt_wide (Name, Qty) VALUES (?, ?)", {"abcdef", 1}); }, "Name"},
        {"second row", [&] { conn.Execute("INSERT INTO dt_wide (Name) VALUES (?), (?)", {"ab", "abcdef"}); }, "Name"},
        {"update", [&] { conn.Execute("UPDATE dt_wide SET Code = ? WHERE ID = ?", {"ABCD", 1}); }, "Code"},
        {"text of 70000 bytes", [&] { conn.Execute("INSERT INTO dt_wide (Body) VALUES (?)", {body}); }, "Body"},
        {"recordset", [&] {
             Recordset rs;
             rs.OpenTable("dt_wide", conn);
             rs.AddNew();
             rs.setField("Name", "toolong");
             rs.Update();
         }, "Name"},
        {"six letters of two bytes each", [&] { conn.Execute("INSERT INTO dt_wide (Name) VALUES (?)", {"ڈاکٹرز"}); }, "Name"},
        {"fits", [&] { conn.Execute("INSERT INTO dt_wide (Name, Code) VALUES (?, ?)", {"abcde", "ABC"}); }, nullptr},
        {"blanks at the end", [&] { conn.Execute("INSERT INTO dt_wide (Name) VALUES (?)", {"abcde   "}); }, nullptr},
        {"a number's text", [&] { conn.Execute("INSERT INTO dt_wide (Qty) VALUES (?)", {"1234567"}); }, nullptr},
        {"five letters", [&] { conn.Execute("INSERT INTO dt_wide (Name) VALUES (?)", {"ڈاکٹر"}); }, nullptr},
    };
    int accepted = 0;
    const qint64 id = conn.serverThreadId();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = testdb::count("dt_wide");
        try {
            c.write();
            EXPECT_EQ(c.column, nullptr) << "accepted";
            ++accepted;
        } catch (const DbError& e) {
            ASSERT_NE(c.column, nullptr) << e.description().toStdString();
            EXPECT_EQ(e.number(), 1406);
            EXPECT_TRUE(e.description().startsWith(QString("Data too long for column ") + c.column + ":"))
                << e.description().toStdString();
            EXPECT_EQ(testdb::count("dt_wide"), before) << "nothing written";
        }
    }
    EXPECT_EQ(testdb::count("dt_wide"), accepted);
    EXPECT_EQ(conn.serverThreadId(), id) << "a refusal leaves the session as it was";
    EXPECT_EQ(testdb::scalar("SELECT Name FROM dt_wide WHERE Name LIKE 'abcde%'").toString(), "abcde");

    // A column made wider is seen: the widths are read again after a change of the schema.
    conn.Execute("ALTER TABLE dt_wide MODIFY Name VARCHAR(10)");
    EXPECT_NO_THROW(conn.Execute("INSERT INTO dt_wide (Name) VALUES (?)", {"abcdef"}));
    EXPECT_EQ(conn.textWidth("dt_wide", "name").limit, 10);
    EXPECT_EQ(conn.textWidth("dt_wide", "Qty").limit, -1);
    conn.Execute("DROP TABLE dt_wide");
}

// A server lock lives and dies with its session: a session lost between GET_LOCK and the
// transaction it guards fails the save with the lost-connection message, writes nothing and
// connects again only once the lock is let go.
TEST_F(DataTest, ASessionLostWhileHoldingALockNeverGoesOnWithoutIt) {
    const QString name = testdb::suiteDatabase() + ".dt_items.Test";
    Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));
    {
        data::ServerLock lock(conn, name);
        ASSERT_EQ(other.Query("SELECT GET_LOCK(?, 0)", {name}).Fields(0).toInt(), 0) << "held";
        killSession(conn);
        // The killed session took the lock with it: another workstation may take it now.
        EXPECT_EQ(other.Query("SELECT GET_LOCK(?, 0)", {name}).Fields(0).toInt(), 1);
        other.Query("SELECT RELEASE_LOCK(?)", {name});
        try {
            Transaction t(conn);
            conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('unguarded', 1)");
            t.commit();
            ADD_FAILURE() << "the save went on without its lock";
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), 2013);
            EXPECT_TRUE(e.description().startsWith("Lost connection to the database server while holding the lock " +
                                                   name))
                << e.description().toStdString();
        }
        EXPECT_TRUE(conn.lockLost());
        EXPECT_EQ(errorOf([&] { conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('later', 1)"); }), 2013);
    }
    EXPECT_EQ(testdb::count("dt_items"), 0);
    // Let go: the next statement connects again.
    EXPECT_FALSE(conn.lockLost());
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('after', 1)");
    EXPECT_EQ(committedNames(), QStringList{"after"});
}

// A server that does not answer within the read time-out fails the statement as a lost connection.
TEST(ReadTimeout, AStatementLongerThanTheTimeOutFailsAsALostConnection) {
    data::ConnectionParams p = testdb::serverParams(testdb::suiteDatabase());
    p.readTimeoutSeconds = 1;
    Connection c;
    c.Open(p);
    QElapsedTimer t;
    t.start();
    try {
        c.Query("SELECT SLEEP(20)");
        ADD_FAILURE() << "no time-out";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), 2013) << e.description().toStdString();
        EXPECT_TRUE(e.description().startsWith("Lost connection to the database server while the statement ran"))
            << e.description().toStdString();
    }
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_EQ(c.Query("SELECT 1").Fields(0).toInt(), 1) << "the next statement connects again";
}

// A statement whose answer is long in coming says so after about two seconds, and again when the
// answer is in; a quick one says nothing.
TEST_F(DataTest, AStatementThatWaitsLongTellsTheWaitHook) {
    QStringList told;
    QElapsedTimer t;
    data::setWaitHook([&](bool waiting) { told << QString("%1 at %2").arg(waiting).arg(t.elapsed() / 500 * 500); });
    struct Reset {
        ~Reset() { data::setWaitHook(nullptr); }
    } reset;
    t.start();
    EXPECT_EQ(conn.Query("SELECT 7").Fields(0).toInt(), 7);
    EXPECT_TRUE(told.isEmpty()) << told.join(", ").toStdString();
    t.start();
    EXPECT_EQ(conn.Query("SELECT SLEEP(2.6), 8").Fields(1).toInt(), 8);
    EXPECT_EQ(told, (QStringList{"1 at 2000", "0 at 2500"}));
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES (?, ?)", {"after", 1});
    EXPECT_EQ(committedNames(), QStringList{"after"});
}

// A bound statement stays prepared on the session and runs again with each new set of values, of
// whatever types they come in, without the driver's reset before each execution.
class BoundAgainTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        conn.Execute("DROP TABLE IF EXISTS dt_kinds");
        conn.Execute("CREATE TABLE dt_kinds (ID INT AUTO_INCREMENT PRIMARY KEY, I INT, B BIGINT, F DOUBLE, S VARCHAR(20),"
                     " DT DATETIME(3), D DATE, T TIME, BL MEDIUMBLOB, FL FLOAT, DC DECIMAL(10,2), TI TINYINT UNSIGNED)"
                     " ENGINE=InnoDB");
    }
    const QString insert = "INSERT INTO dt_kinds (I, B, F, S, DT, D, T, BL) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
};

TEST_F(BoundAgainTest, OneStatementRunManyTimesStoresEachRowsValuesAsTyped) {
    const QDateTime dt(QDate(2019, 3, 4), QTime(5, 6, 7, 891));
    const QByteArray bytes = QByteArray("\x00\x01\xff'\\", 5).repeated(20000);
    struct Case {
        const char* what;
        QVariantList values;
        QVariantList back;  // as a plain read gives them; null: a NULL
    };
    const Case cases[] = {
        {"typed", {7, qint64(1) << 40, 2.5, "Ümit's", dt, QDate(2019, 3, 5), QTime(23, 59, 58), bytes},
         {7, qint64(1) << 40, 2.5, "Ümit's", dt, QDate(2019, 3, 5), "23:59:58", bytes}},
        {"all null", {QVariant(), QVariant(), QVariant(), QString(), QDateTime(), QDate(), QVariant(), QByteArray()},
         {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}},
        {"other types in the same places", {"12", 3u, 4, "", "2020-01-02 03:04:05", "2020-01-02", "01:02:03", "text"},
         {12, qint64(3), 4.0, "", QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)), QDate(2020, 1, 2), "01:02:03",
          QByteArray("text")}},
        {"negative and unsigned", {-5, quint64(9), -0.125, QString("a,b;c"), dt.addDays(1), QDate(1999, 12, 31),
                                   QTime(0, 0), QByteArray("")},
         {-5, qint64(9), -0.125, "a,b;c", dt.addDays(1), QDate(1999, 12, 31), "00:00:00", QByteArray("")}},
        {"true and false", {true, false, 1.0, 0, dt, QDate(2019, 3, 5), QTime(1, 2), QVariant()},
         {1, qint64(0), 1.0, "0", dt, QDate(2019, 3, 5), "01:02:00", QVariant()}},
    };
    qint64 prepares = -1;
    QVariant lastId;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(conn.Execute(insert, c.values), 1);
        EXPECT_EQ(conn.lastInsertId().typeId(), QMetaType::ULongLong);
        EXPECT_EQ(conn.lastInsertId().toLongLong(), lastId.toLongLong() + 1);
        lastId = conn.lastInsertId();
        const QString columns = "SELECT I, B, F, S, DT, D, T, BL, FL, DC, TI, F * 2 AS F2, CONCAT(S, %1) AS SX "
                                "FROM dt_kinds WHERE ID = %2";
        const Recordset rs = conn.Query(columns.arg("'!'", lastId.toString()));
        for (int i = 0; i < c.back.size(); ++i) {
            const QVariant got = rs.Fields(i);
            if (c.back[i].isNull()) {
                EXPECT_TRUE(got.isNull()) << rs.FieldName(i).toStdString();
                continue;
            }
            EXPECT_EQ(got, c.back[i]) << rs.FieldName(i).toStdString() << " = " << got.toString().toStdString();
        }
        // Read with bound values, the row comes typed as the plain read gives it.
        conn.Execute("UPDATE dt_kinds SET FL = ?, DC = ?, TI = ? WHERE ID = ?", {0.1, 12.345, 200, lastId});
        const Recordset plain = conn.Query(columns.arg("'!'", lastId.toString()));
        const Recordset bound = conn.Query(columns.arg("?", "?"), {"!", lastId});
        ASSERT_EQ(bound.RecordCount(), 1);
        for (int i = 0; i < plain.FieldCount(); ++i) {
            SCOPED_TRACE(plain.FieldName(i).toStdString());
            EXPECT_EQ(bound.FieldName(i), plain.FieldName(i));
            EXPECT_EQ(bound.Fields(i).typeId(), plain.Fields(i).typeId());
            EXPECT_EQ(bound.Fields(i).isNull(), plain.Fields(i).isNull());
            EXPECT_EQ(bound.Fields(i), plain.Fields(i)) << bound.Fields(i).toString().toStdString();
        }
        if (prepares < 0) prepares = data::prepareCount();
    }
    EXPECT_EQ(data::prepareCount() - prepares, 0) << "prepared for the first row, then run again as they stand";
    // Rows matched, again and again with other values; none, and no last key from an update.
    const QString update = "UPDATE dt_kinds SET S = ? WHERE I = ?";
    EXPECT_EQ(conn.Execute(update, {"same", 7}), 1);
    EXPECT_EQ(conn.Execute(update, {"same", 7}), 1);
    EXPECT_EQ(conn.Execute(update, {"x", 12}), 1);
    EXPECT_EQ(conn.Execute(update, {"x", 999}), 0);
    EXPECT_FALSE(conn.lastInsertId().isValid());
    EXPECT_EQ(conn.Execute("DELETE FROM dt_kinds WHERE I = ? OR I = ?", {7, -5}), 2);
    EXPECT_EQ(testdb::count("dt_kinds"), 3);
}

// Rows handed over one by one to a sink that reads on the same connection, the same query too.
TEST_F(BoundAgainTest, AQueryRunWhileItsOwnRowsAreHandedOverKeepsBoth) {
    for (int i = 1; i <= 3; ++i) conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES (?, ?)", {QString("n%1").arg(i), i});
    const QString read = "SELECT Name, Qty FROM dt_items WHERE Qty >= ? ORDER BY Qty";
    struct Sink : data::RowSink {
        Connection& conn;
        const QString& read;
        QStringList seen;
        explicit Sink(Connection& c, const QString& r) : conn(c), read(r) {}
        void begin(const QStringList& columns, int) override { seen << columns.join(","); }
        void row(QVariantList& values) override {
            const Recordset inner = conn.Query(read, {values[1].toInt() + 1});
            seen << values[0].toString() + ":" + QString::number(inner.RecordCount());
        }
    } sink(conn, read);
    conn.Query(read, {1}, sink);
    EXPECT_EQ(sink.seen, (QStringList{"Name,Qty", "n1:2", "n2:1", "n3:0"}));
    EXPECT_EQ(conn.Query(read, {2}).RecordCount(), 2);
}

TEST_F(BoundAgainTest, AnExecutionThatFailsLeavesTheNextOneWorking) {
    const QString insert = "INSERT INTO dt_items (ID, Name, Qty) VALUES (?, ?, ?)";
    struct Step {
        QVariantList values;
        int error;
        const char* text;  // how the server's message begins
    };
    const Step steps[] = {
        {{1, "one", 1}, 0, ""},
        {{1, "again", 1}, 1062, "Duplicate entry '1' for key 'PRIMARY'"},
        {{2, "two", 2}, 0, ""},
        {{3, QVariant(), 3}, 1048, "Column 'Name' cannot be null"},
        {{3, "three", 3}, 0, ""},
        {{3, "three", 3}, 1062, "Duplicate entry '3'"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.values[1].toString().toStdString());
        try {
            conn.Execute(insert, s.values);
            EXPECT_EQ(s.error, 0);
            EXPECT_EQ(conn.lastInsertId().toInt(), s.values[0].toInt());
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), s.error) << e.description().toStdString();
            EXPECT_TRUE(e.description().startsWith(s.text)) << e.description().toStdString();
        }
    }
    EXPECT_EQ(committedNames(), (QStringList{"one", "two", "three"}));
    // Inside a transaction a failed statement leaves the transaction open and the rest goes on.
    conn.BeginTrans();
    EXPECT_EQ(errorOf([&] { conn.Execute(insert, {2, "dup", 1}); }), 1062);
    conn.Execute(insert, {4, "four", 4});
    conn.CommitTrans();
    EXPECT_EQ(committedNames(), (QStringList{"one", "two", "three", "four"}));
}

TEST_F(BoundAgainTest, StatementsArePreparedAgainOnANewSession) {
    const QString insert = "INSERT INTO dt_items (Name, Qty) VALUES (?, ?)";
    struct Case {
        const char* what;
        std::function<void()> end;  // ends the session the statement was prepared on
    };
    const Case cases[] = {
        {"killed", [&] { killSession(conn); }},
        {"closed and opened", [&] {
             conn.Close();
             conn.Open(testdb::serverParams(testdb::suiteDatabase()));
         }},
        {"killed inside a transaction, rolled back", [&] {
             conn.BeginTrans();
             killSession(conn);
             EXPECT_EQ(errorOf([&] { conn.Execute(insert, {"lost", 1}); }), 2013);
             conn.RollbackTrans();
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        conn.Execute(insert, {QString("before %1").arg(++n), n});
        const qint64 before = conn.serverThreadId();
        c.end();
        const qint64 prepares = data::prepareCount();
        conn.Execute(insert, {QString("after %1").arg(n), n});
        EXPECT_EQ(data::prepareCount() - prepares, 1);
        EXPECT_NE(conn.serverThreadId(), before);
        EXPECT_EQ(conn.Execute("UPDATE dt_items SET Note = ? WHERE Qty = ?", {"seen", n}), 2);
    }
    EXPECT_EQ(testdb::count("dt_items", "Note = 'seen'"), 6);
    EXPECT_EQ(testdb::count("dt_items", "Name = 'lost'"), 0);
}

TEST_F(BoundAgainTest, AStatementWithRowsRunAsAStatementLeavesTheSessionFree) {
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('a', 1), ('b', 2), ('c', 3)");
    const QString read = "SELECT Name, Qty FROM dt_items WHERE Qty >= ?";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(conn.Execute(read, {round}), 0);
        EXPECT_EQ(conn.Execute("UPDATE dt_items SET Note = ? WHERE Qty = ?", {QString::number(round), round + 1}), 1);
        EXPECT_EQ(conn.Query(read, {round + 1}).RecordCount(), 3 - round);
    }
    EXPECT_EQ(conn.Query("SELECT GROUP_CONCAT(Note ORDER BY ID) FROM dt_items").Fields(0).toString(), "0,1,2");
}

// Every kind of write whose value the server would store otherwise than it was sent (a text cut to
// its column, a number clamped to its column's range) fails, naming the column and the row the
// server names; the rows the transaction wrote before it are undone with it, nothing is stored.
class ChangedValuesTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        conn.Execute("DROP TABLE IF EXISTS dt_vals");
        conn.Execute("DROP TABLE IF EXISTS dt_src");
        conn.Execute("CREATE TABLE dt_vals (ID INT AUTO_INCREMENT PRIMARY KEY, Name VARCHAR(5) NOT NULL, Qty INT NOT NULL,"
                     " Amount DECIMAL(10,2), Day DATE, Kind ENUM('in','out'), Latin VARCHAR(10) CHARACTER SET latin1)"
                     " ENGINE=InnoDB");
        conn.Execute("CREATE TABLE dt_src (ID INT PRIMARY KEY, Name VARCHAR(20), Qty BIGINT) ENGINE=InnoDB");
        conn.Execute("INSERT INTO dt_src VALUES (1, 'ab', 1), (2, 'abcd', 3000000000)");
    }
    void TearDown() override {
        conn.Execute("DROP TABLE IF EXISTS dt_vals");
        conn.Execute("DROP TABLE IF EXISTS dt_src");
    }
};

TEST_F(ChangedValuesTest, AWriteTheServerWouldStoreOtherwiseFailsNamingTheColumnAndNothingStays) {
    const qlonglong big = 99999999999LL;
    auto recordset = [&](const QVariant& name, const QVariant& qty) {
        Recordset rs;
        rs.OpenTable("dt_vals", conn);
        rs.AddNew();
        rs.setField("Name", name);
        rs.setField("Qty", qty);
        rs.Update();
    };
    struct Case {
        const char* what;
        std::function<void()> write;
        const char* column;
        int row;  // as the server names it; 0: none named
    };
    const Case cases[] = {
        {"bound insert, long text", [&] { conn.Execute("INSERT INTO dt_vals (Name, Qty) VALUES (?, ?)", {"abcdefgh", 1}); }, "Name", 1},
        {"bound insert, big number", [&] { conn.Execute("INSERT INTO dt_vals (Name, Qty) VALUES (?, ?)", {"ok", big}); }, "Qty", 1},
        {"second row of many, big number",
         [&] { conn.Execute("INSERT INTO dt_vals (Name, Qty) VALUES (?, ?), (?, ?)", {"a", 1, "b", -big}); }, "Qty", 2},
        {"inside an expression, long text",
         [&] { conn.Execute("INSERT INTO dt_vals (Name, Qty) VALUES (CONCAT(?, '-1'), IFNULL(?, 0))", {"abcd", 1}); }, "Name", 1},
        {"inside an expression, big number",
         [&] { conn.Execute("INSERT INTO dt_vals (Name, Qty) VALUES (CONCAT(?, '-1'), IFNULL(?, 0))", {"a", big}); }, "Qty", 1},
        {"insert select, long text",
         [&] { conn.Execute("INSERT INTO dt_vals (Name, Qty) SELECT CONCAT(Name, ?), 1 FROM dt_src ORDER BY ID", {"xy"}); }, "Name", 2},
        {"insert select, big number",
         [&] { conn.Execute("INSERT INTO dt_vals (Name, Qty) SELECT Name, Qty * ? FROM dt_src ORDER BY ID", {1}); }, "Qty", 2},
        {"multi-table update, long text",
         [&] { conn.Execute("UPDATE dt_vals v JOIN dt_src s ON s.ID = 2 SET v.Name = CONCAT(s.Name, ?)", {"xy"}); }, "Name", 1},
        {"multi-table update, big number",
         [&] { conn.Execute("UPDATE dt_vals v JOIN dt_src s ON s.ID = 2 SET v.Qty = s.Qty + ?", {1}); }, "Qty", 1},
        {"recordset, long text", [&] { recordset("abcdefgh", 1); }, "Name", 1},
        {"recordset, big number", [&] { recordset("ok", big); }, "Qty", 1},
        {"unbound, long text", [&] { conn.Execute("INSERT INTO dt_vals (Name, Qty) VALUES ('abcdefgh', 1)"); }, "Name", 1},
        {"unbound, big number", [&] { conn.Execute("UPDATE dt_vals SET Qty = 99999999999"); }, "Qty", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Transaction t(conn);
            conn.Execute("INSERT INTO dt_vals (Name, Qty) VALUES (?, ?)", {"first", 1});
            c.write();
            t.commit();
            ADD_FAILURE() << "stored";
        } catch (const data::ValueChanged& e) {
            EXPECT_EQ(e.column(), c.column);
            EXPECT_TRUE(e.number() == 1406 || e.number() == 1265 || e.number() == 1264) << e.number();
            EXPECT_TRUE(e.description().contains(c.column)) << e.description().toStdString();
            EXPECT_EQ(e.row(), c.row) << e.description().toStdString();
        }
        EXPECT_EQ(testdb::count("dt_vals"), 0) << "the transaction's earlier row undone";
    }
    // The connection goes on as before.
    conn.Execute("INSERT INTO dt_vals (Name, Qty) VALUES (?, ?)", {"after", 2});
    EXPECT_EQ(testdb::count("dt_vals"), 1);
}

// The conversions the program's statements rely on still store what was meant; the other changes
// of a value are refused as well. A clean write costs its one statement, a write with warnings one
// more (asking for them).
TEST_F(ChangedValuesTest, EachWarningIsJudgedByWhetherTheStoredValueIsTheOneMeant) {
    // (Bound: the columns' room is read here, once.)
    conn.Execute("INSERT INTO dt_vals (ID, Name, Qty, Day) VALUES (?, ?, ?, ?)", {100, "abc", 1, QDate(2017, 1, 1)});
    struct Case {
        const char* what;
        QString sql;
        QVariantList params;
        const char* stored;  // the stored row (ID 1), "Name|Qty|Amount|Day|Kind"; nullptr: refused
        int statements;      // round trips of the write: 0 when refused before it is sent
    };
    const QVariant none;
    const Case cases[] = {
        {"clean", "INSERT INTO dt_vals (ID, Name, Qty, Amount) VALUES (1, ?, ?, ?)", {"abc", 5, 2.5}, "abc|5|2.50||", 1},
        {"an empty box into a number", "INSERT INTO dt_vals (ID, Name, Qty, Amount) VALUES (1, ?, ?, ?)", {"a", "", " "},
         "a|0|0.00||", 2},
        {"a NOT NULL column left out", "INSERT INTO dt_vals (ID, Qty) VALUES (1, ?)", {3}, "|3|||", 2},
        {"NULL into NOT NULL columns of many rows", "INSERT INTO dt_vals (ID, Name, Qty) VALUES (1, ?, ?), (2, ?, ?)",
         {none, none, "b", 2}, "|0|||", 2},
        {"digits past the scale", "INSERT INTO dt_vals (ID, Name, Qty, Amount) VALUES (1, 'a', 1, ?)", {0.1 + 0.2},
         "a|1|0.30||", 2},
        {"blanks past the width", "INSERT INTO dt_vals (ID, Name, Qty) VALUES (1, CONCAT(?, '    '), 1)", {"abcd"},
         "abcd |1|||", 2},
        {"a time dropped from a date", "INSERT INTO dt_vals (ID, Name, Qty, Day) VALUES (1, 'a', 1, ?)",
         {"2017-05-04 10:11:12"}, "a|1||2017-05-04|", 2},
        {"an empty box into a date and a list", "INSERT INTO dt_vals (ID, Name, Qty, Day, Kind) VALUES (1, 'a', 1, ?, ?)",
         {"", ""}, "a|1||0000-00-00|", 2},
        {"stored texts compared with a number", "INSERT INTO dt_vals (ID, Name, Qty) SELECT 1, 'a', 1 FROM dt_vals WHERE Name <> ?",
         {7}, "a|1|||", 2},
        {"a text that is no number", "INSERT INTO dt_vals (ID, Name, Qty) VALUES (1, 'a', ?)", {"abc"}, nullptr, 0},
        {"a decimal comma", "INSERT INTO dt_vals (ID, Name, Qty) VALUES (1, 'a', ?)", {"1,5"}, nullptr, 0},
        {"a decimal comma inside an expression", "INSERT INTO dt_vals (ID, Name, Qty) VALUES (1, 'a', IFNULL(?, 0))",
         {"1,5"}, nullptr, 2},
        {"a decimal comma in a sum", "UPDATE dt_vals SET Qty = Qty - ? WHERE ID = 100", {"1,5"}, nullptr, 2},
        {"a typed date the comparison cannot read", "UPDATE dt_vals SET Qty = 2 WHERE Day < ?", {"04/05/2017"}, nullptr, 2},
        {"a letter the column cannot hold", "INSERT INTO dt_vals (ID, Name, Qty, Latin) VALUES (1, 'a', 1, ?)", {"ڈاکٹر"},
         nullptr, 2},
        {"not one of the list", "INSERT INTO dt_vals (ID, Name, Qty, Kind) VALUES (1, 'a', 1, ?)", {"up"}, nullptr, 2},
        {"no such date", "INSERT INTO dt_vals (ID, Name, Qty, Day) VALUES (1, 'a', 1, ?)", {"2017-02-30"}, nullptr, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 before = data::statementCount();
        bool refused = false;
        try {
            Transaction t(conn);
            conn.Execute(c.sql, c.params);
            t.commit();
        } catch (const data::ValueChanged& e) {
            refused = true;
            EXPECT_EQ(c.stored, nullptr) << e.description().toStdString();
        }
        EXPECT_EQ(data::statementCount() - before, c.statements + 2) << "with START TRANSACTION and its end";
        if (!refused) {
            ASSERT_NE(c.stored, nullptr) << "accepted";
            EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', Name, Qty, IFNULL(Amount, ''), IFNULL(Day, ''), IFNULL(Kind, ''))"
                                     " FROM dt_vals WHERE ID = 1")
                          .toString(),
                      c.stored);
        }
        EXPECT_EQ(testdb::scalar("SELECT Qty FROM dt_vals WHERE ID = 100").toInt(), 1);
        conn.Execute("DELETE FROM dt_vals WHERE ID <> 100");
    }
}

// Where there is no transaction to undo a statement (none open, or a table without transactions),
// a value bound as it stands is refused before anything is sent, so nothing is stored; a value
// made inside the statement is judged only once the server has stored it, and the refusal says so.
TEST_F(ChangedValuesTest, WithNothingToUndoItAValueIsRefusedBeforeItIsStoredWhereItCanBe) {
    conn.Execute("DROP TABLE IF EXISTS dt_book");
    conn.Execute("CREATE TABLE dt_book (Name VARCHAR(5) NOT NULL, Qty INT NOT NULL) ENGINE=MyISAM");
    struct Case {
        const char* what;
        const char* table;
        bool inTransaction;
    };
    const Case cases[] = {{"no transaction", "dt_vals", false}, {"a table without transactions", "dt_book", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString table = c.table;
        auto attempt = [&](const QString& sql, const QVariantList& params) -> QString {
            std::optional<Transaction> t;
            if (c.inTransaction) t.emplace(conn);
            try {
                conn.Execute(sql, params);
            } catch (const data::ValueChanged& e) {
                return e.column() + ": " + e.description();
            }
            return "stored";
        };
        for (const QVariantList& values : {QVariantList{"abcdefgh", 1}, QVariantList{"ok", 99999999999LL},
                                           QVariantList{"ok", "1,5"}})
            EXPECT_TRUE(attempt("INSERT INTO " + table + " (Name, Qty) VALUES (?, ?)", values).endsWith("Nothing was saved."));
        EXPECT_EQ(testdb::count(table), 0);
        const QString refused = attempt("INSERT INTO " + table + " (Name, Qty) VALUES (CONCAT(?, 'xyz'), 1)", {"abc"});
        EXPECT_TRUE(refused.startsWith("Name: Data truncated for column 'Name' at row 1")) << refused.toStdString();
        if (!c.inTransaction) {
            EXPECT_TRUE(refused.endsWith("check what was saved before you enter it again.")) << refused.toStdString();
        }
        EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(Name) FROM " + table).toString(), "abcxy") << "stored as cut";
    }
    conn.Execute("DROP TABLE dt_book");
}

// The threads of this process.
int threadCount() { return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

// Statements of every kind run on the windows' thread with a wait hook set, as in the program: the
// wait for the server happens on that thread itself, no other thread is started or woken for it.
TEST_F(DataTest, TheWindowsThreadWaitsForTheServerItself) {
    data::setWaitHook([](bool) {});
    struct Reset {
        ~Reset() { data::setWaitHook(nullptr); }
    } reset;
    struct Rows : data::RowSink {
        int n = 0;
        void begin(const QStringList&, int) override {}
        void row(QVariantList&) override { ++n; }
    } sink;
    const int threads = threadCount();
    {
        Transaction t(conn);
        for (int i = 0; i < 20; ++i) conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES (?, ?)", {"bound", i});
        conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('plain', 1)");
        conn.Execute("UPDATE dt_items SET Note = CONCAT(Name, ?) WHERE Qty < ?", {"-n", 5});
        t.commit();
    }
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_items").Fields(0).toInt(), 21);
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_items WHERE Note = ?", {"bound-n"}).Fields(0).toInt(), 5);
    conn.Query("SELECT Name FROM dt_items ORDER BY ID", {}, sink);
    EXPECT_EQ(sink.n, 21);
    EXPECT_EQ(threadCount(), threads);
}

// The read time-out still ends a wait the hook was told of: the statement fails as a lost
// connection and the hook hears that the wait is over; the next statement connects again.
TEST(ReadTimeout, AWaitTheHookWasToldOfEndsAtTheTimeOut) {
    data::ConnectionParams p = testdb::serverParams(testdb::suiteDatabase());
    p.readTimeoutSeconds = 3;
    Connection c;
    c.Open(p);
    QStringList told;
    QElapsedTimer t;
    data::setWaitHook([&](bool waiting) { told << QString("%1 at %2").arg(waiting).arg(t.elapsed() / 1000 * 1000); });
    struct Reset {
        ~Reset() { data::setWaitHook(nullptr); }
    } reset;
    t.start();
    EXPECT_EQ(errorOf([&] { c.Query("SELECT SLEEP(20)"); }), 2013);
    EXPECT_EQ(told, (QStringList{"1 at 2000", "0 at 3000"}));
    EXPECT_EQ(c.Query("SELECT 1").Fields(0).toInt(), 1);
}
