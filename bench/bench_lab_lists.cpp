// The list reports over a year of data (200,000 vouchers, 600,000 lines, a third of them laboratory
// tests, each sampled and two of three resulted with two result lines): the laboratory results
// (detail layout), the service count, the voucher income (doctor-wise), the voucher reports' service
// detail and the laboratory stock report of one kit (its stock lines and daily consumption), through
// their stores into their report documents, against the same statements run bare on the server
// through a plain driver connection (forward only, every value read). Prints for each list the rows,
// the time of both and their ratio, the peak of each (the peak starts again before each), what the
// document holds after the runs and after it is closed; then the service detail on screen (its rows
// read and the viewer showing page 1) against the bare statement's first 1,000 rows, and the whole
// run's peak.
//
//   bench_lab_lists [runs]   (default 3; starts a private MariaDB server of its own)
//
// With BENCH_PDF=<folder> it writes instead each list of one week (and the count and income of the
// whole year) as PDF and as a spreadsheet into the folder, and stops: the output of two builds
// compared as text shows whether a change to the report layer changed what a report prints.
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <cstring>
#include <malloc.h>

#include "bench/BenchSupport.h"
#include "core/startup/Globals.h"
#include "lab/reports/LabListStore.h"
#include "outdoor/IncomeStore.h"
#include "outdoor/ServiceDetailStore.h"
#include "platform/data/Data.h"
#include "platform/report/Report.h"
#include "reports/lab/LabResults.h"
#include "reports/lab/LabServiceCount.h"
#include "reports/lab/LabStockLedger.h"
#include "reports/outdoor/VoucherIncome.h"
#include "reports/outdoor/VoucherServiceDetail.h"
#include "schema/YearDb.h"
#include "stores/lab/LabStockStore.h"

namespace {

long statusKb(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0) kb = std::atol(line + n);
    std::fclose(f);
    return kb;
}

// The peak since the last resetPeak (the whole run's when the kernel cannot reset it).
long peakKb() { return statusKb("VmHWM:"); }
long nowKb() { return statusKb("VmRSS:"); }
long g_runPeak = 0;
// The peak starts again from what is resident now, after the heap gave back what it could.
void resetPeak() {
    g_runPeak = std::max(g_runPeak, peakKb());
    malloc_trim(0);
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}
long runPeakKb() { return std::max(g_runPeak, peakKb()); }

void seed(data::Connection& c) {
    c.Execute("INSERT INTO b_service (S_ID, S_Name, SrvType, TestGroup, Dsable) SELECT seq, CONCAT('Test ', seq), "
              "IF(seq <= 40, 'LABORATORY', 'GENERAL'), CONCAT('Group ', seq MOD 5), 0 FROM seq_1_to_120");
    c.Execute("INSERT INTO lab_Parameters (TestID, Service, PARTICULARS, Priority, PriorityHead) "
              "SELECT seq, CONCAT('Test ', 1 + seq DIV 2), CONCAT('Parameter ', seq), seq MOD 2, 0 FROM seq_0_to_79");
    c.Execute("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dsable) SELECT seq, CONCAT('Dr ', seq), "
              "CONCAT('Dept ', seq MOD 8), 0 FROM seq_1_to_50");
    c.Execute("INSERT INTO patient_information (P_ID, P_RegID, P_Name) SELECT seq, CONCAT('OPD-', seq), "
              "CONCAT('Patient ', seq) FROM seq_0_to_4999");
    c.Execute("INSERT INTO vouchermaster (T_SrNo, T_PRegNo, T_Date, T_RefDr, VcStatus) SELECT seq, "
              "CONCAT('OPD-', seq MOD 5000), '2017-01-01' + INTERVAL (seq MOD 365) DAY + INTERVAL (seq MOD 600) MINUTE, "
              "CONCAT('Dr ', 1 + seq MOD 60), 'Posted' FROM seq_1_to_200000");
    // Line 1 of each voucher a laboratory test, lines 2 and 3 general services.
    c.Execute("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, SrvType, Amount, Disc, LabNo, ApprBy) "
              "SELECT v.seq, l.seq, CONCAT('Test ', IF(l.seq = 1, 1 + v.seq MOD 40, 41 + (v.seq + l.seq) MOD 80)), "
              "IF(l.seq = 1, 'LABORATORY', 'GENERAL'), 500, 10, IF(l.seq = 1, v.seq, NULL), "
              "IF(l.seq = 1 AND v.seq MOD 2 = 0, 'consultant', NULL) FROM seq_1_to_200000 v, seq_1_to_3 l");
    c.Execute("INSERT INTO LAB_SAMPLES (LabNo, BILLNO, Testd, Eby, Edate, sWard, AGE, sex) "
              "SELECT Vocher_Mianid, Vocher_Mianid, Srvice, 'labtech', '2017-01-01' + INTERVAL (Vocher_Mianid MOD "
              "365) DAY, 'Medical Ward', '30 Years', 'Male' FROM voucherdetail WHERE SrNo = 1");
    c.Execute("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, Patid, PatInfo, Eby, Edate) SELECT LabNo, "
              "LabNo, LabNo, 1, 'Patient', 'labtech', Edate + INTERVAL 2 HOUR FROM LAB_SAMPLES WHERE LabNo MOD 3 <> 0");
    c.Execute("INSERT INTO Lab_ReportDetail (ReportID, Test, ServceName, LabNoLD, TestID, Particular, Results, Male, "
              "Priority) SELECT M.ReportID, S.Testd, S.Testd, S.LabNo, 2 * (CAST(SUBSTRING(S.Testd, 6) AS UNSIGNED) - "
              "1) + l.seq, CONCAT('Parameter ', l.seq), '12.5', '10 - 15', l.seq FROM lab_reportsmain M JOIN LAB_SAMPLES "
              "S ON S.LabNo = M.LabNo, seq_0_to_1 l");
    // The laboratory stock: every laboratory test uses one of ten kits, 300 more services use them too,
    // and 2,000 stock vouchers of three lines each over the year.
    c.Execute("UPDATE b_service SET StockItem = CONCAT('KIT ', S_ID MOD 10) WHERE SrvType = 'LABORATORY'");
    c.Execute("INSERT INTO b_service (S_ID, S_Name, SrvType, StockItem, Dsable) SELECT 1000 + seq, CONCAT('Kit use ', seq), "
              "'LABORATORY', CONCAT('KIT ', seq MOD 10), 0 FROM seq_1_to_300");
    c.Execute("INSERT INTO StkMain (StKMnID, Dat, StkTyp, Party) SELECT seq, '2017-01-01' + INTERVAL (seq MOD 365) DAY + "
              "INTERVAL 9 HOUR, IF(seq MOD 3 = 0, 'OUT', 'IN'), 'LAB MAIN STORE' FROM seq_0_to_1999");
    c.Execute("INSERT INTO StkDetail (MainID, SrNo, Descrp, Qty, ItemID) SELECT m.seq, l.seq, CONCAT('KIT ', (m.seq + l.seq) "
              "MOD 10), 5, (m.seq + l.seq) MOD 10 FROM seq_0_to_1999 m, seq_1_to_3 l");
}

struct Timing {
    qint64 ns = 0;
    int rows = 0;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    bench::Server server("bench-lab");
    if (!server.start()) return 1;
    data::ConnectionParams p = server.params();
    {
        data::Connection admin;
        admin.Open(p);
        admin.Execute("DROP DATABASE IF EXISTS bench_lab");
        schema::createYearDatabase(admin, "bench_lab");
        admin.Execute("USE bench_lab");
        QElapsedTimer t;
        t.start();
        seed(admin);
        std::printf("seeded in %.1f s\n", t.elapsed() / 1000.0);
    }
    p.database = "bench_lab";
    core::MainConn.Open(p);

    QSqlDatabase db = bench::openBare(server, "bench_lab");
    if (!db.isOpen()) return 1;
    QSqlQuery setup(db);
    setup.exec("SET SESSION sql_mode='NO_AUTO_VALUE_ON_ZERO,NO_ENGINE_SUBSTITUTION'");
    setup.exec("SET SESSION group_concat_max_len=1048576");

    auto bare = [&](const lab::BoundStatement& st) {
        Timing t;
        QElapsedTimer clock;
        clock.start();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(st.sql);
        for (const QVariant& v : st.params) q.addBindValue(v);
        if (!q.exec()) {
            std::fprintf(stderr, "bare: %s\n", qPrintable(q.lastError().text()));
            std::exit(1);
        }
        const int cols = q.record().count();
        qint64 sink = 0;
        while (q.next()) {
            for (int c = 0; c < cols; ++c) sink += q.value(c).isNull() ? 0 : 1;
            ++t.rows;
        }
        t.ns = clock.nsecsElapsed();
        return t;
    };

    lab::ResultListChoice results;
    results.from = QDate(2017, 1, 1);
    results.to = QDate(2017, 12, 31);
    results.basis = lab::ResultListChoice::SampleDate;
    results.state = lab::ResultListChoice::All;
    results.layout = lab::ResultListChoice::Detail;
    lab::CountChoice count;
    count.from = QDate(2017, 1, 1);
    count.to = QDate(2017, 12, 31);

    if (const QByteArray dir = qgetenv("BENCH_PDF"); !dir.isEmpty()) {
        const QString out = QString::fromLocal8Bit(dir);
        lab::ResultListChoice week = results;
        week.to = week.from.addDays(6);
        outdoor::IncomeChoice income;
        income.from = count.from;
        income.to = count.to;
        income.doctorWise = true;
        outdoor::ServiceDetailChoice detail;
        detail.from = count.from;
        detail.to = detail.from.addDays(6);
        const std::pair<const char*, std::function<void(report::Document&)>> lists[] = {
            {"results", [&](report::Document& d) { d.setDataSource(lab::ResultListRows(week)); }},
            {"count", [&](report::Document& d) { d.setDataSource(lab::CountRows(count)); }},
            {"income", [&](report::Document& d) { d.setDataSource(outdoor::IncomeRows(income)); }},
            {"detail", [&](report::Document& d) { d.setDataSource(outdoor::ServiceDetailRows(detail)); }},
        };
        std::unique_ptr<report::Document> docs[] = {reports::make_LabResultsDetail(), reports::make_LabServiceCount(),
                                                    reports::make_VoucherIncome(), reports::make_VoucherServiceDetail()};
        for (size_t i = 0; i < std::size(lists); ++i) {
            report::Document& d = *docs[i];
            lists[i].second(d);
            d.setTitle(QStringLiteral("From 01/01/2017 To 31/12/2017"));
            const QString base = out + "/" + lists[i].first;
            const int pages = report::exportPdf(d, base + ".pdf");
            report::exportXlsx(d, base + ".xlsx");
            std::printf("%-8s %7d rows %6d pages\n", lists[i].first, d.data().size(), pages);
        }
        core::MainConn.Close();
        return 0;
    }

    struct Job {
        const char* name;
        std::function<Timing()> app;
        std::function<Timing()> bare;
    };
    outdoor::IncomeChoice income;
    income.from = count.from;
    income.to = count.to;
    income.doctorWise = true;
    outdoor::ServiceDetailChoice detail;
    detail.from = count.from;
    detail.to = count.to;
    auto resultsDoc = reports::make_LabResultsDetail();
    auto incomeDoc = reports::make_VoucherIncome();
    auto detailDoc = reports::make_VoucherServiceDetail();
    auto countDoc = reports::make_LabServiceCount();
    auto stockDoc = reports::make_LabStockLedger();
    const Job jobs[] = {
        {"results, detail layout",
         [&] {
             QElapsedTimer c;
             c.start();
             report::RowSet rows = lab::ResultListRows(results);
             Timing t{0, rows.size()};
             resultsDoc->setDataSource(std::move(rows));
             t.ns = c.nsecsElapsed();
             return t;
         },
         [&] { return bare(lab::ResultListStatement(results)); }},
        {"service count",
         [&] {
             QElapsedTimer c;
             c.start();
             report::RowSet rows = lab::CountRows(count);
             Timing t{0, rows.size()};
             countDoc->setDataSource(std::move(rows));
             t.ns = c.nsecsElapsed();
             return t;
         },
         [&] { return bare(lab::CountStatement(count)); }},
        {"income, doctor-wise",
         [&] {
             QElapsedTimer c;
             c.start();
             report::RowSet rows = outdoor::IncomeRows(income);
             Timing t{0, rows.size()};
             incomeDoc->setDataSource(std::move(rows));
             t.ns = c.nsecsElapsed();
             return t;
         },
         [&] {
             const auto st = outdoor::IncomeStatement(income);
             return bare({st.first, st.second});
         }},
        {"service detail",
         [&] {
             QElapsedTimer c;
             c.start();
             report::RowSet rows = outdoor::ServiceDetailRows(detail);
             Timing t{0, rows.size()};
             detailDoc->setDataSource(std::move(rows));
             t.ns = c.nsecsElapsed();
             return t;
         },
         [&] {
             const auto st = outdoor::ServiceDetailStatement(detail);
             return bare({st.first, st.second});
         }},
        {"lab stock, one kit",
         [&] {
             QElapsedTimer c;
             c.start();
             report::RowSet rows = labstock::StockReportRows(count.from, count.to, "KIT 3");
             Timing t{0, rows.size()};
             stockDoc->setDataSource(std::move(rows));
             t.ns = c.nsecsElapsed();
             return t;
         },
         [&] {
             return bare({labstock::StockReportStatement(), labstock::StockReportParams(count.from, count.to, "KIT 3")});
         }},
    };
    // Each list's document is closed after its runs, as its form would be.
    report::Document* docs[] = {resultsDoc.get(), countDoc.get(), incomeDoc.get(), detailDoc.get(), stockDoc.get()};
    std::printf("%-22s %8s  %14s %10s %6s  %s\n", "list", "rows", "report layer", "bare", "ratio",
                "peak MB: report layer, bare; held after the runs, after closing");
    for (int k : {4, 1, 2, 3, 0}) {  // the slowest statement last
        const Job& j = jobs[k];
        qint64 appBest = -1, bareBest = -1;
        long appPeak = 0, barePeak = 0;
        int rows = 0;
        for (int i = 0; i < runs; ++i) {
            resetPeak();
            const Timing a = j.app();
            appPeak = std::max(appPeak, peakKb());
            resetPeak();
            const Timing b = j.bare();
            barePeak = std::max(barePeak, peakKb());
            if (a.rows != b.rows) {
                std::fprintf(stderr, "%s: %d rows against %d bare\n", j.name, a.rows, b.rows);
                return 1;
            }
            rows = a.rows;
            appBest = appBest < 0 ? a.ns : std::min(appBest, a.ns);
            bareBest = bareBest < 0 ? b.ns : std::min(bareBest, b.ns);
        }
        malloc_trim(0);
        const long held = nowKb();
        docs[k]->setDataSource(report::RowSet());
        malloc_trim(0);
        std::printf("%-22s %8d  %11.1f ms %7.1f ms %6.2f  %ld, %ld; %ld, %ld\n", j.name, rows, appBest / 1e6,
                    bareBest / 1e6, double(appBest) / double(bareBest), appPeak / 1024, barePeak / 1024, held / 1024,
                    nowKb() / 1024);
    }

    // The service detail on screen: its rows read and the viewer showing page 1, against the bare
    // statement's first 1,000 rows.
    {
        qint64 firstBare = -1, firstPage = -1;
        int pages = 0;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            const auto st = outdoor::ServiceDetailStatement(detail);
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(st.first);
            for (const QVariant& v : st.second) q.addBindValue(v);
            if (!q.exec()) return 1;
            const int cols = q.record().count();
            qint64 sink = 0;
            for (int n = 0; n < 1000 && q.next(); ++n)
                for (int c = 0; c < cols; ++c) sink += q.value(c).isNull() ? 0 : 1;
            const qint64 b = clock.nsecsElapsed();
            q.finish();
            firstBare = firstBare < 0 ? b : std::min(firstBare, b);

            resetPeak();
            report::ReportViewer viewer;
            viewer.resize(1200, 700);
            clock.restart();
            report::showList(&viewer, *detailDoc, outdoor::ServiceDetailRows(detail), "Service detail");
            const qint64 a = clock.nsecsElapsed();
            if (viewer.currentPage() != 1) return 1;
            pages = viewer.pageCount();
            firstPage = firstPage < 0 ? a : std::min(firstPage, a);
        }
        std::printf("service detail on screen: page 1 of %d in %.1f ms; bare first 1,000 rows %.1f ms; ratio %.2f; "
                    "peak %ld MB\n",
                    pages, firstPage / 1e6, firstBare / 1e6, double(firstPage) / double(firstBare), peakKb() / 1024);
        detailDoc->setDataSource(report::RowSet());
        malloc_trim(0);
    }
    std::printf("whole run: peak memory %ld MB, now %ld MB\n", runPeakKb() / 1024, nowKb() / 1024);
    core::MainConn.Close();
    return 0;
}
