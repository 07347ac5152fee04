#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "app/EmbeddedDefault.h"
#include "platform/data/Data.h"
#include "platform/localdb/LocalServer.h"
#include "platform/settings/SiteSettings.h"

namespace {

QStringList tablesOf(const QString& socket, const QString& db) {
    data::Connection c;
    data::ConnectionParams p;
    p.socket = socket;
    p.password = settings::Site().password;
    p.database = db;
    c.Open(p);
    QStringList t;
    for (data::Recordset rs = c.Query("SHOW TABLES"); !rs.eof(); rs.MoveNext()) t << rs.Fields(0).toString();
    return t;
}

}  // namespace

TEST(EmbeddedDefault, FirstRunCreatesTheDatabasesAndASecondRunReusesThem) {
    QTemporaryDir dir;
    const settings::Site saved = settings::site();
    settings::setSite(settings::Site());

    QElapsedTimer t;
    t.start();
    QString socket;
    {
        app::EmbeddedDefault e;
        QString error;
        ASSERT_TRUE(e.start(dir.path() + "/db", &error)) << error.toStdString();
        const qint64 first = t.restart();
        EXPECT_EQ(e.createdDatabases(), (QStringList{"HOS1011", "hos1718", "fastav0708"}));
        EXPECT_EQ(settings::site().socket, e.socketPath());
        socket = e.socketPath();
        EXPECT_TRUE(tablesOf(socket, "hos1718").contains("errorlog"));  // names kept in small letters
        {
            // This workstation may open the guarded commands on a first run.
            data::Connection c;
            data::ConnectionParams p;
            p.socket = socket;
            p.password = settings::Site().password;
            p.database = "hos1718";
            c.Open(p);
            EXPECT_EQ(c.Query("SELECT COUNT(*) FROM Login_System_Rights WHERE BINARY Service = 'Patient'").Fields(0).toInt(), 1);
        }
        e.stopIfLast();
        (void)first;
    }
    settings::setSite(settings::Site());
    {
        app::EmbeddedDefault e;
        QString error;
        ASSERT_TRUE(e.start(dir.path() + "/db", &error)) << error.toStdString();
        EXPECT_TRUE(e.createdDatabases().isEmpty());
        EXPECT_TRUE(tablesOf(e.socketPath(), "hos1011").contains("loginprofile"));
        e.stopIfLast();
    }
    settings::setSite(saved);
}

TEST(EmbeddedDefault, AMissingServerProgramIsNamedInOneMessage) {
    QTemporaryDir dir;
    localdb::Options o;
    o.dataDir = dir.path();
    o.serverBinary = dir.path() + "/no-mariadbd";
    localdb::Server s(o);
    QString error;
    EXPECT_FALSE(s.start(&error));
    EXPECT_TRUE(error.contains("mariadbd")) << error.toStdString();
    EXPECT_TRUE(error.contains("mariadb-server")) << error.toStdString();
}
