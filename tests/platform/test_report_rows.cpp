// A query's rows read straight into a report's row set are the rows a recordset reads: the same
// columns, types, values and NULLs, on the binary and on the text protocol.
#include <gtest/gtest.h>

#include <QDate>

#include "platform/data/Data.h"
#include "platform/report/Read.h"
#include "tests/support/TestDb.h"

namespace {

class ReportRows : public ::testing::Test {
protected:
    void SetUp() override {
        conn.Open(testdb::serverParams(testdb::suiteDatabase()));
        conn.Execute("DROP TABLE IF EXISTS rr_lines");
        conn.Execute("CREATE TABLE rr_lines (ID INT NOT NULL PRIMARY KEY, Big BIGINT, U INT UNSIGNED, Amount "
                     "DECIMAL(12,2), Ratio DOUBLE, Name VARCHAR(60), Note TEXT, Day DATE, At DATETIME, Tm TIME, "
                     "Flag TINYINT(1), Pic BLOB) ENGINE=InnoDB");
        for (int i = 0; i < 3000; ++i)
            conn.Execute("INSERT INTO rr_lines VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                         {i, i % 5 ? QVariant(qlonglong(i) << 33) : QVariant(), uint(i), i * 1.25, i / 7.0,
                          i % 11 ? QVariant(QString("Dr %1").arg(i % 13)) : QVariant(), QString("note %1").arg(i),
                          i % 17 ? QVariant(QDate(2017, 1, 1).addDays(i % 365)) : QVariant(),
                          QDateTime(QDate(2017, 1, 1).addDays(i % 365), QTime(8, 0).addSecs(i * 61 % 36000)),
                          QTime(1, 2, 3), i % 2, i % 3 ? QVariant(QByteArray(3, char(i))) : QVariant()});
    }
    data::Connection conn;
};

void expectSameRows(const data::Recordset& rs, const report::RowSet& set) {
    ASSERT_EQ(set.columns, rs.columns());
    ASSERT_EQ(set.size(), int(rs.rows().size()));
    for (int r = 0; r < set.size(); ++r)
        for (int c = 0; c < set.columns.size(); ++c) {
            const QVariant& want = rs.rows()[size_t(r)][c];
            const QVariant got = set.value(r, c);
            ASSERT_EQ(got.typeId(), want.typeId()) << r << " " << qPrintable(set.columns[c]);
            ASSERT_EQ(got.isNull(), want.isNull()) << r << " " << qPrintable(set.columns[c]);
            ASSERT_EQ(got, want) << r << " " << qPrintable(set.columns[c]);
        }
}

TEST_F(ReportRows, AreTheRowsARecordsetReads) {
    const QString sql = "SELECT * FROM rr_lines WHERE Day >= ? OR Day IS NULL ORDER BY ID";
    const QVariantList params{QDate(2017, 2, 1)};
    expectSameRows(conn.Query(sql, params), report::readRows(conn, sql, params));  // dates bound: as text
    expectSameRows(conn.Query("SELECT * FROM rr_lines ORDER BY ID"), report::readRows(conn, "SELECT * FROM rr_lines ORDER BY ID"));
    expectSameRows(conn.Query("SELECT ID, Name FROM rr_lines WHERE ID < ? ORDER BY ID", {50}),
                   report::readRows(conn, "SELECT ID, Name FROM rr_lines WHERE ID < ? ORDER BY ID", {50}));

    // Computed columns and the other column kinds a list may read, with their NULLs, bound and not.
    conn.Execute("DROP TABLE IF EXISTS rr_kinds");
    conn.Execute("CREATE TABLE rr_kinds (ID INT PRIMARY KEY, T TINYINT, TU TINYINT UNSIGNED, S SMALLINT, "
                 "SU SMALLINT UNSIGNED, M MEDIUMINT, BU BIGINT UNSIGNED, F FLOAT, Y YEAR, C CHAR(4), "
                 "VB VARBINARY(8), E ENUM('In','Out'), TS TIMESTAMP NULL, DT DATETIME(3), LT LONGTEXT)");
    conn.Execute("INSERT INTO rr_kinds VALUES (1, -5, 250, -300, 60000, -70000, 18446744073709551615, 1.5, 2017, "
                 "'ab', UNHEX('780079'), 'Out', '2017-05-04 09:00:00', '2017-05-04 09:00:00.125', 'long'), "
                 "(2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
                 "(3, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 'In', NULL, '0000-00-00 00:00:00', '')");
    for (const QString& kinds : {QString("SELECT * FROM rr_kinds ORDER BY ID"),
                                 QString("SELECT k.ID, CONCAT(k.C, 'z') AS Cz, SUM(l.Amount) AS Total, COUNT(*) AS N, "
                                         "MAX(l.At) AS Last, DATE(MAX(l.At)) AS LastDay, NULL AS Nothing, 1.5 AS Half, "
                                         "IF(k.ID > 1, 'many', NULL) AS Word, DATE_FORMAT(MAX(l.At), '%d-%m-%Y') AS Shown, "
                                         "CAST(k.ID AS CHAR) AS Text, AVG(l.Ratio) AS Mean, k.TS + INTERVAL 1 DAY AS Next "
                                         "FROM rr_kinds k JOIN rr_lines l ON l.ID % 3 = k.ID - 1 GROUP BY k.ID ORDER BY k.ID")}) {
        SCOPED_TRACE(kinds.toStdString());
        expectSameRows(conn.Query(kinds), report::readRows(conn, kinds));
        const QString bound = kinds.contains("GROUP BY") ? QString(kinds).replace("GROUP BY", "WHERE l.Day >= ? GROUP BY")
                                                         : QString(kinds).replace("ORDER BY", "WHERE DT >= ? OR ID > 0 ORDER BY");
        expectSameRows(conn.Query(bound, {QDate(2017, 1, 1)}), report::readRows(conn, bound, {QDate(2017, 1, 1)}));
    }

    const report::RowSet none = report::readRows(conn, "SELECT ID, Name FROM rr_lines WHERE ID < 0");
    EXPECT_EQ(none.columns, QStringList({"ID", "Name"}));
    EXPECT_TRUE(none.empty());
}

// The rows come as the server sends them; a statement on the same connection while they come (a
// timer's) gets its own answer, and the rows are all handed over, in order.
TEST_F(ReportRows, AStatementWhileTheRowsComeGetsItsAnswerAndNoRowIsLost) {
    struct Sink : data::RowSink {
        data::Connection* conn = nullptr;
        QList<int> ids;
        int counted = -1;
        int begun = 0;
        void begin(const QStringList&, int) override {
            ++begun;
            ids.clear();
        }
        void row(QVariantList& values) override {
            ids << values[0].toInt();
            if (ids.size() == 10) counted = conn->Query("SELECT COUNT(*) FROM rr_lines WHERE ID < ?", {100}).Fields(0).toInt();
        }
    } sink;
    sink.conn = &conn;
    for (const QVariantList& params : {QVariantList{}, QVariantList{QDate(2016, 1, 1)}}) {
        SCOPED_TRACE(params.size());
        sink.begun = 0;
        conn.Query(params.isEmpty() ? "SELECT ID FROM rr_lines ORDER BY ID"
                                    : "SELECT ID, At FROM rr_lines WHERE At >= ? ORDER BY ID",
                   params, sink);
        EXPECT_EQ(sink.begun, 1);
        EXPECT_EQ(sink.counted, 100);
        ASSERT_EQ(sink.ids.size(), 3000);
        for (int i = 0; i < 3000; ++i) ASSERT_EQ(sink.ids[i], i);
    }
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM rr_lines").Fields(0).toInt(), 3000);
}

TEST_F(ReportRows, AFailedReadThrowsAndTheConnectionGoesOn) {
    EXPECT_THROW(report::readRows(conn, "SELECT NoSuchColumn FROM rr_lines"), data::DbError);
    // The next query keeps its rows to itself: no sink is left behind.
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM rr_lines").Fields(0).toInt(), 3000);
    EXPECT_EQ(report::readRows(conn, "SELECT COUNT(*) AS N FROM rr_lines").value(0, 0).toInt(), 3000);
}

}  // namespace
