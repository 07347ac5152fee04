// The result entry's save of a CBC sheet of 20 parameters (the checks, the header, the lines in one
// statement, the voucher mark, the activity line and the reopening of the laboratory number; no
// printing) through the form, against the same statements run bare on the server: the statements
// the save sent are taken from the server's general log and replayed, in order, on a second
// database of the same state through a plain driver connection, each with the values it was run
// with. Each save is the first report of its own laboratory number. Prints the time per save of
// both, their ratio and the round trips per save; stops with an error when a statement fails in the
// bare replay.
//
//   bench_result_save [saves]   (default 200; starts a private MariaDB server of its own)
//   BENCH_SHOW=1 also lists the statements of one save.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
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
#include "lab/ResultEntry.h"
#include "platform/data/Data.h"
#include "platform/localdb/LocalServer.h"
#include "platform/report/Output.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"
#include "tests/support/FormDriver.h"

namespace {

constexpr int kParameters = 20;

// CPU time of this thread, in nanoseconds: what the client spends besides waiting for the server.
qint64 threadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// One patient, the CBC with its parameters and ranges, and `tokens` tokens of one CBC each, sampled
// under laboratory numbers 1 to `tokens`.
void seed(data::Connection& c, const QString& db, int tokens) {
    c.Execute("USE `" + db + "`");
    c.Execute("INSERT INTO Patient_Information (P_ID,P_RegID,P_Name,P_Sof,P_Age,P_AgeCal,P_Sex,Eby,dsable) VALUES "
              "(1000,'OPD-1000','Ali Raza','Ahmed Raza',34,'Years','Male','recep',0)");
    c.Execute("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, SampleReq, TestGroup, Dsable, MicroTest) "
              "VALUES (1, 'CBC', 400, 'LABORATORY', 'EDTA Blood 3 ml', 'Haematology', 0, 0)");
    QStringList params, ranges;
    for (int i = 0; i < kParameters; ++i) {
        params << QString("(%1,'CBC',1,'Parameter %1',NULL,'g/dl',0,'Blood Count',1,1,'',0,%1,'0',NULL,0,0)").arg(i);
        ranges << QString("('Parameter %1','CBC','Male','0','900','Year','%2','%3',0)").arg(i).arg(i + 1).arg(i + 10);
    }
    c.Execute("INSERT INTO lab_Parameters (TestID, Service, SericeID, PARTICULARS, Results, UNITS, ComboID, PartHead, "
              "PriorityHead, PartHeadNo, Heading, HeadingNo, Priority, SUPERSCRIPT, Children, HPerCalc, dsable) VALUES " +
              params.join(','));
    c.Execute("INSERT INTO lab_parameters_ref (Par, Test, Sex, AFrm, ATo, AgeIn, ValL, ValH, dsable) VALUES " +
              ranges.join(','));
    QStringList masters, lines, samples;
    for (int t = 1; t <= tokens; ++t) {
        masters << QString("(%1,'T-%1','OPD-1000','2017-05-04 09:00:00','recep')").arg(t);
        lines << QString("(%1,1,'CBC','LABORATORY',400,%1,1,'labtech')").arg(t);
        samples << QString("(%1,%1,'outdoor','Ali Raza',1,'CBC','EDTA Blood 3 ml',1,'labtech','MEDICAL WARD')").arg(t);
    }
    c.Execute("INSERT INTO vouchermaster (T_SrNo, T_TokenID, T_PRegNo, T_Date, T_Eby) VALUES " + masters.join(','));
    c.Execute("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, SrvType, Rate, LabNo, SampleDone, SampleBy) "
              "VALUES " + lines.join(','));
    c.Execute("INSERT INTO LAB_SAMPLES (LabNo, BILLNO, InOutDoor, Patinfo, sRnO, Testd, Required, Doned, Eby, sWard) "
              "VALUES " + samples.join(','));
}

// The sheet of the laboratory number's CBC with a result on every row (outside the timing).
void fillSheet(ResultEntry* f, int labNo) {
    using namespace ui::drive;
    QApplication::processEvents();
    f->Clear();
    type(f, "txtLabNo", QString::number(labNo));
    pressEnter(f, "txtLabNo");
    dblClickRow(f, "FgridBill", 1);
    ui::FlexGrid* g = grid(f, "FGrid");
    for (int r = 1; r < g->Rows(); ++r) g->setTextMatrix(r, 4, QString::number(r + 3));
    g->setRow(1);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int saves = argc > 1 ? std::atoi(argv[1]) : 200;

    QTemporaryDir base(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/bench-result-XXXXXX") : QDir::tempPath() + "/bench-result-XXXXXX");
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
    const int numbers = 2 * saves + 1;  // the captured saves, one untimed save, the timed saves
    for (const QString& db : {QStringLiteral("bench_app"), QStringLiteral("bench_bare")}) {
        admin.Execute("DROP DATABASE IF EXISTS " + db);
        schema::createYearDatabase(admin, db);
        seed(admin, db, numbers);
    }

    p.database = "bench_app";
    core::MainConn.Open(p);
    QDir().mkpath(base.path() + "/work");
    core::session() = core::Session{.CurUser = "labtech",
                                    .SessionLogID = 7,
                                    .CurFYear = "2017-2018",
                                    .YearOpen = 1,
                                    .CurDbName = "bench_app",
                                    .WorkFolder = base.path() + "/work",
                                    .CurDateTime = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss")};
    app::registerAllForms();
    MainWindow::Show();
    auto* f = qobject_cast<ResultEntry*>(ui::FormRegistry::open("frmLabReport"));
    if (!f) return 1;
    f->show();

    // Capture: the statements of the first `saves` saves, from the server's general log. The log
    // goes on first and the connection is opened afresh, so the bound values of every prepared
    // statement are logged. A marker opens and closes each save: filling the sheet stays out.
    const QString begins = QStringLiteral("SELECT 'bench: save begins'");
    const QString ends = QStringLiteral("SELECT 'bench: save ends'");
    admin.Execute("SET GLOBAL log_output='TABLE'");
    admin.Execute("TRUNCATE TABLE mysql.general_log");
    admin.Execute("SET GLOBAL general_log=1");
    core::MainConn.Close();
    core::MainConn.Open(p);
    const qint64 thread = core::MainConn.serverThreadId();
    int labNo = 0;
    for (int i = 0; i < saves; ++i) {
        fillSheet(f, ++labNo);
        ui::script::clear();
        core::MainConn.Execute(begins);
        f->cmdSAVE_Click();
        core::MainConn.Execute(ends);
    }
    admin.Execute("SET GLOBAL general_log=0");
    QList<QStringList> perSave;  // the statements of each save, in order
    // Queries with bound values are prepared on the server under names of their own, some while the
    // sheet was filled: the bare connection prepares them too, before the timing.
    QStringList namedPrepares;
    int prepares = 0;
    {
        data::Recordset rs = admin.Query("SELECT command_type, argument FROM mysql.general_log WHERE thread_id=?",
                                         {thread});
        bool inSave = false;
        bool echo = false;  // the log repeats a named statement's text after its EXECUTE: not sent again
        for (; !rs.eof(); rs.MoveNext()) {
            const QString kind = rs.Fields(0).toString();
            const QString text = rs.Fields(1).toString();
            if (text == begins || text == ends) {
                inSave = text == begins;
                if (inSave) perSave.append(QStringList());
                continue;
            }
            if (kind == "Query" && text.startsWith("PREPARE ")) namedPrepares << text;
            const bool repeated = echo;
            echo = kind == "Query" && text.startsWith("EXECUTE ");
            if (repeated) continue;
            if (!inSave) continue;
            if (kind == "Query" || kind == "Execute") perSave.last() << text;
            if (kind == "Prepare") ++prepares;
        }
    }
    qint64 captured = 0;
    for (const QStringList& l : perSave) captured += l.size();
    if (qEnvironmentVariableIsSet("BENCH_SHOW") && !perSave.isEmpty())
        for (const QString& s : perSave.first()) std::fprintf(stderr, "%s\n", qPrintable(s.left(160)));
    const int written = admin.Query("SELECT COUNT(*) FROM bench_app.lab_reportsmain").Fields(0).toInt();
    const int lines = admin.Query("SELECT COUNT(*) FROM bench_app.lab_reportdetail").Fields(0).toInt();
    if (written != saves || lines != saves * kParameters || perSave.size() != saves) {
        std::fprintf(stderr, "only %d of %d reports (%d lines) were written (%d captured): %s\n", written, saves, lines,
                     int(perSave.size()), qPrintable(ui::script::texts().join(" / ")));
        return 1;
    }
    // The timed pass runs on statements prepared while the log is off, as a workstation's would be;
    // one untimed save prepares them.
    core::MainConn.Close();
    core::MainConn.Open(p);
    fillSheet(f, ++labNo);
    ui::script::clear();
    f->cmdSAVE_Click();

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
    for (const QString& s : namedPrepares)
        if (!bare->exec(s)) {
            std::fprintf(stderr, "bare prepare failed: %s\n  %s\n", qPrintable(s.left(300)),
                         qPrintable(bare->lastError().text()));
            return 1;
        }

    // Timed: the form and the bare statements take turns, ten saves each, so a machine whose load
    // changes during the run weighs on both alike (filling the sheet is not timed).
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
            fillSheet(f, ++labNo);
            ui::script::clear();
            const qint64 before = data::statementCount();
            const qint64 cpu = threadCpuNs();
            t.start();
            f->cmdSAVE_Click();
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
    const int timedReports = admin.Query("SELECT COUNT(*) FROM bench_app.lab_reportsmain").Fields(0).toInt();
    bare.reset();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("bare");
    if (timedReports != 2 * saves + 1) {
        std::fprintf(stderr, "the timed saves wrote %d reports of %d\n", timedReports - saves - 1, saves);
        return 1;
    }
    const double formMs = formNs / 1e6;
    const double bareMs = bareNs / 1e6;
    const double sent = double(sentTotal) / saves;

    std::printf("result save of a sheet of %d parameters, %d saves\n", kParameters, saves);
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
    return 0;
}
