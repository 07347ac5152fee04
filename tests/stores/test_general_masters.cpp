// The general store's document tables and its small masters: parties, item types and units.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QWidget>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::sideExec;

namespace {

class StoreTables : public storefx::StoreTest {};

QStringList columnsOf(const QString& table) {
    QStringList out;
    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    data::Recordset rs = c.Query("select COLUMN_NAME from information_schema.COLUMNS where TABLE_SCHEMA = ? and "
                                 "TABLE_NAME = ? order by ORDINAL_POSITION",
                                 {testdb::suiteDatabase(), table.toLower()});
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
    return out;
}

const QStringList kHeaderColumns{"TMN", "TSR", "Ttype", "Strtyp", "TDT", "IGPNO", "IGPDT", "RefNo", "ChallNo",
                                 "ChalDt", "BlNo", "BlDt", "VehNo", "Supplier", "Descr", "PurBy", "ForDept",
                                 "TtlAmnt", "Tax", "Disc", "NtAmnt", "Eby", "Frg", "Lbr", "vSrnO", "BEDNo",
                                 "WadNo", "HistryNo", "VcType", "TransCat", "Edate"};
const QStringList kLineColumns{
    "MnTrans", "SrNo", "DmndNo", "Code", "ItmTyp", "itemDesc", "Unt", "PrPck", "SLPRIC", "PurPrice", "ItmDesTw",
    "RcQty", "RejQty", "AcpQty", "RATE", "Amnt", "ItmSrNo", "Rmrk", "IOT", "sUBitmSrNo", "Status", "Unit",
    "UnitCode", "Site", "SiteCode", "Dept", "DeptCode", "Floor", "FloorCode", "Room", "RoomCode", "OldDmndNo",
    "pRVSrNo", "AvgPrice", "Stk", "StkVal", "IssuVal", "StkMinsAvgRate", "StkMinus", "StkMinusValues"};

TEST_F(StoreTables, YearDatabaseHoldsTheDocumentTablesWholeAndTheViewJoinsThem) {
    EXPECT_EQ(columnsOf("STR_Transcations"), kHeaderColumns);
    EXPECT_EQ(columnsOf("str_transcations_detail"), kLineColumns);
    EXPECT_EQ(columnsOf("v_str_transcations"), kHeaderColumns + kLineColumns);
    EXPECT_EQ(columnsOf("STR_itemtypes"), QStringList({"SrNo", "Hname", "Hcode", "STRType", "EntryBy", "HeadFor", "Dsable"}));
    EXPECT_EQ(columnsOf("str_itmunits"), QStringList({"SrNo", "ItmUnit", "Dsable"}));
    EXPECT_EQ(columnsOf("str_clients"), QStringList({"SrNo", "CName", "Ph", "ClntType", "EntryBy", "STRType", "Dsable"}));

    // A header with two lines and one without any.
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,Supplier,Eby) values (0,0,'GRN',?,'ALI TRADERS','sk'),"
             "(1,0,'SIN',?,'WARD 3','sk')",
             {storefx::kStore, storefx::kStore});
    sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,itemDesc,AcpQty,IOT) values "
             "(0,1,'STN-0001','Paper',5,'I'),(0,2,'STN-0002','Pens',3,'I')");
    EXPECT_EQ(testdb::count("v_str_transcations"), 2);
    EXPECT_EQ(testdb::count("v_str_transcations", "TMN = 1"), 0);
    EXPECT_EQ(testdb::scalar("select concat_ws('|',TMN,Ttype,Supplier,MnTrans,SrNo,Code,AcpQty) from v_str_transcations "
                             "where SrNo = 2").toString(),
              "0|GRN|ALI TRADERS|0|2|STN-0002|3");
    // The entry time comes from the column's default.
    EXPECT_FALSE(testdb::scalar("select Edate from STR_Transcations where TMN = 0").isNull());
    // Both spellings reach the one table.
    EXPECT_EQ(testdb::count("str_transcations"), testdb::count("STR_Transcations"));
    sideExec("update str_transcations set Descr = 'x' where TMN = 1");
    EXPECT_EQ(testdb::count("STR_Transcations", "Descr = 'x'"), 1);
    // Defaults of the masters.
    sideExec("insert into STR_itemtypes (SrNo,Hname) values (50,'X')");
    sideExec("insert into str_itmunits (SrNo,ItmUnit) values (50,'X')");
    EXPECT_EQ(testdb::scalar("select Dsable from STR_itemtypes where SrNo = 50").toInt(), 0);
    EXPECT_EQ(testdb::scalar("select Dsable from str_itmunits where SrNo = 50").toInt(), 0);
}

TEST_F(StoreTables, ADocumentSerialIsUniqueWithinItsTypeAndStoreOnly) {
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (0,0,'GRN','General Store')");
    struct Case {
        const char* what;
        int tmn;
        const char* type;
        const char* store;
        bool refused;
    } cases[] = {
        {"the same type, store and serial", 1, "GRN", "General Store", true},
        {"the store in other letters", 2, "GRN", "GENERAL STORE", true},
        {"another store", 3, "GRN", "Civil Store", false},
        {"another type", 4, "SIN", "General Store", false},
        {"the key of a stored document", 0, "VC", "General Store", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool refused = false;
        try {
            sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (?,0,?,?)", {c.tmn, c.type, c.store});
        } catch (const std::exception&) {
            refused = true;
        }
        EXPECT_EQ(refused, c.refused);
    }
    // Bare headers (no numbers) never collide.
    sideExec("insert into STR_Transcations (Strtyp) values ('General Store'),('General Store')");
    EXPECT_EQ(testdb::count("STR_Transcations", "TMN is null"), 2);
}

// ---- the three master forms ----

class StoreMasters : public storefx::StoreTest {};

struct MasterCase {
    const char* form;
    const char* table;
    // Fills the form's boxes.
    std::function<void(QWidget*)> fill;
    // The stored row of the key, as "col|col|..."
    const char* rowSql;
    const char* expectedRow;
    const char* activity;
    bool logsBeforeNotice;
};

const std::vector<MasterCase>& masterCases() {
    static const std::vector<MasterCase> cases = {
        {"Frm_STR_Clients", "str_clients",
         [](QWidget* f) {
             type(f, "txtAcName", "O'Brien & Sons");
             type(f, "txtPhone", "042-111");
             pick(f, "CmbAcType", "Supplier");
         },
         "select concat_ws('|',CName,Ph,ClntType,EntryBy,STRType,Dsable) from str_clients where SrNo = ?",
         "O'Brien & Sons|042-111|Supplier|storekeeper|General Store|0", "New Client - General Store - O'Brien & Sons",
         false},
        {"Frm_STR_ItmTYpe", "STR_itemtypes",
         [](QWidget* f) {
             type(f, "txtAcName", "Printer's Ink");
             type(f, "txtPhone", "INK");
             pick(f, "CmbAcType", "Consrtruction");
         },
         "select concat_ws('|',Hname,Hcode,STRType,EntryBy,HeadFor,Dsable) from STR_itemtypes where SrNo = ?",
         "Printer's Ink|INK|General Store|storekeeper|Consrtruction|0", "STR - New Itm Type Printer's Ink - General Store",
         false},
        {"Frm_STR_Unit", "str_itmunits", [](QWidget* f) { type(f, "txtAcName", "Dozen's"); },
         "select concat_ws('|',ItmUnit,Dsable) from str_itmunits where SrNo = ?", "Dozen's|0",
         "STR New Item Unit - Dozen's- General Store", true},
    };
    return cases;
}

TEST_F(StoreMasters, EachFormNumbersFromZeroStoresAsTypedAndLogsInItsOrder) {
    for (const MasterCase& c : masterCases()) {
        SCOPED_TRACE(c.form);
        testdb::truncate({c.table, "loginprofile"});
        ui::script::clear();
        QWidget* f = storefx::open(c.form);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(text(f, "txtSrID"), "0");

        // No at the prompt: nothing written, the form as it was.
        c.fill(f);
        ui::script::answer(ui::vbNo);
        click(f, "cmdSAVE");
        EXPECT_EQ(testdb::count(c.table), 0);
        EXPECT_TRUE(storefx::activity().isEmpty());
        EXPECT_EQ(text(f, "txtAcName").isEmpty(), false);
        EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record"}));

        ui::script::clear();
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        EXPECT_EQ(testdb::scalar(c.rowSql, {0}).toString(), c.expectedRow);
        EXPECT_EQ(storefx::activity(), QStringList({c.activity}));
        ASSERT_EQ(ui::script::shown().size(), 2u);
        EXPECT_EQ(ui::script::shown()[1].text, "Record is Saved");
        EXPECT_EQ(ui::script::shown()[1].icon(), ui::vbInformation);
        EXPECT_EQ(ui::script::shown()[1].title, "Velkor");
        // Cleared, with the next key.
        EXPECT_EQ(text(f, "txtAcName"), "");
        EXPECT_EQ(text(f, "txtSrID"), "1");

        // The order of the activity line and the notice: a refused line shows its error where it is written.
        sideExec("CREATE TRIGGER activity_refused BEFORE INSERT ON loginprofile FOR EACH ROW "
                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'log is full'");
        ui::script::clear();
        c.fill(f);
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        sideExec("DROP TRIGGER activity_refused");
        const QStringList texts = ui::script::texts();
        ASSERT_EQ(texts.size(), 3) << texts.join(" / ").toStdString();
        EXPECT_EQ(texts[c.logsBeforeNotice ? 2 : 1], "Record is Saved");
        EXPECT_TRUE(texts[c.logsBeforeNotice ? 1 : 2].contains("log is full"));
        EXPECT_EQ(testdb::count(c.table, "SrNo = 1"), 1);
        storefx::closeAll();
    }
}

TEST_F(StoreMasters, ASaveRacingAnotherWorkstationIsRefusedAndTheNextSaveTakesAFreshKey) {
    for (const MasterCase& c : masterCases()) {
        SCOPED_TRACE(c.form);
        testdb::truncate({c.table, "loginprofile"});
        QWidget* f = storefx::open(c.form);
        c.fill(f);
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        const QString insert = QString("insert into ") + c.table + " (SrNo) values (0)";
        const bool waited = storefx::whileAnotherHolds(insert, {}, "insert into", [&] { click(f, "cmdSAVE"); });
        EXPECT_TRUE(waited);
        const QStringList texts = ui::script::texts();
        ASSERT_EQ(texts.size(), 2) << texts.join(" / ").toStdString();
        EXPECT_TRUE(texts[1].contains("Duplicate entry")) << texts[1].toStdString();
        EXPECT_EQ(ui::script::shown()[1].title, "Velkor");  // no title of its own
        EXPECT_EQ(testdb::count(c.table), 1);
        EXPECT_TRUE(storefx::activity().isEmpty());
        EXPECT_FALSE(core::MainConn.inTransaction());
        EXPECT_EQ(testdb::count("ErrorLog"), 0);
        // The form kept what was typed; the next save takes key 1.
        EXPECT_FALSE(text(f, "txtAcName").isEmpty());
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        EXPECT_EQ(testdb::scalar(c.rowSql, {1}).toString(), c.expectedRow);
        storefx::closeAll();
    }
}

TEST_F(StoreMasters, AFailedKeyReadIsReportedAndNothingIsSaved) {
    QWidget* f = storefx::open("Frm_STR_Unit");
    type(f, "txtAcName", "Pair");
    {
        testdb::Renamed away("str_itmunits", "SrNo");
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
    }
    EXPECT_EQ(testdb::count("str_itmunits", "ItmUnit = 'Pair'"), 0);
    ASSERT_EQ(ui::script::texts().size(), 2);
    EXPECT_TRUE(ui::script::texts()[1].contains("SrNo")) << ui::script::texts()[1].toStdString();
    EXPECT_EQ(text(f, "txtAcName"), "Pair");
}

TEST_F(StoreMasters, PartyFormListsTheStoresDepartmentsAndRenamesOnlyThePickedName) {
    QWidget* f = storefx::open("Frm_STR_Clients");
    EXPECT_EQ(f->windowTitle(), "Clients / Depts / Purchaser Entery");
    EXPECT_EQ(items(f, "CmbAcType"), QStringList({"Client", "Supplier", "Purchaser"}));
    EXPECT_EQ(text(f, "CmbAcType"), "");
    EXPECT_EQ(text(f, "txtSrID"), "9");
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
    EXPECT_FALSE(shown(f, "CmbName"));
    EXPECT_EQ(items(f, "CmbName"), QStringList({"WARD 3", "ACCOUNTS OFFICE"}));
    const QColor plain = backColour(f, "Frame1");

    tick(f, "ChkNav", true);
    EXPECT_TRUE(shown(f, "CmbName"));
    EXPECT_TRUE(shown(f, "txtAcName"));
    pick(f, "CmbName", "ACCOUNTS OFFICE");
    EXPECT_EQ(text(f, "txtAcName"), "ACCOUNTS OFFICE");
    EXPECT_EQ(text(f, "txtSrID"), "2");
    EXPECT_EQ(text(f, "cmdSAVE"), "Update");
    EXPECT_EQ(backColour(f, "Frame1"), QColor(255, 0, 0));

    type(f, "txtAcName", "Accounts & Audit's");
    type(f, "txtPhone", "999");
    click(f, "cmdSAVE");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(testdb::scalar("select concat_ws('|',CName,Ph,ClntType,STRType) from str_clients where SrNo = 2").toString(),
              "Accounts & Audit's|222|Dept|General Store");
    EXPECT_EQ(testdb::count("str_clients", "CName like 'Accounts%'"), 1);
    EXPECT_EQ(storefx::activity(), QStringList({"Str Client Updated ACCOUNTS OFFICE To Accounts & Audit's"}));
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
    EXPECT_EQ(backColour(f, "Frame1"), plain);
    EXPECT_FALSE(checked(f, "ChkNav"));
    EXPECT_FALSE(shown(f, "CmbName"));
    EXPECT_EQ(text(f, "txtAcName"), "");
    EXPECT_EQ(items(f, "CmbName"), QStringList({"WARD 3", "ACCOUNTS & AUDIT'S"}));

    // Clear leaves the update mode without writing.
    tick(f, "ChkNav", true);
    pick(f, "CmbName", "WARD 3");
    click(f, "AMButton3");
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
    EXPECT_EQ(text(f, "txtSrID"), "9");
    EXPECT_EQ(testdb::count("str_clients", "CName = 'Ward 3'"), 1);
}

TEST_F(StoreMasters, ANameSavedFromTheListArrivesUpperCased) {
    storefx::signIn(storefx::kOtherStore);
    QWidget* f = storefx::open("Frm_STR_Clients");
    EXPECT_EQ(items(f, "CmbName"), QStringList({"CIVIL WORKS"}));
    tick(f, "ChkNav", true);
    pick(f, "CmbName", "CIVIL WORKS");
    click(f, "cmdSAVE");
    EXPECT_EQ(testdb::scalar("select CName from str_clients where SrNo = 4").toString(), "CIVIL WORKS");
}

TEST_F(StoreMasters, ItemTypeAndUnitFormsOfferTheirBoxes) {
    QWidget* t = storefx::open("Frm_STR_ItmTYpe");
    EXPECT_EQ(t->windowTitle(), "Item Types");
    EXPECT_EQ(items(t, "CmbAcType"), QStringList({"Surgical", "General", "Consrtruction", "All"}));
    EXPECT_EQ(text(t, "CmbAcType"), "");
    EXPECT_EQ(text(t, "txtSrID"), "5");
    QWidget* u = storefx::open("Frm_STR_Unit");
    EXPECT_EQ(u->windowTitle(), "Item Units");
    EXPECT_EQ(text(u, "txtSrID"), "4");
    // An empty box is stored as an empty text.
    ui::script::answer(ui::vbYes);
    click(u, "cmdSAVE");
    EXPECT_EQ(testdb::scalar("select ItmUnit from str_itmunits where SrNo = 4").toString(), "");
}

}  // namespace
