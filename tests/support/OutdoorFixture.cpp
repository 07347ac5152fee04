#include "tests/support/OutdoorFixture.h"

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherStore.h"
#include "platform/data/Data.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

namespace outdoorfx {

namespace {

const QStringList kMasters = {"b_servicetype", "b_service",          "b_depts",   "b_doctors",
                              "b_areas",       "b_marketingofficers", "b_disease", "str_clients",
                              "str_itemtypes", "str_subitems"};
// The indoor rows the counter reads.
const QStringList kIndoor = {"patient_smryshet"};

data::Connection& side() {
    static data::Connection* c = nullptr;
    if (!c) {
        c = new data::Connection;
        c->Open(testdb::serverParams(testdb::suiteDatabase()));
    }
    return *c;
}

}  // namespace

QStringList outdoorTables() {
    return {"Patient_Information", "vouchermaster", "voucherdetail", "PateintHistory", "loginprofile", "ErrorLog",
            "DrCheckOne", "drchecktests", "refereddr"};
}

void resetTables() {
    testdb::truncate(outdoorTables() + kMasters + kIndoor);
    loadMasters();
}

void loadMasters() {
    // A disabled row next to each enabled one, so a list that forgets Dsable shows it.
    sideExec("INSERT INTO b_servicetype (St_Id, St_Name, Dsable) VALUES (1,'EXAMINATION FEE',0),"
             "(2,'DENTAL',0),(3,'LABORATORY',0),(4,'SENT OUT LABORATORY ',0),(5,'RADIOLOGY',0),"
             "(6,'MEDICINE',0),(7,'EXAMINATION FEE',1)");
    sideExec("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, SrvCat, Dsable) VALUES "
             "(1,?,?,'EXAMINATION FEE','Outdoor',0),(2,?,0,'EXAMINATION FEE','Outdoor',0),"
             "(3,?,200,'DENTAL','Outdoor',0),(4,'Old Checkup',90,'EXAMINATION FEE','Outdoor',1),"
             "(5,'CBC',400,'LABORATORY','Outdoor',0)",
             {kFeeService, kFeeCharge, kFreeService, kDentalService});
    sideExec("INSERT INTO b_depts (Dept_ID, Dept_Name, Dsable) VALUES (1,?,0),(2,?,0),(3,'Closed Clinic',1)",
             {kGeneralDept, kDentalDept});
    sideExec("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dr_ConsltFee, Dr_Comission, Dsable) VALUES "
             "(1,'Dr. Amna Khan','GENERAL MEDICINE',300,10,0),(2,'Dr. Bilal Shah','GENERAL MEDICINE',250,0,0),"
             "(3,'Dr. Sana Mir','DENTAL DEPARTMENT',200,5,0),(4,'Dr. Retired','GENERAL MEDICINE',100,0,1)");
    sideExec("INSERT INTO b_areas (Ar_ID, Ar_Name, Dsable) VALUES (1,'City',0),(2,'Cantt',0),(3,'Old Town',1)");
    sideExec("INSERT INTO b_marketingofficers (MO_ID, MO_Name, Dsable) VALUES "
             "(1,'NON',0),(2,'Asif Raza',0),(3,'Left Officer',1)");
    sideExec("INSERT INTO b_disease (D_ID, D_Name, Dsable) VALUES (1,'None',0),(2,'Fever',0)");
    sideExec("INSERT INTO str_clients (SrNo, CName, ClntType, STRType, Dsable) VALUES "
             "(1,'OPD Ward','Dept','Hospital',0),(2,'Medical Ward','Dept','Hospital',0),"
             "(3,'Supplier Co','Supplier','Hospital',0)");
    // Items of the two surgical stores (one description in both) and of a general store.
    sideExec("INSERT INTO str_itemtypes (SrNo, Hname, STRType) VALUES (1,'TABLETS','Hospital - Surgical Store'),"
             "(2,'SYRUPS','COLLEGE - SURGICAL STORE'),(3,'PAPER','General Store')");
    sideExec("INSERT INTO str_subitems (srno, ItmCod, ItmDES, StRType, ItmType, SaleRate) VALUES "
             "(1,'TAB-0001','Panadol 500mg','Hospital - Surgical Store','TABLETS',5),"
             "(2,'TAB-0002','Brufen 400mg','COLLEGE - SURGICAL STORE','TABLETS',8),"
             "(3,'TAB-0003','Panadol 500mg','COLLEGE - SURGICAL STORE','TABLETS',6),"
             "(4,'SYR-0001','Calpol Syrup','COLLEGE - SURGICAL STORE','SYRUPS',90),"
             "(5,'TAB-0009','Aspirin 75mg','General Store','TABLETS',3)");
}

void signIn(const Login& login) {
    // Only the login's fields: a suite's work folder and workstation stay as it set them.
    core::Session& s = core::session();
    s.CurUser = login.user;
    s.UserDept = login.dept;
    s.RightVcBilled = login.billed;
    s.RightVcCash = login.cash;
    s.RightVcBilledMultiple = login.billedMultiple;
    s.YearOpen = login.yearOpen;
    s.CurFYear = login.year;
    s.CurLoginTo = "HOSPITAL";
    s.SessionLogID = 7;
    s.CurDateTime = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
}

void addPatient(int patientId, const QString& name, const QString& fatherName) {
    sideExec("INSERT INTO Patient_Information (P_ID,P_RegID,P_Name,WSD,P_Sof,P_NID,P_Age,P_AgeCal,P_Sex,P_Adress,"
             "P_Phone,P_Area,Eby,dsable) VALUES (?,?,?,'S / O',?,'35202-0000000-1',30,'Year','Male','Street 5',"
             "'03001234567','CITY','recep',0)",
             {patientId, "OPD-" + QString::number(patientId), name, fatherName});
}

void admit(int patientId, const QString& ward) {
    sideExec("INSERT INTO patient_smryshet (PatientID, adWard) VALUES (?,?)", {patientId, ward});
}

void issueToken(int serial, int patientId, const QString& doctor, const QString& service) {
    outdoor::VoucherHeader h;
    h.serial = serial;
    h.token = "TKN-" + QString::number(serial);
    h.patientId = "OPD-" + QString::number(patientId);
    h.marketingOfficer = "NON";
    h.doctor = doctor;
    h.service = service;
    h.disease = "None";
    h.condition = "Normal";
    h.corporate = "None";
    h.amount = h.grandTotal = h.cash = kFeeCharge;
    h.enteredBy = "recep";
    h.amountInWords = "One Hundred Fifty Only";
    h.ward = "N/A";
    h.location = h.type = "Tavk";
    outdoor::InsertVoucherHeader(h);
    outdoor::VoucherLine l;
    l.srNo = 1;
    l.srvType = "EXAMINATION FEE";
    l.service = service;
    l.rate = l.amount = kFeeCharge;
    l.trials = 1;
    outdoor::InsertVoucherLines(serial, {l});
}

void sideExec(const QString& sql, const QVariantList& params) { side().Execute(sql, params); }

QDateTime serverNow() { return testdb::scalar("SELECT NOW()").toDateTime(); }

FailingInserts::FailingInserts(const QString& table, const QString& when) : trigger_("fail_insert_" + table) {
    const QString fail = "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'";
    sideExec("DROP TRIGGER IF EXISTS " + trigger_);
    sideExec("CREATE TRIGGER " + trigger_ + " BEFORE INSERT ON " + table + " FOR EACH ROW " +
             (when.isEmpty() ? fail : "IF " + when + " THEN " + fail + "; END IF"));
}

FailingInserts::~FailingInserts() { sideExec("DROP TRIGGER IF EXISTS " + trigger_); }

void OutdoorTest::SetUp() {
    core::resetSession();
    testdb::openMain();
    core::session().CurDbName = testdb::suiteDatabase();
    resetTables();
    signIn();
    ui::script::clear();
}

void OutdoorTest::TearDown() { ui::script::clear(); }

}  // namespace outdoorfx
