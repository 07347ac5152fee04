#include "tests/support/LabFixture.h"

#include <QApplication>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/SteppingCases.h"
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

QStringList labTables() {
    return {"Lab_Combo", "lab_units", "b_servicetype", "b_service", "lab_Parameters", "lab_parameters_ref", "loginprofile",
            "ErrorLog"};
}

void loadTests() {
    sideExec("INSERT INTO b_servicetype (St_Id, St_Name, Dsable) VALUES (1,'LABORATORY',0),"
             "(2,'SENT OUT LABORATORY ',0),(3,'RADIOLOGY',0),(4,'OLD LAB',1)");
    for (const LabTestService& t : kTests)
        sideExec("INSERT INTO b_service (S_ID, S_Name, SrvType, Dsable) VALUES (?,?,?,?)", {t.id, t.name, t.type, t.dsable});
}

void loadParameters() {
    sideExec("INSERT INTO lab_Parameters (TestID, Service, SericeID, PARTICULARS, Results, UNITS, ComboID, PartHead, "
             "PriorityHead, PartHeadNo, Heading, HeadingNo, Priority, Bold, ReferRngOnNxtLine, LabReceptionPrint, "
             "HPerCalc, SUPERSCRIPT, MALE, FEMALE, Children, Newborn, Remarks, dsable) VALUES "
             "(0,'CBC',101,'Haemoglobin','14','g/dl',5,'Blood Count',1,1,'',0,1,1,1,0,1,'0','13 - 17','12 - 15',"
             "'11 - 14','14 - 24','fasting',0),"
             "(1,'CBC',101,'WBC',NULL,'cells/cmm',0,'Blood Count',1,1,'',0,2,0,0,0,0,'0','4000 - 11000',NULL,NULL,"
             "NULL,NULL,0),"
             "(2,'LIPID PROFILE',102,'Cholesterol',NULL,'mg/dl',0,'-',0,0,'',0,1,0,0,1,0,'0','< 200',NULL,NULL,NULL,"
             "NULL,0),"
             "(3,'CBC',101,'Platelets',NULL,NULL,0,'-',1,1,'',0,3,0,0,0,0,'0',NULL,NULL,NULL,NULL,NULL,1),"
             "(4,'CBC',NULL,'Orphan line',NULL,NULL,0,'-',1,1,'',0,4,0,0,0,0,'0',NULL,NULL,NULL,NULL,NULL,0),"
             "(5,'THYROID PANEL',103,'TSH',NULL,'mIU/L',0,'-',0,0,'',0,1,0,0,0,0,'0','0.4 - 4',NULL,NULL,NULL,NULL,0)");
}

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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

void loadRanges() {
    sideExec("INSERT INTO lab_parameters_ref (ParID, Par, AFrm, ATo, Sex, ValH, ValL, eby, Edate, dsable, AgeIn, Kit, "
             "TestCode, Test) VALUES "
             "('0','Haemoglobin','0','12','Male','14','11','setup','2017-01-01 07:00:00',0,'Year','Tavk','101','CBC'),"
             "('0','Haemoglobin','12','900','Male','17','13','setup','2017-01-01 08:00:00',0,'Year','Tavk','101','CBC'),"
             "('0','Haemoglobin','12','900','Female','15','12','setup','2017-01-01 08:00:05',NULL,'Year','Tavk','101',"
             "'CBC'),"
             "('0','Haemoglobin','0','900','Male','99','1','setup','2017-01-01 06:00:00',1,'Year','Tavk','101','CBC'),"
             "('2','Haemoglobin','0','900','Male','5','1','setup','2017-01-01 06:00:00',0,'Year','Tavk','102',"
             "'LIPID PROFILE')");
}

void LabTest::SetUp() {
    core::resetSession();
    testdb::openMain();
    core::session().CurDbName = testdb::suiteDatabase();
    emptyTables(labTables());
    loadUnits();
    loadCodedValues();
    loadTests();
    loadParameters();
    loadRanges();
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
    std::vector<StepCase> presses;
    for (const steppingfx::Case& c : steppingfx::walk(highest))
        presses.push_back({c.step == steppingfx::Step::Previous ? back : forward, c.box.toInt(), c.shows == steppingfx::Shows::Row});
    return presses;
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

#include "lab/samples/SampleStore.h"

namespace labfx {

QStringList reportTables() { return {"lab_reportsmain", "Lab_ReportDetail"}; }

namespace {

void sampleUnder(qint64 token, const QString& ward, const std::vector<lab::SampleTest>& tests) {
    lab::SampleHeader h;
    h.token = token;
    h.patInfo = "41\r\nAmina Bibi W/O Karim Bux 34 Years\r\nFemale";
    h.patName = kPatientName;
    h.age = "34 Years";
    h.sex = "Female";
    h.ward = ward;
    h.user = kUser;
    h.time = kWorkstationTime;
    lab::SampleBatch batch;
    for (const lab::SampleTest& t : tests) batch.add(h, t);
    batch.commit();
}

void report(int id, int labNo, qint64 token, const char* test, const QStringList& lines, int organ = 0) {
    sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, InOutDoor, Patid, Eby, Edate, TestLM) "
             "VALUES (?,?,?,'OutDoor',?,'labtech','2017-05-04 11:00:00',?)",
             {id, labNo, token, kPatientId, test});
    for (const QString& l : lines)
        sideExec("INSERT INTO Lab_ReportDetail (ReportID, Test, ServceName, Service, Particular, Results, OrganNo) "
                 "VALUES (?,?,?,?,?,'x',?)",
                 {id, test, test, test, l, organ});
}

}  // namespace

SampledTokens sampleTwoTokens() {
    emptyTables(reportTables());
    SampledTokens t;
    t.first = issueToken({"CBC", "LFT", "Urine C/E"});
    t.second = issueToken({"CBC", "Thyroid Profile"});
    sampleUnder(t.first, "MEDICAL WARD", {{1, "CBC", "EDTA Blood 3 ml", 1}});
    sampleUnder(t.first, "MEDICAL WARD", {{1, "LFT", "Clotted Blood", 2}, {2, "Urine C/E", "Urine", 3}});
    sampleUnder(t.second, "SURGICAL WARD", {{1, "CBC", "EDTA Blood 3 ml", 1}, {2, "Thyroid Profile", "Serum", 2}});
    report(0, 1, t.first, "CBC", {"Haemoglobin", "WBC"});
    report(1, 2, t.first, "Urine C/E", {"Amikacin", "Ciprofloxacin"}, 1);
    report(2, 3, t.second, "CBC", {"Haemoglobin"});
    sideExec("UPDATE voucherdetail SET ReportBy = 'labtech', ReportDate = '2017-05-04 11:00:00' WHERE "
             "(Vocher_Mianid = ? AND Srvice IN ('CBC','Urine C/E')) OR (Vocher_Mianid = ? AND Srvice = 'CBC')",
             {t.first, t.second});
    sideExec("UPDATE voucherdetail SET ApprBy = 'Dr Haq', ApprDate = '2017-05-04 12:00:00' WHERE Vocher_Mianid = ? "
             "AND Srvice = 'CBC'",
             {t.second});
    return t;
}

}  // namespace labfx
