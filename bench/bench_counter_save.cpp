// The voucher counter's save of a three-line voucher (header, multi-row lines, history events,
// activity line and the reset for the next voucher; no printing) through the form, against the same
// statements run bare on the server: the statements the save sent are taken from the server's
// general log and replayed, in order, on a second database of the same state through a plain driver
// connection, each with the values it was run with. Prints the time per save of both, their ratio
// and the round trips per save; stops with an error when a statement fails in the bare replay.
//
//   bench_counter_save [saves]   (default 200; starts a private MariaDB server of its own)
//   BENCH_SHOW=1 also lists the statements of one save and times the form's reset (Clear) alone.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "app/AreaForms.h"
#include "core/Globals.h"
#include "core/MainWindow.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherLines.h"
#include "platform/data/Data.h"
#include "platform/localdb/LocalServer.h"
#include "platform/report/Output.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FlexGrid.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"

namespace {

// CPU time of this thread, in nanoseconds: what the client spends besides waiting for the server.
qint64 threadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void seed(data::Connection& c, const QString& db) {
    c.Execute("USE `" + db + "`");
    c.Execute("INSERT INTO b_marketingofficers (MO_ID, MO_Name, Dsable) VALUES (1,'NON',0)");
    c.Execute("INSERT INTO b_disease (D_ID, D_Name, Dsable) VALUES (1,'None',0),(2,'Fever',0)");
    c.Execute("INSERT INTO b_servicetype (St_Id, St_Name, Dsable) VALUES (1,'LABORATORY',0),(2,'RADIOLOGY',0)");
    c.Execute("INSERT INTO b_depts (Dept_ID, Dept_Name, Dsable) VALUES (1,'General Medicine',0)");
    c.Execute("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dr_Comission, Dsable) VALUES "
              "(1,'Dr. Amna Khan','GENERAL MEDICINE',10,0)");
    c.Execute("INSERT INTO Patient_Information (P_ID,P_RegID,P_Name,P_Sof,Eby,dsable) VALUES "
              "(1000,'OPD-1000','Ali Raza','Ahmed Raza','recep',0)");
    c.Execute("INSERT INTO mislenousN (Descp, Value) VALUES ('TempDiscForAll','0')");
}

void fillVoucher(VoucherCounter* f) {
    using namespace ui::drive;
    // Between two vouchers the user interface runs its event loop, as it does for a cashier.
    QApplication::processEvents();
    ui::drive::need<ui::TextBox>(f, "txtPatientID")->setText("OPD-1000");
    ui::drive::need<QLabel>(f, "lblSerachof")->setText("1000   -   Ali Raza  /   Ahmed Raza");
    pick(f, "CmbDrDept", "GENERAL MEDICINE");
    pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
    const QStringList lines[] = {{"1", "LABORATORY", "CBC", "400", "2", "0", "10", "720", "10"},
                                 {"2", "RADIOLOGY", "X-RAY CHEST", "500", "1", "0", "0", "500", "10"},
                                 {"3", "LABORATORY", "LFT", "150", "1", "0", "0", "150", "10"}};
    f->GridHead();
    QList<outdoor::VoucherLines::Line> entered;
    for (const QStringList& l : lines) entered << outdoor::VoucherLines::Line{l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8]};
    need<outdoor::VoucherLines>(f, "VoucherLines")->setAll(entered);
    ui::drive::need<ui::TextBox>(f, "txtServiceRate")->setText("150");
    ui::drive::need<ui::TextBox>(f, "TxtServiceDisc")->setText("0");
    ui::drive::need<ui::TextBox>(f, "txtTotalAmount")->setText("150");
    ui::drive::need<ui::TextBox>(f, "txtGrPrDis")->setText("0");
    ui::drive::need<ui::TextBox>(f, "txtVCDisc")->setText("0");
    type(f, "txtCash", "1370");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int saves = argc > 1 ? std::atoi(argv[1]) : 200;

    QTemporaryDir base(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/bench-counter-XXXXXX") : QDir::tempPath() + "/bench-counter-XXXXXX");
    localdb::Options o;
    o.dataDir = base.path() + "/db";
    o.password = settings::Site().password;
    o.fast = true;
    localdb::Server server(o);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    settings::Site site;
    site.server = "localhost";
    site.socket = server.socketPath();
    site.printTarget = "folder";
    settings::setSite(site);
    report::setPrintTarget({report::PrintTarget::Folder, base.path() + "/spool", QString()});
    ui::script::enable();  // every prompt takes its default button (Yes)

    data::ConnectionParams p;
    p.socket = server.socketPath();
    p.user = "root";
    p.password = o.password;
    data::Connection admin;
    admin.Open(p);
    for (const QString& db : {QStringLiteral("bench_app"), QStringLiteral("bench_bare")}) {
        admin.Execute("DROP DATABASE IF EXISTS " + db);
        schema::createYearDatabase(admin, db);
        seed(admin, db);
    }

    p.database = "bench_app";
    core::MainConn.Open(p);
    QDir().mkpath(base.path() + "/work");
    core::session() = core::Session{.CurUser = "recep",
                                    .SessionLogID = 7,
                                    .CurFYear = "2017-2018",
                                    .YearOpen = 1,
                                    .DiscForAllValue = "0",
                                    .RightVcBilled = true,
                                    .RightVcCash = true,
                                    .CurDbName = "bench_app",
                                    .WorkFolder = base.path() + "/work",
                                    .CurDateTime = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss")};
    app::registerAllForms();
    MainWindow::Show();
    auto* f = qobject_cast<VoucherCounter*>(ui::FormRegistry::open("Form1"));
    if (!f) return 1;
    struct NoPrint : outdoor::VoucherPrintSink {
        void print(double, bool) override {}
    } noPrint;
    outdoor::setVoucherPrintSink(&noPrint);

    // Capture: the statements of one pass of saves, from the server's general log. The server
    // writes the bound values of a prepared statement into the log only when the log was on at its
    // prepare, so the log goes on first and the counter's connection is opened afresh (nothing
    // prepared before). A marker on that connection opens and closes each save, so the statements
    // of filling the form stay out.
    const QString begins = QStringLiteral("SELECT 'bench: save begins'");
    const QString ends = QStringLiteral("SELECT 'bench: save ends'");
    admin.Execute("SET GLOBAL log_output='TABLE'");
    admin.Execute("TRUNCATE TABLE mysql.general_log");
    admin.Execute("SET GLOBAL general_log=1");
    core::MainConn.Close();
    core::MainConn.Open(p);
    const qint64 thread = core::MainConn.serverThreadId();
    for (int i = 0; i < saves; ++i) {
        fillVoucher(f);
        ui::script::clear();
        core::MainConn.Execute(begins);
        f->CmdSave_Click();
        core::MainConn.Execute(ends);
    }
    admin.Execute("SET GLOBAL general_log=0");
    QList<QStringList> perSave;  // the statements of each save, in order
    int prepares = 0;
    {
        data::Recordset rs = admin.Query("SELECT command_type, argument FROM mysql.general_log WHERE thread_id=?",
                                         {thread});
        bool inSave = false;
        for (; !rs.eof(); rs.MoveNext()) {
            const QString kind = rs.Fields(0).toString();
            const QString text = rs.Fields(1).toString();
            if (text == begins || text == ends) {
                inSave = text == begins;
                if (inSave) perSave.append(QStringList());
                continue;
            }
            if (!inSave) continue;
            if (kind == "Query" || kind == "Execute") perSave.last() << text;
            if (kind == "Prepare") ++prepares;
        }
    }
    qint64 captured = 0;
    for (const QStringList& l : perSave) captured += l.size();
    if (qEnvironmentVariableIsSet("BENCH_SHOW") && !perSave.isEmpty())
        for (const QString& s : perSave.first()) std::fprintf(stderr, "%s\n", qPrintable(s.left(160)));
    const int written = admin.Query("SELECT COUNT(*) FROM bench_app.vouchermaster").Fields(0).toInt();
    if (written != saves || perSave.size() != saves) {
        std::fprintf(stderr, "only %d of %d saves were written (%d captured): %s\n", written, saves,
                     int(perSave.size()), qPrintable(ui::script::texts().join(" / ")));
        return 1;
    }
    // The timed pass runs on statements prepared while the log is off, as a counter's would be; one
    // untimed save prepares them.
    core::MainConn.Close();
    core::MainConn.Open(p);
    fillVoucher(f);
    ui::script::clear();
    f->CmdSave_Click();

    // Bare: the captured statements on a plain driver connection to a database in the first state.
    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "bare");
    db.setConnectOptions("UNIX_SOCKET=" + server.socketPath());
    db.setUserName("root");
    db.setPassword(o.password);
    db.setDatabaseName("bench_bare");
    if (!db.open()) {
        std::fprintf(stderr, "bare connection: %s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    std::optional<QSqlQuery> bare(std::in_place, db);
    bare->exec("SET SESSION sql_mode='NO_AUTO_VALUE_ON_ZERO'");

    // Timed: the form and the bare statements take turns, ten saves each, so a machine whose load
    // changes during the run weighs on both alike (filling the form is not timed).
    qint64 sentTotal = 0;
    qint64 formNs = 0;
    qint64 bareNs = 0;
    qint64 formCpuNs = 0;
    qint64 bareCpuNs = 0;
    QElapsedTimer t;
    constexpr int kTurn = 10;
    std::vector<double> turnRatios;  // form over bare, one a turn: a load spike moves few of them
    for (int from = 0; from < saves; from += kTurn) {
        const int to = std::min(saves, from + kTurn);
        const qint64 formBefore = formNs;
        const qint64 bareBefore = bareNs;
        for (int i = from; i < to; ++i) {
            fillVoucher(f);
            ui::script::clear();
            const qint64 before = data::statementCount();
            const qint64 cpu = threadCpuNs();
            t.start();
            f->CmdSave_Click();
            formNs += t.nsecsElapsed();
            formCpuNs += threadCpuNs() - cpu;
            sentTotal += data::statementCount() - before;
        }
        const qint64 cpu = threadCpuNs();
        t.start();
        for (int i = from; i < to; ++i) {
            for (const QString& s : perSave[i]) {
                if (!bare->exec(s)) {
                    // A replay that skips a statement compares unequal work.
                    std::fprintf(stderr, "bare statement failed: %s\n  %s\n", qPrintable(s.left(300)),
                                 qPrintable(bare->lastError().text()));
                    return 1;
                }
                while (bare->next()) {
                }
            }
        }
        bareNs += t.nsecsElapsed();
        bareCpuNs += threadCpuNs() - cpu;
        turnRatios.push_back(double(formNs - formBefore) / double(std::max<qint64>(1, bareNs - bareBefore)));
    }
    std::sort(turnRatios.begin(), turnRatios.end());
    const double medianRatio = turnRatios.empty() ? 0 : turnRatios[turnRatios.size() / 2];
    bare.reset();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("bare");
    const double formMs = formNs / 1e6;
    const double bareMs = bareNs / 1e6;
    const double sent = double(sentTotal) / saves;
    if (qEnvironmentVariableIsSet("BENCH_SHOW")) {
        QElapsedTimer c;
        c.start();
        for (int i = 0; i < saves; ++i) f->Clear();
        std::fprintf(stderr, "Clear alone: %.3f ms\n", c.nsecsElapsed() / 1e6 / saves);
    }

    std::printf("counter save of 3 lines, %d saves\n", saves);
    std::printf("  through the form: %.3f ms per save\n", formMs / saves);
    std::printf("  bare statements:  %.3f ms per save\n", bareMs / saves);
    std::printf("  ratio:            %.2f (median of the turns of %d saves: %.2f)\n", formMs / bareMs, kTurn,
                medianRatio);
    std::printf("  client CPU:       %.3f ms per save through the form, %.3f bare\n", formCpuNs / 1e6 / saves,
                bareCpuNs / 1e6 / saves);
    std::printf("  statements:       %.1f per save (%.1f counted by the program), %.1f of them prepared first\n",
                double(captured) / saves, sent, double(prepares) / saves);

    ui::FormRegistry::closeAll();
    delete MainWindow::instance();
    core::MainConn.Close();
    admin.Close();
    server.stop();
    outdoor::setVoucherPrintSink(nullptr);
    return 0;
}
