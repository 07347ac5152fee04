#include "patients/BioDataStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/runtime/Error.h"

namespace patients {

std::optional<BioData> FindPatient(double patientId, BioData* partial) {
    data::Recordset rs;
    rs.Open("select * from Patient_Information where P_ID = ?", core::MainConn, {patientId});
    if (rs.eof()) return std::nullopt;
    BioData local;
    BioData& b = partial ? *partial : local;
    b = BioData{};
    b.id = rs["P_ID"].toDouble();
    // In the order the form fills its fields; `read` counts those taken.
    auto take = [&](const char* column, bool nullable = false) {
        const QVariant v = rs[column];
        if (v.isNull() && !nullable) throw rt::RuntimeError(94, "Invalid use of Null");
        ++b.read;
        return v;
    };
    b.name = take("P_Name").toString();
    b.relativeName = take("P_Sof").toString();
    b.nationalId = take("P_NID").toString();
    b.age = take("P_Age");
    b.address = take("P_Adress").toString();
    b.phone = take("P_Phone").toString();
    b.mobile = take("Mobile", true);
    b.regId = take("P_RegID").toString();
    b.remarks = take("PRemarks", true);
    if (rs["P_RegDate"].isNull()) throw rt::RuntimeError(94, "Invalid use of Null");
    b.registered = rs["P_RegDate"].toDateTime();
    b.enteredBy = take("Eby").toString();  // the registration line: date, then login
    b.sex = take("P_Sex").toString();
    b.ageUnit = take("P_AgeCal").toString();
    b.relation = take("WSD").toString();
    return b;
}

int CopyToHistory(double patientId, const QString& login, const QString& serverNow) {
    return core::MainConn.Execute(
        "insert into patient_information_updated (P_ID,P_RegID,P_Name,WSD,P_Sof,P_NID,P_Age,P_AgeCal,P_Sex,"
        "P_Adress,P_Phone,P_Area,P_Coments,P_RegDate,Eby,Dsable,Mobile,PRemarks,UpdatedBy,UpdOn) "
        "select P_ID,P_RegID,P_Name,WSD,P_Sof,P_NID,P_Age,P_AgeCal,P_Sex,P_Adress,P_Phone,P_Area,P_Coments,"
        "P_RegDate,Eby,Dsable,Mobile,PRemarks,?,? from patient_information where P_ID = ?",
        {login, serverNow, patientId});
}

void UpdateBioData(const BioData& b, bool withName) {
    QString sql = "update patient_information set ";
    QVariantList values;
    if (withName) {
        sql += "P_Name = ?, ";
        values << b.name;
    }
    sql += "WSD = ?, P_Sof = ?, P_NID = ?, P_Age = ?, P_AgeCal = ?, P_Sex = ?, P_Adress = ?, P_Phone = ?, "
           "Mobile = ?, PRemarks = ? where P_ID = ?";
    values << b.relation << b.relativeName << b.nationalId << b.age << b.ageUnit << b.sex << b.address << b.phone
           << b.mobile << b.remarks << b.id;
    core::MainConn.Execute(sql, values);
}

void CarryName(double patientId, const QString& name) {
    core::MainConn.Execute("update lab_reportsmain set PatInfo = ? where Patid = ?", {name, patientId});
    core::MainConn.Execute("update patient_adv set FRM = ? where HisNo = ?", {name, patientId});
}

std::optional<TokenVoucher> FindTokenVoucher(double serial) {
    data::Recordset rs;
    rs.Open("select T_Eby, T_Date, GrandTtl, IFNULL(DsableLab, 0) AS Blocked from vouchermaster where T_SrNo = ?",
            core::MainConn, {serial});
    if (rs.eof()) return std::nullopt;
    return TokenVoucher{rs["T_Eby"].toString(), rs["T_Date"].toDateTime(), rs["GrandTtl"].toDouble(),
                        rs["Blocked"].toInt() == 1};
}

int BlockTokenForLab(double serial, const QString& login) {
    return core::MainConn.Execute(
        "UPDATE vouchermaster SET DsableLab = 1, DsableLabBy = ?, DsableLabEdate = NOW() where T_SrNo = ?",
        {login, serial});
}

}  // namespace patients
