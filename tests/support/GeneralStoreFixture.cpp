#include "tests/support/GeneralStoreFixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QWidget>
#include <future>
#include <thread>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

namespace storefx {

QStringList storeTables() {
    return {"loginto",          "str_clients",   "STR_itemtypes", "str_itmunits",           "str_mianitems",
            "str_subitems",     "STR_Transcations", "str_transcations_detail", "loginprofile", "ErrorLog",
            "Str_DmndMstr",     "str_dmnddetail", "Printing"};
}

void sideExec(const QString& sql, const QVariantList& params) { outdoorfx::sideExec(sql, params); }

void resetTables() {
    QStringList present;
    for (const QString& t : storeTables())
        if (testdb::scalar("select count(*) from information_schema.TABLES where TABLE_SCHEMA = ? and TABLE_NAME = ?",
                           {testdb::suiteDatabase(), t.toLower()}).toInt() > 0)
            present << t;
    testdb::truncate(present);
    loadMasters();
}

void loadMasters() {
    sideExec("INSERT INTO loginto (VnuID, vENU, Dsable, VnuType) VALUES (1,?,0,'Store'),(2,?,0,'Store'),"
             "(3,'Old Store',1,'Store'),(4,'Hospital',0,'Hospital')",
             {kStore, kOtherStore});
    // A disabled department and another store's next to the login store's, so a list that forgets
    // either shows them.
    sideExec("INSERT INTO str_clients (SrNo, CName, Ph, ClntType, EntryBy, STRType, Dsable) VALUES "
             "(1,'Ward 3','111','Dept','admin',?,0),(2,'Accounts Office','222','Dept','admin',?,0),"
             "(3,'Closed Ward','333','Dept','admin',?,1),(4,'Civil Works','444','Dept','admin',?,0),"
             "(5,'Ali Traders','555','Supplier','admin',?,0),(6,'Bilal Stationers','666','Supplier','admin',?,0),"
             "(7,'Kamran','777','Purchaser','admin',?,0),(8,'City Hospital','888','Client','admin',?,0)",
             {kStore, kStore, kStore, kOtherStore, kStore, kOtherStore, kStore, kStore});
    sideExec("INSERT INTO STR_itemtypes (SrNo, Hname, Hcode, STRType, EntryBy, HeadFor, Dsable) VALUES "
             "(1,'STATIONERY','STN',?,'admin','General',0),(2,?,'FIX',?,'admin','General',0),"
             "(3,'CLEANING','CLN',?,'admin','General',0),(4,'CEMENT','CMT',?,'admin','Consrtruction',0)",
             {kStore, kFixType, kStore, kStore, kOtherStore});
    sideExec("INSERT INTO str_itmunits (SrNo, ItmUnit, Dsable) VALUES (1,'Nos',0),(2,'Box',0),(3,'Ream',0)");
}

void loadAssetCodes() {
    testdb::truncate({"1_unit", "2_sites", "3_depts", "4_floor", "5_room", "6_assetcategory", "7_assetclass",
                      "8_assettype"});
    sideExec("insert into 1_unit (AID,UnitCode,UnitHospital,Dsable) values (1,'U01','Main Hospital',0),"
             "(2,'U02','College',0),(3,'U03','Closed Unit',1)");
    sideExec("insert into 2_sites (AID,SiteCode,Site,UnitCode,UnitHospital,Dsable) values "
             "(1,'S01','North Block','U01','Main Hospital',0),(2,'S02','South Block','U01','Main Hospital',0),"
             "(3,'S03','Campus','U02','College',0),(4,'S04','Old Block','U01','Main Hospital',1)");
    sideExec("insert into 3_depts (AID,DeptCode,Department,SiteCode,Site,UnitCode,UnitHospital,Dsable) values "
             "(1,'D07','Radiology','S01','North Block','U01','Main Hospital',0)");
    sideExec("insert into 4_floor (AID,FloorCode,FloorName,DeptCode,Department,SiteCode,Site,UnitCode,UnitHospital,"
             "Dsable) values (1,'F00','Ground','D07','Radiology','S01','North Block','U01','Main Hospital',0)");
    sideExec("insert into 5_room (AID,RoomCode,RoomName,FloorCode,FloorName,DeptCode,Department,SiteCode,Site,UnitCode,"
             "UnitHospital,Dsable) values (1,'R04','Room 4','F00','Ground','D07','Radiology','S01','North Block','U01',"
             "'Main Hospital',0)");
    sideExec("insert into 6_assetcategory (AID,AssetCategoryCode,AssetCategory,Dsable) values (1,'C1','Furniture',0),"
             "(2,'C2','Computers',0)");
    sideExec("insert into 7_assetclass (AID,ClassCode,AssetClass,AssetCategoryCode,AssetCategory,Dsable) values "
             "(1,'CL1','Chairs','C1','Furniture',0)");
    sideExec("insert into 8_assettype (AID,TypeCode,AssetType,ClassCode,AssetClass,AssetCategoryCode,AssetCategory,"
             "Dsable) values (1,'T9','Office Chair','CL1','Chairs','C1','Furniture',0)");
}

void loadItems() {
    sideExec("insert into str_mianitems (SrNO,Code,Description,Typ,PkUnit,PrPk,PurPrice,SalePrice,MinStock,CurStock,Eby,"
             "STRtype,Dsable,AssestCatagory,AssestClass,AssestType) values "
             "(0,'STN-0001','A4 Paper','STATIONERY','REAM',500,800,900,10,0,'admin',?,0,NULL,NULL,NULL),"
             "(1,'STN-0002','Blue Pen','STATIONERY','BOX',10,100,120,0,0,'admin',?,0,NULL,NULL,NULL),"
             "(2,'FIX-0001','Office Chair','FIX ITEMS','NOS',1,5000,5500,0,0,'admin',?,0,NULL,NULL,NULL),"
             "(3,'FIX-0002','Steel Almirah','FIX ITEMS','NOS',1,9000,9500,0,0,'admin',?,0,'FURNITURE','CHAIRS','OFFICE CHAIR'),"
             "(4,'CLN-0001','Floor Cleaner','CLEANING','NOS',1,50,60,0,0,'admin',?,0,NULL,NULL,NULL),"
             "(5,'CMT-0001','Grey Cement','CEMENT','NOS',1,700,750,0,0,'admin',?,0,NULL,NULL,NULL)",
             {kStore, kStore, kStore, kStore, kStore, kOtherStore});
    sideExec("insert into str_subitems (srno,MnSrNo,ItmCod,ItmDES,opStk,MinStk,PrcStk,StRType,Eby,ItmType,PurchaseRate,"
             "SaleRate,PrPk,Unt,Dsable) values "
             "(0,0,'STN-0001','A4 Paper',5,10,20,?,'admin','STATIONERY',800,900,500,'REAM',0),"
             "(1,1,'STN-0002','Blue Pen',0,0,0,?,'admin','STATIONERY',100,120,10,'BOX',0),"
             "(2,2,'FIX-0001','Office Chair',0,0,0,?,'admin','FIX ITEMS',5000,5500,1,'NOS',0),"
             "(3,3,'FIX-0002','Steel Almirah',0,0,0,?,'admin','FIX ITEMS',9000,9500,1,'NOS',0),"
             "(4,4,'CLN-0001','Floor Cleaner',0,0,-4,?,'admin','CLEANING',50,60,1,'NOS',1),"
             "(5,0,'STN-0001','A4 Paper',0,0,7,?,'admin','STATIONERY',800,900,500,'REAM',0),"
             "(6,5,'CMT-0001','Grey Cement',0,0,0,?,'admin','CEMENT',700,750,1,'NOS',0)",
             {kStore, kStore, kStore, kStore, kStore, kOtherStore, kOtherStore});
}

void signIn(const QString& store, const QString& user) {
    core::Session& s = core::session();
    s.CurUser = user;
    s.CurLoginTo = store;
    s.CurFYear = "2017-2018";
    s.YearOpen = 1;
    s.SessionLogID = 11;
    s.CurDateTime = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
}

QString row(const QString& sql, const QVariantList& params) { return testdb::scalar(sql, params).toString(); }

QStringList activity() {
    QStringList lines;
    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    // The rows as written: the table has no key of its own, so its rows stand in the order of their inserts.
    data::Recordset rs = c.Query("SELECT Operations FROM loginprofile");
    for (; !rs.eof(); rs.MoveNext()) lines << rs.Fields(0).toString();
    return lines;
}

QWidget* open(const QString& form) {
    QWidget* w = ui::FormRegistry::open(form);
    QCoreApplication::processEvents();
    return w;
}

void closeAll() {
    ui::FormRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StoreTest::SetUp() {
    app::registerAllForms();
    core::resetSession();
    testdb::openMain();
    core::session().CurDbName = testdb::suiteDatabase();
    resetTables();
    signIn();
    ui::script::clear();
}

void StoreTest::TearDown() {
    closeAll();
    ui::script::clear();
}

}  // namespace storefx
