// The program started as a user starts it: without a desktop session it says what it needs, a signal
// from outside (a logout, a shutdown, a kill) ends it as closing its main window does, and File > Exit
// ends it at once without those steps; neither leaves a private server behind.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "platform/data/Data.h"
#include "platform/localdb/LocalServer.h"
#include "platform/settings/SiteSettings.h"

namespace {

QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
    return env;
}

TEST(ProgramStart, WithoutADesktopSessionSaysWhatItNeedsAndBuildsNothing) {
    QTemporaryDir dir;
    // Stand-ins that note a call: neither the install step nor the build may run.
    const QString calls = dir.filePath("calls");
    for (const char* tool : {"cmake", "dpkg-query", "apt-get"}) {
        QFile f(dir.filePath(tool));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString("#!/bin/sh\necho %1 >> '%2'\n").arg(tool, calls).toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QProcessEnvironment env = withoutDisplay();
    env.insert("PATH", dir.path() + ":" + env.value("PATH"));
    for (const QString& program : {QString(TAVK_SOURCE_DIR "/run"), QString(TAVK_PROGRAM)}) {
        SCOPED_TRACE(program.toStdString());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, {});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(said.contains("needs a desktop session")) << said.toStdString();
        EXPECT_TRUE(said.contains("xvfb-run -a ./run")) << said.toStdString();
        EXPECT_FALSE(QFile::exists(calls)) << "ran a tool";
    }
}

// The embedded default of a private data folder, with the program's folders kept inside it.
class ProgramEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir(QDir("/dev/shm").exists() ? "/dev/shm/tavk-end-XXXXXX" : QString());
        QFile ini(dir_->filePath("site.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QString("[embedded]\ndata_dir=%1/db\n[folders]\nwork_folder=%1/work\n").arg(dir_->path()).toUtf8());
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            QDir().mkpath(dir_->path() + "/" + QString(v).toLower());
        QFile::setPermissions(dir_->path() + "/xdg_runtime_dir", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    static QProcessEnvironment programEnv() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAVK_SETTINGS", dir_->filePath("site.ini"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("COMPUTERNAME", "ENDPC");
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            env.insert(v, dir_->path() + "/" + QString(v).toLower());
        return env;
    }
    static QString serverFile(const QString& name) {
        QDirIterator it(dir_->path() + "/xdg_runtime_dir", {name}, QDir::Files | QDir::System, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }
    // Starts the program (the probe) and returns the first line it prints.
    static QString startProgram(QProcess& p, const QProcessEnvironment& env) {
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(TAVK_PROBE, {});
        QString said;
        while (!said.contains('\n') && p.waitForReadyRead(180000)) said += QString::fromLocal8Bit(p.readAllStandardOutput());
        return said.trimmed();
    }
    // The process id of the private server the running program started.
    static qint64 runningServer() {
        QFile f(serverFile("mariadb.pid"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().trimmed()).toLongLong() : 0;
    }
    // The running program's data, read on its own server.
    static QVariantList whileRunning(const QStringList& sqls) {
        data::Connection db;
        data::ConnectionParams params;
        params.socket = serverFile("mariadb.sock");
        params.password = settings::Site().password;
        params.database = "hos1718";
        db.Open(params);
        QVariantList v;
        for (const QString& sql : sqls) v << db.Query(sql).Fields(0);
        return v;
    }
    // The private server's data, read with a server of the test's own on the same folder.
    static QVariantList afterwards(const QStringList& sqls) {
        localdb::Options o;
        o.dataDir = dir_->filePath("db");
        o.runtimeDir = dir_->filePath("check");
        localdb::Server s(o);
        QString error;
        if (!s.start(&error)) return {error};
        QVariantList v;
        {
            data::Connection c;
            data::ConnectionParams p;
            p.socket = s.socketPath();
            p.password = settings::Site().password;
            p.database = "hos1718";
            c.Open(p);
            for (const QString& sql : sqls) v << c.Query(sql).Fields(0);
        }
        s.stop();
        return v;
    }
    static QTemporaryDir* dir_;
};
QTemporaryDir* ProgramEnd::dir_ = nullptr;

bool alive(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }

// A case that fails half-way leaves neither the program nor its server running.
struct Leftovers {
    QProcess& program;
    qint64 server = 0;
    ~Leftovers() {
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(60000)) program.kill();
        }
        if (alive(server)) ::kill(pid_t(server), SIGTERM);
    }
};

struct EndCase {
    const char* name;
    int signal;
    bool signedIn;
};

class ProgramEndOnSignal : public ProgramEnd, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ProgramEndOnSignal, RunsTheClosingStepsAndStopsTheServer) {
    const EndCase& c = GetParam();
    const QString endLines = "SELECT COUNT(*) FROM loginprofile WHERE Operations = 'END Session' AND LoginName = 'Admin'";
    QProcessEnvironment env = programEnv();
    if (c.signedIn) env.insert("TAVK_PROBE_LOGIN", "Admin/admin/HOSPITAL/2017-2018");
    QProcess p;
    Leftovers leftovers{p};
    ASSERT_EQ(startProgram(p, env), c.signedIn ? "signed in" : "login shown");

    const qint64 server = runningServer();
    leftovers.server = server;
    ASSERT_TRUE(alive(server));
    const QVariantList before = whileRunning({endLines, "SELECT LoginOn FROM login WHERE LoginName = 'Admin'"});
    const int endsBefore = before[0].toInt();
    EXPECT_EQ(before[1].toString(), c.signedIn ? "ENDPC" : "-");

    ASSERT_EQ(::kill(pid_t(p.processId()), c.signal), 0);
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(alive(server)) << "the private server outlived the program";
    if (!c.signedIn) return;

    const QVariantList after = afterwards({endLines, "SELECT LoginOn FROM login WHERE LoginName = 'Admin'"});
    ASSERT_EQ(after.size(), 2) << after.value(0).toString().toStdString();
    EXPECT_EQ(after[0].toInt(), endsBefore + 1);
    EXPECT_EQ(after[1].toString(), "-");
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramEndOnSignal,
                         ::testing::Values(EndCase{"TermSignedIn", SIGTERM, true},
                                           EndCase{"HangUpSignedIn", SIGHUP, true},
                                           EndCase{"InterruptAtTheLogin", SIGINT, false}),
                         [](const auto& info) { return std::string(info.param.name); });


// File > Exit answered Yes ends the program there and then: none of the closing steps of the main
// window runs (no "END Session", the sign-in mark stays), and the private server stops all the same.
TEST_F(ProgramEnd, ExitEndsAtOnceWithoutTheClosingStepsAndStopsTheServer) {
    const QString endLines = "SELECT COUNT(*) FROM loginprofile WHERE Operations = 'END Session' AND LoginName = 'Admin'";
    const QString mark = "SELECT LoginOn FROM login WHERE LoginName = 'Admin'";
    QProcessEnvironment env = programEnv();
    env.insert("TAVK_PROBE_LOGIN", "Admin/admin/HOSPITAL/2017-2018");
    env.insert("TAVK_PROBE_EXIT", "1");
    QProcess p;
    Leftovers leftovers{p};
    ASSERT_EQ(startProgram(p, env), "signed in");

    const qint64 server = runningServer();
    leftovers.server = server;
    ASSERT_TRUE(alive(server));
    const QVariantList before = whileRunning({endLines, mark});
    const int endsBefore = before[0].toInt();
    ASSERT_EQ(before[1].toString(), "ENDPC");

    p.write("exit\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(alive(server)) << "the private server outlived the program";

    const QVariantList after = afterwards({endLines, mark});
    ASSERT_EQ(after.size(), 2) << after.value(0).toString().toStdString();
    EXPECT_EQ(after[0].toInt(), endsBefore) << "no END Session line";
    EXPECT_EQ(after[1].toString(), "ENDPC") << "the sign-in mark stays";
}
}  // namespace
