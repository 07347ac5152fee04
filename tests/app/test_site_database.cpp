// A site's own server, reached over TCP with a root password as a site server is: the database
// command makes the start and year databases with the first-run seed, the seeded administrator signs
// in through the login form, and a second run changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>

#include "app/AreaForms.h"
#include "app/SiteDatabase.h"
#include "core/startup/DbConnect.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "core/startup/Startup.h"
#include "core/mainwindow/WindowHelpers.h"
#include "platform/localdb/LocalServer.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"
#include "users/LoginForm.h"

namespace {

const QString kPassword = "Site-pw 7";

class SiteServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir(QDir("/dev/shm").exists() ? "/dev/shm/tavk-site-XXXXXX" : QString());
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port_ = probe.serverPort();
        probe.close();
        localdb::Options o;
        o.dataDir = dir_->filePath("server");
        o.password = kPassword;
        o.fast = true;
        o.port = port_;
        server_ = new localdb::Server(o);
        QString error;
        ASSERT_TRUE(server_->start(&error)) << error.toStdString();
        QFile ini(dir_->filePath("site.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QString("[database]\nserver=127.0.0.1\nport=%1\nuser=root\npassword=%2\n[folders]\nwork_folder=%3/work\n")
                      .arg(port_).arg(kPassword, dir_->path()).toUtf8());
    }
    static void TearDownTestSuite() {
        if (server_) server_->stop();
        delete server_;
        delete dir_;
    }
    void SetUp() override { saved_ = settings::site(); }
    void TearDown() override {
        delete MainWindow::instance();
        core::MainConn.Close();
        core::OldConn0708.Close();
        core::setProgramExit(nullptr);
        settings::setSite(saved_);
        ui::script::clear();
    }

    // The command as an administrator runs it: the program with the site settings and no desktop.
    static QString command(const QStringList& args, int* code) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
        env.insert("TAVK_SETTINGS", dir_->filePath("site.ini"));
        env.insert("COMPUTERNAME", "SITEPC");
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(TAVK_PROGRAM, QStringList{"--create-database"} + args);
        if (!p.waitForFinished(300000)) return "did not finish";
        *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromLocal8Bit(p.readAll());
    }
    static data::ConnectionParams overTcp() {
        data::ConnectionParams p;
        p.host = "127.0.0.1";
        p.port = port_;
        p.password = kPassword;
        return p;
    }
    // Every table of the three databases with its checksum: any change of rows or tables shows.
    static QStringList state() {
        data::Connection c;
        c.Open(overTcp());
        QStringList out;
        data::Recordset t = c.Query("SELECT CONCAT(TABLE_SCHEMA, '.', TABLE_NAME), TABLE_TYPE FROM information_schema.TABLES "
                                    "WHERE TABLE_SCHEMA IN ('hos1011', 'hos1718', 'fastav0708') ORDER BY 1");
        for (; !t.eof(); t.MoveNext()) {
            const QString name = t.Fields(0).toString();
            QString line = name + " " + t.Fields(1).toString();
            if (t.Fields(1).toString() == "BASE TABLE")
                line += " " + c.Query("CHECKSUM TABLE " + name).Fields(1).toString();
            out << line;
        }
        return out;
    }

    settings::Site saved_;
    static QTemporaryDir* dir_;
    static localdb::Server* server_;
    static int port_;
};
QTemporaryDir* SiteServer::dir_ = nullptr;
localdb::Server* SiteServer::server_ = nullptr;
int SiteServer::port_ = 0;

TEST_F(SiteServer, CreatesTheDatabasesWithTheSeedTheAdministratorSignsInAndASecondRunChangesNothing) {
    int code = -1;
    QString said = command({"hos1718", "--seed"}, &code);
    ASSERT_EQ(code, 0) << said.toStdString();
    for (const char* line : {"HOS1011: created", "hos1718: created", "HOS1011: seeded", "hos1718: seeded",
                             "(SITEPC)", "fastav0708: created, its tables empty"})
        EXPECT_TRUE(said.contains(line)) << line << "\n" << said.toStdString();

    // The program at the site: its settings name the server, the administrator signs in.
    settings::Site s = settings::load(dir_->filePath("site.ini"));
    settings::setSite(s);
    core::resetSession();
    ui::script::clear();
    struct NoExit : core::ProgramExit {
        void exitProgram(int) override {}
    };
    static NoExit noExit;  // the program's end must not end the tests
    core::setProgramExit(&noExit);
    app::registerAllForms();
    core::Main();
    LoginForm* form = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<LoginForm*>(w); f && f->isVisible()) form = f;
    ASSERT_NE(form, nullptr);
    ui::drive::type(form, "txtUsername", "Admin");
    ui::drive::type(form, "txtPassword", "admin");
    ui::drive::pick(form, "CmbSrvType", "HOSPITAL");
    ui::drive::pick(form, "CmbFinanYear", "2017-2018");
    ui::drive::click(form, "CmdLogin");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    ASSERT_NE(MainWindow::instance(), nullptr);
    EXPECT_EQ(core::session().CurUser, "Admin");
    EXPECT_EQ(core::session().CurDbName, "hos1718");
    // Over TCP, not a socket: the server sees a host and port.
    EXPECT_TRUE(core::MainConn.Query("SELECT HOST FROM information_schema.PROCESSLIST WHERE ID = CONNECTION_ID()")
                    .Fields(0).toString().contains(':'));
    delete MainWindow::instance();
    delete form;
    core::MainConn.Close();
    core::OldConn0708.Close();

    const QStringList before = state();
    ASSERT_GT(before.size(), 40);
    said = command({"hos1718", "--seed"}, &code);
    ASSERT_EQ(code, 0) << said.toStdString();
    for (const char* line : {"HOS1011: present and complete", "hos1718: present and complete",
                             "hos1718: not seeded", "fastav0708: present"})
        EXPECT_TRUE(said.contains(line)) << line << "\n" << said.toStdString();
    EXPECT_EQ(state(), before);
}

TEST_F(SiteServer, ADatabaseMissingTablesIsCompleted) {
    int code = -1;
    data::Connection c;
    c.Open(overTcp());
    c.Execute("CREATE DATABASE hos1617");
    c.Execute("CREATE TABLE hos1617.login (Logid INT, LoginName VARCHAR(50))");
    c.Execute("INSERT INTO hos1617.login VALUES (5, 'kept')");
    const QString said = command({"hos1617", "--seed"}, &code);
    ASSERT_EQ(code, 0) << said.toStdString();
    EXPECT_TRUE(said.contains("hos1617: present; added ")) << said.toStdString();
    EXPECT_TRUE(said.contains("hos1617: not seeded")) << said.toStdString();
    EXPECT_EQ(c.Query("SELECT COUNT(*) FROM hos1617.loginprofile").Fields(0).toInt(), 0);
    EXPECT_EQ(c.Query("SELECT GROUP_CONCAT(LoginName) FROM hos1617.login").Fields(0).toString(), "kept");
}

// A password of the characters a connection text or an INI file would take apart signs in to the
// program, the archive and the report logon as typed.
TEST_F(SiteServer, APasswordWithSemicolonsEqualsBlanksAndQuotesSignsIn) {
    const QString odd = "p;w= d\"q'x }{,=; ";
    data::Connection root;
    root.Open(overTcp());
    root.Execute("CREATE USER IF NOT EXISTS 'odd'@'%' IDENTIFIED BY " + root.quoteLiteral(odd));
    root.Execute("GRANT ALL PRIVILEGES ON *.* TO 'odd'@'%'");
    for (const char* db : {"HOS1011", "hos1616", "fastav0708"}) root.Execute(QString("CREATE DATABASE IF NOT EXISTS ") + db);
    root.Execute("CREATE TABLE IF NOT EXISTS hos1616.errorlog (Descr TEXT)");

    // As the administrator writes it: in double quotes, a quote within escaped.
    QFile ini(dir_->filePath("odd.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QString("[database]\nserver=127.0.0.1\nport=%1\nuser=odd\npassword=\"p;w= d\\\"q'x }{,=; \"\n"
                      "[maintenance]\npassword=\"a,b\"\n")
                  .arg(port_).toUtf8());
    ini.close();
    const settings::Site s = settings::load(dir_->filePath("odd.ini"));
    ASSERT_EQ(s.password, odd);
    EXPECT_EQ(s.maintenancePassword, "a,b");
    settings::setSite(s);
    core::resetSession();
    core::DbConct("hos1616");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    ASSERT_TRUE(core::MainConn.isOpen());
    EXPECT_TRUE(core::MainConn.Query("SELECT CURRENT_USER()").Fields(0).toString().startsWith("odd@"));
    EXPECT_TRUE(core::OldConn0708.isOpen());

    // The report logon's text gives the same password back, and it signs in.
    const data::ConnectionParams logon = data::parseConnectionString(core::FndRptLogon());
    EXPECT_EQ(logon.user, "odd");
    ASSERT_EQ(logon.password, odd);
    data::ConnectionParams p = overTcp();
    p.user = logon.user;
    p.password = logon.password;
    data::Connection c;
    EXPECT_NO_THROW(c.Open(p));
}

// A server left at the Linux default compares table names with letter case: the databases of a site
// need one that does not, so the command and the sign-in refuse it and make or open nothing.
TEST(CaseSensitiveServer, TheCommandAndTheSignInRefuseItAndSayWhatToSet) {
    QTemporaryDir dir(QDir("/dev/shm").exists() ? "/dev/shm/tavk-case-XXXXXX" : QString());
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int port = probe.serverPort();
    probe.close();
    localdb::Options o;
    o.dataDir = dir.filePath("server");
    o.password = kPassword;
    o.fast = true;
    o.port = port;
    o.lowerCaseTableNames = 0;
    localdb::Server server(o);
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    struct Stop {
        localdb::Server& s;
        ~Stop() { s.stop(); }
    } stop{server};
    data::ConnectionParams p;
    p.host = "127.0.0.1";
    p.port = port;
    p.password = kPassword;
    data::Connection c;
    c.Open(p);
    ASSERT_EQ(c.Query("SELECT @@lower_case_table_names").Fields(0).toInt(), 0);
    auto databases = [&] {
        return c.Query("SELECT GROUP_CONCAT(SCHEMA_NAME ORDER BY 1) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME "
                       "NOT IN ('mysql','information_schema','performance_schema','sys','test')")
            .Fields(0).toString();
    };
    const settings::Site saved = settings::site();
    settings::Site s = saved;
    s.server = "127.0.0.1";
    s.port = port;
    s.socket.clear();
    s.password = kPassword;
    settings::setSite(s);

    QString out, err;
    QTextStream os(&out), es(&err);
    EXPECT_EQ(app::createDatabaseCommand({"hos1718", "--seed"}, os, es), 1);
    es.flush();
    EXPECT_TRUE(err.contains("lower_case_table_names=1 under [mysqld]")) << err.toStdString();
    EXPECT_EQ(databases(), "");

    // The sign-in's connect: the error logger's box (there is no connection for its row), then the
    // connect's message that says what to set, and no connection left open.
    c.Execute("CREATE DATABASE hos1718");
    ui::script::clear();
    core::resetSession();
    core::DbConct("hos1718");
    const QStringList said = ui::script::texts();
    ASSERT_EQ(said.size(), 2) << said.join("|").toStdString();
    EXPECT_EQ(said[0], "Operation is not allowed when the object is closed.");
    EXPECT_TRUE(said[1].contains("lower_case_table_names=1 under [mysqld]")) << said[1].toStdString();
    EXPECT_FALSE(core::MainConn.isOpen());
    EXPECT_FALSE(core::OldConn0708.isOpen());
    EXPECT_EQ(databases(), "hos1718");
    settings::setSite(saved);
    ui::script::clear();
}

TEST(SiteDatabaseCommand, RefusesWhatIsNotAPlainDatabaseNameBeforeConnecting) {
    const settings::Site saved = settings::site();
    settings::Site s = saved;
    s.server = "192.0.2.1";  // never reached: a refusal comes first
    s.socket.clear();
    settings::setSite(s);
    struct Case {
        QStringList args;
        const char* says;
    };
    const QString longName(65, 'a');
    const std::vector<Case> cases = {
        {{"hos-1718"}, "not a plain database name"}, {{"hos1718`; DROP DATABASE x; --"}, "not a plain database name"},
        {{"1718"}, "not a plain database name"},     {{"hos 1718"}, "not a plain database name"},
        {{longName}, "not a plain database name"},   {{""}, "not a plain database name"},
        {{}, "usage:"},                              {{"hos1718", "hos1819"}, "usage:"},
        {{"hos1718", "--sed"}, "usage:"},
    };
    for (const Case& c : cases) {
        QString out, err;
        QTextStream o(&out), e(&err);
        EXPECT_EQ(app::createDatabaseCommand(c.args, o, e), 2) << c.args.join(' ').toStdString();
        e.flush();
        EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
        EXPECT_TRUE(out.isEmpty()) << out.toStdString();
    }
    for (const char* good : {"hos1718", "HOS1011", "_year", "fastav0708"}) EXPECT_TRUE(app::isPlainDatabaseName(good));
    settings::setSite(saved);
}

}  // namespace
