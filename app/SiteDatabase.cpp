#include "app/SiteDatabase.h"

#include <QRegularExpression>
#include <cstdio>

#include "app/EmbeddedDefault.h"
#include "core/startup/DbConnect.h"
#include "platform/data/Data.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "schema/YearDb.h"

namespace app {

namespace {

const char* kUsage = "usage: ./run --create-database NAME [--seed]\n";

QStringList tablesOf(data::Connection& c, const QString& db) {
    QStringList t;
    for (data::Recordset rs = c.Query("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?", {db});
         !rs.eof(); rs.MoveNext())
        t << rs.Fields(0).toString().toLower();
    return t;
}

// True when this statement made the database (a database already there leaves 0 rows affected).
bool createdNow(data::Connection& c, const QString& db) {
    return c.Execute("CREATE DATABASE IF NOT EXISTS `" + db + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci") > 0;
}

}  // namespace

bool isPlainDatabaseName(const QString& name) {
    static const QRegularExpression plain("^[A-Za-z_][A-Za-z0-9_]{0,63}$");
    return plain.match(name).hasMatch();
}

int createDatabaseCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString name;
    bool seed = false;
    for (const QString& a : args) {
        if (a == "--seed") seed = true;
        else if (name.isNull() && !a.startsWith("--")) name = a;
        else {
            err << kUsage;
            return 2;
        }
    }
    if (name.isNull()) {
        err << kUsage;
        return 2;
    }
    const settings::Site& s = settings::site();
    for (const QString& db : {name, s.startDatabase, s.archiveDatabase, s.archiveDatabase2}) {
        if (!isPlainDatabaseName(db)) {
            err << "Refused: \"" << db << "\" is not a plain database name (letters, digits and _, "
                << "not beginning with a digit, at most 64 characters).\n";
            return 2;
        }
    }
    if (s.server.isEmpty() && s.socket.isEmpty()) {
        err << "The site settings (" << settings::settingsPath() << ") name no server under [database]: "
            << "set server= (and port, user, password) first. Without a server the program runs on its "
            << "own private server, which makes its databases at the first start.\n";
        return 1;
    }
    data::ConnectionParams p;
    p.user = s.user;
    p.password = s.password;
    QString where;
    if (!s.socket.isEmpty()) {
        p.socket = s.socket;
        where = s.socket;
    } else {
        p.host = s.server;
        p.port = s.port;
        where = s.server + ":" + QString::number(s.port);
    }
    data::Connection c;
    try {
        c.Open(p);
    } catch (const rt::RuntimeError& e) {
        err << "Cannot connect to " << where << " as " << s.user << ": " << e.description() << "\n";
        return 1;
    }
    try {
        const QString refusal = core::TableNameCaseRefusal(c);
        if (!refusal.isEmpty()) {
            err << "Refused: " << refusal << "\n";
            return 1;
        }
    } catch (const rt::RuntimeError& e) {
        err << "Cannot read the settings of " << where << ": " << e.description() << "\n";
        return 1;
    }
    out << "Connected to " << where << " as " << s.user << ".\n";

    QStringList years{s.startDatabase};
    if (name.compare(s.startDatabase, Qt::CaseInsensitive) != 0) years << name;
    QString current;
    try {
        for (const QString& db : years) {
            current = db;
            const bool isNew = createdNow(c, db);
            const QStringList before = isNew ? QStringList() : tablesOf(c, db);
            schema::createYearDatabase(c, db);
            const QStringList after = tablesOf(c, db);
            if (isNew) {
                out << db << ": created (" << after.size() << " tables and views).\n";
            } else {
                QStringList added;
                for (const QString& t : after)
                    if (!before.contains(t)) added << t;
                if (added.isEmpty()) out << db << ": present and complete.\n";
                else out << db << ": present; added " << added.size() << ": " << added.join(", ") << ".\n";
            }
            if (!seed) continue;
            if (isNew) {
                seedNewDatabase(c);
                out << db << ": seeded: the venues, the system switches, the administrator Admin (password "
                    << "\"admin\": change it at the first sign-in), the outdoor masters, the leave types of the "
                    << "leave form (Casual Leave, Sick, Earned), and every "
                    << "workstation service for this computer (" << sys::computerName() << ").\n";
            } else {
                out << db << ": not seeded (only a database this command creates is seeded).\n";
            }
        }
        QStringList books{s.archiveDatabase};
        if (s.archiveServer2.trimmed().compare("main", Qt::CaseInsensitive) == 0) books << s.archiveDatabase2;
        for (const QString& book : books) {
            current = book;
            const bool isNew = createdNow(c, book);
            schema::createArchivedBook(c, book);  // tables where missing, rows kept
            if (isNew) out << book << ": created, its tables empty (an archived accounts book).\n";
            else out << book << ": present; its tables complete (an archived accounts book).\n";
        }
    } catch (const rt::RuntimeError& e) {
        err << current << ": " << e.description() << "\n";
        return 1;
    }
    return 0;
}

int createDatabaseCommand(const QStringList& args) {
    settings::setSite(settings::load());
    QTextStream out(stdout);
    QTextStream err(stderr);
    return createDatabaseCommand(args, out, err);
}

}  // namespace app
