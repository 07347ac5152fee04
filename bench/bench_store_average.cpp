// The weighted-average recomputation of one store through its form (STR_AverageUpdate, no painting)
// against the same per-item statements run bare on the server: prints both times, their ratio and the
// time per document line.
//
//   bench_store_average [lines] [items]   (default 1000000 lines over 3000 items of one store; starts
//                                          a private MariaDB server of its own)
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "bench/StoreBenchData.h"
#include "core/startup/Globals.h"
#include "platform/ui/MsgBox.h"
#include "stores/reports/AverageRecomputation.h"
#include "tests/support/FormDriver.h"

namespace {

const char* kRunning =
    "select A.MnTrans, A.SrNo, A.isOp, A.itemDesc, A.TDT, "
    " sum(A.q) over (order by A.TDT, A.MnTrans, A.SrNo, A.isOp desc rows unbounded preceding) as s "
    "from ("
    " select D.MnTrans, D.SrNo, 0 as isOp, D.itemDesc, T.TDT, T.Strtyp, "
    "  case when D.IOT = 'I' then ifnull(D.AcpQty, 0) when D.IOT = 'O' then -ifnull(D.AcpQty, 0) else 0 end as q "
    " from STR_Transcations as T inner join str_transcations_detail as D on T.TMN = D.MnTrans "
    " where D.sUBitmSrNo = ? "
    " union all "
    " select 0, 0, 1, ItmDES, '1900-07-01', StRType, ifnull(opStk, 0) from str_subitems where srno = ? "
    ") as A where A.Strtyp <> ?";

bool exec(QSqlQuery& q, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
    return q.exec();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int items = argc > 2 ? std::atoi(argv[2]) : 3000;
    const char* store = bench::kBenchStores[0];

    bench::Server server("bench-average");
    if (!server.start()) return 1;
    bench::useFolderSite(server);
    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    bench::createDatabases(admin, {"bench_app", "bench_bare"},
                           [&](const QString& db) { bench::seedStoreLines(admin, db, lines, items, 1); });
    bench::openApp(server, p, "bench_app",
                   core::Session{.CurUser = "admin", .SessionLogID = 7, .CurLoginTo = store, .CurFYear = "2017-2018",
                                 .YearOpen = 1});
    ui::script::clear();
    AverageRecomputation form;
    form.Load();

    QElapsedTimer t;
    t.start();
    ui::drive::click(&form, "Command");
    const qint64 formNs = t.nsecsElapsed();
    if (ui::script::texts() != QStringList({"Completed"})) {
        std::fprintf(stderr, "the run did not finish: %s\n", qPrintable(ui::script::texts().join(" / ")));
        return 1;
    }

    QSqlDatabase bare = bench::openBare(server, "bench_bare");
    if (!bare.isOpen()) return 1;
    bool ok = true;
    t.restart();
    {
        QSqlQuery count(bare), list(bare), clear(bare), sums(bare), lineAvg(bare), itemAvg(bare), running(bare), last(bare);
        ok = count.prepare("select count(*) from str_subitems where ucase(StRType) = ?") &&
             list.prepare("select srno, ItmCod, ItmDES, ifnull(opStk, 0), ifnull(OpRate, 0) from str_subitems where "
                          "ucase(StRType) = ?") &&
             clear.prepare("update str_transcations_detail set Stk = 0, AvgPrice = 0, StkVal = 0 where sUBitmSrNo = ?") &&
             sums.prepare("select ifnull(sum(D.AcpQty), 0), ifnull(sum(D.Amnt), 0) from STR_Transcations as T inner join "
                          "str_transcations_detail as D on T.TMN = D.MnTrans where T.Ttype = 'GRN' and D.sUBitmSrNo = ?") &&
             lineAvg.prepare("update str_transcations_detail set AvgPrice = ? where sUBitmSrNo = ?") &&
             itemAvg.prepare("update str_subitems set AvgPrice = ? where srno = ?") &&
             running.prepare(QString("update str_transcations_detail d inner join (") + kRunning +
                             ") r on r.isOp = 0 and d.MnTrans = r.MnTrans and d.SrNo = r.SrNo set d.AvgPrice = ?, "
                             "d.Stk = r.s, d.StkVal = case when r.s < 0 then -(r.s * ?) else r.s * ? end where "
                             "d.sUBitmSrNo = ?") &&
             last.prepare(QString("select B.itemDesc, count(*) over () from (") + kRunning +
                          ") as B order by B.TDT desc, B.MnTrans desc, B.SrNo desc, B.isOp limit 1");
        const QString up = QString(store).toUpper();
        ok = ok && exec(count, {up}) && exec(list, {up});
        struct Item { int srno; double q0, r0; };
        std::vector<Item> all;
        while (ok && list.next()) all.push_back({list.value(0).toInt(), list.value(3).toDouble(), list.value(4).toDouble()});
        for (const Item& i : all) {
            if (!ok) break;
            ok = bare.transaction() && exec(clear, {i.srno}) && exec(sums, {i.srno}) && sums.next();
            if (!ok) break;
            const double Q = sums.value(0).toDouble(), A = sums.value(1).toDouble();
            const double V = i.q0 == 0 ? (Q > 0 ? 0 : i.r0) : i.q0 * i.r0;
            const double avg = Q + i.q0 != 0 ? (A + V) / (Q + i.q0) : V;
            ok = exec(lineAvg, {avg, i.srno}) && exec(itemAvg, {avg, i.srno}) &&
                 exec(running, {i.srno, i.srno, "HOSPITAL - SURGICAL STORE", avg, avg, avg, i.srno}) &&
                 exec(last, {i.srno, i.srno, "HOSPITAL - SURGICAL STORE"}) && bare.commit();
        }
        if (!ok) std::fprintf(stderr, "bare run failed: %s\n", qPrintable(bare.lastError().text()));
    }
    const qint64 bareNs = t.nsecsElapsed();
    bench::closeBare(bare);
    if (!ok) return 1;
    const QString differing =
        admin.Query("select count(*) from bench_app.str_transcations_detail a join bench_bare.str_transcations_detail b "
                    "on a.MnTrans = b.MnTrans and a.SrNo = b.SrNo where abs(a.Stk - b.Stk) > 1e-6 or "
                    "abs(a.StkVal - b.StkVal) > 1e-3 or abs(a.AvgPrice - b.AvgPrice) > 1e-6").Fields(0).toString();
    std::printf("average recomputation of one store: %d lines, %d items\n", lines, items);
    std::printf("  form %.1f ms, bare %.1f ms, ratio %.2f, %.1f ns per line (form); lines differing: %s\n",
                formNs / 1e6, bareNs / 1e6, double(formNs) / double(bareNs), double(formNs) / lines,
                qPrintable(differing));
    bench::closeApp(admin, server);
    return 0;
}
