#include "core/DbConnect.h"

#include "core/ErrorHandler.h"
#include "core/Globals.h"
#include "core/ServerTime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/MsgBox.h"

namespace core {

namespace {

IdleClock* g_idleClock = nullptr;

// The text of one connection; a site on a Unix socket names it after the ODBC-style keys.
QString connectionString(const QString& database, const QString& server) {
    const settings::Site& s = settings::site();
    QString text = "Driver={MySQL ODBC 3.51 Driver};Database=" + database + ";Server=" + server +
                   ";Port=" + QString::number(s.port) + ";Option=19;Stmt=;Uid=" + s.user + ";Pwd =" + s.password;
    if (!s.socket.isEmpty()) text += ";Socket=" + s.socket;
    return text;
}

// The 2008-09 book: on the main server ("main", through its socket when it has one), else on the named
// host with the main connection's port and credentials.
QString archiveConnectionString2() {
    const settings::Site& s = settings::site();
    const QString where = s.archiveServer2.trimmed();
    if (where.compare("main", Qt::CaseInsensitive) == 0) return connectionString(s.archiveDatabase2, s.server);
    return "Driver={MySQL ODBC 3.51 Driver};Database=" + s.archiveDatabase2 + ";Server=" + where +
           ";Port=" + QString::number(s.port) + ";Option=19;Stmt=;Uid=" + s.user + ";Pwd =" + s.password;
}

}  // namespace

QString MainConnectionString(const QString& database) { return connectionString(database, session().DbServer); }

void DbConct(const QString& databaseName) {
    bool mainOpen = false;
    Proc p("DbConct", "BasicMod");
    p.run([&] {
        const settings::Site& s = settings::site();
        p.at(10);
        session().WorkFolder = s.workFolder;
        p.at(20);
        if (MainConn.isOpen()) MainConn.Close();
        p.at(30);
        session().CurDbName = databaseName;
        p.at(40);
        session().DbServer = s.server;
        p.at(50);
        const QString me = FndComputerName().toUpper();
        for (const QString& host : s.dbHosts)
            if (host.toUpper() == me) session().DbServer = "Localhost";
        p.at(60);
        if (session().DbServer == "Localhost") ui::MsgBox("Local Conection", ui::vbOKOnly);
        p.at(70);
        MainConn.Open(MainConnectionString(databaseName));
        p.at(80);
        KillOldProcess();
        mainOpen = true;
    });
    if (!mainOpen) return;
    const settings::Site& s = settings::site();
    // Each book opens in a step of its own: a book that fails stays closed and the other is still tried.
    if (session().DbServer != "Localhost") {
        Proc old("DbConct", "BasicMod");
        old.run([&] {
            old.at(90);
            if (OldConn0708.isOpen()) OldConn0708.Close();
            OldConn0708.Open(connectionString(s.archiveDatabase, s.server));
        });
    }
    if (!s.archiveServer2.trimmed().isEmpty()) {
        Proc old("DbConct", "BasicMod");
        old.run([&] {
            old.at(100);
            if (OldConn0809.isOpen()) OldConn0809.Close();
            OldConn0809.Open(archiveConnectionString2());
        });
    }
}

void setIdleClock(IdleClock* clock) { g_idleClock = clock; }
IdleClock* idleClock() { return g_idleClock; }

QVariant KillOldProcess() {
    data::Recordset rs;
    rs.Open("SHOW PROCESSLIST", MainConn);
    while (!rs.eof()) {
        const qlonglong id = rs.Fields("ID").toLongLong();
        double time = rs.Fields("Time").toDouble();
        if (IdleClock* clock = idleClock()) time = clock->idleSeconds(id, time);
        if (time > 300) MainConn.Execute("KILL " + QString::number(id));
        rs.MoveNext();
    }
    rs.Close();
    return QVariant();
}

QString FndRptLogon() { return "UID=" + settings::site().user + ";PWD=" + settings::site().password; }

}  // namespace core
