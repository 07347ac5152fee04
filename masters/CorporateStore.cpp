#include "masters/CorporateStore.h"

#include <cmath>

#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Lookups.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"

namespace masters {

using core::MainConn;

namespace {

QVariant keyOf(double id) {
    if (std::isfinite(id) && id == std::trunc(id) && std::fabs(id) < 9e15) return qlonglong(id);
    return id;
}

// Inside a transaction: the next list number, with the table's last number locked until the commit
// so that a second save waits for this one instead of taking the same number.
int takeListNo() {
    data::Recordset rs = MainConn.Query(
        "select Lst_Entery from b_corporatesrates order by Lst_Entery desc limit 1 for update");
    return rs.eof() || rs.Fields(0).isNull() ? 0 : rs.Fields(0).toInt() + 1;
}

// Inside a transaction: the whole list in one statement; -1 when there is nothing to write.
int writeList(const QString& company, const QList<RateLine>& lines) {
    if (lines.isEmpty()) return -1;
    const int n = takeListNo();
    QString sql = "insert into b_corporatesrates (Lst_Entery,Company,SrvLab,Services,RateFrCorp,Corp_Disc) values ";
    QVariantList params;
    params.reserve(lines.size() * 6);
    for (int i = 0; i < lines.size(); ++i) {
        const RateLine& l = lines[i];
        sql += i ? ",(?,?,?,?,?,?)" : "(?,?,?,?,?,?)";
        params << n << company << l.group << l.service << l.rate << l.discount;
    }
    MainConn.Execute(sql, params);
    return n;
}

QString textOf(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }

}  // namespace

double NextCorporateID() { return core::FndMaxValue("SrN", "b_corprates", "") + 1; }

void FillCorporateNames(QWidget* form, const QString& list) {
    core::FillCombo(form, list, "b_corprates", "Name", 0, "");
}

QString ServiceCharges(const QString& service) {
    return core::FndValue("S_charges", "b_service", " where S_Name = ?", {service});
}

int InsertCorporate(double key, const CorporateInfo& c, const QString& eby, const QList<RateLine>& lines) {
    data::Transaction t(MainConn);
    MainConn.Execute("insert into b_corprates (SrN,Name,Address,Telephone,Fax,Authrty01,AuthrtyDsg01,Phone,"
                     "OpeningBalance,ProcessBal,Eby) values (?,?,?,?,?,?,?,?,?,0,?)",
                     {keyOf(key), c.name, c.address, c.telephone, c.fax, c.contactPerson, c.designation,
                      c.contactPhone, c.openingBalance, eby});
    const int n = writeList(c.name, lines);
    t.commit();
    return n;
}

int UpdateCorporate(const QString& name, const CorporateInfo& c, const QList<RateLine>& lines) {
    data::Transaction t(MainConn);
    const int n = writeList(name, lines);
    MainConn.Execute("Update b_corprates set Address = ?, Telephone = ?, Fax = ?, Authrty01 = ?, "
                     "AuthrtyDsg01 = ?, Phone = ?, OpeningBalance = ? where Name = ?",
                     {c.address, c.telephone, c.fax, c.contactPerson, c.designation, c.contactPhone,
                      c.openingBalance, name});
    t.commit();
    return n;
}

int CorporateListNo(const QString& company) {
    data::Recordset rs = MainConn.Query("select max(Lst_Entery) from b_corporatesrates where Company = ?", {company});
    return rs.eof() || rs.Fields(0).isNull() ? -1 : rs.Fields(0).toInt();
}

data::Recordset FindCorporates(const QString& name) {
    return MainConn.Query("select * from b_corprates where Name = ?", {name});
}

QList<RateLine> RateList(const QString& company, int n) {
    data::Recordset rs =
        MainConn.Query("select * from b_corporatesrates where Lst_Entery = ? and Company = ? order by SrNo", {n, company});
    QList<RateLine> out;
    for (; !rs.eof(); rs.MoveNext())
        out.push_back({textOf(rs.Fields("SrvLab")), textOf(rs.Fields("Services")), rs.Fields("RateFrCorp"),
                       rs.Fields("Corp_Disc")});
    return out;
}

QStringList DentalServices() {
    data::Recordset rs = MainConn.Query("select * from b_service where SrvType='DENTAL CHARGES'");
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << textOf(rs.Fields("S_Name"));
    return out;
}

int DisableServiceByName(const QString& name) {
    return MainConn.Execute("update b_service set Dsable = 1 where S_Name = ?", {name});
}

QString FndCorpRate(const QString& corporate, const QString& service) {
    if (service.isEmpty()) return "0";
    data::Recordset rs = MainConn.Query(
        "select r.Corp_Disc from b_corporatesrates r "
        "where r.Company = ? and r.Services = ? and r.Lst_Entery = "
        "(select max(l.Lst_Entery) from b_corporatesrates l where l.Company = ?) "
        "order by r.SrNo limit 1",
        {corporate, service, corporate});
    if (rs.eof() || rs.Fields(0).isNull()) return "0";
    const double d = rs.Fields(0).toDouble();
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) return QString::number(qlonglong(d));
    return rt::CStr(rs.Fields(0));
}

}  // namespace masters
