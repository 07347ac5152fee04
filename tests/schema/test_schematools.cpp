// Schema maintenance against the real server: the table and column checks, the column upgrade list,
// the creation sequence, the maintenance login, and the agreement of all of it with the year DDL.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <QStringList>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <vector>

#include "core/startup/Globals.h"
#include "core/mainwindow/WindowHelpers.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/MsgBox.h"
#include "schema/SchemaTools.h"
#include "schema/YearDb.h"
#include "tests/support/TestDb.h"
#include "tests/support/FormDriver.h"
#include "users/LoginForm.h"
#include "users/FinancialYears.h"

// Failure messages show texts as they are.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

namespace {

data::Connection& root() {
    static data::Connection* c = nullptr;
    if (!c) {
        c = new data::Connection;
        c->Open(testdb::serverParams());
    }
    return *c;
}

// A database of its own for one test, holding only the two log tables the handlers write.
QString freshDatabase(const QString& suffix) {
    const QString name = testdb::suiteDatabase() + "_" + suffix;
    root().Execute("DROP DATABASE IF EXISTS `" + name + "`");
    root().Execute("CREATE DATABASE `" + name + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    for (const char* t : {"ErrorLog", "loginprofile"})
        root().Execute("CREATE TABLE `" + name + "`." + t + " LIKE `" + testdb::suiteDatabase() + "`." + t);
    return name;
}

// A year database made by the schema tool, as a new site gets it.
QString ddlDatabase(const QString& suffix) {
    const QString name = testdb::suiteDatabase() + "_" + suffix;
    root().Execute("DROP DATABASE IF EXISTS `" + name + "`");
    schema::createYearDatabase(root(), name);
    return name;
}

void useDatabase(const QString& db, const QString& user = "root", const QString& password = QString()) {
    data::ConnectionParams p = testdb::serverParams(db);
    p.user = user;
    if (user != "root") p.password = password;
    core::MainConn.Open(p);
    core::session().CurDbName = db;
}

bool hasTable(const QString& db, const QString& table) {
    return root()
               .Query("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?",
                      {db, table})
               .Fields(0)
               .toInt() == 1;
}

// One line per column: "Name type[ NOT NULL][ DEFAULT x][ extra]".
QStringList columnsOf(const QString& db, const QString& table) {
    data::Recordset rs = root().Query(
        "SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, EXTRA FROM information_schema.COLUMNS "
        "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION",
        {db, table});
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) {
        QString line = rs.Fields(0).toString() + " " + rs.Fields(1).toString();
        if (rs.Fields(2).toString() == "NO") line += " NOT NULL";
        const QVariant def = rs.Fields(3);
        if (!def.isNull() && def.toString() != "NULL") line += " DEFAULT " + def.toString();
        if (!rs.Fields(4).toString().isEmpty()) line += " " + rs.Fields(4).toString();
        out << line;
    }
    return out;
}

// "NAME(col,col)[ unique]" per index, by name.
QStringList keysOf(const QString& db, const QString& table) {
    data::Recordset rs = root().Query(
        "SELECT INDEX_NAME, NON_UNIQUE, GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS "
        "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? GROUP BY INDEX_NAME, NON_UNIQUE ORDER BY INDEX_NAME",
        {db, table});
    QStringList out;
    for (; !rs.eof(); rs.MoveNext())
        out << rs.Fields(0).toString() + "(" + rs.Fields(2).toString() + ")" + (rs.Fields(1).toInt() == 0 ? " unique" : "");
    return out;
}

QString optionsOf(const QString& db, const QString& table) {
    data::Recordset rs = root().Query(
        "SELECT ENGINE, TABLE_COLLATION FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?",
        {db, table});
    return rs.eof() ? QString() : rs.Fields(0).toString() + " " + rs.Fields(1).toString();
}

// Everything about every table of a database, to show that a run changed nothing.
QStringList snapshot(const QString& db) {
    data::Recordset rs = root().Query(
        "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME", {db});
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString t = rs.Fields(0).toString();
        out << t + ": " + optionsOf(db, t) + " | " + columnsOf(db, t).join(", ") + " | " + keysOf(db, t).join(", ");
    }
    return out;
}

// The upgrade list as the maintenance must leave it: table, column, column type as the server shows it.
struct Upgrade {
    const char* table;
    const char* column;
    const char* type;
};
const Upgrade kUpgrades[] = {
    {"voucherdetail", "PM", "varchar(10)"},
    {"lab_reportdetail", "RemarksTest", "varchar(5000)"},
    {"login", "VcBilled", "int(1)"},
    {"login", "VcCash", "int(1)"},
    {"login", "VcBilledMulipleEntery", "int(1)"},
    {"vouchermaster", "Location", "varchar(100)"},
    {"vouchermaster", "VcType", "varchar(100)"},
    {"vouchermaster", "DsableLab", "int(1)"},
    {"vouchermaster", "DsableLabBy", "varchar(100)"},  // a login name
    {"vouchermaster", "DsableLabEdate", "datetime"},  // a server timestamp
    {"STR_Transcations", "VcType", "varchar(200)"},
    {"b_service", "PCRTest", "int(1)"},
    {"b_service", "SrvGroup", "varchar(200)"},
    {"str_mianitems", "AssestCatagory", "varchar(200)"},
    {"str_mianitems", "AssestClass", "varchar(200)"},
    {"str_mianitems", "AssestType", "varchar(200)"},
    {"str_mianitems", "AssestCatagoryCODE", "varchar(200)"},
    {"str_mianitems", "AssestClassCODE", "varchar(200)"},
    {"str_mianitems", "AssestTypeCODE", "varchar(200)"},
    {"str_transcations_detail", "Unit", "varchar(200)"},
    {"str_transcations_detail", "UnitCode", "varchar(200)"},
    {"str_transcations_detail", "Site", "varchar(200)"},
    {"str_transcations_detail", "SiteCode", "varchar(200)"},
    {"str_transcations_detail", "Dept", "varchar(200)"},
    {"str_transcations_detail", "DeptCode", "varchar(200)"},
    {"str_transcations_detail", "Floor", "varchar(200)"},
    {"str_transcations_detail", "FloorCode", "varchar(200)"},
    {"str_transcations_detail", "Room", "varchar(200)"},
    {"str_transcations_detail", "RoomCode", "varchar(200)"},
    {"patient_free", "ValueAgricultrure", "varchar(200)"},
    {"patient_free", "ValueHouse", "varchar(200)"},
    {"patient_free", "ValueOther", "varchar(200)"},
    {"patient_free", "ValuePlot", "varchar(200)"},
    {"patient_free", "ValueShop", "varchar(200)"},
    {"patient_free", "HusbandWifeName", "varchar(200)"},
    {"patient_free", "TavkStaff", "varchar(200)"},
    {"patient_free", "RegNo", "varchar(200)"},
    {"patient_free", "Designation", "varchar(200)"},
    {"patient_free", "DateStaff", "varchar(200)"},
    {"patient_free", "Reference", "varchar(200)"},
    {"ac_subcodes_party", "FriendlyName", "varchar(200)"},
    {"ac_subcodes_party", "IsService", "int(1)"},
    {"lab_parameters", "ReferRngOnNxtLine", "int(1)"},
    {"lab_parameters", "LabReceptionPrint", "int(1)"},
    {"lab_parameters", "HPerCalc", "int(1)"},
    {"lab_reportdetail", "HeadingNo", "int(1)"},
    {"lab_reportdetail", "Heading", "varchar(200)"},
    {"lab_reportdetail", "LabNoLD", "double(10,2)"},
    {"lab_reportdetail", "Vid", "double(10,2)"},
    {"lab_reportdetail", "A", "varchar(2)"},
    {"lab_reportdetail", "B", "varchar(2)"},
    {"lab_reportdetail", "C", "varchar(2)"},
    {"lab_reportdetail", "D", "varchar(2)"},
    {"lab_reportsmain", "TestLM", "varchar(200)"},
    {"B_Service", "StockItem", "varchar(200)"},
    {"B_Service", "StockItemID", "double(10,2)"},
    {"lab_reportsmain_copy", "Test", "varchar(200)"},
    {"lab_reportdetail_copy", "HeadingNo", "int(1)"},
    {"lab_reportdetail_copy", "Heading", "varchar(200)"},
    {"lab_reportdetail_copy", "Vid", "double(10,2)"},
    {"lab_reportdetail_copy", "LabNoLD", "double(10,2)"},
    {"lab_reportdetail_copy", "A", "varchar(2)"},
    {"lab_reportdetail_copy", "B", "varchar(2)"},
    {"lab_reportdetail_copy", "C", "varchar(2)"},
    {"lab_reportdetail_copy", "D", "varchar(2)"},
    {"stkmain", "TransferTo", "varchar(200)"},
    {"stkdetail", "ItemID", "int(10)"},
    {"lab_samples", "sWard", "varchar(200)"},
    {"lab_samples", "PatDet", "varchar(200)"},
    {"lab_samples", "AGE", "varchar(50)"},
    {"lab_samples", "PatName", "varchar(200)"},
    {"lab_samples", "sex", "varchar(20)"},
    {"lab_reportsmain", "sWard", "varchar(200)"},
    {"lab_reportsmain_copy", "sWard", "varchar(200)"},
    {"lab_reportdetail", "Value1", "varchar(5000)"},
    {"lab_reportdetail", "Value1ID", "varchar(100)"},
    {"lab_reportdetail", "Value1Dated", "varchar(100)"},
    {"lab_reportdetail", "Value2", "varchar(5000)"},
    {"lab_reportdetail", "Value2ID", "varchar(100)"},
    {"lab_reportdetail", "Value2Dated", "varchar(100)"},
    {"b_service", "AccountID", "double(10,2)"},
    {"b_service", "MainID", "varchar(4)"},
    {"b_service", "MainDescr", "varchar(100)"},
    {"b_service", "CntID", "varchar(4)"},
    {"b_service", "CntDescr", "varchar(100)"},
    {"b_service", "SubID", "varchar(4)"},
    {"b_service", "SubDescr", "varchar(100)"},
    {"b_servicetype", "AccountID", "double(10,2)"},
    {"b_servicetype", "MainID", "varchar(4)"},
    {"b_servicetype", "MainDescr", "varchar(100)"},
    {"b_servicetype", "CntID", "varchar(4)"},
    {"b_servicetype", "CntDescr", "varchar(100)"},
    {"b_servicetype", "SubID", "varchar(4)"},
    {"b_servicetype", "SubDescr", "varchar(100)"},
};

// The tables of other areas that the upgrade list extends, in their oldest form: one column of the fixture's.
const char* const kOlderTables[] = {
    "voucherdetail", "lab_reportdetail", "login", "vouchermaster", "STR_Transcations", "b_service",
    "str_mianitems", "str_transcations_detail", "ac_subcodes_party", "lab_parameters", "lab_reportsmain",
    "lab_reportsmain_copy", "lab_reportdetail_copy", "stkmain", "stkdetail", "lab_samples", "b_servicetype",
};

void createOlderTables(const QString& db, const QStringList& except = {}) {
    for (const char* t : kOlderTables)
        if (!except.contains(t))
            root().Execute("CREATE TABLE IF NOT EXISTS `" + db + "`." + t + " (FixtureCol int) ENGINE=InnoDB");
}

// The program's own tables, as the server names them.
const QStringList kOwnTables = {"fa_assettype", "chqprint", "0_location", "0_accounthead", "8_assettype",
                                "7_assetclass", "6_assetcategory", "5_room", "4_floor", "3_depts",
                                "2_sites", "1_unit", "purordmain", "purorddetail", "patient_free",
                                "pat_bill_mstr", "pat_bill_detail", "ac_led_master_serail"};

// The log of a maintenance notice when the run changed nothing.
const QString kNothingToDo = "Nothing to do: every table and column was already there.";

class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetSession();
        ui::script::clear();
    }
    void TearDown() override {
        core::MainConn.Close();
        ui::script::clear();
    }
    static qint64 statementsDuring(const std::function<void()>& f) {
        const qint64 before = data::statementCount();
        f();
        return data::statementCount() - before;
    }
};

TEST_F(SchemaTest, TableExistsMatchesTheExactNameWithoutRegardToCase) {
    const QString db = freshDatabase("exists");
    root().Execute("CREATE TABLE `" + db + "`.ac_led_master_serail (x int)");
    root().Execute("CREATE TABLE `" + db + "`.`1XUNIT` (x int)");

    // No open database: no question is asked at all.
    core::MainConn.Open(testdb::serverParams(db));
    EXPECT_EQ(statementsDuring([] { EXPECT_FALSE(schema::TableExists("ac_led_master_serail")); }), 0);

    useDatabase(db);
    const std::pair<const char*, bool> cases[] = {
        {"ac_led_master_Serail", true},   // asked in another case than created
        {"AC_LED_MASTER_SERAIL", true},
        {"1_UNIT", false},                // "_" is a letter of the name, not a wildcard
        {"ac_led_master_seria", false},
        {"0_Fa_Det", false},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(schema::TableExists(name), expected) << name;

    core::MainConn.Close();  // a failing question answers false, silently
    EXPECT_FALSE(schema::TableExists("ac_led_master_serail"));
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(SchemaTest, AddColumnIfMissingAddsOnlyWhatIsMissing) {
    const QString db = freshDatabase("addcol");
    root().Execute("CREATE TABLE `" + db + "`.login (LoginName varchar(50), VcBilled varchar(200), AxB int, phone int)");
    useDatabase(db);

    EXPECT_TRUE(schema::AddColumnIfMissing("login", "VcCash", "int(1)"));
    // A second call asks once and sends nothing more.
    EXPECT_EQ(statementsDuring([] { EXPECT_TRUE(schema::AddColumnIfMissing("LOGIN", "vccash", "int(1)")); }), 1);
    // A column that is there keeps its type; names compare without case but exactly otherwise.
    EXPECT_TRUE(schema::AddColumnIfMissing("login", "VcBilled", "int(1)"));
    EXPECT_TRUE(schema::AddColumnIfMissing("login", "PHONE", "Varchar(200)"));
    EXPECT_TRUE(schema::AddColumnIfMissing("login", "A_B", "Varchar(2)"));
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(columnsOf(db, "login"), (QStringList{"LoginName varchar(50)", "VcBilled varchar(200)", "AxB int(11)",
                                                   "phone int(11)", "VcCash int(1)", "A_B varchar(2)"}));

    // A missing table and a bad type each show the server's text once and add nothing.
    EXPECT_FALSE(schema::AddColumnIfMissing("no_such_table", "X", "int(1)"));
    EXPECT_FALSE(schema::AddColumnIfMissing("login", "Bad", "notatype(3)"));
    ASSERT_EQ(ui::script::shown().size(), 2u);
    EXPECT_TRUE(ui::script::shown()[0].text.contains("no_such_table' doesn't exist")) << ui::script::shown()[0].text;
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbOKOnly);
    EXPECT_TRUE(ui::script::shown()[1].text.contains("notatype")) << ui::script::shown()[1].text;
    EXPECT_FALSE(hasTable(db, "no_such_table"));
    EXPECT_EQ(columnsOf(db, "login").size(), 6);
    EXPECT_EQ(testdb::scalar("SELECT COUNT(*) FROM `" + db + "`.ErrorLog").toInt(), 0);
}

TEST_F(SchemaTest, UpgradeGivesAnOlderDatabaseEveryListedColumnOnceInListOrder) {
    const QString db = freshDatabase("upgrade");
    createOlderTables(db);
    useDatabase(db);
    ASSERT_TRUE(schema::CreateTable_Patient_FREE());

    EXPECT_TRUE(schema::UpgradeDbColumns());
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("\n").toStdString();

    // Every column with its definition: type as listed, NULL allowed, no default.
    for (const Upgrade& u : kUpgrades) {
        data::Recordset rs = root().Query(
            "SELECT COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? "
            "AND TABLE_NAME = ? AND COLUMN_NAME = ?",
            {db, QString(u.table).toLower(), u.column});
        ASSERT_FALSE(rs.eof()) << u.table << "." << u.column;
        EXPECT_EQ(rs.Fields(0).toString(), u.type) << u.table << "." << u.column;
        EXPECT_EQ(rs.Fields(1).toString(), "YES") << u.table << "." << u.column;
        EXPECT_TRUE(rs.Fields(2).isNull() || rs.Fields(2).toString() == "NULL") << u.table << "." << u.column;
    }
    // Each table gains its columns after its own, in the order of the list (b_service and B_Service are one).
    std::map<QString, QStringList> expected;
    for (const Upgrade& u : kUpgrades) expected[QString(u.table).toLower()] << u.column;
    for (const char* t : kOlderTables) {
        QStringList names;
        for (const QString& line : columnsOf(db, QString(t).toLower())) names << line.section(' ', 0, 0);
        EXPECT_EQ(names, QStringList{"FixtureCol"} + expected[QString(t).toLower()]) << t;
    }
    EXPECT_EQ(columnsOf(db, "lab_reportdetail").size(), 16);
    EXPECT_EQ(columnsOf(db, "patient_free").size(), 103);

    // A second run asks 94 questions, sends nothing else and changes nothing.
    const QStringList before = snapshot(db);
    EXPECT_EQ(statementsDuring([] { EXPECT_TRUE(schema::UpgradeDbColumns()); }), 94);
    EXPECT_EQ(snapshot(db), before);
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(SchemaTest, UpgradeReportsEachColumnOfAMissingTableAndGoesOn) {
    const QString db = freshDatabase("missing");
    createOlderTables(db, {"lab_reportdetail_copy"});
    useDatabase(db);  // and no patient_free either

    EXPECT_FALSE(schema::UpgradeDbColumns());
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 8 + 11);
    EXPECT_EQ(texts.filter(QRegularExpression("lab_reportdetail_copy' doesn't exist$")).size(), 8);
    EXPECT_EQ(texts.filter(QRegularExpression("patient_free' doesn't exist$")).size(), 11);
    EXPECT_FALSE(hasTable(db, "lab_reportdetail_copy"));
    EXPECT_FALSE(hasTable(db, "patient_free"));
    // The rows after the failing ones still ran.
    EXPECT_EQ(columnsOf(db, "b_servicetype").size(), 8);
    EXPECT_EQ(columnsOf(db, "lab_samples").size(), 6);
}

// The created tables as their definitions give them (after the later columns are added).
struct TableDef {
    const char* table;
    const char* options;
    QStringList columns;
    QStringList keys;
};

QStringList assetLevelColumns(int level) {
    static const char* const pairs[][2] = {{"UnitCode", "UnitHospital"}, {"SiteCode", "Site"},
                                           {"DeptCode", "Department"},   {"FloorCode", "FloorName"},
                                           {"RoomCode", "RoomName"},     {"AssetCategoryCode", "AssetCategory"},
                                           {"ClassCode", "AssetClass"},  {"TypeCode", "AssetType"}};
    QStringList out{"AID int(11) NOT NULL auto_increment"};
    for (int l = level; l >= 0; --l) {
        // The place of a kind row (category, class, type) defaults to an empty text.
        const QString def = level >= 5 && l < 5 ? " DEFAULT ''" : "";
        out << QString(pairs[l][0]) + " varchar(10) NOT NULL" + def << QString(pairs[l][1]) + " varchar(100) NOT NULL" + def;
    }
    return out << "Dsable double DEFAULT 0" << "Eby varchar(50)" << "Edate datetime";
}

std::vector<TableDef> createdTables() {
    const QStringList frameEnd{"Dsable double DEFAULT 0", "Eby varchar(50)", "Edate datetime"};
    const QStringList assetKeys{"ID(AID)"};
    const char* myisam = "MyISAM latin1_swedish_ci";
    const char* innodb = "InnoDB latin1_swedish_ci";
    QStringList patientFree{"AID int(11) NOT NULL auto_increment"};
    for (const char* c :
         {"PatCatagory", "Status", "PatName", "PatCity", "Address", "Gender", "PatCNIC", "ContactPhone", "ContactCNIC",
          "ContactPerson", "MedicalDiagnosis", "MedicalCellNo", "MedicalConsultantName", "MedicalCurrentCondition",
          "PreviousMedicalHistory", "FamilyHusbCell", "FamilyHusbankWife", "SpouseContract", "SpouseNatureofWork",
          "SpouseDatedEmployed", "SpouseEmployerName", "SpouseJob", "SpouseIncome", "LoanFor", "LoanPayable",
          "LoanReceivable", "FamilyMembersTotal", "ExpOthers", "ExpFood", "ExpEducation", "ExpPhone", "ExpWater",
          "ExpGas", "ExpElectricity", "ExpRent", "SpouseCash", "SelfCash", "SpouseJewOhters", "SpouseJewallarySilver",
          "SpouseJewallaryGold", "SelfJewOhters", "SelfJewallarySilver", "SelfJewallaryGold", "Vehicle",
          "SpousePropertyOthers", "SpousePropertyAgriculture", "SpousePropertyShop", "SpousePropertyHouse",
          "SpousePropertyPlot", "SelfPropertyOthers", "SelfPropertyAgriculture", "SelfPropertyShop",
          "SelfPropertyHouse", "SelfPropertyPlot", "IncomeNature", "IncomeSource", "IncomeOther", "IncomeDaughter4",
          "IncomeDaughter3", "IncomeDaughter2", "IncomeDaughter1", "IncomeSon4", "IncomeSon3", "IncomeSon2",
          "IncomeSon1", "IncomeSister4", "IncomeSister3", "IncomeSister2", "IncomeSister1", "IncomeBrother4",
          "IncomeBrother3", "IncomeBrother2", "IncomeBrother1", "SelfContract", "SelfNatureofWork",
          "SelfDatedEmployed", "SelfEmployerName", "SelfJob", "SelfIncome", "SonsMarried", "Daughters", "Sons",
          "Sisters", "Brothers"})
        patientFree << QString(c) + " varchar(200)";
    EXPECT_EQ(patientFree.size(), 85);
    patientFree << frameEnd << "EbyMed varchar(50)" << "EdateMed datetime" << "EbyAppr varchar(50)" << "EdateAppr datetime";
    for (const char* c : {"ValueAgricultrure", "ValueHouse", "ValueOther", "ValuePlot", "ValueShop", "HusbandWifeName",
                          "TavkStaff", "RegNo", "Designation", "DateStaff", "Reference"})
        patientFree << QString(c) + " varchar(200)";

    return {
        {"fa_assettype", myisam,
         {"AutoID double(10,2) NOT NULL auto_increment", "AType varchar(250)", "Code varchar(50)", "Clas varchar(50)",
          "Catagory varchar(50)", "Dsable int(2) DEFAULT 0", "Eby varchar(50)", "Edate datetime"},
         {"AutoID(AutoID)"}},
        {"chqprint", myisam,
         {"SrNo int(11) NOT NULL auto_increment", "Dated datetime", "Title varchar(200)", "Amount float(10,0) NOT NULL",
          "ChqFor varchar(200)", "ChqTo varchar(200)", "Crossing float(10,0) NOT NULL", "ChqNo varchar(200) NOT NULL",
          "Printed varchar(200)", "eby varchar(200)", "edate datetime", "dsable float(10,0)", "STATUS varchar(200)",
          "Narration varchar(200)"},
         {"ID(SrNo)", "PRIMARY(ChqNo) unique"}},
        {"0_location", myisam, QStringList{"AID int(11) NOT NULL auto_increment", "Location varchar(100) NOT NULL"} + frameEnd,
         assetKeys},
        {"0_accounthead", myisam,
         QStringList{"AID int(11) NOT NULL auto_increment", "AccountHead varchar(100) NOT NULL"} + frameEnd, assetKeys},
        {"1_unit", myisam,
         QStringList{"AID int(11) NOT NULL auto_increment", "UnitCode varchar(50) NOT NULL",
                     "UnitHospital varchar(50) NOT NULL"} +
             frameEnd,
         assetKeys},
        {"2_sites", myisam, assetLevelColumns(1), assetKeys},
        {"3_depts", myisam, assetLevelColumns(2), assetKeys},
        {"4_floor", myisam,
         {"AID int(11) NOT NULL auto_increment", "FloorCode varchar(10) NOT NULL", "FloorName varchar(100) NOT NULL",
          "DeptCode varchar(10) NOT NULL", "Department varchar(100) NOT NULL", "SiteCode varchar(10) NOT NULL",
          "Site varchar(100) NOT NULL", "UnitCode varchar(10) NOT NULL", "UnitHospital varchar(100) NOT NULL",
          "Dsable double DEFAULT 0", "Eby varchar(50)", "Edate datetime"},
         assetKeys},
        {"5_room", myisam, assetLevelColumns(4), assetKeys},
        {"6_assetcategory", myisam, assetLevelColumns(5), assetKeys},
        {"7_assetclass", myisam, assetLevelColumns(6), assetKeys},
        {"8_assettype", myisam, assetLevelColumns(7), assetKeys},
        {"purordmain", innodb,
         {"BillNo double(11,0) NOT NULL DEFAULT 0", "DAT datetime", "TRANS varchar(150)", "BLTYPE varchar(150)",
          "CLNT varchar(255)", "DIST varchar(150)", "TEH varchar(150)", "PRVBAL double(11,0)", "WITHbill double(11,0)",
          "TOTALBILL double(11,0)", "DISCOUT double(11,0)", "FREIGHT double(11,0)", "NETBILL double(11,0)",
          "CASH double(11,2)", "CREDIT double(11,2)", "EBY varchar(150)", "EDATE datetime", "Remarks varchar(255)",
          "Dated datetime", "SupBillNo varchar(200)", "Vehicle varchar(200)", "Driver varchar(200)",
          "Coments varchar(2000)", "Subject varchar(2000)", "NTNCNIC varchar(200)", "PHONE varchar(200)",
          "VehicleNo varchar(200)", "PO varchar(200)", "PerchiNo varchar(200)", "Godown varchar(200)",
          "NetBillRMB double(10,2)", "ContactPerson varchar(200)", "CellNo varchar(200)", "TermsCond varchar(5000)",
          "Addres varchar(200)"},
         {"CLNT(CLNT)", "PRIMARY(BillNo) unique"}},
        {"purorddetail", innodb,
         {"MBillNo double(11,0)", "SrNo double(11,0)", "Descr varchar(255)", "Stock double", "SalePrice double",
          "Qty double", "Unt varchar(20)", "Amount double", "PurpRICE double(10,2)", "PricePerUnit double(10,2)",
          "Godown varchar(200)", "ItemID double(10,2)", "BarCode varchar(200)", "Catagory varchar(200)",
          "BRAND varchar(200)", "Model varchar(200)", "Distributor varchar(200)", "PriceRMB int(10)"},
         {"Descr(Descr)", "MBillNo(MBillNo)"}},
        {"patient_free", myisam, patientFree, {"ID(AID)"}},
        {"pat_bill_mstr", innodb,
         {"BlNo int(11) NOT NULL auto_increment", "HisNo double", "Nam varchar(100)", "Blk varchar(100)",
          "Bed varchar(100)", "Wrd varchar(100)", "AdmOn datetime", "DysOcp int(11)", "DisOn datetime",
          "Cnslt varchar(100)", "Nrs varchar(100)", "Stus varchar(100)", "Descr varchar(100)", "TtlAmnt double",
          "Eby varchar(100)", "Edate datetime"},
         {"PRIMARY(BlNo) unique"}},
        {"pat_bill_detail", innodb,
         {"BlMstID double NOT NULL", "SrNo int(11)", "SrvID int(11)", "BlDescr varchar(200) NOT NULL", "Amnt double",
          "dct varchar(100)", "Descr varchar(200)", "Eby varchar(100)", "Edate datetime"},
         {"PRIMARY(BlMstID,BlDescr) unique"}},
        {"ac_led_master_serail", myisam,
         {"VoucherID int(10) NOT NULL auto_increment", "VoucherFor varchar(200)", "Eby varchar(200)", "Edate datetime"},
         {"PRIMARY(VoucherID) unique"}},
    };
}

TEST_F(SchemaTest, MaintenanceLoginBringsAnOlderDatabaseUpToDateInOneRun) {
    const QString db = freshDatabase("login");
    createOlderTables(db);
    useDatabase(db);
    EXPECT_TRUE(schema::MaintainYearDatabase());
    ASSERT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join("\n").toStdString();
    EXPECT_EQ(ui::script::shown()[0].text, "Database is Updated");
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    // Its log names every table made and every column added: the 94 of the list, and of the twenty
    // later ones all but Driver and PHONE, which the purchase order is made with.
    const QStringList log = ui::script::shown()[0].details.split('\n');
    EXPECT_EQ(log.filter(QRegularExpression("^Table \\S+ created\\.$")).size(), 18);
    EXPECT_EQ(log.filter(QRegularExpression("^Column \\S+ added \\(.*\\)\\.$")).size(), 94 + 18);
    EXPECT_EQ(log.size(), 18 + 94 + 18);
    EXPECT_TRUE(log.contains("Table PurOrdMain created."));
    EXPECT_TRUE(log.contains("Column lab_reportdetail.RemarksTest added (Varchar(5000)).")) << log.join("\n");

    // Every table of the program as defined, the assessment with its later columns already.
    for (const TableDef& t : createdTables()) {
        EXPECT_EQ(optionsOf(db, t.table), t.options) << t.table;
        EXPECT_EQ(columnsOf(db, t.table), t.columns) << t.table;
        EXPECT_EQ(keysOf(db, t.table), t.keys) << t.table;
    }
    EXPECT_FALSE(hasTable(db, "0_fa_det"));

    // Again: one question per table and column, nothing sent, nothing changed, the same notice.
    ui::script::clear();
    const QStringList before = snapshot(db);
    // The assessment table is asked about once, ahead of the list.
    EXPECT_EQ(statementsDuring([] { EXPECT_TRUE(schema::MaintainYearDatabase()); }), 94 + 19 + 20);
    EXPECT_EQ(snapshot(db), before);
    EXPECT_EQ(ui::script::texts(), QStringList{"Database is Updated"});
    EXPECT_EQ(ui::script::shown()[0].details, kNothingToDo);
}

TEST_F(SchemaTest, CreationOnAnEmptyDatabaseThenNothingOnTheSecondRun) {
    const QString db = freshDatabase("create");
    useDatabase(db);

    EXPECT_TRUE(schema::CreateDatabase());
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("\n").toStdString();
    for (const TableDef& t : createdTables()) {
        QStringList columns = t.columns;
        if (QString(t.table) == "patient_free") columns = columns.mid(0, 92);  // the list adds the rest later
        EXPECT_EQ(columnsOf(db, t.table), columns) << t.table;
    }

    const QStringList before = snapshot(db);
    EXPECT_EQ(statementsDuring([] { EXPECT_TRUE(schema::CreateDatabase()); }), 19 + 20);
    EXPECT_EQ(snapshot(db), before);
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(SchemaTest, YearDdlHoldsTheProgramTablesAsTheMaintenanceLeavesThem) {
    const QString made = freshDatabase("bymaint");
    createOlderTables(made);
    useDatabase(made);
    ASSERT_TRUE(schema::MaintainYearDatabase());

    const QString ddl = testdb::suiteDatabase();
    for (const QString& t : kOwnTables) {
        EXPECT_EQ(optionsOf(ddl, t), optionsOf(made, t)) << t.toStdString();
        EXPECT_EQ(columnsOf(ddl, t), columnsOf(made, t)) << t.toStdString();
        EXPECT_EQ(keysOf(ddl, t), keysOf(made, t)) << t.toStdString();
    }
}

// The maintenance login as a user makes it: the site's maintenance name and password on the login
// form, the year chosen (its database mapped onto db). Returns the exit codes the program ended with.
std::vector<int> maintenanceLogin(const QString& db) {
    const settings::Site saved = settings::site();
    QTemporaryDir work;
    settings::Site s = saved;
    s.archiveDatabase = db;
    s.workFolder = work.path();
    settings::setSite(s);
    // The year maps onto db, and the program's end is noted instead of ending the tests.
    struct Seams : users::YearDatabaseMap, core::ProgramExit {
        QString db;
        std::vector<int> ends;
        QString databaseFor(const QString&) override { return db; }
        void exitProgram(int code) override { ends.push_back(code); }
    } seams;
    seams.db = db;
    users::setYearDatabaseMap(&seams);
    core::setProgramExit(&seams);
    useDatabase(db);  // the start database the form lists its venues from
    {
        LoginForm form;
        ui::drive::type(&form, "txtUsername", s.maintenanceUser);
        ui::drive::type(&form, "txtPassword", s.maintenancePassword);
        ui::drive::pick(&form, "CmbFinanYear", "2017-2018");
        ui::script::clear();
        ui::drive::click(&form, "CmdLogin");
    }
    users::setYearDatabaseMap(nullptr);
    core::setProgramExit(nullptr);
    settings::setSite(saved);
    return seams.ends;
}

// The one notice of a maintenance login that finished: "Database is Updated", with its log.
QString updatedNoticeLog() {
    const std::vector<ui::ShownMessage>& shown = ui::script::shown();
    EXPECT_EQ(ui::script::texts(), QStringList{"Database is Updated"});
    if (shown.size() != 1) return QString();
    EXPECT_EQ(shown[0].title, "Norvex");
    EXPECT_EQ(shown[0].icon(), ui::vbInformation);
    return shown[0].details;
}

TEST_F(SchemaTest, MaintenanceLoginOnANewSchemaToolDatabaseFindsEverythingThere) {
    const QString db = ddlDatabase("tool");
    // Every table the upgrade list extends is there, in utf8mb4 (the assessment table is the program's
    // own, latin1 as it has always been made).
    for (const Upgrade& u : kUpgrades) {
        const QString t = QString(u.table).toLower();
        ASSERT_TRUE(hasTable(db, t)) << u.table;
        if (t == "patient_free") continue;
        EXPECT_TRUE(optionsOf(db, t).contains(" utf8mb4_")) << u.table << ": " << optionsOf(db, t);
    }
    const QStringList before = snapshot(db);

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(maintenanceLogin(db), std::vector<int>{0});
        EXPECT_EQ(updatedNoticeLog(), kNothingToDo);
        EXPECT_EQ(snapshot(db), before);
    }
    EXPECT_EQ(testdb::scalar("SELECT COUNT(*) FROM `" + db + "`.ErrorLog").toInt(), 0);
    EXPECT_EQ(testdb::scalar("SELECT COUNT(*) FROM `" + db + "`.loginprofile").toInt(), 0);

    // Nothing but the questions is sent.
    useDatabase(db);
    ui::script::clear();
    // The assessment table is asked about once, ahead of the list.
    EXPECT_EQ(statementsDuring([] { EXPECT_TRUE(schema::MaintainYearDatabase()); }), 94 + 19 + 20);
}

TEST_F(SchemaTest, AWideColumnThatAUtf8mb4RowCannotHoldBecomesTextAndTheLogSaysSo) {
    // An older year database: its report lines lack the fifteen later columns.
    const QString db = ddlDatabase("wide");
    QStringList later;
    for (const Upgrade& u : kUpgrades)
        if (QString(u.table) == "lab_reportdetail") later << u.column;
    ASSERT_EQ(later.size(), 15);
    QStringList drops;
    for (const QString& c : later) drops << "DROP COLUMN " + c;
    root().Execute("ALTER TABLE `" + db + "`.lab_reportdetail " + drops.join(", "));
    const QStringList kept = columnsOf(db, "lab_reportdetail");

    EXPECT_EQ(maintenanceLogin(db), std::vector<int>{0});
    const QStringList log = updatedNoticeLog().split('\n');
    ASSERT_EQ(log.size(), 15) << log.join("\n");
    EXPECT_EQ(log.filter(" added as ").size(), 1);
    EXPECT_TRUE(log.contains("Column lab_reportdetail.Value2 added as text, the same content: Varchar(5000) does not fit "
                             "in a row of lab_reportdetail (the server's row size limit)."))
        << log.join("\n");
    EXPECT_TRUE(log.contains("Column lab_reportdetail.Value1 added (Varchar(5000)).")) << log.join("\n");

    // In list order after the kept columns; the two that fitted keep their declared type.
    QStringList expected = kept;
    for (const Upgrade& u : kUpgrades)
        if (QString(u.table) == "lab_reportdetail")
            expected << QString(u.column) + " " + (QString(u.column) == "Value2" ? "text" : u.type);
    EXPECT_EQ(columnsOf(db, "lab_reportdetail"), expected);
    EXPECT_TRUE(optionsOf(db, "lab_reportdetail").contains(" utf8mb4_"));

    // The text column holds what the declared one would: 5000 characters of four bytes each.
    const QString longest = QString::fromUtf8("\xF0\x9F\xA9\xB8").repeated(5000);
    root().Execute("INSERT INTO `" + db + "`.lab_reportdetail (ReportID, Value2) VALUES (1, ?)", {longest});
    EXPECT_EQ(testdb::scalar("SELECT Value2 FROM `" + db + "`.lab_reportdetail WHERE ReportID = 1").toString(), longest);

    // The next maintenance login has nothing left to do.
    const QStringList before = snapshot(db);
    EXPECT_EQ(maintenanceLogin(db), std::vector<int>{0});
    EXPECT_EQ(updatedNoticeLog(), kNothingToDo);
    EXPECT_EQ(snapshot(db), before);
    EXPECT_EQ(testdb::scalar("SELECT COUNT(*) FROM `" + db + "`.ErrorLog").toInt(), 0);
}

// A login that may read and log but create only the tables named, as a site's restricted account.
void restrictedLogin(const QString& db, const QString& user, const QStringList& creatable) {
    root().Execute("DROP USER IF EXISTS '" + user + "'@'localhost'");
    root().Execute("CREATE USER '" + user + "'@'localhost' IDENTIFIED BY 'pw'");
    root().Execute("GRANT SELECT, INSERT ON `" + db + "`.* TO '" + user + "'@'localhost'");
    for (const QString& t : creatable)
        root().Execute("GRANT CREATE, ALTER ON `" + db + "`.`" + t + "` TO '" + user + "'@'localhost'");
    useDatabase(db, user, "pw");
}

QStringList errorRows(const QString& db) {
    data::Recordset rs = root().Query("SELECT CONCAT(ProcedureName, ' ', LNo, ' ', FormName) FROM `" + db +
                                      "`.ErrorLog ORDER BY AutoID");
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
    return out;
}

TEST_F(SchemaTest, AFailedCreatorIsReportedAndTheRunGoesOn) {
    const QString db = freshDatabase("partfail");
    QStringList creatable = kOwnTables;
    creatable.removeAll("chqprint");
    creatable.removeAll("ac_led_master_serail");
    restrictedLogin(db, "schema_part", creatable);

    EXPECT_FALSE(schema::CreateDatabase());
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 3) << texts.join("\n").toStdString();
    EXPECT_TRUE(QRegularExpression("^Error 1142 \\(.*chqprint.*\\) in procedure CreateTableChqPrint of Module SchemaTools$")
                    .match(texts[0])
                    .hasMatch())
        << texts[0].toStdString();
    EXPECT_TRUE(texts[1].endsWith(" in procedure CreateTable_ac_led_master_Serail of Module SchemaTools")) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].contains("chqprint")) << texts[2].toStdString();  // its Narration step
    EXPECT_EQ(errorRows(db), QStringList{"CreateTable_ac_led_master_Serail 30 SchemaTools"});
    for (const QString& t : creatable) EXPECT_TRUE(hasTable(db, t)) << t.toStdString();
    EXPECT_FALSE(hasTable(db, "chqprint"));
    EXPECT_EQ(columnsOf(db, "purorddetail").size(), 18);  // the later steps ran

    // And the maintenance login does not call that "updated".
    ui::script::clear();
    EXPECT_FALSE(schema::MaintainYearDatabase());
    ASSERT_FALSE(ui::script::shown().empty());
    EXPECT_TRUE(ui::script::shown().back().text.startsWith("Database is not fully updated"));
    // Its log: the assessment table's later columns, which the first run could not add yet.
    QStringList added;
    for (const Upgrade& u : kUpgrades)
        if (QString(u.table) == "patient_free") added << QString("Column patient_free.") + u.column + " added (Varchar(200)).";
    EXPECT_EQ(ui::script::shown().back().details, added.join('\n'));
    EXPECT_EQ(ui::script::shown().back().title, "Norvex");
    EXPECT_EQ(ui::script::shown().back().icon(), ui::vbExclamation);
}

TEST_F(SchemaTest, AFailedPurchaseOrderCreationEndsTheRunThere) {
    const QString db = freshDatabase("stopfail");
    QStringList creatable = kOwnTables;
    creatable.removeAll("purordmain");
    creatable.removeAll("fa_assettype");
    restrictedLogin(db, "schema_stop", creatable);

    EXPECT_FALSE(schema::CreateDatabase());
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 2) << texts.join("\n").toStdString();
    EXPECT_TRUE(QRegularExpression("^Line No 30  .*fa_assettype.* in procedure CreateTable_FA_AssetType of Module SchemaTools$")
                    .match(texts[0])
                    .hasMatch())
        << texts[0].toStdString();
    EXPECT_TRUE(texts[1].endsWith(" in procedure CreateDatabase of Module SchemaTools")) << texts[1].toStdString();
    EXPECT_EQ(errorRows(db), (QStringList{"CreateTable_FA_AssetType 30 schematools", "CreateDatabase 140 SchemaTools"}));
    // Steps 1 to 13 made their tables; nothing after step 14 ran.
    for (const char* t : {"chqprint", "0_location", "0_accounthead", "8_assettype", "7_assetclass", "6_assetcategory",
                          "5_room", "4_floor", "3_depts", "2_sites", "1_unit"})
        EXPECT_TRUE(hasTable(db, t)) << t;
    for (const char* t : {"purordmain", "purorddetail", "patient_free", "pat_bill_mstr", "pat_bill_detail",
                          "ac_led_master_serail"})
        EXPECT_FALSE(hasTable(db, t)) << t;
    EXPECT_EQ(columnsOf(db, "chqprint").size(), 13);  // its Narration step did not run
}

TEST_F(SchemaTest, CreatedTablesKeepTheRulesTheirReadersRelyOn) {
    const QString db = freshDatabase("rules");
    useDatabase(db);
    ASSERT_TRUE(schema::CreateDatabase());
    data::Connection& c = core::MainConn;

    // Asset codes: the server numbers the row, Dsable defaults to 0, codes may repeat.
    c.Execute("INSERT INTO `5_room` (RoomCode, RoomName) VALUES ('R1','Ward A'), ('R1','Ward A')");
    EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(CONCAT(AID,':',Dsable,':',IFNULL(Eby,'-')) ORDER BY AID) FROM `" + db +
                             "`.`5_room`")
                  .toString(),
              "1:0:-,2:0:-");
    // Cheques: whole amounts, one row per cheque number.
    c.Execute("INSERT INTO ChqPrint (ChqNo, Amount, Crossing) VALUES ('C-1', 1250.6, 0)");
    EXPECT_EQ(testdb::scalar("SELECT Amount FROM `" + db + "`.chqprint").toDouble(), 1251);
    EXPECT_THROW(c.Execute("INSERT INTO chqprint (ChqNo, Amount, Crossing) VALUES ('C-1', 5, 0)"), data::DbError);
    // Indoor bill lines: no two lines with one description on a bill.
    c.Execute("INSERT INTO Pat_Bill_Mstr (Nam) VALUES ('A')");
    EXPECT_EQ(testdb::scalar("SELECT BlNo FROM `" + db + "`.pat_bill_mstr").toInt(), 1);
    c.Execute("INSERT INTO pat_bill_Detail (BlMstID, BlDescr, Amnt) VALUES (1, 'Bed', 100)");
    EXPECT_THROW(c.Execute("INSERT INTO pat_bill_detail (BlMstID, BlDescr, Amnt) VALUES (1, 'Bed', 50)"), data::DbError);
    // A purchase order written in a transaction really rolls back.
    c.BeginTrans();
    c.Execute("INSERT INTO purordmain (BillNo, CLNT) VALUES (7, 'Supplier')");
    c.Execute("INSERT INTO purorddetail (MBillNo, SrNo, Descr) VALUES (7, 1, 'Gloves')");
    c.RollbackTrans();
    EXPECT_EQ(testdb::scalar("SELECT COUNT(*) FROM `" + db + "`.purordmain").toInt(), 0);
    EXPECT_EQ(testdb::scalar("SELECT COUNT(*) FROM `" + db + "`.purorddetail").toInt(), 0);
}

// The three kind tables and the ten place columns each repeats.
const char* const kKindTables[] = {"6_assetcategory", "7_assetclass", "8_assettype"};
const QStringList kPlaceColumns{"RoomCode", "RoomName", "FloorCode", "FloorName", "DeptCode",
                                "Department", "SiteCode", "Site", "UnitCode", "UnitHospital"};

// A kind row as its form saves it, its place left out, sent in the server's strict mode; the row's
// place afterwards, or the server's refusal.
QString strictKindRow(const QString& db, const QString& table) {
    data::Connection strict;
    strict.Open(testdb::serverParams(db));
    strict.Execute("SET SESSION sql_mode = 'STRICT_ALL_TABLES'");
    const QString own = table == "6_assetcategory" ? "AssetCategoryCode, AssetCategory"
                        : table == "7_assetclass"  ? "ClassCode, AssetClass, AssetCategoryCode, AssetCategory"
                                                   : "TypeCode, AssetType, ClassCode, AssetClass, AssetCategoryCode, AssetCategory";
    QStringList marks;
    for (int i = 0; i < own.count(',') + 1; ++i) marks << "'K'";
    try {
        strict.Execute("INSERT INTO `" + table + "` (" + own + ", Dsable, Eby) VALUES (" + marks.join(", ") + ", 0, 'admin')");
    } catch (const data::DbError& e) {
        return "refused: " + e.description();
    }
    return strict.Query("SELECT CONCAT('[', CONCAT_WS('|', " + kPlaceColumns.join(", ") + "), ']') FROM `" + table +
                        "` ORDER BY AID DESC LIMIT 1")
        .Fields(0)
        .toString();
}

const QString kEmptyPlace = "[|||||||||]";

TEST_F(SchemaTest, AKindRowWithoutItsPlaceIsTakenInStrictModeInANewYearDatabase) {
    const QString db = ddlDatabase("kindnew");
    for (const char* t : kKindTables) EXPECT_EQ(strictKindRow(db, t), kEmptyPlace) << t;
    root().Execute("DROP DATABASE `" + db + "`");
}

TEST_F(SchemaTest, TheMaintenanceGivesOlderKindTablesTheirEmptyPlaceDefault) {
    const QString db = freshDatabase("kindold");
    createOlderTables(db);
    useDatabase(db);
    ASSERT_TRUE(schema::MaintainYearDatabase());
    // Made by an older build: the place columns had no default, and a kind row saved without its place
    // was refused.
    for (const char* t : kKindTables) {
        QStringList drops;
        for (const QString& c : kPlaceColumns) drops << "ALTER COLUMN " + c + " DROP DEFAULT";
        root().Execute("ALTER TABLE `" + db + "`.`" + t + "` " + drops.join(", "));
        ASSERT_TRUE(strictKindRow(db, t).startsWith("refused: Field 'RoomCode' doesn't have a default value")) << t;
    }

    ui::script::clear();
    EXPECT_TRUE(schema::MaintainYearDatabase());
    QStringList given;
    for (const char* t : {"8_AssetType", "7_AssetClass", "6_AssetCategory"})
        for (const QString& c : kPlaceColumns) given << QString("Column ") + t + "." + c + " given its default, an empty text.";
    EXPECT_EQ(updatedNoticeLog(), given.join('\n'));
    EXPECT_EQ(testdb::scalar("SELECT COUNT(*) FROM `" + db + "`.ErrorLog").toInt(), 0);
    for (const TableDef& t : createdTables()) {
        if (std::count(std::begin(kKindTables), std::end(kKindTables), QString(t.table))) {
            EXPECT_EQ(columnsOf(db, t.table), t.columns) << t.table;
        }
    }
    for (const char* t : kKindTables) EXPECT_EQ(strictKindRow(db, t), kEmptyPlace) << t;

    // Once given, nothing more is asked or sent.
    ui::script::clear();
    const QStringList before = snapshot(db);
    EXPECT_EQ(statementsDuring([] { EXPECT_TRUE(schema::MaintainYearDatabase()); }), 94 + 19 + 20);
    EXPECT_EQ(snapshot(db), before);
    EXPECT_EQ(updatedNoticeLog(), kNothingToDo);
}

TEST_F(SchemaTest, AnAssessmentTableTheLoginMayNotCreateIsReportedOnceARun) {
    const QString db = freshDatabase("nofree");
    createOlderTables(db);
    QStringList creatable = kOwnTables;
    creatable.removeAll("patient_free");
    for (const char* t : kOlderTables) creatable << QString(t).toLower();
    restrictedLogin(db, "schema_nofree", creatable);

    EXPECT_FALSE(schema::MaintainYearDatabase());
    const QStringList texts = ui::script::texts();
    // Its creator's message once, ahead of the list's eleven for the missing table; then the notice.
    EXPECT_EQ(texts.filter(" in procedure CreateTable_Patient_FREE of Module SchemaTools").size(), 1)
        << texts.join("\n").toStdString();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts[0].endsWith(" in procedure CreateTable_Patient_FREE of Module SchemaTools")) << texts[0];
    EXPECT_EQ(texts.filter(QRegularExpression("^ALTER command denied .*patient_free`$")).size(), 11);
    EXPECT_EQ(texts.size(), 1 + 11 + 1) << texts.join("\n").toStdString();
    EXPECT_TRUE(texts.last().startsWith("Database is not fully updated"));
    EXPECT_EQ(errorRows(db), QStringList{"CreateTable_Patient_FREE 30 SchemaTools"});
    EXPECT_FALSE(hasTable(db, "patient_free"));
    // The rest of the sequence ran.
    for (const QString& t : creatable) EXPECT_TRUE(hasTable(db, t)) << t.toStdString();
}

}  // namespace

// A year database of an older build holds a table with fewer columns: making the database again adds
// the missing ones in their place, with their definitions, and keeps every row and column it had.
TEST_F(SchemaTest, MakingAnOlderDatabaseAgainAddsTheColumnsItsTablesLack) {
    const QString db = ddlDatabase("older");
    root().Execute("ALTER TABLE `" + db + "`.STR_Transcations DROP COLUMN IGPNO, DROP COLUMN IGPDT");
    root().Execute("INSERT INTO `" + db + "`.STR_Transcations (TMN, Ttype) VALUES (7, 'GRN')");
    const auto columns = [&] {
        QStringList out;
        for (data::Recordset rs = root().Query("SELECT CONCAT(COLUMN_NAME, ' ', COLUMN_TYPE) FROM information_schema.COLUMNS "
                                               "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = 'str_transcations' "
                                               "ORDER BY ORDINAL_POSITION",
                                               {db});
             !rs.eof(); rs.MoveNext())
            out << rs.Fields(0).toString();
        return out;
    };
    const QStringList older = columns();
    schema::createYearDatabase(root(), db);
    const QStringList made = columns();
    const QString fresh = ddlDatabase("fresh");
    root().Execute("USE `" + db + "`");
    QStringList wanted;
    for (data::Recordset rs = root().Query("SELECT CONCAT(COLUMN_NAME, ' ', COLUMN_TYPE) FROM information_schema.COLUMNS "
                                           "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = 'str_transcations' "
                                           "ORDER BY ORDINAL_POSITION",
                                           {fresh});
         !rs.eof(); rs.MoveNext())
        wanted << rs.Fields(0).toString();
    EXPECT_EQ(made, wanted) << "the missing columns come back where the DDL puts them";
    EXPECT_EQ(made.size(), older.size() + 2);
    EXPECT_EQ(root().Query("SELECT Ttype FROM `" + db + "`.STR_Transcations WHERE TMN = 7").Fields(0).toString(), "GRN");
    schema::createYearDatabase(root(), db);  // a database that lacks nothing is left as it is
    EXPECT_EQ(columns(), wanted);
    root().Execute("DROP DATABASE `" + db + "`");
    root().Execute("DROP DATABASE `" + fresh + "`");
}
