#include "lab/samples/SampleStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"

namespace lab {

using core::MainConn;

namespace {

// Names are the server's, shared by every year database on it: the lock is per database.
QString labNoLock(const data::Connection& conn) { return conn.DefaultDatabase() + ".LAB_SAMPLES.LabNo"; }

qint64 nextLabNo(data::Connection& conn) {
    // -1 for an empty table; a failed read is raised by the look-up itself.
    const double max = core::FndMaxValue(conn, "LabNo", "LAB_SAMPLES", QString());
    return max < 0 ? 1 : qint64(max) + 1;
}

QString textOf(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }

}  // namespace

qint64 ProposedLabNo() { return nextLabNo(MainConn); }

std::vector<TokenLine> TokenLines(qint64 token) {
    data::Recordset rs = MainConn.Query(
        "SELECT P.P_ID, P.P_Name, P.WSD, P.P_Sof, P.P_Age, P.P_AgeCal, P.P_Sex,"
        " M.T_SrNo, D.SrNo, D.Srvice, D.SampleDone, I.S_Name, I.SampleReq,"
        " IFNULL(M.DsableLab,0) DsableLab"
        " FROM b_service I INNER JOIN ((patient_information P INNER JOIN vouchermaster M ON P.P_RegID = M.T_PRegNo)"
        " INNER JOIN voucherdetail D ON M.T_SrNo = D.Vocher_Mianid) ON I.S_Name = D.Srvice"
        " AND D.SrvType IN('LABORATORY','SENT OUT LABORATORY ')"
        " AND M.T_SrNo = ?"
        " ORDER BY D.SrNo",
        {token});
    std::vector<TokenLine> out;
    for (; !rs.eof(); rs.MoveNext()) {
        TokenLine l;
        l.patientId = textOf(rs["P_ID"]);
        l.name = textOf(rs["P_Name"]);
        l.relation = textOf(rs["WSD"]);
        l.relative = textOf(rs["P_Sof"]);
        l.age = textOf(rs["P_Age"]);
        l.ageUnit = textOf(rs["P_AgeCal"]);
        l.sex = textOf(rs["P_Sex"]);
        l.voucherLine = rs["SrNo"].toLongLong();
        l.test = textOf(rs["S_Name"]);
        l.required = textOf(rs["SampleReq"]);
        l.sampleDone = rs["SampleDone"].isNull() ? 0 : rs["SampleDone"].toInt();
        l.blocked = rs["DsableLab"].toInt() == 1;
        out.push_back(l);
    }
    return out;
}

SampleBatch::SampleBatch() : SampleBatch(MainConn) {}

SampleBatch::SampleBatch(data::Connection& conn) : conn_(conn) {
    lock_ = std::make_unique<data::ServerLock>(conn_, labNoLock(conn_));
    trans_ = std::make_unique<data::Transaction>(conn_);
    labNo_ = nextLabNo(conn_);
}

SampleBatch::~SampleBatch() {
    trans_.reset();  // rolled back unless committed, before the lock goes
    lock_.reset();
}

void SampleBatch::add(const SampleHeader& h, const SampleTest& t) {
    conn_.Execute(
        "insert into LAB_SAMPLES (LabNo,BILLNO,InOutDoor,Patinfo,sRnO,Testd,Required,Doned,Eby,Edate,sWard,PatDet,"
        "PatName,AGE,SEX) values (?,?,'OutDoor',?,?,?,?,1,?,?,?,?,?,?,?)",
        {labNo_, h.token, h.patInfo, t.srNo, t.test, t.required, h.user, h.time, h.ward, h.patInfo, h.patName, h.age,
         h.sex});
    // The test's own line: a second line of the same test stays as it is until it is sampled itself.
    // A line sampled meanwhile on another workstation is not sampled twice: the save is refused whole.
    const int marked = conn_.Execute(
        "update voucherdetail set SampleDone = 1, SampleDate = ?, SampleBy = ?, Required = ?, LabNo = ?,"
        " SampleStatus = 'Taken' where Vocher_Mianid = ? and SrNo = ? and Srvice = ? and IFNULL(SampleDone,0) <> 1",
        {h.time, h.user, t.required, labNo_, h.token, t.voucherLine, t.test});
    if (marked != 1)
        throw rt::RuntimeError(-1, "The sample of " + t.test + " is already taken or its line is gone. Load the token again");
}

void SampleBatch::commit() {
    trans_->commit();
    trans_.reset();
    lock_.reset();
}

QString WorksheetWard(qint64 labNo) { return core::FndValue("sWard", "lab_samples", " WHERE LABNO = ?", {labNo}); }

report::RowSet WorksheetRows(qint64 labNo, const QString& ward) {
    data::Recordset rs = MainConn.Query(
        " SELECT S.S_Name, S.TestGroup, S.SubGroup, D.LabNo, D.SampleBy, D.SampleDate,"
        " P.P_Name, P.WSD, P.P_Sof, P.P_Age, P.P_AgeCal, P.P_Sex, P.P_Phone, P.P_Adress, P.P_Area"
        " , V.T_SrNo"
        " ,Pr.PARTICULARS , Pr.Priority, Pr.PriorityHead, Pr.PartHead, Pr.PartHeadNo"
        " ,? AS Wards"
        " FROM (patient_information AS P INNER JOIN (b_service AS S INNER JOIN (vouchermaster AS V INNER JOIN"
        " voucherdetail AS D ON V.T_SrNo = D.Vocher_Mianid) ON S.S_Name = D.Srvice) ON P.P_RegID = V.T_PRegNo)"
        " LEFT JOIN lab_parameters Pr ON D.Srvice = Pr.Service"
        " WHERE IFNULL(D.LABNO,0)<>0"
        " AND D.LABNO = ?"
        " AND IFNULL(Pr.LabReceptionPrint,0) = 0"
        " ORDER BY S.S_Name, Pr.PriorityHead, Pr.Priority",
        {ward, labNo});
    return report::RowSet{rs.columns(), rs.rows()};
}

std::vector<SavedSample> SavedSamples(double labNo) {
    data::Recordset rs = MainConn.Query("select * from lab_samples where LabNo = ?", {labNo});
    std::vector<SavedSample> out;
    for (; !rs.eof(); rs.MoveNext()) {
        SavedSample s;
        s.labNo = rs["LabNo"].toLongLong();
        s.token = textOf(rs["BillNo"]);
        s.patInfo = textOf(rs["PatInfo"]);
        s.test = textOf(rs["Testd"]);
        s.required = textOf(rs["Required"]);
        s.done = textOf(rs["Doned"]);
        s.hasWard = !rs["sWard"].isNull();
        s.ward = textOf(rs["sWard"]);
        out.push_back(s);
    }
    return out;
}

QStringList ResetLab(qint64 token, bool withSamples) {
    data::Transaction t(MainConn);
    std::vector<qint64> reports;
    {
        data::Recordset rs = MainConn.Query("SELECT ReportID FROM lab_reportsmain where BillNo = ?", {token});
        for (; !rs.eof(); rs.MoveNext()) reports.push_back(rs["ReportID"].toLongLong());
    }
    for (qint64 id : reports) MainConn.Execute("delete from lab_reportdetail where ReportID = ?", {id});
    MainConn.Execute("delete from lab_reportsmain where BillNo = ?", {token});

    QStringList numbers;
    if (withSamples) {
        data::Recordset rs =
            MainConn.Query("SELECT DISTINCT LabNo FROM lab_samples WHERE BILLNO = ? ORDER BY LabNo", {token});
        for (; !rs.eof(); rs.MoveNext()) numbers << textOf(rs["LabNo"]);
        // Only this token's rows: a number two workstations shared keeps the other token's samples.
        MainConn.Execute("delete from lab_samples where BILLNO = ?", {token});
        if (numbers.isEmpty()) numbers << "0";
    }
    MainConn.Execute("update voucherdetail set sampleDone = null where Vocher_Mianid = ?", {token});
    MainConn.Execute("update voucherdetail set ReportBy = null where Vocher_Mianid = ?", {token});
    MainConn.Execute("update voucherdetail set ReportDate = null where Vocher_Mianid = ?", {token});
    t.commit();
    return numbers;
}

}  // namespace lab
