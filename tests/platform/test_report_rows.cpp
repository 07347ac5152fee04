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

    const report::RowSet none = report::readRows(conn, "SELECT ID, Name FROM rr_lines WHERE ID < 0");
    EXPECT_EQ(none.columns, QStringList({"ID", "Name"}));
    EXPECT_TRUE(none.empty());
}

TEST_F(ReportRows, AFailedReadThrowsAndTheConnectionGoesOn) {
    EXPECT_THROW(report::readRows(conn, "SELECT NoSuchColumn FROM rr_lines"), data::DbError);
    // The next query keeps its rows to itself: no sink is left behind.
    EXPECT_EQ(conn.Query("SELECT COUNT(*) FROM rr_lines").Fields(0).toInt(), 3000);
    EXPECT_EQ(report::readRows(conn, "SELECT COUNT(*) AS N FROM rr_lines").value(0, 0).toInt(), 3000);
}

}  // namespace
