#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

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

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The temporary and runtime folders of the environment, moved for one test.
struct FoldersAt {
    FoldersAt(const QString& temp, const QString& runtime)
        : savedTemp(qgetenv("TMPDIR")), savedRuntime(qgetenv("XDG_RUNTIME_DIR")),
          hadRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        qputenv("TMPDIR", temp.toLocal8Bit());
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    ~FoldersAt() {
        qputenv("TMPDIR", savedTemp);
        if (hadRuntime)
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    QByteArray savedTemp, savedRuntime;
    bool hadRuntime;
};

}  // namespace

TEST(EmbeddedDefault, OnlyAFolderOfTheUserAloneHoldsTheSocket) {
    QTemporaryDir dir;
    const QString d = dir.path();
    auto folder = [&](const char* name, mode_t mode) {
        const QString p = d + "/" + name;
        ::mkdir(QFile::encodeName(p).constData(), 0700);
        ::chmod(QFile::encodeName(p).constData(), mode);
        return p;
    };
    ASSERT_EQ(::symlink(QFile::encodeName(folder("target", 0700)).constData(), QFile::encodeName(d + "/link").constData()), 0);
    QFile(d + "/file").open(QIODevice::WriteOnly);
    struct Case {
        const char* what;
        QString path;
        bool create;
        long owner;
        bool fit;
    };
    const long me = long(::geteuid());
    const Case cases[] = {
        {"the user's own, 0700", folder("own", 0700), false, -1, true},
        {"readable by others", folder("readable", 0755), false, -1, true},
        {"writable by the group", folder("group", 0770), false, -1, false},
        {"writable by anyone", folder("anyone", 0777), false, -1, false},
        {"writable by anyone, sticky", folder("sticky", 01777), false, -1, false},
        {"another user's", folder("theirs", 0700), false, me + 1, false},
        {"a link to the user's own", d + "/link", false, -1, false},
        {"a file", d + "/file", false, -1, false},
        {"missing", d + "/missing", false, -1, false},
        {"missing, made now", d + "/made", true, -1, true},
        {"there already and writable by anyone, not made", folder("premade", 0777), true, -1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(localdb::Server::privateFolder(c.path, c.create, c.owner), c.fit) << c.what;
    EXPECT_EQ(modeOf(d + "/made"), mode_t(0700));
    EXPECT_EQ(modeOf(d + "/premade"), mode_t(0777));  // judged, not changed
}

TEST(EmbeddedDefault, TheRuntimeFolderFallsBackOnlyToAPrivateFolder) {
    QTemporaryDir dir;
    const QString d = dir.path();
    const QString mine = "/tavk-" + QString::number(::getuid());
    QDir().mkpath(d + "/xdg");
    ::chmod(QFile::encodeName(d + "/xdg").constData(), 0700);
    QDir().mkpath(d + "/shared-xdg");
    ::chmod(QFile::encodeName(d + "/shared-xdg").constData(), 0777);
    QDir().mkpath(d + "/tmp1");
    QDir().mkpath(d + "/tmp2" + mine);
    ::chmod(QFile::encodeName(d + "/tmp2" + mine).constData(), 0777);  // made by someone else first

    {
        FoldersAt at(d + "/tmp1", d + "/xdg");
        EXPECT_EQ(localdb::Server::defaultRuntimeDir(), d + "/xdg" + mine);
    }
    {
        FoldersAt at(d + "/tmp1", d + "/shared-xdg");
        EXPECT_EQ(localdb::Server::defaultRuntimeDir(), d + "/tmp1" + mine);
        EXPECT_EQ(modeOf(d + "/tmp1" + mine), mode_t(0700));
    }
    {
        FoldersAt at(d + "/tmp2", "");
        EXPECT_EQ(localdb::Server::defaultRuntimeDir(), "");
    }
}

TEST(EmbeddedDefault, FirstRunCreatesTheDatabasesAndASecondRunReusesThem) {
    QTemporaryDir dir;
    const settings::Site saved = settings::site();
    settings::setSite(settings::Site());
    const QString mine = "/tavk-" + QString::number(::getuid());
    QDir().mkpath(dir.path() + "/tmp");
    QDir().mkpath(dir.path() + "/hostile-tmp" + mine);
    ::chmod(QFile::encodeName(dir.path() + "/hostile-tmp" + mine).constData(), 0777);

    QElapsedTimer t;
    t.start();
    QString socket;
    {
        FoldersAt at(dir.path() + "/tmp", "");
        app::EmbeddedDefault e;
        QString error;
        ASSERT_TRUE(e.start(dir.path() + "/db", &error)) << error.toStdString();
        const qint64 first = t.restart();
        EXPECT_EQ(e.createdDatabases(), (QStringList{"HOS1011", "hos1718", "fastav0708"}));
        EXPECT_EQ(settings::site().socket, e.socketPath());
        EXPECT_TRUE(e.socketPath().startsWith(dir.path() + "/tmp" + mine + "/")) << e.socketPath().toStdString();
        EXPECT_EQ(modeOf(dir.path() + "/db"), mode_t(0700));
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
            // Another user of the server keeps it running.
            e.stopIfLast();
            EXPECT_EQ(c.Query("SELECT 1").Fields(0).toInt(), 1);
        }
        // The connection closed a moment ago is not taken for another user.
        e.stopIfLast();
        {
            data::Connection c;
            data::ConnectionParams p;
            p.socket = socket;
            p.password = settings::Site().password;
            EXPECT_THROW(c.Open(p), rt::RuntimeError) << "the server outlived its last user";
        }
        (void)first;
    }
    settings::setSite(settings::Site());
    {
        // Someone else's folder in the temporary folder: the socket stays in the data folder.
        FoldersAt at(dir.path() + "/hostile-tmp", "");
        app::EmbeddedDefault e;
        QString error;
        ASSERT_TRUE(e.start(dir.path() + "/db", &error)) << error.toStdString();
        EXPECT_EQ(e.socketPath(), dir.path() + "/db/mariadb.sock");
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
