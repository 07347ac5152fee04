// The indoor and accounts tables other areas read and write, as a schema-tool year database holds
// them: the defaults a bare insert leaves to the database, the keys, the maintenance login that finds
// them complete, and the embedded default's first-run list entries and bank accounts as the later
// forms' lists read them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>

#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/runtime/Error.h"
#include "platform/ui/MsgBox.h"
#include "schema/SchemaTools.h"
#include "schema/YearDb.h"
#include "tests/support/TestDb.h"

namespace {

const QStringList kTables = {"patient_adv", "ac_vouchertypes", "ac_subcodes_party"};

class AccountsTables : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetSession();
        testdb::openMain();
        core::session().CurDbName = testdb::suiteDatabase();
        testdb::truncate(kTables + QStringList{"ErrorLog"});
        ui::script::clear();
    }
    void TearDown() override { ui::script::clear(); }
    static void exec(const QString& sql, const QVariantList& params = {}) { core::MainConn.Execute(sql, params); }
    // "name type default nullable" per column in order, then "key name unique columns" per index.
    static QStringList shapeOf(const QString& db, const QString& table) {
        QStringList out;
        data::Recordset c = core::MainConn.Query(
            "select COLUMN_NAME, COLUMN_TYPE, IFNULL(COLUMN_DEFAULT,'-'), IS_NULLABLE, EXTRA from "
            "information_schema.COLUMNS where TABLE_SCHEMA=? and TABLE_NAME=? order by ORDINAL_POSITION",
            {db, table});
        for (; !c.eof(); c.MoveNext())
            out << QStringList{c.Fields(0).toString(), c.Fields(1).toString(), c.Fields(2).toString(),
                               c.Fields(3).toString(), c.Fields(4).toString()}
                       .join(' ')
                       .trimmed();
        data::Recordset k = core::MainConn.Query(
            "select INDEX_NAME, min(NON_UNIQUE), group_concat(COLUMN_NAME order by SEQ_IN_INDEX) from "
            "information_schema.STATISTICS where TABLE_SCHEMA=? and TABLE_NAME=? group by INDEX_NAME "
            "order by INDEX_NAME",
            {db, table});
        for (; !k.eof(); k.MoveNext())
            out << "key " + k.Fields(0).toString() + (k.Fields(1).toInt() ? " " : " unique ") + k.Fields(2).toString();
        return out;
    }
};

TEST_F(AccountsTables, ABareInsertOfTheWritersColumnsReadsBackTheDefaults) {
    const QString db = testdb::suiteDatabase();
    // The key and first columns the readers take by position, the upgrade list's two columns.
    EXPECT_EQ(shapeOf(db, "ac_subcodes_party"),
              (QStringList{"SrNo smallint(6) - NO", "Mainid varchar(2) NULL YES", "CntID varchar(2) NULL YES",
                           "SubID varchar(4) NULL YES", "SubDes varchar(200) NULL YES", "Dsable int(11) 0 NO",
                           "Vnu varchar(100) NULL YES", "FriendlyName varchar(200) NULL YES",
                           "IsService int(1) NULL YES", "key Mainid unique Mainid,CntID,SubID,Vnu",
                           "key PRIMARY unique SrNo", "key SubDes SubDes"}));
    EXPECT_EQ(shapeOf(db, "ac_vouchertypes").first(), "atid int(11) - NO");
    EXPECT_EQ(shapeOf(db, "ac_vouchertypes")[1], "VDESC varchar(40) NULL YES");

    // The fee-head form's insert, the first head of an empty table keyed 0.
    exec("insert into ac_vouchertypes (atid,VDESC,Vtp,Rate,Cata) values (0,'Hostel Fee','ChallanPay',1500,'Hostel')");
    EXPECT_EQ(testdb::scalar("select concat_ws(' ',atid,VDESC,Vtp,Dsable,Rate,Cata,ifnull(VTYPE,'-')) from "
                             "ac_vouchertypes").toString(),
              "0 Hostel Fee ChallanPay 0 1500 Hostel -");
    exec("insert into ac_subcodes_party (SrNo,Mainid,CntID,SubID,SubDes,Vnu) values (1,'03','49','0001','Ali','HOSPITAL')");
    EXPECT_EQ(testdb::scalar("select concat_ws(' ',SrNo,Dsable,ifnull(FriendlyName,'-'),ifnull(IsService,'-')) "
                             "from ac_subcodes_party").toString(),
              "1 0 - -");
    exec("insert into patient_adv (HisNo,FRM) values (1000,'Ali'),(1000,'Ali')");
    EXPECT_EQ(testdb::count("patient_adv", "HisNo=1000 and FRM='Ali' and SrNo>0"), 2);
    EXPECT_EQ(testdb::scalar("select count(distinct SrNo) from patient_adv").toInt(), 2);

    // One code names one account of a venue's books; another venue's books may use it.
    struct Case {
        int srNo;
        const char* main;
        const char* sub;
        const char* venue;
        bool taken;
    };
    const Case cases[] = {
        {1, "03", "0002", "HOSPITAL", true},   // the serial
        {2, "03", "0001", "HOSPITAL", true},   // the code in the same books
        {3, "03", "0001", "COLLEGE", false},
        {4, "04", "0001", "HOSPITAL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.srNo);
        bool refused = false;
        try {
            exec("insert into ac_subcodes_party (SrNo,Mainid,CntID,SubID,SubDes,Vnu) values (?,?,'49',?,'X',?)",
                 {c.srNo, c.main, c.sub, c.venue});
        } catch (const rt::RuntimeError& e) {
            refused = true;
            EXPECT_TRUE(e.description().contains("Duplicate entry")) << e.description().toStdString();
        }
        EXPECT_EQ(refused, c.taken);
    }
}

TEST_F(AccountsTables, TheMaintenanceLoginFindsThemCompleteAndChangesNothing) {
    const QString db = testdb::suiteDatabase();
    QStringList before;
    for (const QString& t : kTables) before << shapeOf(db, t);
    ASSERT_TRUE(schema::MaintainYearDatabase());
    EXPECT_EQ(ui::script::texts(), QStringList{"Database is Updated"});
    QStringList after;
    for (const QString& t : kTables) after << shapeOf(db, t);
    EXPECT_EQ(after, before);
}

TEST_F(AccountsTables, TheFirstRunSeedFillsTheListsTheLaterFormsRead) {
    const QString db = testdb::suiteDatabase() + "_seed";
    data::Connection root;
    root.Open(testdb::serverParams());
    root.Execute("DROP DATABASE IF EXISTS `" + db + "`");
    schema::createYearDatabase(root, db);
    schema::seedDefault(root);
    core::MainConn.Open(testdb::serverParams(db));

    QWidget form;
    auto* list = new QComboBox(&form);
    list->setObjectName("cmbList");
    auto entries = [&] {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
        return out;
    };
    struct Case {
        const char* venue;
        const char* table;
        const char* field;
        const char* condition;
        QStringList expected;
    };
    const Case cases[] = {
        {"HOSPITAL", "ac_vouchertypes", "VDESC", " where Dsable= 0 and Vtp='Transfer'", {"INTER STORE TRANSFER"}},
        {"HOSPITAL", "ac_vouchertypes", "VDESC", " where Dsable= 0 and Vtp='vnu'",
         {"HOSPITAL", "COLLEGE", "GENERAL STORE"}},
        {"COLLEGE", "ac_vouchertypes", "VDESC", " where Dsable= 0 AND Vtp='Program'", {"MBBS", "BDS"}},
        {"COLLEGE", "ac_vouchertypes", "VDESC", " where Dsable= 0 AND Vtp='Seson'", {"2017-2018"}},
        {"COLLEGE", "ac_subcodes_party", "SubDes", " where Dsable=0 and Mainid='16' and ucase(Vnu)=?",
         {"COLLEGE BANK ACCOUNT"}},
        {"GENERAL STORE", "ac_subcodes_party", "SubDes", " where Dsable=0 and Mainid='16' and ucase(Vnu)=?",
         {"GENERAL STORE BANK ACCOUNT"}},
        {"HOSPITAL", "ac_vouchertypes", "VDESC", " where Dsable= 0 and Vtp='ChallanPay'", {}},
    };
    // Every venue the login form offers has its bank account.
    EXPECT_EQ(testdb::scalar("select count(*) from `" + db + "`.loginto l where l.Dsable=0 and not exists (select 1 "
                             "from `" + db + "`.ac_subcodes_party a where a.Mainid='16' and a.Dsable=0 and "
                             "ucase(a.Vnu)=ucase(l.vENU))").toInt(),
              0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        core::session().CurLoginTo = c.venue;
        const QVariantList params = QString(c.condition).contains('?') ? QVariantList{c.venue} : QVariantList{};
        core::FillCombo(&form, "cmbList", c.table, c.field, 0, c.condition, false, params);
        EXPECT_EQ(entries(), c.expected);
    }
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
    root.Execute("DROP DATABASE IF EXISTS `" + db + "`");
}

}  // namespace
