#include "outdoor/VoucherStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace outdoor {

using core::MainConn;

namespace {

// The voucher, its lines, its patient and its doctor: one row per line. The doctor is optional on a
// voucher ("None", or none chosen for a registration fee), so the doctor joins on the left; of two
// doctors of one name, and of two services of one name, the first entered is taken, so a line prints
// once and the report time never fails the print.
const QString kSelVc =
    QStringLiteral(" select T_No AS T_No,T_SrNo AS T_SrNo,T_TokenID AS T_TokenID,T_PRegNo AS T_PRegNo,T_Mo AS T_Mo,"
                   "T_RefDr AS T_RefDr,T_Service AS T_Service,T_Disease AS T_Disease,T_PCondition AS T_PCondition,"
                   "T_Corp AS T_Corp,TtlAmount AS TtlAmount,VcDis AS VcDis,GrPrDis AS GrPrDis,GrandTtl AS GrandTtl,"
                   "T_Cash AS T_Cash,T_Cred AS T_Cred,T_Date AS T_Date,Dr_Coms AS Dr_Coms,T_Eby AS T_Eby,")
    + QStringLiteral(" vouchermaster.T_TokenIDRFND,vouchermaster.RNF")
    + QStringLiteral(" ,voucherdetail.Vocher_Mianid AS Vocher_Mianid,voucherdetail.SrNo AS SrNo,"
                     "voucherdetail.SrvType AS SrvType,voucherdetail.Srvice AS Srvice,voucherdetail.Rate AS Rate,"
                     "voucherdetail.Disc AS Disc,voucherdetail.Amount AS Amount,voucherdetail.DrComs AS DrComs,"
                     "VcStatus AS VcStatus,Comnts AS Comnts,voucherdetail.Trail AS Trail,"
                     "voucherdetail.TrlDisc AS TrlDisc,\r\n")
    + QStringLiteral(" patient_information.P_Name AS P_Name,patient_information.P_RegID AS P_RegID,"
                     "patient_information.P_AgeCal AS P_AgeCal,patient_information.P_Age AS P_Age,"
                     "patient_information.P_NID AS P_NID,patient_information.P_Sof AS P_Sof,"
                     "patient_information.P_Sex AS P_Sex,patient_information.P_Adress AS P_Adress,\r\n")
    + QStringLiteral(" patient_information.P_Phone AS P_Phone,patient_information.P_Area AS P_Area,"
                     "patient_information.P_RegDate AS P_RegDate,DrChked AS DrChked,CanlRsn AS CanlRsn,"
                     "NumtoText AS NumtoText,patient_information.WSD AS WSD,voucherdetail.MedcID AS MedcID,"
                     "voucherdetail.MnVcDisc AS MnVcDisc,CACancel AS CACancel,DaCancl AS DaCancl,"
                     "CAReason AS CAReason,CACancelCatg AS CACancelCatg,CaCDate AS CaCDate,DARMRK AS DARMRK,"
                     "DADate AS DADate\r\n")
    + QStringLiteral(" ,b_doctors.Dr_Id AS Dr_Id,b_doctors.Dr_Name AS Dr_Name,b_doctors.Dr_Dept AS Dr_Dept,"
                     "b_doctors.Dr_Comission AS Dr_Comission,b_doctors.Dr_ConsltFee AS Dr_ConsltFee,"
                     "_utf8'D' AS VType,patient_information.dob AS dob \r\n")
    + QStringLiteral(" ,vouchermaster.Location,vouchermaster.VcType")
    + QStringLiteral(" , (SELECT IFNULL(REPORT,'') FROM b_service S WHERE S.S_Name = voucherdetail.Srvice "
                     "ORDER BY S.S_ID LIMIT 1) ReportTime ")
    + QStringLiteral(" from ((patient_information join vouchermaster on((patient_information.P_RegID = T_PRegNo)))"
                     " join voucherdetail on((T_SrNo = voucherdetail.Vocher_Mianid)))"
                     " left join b_doctors on((b_doctors.Dr_Id = (SELECT MIN(D.Dr_Id) FROM b_doctors D"
                     " WHERE D.Dr_Name = T_RefDr)))\r\n")
    + QStringLiteral(" \r\n")
    + QStringLiteral(" Where T_SrNo = ?\r\n")
    + QStringLiteral(" order by voucherdetail.SrNo");

}  // namespace

report::RowSet VoucherSlipRows(const QVariant& serial) {
    data::Recordset rs;
    rs.Open(kSelVc, MainConn, {serial});
    return report::RowSet{rs.columns(), rs.rows()};
}

bool VoucherExists(const QVariant& serial) {
    return MainConn.Query("select count(*) from vouchermaster where T_SrNo = ?", {serial}).Fields(0).toInt() > 0;
}


bool ReadMasterLists(const QList<MasterList>& lists, QList<QStringList>& names) {
    // One round trip: the names of every list under its place in `lists`, in each master's own
    // order. CAST gives every branch the connection's character set, so masters of differing
    // collations still unite.
    QStringList parts;
    for (int i = 0; i < lists.size(); ++i)
        parts << "select " + QString::number(i) + " as k, cast(" + lists[i].field + " as char) as v from " +
                     lists[i].table + lists[i].condition;
    names = QList<QStringList>(lists.size());
    try {
        data::Recordset rs = MainConn.Query(parts.join(" union all "));
        QList<bool> stopped(lists.size(), false);
        for (; !rs.eof(); rs.MoveNext()) {
            const int k = rs.Fields(0).toInt();
            if (k < 0 || k >= lists.size() || stopped[k]) continue;
            const QVariant v = rs.Fields(1);
            if (v.isNull()) {
                stopped[k] = true;  // a nameless row ends that list, as the one-list fill does
                continue;
            }
            names[k] << v.toString().toUpper();
        }
        return true;
    } catch (const rt::RuntimeError&) {
        // Each list then reads its own master, and fails or not on its own, as it always did.
        names = QList<QStringList>(lists.size());
        return false;
    }
}

void SetDiscountForAll(const QString& value) {
    const int rows = MainConn.Execute("UPDATE mislenousN SET VALUE = ? WHERE Descp=?",
                                      {value, QStringLiteral("TempDiscForAll")});
    // Only the login of one year creates the row; without it the switch would log a change that
    // never happened.
    if (rows == 0)
        MainConn.Execute("INSERT INTO mislenousN (Descp,Value) VALUES (?,?)", {QStringLiteral("TempDiscForAll"), value});
}

double LineShare(double discount, int lines) {
    const double whole = rt::Round(discount, 0);
    if (!(std::fabs(whole) < 9.0e15)) rt::raise(rt::err::Overflow);
    if (lines == 0) rt::raise(rt::err::Overflow);
    return rt::Round(double(qint64(whole)) / double(lines), 2);
}

QString PlainDigits(double value) { return QString::number(value, 'f', QLocale::FloatingPointShortest); }

std::optional<QString> TypedBilledNo(const QString& typed) {
    const rt::TypedNumber n = rt::ReadTypedNumber(typed);
    if (!n.ok() || !(n.value > 0)) return std::nullopt;
    return PlainDigits(n.value);
}

double MaxVoucherSerial() { return core::FndMaxValue("T_SrNo", "vouchermaster", ""); }

QString VoucherSerialLock() { return MainConn.DefaultDatabase() + ".vouchermaster.T_SrNo"; }

qint64 NextSerial(qint64 first) {
    const double max = core::FndMaxValue(MainConn, "T_SrNo", "vouchermaster", QString());
    return max > -1 ? qint64(max) + 1 : first;
}

qint64 NextVoucherSerial() { return NextSerial(1000); }

QString TokenOf(const QString& prefix, qint64 serial) { return prefix + QString::number(serial); }

QString ItemSaleRate(const QVariant& srno) {
    return core::FndValue("SaleRate", "str_subitems", " where srno =? AND StRType =?", {srno, kHospitalSurgicalStore});
}


std::optional<QString> BilledBy(const QString& billedNo) {
    data::Recordset rs;
    rs.Open("Select * from vouchermaster Where T_TokenIDRFND = ?", MainConn, {billedNo});
    if (rs.eof()) return std::nullopt;
    return rs.Fields("T_Eby").toString();
}

void InsertVoucherHeader(const VoucherHeader& h) {
    MainConn.Execute(
        "insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Mo,T_RefDr,T_Service,T_Disease,T_PCondition,"
        "T_Corp,TtlAmount,VcDis,GrandTtl,T_Cash,T_Cred,T_Eby,Dr_Coms,GrPrDis,NumtoText,Ward,Discounted,Location,"
        "VcType,T_TokenIDRFND) values ( ?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,? )",
        {h.serial, h.token, h.patientId, h.marketingOfficer, h.doctor, h.service, h.disease, h.condition,
         h.corporate, h.amount, h.discount, h.grandTotal, h.cash, h.credit, h.enteredBy, h.doctorCommission,
         h.discountPercent, h.amountInWords, h.ward, h.discounted, h.location, h.type, h.billedNo});
}

QString LineValues(qint64 serial, const QList<VoucherLine>& lines, QVariantList& params) {
    QStringList tuples;
    for (const VoucherLine& l : lines) {
        params << serial << l.srNo << l.srvType << l.service << l.rate << l.trials << l.trialDiscount
               << l.discount << l.amount << l.doctorCommission << l.voucherDiscount;
        tuples << "(" + data::Placeholders(11) + ")";
    }
    return tuples.join(",");
}

void InsertVoucherLines(qint64 serial, const QList<VoucherLine>& lines) {
    if (lines.isEmpty()) return;
    QVariantList params;
    const QString tuples = LineValues(serial, lines, params);
    MainConn.Execute("insert into voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,"
                     "DrComs,MnVcDisc) values " + tuples,
                     params);
}

void InsertFeeVoucherHeader(const FeeVoucher& v) {
    MainConn.Execute(
        "insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_RefDr,T_Service,T_Disease,T_PCondition,T_Corp,"
        "TtlAmount,VcDis,GrandTtl,T_Cash,T_Cred,T_Eby,Dr_Coms,GrPrDis,Comnts,T_Mo,Location,VcType) values "
        "( ?,?,?,?,?,'None','Normal','None',?,0,?,?,0,?,0,0,'Perchi',?,'Tavk','Tavk' )",
        {v.serial, v.token, v.patientId, v.doctor, v.service, v.fee, v.fee, v.fee, v.enteredBy, v.marketingOfficer});
}

void InsertFeeVoucherLine(const FeeVoucher& v) {
    MainConn.Execute("insert into voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,"
                     "Amount,DrComs) values ( ?,1,'EXAMINATION FEE',?,?,1,0,0,?,0)",
                     {v.serial, v.service, v.fee, v.fee});
}

std::optional<QString> DoctorCommission(const QString& doctor) {
    data::Recordset rs;
    rs.Open("select Dr_Comission from b_doctors where Dr_Name=?", MainConn, {doctor});
    if (rs.eof()) return std::nullopt;
    const QVariant v = rs.Fields("Dr_Comission");
    return v.isNull() ? QString() : rt::CStr(v);
}

double LatestVoucherSerial(const QString& patientId) {
    return core::FndMaxValue("T_SrNo", "vouchermaster", " where T_PRegNo = ?", {patientId});
}

QString DoctorDepartment(const QString& doctor) {
    return core::FndValue("Dr_Dept", "b_doctors", " where Dr_Name=?", {doctor});
}

QString ServiceCharge(const QString& service) {
    return core::FndValue("S_charges", "B_Service", " where S_Name=?", {service});
}

QString ServiceCategory(const QString& service) {
    return core::FndValue("SrvCat", "B_Service", " where S_Name=?", {service});
}

QString AdmissionWard(const QVariant& patientId) {
    return core::FndValue("adWard", "patient_smryshet", " Where PatientID =?", {patientId});
}

QList<QVariant> VoucherDoctors(const QVariant& serial) {
    data::Recordset rs;
    rs.Open("select * from vouchermaster where T_SrNo=?", MainConn, {serial});
    QList<QVariant> doctors;
    for (; !rs.eof(); rs.MoveNext()) doctors << rs.Fields("T_RefDr");
    return doctors;
}

std::optional<VoucherChoices> ChoicesOfVoucher(qint64 serial) {
    data::Recordset rs;
    rs.Open("Select * from vouchermaster where T_SrNo = ?", MainConn, {serial});
    if (rs.eof()) return std::nullopt;
    return VoucherChoices{rs.Fields("T_PCondition"), rs.Fields("T_Disease"), rs.Fields("T_Mo"), rs.Fields("T_Corp"),
                          rs.Fields("T_TokenIDRFND"), rs.Fields("Location"), rs.Fields("VcType")};
}

QList<ServiceOfLine> ServicesOfVoucher(qint64 serial) {
    data::Recordset rs;
    rs.Open("Select SrvType, Srvice from voucherdetail where Vocher_Mianid = ? order by SrNo", MainConn, {serial});
    QList<ServiceOfLine> lines;
    for (; !rs.eof(); rs.MoveNext())
        lines.append({rs.Fields("SrvType").toString(), rs.Fields("Srvice").toString()});
    return lines;
}

double VoucherSerialBefore(qint64 serial) {
    return core::FndMaxValue("T_SrNo", "vouchermaster", " where T_SrNo < ?", {serial});
}

double VoucherSerialAfter(qint64 serial) {
    return core::FndMinValue("T_SrNo", "vouchermaster", " where T_SrNo > ?", {serial});
}

double LastVoucherSerial() { return core::FndMaxValue("T_SrNo", "vouchermaster", ""); }

double FirstVoucherSerial() { return core::FndMinValue("T_SrNo", "vouchermaster", ""); }

std::optional<SavedVoucher> SavedVoucherOf(qint64 serial) { return SavedVoucherOf(serial, MainConn); }

std::optional<SavedVoucher> SavedVoucherOf(qint64 serial, data::Connection& conn) {
    data::Recordset rs;
    rs.Open("select * from vouchermaster where T_SrNo = ?", conn, {serial});
    if (rs.eof()) return std::nullopt;
    return SavedVoucher{rs.Fields("T_TokenID"), rs.Fields("T_PRegNo"), rs.Fields("T_PCondition"),
                        rs.Fields("T_Disease"), rs.Fields("T_Mo"),      rs.Fields("T_Corp"),
                        rs.Fields("VcType"),    rs.Fields("T_Date"),    rs.Fields("T_Cash"),
                        rs.Fields("T_Cred"),    rs.Fields("TtlAmount"), rs.Fields("GrPrDis"),
                        rs.Fields("VcDis"),     rs.Fields("GrandTtl"),  rs.Fields("T_TokenIDRFND"),
                        rs.Fields("Location")};
}

QList<QVariantList> SavedVoucherLines(qint64 serial) {
    data::Recordset rs;
    rs.Open("select SrvType, Srvice, Rate, Trail, TrlDisc, Disc, Amount, DrComs from voucherdetail "
            "where Vocher_Mianid = ? order by SrNo",
            MainConn, {serial});
    QList<QVariantList> lines;
    for (; !rs.eof(); rs.MoveNext()) {
        QVariantList l;
        for (const char* c : {"SrvType", "Srvice", "Rate", "Trail", "TrlDisc", "Disc", "Amount", "DrComs"})
            l << rs.Fields(c);
        lines << l;
    }
    return lines;
}

}  // namespace outdoor
