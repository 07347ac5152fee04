#include "stores/counters/DoctorVoucherStore.h"

#include <cmath>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Numbers.h"

namespace stores {

using core::MainConn;

namespace {
DoctorVoucherListener* voucherListener = nullptr;
}  // namespace

std::optional<ConsultationPatient> PatientWithConsultation(qint64 patientId) {
    data::Recordset rs = MainConn.Query(
        "SELECT drcheckone.PatID, patient_information.P_Name, patient_information.P_ID FROM drcheckone INNER JOIN "
        "patient_information ON drcheckone.PatID = patient_information.P_RegID WHERE patient_information.P_ID = ? "
        "LIMIT 1",
        {patientId});
    if (rs.eof()) return std::nullopt;
    return ConsultationPatient{rs.Fields(0).toString(), rs.Fields(1).toString()};
}

QList<qint64> ConsultationsOf(const QString& registrationId) {
    data::Recordset rs =
        MainConn.Query("select DrChkID from drcheckone where PatID = ? ORDER BY DrChkID DESC", {registrationId});
    QList<qint64> out;
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toLongLong();
    return out;
}

std::optional<ConsultationBasics> ConsultationOf(qint64 consultation) {
    data::Recordset rs = MainConn.Query("select Edate, Eby, DisPer from drcheckone where DrChkID = ?", {consultation});
    if (rs.eof()) return std::nullopt;
    return ConsultationBasics{rs.Fields(0), rs.Fields(1), rs.Fields(2)};
}

QList<Prescription> CodedPrescriptions(qint64 consultation) {
    data::Recordset rs = MainConn.Query(
        "select DT_SrvType, DT_Srvice, SrvCode, chkType, PayStatus from drchecktests where DT_ID = ? and SrvCode is "
        "not null and trim(SrvCode) not in ('', '0', 'Others') order by chkType desc, DT_SrNo",
        {consultation});
    QList<Prescription> out;
    auto s = [&](int i) { return rs.Fields(i).isNull() ? QString() : rs.Fields(i).toString(); };
    for (; !rs.eof(); rs.MoveNext()) out.append({s(0), s(1), s(2), s(3), s(4)});
    return out;
}

double PriceOf(const QString& kind, const QString& name) {
    data::Recordset rs = kind == "Med" ? MainConn.Query("select Sale_Price from items where Item_Name = ?", {name})
                                       : MainConn.Query("select S_charges from b_service where S_Name = ?", {name});
    if (rs.eof()) return 0;
    return rt::CDbl(rs.Fields(0));  // a NULL price raises
}

QString DoctorToken(qint64 serial) { return "DRVC-" + QString::number(serial); }

void setDoctorVoucherListener(DoctorVoucherListener* listener) { voucherListener = listener; }

qint64 SaveDoctorVoucher(const DoctorVoucher& v) {
    // The serial is read under the lock every counter takes it under, inside the transaction that
    // writes it.
    data::ServerLock serialLock(MainConn, outdoor::VoucherSerialLock());
    qint64 serial = 0;
    data::runTransaction(MainConn, [&] {
        serial = outdoor::NextVoucherSerial();
        if (voucherListener) voucherListener->serialTaken(serial);
        MainConn.Execute(
            "insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Mo,T_RefDr,T_Service,T_Disease,T_PCondition,T_Corp,"
            "TtlAmount,VcDis,GrandTtl,T_Cash,T_Cred,T_Eby,Dr_Coms,GrPrDis,NumtoText,DrChked,DrChkdID) values "
            "( ?,?,?,'------',?,?,'None','Normal','None',?,0,?,?,?,?,0,?,?,1,? )",
            {serial, DoctorToken(serial), v.patientId, v.doctor, v.service, v.amount, v.grandTotal, v.cash, v.credit,
             v.enteredBy, v.discountPercent, v.amountInWords, v.consultation});
        outdoor::InsertVoucherLines(serial, v.lines);
        QStringList names;
        for (const outdoor::VoucherLine& l : v.lines) names << l.service;
        QVariantList params{v.consultation};
        for (const QString& n : names) params << n;
        try {
            MainConn.Execute("update drchecktests set PayStatus='Done' where DT_ID = ? and DT_Srvice in (" +
                                 data::Placeholders(names.size()) + ")",
                             params);
        } catch (const rt::RuntimeError& e) {
            throw PaidMarkError(e.number(), e.description());
        }
    });
    return serial;
}

}  // namespace stores
