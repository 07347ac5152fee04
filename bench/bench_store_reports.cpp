// The general store's reports over a year of store documents: the marking of a store's item links,
// the current stock in detail for all stores, and the stock for a period over one month and over the
// year, each through the store (and for the lists into the report layer) against the same statement
// run bare on the server; prints the times, their ratios and the peak memory of the lists.
//
//   bench_store_reports [lines] [items]   (default 1000000 lines over 3000 store items in 3 stores;
//                                          starts a private MariaDB server of its own)
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/BenchSupport.h"
#include "bench/StoreBenchData.h"
#include "core/startup/Globals.h"
#include "platform/report/Registry.h"
#include "reports/stores/GeneralStore.h"
#include "stores/reports/ItemLinks.h"
#include "stores/reports/StoreReportStore.h"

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
void resetPeak() {
    malloc_trim(0);
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// Runs sql bare with its values and reads every row; the rows read, -1 on failure.
long bare(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) return -1;
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
    if (!q.exec()) {
        std::fprintf(stderr, "bare: %s\n", qPrintable(q.lastError().text()));
        return -1;
    }
    long n = 0;
    const int cols = q.record().count();
    while (q.next()) {
        for (int c = 0; c < cols; ++c) (void)q.value(c);
        ++n;
    }
    return n;
}

void line(const char* what, qint64 appNs, qint64 bareNs, long rows, long peakKb) {
    std::printf("  %-34s %8.1f ms, bare %8.1f ms, ratio %.2f, %ld rows%s\n", what, appNs / 1e6, bareNs / 1e6,
                double(appNs) / double(bareNs), rows,
                peakKb >= 0 ? qPrintable(QString(", peak %1 MB").arg(peakKb / 1024)) : "");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int items = argc > 2 ? std::atoi(argv[2]) : 3000;
    const char* store = bench::kBenchStores[0];

    bench::Server server("bench-store-reports");
    if (!server.start()) return 1;
    bench::useFolderSite(server);
    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    bench::createDatabases(admin, {"bench_app", "bench_bare"}, [&](const QString& db) {
        bench::seedStoreLines(admin, db, lines, items);
        // Every seventh line linked to a wrong row, so the marking has lines to mark.
        admin.Execute("UPDATE str_transcations_detail SET sUBitmSrNo = sUBitmSrNo + 1 WHERE (MnTrans * 50 + SrNo) % 7 = 0");
    });
    bench::openApp(server, p, "bench_app",
                   core::Session{.CurUser = "admin", .SessionLogID = 7, .CurLoginTo = store, .CurFYear = "2017-2018",
                                 .YearOpen = 1});
    QSqlDatabase db = bench::openBare(server, "bench_bare");
    if (!db.isOpen()) return 1;
    std::printf("store reports: %d lines, %d store items in 3 stores\n", lines, items);
    QElapsedTimer t;

    // The marking of one store's links.
    t.start();
    const int examined = stores::MarkStoreLinks(store);
    const qint64 markNs = t.nsecsElapsed();
    t.restart();
    QSqlQuery q(db);
    q.prepare("update str_transcations_detail d inner join STR_Transcations h on h.TMN = d.MnTrans inner join "
              "(select ItmCod, ucase(StRType) as store, min(srno) as srno from str_subitems group by ItmCod, ucase(StRType)) "
              "f on f.ItmCod = d.Code and f.store = ucase(h.Strtyp) set d.pRVSrNo = f.srno "
              "where h.Strtyp = ? and f.srno <> 0 and (d.sUBitmSrNo is null or d.sUBitmSrNo <> f.srno)");
    q.bindValue(0, store);
    bool ok = db.transaction() && q.exec();
    long bareExamined = ok ? bare(db, "select count(*) from v_str_transcations_OKRelatn where Strtyp = ?", {store}) : -1;
    ok = ok && db.commit();
    const qint64 markBare = t.nsecsElapsed();
    if (!ok || bareExamined < 0) {
        std::fprintf(stderr, "bare marking failed: %s\n", qPrintable(q.lastError().text()));
        return 1;
    }
    line("marking of one store's links", markNs, markBare, examined, -1);

    // The current stock in detail, all stores.
    {
        stores::StockChoice c;
        c.store = stores::kAllStores;
        resetPeak();
        t.restart();
        report::Document& doc = report::sharedDocument(reports::kStR_CurStockDetail);
        doc.setDataSource(stores::CurrentStockDetailRows(c));
        const qint64 appNs = t.nsecsElapsed();
        const long rows = doc.data().size();
        const long peak = statusKb("VmHWM:");
        t.restart();
        const long bareRows = bare(
            db,
            "select s.grn, s.PurPriceSum, s.OutQty, ifnull(I.opStk, 0) + ifnull(s.grn, 0) - ifnull(s.OutQty, 0) as CurStock, "
            "I.opStk, I.ItmCod, I.ItmDES, I.AvgPrice, I.PurchaseRate, I.OpRate from str_subitems I left join (select "
            "D.sUBitmSrNo, sum(case when D.IOT = 'I' then D.AcpQty end) as grn, sum(case when D.IOT = 'I' then D.Amnt end) "
            "as PurPriceSum, sum(case when D.IOT = 'O' then D.AcpQty end) as OutQty from STR_Transcations T inner join "
            "str_transcations_detail D on T.TMN = D.MnTrans group by D.sUBitmSrNo) s on s.sUBitmSrNo = I.srno",
            {});
        line("current stock in detail, all stores", appNs, t.nsecsElapsed(), rows, peak);
        if (bareRows != rows) std::fprintf(stderr, "rows differ: %ld bare\n", bareRows);
    }

    // The stock for a period: one month, the year.
    const std::pair<const char*, std::pair<QDate, QDate>> ranges[] = {
        {"stock for a period, one month", {QDate(2017, 12, 1), QDate(2017, 12, 31)}},
        {"stock for a period, the year", {QDate(2017, 7, 1), QDate(2018, 6, 30)}}};
    for (const auto& [what, range] : ranges) {
        auto doc = report::openDocument(reports::kCr_STR_CurStock);
        resetPeak();
        t.restart();
        doc->setDataSource(stores::PeriodStockRows(store, range.first, range.second));
        const qint64 appNs = t.nsecsElapsed();
        const long rows = doc->data().size();
        const long peak = statusKb("VmHWM:");
        const QDateTime start(range.first, QTime(0, 0)), after(range.second.addDays(1), QTime(0, 0));
        t.restart();
        const long bareRows = bare(
            db,
            "select * from (select I.srno, I.ItmType, I.ItmCod, I.ItmDES, ifnull(I.opStk, 0) + ifnull(s.preQty, 0) as opStk, "
            "ifnull(s.inQty, 0) as QTYIN, ifnull(s.outQty, 0) as QTYOUT, ifnull(I.opStk, 0) * ifnull(I.OpRate, 0) + "
            "ifnull(s.preVal, 0) as opStkVAL, ifnull(s.inVal, 0) as QTYINVAL, ifnull(s.outVal, 0) as QTYOUTVAL from "
            "str_subitems I left join (select D.sUBitmSrNo, sum(case when M.TDT < ? then (case when D.IOT = 'I' then "
            "D.AcpQty else -D.AcpQty end) else 0 end) as preQty, sum(case when M.TDT < ? then (case when D.IOT = 'I' then "
            "D.Amnt else -D.Amnt end) else 0 end) as preVal, sum(case when M.TDT >= ? and M.TDT < ? and D.IOT = 'I' then "
            "D.AcpQty else 0 end) as inQty, sum(case when M.TDT >= ? and M.TDT < ? and D.IOT = 'O' then D.AcpQty else 0 end) "
            "as outQty, sum(case when M.TDT >= ? and M.TDT < ? and D.IOT = 'I' then D.Amnt else 0 end) as inVal, sum(case "
            "when M.TDT >= ? and M.TDT < ? and D.IOT = 'O' then D.Amnt else 0 end) as outVal from STR_Transcations M inner "
            "join str_transcations_detail D on M.TMN = D.MnTrans where M.Strtyp = ? and D.IOT in ('I', 'O') and M.TDT < ? "
            "group by D.sUBitmSrNo) s on s.sUBitmSrNo = I.srno where I.srno <> -1 and I.StRType = ?) as AAA where opStk <> 0 "
            "or QTYIN <> 0 or QTYOUT <> 0",
            {start, start, start, after, start, after, start, after, start, after, store, std::max(start, after), store});
        line(what, appNs, t.nsecsElapsed(), rows, peak);
        if (bareRows != rows) std::fprintf(stderr, "rows differ: %ld bare\n", bareRows);
    }
    std::printf("whole run: peak memory %ld MB\n", statusKb("VmHWM:") / 1024);
    bench::closeBare(db);
    bench::closeApp(admin, server);
    return 0;
}
