#include "patients/ConsultationStore.h"

#include <QStringList>

#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"

namespace patients {

namespace {

// "(?,?,...),(?,?,...)" for `rows` rows of `columns` values.
QString tuples(int rows, int columns) {
    QStringList one;
    for (int i = 0; i < columns; ++i) one << "?";
    const QString row = "(" + one.join(",") + ")";
    QStringList all;
    for (int i = 0; i < rows; ++i) all << row;
    return all.join(",");
}

const char* const kSurgicalStores = "(UCASE(StRType)=UCASE('COLLEGE - SURGICAL STORE') OR "
                                    "UCASE(StRType)=UCASE('Hospital - Surgical Store'))";

}  // namespace

QList<AwaitingVoucher> AwaitingVouchers(const QString& doctor) {
    data::Recordset rs = core::MainConn.Query(
        " SELECT vouchermaster.T_Mo, vouchermaster.T_PRegNo, vouchermaster.T_TokenID, patient_information.P_Name,"
        " vouchermaster.TtlAmount "
        " FROM patient_information INNER JOIN vouchermaster ON patient_information.P_RegID = vouchermaster.T_PRegNo "
        " where DrChked = 0 and VcStatus ='Posted' AND ( T_Service ='CONSULTATION FEE' OR "
        " T_Service ='OUT PATIENT REGISTRATION' OR T_Service ='DENTAL OPD') and T_RefDr = ?"
        " order by vouchermaster.T_SrNo",
        {doctor});
    QList<AwaitingVoucher> out;
    for (; !rs.eof(); rs.MoveNext())
        out << AwaitingVoucher{rs.Fields("T_PRegNo").toString(), rs.Fields("P_Name").toString(),
                               rs.Fields("T_TokenID").toString(), rs.Fields("TtlAmount")};
    return out;
}

std::optional<QString> TokenDoctor(const QString& token) {
    data::Recordset rs = core::MainConn.Query("select T_RefDr from vouchermaster where T_TokenID = ?", {token});
    if (rs.eof()) return std::nullopt;
    const QVariant v = rs.Fields(0);
    return v.isNull() ? QStringLiteral("") : v.toString();
}

double MaxConsultationKey() { return core::FndMaxValue("DrChkID", "DrCheckOne", ""); }

void InsertConsultation(const Consultation& c) {
    core::MainConn.Execute(
        "insert into DrCheckOne (DrChkID,TokNo,PatID,Bp,Puls,Weit,NxtApp,Histry,Diagnose,DisPer,Remrk,Eby,Edate,RepOpr)"
        " values ( ?,?,?,?,?,?,?,?,?,?,?,?,?,? )",
        {c.key, c.token, c.patientId, c.bp, c.pulse, c.weight, c.nextAppointment, c.history, c.diagnosis,
         c.discountPercent, c.remarks, c.doctor, c.savedAt, c.savedBy});
}

void InsertTestLines(qint64 key, const QList<TestLine>& lines) {
    if (lines.isEmpty()) return;
    QVariantList params;
    for (const TestLine& l : lines)
        params << key << l.srNo << l.service << l.charges << l.trials << l.trialDiscount << l.amount
               << QString::number(qint64(l.serviceId)) << l.discountToPatient << l.type << QStringLiteral("Tests");
    core::MainConn.Execute("insert into drchecktests (DT_ID,DT_SrNo,DT_Srvice,DT_Rate,DT_Trail,DT_TrlDisc,DT_Amount,"
                           "SrvCode,DT_DistoPat,DT_SrvType,chkType) values " + tuples(int(lines.size()), 11),
                           params);
}

void InsertMedicineLines(qint64 key, const QList<MedicineLine>& lines) {
    if (lines.isEmpty()) return;
    QVariantList params;
    for (const MedicineLine& l : lines)
        params << key << l.srNo << l.code << l.description << l.schedule << l.type << l.rate << QStringLiteral("Med");
    core::MainConn.Execute("insert into drchecktests (DT_ID,DT_SrNo,SrvCode,DT_Srvice,Schdul,DT_SrvType,DT_Rate,chkType)"
                           " values " + tuples(int(lines.size()), 8),
                           params);
}

void InsertOtherMedicine(qint64 key, const QString& text) {
    core::MainConn.Execute("insert into drchecktests (DT_ID,SrvCode,DT_Srvice,chkType) values (?,'Others',?,'Med')",
                           {key, text});
}

void MarkConsulted(const QString& token) {
    core::MainConn.Execute("update vouchermaster set DrChked=1 where T_TokenID = ?", {token});
}

QList<ServiceType> TestTree() {
    QList<ServiceType> out;
    data::Recordset types = core::MainConn.Query(
        "select St_Name from b_servicetype where Dsable = 0 and St_Name <> 'MEDICINE' AND St_Name Is Not Null "
        "ORDER BY St_Name ASC");
    for (; !types.eof(); types.MoveNext()) out << ServiceType{types.Fields(0).toString(), {}};
    // Every type's services in one read, each kept in the order the server returns them.
    data::Recordset rs = core::MainConn.Query(
        "select S_ID, S_Name, S_charges, SrvType from b_service where Dsable=0 order by SrvType, S_ID");
    for (; !rs.eof(); rs.MoveNext()) {
        const QString type = rs.Fields("SrvType").toString();
        for (ServiceType& t : out)
            if (t.name.compare(type, Qt::CaseInsensitive) == 0) {
                t.services << ServiceType::Service{rs.Fields("S_ID"), rs.Fields("S_Name").toString(),
                                                   rs.Fields("S_charges")};
                break;
            }
    }
    return out;
}

QStringList SurgicalItemTypes() {
    data::Recordset rs = core::MainConn.Query(
        "select Hname from str_itemtypes WHERE UCASE(STRType)=UCASE('COLLEGE - SURGICAL STORE') or "
        "UCASE(STRType)=UCASE('Hospital - Surgical Store')");
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
    return out;
}

QList<StoreItem> SurgicalItems() {
    data::Recordset rs = core::MainConn.Query(
        QStringLiteral("select ItmCod, ItmDES, ItmType, SaleRate from str_subitems WHERE ") + kSurgicalStores +
        " order by srno");
    QList<StoreItem> out;
    for (; !rs.eof(); rs.MoveNext())
        out << StoreItem{rs.Fields(0).toString(), rs.Fields(1).toString(), rs.Fields(2).toString(), rs.Fields(3)};
    return out;
}

void InsertReferral(const Referral& r) {
    core::MainConn.Execute("insert into refereddr (FrmDr,ToDr,ToDept,Comnts,TknNo) values (?,?,?,?,?)",
                           {r.fromLogin, r.toDoctor, r.toDept, r.comments, r.token});
}

void SetVoucherDoctor(const QString& token, const QString& doctor) {
    core::MainConn.Execute("update vouchermaster set T_RefDr = ? where T_TokenID = ?", {doctor, token});
}

void FillActiveDoctors(QWidget* form, const QString& list) {
    core::FillCombo(form, list, "B_Doctors", "Dr_Name", 0, " WHERE Dsable = 0");
}

}  // namespace patients
