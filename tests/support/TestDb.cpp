#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include "core/Globals.h"
#include "platform/settings/SiteSettings.h"
#include "schema/YearDb.h"

namespace testdb {

namespace {
data::Connection& helperConn() {
    static data::Connection* c = nullptr;
    if (!c) {
        c = new data::Connection;
        c->Open(serverParams(suiteDatabase()));
    }
    return *c;
}
}  // namespace

data::ConnectionParams serverParams(const QString& database) {
    data::ConnectionParams p;
    p.socket = qEnvironmentVariable("TAVK_TEST_DIR") + "/mariadb.sock";
    p.user = "root";
    p.password = settings::Site().password;
    p.database = database;
    return p;
}

QString suiteDatabase() {
    static QString name;
    if (name.isEmpty()) {
        name = "t_" + QFileInfo(QCoreApplication::applicationFilePath()).baseName().toLower();
        data::Connection c;
        c.Open(serverParams());
        c.Execute("DROP DATABASE IF EXISTS `" + name + "`");
        schema::createYearDatabase(c, name);
    }
    return name;
}

void openMain() { core::MainConn.Open(serverParams(suiteDatabase())); }

void truncate(const QStringList& tables) {
    for (const QString& t : tables) helperConn().Execute("TRUNCATE TABLE " + t);
}

QVariant scalar(const QString& sql, const QVariantList& params) {
    data::Recordset rs = helperConn().Query(sql, params);
    return rs.eof() ? QVariant() : rs.Fields(0);
}

int count(const QString& table, const QString& where, const QVariantList& params) {
    return scalar("SELECT COUNT(*) FROM " + table + (where.isEmpty() ? "" : " WHERE " + where), params).toInt();
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QThread::msleep(5);
    }
    return true;
}

bool listed(qint64 id) {
    return scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?", {id}).toInt() == 1;
}

}  // namespace testdb
