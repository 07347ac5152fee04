#include "app/EmbeddedDefault.h"

#include <QElapsedTimer>
#include <QThread>

#include "core/mainwindow/MenuTable.h"
#include "core/startup/PasswordScrambling.h"
#include "platform/data/Data.h"
#include "platform/localdb/LocalServer.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "schema/YearDb.h"
#include "users/Workstation.h"

namespace app {

QStringList embeddedDatabases() {
    const settings::Site& s = settings::site();
    return {s.startDatabase, "hos1718"};
}

namespace {

// A first run on one's own computer: this workstation gets every per-workstation service right, as
// an administrator would give it through the workstation rights form at a site.
void grantThisWorkstation(data::Connection& c) {
    const QString id = core::EncodePwd(users::PlainWorkstationId());
    const QString name = sys::computerName();
    for (const core::MenuEntry& e : core::menuTable()) {
        if (e.kind != core::MenuKind::Item || !(e.guards & core::GuardServiceRight)) continue;
        c.Execute("INSERT INTO Login_System_Rights (ComputerID, ComputerName, Service, Eby, Edate) "
                  "SELECT ?, ?, ?, 'Admin', NOW() FROM DUAL WHERE NOT EXISTS "
                  "(SELECT 1 FROM Login_System_Rights WHERE ComputerID = ? AND BINARY Service = ?)",
                  {id, name, e.captionText(), id, e.captionText()});
    }
}

}  // namespace

void seedNewDatabase(data::Connection& c) {
    schema::seedDefault(c);
    grantThisWorkstation(c);
}

QStringList prepareArchivedBooks(data::Connection& c, const QStringList& existing) {
    const settings::Site& s = settings::site();
    QStringList books{s.archiveDatabase};
    if (s.archiveServer2.trimmed().compare("main", Qt::CaseInsensitive) == 0) books << s.archiveDatabase2;
    QStringList created;
    for (const QString& book : books) {
        schema::createArchivedBook(c, book);  // also completes a book an earlier start left empty
        if (!existing.contains(book.toLower())) created << book;
    }
    return created;
}

EmbeddedDefault::EmbeddedDefault() = default;
EmbeddedDefault::~EmbeddedDefault() = default;

QString EmbeddedDefault::socketPath() const { return server_ ? server_->socketPath() : QString(); }

bool EmbeddedDefault::start(const QString& dataDir, QString* error) {
    settings::Site s = settings::site();
    localdb::Options o;
    o.dataDir = dataDir.isEmpty() ? localdb::Server::defaultDataDir() : dataDir;
    const QString runtime = localdb::Server::defaultRuntimeDir();
    if (!runtime.isEmpty()) o.runtimeDir = runtime + "/" + QString::number(qHash(o.dataDir), 16);
    o.password = s.password;
    server_ = std::make_unique<localdb::Server>(o);
    if (!server_->start(error)) return false;

    s.server = "localhost";
    s.socket = server_->socketPath();
    settings::setSite(s);

    try {
        data::Connection c;
        data::ConnectionParams p;
        p.socket = s.socket;
        p.user = s.user;
        p.password = s.password;
        c.Open(p);
        QStringList existing;
        data::Recordset rs = c.Query("SHOW DATABASES");
        while (!rs.eof()) {
            existing << rs.Fields(0).toString().toLower();
            rs.MoveNext();
        }
        created_.clear();
        for (const QString& db : embeddedDatabases()) {
            const bool isNew = !existing.contains(db.toLower());
            schema::createYearDatabase(c, db);  // also completes a database of an older build
            if (isNew) {
                seedNewDatabase(c);
                created_ << db;
            }
        }
        created_ << prepareArchivedBooks(c, existing);
    } catch (const rt::RuntimeError& e) {
        if (error) *error = "The embedded database could not be prepared: " + e.description();
        return false;
    }
    return true;
}

void EmbeddedDefault::stopIfLast() {
    if (!server_) return;
    try {
        data::Connection c;
        data::ConnectionParams p;
        p.socket = server_->socketPath();
        p.user = settings::site().user;
        p.password = settings::site().password;
        c.Open(p);
        // A connection closed a moment ago (this program's own, or a tool's) stays listed until its
        // server thread has wound up; only one still listed after a short grace is another user.
        QElapsedTimer grace;
        grace.start();
        int others = 0;
        for (;;) {
            others = c.Query("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID <> CONNECTION_ID() "
                             "AND USER NOT IN ('system user','event_scheduler') AND COMMAND <> 'Daemon'")
                         .Fields(0)
                         .toInt();
            if (others == 0 || grace.elapsed() > 2000) break;
            QThread::msleep(20);
        }
        c.Close();
        if (others > 0) return;
    } catch (const rt::RuntimeError&) {
        return;
    }
    server_->stop();
}

}  // namespace app
