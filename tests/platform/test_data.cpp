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
