#include "users/RightsStore.h"

#include <QDateTime>
#include <QVariantList>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/mainwindow/MenuRights.h"
#include "core/mainwindow/MenuTable.h"
#include "core/startup/PasswordScrambling.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Runtime.h"
#include "users/Workstation.h"

namespace users {

int NextSaveNo(const QString& table) { return int(core::FndMaxValue("SrNo", table, "") + 1); }
int NextLoginRightsSaveNo() { return NextSaveNo("loginrights"); }

QString WorkstationNow() {
    if (!core::session().CurDateTime.isEmpty()) return core::session().CurDateTime;
    return QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
}

void InsertLoginRights(const QString& login, const QStringList& captions, int srNo) {
    if (captions.isEmpty()) return;
    const QString when = WorkstationNow();
    QVariantList params;
    for (const QString& caption : captions) params << srNo << caption << login << when << core::session().CurUser;
    core::MainConn.Execute("insert into LoginRights(SrNo,DisplayMnu,updLogin,Edate,Eby) values" +
                               data::PlaceholderRows(captions.size(), 5),
                           params);
}

QVariantList MenuCaptions(const QString& type) {
    QVariantList out;
    data::Recordset rs;
    if (type == "Menu")
        rs.Open("select * from menuname where MnuType='Menu' and DispName<>'-' order by DispName asc", core::MainConn);
    else
        rs.Open("select * from menuname where MnuType='Reports' order by DispName asc", core::MainConn);
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields("DispName");
    return out;
}

QVariantList LoginRightCaptions(const QString& login) {
    QVariantList captions;
    data::Recordset rs;
    rs.Open("select * from loginrights where updLogin=?", core::MainConn, {login});
    for (; !rs.eof(); rs.MoveNext()) captions << rs.Fields("DisplayMnu");
    return captions;
}

void RemoveLoginRights(const QString& login) {
    core::MainConn.Execute("delete from loginrights where updLogin= ?", {login});
}

QVariantList ActiveSpecialRights(const QString& login) {
    QVariantList out;
    data::Recordset rs;
    rs.Open("SELECT * FrOM loginrightSPR WHERE IFNULL(Dsable,0) = 0  AND updLogin = ?", core::MainConn, {login});
    for (; !rs.eof(); rs.MoveNext()) out << rs.Fields("DisplayMnu");
    return out;
}

void WithdrawSpecialRights(const QString& login) {
    core::MainConn.Execute("update loginrightSPR set Dsable= 1 where updLogin=?", {login});
}

void AddSpecialRight(const QString& key, const QString& login, const QString& when) {
    core::MainConn.Execute("insert into loginrightSPR(DisplayMnu,updLogin,Edate,Eby) VALUES (?,?,?,?)",
                           {key, login, when, core::session().CurUser});
}

QString MenuTypeOf(const QString& controlName) {
    if (!core::isRightsControl(controlName)) return QString();
    return controlName.left(3).toUpper() == "MNU" ? QStringLiteral("Menu") : QStringLiteral("Reports");
}

int RebuildMenuName() {
    QVariantList params;
    int rows = 0;
    for (const core::MenuEntry& e : core::menuTable()) {
        const QString type = MenuTypeOf(e.controlName());
        if (type.isEmpty()) continue;
        const QString caption = e.kind == core::MenuKind::Separator ? QStringLiteral("-") : e.captionText();
        params << caption << e.controlName() << type;
        ++rows;
    }
    data::Transaction t(core::MainConn);
    core::MainConn.Execute("delete from menuname");
    if (rows) core::MainConn.Execute("insert into menuname (DispName,ProgName,MnuType) values" + data::PlaceholderRows(rows, 3), params);
    t.commit();
    return rows;
}

QString KnownComputerName(const QString& plainId) {
    if (plainId.isEmpty()) return "0";
    QString stored;
    try {
        stored = core::EncodePwd(plainId);
    } catch (const rt::RuntimeError&) {
        return "0";  // no workstation has such an identifier
    }
    QString name = core::FndValue("ComputerName", "Login_Workstations", " WHERE ComputerID = ?", {stored});
    if (name == "0" || name.isEmpty())
        name = core::FndValue("ComputerName", "Login_System_Rights",
                              " WHERE ComputerID = ? AND IFNULL(ComputerName,'') <> '' ORDER BY SrNo DESC", {stored});
    if ((name == "0" || name.isEmpty()) && plainId == PlainWorkstationId()) name = core::FndComputerName();
    return name.isEmpty() ? QStringLiteral("0") : name;
}

void NoteWorkstation() {
    core::resumeNext([] {
        core::MainConn.Execute("insert into Login_Workstations (ComputerID,ComputerName,LastLogin,LastUser) "
                               "values(?,?,NOW(),?) on duplicate key update ComputerName=VALUES(ComputerName), "
                               "LastLogin=VALUES(LastLogin), LastUser=VALUES(LastUser)",
                               {core::session().WorkstationID, core::FndComputerName(), core::session().CurUser});
    });
}

}  // namespace users
