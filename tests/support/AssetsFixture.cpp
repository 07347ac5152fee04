#include "tests/support/AssetsFixture.h"

#include <QApplication>
#include <QCoreApplication>

#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

namespace assetsfx {

namespace {
data::Connection& side() {
    static data::Connection* c = nullptr;
    if (!c) {
        c = new data::Connection;
        c->Open(testdb::serverParams(testdb::suiteDatabase()));
    }
    return *c;
}
}  // namespace

QStringList codeTables() {
    return {"0_location", "0_accounthead", "1_unit", "2_sites", "3_depts", "4_floor", "5_room",
            "6_assetcategory", "7_assetclass", "8_assettype"};
}

void reset() {
    core::session() = core::Session{.CurUser = kUser, .SessionLogID = 6, .CurDateTime = kWorkstationTime};
    testdb::openMain();
    testdb::truncate(codeTables() + QStringList{"loginprofile", "ErrorLog"});
    ui::script::clear();
}

void sideExec(const QString& sql, const QVariantList& params) { side().Execute(sql, params); }

void loadChains() {
    sideExec("INSERT INTO 1_unit (UnitCode, UnitHospital, Dsable) VALUES ('U1','Main Hospital',0),"
             "('U2','Dental College',0)");
    sideExec("INSERT INTO 2_sites (SiteCode, Site, UnitCode, UnitHospital, Dsable) VALUES "
             "('S1','Block A','U1','Main Hospital',0),('S2','Block A','U2','Dental College',0)");
    sideExec("INSERT INTO 3_depts (DeptCode, Department, SiteCode, Site, UnitCode, UnitHospital, Dsable) VALUES "
             "('D1','Radiology','S1','Block A','U1','Main Hospital',0)");
    sideExec("INSERT INTO 4_floor (FloorCode, FloorName, DeptCode, Department, SiteCode, Site, UnitCode, "
             "UnitHospital, Dsable) VALUES ('F1','Ground','D1','Radiology','S1','Block A','U1','Main Hospital',0)");
    sideExec("INSERT INTO 5_room (RoomCode, RoomName, FloorCode, FloorName, DeptCode, Department, SiteCode, Site, "
             "UnitCode, UnitHospital, Dsable) VALUES ('R1','Room 1','F1','Ground','D1','Radiology','S1','Block A',"
             "'U1','Main Hospital',0)");
    sideExec("INSERT INTO 6_assetcategory (AssetCategoryCode, AssetCategory, RoomCode, RoomName, FloorCode, "
             "FloorName, DeptCode, Department, SiteCode, Site, UnitCode, UnitHospital, Dsable) VALUES "
             "('C1','Furniture','','','','','','','','','','',0),('C9','Old Stock','','','','','','','','','','',1)");
    sideExec("INSERT INTO 7_assetclass (ClassCode, AssetClass, AssetCategoryCode, AssetCategory, RoomCode, RoomName, "
             "FloorCode, FloorName, DeptCode, Department, SiteCode, Site, UnitCode, UnitHospital, Dsable) VALUES "
             "('K1','Chairs','C1','Furniture','','','','','','','','','','',0)");
}

QStringList activity() {
    data::Recordset rs;
    rs.Open("SELECT Operations FROM loginprofile", side());
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
    return out;
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void AssetsTest::TearDown() {
    ui::FormRegistry::closeAll();
    settle();
    ui::script::clear();
}

}  // namespace assetsfx
