#include <gtest/gtest.h>

#include <QThread>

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
    QThread::msleep(50);
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_items").Fields(0).toInt(), 0);
    EXPECT_NE(conn.serverThreadId(), before);
}

TEST_F(DataTest, KilledInsideATransactionIsReportedAndNothingIsHalfSaved) {
    conn.BeginTrans();
    conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('first half', 1)");
    Connection other;
    other.Open(testdb::serverParams(testdb::suiteDatabase()));
    other.Execute("KILL " + QString::number(conn.serverThreadId()));
    QThread::msleep(50);
    EXPECT_THROW(conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('second half', 1)"), DbError);
    // Nothing more goes through until the caller has rolled back.
    EXPECT_THROW(conn.Execute("INSERT INTO dt_items (Name, Qty) VALUES ('after', 1)"), DbError);
    conn.RollbackTrans();
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM dt_items").Fields(0).toInt(), 0);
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
