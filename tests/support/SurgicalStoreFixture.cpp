#include "tests/support/SurgicalStoreFixture.h"

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

void register_reports_forms();
void register_stores_forms();

namespace surgicalfx {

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

QStringList surgicalTables() {
    return {"items", "b_medicinetype", "b_unit", "Supplier", "GRN_Detail", "trancation_detail", "loginprofile",
            "ErrorLog"};
}

void resetTables() { testdb::truncate(surgicalTables()); }

void loadMasters() {
    sideExec("INSERT INTO b_medicinetype (CodeID, Item_Types, Enterydate, LoginName) VALUES "
             "(1000,?,'2026-01-01','admin'),(1001,?,'2026-01-01','admin'),(1002,'Injections','2026-01-01','admin')",
             {kTablets, kSyrups});
    sideExec("INSERT INTO b_unit (Unit_ID, Unit_Name, Enterydate, LoginName) VALUES "
             "(1000,?,'2026-01-01','admin'),(1001,?,'2026-01-01','admin'),(1002,'Vial','2026-01-01','admin')",
             {kStrip, kBottle});
    sideExec("INSERT INTO Supplier (Sname, ContactNo, Addrs, Stype, LogName, Enterydate) VALUES "
             "(?,'042-111','Lahore','Supplier','admin','2026-01-01'),(?,'','','Client','admin','2026-01-01'),"
             "(?,'','','Client','admin','2026-01-01'),(?,'0300','Model Town','Patient','admin','2026-01-01')",
             {kSupplier, kClient, kClient2, kPatient});
    sideExec("INSERT INTO items (Item_Code, Item_Name, Item_Type, Item_Unit, Pur_Price, Sale_Price, Item_OpStock, "
             "Item_CurStock, MinStock, Dsable, EnteryDate, LoginName) VALUES "
             "(1000,?,'TABLETS','STRIP',2,2.5,100,20,10,0,'2026-01-01','admin'),"
             "(1001,?,'SYRUPS','BOTTLE',80,90,10,0,5,0,'2026-01-01','admin'),"
             "(1002,?,'TABLETS','STRIP',3,4,0,50,0,0,'2026-01-01','admin')",
             {kPanadol, kCalpol, kBrufen});
    // A laboratory stock item shares the table and is no medicine.
    sideExec("INSERT INTO items (ItemName, Dsable) VALUES ('Printer paper', 0)");
}

void signIn() {
    core::Session& s = core::session();
    s.CurUser = kUser;
    s.CurDateTime = kStamp;
    s.SessionLogID = 5;
}

void sideExec(const QString& sql, const QVariantList& params) { side().Execute(sql, params); }

FailingWrites::FailingWrites(const QString& table, Kind kind, const QString& when)
    : trigger_(QString(kind == Insert ? "fail_insert_" : "fail_update_") + table) {
    const QString fail = "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'";
    sideExec("DROP TRIGGER IF EXISTS " + trigger_);
    sideExec("CREATE TRIGGER " + trigger_ + (kind == Insert ? " BEFORE INSERT ON " : " BEFORE UPDATE ON ") + table +
             " FOR EACH ROW " + (when.isEmpty() ? fail : "IF " + when + " THEN " + fail + "; END IF"));
}

FailingWrites::~FailingWrites() { sideExec("DROP TRIGGER IF EXISTS " + trigger_); }

void SurgicalStoreTest::SetUp() {
    static const bool registered = [] {
        register_reports_forms();
        register_stores_forms();
        return true;
    }();
    (void)registered;
    core::resetSession();
    testdb::openMain();
    core::session().CurDbName = testdb::suiteDatabase();
    resetTables();
    signIn();
    ui::script::clear();
}

void SurgicalStoreTest::TearDown() {
    // A receipt or report opened through the registry stays open otherwise, into the next test.
    ui::FormRegistry::closeAll();
    ui::script::clear();
}

QStringList placedTexts(const QList<report::Page>& pages, const QString& name) {
    QStringList out;
    for (const report::Page& p : pages)
        for (const report::PlacedItem& it : p.named(name)) out << it.text;
    return out;
}

QStringList placedTexts(QWidget* form, const QString& viewer, const QString& name) {
    auto* v = form->findChild<report::ReportViewer*>(viewer);
    return v ? placedTexts(v->pages(), name) : QStringList();
}

}  // namespace surgicalfx
