#include "bench/BenchSupport.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "outdoor/VoucherCounter.h"
#include "platform/report/Output.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"

namespace bench {

qint64 clientCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

Server::Server(const QString& name)
    : base_(QDir("/dev/shm").exists() ? "/dev/shm/" + name + "-XXXXXX" : QDir::tempPath() + "/" + name + "-XXXXXX") {
    options_.dataDir = base_.path() + "/db";
    options_.password = settings::Site().password;
    options_.fast = true;
    server_ = std::make_unique<localdb::Server>(options_);
}

bool Server::start() {
    QString error;
    if (server_->start(&error)) return true;
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return false;
}

void Server::stop() { server_->stop(); }

Server::~Server() { stop(); }

data::ConnectionParams Server::params() const {
    data::ConnectionParams p;
    p.socket = server_->socketPath();
    p.user = "root";
    p.password = options_.password;
    return p;
}

void useFolderSite(const Server& server) {
    settings::Site site;
    site.server = "localhost";
    site.socket = server.socketPath();
    site.printTarget = "folder";
    settings::setSite(site);
    report::setPrintTarget({report::PrintTarget::Folder, server.base() + "/spool", QString()});
    ui::script::enable();
}

QSqlDatabase openBare(const Server& server, const QString& database) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "bare");
    db.setConnectOptions("UNIX_SOCKET=" + server.socketPath());
    db.setUserName("root");
    db.setPassword(server.password());
    db.setDatabaseName(database);
    if (!db.open()) std::fprintf(stderr, "bare connection: %s\n", qPrintable(db.lastError().text()));
    return db;
}

void closeBare(QSqlDatabase& db) {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("bare");
}

void createDatabases(data::Connection& admin, const QStringList& names,
                     const std::function<void(const QString& name)>& seed) {
    for (const QString& db : names) {
        admin.Execute("DROP DATABASE IF EXISTS " + db);
        schema::createYearDatabase(admin, db);
        seed(db);
    }
}

void openApp(const Server& server, data::ConnectionParams& params, const QString& database, core::Session session) {
    params.database = database;
    core::MainConn.Open(params);
    QDir().mkpath(server.base() + "/work");
    session.CurDbName = database;
    session.WorkFolder = server.base() + "/work";
    session.CurDateTime = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    core::session() = session;
    app::registerAllForms();
    MainWindow::Show();
    if (!qEnvironmentVariableIsSet("BENCH_NO_WAIT_HOOK")) data::setWaitHook([](bool) {});
}

void closeApp(data::Connection& admin, Server& server) {
    ui::FormRegistry::closeAll();
    data::setWaitHook(nullptr);
    delete MainWindow::instance();
    core::MainConn.Close();
    admin.Close();
    server.stop();
}

qint64 Capture::statements() const {
    qint64 n = 0;
    for (const QStringList& l : perSave) n += l.size();
    return n;
}

Capture captureSaves(data::Connection& admin, const data::ConnectionParams& params, const Saves& saves) {
    const QString begins = QStringLiteral("SELECT 'bench: save begins'");
    const QString ends = QStringLiteral("SELECT 'bench: save ends'");
    admin.Execute("SET GLOBAL log_output='TABLE'");
    admin.Execute("TRUNCATE TABLE mysql.general_log");
    admin.Execute("SET GLOBAL general_log=1");
    core::MainConn.Close();
    core::MainConn.Open(params);
    const qint64 thread = core::MainConn.serverThreadId();
    const auto resets = [] {
        return core::MainConn.Query("SHOW SESSION STATUS LIKE 'Com_stmt_reset'").Fields(1).toLongLong();
    };
    qint64 resetCount = 0;
    for (int i = 0; i < saves.count; ++i) {
        settle();
        saves.fill();
        runDeferred();
        ui::script::clear();
        const qint64 resetsBefore = resets();
        core::MainConn.Execute(begins);
        saves.save();
        runDeferred();
        core::MainConn.Execute(ends);
        resetCount += resets() - resetsBefore;
    }
    admin.Execute("SET GLOBAL general_log=0");
    Capture c;
    c.resets = resetCount;
    data::Recordset rs =
        admin.Query("SELECT command_type, argument FROM mysql.general_log WHERE thread_id=?", {thread});
    bool inSave = false;
    bool echo = false;  // the log repeats a named statement's text after its EXECUTE: not sent again
    for (; !rs.eof(); rs.MoveNext()) {
        const QString kind = rs.Fields(0).toString();
        const QString text = rs.Fields(1).toString();
        if (text == begins || text == ends) {
            inSave = text == begins;
            if (inSave) c.perSave.append(QStringList());
            continue;
        }
        if (kind == "Query" && text.startsWith("PREPARE ")) c.namedPrepares << text;
        const bool repeated = echo;
        echo = kind == "Query" && text.startsWith("EXECUTE ");
        if (repeated) continue;
        if (!inSave) continue;
        if (kind == "Query" || kind == "Execute") c.perSave.last() << text;
        if (kind == "Prepare") ++c.prepares;
    }
    if (qEnvironmentVariableIsSet("BENCH_SHOW") && !c.perSave.isEmpty())
        for (const QString& s : c.perSave.first()) std::fprintf(stderr, "%s\n", qPrintable(s.left(160)));
    return c;
}

void prepareUntimed(const data::ConnectionParams& params, const Saves& saves) {
    core::MainConn.Close();
    core::MainConn.Open(params);
    settle();
    saves.fill();
    runDeferred();
    ui::script::clear();
    saves.save();
    runDeferred();
}

void settle() { QApplication::processEvents(); }

void runDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

namespace {

bool prepareNamed(QSqlQuery& bare, const Capture& capture) {
    for (const QString& s : capture.namedPrepares)
        if (!bare.exec(s)) {
            std::fprintf(stderr, "FAILED: bare prepare: %s\n  %s\n", qPrintable(s.left(300)),
                         qPrintable(bare.lastError().text()));
            return false;
        }
    return true;
}

bool timeInTurns(const Saves& saves, const Capture& capture, QSqlQuery& bare, Times* times) {
    Times& m = *times;
    QElapsedTimer t;
    std::vector<double> turnRatios;  // form over bare, one a turn: a load spike moves few of them
    for (int from = 0; from < saves.count; from += Times::kTurn) {
        const int to = std::min(saves.count, from + Times::kTurn);
        const qint64 formBefore = m.formNs;
        const qint64 bareBefore = m.bareNs;
        for (int i = from; i < to; ++i) {
            settle();
            const qint64 fillCpu = clientCpuNs();
            saves.fill();
            runDeferred();
            m.fillCpuNs += clientCpuNs() - fillCpu;
            ui::script::clear();
            const qint64 before = data::statementCount();
            const qint64 cpu = clientCpuNs();
            t.start();
            saves.save();
            runDeferred();
            m.formNs += t.nsecsElapsed();
            m.formCpuNs += clientCpuNs() - cpu;
            m.sent += data::statementCount() - before;
        }
        const qint64 cpu = clientCpuNs();
        t.start();
        for (int i = from; i < to; ++i) {
            const QStringList& statements = capture.perSave[i];
            for (int k = 0; k < statements.size(); ++k) {
                if (!bare.exec(statements[k])) {
                    std::fprintf(stderr, "FAILED: bare statement %d of save %d: %s\n  %s\n", k + 1, i + 1,
                                 qPrintable(statements[k].left(300)), qPrintable(bare.lastError().text()));
                    return false;
                }
                while (bare.next()) {
                }
            }
        }
        m.bareNs += t.nsecsElapsed();
        m.bareCpuNs += clientCpuNs() - cpu;
        turnRatios.push_back(double(m.formNs - formBefore) / double(std::max<qint64>(1, m.bareNs - bareBefore)));
    }
    std::sort(turnRatios.begin(), turnRatios.end());
    m.medianRatio = turnRatios.empty() ? 0 : turnRatios[turnRatios.size() / 2];
    return true;
}

}  // namespace

bool timeAgainstBare(const Server& server, const QString& bareDb, const Saves& saves, const Capture& capture,
                     bool named, Times* times) {
    QSqlDatabase db = openBare(server, bareDb);
    if (!db.isOpen()) return false;
    bool ok;
    {
        QSqlQuery bare(db);
        bare.exec("SET SESSION sql_mode='NO_AUTO_VALUE_ON_ZERO'");
        ok = (!named || prepareNamed(bare, capture)) && timeInTurns(saves, capture, bare, times);
    }
    closeBare(db);
    return ok;
}

void printTimes(int saves, const Times& m, const Capture& capture) {
    const double formMs = m.formNs / 1e6;
    const double bareMs = m.bareNs / 1e6;
    std::printf("  through the form: %.3f ms per save\n", formMs / saves);
    std::printf("  bare statements:  %.3f ms per save\n", bareMs / saves);
    std::printf("  ratio:            %.2f (median of the turns of %d saves: %.2f)\n", formMs / bareMs, Times::kTurn,
                m.medianRatio);
    std::printf("  client CPU:       %.3f ms per save through the form, %.3f bare\n", m.formCpuNs / 1e6 / saves,
                m.bareCpuNs / 1e6 / saves);
    std::printf("  fill client CPU:  %.3f ms per fill of the form before its save\n", m.fillCpuNs / 1e6 / saves);
    std::printf("  statements:       %.1f per save (%.1f counted by the program), %.1f of them prepared first\n",
                double(capture.statements()) / saves, double(m.sent) / saves, double(capture.prepares) / saves);
    std::printf("                    and %.1f statement resets per save, round trips the log does not show\n",
                double(capture.resets) / std::max<qsizetype>(1, capture.perSave.size()));
}

void grabScreen(const QString& name) {
    const QString folder = qEnvironmentVariable("BENCH_GRAB");
    if (folder.isEmpty() || !MainWindow::instance()) return;
    QWidget* w = MainWindow::instance();
    w->resize(1366, 768);
    runDeferred();
    settle();
    QDir().mkpath(folder);
    w->grab().save(QDir(folder).filePath(name + ".png"));
}

core::Session cashierSession() {
    return core::Session{.CurUser = "recep",
                         .SessionLogID = 7,
                         .CurFYear = "2017-2018",
                         .YearOpen = 1,
                         .DiscForAllValue = "0",
                         .RightVcBilled = true,
                         .RightVcCash = true};
}

namespace {
struct NoPrint : outdoor::VoucherPrintSink {
    void print(double, bool) override {}
};
}  // namespace

SilentVoucherPrints::SilentVoucherPrints() {
    static NoPrint none;
    outdoor::setVoucherPrintSink(&none);
}

SilentVoucherPrints::~SilentVoucherPrints() { outdoor::setVoucherPrintSink(nullptr); }

bool allVouchersWritten(data::Connection& admin, int saves, const Capture& capture) {
    const int written = admin.Query("SELECT COUNT(*) FROM bench_app.vouchermaster").Fields(0).toInt();
    if (written == saves && capture.perSave.size() == saves) return true;
    std::fprintf(stderr, "only %d of %d saves were written (%d captured): %s\n", written, saves,
                 int(capture.perSave.size()), qPrintable(ui::script::texts().join(" / ")));
    return false;
}

}  // namespace bench
