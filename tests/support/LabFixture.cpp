#include "tests/support/LabFixture.h"

#include "core/Globals.h"
#include "core/Session.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"
#include "outdoor/VoucherStore.h"
#include "platform/data/Transaction.h"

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

QStringList sampleTables() {
    return {"b_service", "patient_information", "vouchermaster", "voucherdetail", "LAB_SAMPLES", "str_clients",
            "lab_Parameters"};
}

void loadSampleMasters() {
    emptyTables(sampleTables());
    int id = 1;
    for (const LabService& s : kServices)
        sideExec("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, SampleReq, TestGroup, SubGroup, Dsable) "
                 "VALUES (?,?,500,?,?,'Pathology','Routine',0)",
                 {id++, s.name, s.type, s.sample});
    sideExec("INSERT INTO patient_information (P_ID, P_RegID, P_Name, WSD, P_Sof, P_Age, P_AgeCal, P_Sex, P_Phone, "
             "P_Adress, P_Area) VALUES (?, 'OPD-41', ?, 'W/O', 'Karim Bux', 34, 'Years', 'Female', '0300-1234567', "
             "'House 7', 'Saddar')",
             {kPatientId, kPatientName});
    sideExec("INSERT INTO str_clients (SrNo, CName, ClntType, Dsable) VALUES (1,?,'Dept',0),(2,?,'Dept',0),"
             "(3,'Old Ward','Dept',1),(4,'Main Store','Supplier',0)",
             {kWardA, kWardB});
}

qint64 issueToken(const QStringList& services, bool blockedForLab) {
    data::Transaction t(core::MainConn);
    const qint64 serial = qMax<qint64>(1, qint64(outdoor::MaxVoucherSerial()) + 1);
    outdoor::VoucherHeader h;
    h.serial = serial;
    h.token = "T-" + QString::number(serial);
    h.patientId = "OPD-41";
    h.service = services.value(0);
    h.enteredBy = "recep";
    QList<outdoor::VoucherLine> lines;
    for (const QString& name : services) {
        outdoor::VoucherLine l;
        l.srNo = lines.size() + 1;
        l.service = name;
        for (const LabService& s : kServices)
            if (name == QLatin1String(s.name)) l.srvType = s.type;
        l.rate = l.amount = 500;
        lines << l;
        h.amount += 500;
    }
    h.grandTotal = h.cash = h.amount;
    outdoor::InsertVoucherHeader(h);
    outdoor::InsertVoucherLines(serial, lines);
    if (blockedForLab) core::MainConn.Execute("UPDATE vouchermaster SET DsableLab = 1 WHERE T_SrNo = ?", {serial});
    t.commit();
    return serial;
}

}  // namespace labfx
