#include "outdoor/IncomeStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/report/Read.h"

namespace outdoor {

namespace {
const QString kEol = QStringLiteral("\r\n");
const QString kGroup = QStringLiteral(
    "(Select IFNULL(SrvGroup,'') from b_service S where S.S_Name = D.Srvice ORDER BY S.S_ID LIMIT 1 )");
const QString kDept = QStringLiteral(
    "( select Dr_Dept from b_doctors Dr Where Dr.Dr_Name=  M.T_RefDr ORDER BY Dr.Dr_Id LIMIT 1 )");
}  // namespace

std::pair<QString, QVariantList> IncomeStatement(const IncomeChoice& c) {
    QString cond = " Where  date(M.T_Date) >=? and date(M.T_Date)<=? " + kEol;
    QVariantList params{c.from, c.to};
    if (!c.department.isEmpty()) {
        cond += " and " + kDept + " = ?" + kEol;
        params << c.department;
    }
    if (!c.doctor.isEmpty()) {
        cond += " and M.T_RefDr=?" + kEol;
        params << c.doctor;
    }
    if (!c.type.isEmpty()) {
        cond += " and D.SrvType=?" + kEol;
        params << c.type;
    }
    if (!c.service.isEmpty()) {
        cond += " and D.Srvice=?" + kEol;
        params << c.service;
    }
    QString sql = " SELECT  D.SrvType, D.Srvice, Count(*) as TotalNo,Sum(Amount) as Amount" + kEol + " ," + kGroup +
                  "  as SrvGroup" + kEol;
    sql += c.doctorWise ? " ,IFNULL(T_RefDr,'') AS T_RefDr,IFNULL(" + kDept + ",'') as DrDept"
                        : QStringLiteral(" ,'' as T_RefDr,'' as DrDept");
    sql += " FROM vouchermaster M INNER JOIN voucherdetail D ON M.T_SrNo = D.Vocher_Mianid" + kEol + " " + kEol + cond +
           " Group By" + kEol + " D.SrvType , D.Srvice" + kEol + " ,SrvGroup" + kEol;
    if (c.doctorWise) sql += ",T_RefDr,DrDept ";
    return {sql, params};
}

report::RowSet IncomeRows(const IncomeChoice& choice) {
    const auto [sql, params] = IncomeStatement(choice);
    return report::readRows(core::MainConn, sql, params);
}

}  // namespace outdoor
