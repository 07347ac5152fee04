#include "schema/SchemaTools.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"
#include "core/startup/Globals.h"
#include "platform/data/Identifier.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"
#include "schema/AssetCodeTables.h"

namespace schema {

namespace {

using core::MainConn;
using core::OwnerKind;
using core::Proc;

// A name as an identifier: the program's own names only, quoted so that a name that begins with a
// digit or holds a keyword is still one identifier.
QString ident(const QString& name) { return data::QuoteIdentifier(name); }

// The maintenance run under way, if any: what it changed, for its closing notice, and the outcome of
// the assessment table's creator once the run has called it.
struct MaintenanceRun {
    QStringList log;
    std::optional<bool> patientFreeCreated;
};
MaintenanceRun* currentRun = nullptr;
void note(const QString& line) {
    if (currentRun) currentRun->log << line;
}

// The server refuses a column because the row would exceed its size limit.
constexpr int ErrRowSizeTooLarge = 1118;

// A text type that holds what varchar(n) holds, or empty when typeText is no varchar. Sized for four
// bytes a character, so it holds the same content whatever the table's character set.
QString textHolding(const QString& typeText) {
    static const QRegularExpression varchar("^\\s*varchar\\s*\\(\\s*(\\d+)\\s*\\)\\s*$",
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = varchar.match(typeText);
    if (!m.hasMatch()) return QString();
    return m.captured(1).toLongLong() <= 65535 / 4 ? QStringLiteral("text") : QStringLiteral("mediumtext");
}

struct Column {
    const char* table;
    const char* column;
    const char* type;
};

// The column upgrade list, in the order of the calls.
// DsableLabBy and DsableLabEdate hold a login name and a server timestamp: they are made text and
// datetime, not int(1) like DsableLab, so the laboratory block keeps who set it and when.
constexpr std::array<Column, 94> kUpgradeList{{
    {"voucherdetail", "PM", "Varchar(10)"},
    {"lab_reportdetail", "RemarksTest", "Varchar(5000)"},
    {"login", "VcBilled", "int(1)"},
    {"login", "VcCash", "int(1)"},
    {"login", "VcBilledMulipleEntery", "int(1)"},
    {"vouchermaster", "Location", "Varchar(100)"},
    {"vouchermaster", "VcType", "Varchar(100)"},
    {"vouchermaster", "DsableLab", "int(1)"},
    {"vouchermaster", "DsableLabBy", "Varchar(100)"},
    {"vouchermaster", "DsableLabEdate", "datetime"},
    {"STR_Transcations", "VcType", "Varchar(200)"},
    {"b_service", "PCRTest", "int(1)"},
    {"b_service", "SrvGroup", "Varchar(200)"},
    {"str_mianitems", "AssestCatagory", "Varchar(200)"},
    {"str_mianitems", "AssestClass", "Varchar(200)"},
    {"str_mianitems", "AssestType", "Varchar(200)"},
    {"str_mianitems", "AssestCatagoryCODE", "Varchar(200)"},
    {"str_mianitems", "AssestClassCODE", "Varchar(200)"},
    {"str_mianitems", "AssestTypeCODE", "Varchar(200)"},
    {"str_transcations_detail", "Unit", "Varchar(200)"},
    {"str_transcations_detail", "UnitCode", "Varchar(200)"},
    {"str_transcations_detail", "Site", "Varchar(200)"},
    {"str_transcations_detail", "SiteCode", "Varchar(200)"},
    {"str_transcations_detail", "Dept", "Varchar(200)"},
    {"str_transcations_detail", "DeptCode", "Varchar(200)"},
    {"str_transcations_detail", "Floor", "Varchar(200)"},
    {"str_transcations_detail", "FloorCode", "Varchar(200)"},
    {"str_transcations_detail", "Room", "Varchar(200)"},
    {"str_transcations_detail", "RoomCode", "Varchar(200)"},
    {"patient_free", "ValueAgricultrure", "Varchar(200)"},
    {"patient_free", "ValueHouse", "Varchar(200)"},
    {"patient_free", "ValueOther", "Varchar(200)"},
    {"patient_free", "ValuePlot", "Varchar(200)"},
    {"patient_free", "ValueShop", "Varchar(200)"},
    {"patient_free", "HusbandWifeName", "Varchar(200)"},
    {"patient_free", "TavkStaff", "Varchar(200)"},
    {"patient_free", "RegNo", "Varchar(200)"},
    {"patient_free", "Designation", "Varchar(200)"},
    {"patient_free", "DateStaff", "Varchar(200)"},
    {"patient_free", "Reference", "Varchar(200)"},
    {"ac_subcodes_party", "FriendlyName", "Varchar(200)"},
    {"ac_subcodes_party", "IsService", "int(1)"},
    {"lab_parameters", "ReferRngOnNxtLine", "int(1)"},
    {"lab_parameters", "LabReceptionPrint", "int(1)"},
    {"lab_parameters", "HPerCalc", "int(1)"},
    {"lab_reportdetail", "HeadingNo", "int(1)"},
    {"lab_reportdetail", "Heading", "Varchar(200)"},
    {"lab_reportdetail", "LabNoLD", "double(10,2)"},
    {"lab_reportdetail", "Vid", "double(10,2)"},
    {"lab_reportdetail", "A", "Varchar(2)"},
    {"lab_reportdetail", "B", "Varchar(2)"},
    {"lab_reportdetail", "C", "Varchar(2)"},
    {"lab_reportdetail", "D", "Varchar(2)"},
    {"lab_reportsmain", "TestLM", "Varchar(200)"},
    {"B_Service", "StockItem", "Varchar(200)"},
    {"B_Service", "StockItemID", "double(10,2)"},
    {"lab_reportsmain_copy", "Test", "Varchar(200)"},
    {"lab_reportdetail_copy", "HeadingNo", "int(1)"},
    {"lab_reportdetail_copy", "Heading", "Varchar(200)"},
    {"lab_reportdetail_copy", "Vid", "double(10,2)"},
    {"lab_reportdetail_copy", "LabNoLD", "double(10,2)"},
    {"lab_reportdetail_copy", "A", "Varchar(2)"},
    {"lab_reportdetail_copy", "B", "Varchar(2)"},
    {"lab_reportdetail_copy", "C", "Varchar(2)"},
    {"lab_reportdetail_copy", "D", "Varchar(2)"},
    {"stkmain", "TransferTo", "Varchar(200)"},
    {"stkdetail", "ItemID", "int(10)"},
    {"lab_samples", "sWard", "Varchar(200)"},
    {"lab_samples", "PatDet", "Varchar(200)"},
    {"lab_samples", "AGE", "Varchar(50)"},
    {"lab_samples", "PatName", "Varchar(200)"},
    {"lab_samples", "sex", "Varchar(20)"},
    {"lab_reportsmain", "sWard", "Varchar(200)"},
    {"lab_reportsmain_copy", "sWard", "Varchar(200)"},
    {"lab_reportdetail", "Value1", "Varchar(5000)"},
    {"lab_reportdetail", "Value1ID", "Varchar(100)"},
    {"lab_reportdetail", "Value1Dated", "Varchar(100)"},
    {"lab_reportdetail", "Value2", "Varchar(5000)"},
    {"lab_reportdetail", "Value2ID", "Varchar(100)"},
    {"lab_reportdetail", "Value2Dated", "Varchar(100)"},
    {"b_service", "AccountID", "double(10,2)"},
    {"b_service", "MainID", "Varchar(4)"},
    {"b_service", "MainDescr", "Varchar(100)"},
    {"b_service", "CntID", "Varchar(4)"},
    {"b_service", "CntDescr", "Varchar(100)"},
    {"b_service", "SubID", "Varchar(4)"},
    {"b_service", "SubDescr", "Varchar(100)"},
    {"b_servicetype", "AccountID", "double(10,2)"},
    {"b_servicetype", "MainID", "Varchar(4)"},
    {"b_servicetype", "MainDescr", "Varchar(100)"},
    {"b_servicetype", "CntID", "Varchar(4)"},
    {"b_servicetype", "CntDescr", "Varchar(100)"},
    {"b_servicetype", "SubID", "Varchar(4)"},
    {"b_servicetype", "SubDescr", "Varchar(100)"},
}};

// The later columns of the purchase-order and cheque tables, steps 20 to 39 of the creation sequence.
constexpr std::array<Column, 20> kCreatedTableColumns{{
    {"PurOrdMain", "Driver", "Varchar(200)"},
    {"PurOrdMain", "VehicleNo", "Varchar(200)"},
    {"PurOrdMain", "PO", "Varchar(200)"},
    {"PurOrdMain", "PerchiNo", "Varchar(200)"},
    {"PurOrdMain", "Godown", "Varchar(200)"},
    {"PurOrdMain", "NetBillRMB", "double(10,2)"},
    {"ChqPrint", "Narration", "Varchar(200)"},
    {"PurOrdDetail", "Godown", "Varchar(200)"},
    {"PurOrdDetail", "ItemID", "double(10,2)"},
    {"PurOrdDetail", "BarCode", "Varchar(200)"},
    {"PurOrdDetail", "Catagory", "Varchar(200)"},
    {"PurOrdDetail", "BRAND", "Varchar(200)"},
    {"PurOrdDetail", "Model", "Varchar(200)"},
    {"PurOrdDetail", "Distributor", "Varchar(200)"},
    {"PurOrdDetail", "PriceRMB", "int(10)"},
    {"PurOrdMain", "ContactPerson", "Varchar(200)"},
    {"PurOrdMain", "CellNo", "Varchar(200)"},
    {"PurOrdMain", "TermsCond", "Varchar(5000)"},
    {"PurOrdMain", "Addres", "Varchar(200)"},
    {"PurOrdMain", "Phone", "Varchar(200)"},
}};

const char* const kMyIsam = " ENGINE=MyISAM DEFAULT CHARSET=latin1;";
// The purchase order is saved header and lines in one transaction that must roll back as a whole.
const char* const kInnoDb = " ENGINE=InnoDB DEFAULT CHARSET=latin1;";

// The answer columns of the free-treatment assessment, in table order.
constexpr std::array<const char*, 84> kPatientFreeAnswers{{
    "PatCatagory", "Status",
    "PatName", "PatCity", "Address", "Gender", "PatCNIC", "ContactPhone", "ContactCNIC", "ContactPerson",
    "MedicalDiagnosis", "MedicalCellNo", "MedicalConsultantName", "MedicalCurrentCondition", "PreviousMedicalHistory",
    "FamilyHusbCell", "FamilyHusbankWife",
    "SpouseContract", "SpouseNatureofWork", "SpouseDatedEmployed", "SpouseEmployerName", "SpouseJob", "SpouseIncome",
    "LoanFor", "LoanPayable", "LoanReceivable", "FamilyMembersTotal",
    "ExpOthers", "ExpFood", "ExpEducation", "ExpPhone", "ExpWater", "ExpGas", "ExpElectricity", "ExpRent",
    "SpouseCash", "SelfCash", "SpouseJewOhters", "SpouseJewallarySilver", "SpouseJewallaryGold", "SelfJewOhters",
    "SelfJewallarySilver", "SelfJewallaryGold",
    "Vehicle",
    "SpousePropertyOthers", "SpousePropertyAgriculture", "SpousePropertyShop", "SpousePropertyHouse",
    "SpousePropertyPlot", "SelfPropertyOthers", "SelfPropertyAgriculture", "SelfPropertyShop", "SelfPropertyHouse",
    "SelfPropertyPlot",
    "IncomeNature", "IncomeSource", "IncomeOther",
    "IncomeDaughter4", "IncomeDaughter3", "IncomeDaughter2", "IncomeDaughter1",
    "IncomeSon4", "IncomeSon3", "IncomeSon2", "IncomeSon1",
    "IncomeSister4", "IncomeSister3", "IncomeSister2", "IncomeSister1",
    "IncomeBrother4", "IncomeBrother3", "IncomeBrother2", "IncomeBrother1",
    "SelfContract", "SelfNatureofWork", "SelfDatedEmployed", "SelfEmployerName", "SelfJob", "SelfIncome",
    "SonsMarried", "Daughters", "Sons", "Sisters", "Brothers",
}};

// The last two steps of a creator whose table is missing: build, send.
void sendCreate(Proc* p, const QString& table, const QString& statement) {
    if (p) p->at(20);
    const QString sql = statement;
    if (p) p->at(30);
    MainConn.Execute(sql);
    note("Table " + table + " created.");
}

// The three steps every creator takes: ask, build, send. Errors go to the caller's handler.
void createWhenMissing(Proc* p, const QString& table, const QString& statement) {
    if (p) p->at(10);
    if (TableExists(table)) return;
    sendCreate(p, table, statement);
}

// A creator with the standard handler: error row, message, rollback (nothing is open), run goes on.
bool createStandard(const QString& procedure, const QString& table, const QString& statement) {
    Proc p(procedure, kModule);
    return p.run([&] { createWhenMissing(&p, table, statement); });
}

// Which of the columns named have no default in the open database's table (names compared without
// case), or nothing when the table is missing. Like TableExists, no open database or a failing
// question counts as missing.
std::optional<QStringList> columnsWithoutDefault(const QString& table, const QStringList& columns) {
    if (core::session().CurDbName.isEmpty()) return std::nullopt;
    try {
        data::Recordset rs = MainConn.Query(
            "SELECT COLUMN_NAME, COLUMN_DEFAULT IS NULL FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? "
            "AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION",
            {core::session().CurDbName, table});
        if (rs.eof()) return std::nullopt;
        QStringList lacking;
        for (; !rs.eof(); rs.MoveNext())
            if (rs.Fields(1).toInt() == 1 && columns.contains(rs.Fields(0).toString(), Qt::CaseInsensitive))
                lacking << rs.Fields(0).toString();
        return lacking;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool createAssetCodeTable(const QString& procedure, const QString& table) {
    const QStringList place = assetPlaceColumns(table);
    if (place.isEmpty()) return createStandard(procedure, table, assetCodeTableStatement(table));
    // A kind table: one question tells whether it is there and whether its place columns have their
    // empty default yet. Tables made before they had one refused a kind row saved without its place.
    Proc p(procedure, kModule);
    return p.run([&] {
        p.at(10);
        const std::optional<QStringList> lacking = columnsWithoutDefault(table, place);
        if (!lacking) return sendCreate(&p, table, assetCodeTableStatement(table));
        if (lacking->isEmpty()) return;
        p.at(40);
        QStringList alters;
        for (const QString& c : *lacking) alters << "ALTER COLUMN " + ident(c) + " SET DEFAULT ''";
        MainConn.Execute("ALTER TABLE " + ident(table) + " " + alters.join(", "));
        for (const QString& c : *lacking) note("Column " + table + "." + c + " given its default, an empty text.");
    });
}

}  // namespace

bool TableExists(const QString& tableName) {
    if (core::session().CurDbName.isEmpty()) return false;
    bool found = false;
    Proc p("TableExists", kModule);
    p.runSilent([&] {
        // An exact name (the server compares names without case): a LIKE pattern would take "_" for
        // any letter and find a table that is not there.
        data::Recordset rs = MainConn.Query(
            "SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? LIMIT 1",
            {core::session().CurDbName, tableName});
        found = !rs.eof();
    });
    return found;
}

bool AddColumnIfMissing(const QString& tableName, const QString& columnName, const QString& typeText) {
    try {
        data::Recordset rs = MainConn.Query(
            "SELECT 1 FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
            "AND COLUMN_NAME = ? LIMIT 1",
            {tableName, columnName});
        if (!rs.eof()) return true;
        const QString add = "Alter table " + ident(tableName) + " ADD " + ident(columnName) + " ";
        try {
            MainConn.Execute(add + typeText);
            note("Column " + tableName + "." + columnName + " added (" + typeText + ").");
        } catch (const data::DbError& e) {
            // A wide varchar that the row cannot hold (utf8mb4 counts four bytes a character) is made
            // a text column: the same content, kept outside the row.
            const QString text = textHolding(typeText);
            if (e.number() != ErrRowSizeTooLarge || text.isEmpty()) throw;
            MainConn.Execute(add + text);
            note("Column " + tableName + "." + columnName + " added as " + text + ", the same content: " + typeText +
                 " does not fit in a row of " + tableName + " (the server's row size limit).");
        }
        return true;
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e, ui::vbOKOnly);
        return false;
    }
}

bool UpgradeDbColumns() {
    bool ok = true;
    for (const Column& c : kUpgradeList) ok = AddColumnIfMissing(c.table, c.column, c.type) && ok;
    return ok;
}

bool CreateTable_FA_AssetType() {
    Proc p("CreateTable_FA_AssetType", kModule);
    try {
        const QString crlf = "\r\n";
        createWhenMissing(&p, "FA_AssetType",
                          " CREATE TABLE `FA_AssetType` (" + crlf +
                          "  `AutoID` Double(10,2) NOT NULL auto_increment," + crlf +
                          "  `AType` varchar(250) default NULL," + crlf +
                          "  `Code` varchar(50) default NULL," + crlf +
                          "  `Clas` varchar(50) default NULL," + crlf +
                          "  `Catagory` varchar(50) default NULL," + crlf +
                          "  `Dsable` int(2) default '0'," + crlf +
                          "  `Eby` varchar(50) default NULL," + crlf +
                          "  `Edate` datetime default NULL," + crlf +
                          "   KEY `AutoID` (`AutoID`)" + crlf +
                          " ) ENGINE=MyISAM DEFAULT CHARSET=latin1;" + crlf);
        return true;
    } catch (const rt::RuntimeError& e) {
        // Its own form of report: the line first, and the module in lower case in the error row.
        QString description = e.description();
        const QString line = QString::number(p.line());
        core::SaveErrorLog(description, p.name(), line, kModule.toLower());
        ui::MsgBox("Line No " + line + "  " + description + p.words(), ui::vbOKOnly);
        return false;
    }
}

bool CreateTableChqPrint() {
    Proc p("CreateTableChqPrint", kModule);
    return p.runShort([&] {
        // ChqNo is the primary key, so it is declared NOT NULL: a NULL default on a key column is
        // refused by stricter servers and made NOT NULL by the others.
        createWhenMissing(&p, "ChqPrint",
                          "  CREATE TABLE ChqPrint ( SrNo    int(11) NOT NULL auto_increment, Dated datetime default NULL,"
                          " Title  varchar(200) default NULL, Amount float(10,0)  NOT NULL, ChqFor  varchar(200) default NULL,"
                          " ChqTo  varchar(200) default NULL, Crossing float(10,0)  NOT NULL, ChqNo  varchar(200) NOT NULL,"
                          " Printed  varchar(200) default NULL, eby  varchar(200) default NULL, edate datetime default NULL,"
                          " dsable  float(10,0)  default NULL, STATUS varchar(200) default NULL,   KEY ID (SrNo),"
                          " PRIMARY KEY  (`ChqNo`) ) ENGINE=MyISAM DEFAULT CHARSET=latin1;");
    });
}

bool CreateTable_0_Fa_Det() {
    // The fixed-asset register was never finished and nothing reads or writes a table of that name,
    // so none is made; the check stays so a later version can take it up.
    TableExists("0_Fa_Det");
    return true;
}

bool CreateTable_0_Location() { return createAssetCodeTable("CreateTable_0_Location", "0_Location"); }
bool CreateTable_0_AccountHead() { return createAssetCodeTable("CreateTable_0_AccountHead", "0_AccountHead"); }
bool CreateTable_8_AssetType() { return createAssetCodeTable("CreateTable_8_AssetType", "8_AssetType"); }
bool CreateTable_7_AssetClass() { return createAssetCodeTable("CreateTable_7_AssetClass", "7_AssetClass"); }
bool CreateTable_6_AssetCategory() { return createAssetCodeTable("CreateTable_6_AssetCategory", "6_AssetCategory"); }
bool CreateTable_5_Room() { return createAssetCodeTable("CreateTable_5_Room", "5_Room"); }
bool CreateTable_4_Floor() { return createAssetCodeTable("CreateTable_4_Floor", "4_Floor"); }
bool CreateTable_3_Depts() { return createAssetCodeTable("CreateTable_3_Depts", "3_Depts"); }
bool CreateTable_2_sites() { return createAssetCodeTable("CreateTable_2_sites", "2_sites"); }
bool CreateTable1_UNIT() { return createAssetCodeTable("CreateTable1_UNIT", "1_UNIT"); }

void CreateTable_PurOrdMain() {
    createWhenMissing(nullptr, "PurOrdMain",
                      "CREATE TABLE PurOrdMain (BillNo double(11,0) NOT NULL default '0', DAT datetime default NULL,"
                      " TRANS varchar(150) default NULL, BLTYPE varchar(150) default NULL, CLNT varchar(255) default NULL,"
                      " DIST varchar(150) default NULL, TEH varchar(150) default NULL, PRVBAL double(11,0) default NULL,"
                      " WITHbill double(11,0) default NULL, TOTALBILL double(11,0) default NULL,"
                      " DISCOUT double(11,0) default NULL, FREIGHT double(11,0) default NULL,"
                      " NETBILL double(11,0) default NULL, CASH double(11,2) default NULL, CREDIT double(11,2) default NULL,"
                      " EBY varchar(150) default NULL, EDATE datetime default NULL, Remarks varchar(255) default NULL,"
                      " Dated datetime default NULL, SupBillNo varchar(200) default NULL, Vehicle varchar(200) default NULL,"
                      " Driver varchar(200) default NULL, Coments varchar(2000) default NULL,"
                      " Subject varchar(2000) default NULL, NTNCNIC varchar(200) default NULL,"
                      " PHONE varchar(200) default NULL, PRIMARY KEY (BillNo), KEY CLNT (CLNT))" +
                          QString(kInnoDb));
}

void CreateTable_PurOrdDetail() {
    createWhenMissing(nullptr, "PurOrdDetail",
                      "CREATE TABLE PurOrdDetail (MBillNo double(11,0) default NULL, SrNo double(11,0) default NULL,"
                      " Descr varchar(255) default NULL, Stock double default NULL, SalePrice double default NULL,"
                      " Qty double default NULL, Unt varchar(20) default NULL, Amount double default NULL,"
                      " PurpRICE double(10,2) default NULL, PricePerUnit double(10,2) default NULL,"
                      " KEY MBillNo (MBillNo), KEY Descr (Descr))" +
                          QString(kInnoDb));
}

bool CreateTable_Patient_FREE() {
    // MyISAM as designed: the assessment is saved as one row in one statement, without a transaction,
    // and InnoDB cannot hold ninety-odd latin1 varchar(200) columns in one row.
    QString sql = "CREATE TABLE Patient_FREE (AID int(11) NOT NULL auto_increment, ";
    for (const char* c : kPatientFreeAnswers) sql += QString(c) + " varchar(200) default NULL, ";
    sql += "Dsable double default '0', Eby varchar(50) default NULL, Edate datetime default NULL,"
           " EbyMed varchar(50) default NULL, EdateMed datetime default NULL, EbyAppr varchar(50) default NULL,"
           " EdateAppr datetime default NULL, KEY ID (`AID`))";
    sql += kMyIsam;
    return createStandard("CreateTable_Patient_FREE", "Patient_FREE", sql);
}

void CreateTable_Pat_Bill_Mstr() {
    createWhenMissing(nullptr, "Pat_Bill_Mstr",
                      "CREATE TABLE Pat_Bill_Mstr (BlNo int(11) NOT NULL auto_increment, HisNo double default NULL,"
                      " Nam varchar(100) default NULL, Blk varchar(100) default NULL, Bed varchar(100) default NULL,"
                      " Wrd varchar(100) default NULL, AdmOn datetime default NULL, DysOcp int(11) default NULL,"
                      " DisOn datetime default NULL, Cnslt varchar(100) default NULL, Nrs varchar(100) default NULL,"
                      " Stus varchar(100) default NULL, Descr varchar(100) default NULL, TtlAmnt double default NULL,"
                      " Eby varchar(100) default NULL, Edate datetime default NULL, PRIMARY KEY (BlNo))"
                      " ENGINE=InnoDB DEFAULT CHARSET=latin1;");
}

void CreateTable_pat_bill_Detail() {
    createWhenMissing(nullptr, "pat_bill_Detail",
                      "CREATE TABLE pat_bill_Detail (BlMstID double NOT NULL, SrNo int(11) default NULL,"
                      " SrvID int(11) default NULL, BlDescr varchar(200) NOT NULL, Amnt double default NULL,"
                      " dct varchar(100) default NULL, Descr varchar(200) default NULL, Eby varchar(100) default NULL,"
                      " Edate datetime default NULL, PRIMARY KEY (BlMstID, BlDescr))"
                      " ENGINE=InnoDB DEFAULT CHARSET=latin1;");
}

bool CreateTable_ac_led_master_Serail() {
    Proc p("CreateTable_ac_led_master_Serail", kModule);
    return p.run(
        [&] {
            QString sql;
            for (const char* line : {" CREATE TABLE ac_led_master_serail (", " VoucherID int(10) NOT NULL auto_increment,",
                                     " VoucherFor varchar(200) default NULL,", " Eby varchar(200) default NULL,",
                                     " Edate datetime default NULL,", " PRIMARY KEY  (`VoucherID`)",
                                     " ) ENGINE=MyISAM DEFAULT CHARSET=latin1;"})
                sql += QString(line) + "\r\n";
            createWhenMissing(&p, "ac_led_master_Serail", sql);
        },
        /*rollback=*/false);
}

bool CreateDatabase() {
    Proc p("CreateDatabase", kModule);
    bool ok = true;
    const bool ran = p.run([&] {
        auto step = [&](int n, auto&& creator) {
            p.at(n * 10);
            ok = creator() && ok;
        };
        // The creators without a handler of their own: a failure leaves through this procedure's handler.
        auto raising = [](void (*creator)()) {
            return [creator] {
                creator();
                return true;
            };
        };
        step(1, CreateTable_FA_AssetType);
        step(2, CreateTableChqPrint);
        step(3, CreateTable_0_Fa_Det);
        step(4, CreateTable_0_Location);
        step(5, CreateTable_0_AccountHead);
        step(6, CreateTable_8_AssetType);
        step(7, CreateTable_7_AssetClass);
        step(8, CreateTable_6_AssetCategory);
        step(9, CreateTable_5_Room);
        step(10, CreateTable_4_Floor);
        step(11, CreateTable_3_Depts);
        step(12, CreateTable_2_sites);
        step(13, CreateTable1_UNIT);
        step(14, raising(CreateTable_PurOrdMain));
        step(15, raising(CreateTable_PurOrdDetail));
        // Called already in this maintenance run (ahead of the upgrade list): not made, asked or
        // reported a second time.
        step(16, [] {
            if (currentRun && currentRun->patientFreeCreated) return *currentRun->patientFreeCreated;
            return CreateTable_Patient_FREE();
        });
        step(17, raising(CreateTable_Pat_Bill_Mstr));
        step(18, raising(CreateTable_pat_bill_Detail));
        step(19, CreateTable_ac_led_master_Serail);
        int n = 20;
        for (const Column& c : kCreatedTableColumns)
            step(n++, [&] { return AddColumnIfMissing(c.table, c.column, c.type); });
    });
    return ran && ok;
}

bool MaintainYearDatabase() {
    MaintenanceRun run;
    currentRun = &run;
    struct EndRun {
        ~EndRun() { currentRun = nullptr; }
    } endRun;
    const QStringList& log = run.log;
    bool ok = true;
    // The upgrade list extends the assessment table that the creation sequence makes; made first, the
    // table gets its later columns in this same run instead of one error box per column. The creation
    // sequence then leaves it out: the creator runs, and reports, once a run.
    run.patientFreeCreated = CreateTable_Patient_FREE();
    ok = *run.patientFreeCreated && ok;
    ok = UpgradeDbColumns() && ok;
    ok = CreateDatabase() && ok;
    if (ok) {
        ui::MsgBox("Database is Updated", ui::vbInformation, "Norvex",
                   log.isEmpty() ? QStringLiteral("Nothing to do: every table and column was already there.")
                                 : log.join('\n'));
        return true;
    }
    ui::MsgBox("Database is not fully updated: a step failed (see the messages shown before and the error log). "
               "Log in for maintenance again once the cause is mended.",
               ui::vbExclamation, "Norvex", log.isEmpty() ? QStringLiteral("Nothing was changed.") : log.join('\n'));
    return false;
}

}  // namespace schema
