// The result entry's save of a CBC sheet of 20 parameters (the checks, the header, the lines in one
// statement, the voucher mark, the activity line and the reopening of the laboratory number; no
// printing) through the form, against the same statements run bare on the server: the statements
// the save sent are taken from the server's general log and replayed, in order, on a second
// database of the same state through a plain driver connection, each with the values it was run
// with. Each save is the first report of its own laboratory number. Prints the time per save of
// both, their ratio and the round trips per save; stops with an error when a statement fails in the
// bare replay.
//
// Then the grid at scale: a list of 50,000 rows of 8 short texts through AddItem against building
// the same texts alone, in turns, with the memory the filled grid holds.
//
//   bench_result_save [saves]   (default 200; starts a private MariaDB server of its own)
//   BENCH_SHOW=1 also lists the statements of one save; BENCH_GRID_ONLY=1 runs the grid case alone;
//   BENCH_GRAB=<folder> saves a filled sheet at 1366x768 as result_sheet.png there at the end.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/startup/Globals.h"
#include "lab/results/ResultEntry.h"
#include "platform/data/Data.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"

namespace {

constexpr int kParameters = 20;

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

// Client CPU of laying out the sheets: from the double-click on the bill's test to the sheet laid
// out, with the patient's earlier values.
struct SheetFills {
    qint64 cpuNs = 0;
    qint64 worstNs = 0;
    int count = 0;
} sheetFills;

// The sheet of the laboratory number's CBC with a result on every row (outside the timing).
void fillSheet(ResultEntry* f, int labNo) {
    using namespace ui::drive;
    f->Clear();
    type(f, "txtLabNo", QString::number(labNo));
    pressEnter(f, "txtLabNo");
    const qint64 cpu = bench::clientCpuNs();
    dblClickRow(f, "FgridBill", 1);
    bench::runDeferred();
    const qint64 spent = bench::clientCpuNs() - cpu;
    sheetFills.cpuNs += spent;
    sheetFills.worstNs = std::max(sheetFills.worstNs, spent);
    ++sheetFills.count;
    ui::FlexGrid* g = grid(f, "FGrid");
    for (int r = 1; r < g->Rows(); ++r) g->setTextMatrix(r, 4, QString::number(r + 3));
    g->setRow(1);
}

long residentKb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atol(line + 6);
    std::fclose(f);
    return kb;
}

// The eight texts of a line of a long list: serial, code, type, rate, quantity, amount, date, store.
QStringList listLine(int r) {
    const int qty = 1 + r % 40;
    const double rate = 12.5 + r % 7;
    return {QString::number(r),
            QStringLiteral("ITM-%1").arg(r, 6, 10, QLatin1Char('0')),
            QStringLiteral("TABLETS"),
            QString::number(rate, 'f', 2),
            QString::number(qty),
            QString::number(rate * qty, 'f', 2),
            QStringLiteral("04-May-17"),
            QStringLiteral("Main Store")};
}

qint64 medianOf(std::vector<qint64> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// 50,000 lines through AddItem into a shown grid (its queued layout and first paint included)
// against building the same lines alone, five turns each; then what the filled grid holds.
void gridAtScale() {
    constexpr int kLines = 50000;
    constexpr int kTurns = 5;
    const std::vector<ui::FlexGrid::Heading> headings{{"Sr #", 600, 4},  {"Code", 1200, 1}, {"Type", 1400, 1},
                                                      {"Rate", 900, 7},  {"Qty", 700, 7},   {"Amount", 1100, 7},
                                                      {"Dated", 1100, 1}, {"Store", 1500, 1}};
    std::vector<qint64> textsNs, gridNs, paintNs;
    long heldKb = 0;
    qint64 sink = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        QElapsedTimer t;
        t.start();
        for (int r = 1; r <= kLines; ++r) sink += listLine(r).size();
        textsNs.push_back(t.nsecsElapsed());

        malloc_trim(0);
        const long before = residentKb();
        {
            ui::FlexGrid g;
            g.resize(1000, 600);
            g.setHeadings(headings);
            g.show();
            bench::settle();
            t.start();
            for (int r = 1; r <= kLines; ++r) g.AddItem(listLine(r));
            bench::runDeferred();
            gridNs.push_back(t.nsecsElapsed());
            t.start();
            g.repaint();
            paintNs.push_back(t.nsecsElapsed());
            if (g.Rows() != kLines + 1 || g.TextMatrix(kLines, 1) != listLine(kLines)[1]) {
                std::fprintf(stderr, "the grid holds %d rows\n", g.Rows());
                std::exit(1);
            }
            malloc_trim(0);
            heldKb = std::max(heldKb, residentKb() - before);
        }
        bench::settle();
    }
    const double texts = medianOf(textsNs) / 1e6, grid = medianOf(gridNs) / 1e6;
    std::printf("grid at scale: %d lines of 8 texts through AddItem, median of %d turns%s\n", kLines, kTurns,
                sink > 0 ? "" : " ");
    std::printf("  texts alone:      %.1f ms\n", texts);
    std::printf("  through AddItem:  %.1f ms (ratio %.2f), first paint %.1f ms\n", grid, grid / texts,
                medianOf(paintNs) / 1e6);
    std::printf("  held by the grid: %.1f MB\n", heldKb / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int saves = argc > 1 ? std::atoi(argv[1]) : 200;
    if (qEnvironmentVariableIsSet("BENCH_GRID_ONLY")) {
        gridAtScale();
        return 0;
    }

    bench::Server server("bench-result");
    if (!server.start()) return 1;
    bench::useFolderSite(server);

    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    const int numbers = 2 * saves + 2;  // the captured saves, one untimed save, the timed saves, a screen
    bench::createDatabases(admin, {"bench_app", "bench_bare"}, [&](const QString& db) { seed(admin, db, numbers); });
    bench::openApp(server, p, "bench_app",
                   core::Session{.CurUser = "labtech", .SessionLogID = 7, .CurFYear = "2017-2018", .YearOpen = 1});
    auto* f = qobject_cast<ResultEntry*>(ui::FormRegistry::open("frmLabReport"));
    if (!f) return 1;
    f->show();

    // Each save takes the next laboratory number.
    int labNo = 0;
    const bench::Saves pass{saves, [f, &labNo] { fillSheet(f, ++labNo); }, [f] { f->cmdSAVE_Click(); }};
    const bench::Capture capture = bench::captureSaves(admin, p, pass);
    const int written = admin.Query("SELECT COUNT(*) FROM bench_app.lab_reportsmain").Fields(0).toInt();
    const int lines = admin.Query("SELECT COUNT(*) FROM bench_app.lab_reportdetail").Fields(0).toInt();
    if (written != saves || lines != saves * kParameters || capture.perSave.size() != saves) {
        std::fprintf(stderr, "only %d of %d reports (%d lines) were written (%d captured): %s\n", written, saves, lines,
                     int(capture.perSave.size()), qPrintable(ui::script::texts().join(" / ")));
        return 1;
    }
    bench::prepareUntimed(p, pass);

    // Some of the named statements were prepared while the sheet was filled: the bare side prepares them too.
    bench::Times times;
    if (!bench::timeAgainstBare(server, "bench_bare", pass, capture, true, &times)) return 1;
    const int timedReports = admin.Query("SELECT COUNT(*) FROM bench_app.lab_reportsmain").Fields(0).toInt();
    if (timedReports != 2 * saves + 1) {
        std::fprintf(stderr, "the timed saves wrote %d reports of %d\n", timedReports - saves - 1, saves);
        return 1;
    }

    fillSheet(f, ++labNo);
    bench::grabScreen("result_sheet");
    std::printf("result save of a sheet of %d parameters, %d saves\n", kParameters, saves);
    bench::printTimes(saves, times, capture);
    std::printf("  sheet fill:       %.3f ms client CPU per sheet of %d rows laid out on a double-click (worst %.3f)\n",
                sheetFills.cpuNs / 1e6 / std::max(1, sheetFills.count), kParameters, sheetFills.worstNs / 1e6);

    bench::closeApp(admin, server);
    gridAtScale();
    return 0;
}
