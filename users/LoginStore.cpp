#include "users/LoginStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/runtime/Runtime.h"

namespace users {

using core::MainConn;

bool LoginStore::MayLoginTo(const QString& name, const QString& venue) {
    data::Recordset rs;
    rs.Open("select * from logintovrfy where ucase(LoginName) =? and ucase(LoginTo) =?", MainConn,
            {name.toUpper(), venue.toUpper()});
    return !rs.eof();
}

std::optional<QVariant> LoginStore::TempDiscForAll() {
    data::Recordset rs;
    rs.Open("select * from mislenousN where Descp ='TempDiscForAll'", MainConn);
    if (rs.eof()) return std::nullopt;
    return rs.Fields("Value");
}

void LoginStore::AddTempDiscForAll() {
    MainConn.Execute("Insert into mislenousN (Descp,Value) Values ('TempDiscForAll','0')");
}

std::optional<LoginPasswords> LoginStore::Passwords(const QString& name) {
    data::Recordset rs;
    rs.Open("select Pwd, Pwd2, dept from login where LoginName=?", MainConn, {name});
    if (rs.eof()) return std::nullopt;
    return LoginPasswords{rs.Fields("Pwd"), rs.Fields("Pwd2"), rs.Fields("dept")};
}

QList<QVariant> LoginStore::StoredPasswords(const QString& name) {
    QList<QVariant> out;
    data::Recordset rs;
    rs.Open("select Pwd from login where LoginName=?", MainConn, {name});
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields("Pwd");
    return out;
}

void LoginStore::SetPassword(const QString& name, const QString& storedPwd) {
    MainConn.Execute("update login set Pwd=? where LoginName=?", {storedPwd, name});
}

void LoginStore::SetSignedInAt(const QString& name, const QString& computer) {
    MainConn.Execute("update login set LoginOn=? where LoginName=?", {computer, name});
}

double LoginStore::MaxLoginId() { return core::FndMaxValue("Logid", "login", ""); }

bool LoginStore::NameInUse(const QString& name) {
    return MainConn.Query("select count(*) from login where LoginName=?", {name}).Fields(0).toInt() > 0;
}

void LoginStore::Add(const NewLogin& l) {
    MainConn.Execute("insert into login (Logid,LoginName,Pwd,Edate,Usr) values (?,?,?,?,?)",
                     {l.key, l.name, l.storedPwd, l.madeOn, l.madeBy});
}

std::optional<LoginAccount> LoginStore::Account(const QString& name) {
    data::Recordset rs;
    rs.Open("select Dsable, Edate, VcBilled, VcBilledMulipleEntery, VcCash from login where LoginName=?", MainConn,
            {name});
    if (rs.eof()) return std::nullopt;
    return LoginAccount{rs.Fields("Dsable"), rs.Fields("Edate"), rs.Fields("VcBilled"),
                        rs.Fields("VcBilledMulipleEntery"), rs.Fields("VcCash")};
}

void LoginStore::SetMarks(const QString& name, const LoginMarks& m) {
    MainConn.Execute("update login set Dsable=?, VcBilled=?, VcBilledMulipleEntery=?, VcCash=? where LoginName=?",
                     {m.disabled, m.vcBilled, m.vcBilledMultiple, m.vcCash, name});
}

QVariantList LoginStore::ActiveVenues() {
    QVariantList out;
    data::Recordset rs;
    rs.Open("select * from loginto where Dsable=0", MainConn);
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields("vENU");
    return out;
}

void LoginStore::FillActiveVenues(QWidget* form, const QString& list) {
    core::FillCombo(form, list, "loginto", "vENU", 0, " where Dsable= 0");
}

QVariantList LoginStore::VenuesOf(const QString& name) {
    QVariantList out;
    data::Recordset rs;
    rs.Open("select * from logintovrfy where ucase(LoginName)=?", MainConn, {name.toUpper()});
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields("LoginTo");
    return out;
}

void LoginStore::AddVenue(const QString& name, const QString& venue) {
    MainConn.Execute("insert into logintovrfy (LoginName,LoginTo) values(?,?)", {name, venue});
}

void LoginStore::RemoveVenues(const QString& name) {
    MainConn.Execute("delete from logintovrfy where LoginName=?", {name});
}

void LoginStore::AddVenues(const QString& name, const QStringList& venues, int srNo) {
    if (venues.isEmpty()) return;
    QVariantList params;
    for (const QString& venue : venues) params << srNo << name << venue;
    MainConn.Execute("insert into logintovrfy(SrNo,LoginName,LoginTo) values" + data::PlaceholderRows(venues.size(), 3),
                     params);
}

void LoginStore::EnableOriginalPrint(double typNo) {
    MainConn.Execute("UPDATE printing set Operaton ='Preview' where TypNo =?", {typNo});
}

}  // namespace users
