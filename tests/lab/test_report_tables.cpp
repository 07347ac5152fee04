// The result report tables as a schema-tool year database holds them: what a header and a line read
// back when a writer names only its own columns, the keys behind the report look-ups, and a
// maintenance login that finds every upgrade column there and changes nothing.
#include <gtest/gtest.h>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "schema/SchemaTools.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

using labfx::sideExec;

namespace {

const QStringList kTables = {"lab_reportsmain", "lab_reportdetail", "lab_reportsmain_copy", "lab_reportdetail_copy"};

class ReportTables : public labfx::LabTest {
protected:
    void SetUp() override {
        LabTest::SetUp();
        labfx::emptyTables(kTables);
    }
};

// Columns with type and default, and keys, of the four tables.
QStringList shapeOf(const QString& db) {
    QStringList out;
    data::Recordset c = core::MainConn.Query(
        "select TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IFNULL(COLUMN_DEFAULT,'<none>'), ORDINAL_POSITION "
        "from information_schema.COLUMNS where TABLE_SCHEMA=? and TABLE_NAME in (?,?,?,?) "
        "order by TABLE_NAME, ORDINAL_POSITION",
        {db, kTables[0], kTables[1], kTables[2], kTables[3]});
    for (; !c.eof(); c.MoveNext()) {
        QStringList f;
        for (int i = 0; i < 5; ++i) f << c.Fields(i).toString();
        out << f.join(" ");
    }
    data::Recordset k = core::MainConn.Query(
        "select TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX, COLUMN_NAME from information_schema.STATISTICS "
        "where TABLE_SCHEMA=? and TABLE_NAME in (?,?,?,?) order by TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX",
        {db, kTables[0], kTables[1], kTables[2], kTables[3]});
    for (; !k.eof(); k.MoveNext()) out << QString("key %1 %2 %3 %4").arg(k.Fields(0).toString(), k.Fields(1).toString(),
                                                                          k.Fields(2).toString(), k.Fields(3).toString());
    return out;
}

// The leading columns of each index of a table, comma-joined.
QStringList keysOf(const QString& table) {
    QStringList out;
    data::Recordset k = core::MainConn.Query(
        "select GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) from information_schema.STATISTICS "
        "where TABLE_SCHEMA=? and TABLE_NAME=? group by INDEX_NAME",
        {testdb::suiteDatabase(), table});
    for (; !k.eof(); k.MoveNext()) out << k.Fields(0).toString().toLower();
    return out;
}

TEST_F(ReportTables, ColumnsASaveLeavesOutReadAsEmptyTextOrZero) {
    struct Case {
        const char* table;
        const char* insert;  // names only the key (and the test)
        QStringList texts, numbers, nulls;
    };
    const Case cases[] = {
        {"lab_reportsmain", "insert into lab_reportsmain (ReportID) values (7)",
         {"InOutDoor", "PatInfo", "Eby", "Status", "Source", "Notes", "TestLM", "sWard"},
         {"LabNo", "BillNo", "Patid"},
         {"Edate"}},
        {"lab_reportdetail", "insert into lab_reportdetail (ReportID, Test) values (7, 'CBC')",
         {"ServceName", "Service", "PartHead", "Particular", "Results", "Male", "Female", "UNITS", "Children", "LowVal",
          "HighVal", "Specipmen", "CultureReport", "OrgType", "Antibio", "AntiSR", "O1", "O2", "O3", "O4", "RemarksTest",
          "HighLow", "GramStain", "ZNStain", "SputumSamerForAFB", "SpecipmenCollectFrom", "Heading", "Value1", "Value1ID",
          "Value1Dated", "Value2", "Value2ID", "Value2Dated"},
         {"CombID", "TestID", "ServicID", "PartHeadNo", "SUPERSCRIPT", "SericeID", "Priority", "RefValID", "OrganNo",
          "HeadingNo", "LabNoLD", "Vid"},
         {"A", "B", "C", "D"}},
        {"lab_reportsmain_copy", "insert into lab_reportsmain_copy (ReportID) values (7)",
         {"InOutDoor", "PatInfo", "Eby", "Status", "sWard", "Test"},
         {"LabNo", "BillNo", "Patid"},
         {"Edate"}},
        {"lab_reportdetail_copy", "insert into lab_reportdetail_copy (ReportID, Test) values (7, 'CBC')",
         {"PartHead", "Particular", "Results", "Male", "Female", "ServceName", "UNITS", "Children", "Service", "LowVal",
          "HighVal", "RemarksTest", "HighLow", "Heading", "Value1", "Value1ID", "Value1Dated", "Value2", "Value2ID",
          "Value2Dated"},
         {"CombID", "TestID", "ServicID", "PartHeadNo", "SUPERSCRIPT", "SericeID", "Priority", "RefValID", "HeadingNo",
          "LabNoLD", "Vid"},
         {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        sideExec(c.insert);
        data::Recordset rs = core::MainConn.Query(QString("select * from ") + c.table + " where ReportID = 7");
        ASSERT_FALSE(rs.eof());
        for (const QString& t : c.texts) {
            EXPECT_FALSE(rs.Fields(t).isNull()) << t.toStdString();
            EXPECT_EQ(rs.Fields(t).toString(), "") << t.toStdString();
        }
        for (const QString& n : c.numbers) {
            EXPECT_FALSE(rs.Fields(n).isNull()) << n.toStdString();
            EXPECT_EQ(rs.Fields(n).toDouble(), 0) << n.toStdString();
        }
        for (const QString& n : c.nulls) EXPECT_TRUE(rs.Fields(n).isNull()) << n.toStdString();
    }
    EXPECT_THROW(sideExec("insert into lab_reportsmain (ReportID) values (7)"), std::exception) << "one header per id";
    EXPECT_THROW(sideExec("insert into lab_reportsmain_copy (ReportID) values (7)"), std::exception);
    sideExec("insert into lab_reportdetail (ReportID, Test) values (7, 'CBC')");
    EXPECT_EQ(testdb::count("lab_reportdetail", "ReportID = 7"), 2) << "any number of lines per report";

    // Text typed into the wide columns fits.
    const QString remark(5000, QChar(0x00e9));
    sideExec("update lab_reportsmain set Notes = ? where ReportID = 7", {remark});
    sideExec("update lab_reportdetail set RemarksTest = ?, Value1 = ?, Value2 = ? where ReportID = 7",
             {remark, remark, remark});
    EXPECT_EQ(testdb::scalar("select Notes from lab_reportsmain where ReportID = 7").toString(), remark);
    EXPECT_EQ(testdb::scalar("select max(Value2) from lab_reportdetail where ReportID = 7").toString(), remark);
}

TEST_F(ReportTables, KeysServeTheReportLookUps) {
    struct Case {
        const char* table;
        const char* leading;  // the columns an index starts with
    };
    const Case cases[] = {
        {"lab_reportsmain", "reportid"},   {"lab_reportsmain", "labno"},          {"lab_reportsmain", "billno"},
        {"lab_reportsmain", "patid,testlm"}, {"lab_reportdetail", "reportid"},    {"lab_reportdetail", "servcename"},
        {"lab_reportsmain_copy", "reportid"}, {"lab_reportdetail_copy", "reportid"},
    };
    for (const Case& c : cases) {
        const QStringList keys = keysOf(c.table);
        EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const QString& k) { return k.startsWith(c.leading); }))
            << c.table << " " << c.leading << ": " << keys.join(" | ").toStdString();
    }
}

TEST_F(ReportTables, TheMaintenanceLoginFindsEveryUpgradeColumnAndChangesNothing) {
    const QString db = testdb::suiteDatabase();
    const QStringList before = shapeOf(db);
    ASSERT_GT(before.size(), 100);
    EXPECT_TRUE(schema::UpgradeDbColumns());
    schema::CreateDatabase();
    EXPECT_EQ(shapeOf(db), before);
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

}  // namespace
