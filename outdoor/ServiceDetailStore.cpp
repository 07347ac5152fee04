#include "outdoor/ServiceDetailStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/report/Read.h"

namespace outdoor {

namespace {

const QString kEol = QStringLiteral("\r\n");

const QString kSelect = QStringLiteral(
    " select \r\n"
    " M.T_No AS T_No, M.T_SrNo AS T_SrNo, M.T_TokenID AS T_TokenID, M.T_PRegNo AS T_PRegNo, M.T_Mo AS T_Mo, "
    "M.T_RefDr AS T_RefDr, M.T_Service AS T_Service, M.T_Disease AS T_Disease, M.T_PCondition AS T_PCondition, "
    "M.T_Corp AS T_Corp, M.TtlAmount AS TtlAmount, M.VcDis AS VcDis, M.GrPrDis AS GrPrDis, M.GrandTtl AS GrandTtl, "
    "M.T_Cash AS T_Cash, M.T_Cred AS T_Cred, M.T_Date AS T_Date, M.Dr_Coms AS Dr_Coms, M.T_Eby AS T_Eby\r\n"
    " ,D.Vocher_Mianid AS Vocher_Mianid, D.SrNo AS SrNo, D.SrvType AS SrvType, D.Srvice AS Srvice, D.Rate AS Rate, "
    "D.Disc AS Disc, D.Amount AS Amount, D.DrComs AS DrComs, M.VcStatus AS VcStatus, M.Comnts AS Comnts, "
    "D.Trail AS Trail, D.TrlDisc AS TrlDisc\r\n"
    " ,P.P_Name AS P_Name, P.P_RegID AS P_RegID, P.P_AgeCal AS P_AgeCal, P.P_Age AS P_Age, P.P_NID AS P_NID, "
    "P.P_Sof AS P_Sof, P.P_Sex AS P_Sex, P.P_Adress AS P_Adress, P.P_Phone AS P_Phone, P.P_Area AS P_Area, "
    "P.P_RegDate AS P_RegDate, M.DrChked AS DrChked, M.CanlRsn AS CanlRsn, M.NumtoText AS NumtoText, P.WSD AS WSD, "
    "D.MedcID AS MedcID, D.MnVcDisc AS MnVcDisc\r\n"
    " ,M.CACancel AS CACancel, M.DaCancl AS DaCancl, M.CAReason AS CAReason, M.CACancelCatg AS CACancelCatg, "
    "M.CaCDate AS CaCDate, M.DARMRK AS DARMRK, M.DADate AS DADate\r\n"
    " ,b_doctors.Dr_Id AS Dr_Id, b_doctors.Dr_Name AS Dr_Name, b_doctors.Dr_Dept AS Dr_Dept, "
    "b_doctors.Dr_Comission AS Dr_Comission, b_doctors.Dr_ConsltFee AS Dr_ConsltFee, 'D' AS VType\r\n"
    " ,P.dob AS dob \r\n"
    " ,(SELECT IFNULL(SrvGroup,'') FROM b_service S WHERE S.S_Name = D.Srvice ORDER BY S.S_ID LIMIT 1 ) AS SrvGroup\r\n"
    // The doctor joins on the side, as the voucher print joins it: a voucher of no doctor stays listed;
    // a name held twice takes its lowest key.
    " from ((patient_information P join vouchermaster M on P.P_RegID = M.T_PRegNo) join voucherdetail D on "
    "M.T_SrNo = D.Vocher_Mianid) left join b_doctors on b_doctors.Dr_Id = (SELECT MIN(X.Dr_Id) FROM b_doctors X "
    "WHERE X.Dr_Name = M.T_RefDr)\r\n");

}  // namespace

std::pair<QString, QVariantList> ServiceDetailStatement(const ServiceDetailChoice& c) {
    QString cond = " where date(T_Date) >=? AND date(T_Date) <=?";
    QVariantList params{c.from, c.to};
    if (c.status == "Marked By CA") {
        cond += " and CACancel='Cancelled'";
    } else if (c.status == "Marked By DA") {
        cond += " and DaCancl='Cancelled'";
    } else {
        const std::pair<const char*, const QString*> texts[] = {
            {" and D.SrvType=?", &c.type},     {" and b_doctors.Dr_Dept=?", &c.department},
            {" and D.Srvice=?", &c.service},   {" and D.Srvice=?", &c.storeItem},
            {" and M.T_RefDr=?", &c.doctor}};
        for (const auto& [fragment, value] : texts)
            if (!value->isEmpty()) {
                cond += QString::fromLatin1(fragment);
                params << *value;
            }
        if (c.amount) {
            cond += " and D.Amount=?";
            params << *c.amount;
        }
        if (!c.status.isEmpty()) {
            cond += " and M.VcStatus=?";
            params << c.status;
        }
        if (!c.historyNo.isEmpty()) {
            cond += " and M.T_PRegNo=?";
            params << "OPD-" + c.historyNo;
        }
    }
    return {kSelect + " " + cond + kEol, params};
}

report::RowSet ServiceDetailRows(const ServiceDetailChoice& choice) {
    const auto [sql, params] = ServiceDetailStatement(choice);
    return report::readRows(core::MainConn, sql, params);
}

}  // namespace outdoor
