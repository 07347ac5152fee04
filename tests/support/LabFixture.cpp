#include "tests/support/LabFixture.h"

#include "core/Globals.h"
#include "core/Session.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

namespace labfx {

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

QStringList labTables() { return {"Lab_Combo", "lab_units", "loginprofile", "ErrorLog"}; }

void emptyTables(const QStringList& tables) { testdb::truncate(tables); }

void loadUnits() {
    for (const Unit& u : kUnits)
        sideExec("INSERT INTO lab_units (ID, units, Dsable, Eby, Edate) VALUES (?,?,?,'setup','2017-01-01 08:00:00')",
                 {u.id, u.text, u.dsable});
}

void loadCodedValues() {
    for (const CodedValue& v : kCodedValues)
        sideExec("INSERT INTO Lab_Combo (ID, CombID, Description, Dsable, Eby, Edate) "
                 "VALUES (?,?,?,?,'setup','2017-01-01 08:00:00')",
                 {v.id, v.comboId, v.text, v.dsable});
}

void signIn(const QString& user) {
    core::Session& s = core::session();
    s.CurUser = user;
    s.CurDateTime = kWorkstationTime;
    s.SessionLogID = 11;
    s.CurLoginTo = "HOSPITAL";
}

void sideExec(const QString& sql, const QVariantList& params) { side().Execute(sql, params); }

QStringList activity() {
    data::Recordset rs;
    rs.Open("SELECT Operations FROM loginprofile ORDER BY LgDate, LogID", side());
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
    return out;
}

void LabTest::SetUp() {
    core::resetSession();
    testdb::openMain();
    core::session().CurDbName = testdb::suiteDatabase();
    emptyTables(labTables());
    loadUnits();
    loadCodedValues();
    signIn();
    ui::script::clear();
}

void LabTest::TearDown() {
    ui::FormRegistry::closeAll();
    ui::script::clear();
}

}  // namespace labfx

namespace labfx {

std::vector<StepCase> steppingCases(int highest, const char* back, const char* forward) {
    return {
        {forward, 0, true},               // nothing above the next key: round to 0
        {back, -1, false},                // below the lowest: -1, nothing loaded
        {back, highest, true},            // from -1 round to the highest
        {back, highest - 1, true},
        {forward, highest, true},
        {forward, 0, true},
        {forward, 1, true},
    };
}

}  // namespace labfx

namespace labfx {

QStringList microTables() { return {"Lab_List", "lab_antibio"}; }

void loadOrganisms() {
    for (const ListRow& r : kListRows)
        sideExec("INSERT INTO Lab_List (ID, Descrp, DType, Dsable, Eby, Edate) "
                 "VALUES (?,?,?,?,'setup','2017-01-01 08:00:00')",
                 {r.id, r.name, r.kind, r.dsable < 0 ? QVariant() : QVariant(r.dsable)});
}

void loadAntibiotics() {
    for (const AntibioticRow& a : kAntibiotics)
        sideExec("INSERT INTO lab_antibio (SrNo, Antib, OrgName, Dsable, Eby, Edate) "
                 "VALUES (?,?,?,?,'setup','2017-01-01 08:00:00')",
                 {a.srNo, a.name, a.organism, a.dsable < 0 ? QVariant() : QVariant(a.dsable)});
}

}  // namespace labfx
