#include "hr/EmployeeStore.h"

#include "hr/StoreText.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/runtime/TypedNumber.h"

namespace hr {

double EmployeeStore::MaxId() const { return core::FndMaxValue("EmpID", "HR_Employee", QString()); }

qint64 EmployeeStore::Add(const Employee& e) const {
    const qint64 id = qint64(MaxId()) + 1;
    Insert(e, id);
    return id;
}

void EmployeeStore::Insert(const Employee& e, qint64 id) const {
    core::MainConn.Execute(
        "insert into HR_Employee (EmpID, EmpCode, EmpName, SODO, FATHER, Phone, Mobile, NIC, ADDRS, DOJ, CNTTYPE, "
        "DEPT, DESG, Eby, Edate, Salary, DutyHrs, Pic, OvrTm, Exect, ShftWrkr, CsLv, ErnLc, SkLv, CsFl, ErnFL, "
        "SkFl, Trnsprt, gEND) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {id, stored(e.code), stored(e.name), stored(e.relation), stored(e.relative), stored(e.phone), stored(e.mobile), stored(e.nic), stored(e.address), e.joined.isValid() ? QVariant(e.joined) : QVariant(), stored(e.contract), stored(e.dept), stored(e.desig), stored(e.eby), stored(e.edate), stored(e.salary), stored(e.dutyHours), stored(e.pic), stored(e.overtime), stored(e.executive), stored(e.shiftWorker), stored(e.casualDays), stored(e.earnedDays), stored(e.sickDays), stored(e.casualCode), stored(e.earnedCode), stored(e.sickCode), stored(e.transport), stored(e.gender)});
}

std::optional<Employee> EmployeeStore::Find(qint64 id) const {
    data::Recordset rs;
    rs.Open("select * from HR_Employee where EmpID = ?", core::MainConn, {id});
    if (rs.eof()) return std::nullopt;
    auto t = [&](const char* c) { return rs.Fields(c).toString(); };
    Employee e;
    e.id = rs.Fields("EmpID").toLongLong();
    e.code = t("EmpCode");
    e.name = t("EmpName");
    e.relation = t("SODO");
    e.relative = t("FATHER");
    e.phone = t("Phone");
    e.mobile = t("Mobile");
    e.nic = t("NIC");
    e.address = t("ADDRS");
    e.joined = rs.Fields("DOJ").toDate();
    e.contract = t("CNTTYPE");
    e.dept = t("DEPT");
    e.desig = t("DESG");
    e.eby = t("Eby");
    e.edate = t("Edate");
    e.salary = t("Salary");
    e.dutyHours = t("DutyHrs");
    e.pic = t("Pic");
    e.overtime = t("OvrTm");
    e.executive = t("Exect");
    e.shiftWorker = t("ShftWrkr");
    e.casualDays = t("CsLv");
    e.earnedDays = t("ErnLc");
    e.sickDays = t("SkLv");
    e.casualCode = t("CsFl");
    e.earnedCode = t("ErnFL");
    e.sickCode = t("SkFl");
    e.transport = t("Trnsprt");
    e.gender = t("gEND");
    return e;
}

EmployeeFigures EmployeeStore::FindByCode(double code, bool withLeaves) const {
    auto value = [&](const char* field) { return core::FndValue(field, "hr_employee", " where Empcode = ?", {code}); };
    EmployeeFigures f;
    f.name = value("EMPNAME");
    f.desig = value("DESG");
    f.autoId = value("EmpID");
    if (withLeaves) {
        f.casual = value("CsLv");
        f.sick = value("SkLv");
        f.earned = value("ErnLc");
    }
    return f;
}

std::optional<qint64> EmployeeStore::NamedCode(const QString& typed) const {
    const std::optional<qint64> code = rt::TypedWholeNumber(typed);
    if (!code) return std::nullopt;
    data::Recordset rs;
    rs.Open("select count(*) from hr_employee where Empcode = ?", core::MainConn, {double(*code)});
    if (rs.eof() || rs.Fields(0).toLongLong() == 0) return std::nullopt;
    return code;
}

}  // namespace hr
