#include "core/startup/DbConnect.h"

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/ServerTime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/MsgBox.h"

namespace core {

namespace {

IdleClock* g_idleClock = nullptr;

// One connection's settings, handed over as they are: a password may hold any character.
data::ConnectionParams connectionParams(const QString& database, const QString& server) {
    const settings::Site& s = settings::site();
    data::ConnectionParams p;
    p.database = database;
    p.host = server;
    p.port = s.port;
    p.socket = s.socket;
    p.user = s.user;
    p.password = s.password;
    p.readTimeoutSeconds = s.readTimeout;
    return p;
}

// The 2008-09 book: on the main server ("main", through its socket when it has one), else on the named
// host with the main connection's port and credentials.
data::ConnectionParams archiveConnectionParams2() {
    const settings::Site& s = settings::site();
    const QString where = s.archiveServer2.trimmed();
    if (where.compare("main", Qt::CaseInsensitive) == 0) return connectionParams(s.archiveDatabase2, s.server);
    data::ConnectionParams p = connectionParams(s.archiveDatabase2, where);
    p.socket.clear();  // another host is reached over the network
    return p;
}

}  // namespace

data::ConnectionParams MainConnectionParams(const QString& database) {
    return connectionParams(database, session().DbServer);
}

QString TableNameCaseRefusal(data::Connection& conn) {
    const QVariant v = conn.Query("SELECT @@lower_case_table_names").Fields(0);
    if (v.isNull() || v.toInt() != 0) return QString();
    return "The database server compares table names letter for letter (lower_case_table_names=0). The "
           "hospital's databases and statements spell their table names in mixed letter case and need a "
           "server that ignores it: set lower_case_table_names=1 under [mysqld] in the server's "
           "configuration, restart the server, then try again. Nothing was opened or created.";
}

void OpenMainConnection(const QString& database) {
    MainConn.Open(MainConnectionParams(database));
    const QString refusal = TableNameCaseRefusal(MainConn);
    if (refusal.isEmpty()) return;
    MainConn.Close();
    throw data::DbError(-1, refusal);
}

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
        OpenMainConnection(databaseName);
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
            OldConn0708.Open(connectionParams(s.archiveDatabase, s.server));
        });
    }
    if (!s.archiveServer2.trimmed().isEmpty()) {
        Proc old("DbConct", "BasicMod");
        old.run([&] {
            old.at(100);
            if (OldConn0809.isOpen()) OldConn0809.Close();
            OldConn0809.Open(archiveConnectionParams2());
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

QString FndRptLogon() {
    return "UID=" + data::quoteConnectionValue(settings::site().user) +
           ";PWD=" + data::quoteConnectionValue(settings::site().password);
}

}  // namespace core
