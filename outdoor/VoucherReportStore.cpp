#include "outdoor/VoucherReportStore.h"

#include <QVariantList>

#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "platform/data/Data.h"
#include "platform/report/Read.h"

namespace outdoor {

namespace {

const QString kScroll =
    QStringLiteral("select vouchermaster.T_No AS T_No,vouchermaster.T_SrNo AS T_SrNo,"
                   "vouchermaster.T_TokenID AS T_TokenID,vouchermaster.T_PRegNo AS T_PRegNo,"
                   "vouchermaster.T_Mo AS T_Mo,vouchermaster.T_RefDr AS T_RefDr,vouchermaster.T_Service AS T_Service,"
                   "vouchermaster.T_Disease AS T_Disease,vouchermaster.T_PCondition AS T_PCondition,"
                   "vouchermaster.T_Corp AS T_Corp,vouchermaster.TtlAmount AS TtlAmount,vouchermaster.VcDis AS VcDis,"
                   "vouchermaster.GrPrDis AS GrPrDis,vouchermaster.GrandTtl AS GrandTtl,"
                   "vouchermaster.T_Cash AS T_Cash,vouchermaster.T_Cred AS T_Cred,vouchermaster.T_Date AS T_Date,"
                   "vouchermaster.T_Eby AS T_Eby,vouchermaster.VcStatus AS VcStatus,vouchermaster.Comnts AS Comnts,"
                   "vouchermaster.DrChked AS DrChked,vouchermaster.CanlRsn AS CanlRsn,"
                   "vouchermaster.NumtoText AS NumtoText,patient_information.P_Name AS P_Name,\r\n"
                   " patient_information.WSD AS WSD,\r\n"
                   " patient_information.P_Sof AS P_Sof \r\n"
                   " ,vouchermaster.RNF\r\n"
                   " ,vouchermaster.Location,vouchermaster.vcType\r\n"
                   " from (vouchermaster join patient_information) \r\n"
                   " where (vouchermaster.T_PRegNo = patient_information.P_RegID)\r\n"
                   " AND date(vouchermaster.T_Date) >= ? and date(vouchermaster.T_Date) <= ? \r\n");

}  // namespace

report::RowSet ScrollRows(const ScrollChoice& c) {
    QString sql = kScroll;
    QVariantList params{c.from, c.to};
    // The conditions in the order of the scroll's choices.
    if (!c.login.isEmpty()) {
        sql += " and T_Eby=?";
        params << c.login;
    }
    if (c.payment == "Cash") sql += " and T_Cash > 0 ";
    if (c.payment == "Credit") sql += " and T_Cred > 0 ";
    if (!c.status.isEmpty() && c.status != "Refund") {
        sql += " and VcStatus =? and  vouchermaster.RNF <>'RNF'";
        params << c.status;
    }
    if (c.status == "Refund") sql += " and vouchermaster.RNF ='RNF'";
    if (!c.location.isEmpty()) {
        sql += " and IFNULL(vouchermaster.Location,?) =?";
        params << core::kLocationTavk << c.location;
    }
    if (!c.tokenType.isEmpty()) {
        sql += " and IFNULL(vouchermaster.VcType,'Hospital') =?";
        params << c.tokenType;
    }
    sql += " order by vouchermaster.T_SrNo";
    return report::readRows(core::MainConn, sql, params);
}

void FillScrollLogins(QWidget* form, const QString& list) {
    core::FillCombo(form, list, "login", "LoginName", 0, "");
}

}  // namespace outdoor
