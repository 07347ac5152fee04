// The consultation tables as a schema-tool year database holds them: the keys that refuse a second
// consultation of one number, the line default the doctor's voucher relies on, the printouts' view
// over a consultation with and without lines, and the maintenance login that leaves them alone.
#include <gtest/gtest.h>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "schema/SchemaTools.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using outdoorfx::sideExec;

namespace {

class PatientsTables : public outdoorfx::OutdoorTest {};

// Columns and keys of the tables, and the view's definition.
QStringList shapeOf(const QString& db) {
    QStringList out;
    data::Recordset c = core::MainConn.Query(
        "select TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IFNULL(COLUMN_DEFAULT,'<none>'), IS_NULLABLE, ORDINAL_POSITION "
        "from information_schema.COLUMNS where TABLE_SCHEMA=? and TABLE_NAME in "
        "('drcheckone','drchecktests','refereddr','v_drchkedrpt') order by TABLE_NAME, ORDINAL_POSITION",
        {db});
    for (; !c.eof(); c.MoveNext()) {
        QStringList f;
        for (int i = 0; i < 6; ++i) f << c.Fields(i).toString();
        out << f.join(" ");
    }
    data::Recordset k = core::MainConn.Query(
        "select TABLE_NAME, INDEX_NAME, NON_UNIQUE, SEQ_IN_INDEX, COLUMN_NAME from information_schema.STATISTICS "
        "where TABLE_SCHEMA=? and TABLE_NAME in ('drcheckone','drchecktests','refereddr') "
        "order by TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX",
        {db});
    for (; !k.eof(); k.MoveNext()) {
        QStringList f;
        for (int i = 0; i < 5; ++i) f << k.Fields(i).toString();
        out << f.join(" ");
    }
    out << testdb::scalar("select VIEW_DEFINITION from information_schema.VIEWS where TABLE_SCHEMA=? and "
                          "TABLE_NAME='v_drchkedrpt'",
                          {db})
               .toString();
    return out;
}

TEST_F(PatientsTables, KeysDefaultsAndTheViewServeTheDeskAndItsReaders) {
    outdoorfx::addPatient(1000, "Ali Raza");
    sideExec("insert into DrCheckOne (DrChkID, TokNo, PatID, Bp) values (1000, 'TKN-1', 'OPD-1000', '120/80')");
    EXPECT_THROW(sideExec("insert into DrCheckOne (DrChkID, TokNo) values (1000, 'TKN-2')"), std::exception);
    sideExec("insert into DrCheckOne (DrChkID, TokNo, PatID) values (1001, 'TKN-3', 'OPD-1000')");
    sideExec("insert into drchecktests (DT_ID, DT_SrNo, SrvCode, DT_Srvice, chkType) values "
             "(1001, 1, '5', 'CBC', 'Tests'), (1001, 1, 'TAB-0002', 'Brufen', 'Med')");
    sideExec("insert into drchecktests (DT_ID, SrvCode, DT_Srvice, chkType) values (1001, 'Others', 'Steam', 'Med')");
    EXPECT_THROW(sideExec("insert into drchecktests (DT_ID, DT_SrNo, DT_Srvice, chkType) values (1001, 1, 'X', 'Tests')"),
                 std::exception);
    EXPECT_EQ(testdb::count("drchecktests", "PayStatus = 'Done'"), 0);
    EXPECT_EQ(testdb::count("drchecktests", "PayStatus is null"), 0);

    // A consultation of vitals alone is one row of the view; each line of the other is one row.
    EXPECT_EQ(testdb::count("v_drchkedrpt", "DrChkID = 1000"), 1);
    EXPECT_EQ(testdb::scalar("select P_Name from v_drchkedrpt where DrChkID = 1000").toString(), "Ali Raza");
    EXPECT_EQ(testdb::count("v_drchkedrpt", "DrChkID = 1001"), 3);
    EXPECT_EQ(testdb::count("v_drchkedrpt", "PatID = 'OPD-1000'"), 4);

    sideExec("insert into refereddr (FrmDr, ToDr, ToDept, Comnts, TknNo) values ('recep', 'A', 'B', '-', 'TKN-1')");
    EXPECT_EQ(testdb::count("refereddr"), 1);
}

TEST_F(PatientsTables, TheMaintenanceLoginChangesNothingOnThem) {
    const QString db = testdb::suiteDatabase();
    const QStringList before = shapeOf(db);
    ASSERT_GT(before.size(), 40);
    schema::UpgradeDbColumns();
    schema::CreateDatabase();
    EXPECT_EQ(shapeOf(db), before);
}

}  // namespace
