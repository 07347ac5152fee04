#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <QTimer>
#include <QFileInfo>
#include <QThread>
#include <future>
#include <thread>

#include "core/startup/Globals.h"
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

bool idleUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        const qint64 left = timeoutMs - t.elapsed();
        if (left <= 0) return false;
        QEventLoop loop;
        QTimer::singleShot(int(std::min<qint64>(left, 20)), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool whileAnotherHolds(const QString& insert, const QVariantList& params, const QString& awaited,
                       const std::function<void()>& action) {
    std::promise<void> written;
    const qint64 saver = core::MainConn.serverThreadId();
    bool waited = false;
    std::thread other([&] {
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        c.BeginTrans();
        c.Execute(insert, params);
        written.set_value();
        data::Connection watch;
        watch.Open(testdb::serverParams());
        waited = testdb::waitFor([&] {
            return watch.Query("select count(*) from information_schema.PROCESSLIST where ID = ? and INFO like ?",
                               {saver, awaited + "%"}).Fields(0).toInt() == 1;
        });
        c.CommitTrans();
    });
    written.get_future().wait();
    action();
    other.join();
    return waited;
}

bool listed(qint64 id) {
    return scalar("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?", {id}).toInt() == 1;
}

Renamed::Renamed(const QString& table, const QString& column) : table_(table), column_(column) {
    if (column_.isEmpty()) helperConn().Execute("RENAME TABLE " + table_ + " TO " + table_ + "_away");
    else helperConn().Execute("ALTER TABLE " + table_ + " RENAME COLUMN " + column_ + " TO " + column_ + "_away");
}

Renamed::~Renamed() {
    try {
        if (column_.isEmpty()) helperConn().Execute("RENAME TABLE " + table_ + "_away TO " + table_);
        else helperConn().Execute("ALTER TABLE " + table_ + " RENAME COLUMN " + column_ + "_away TO " + column_);
    } catch (const std::exception& e) {
        qWarning("the name of %s %s did not come back: %s", qPrintable(table_), qPrintable(column_), e.what());
    }
}

}  // namespace testdb
