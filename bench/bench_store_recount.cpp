// The stock recount's "All" run through its form (Frm_STR_UpdStock) over a year of store documents,
// against the same aggregate update run bare on the server: prints both times, their ratio and the
// time per document line.
//
//   bench_store_recount [lines] [items]   (default 1000000 lines over 3000 store items in 3 stores;
//                                          starts a private MariaDB server of its own)
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "bench/StoreBenchData.h"
#include "core/Globals.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StockRecount.h"
#include "tests/support/FormDriver.h"

namespace {
const char* const* kStores = bench::kBenchStores;
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int items = argc > 2 ? std::atoi(argv[2]) : 3000;

    bench::Server server("bench-recount");
    if (!server.start()) return 1;
    bench::useFolderSite(server);
    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    bench::createDatabases(admin, {"bench_app", "bench_bare"}, [&](const QString& db) { bench::seedStoreLines(admin, db, lines, items); });
    bench::openApp(server, p, "bench_app",
                   core::Session{.CurUser = "admin", .SessionLogID = 7, .CurLoginTo = kStores[0], .CurFYear = "2017-2018",
                                 .YearOpen = 1});
    QWidget* f = ui::FormRegistry::open("Frm_STR_UpdStock");
    if (!f) return 1;
    ui::script::clear();

    QElapsedTimer t;
    ui::drive::pick(f, "CmbSTORES", "All");
    t.start();
    ui::drive::click(f, "cmdSAVE");
    const qint64 formNs = t.nsecsElapsed();
    if (ui::script::texts() != QStringList({"Record is Updated"})) {
        std::fprintf(stderr, "the run did not finish: %s\n", qPrintable(ui::script::texts().join(" / ")));
        return 1;
    }

    QSqlDatabase bare = bench::openBare(server, "bench_bare");
    if (!bare.isOpen()) return 1;
    QSqlQuery q(bare);
    t.restart();
    bool ok = true;
    for (const char* sql : {
             "DROP TEMPORARY TABLE IF EXISTS str_recount_sums",
             "CREATE TEMPORARY TABLE str_recount_sums (Code VARCHAR(50), Strtyp VARCHAR(100), bal DOUBLE, "
             "KEY (Code, Strtyp)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4",
             "INSERT INTO str_recount_sums SELECT Code, Strtyp, sum(case when IOT = 'I' then AcpQty when IOT = 'O' "
             "then -AcpQty else 0 end) FROM v_str_transcations GROUP BY Code, Strtyp",
             "update str_subitems s left join str_recount_sums b on b.Code = s.ItmCod and b.Strtyp = s.StRType "
             "set s.PrcStk = ifnull(b.bal, 0) where 1 = 1",
             "DROP TEMPORARY TABLE str_recount_sums"})
        ok = ok && q.exec(sql);
    const qint64 bareNs = t.nsecsElapsed();
    if (!ok) {
        std::fprintf(stderr, "bare update failed: %s\n", qPrintable(q.lastError().text()));
        return 1;
    }
    q.clear();
    bench::closeBare(bare);
    const QString same = admin.Query("select count(*) from bench_app.str_subitems a join bench_bare.str_subitems b "
                                     "on a.srno = b.srno and a.PrcStk <> b.PrcStk").Fields(0).toString();
    std::printf("recount of all stores: %d lines, %d store items\n", lines, items);
    std::printf("  form %.1f ms, bare %.1f ms, ratio %.2f, %.1f ns per line (form); stocks differing: %s\n",
                formNs / 1e6, bareNs / 1e6, double(formNs) / double(bareNs), double(formNs) / lines, qPrintable(same));
    bench::closeApp(admin, server);
    return 0;
}
