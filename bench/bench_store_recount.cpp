// The stock recount's "All" run through its form (Frm_STR_UpdStock) over a year of store documents,
// against the same aggregate update run bare on the server: prints both times, their ratio and the
// time per document line. Two cases of the surgical store likewise: the received quantities of every
// demand line recounted (Srg_Pndng_Dmnd's recount), and one medicine's ledger built (Sg_Itm_Led).
//
//   bench_store_recount [lines] [items]   (default 1000000 lines over 3000 store items in 3 stores;
//                                          starts a private MariaDB server of its own)
//   bench_store_recount demands [lines]   (default 200000 demand lines and as many receipt lines)
//   bench_store_recount ledger [lines]    (default 100000 receipt and voucher lines of one medicine)
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "bench/StoreBenchData.h"
#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StockRecount.h"
#include "stores/surgical/SurgicalReportStore.h"
#include "stores/surgical/reports/ItemLedger.h"
#include "tests/support/FormDriver.h"

namespace {
const char* const* kStores = bench::kBenchStores;


// A counting table 0..n-1 made by doubling, for the bulk inserts.
void counting(data::Connection& c, int n) {
    c.Execute("CREATE TABLE bench_n (n INT PRIMARY KEY) ENGINE=InnoDB");
    c.Execute("INSERT INTO bench_n VALUES (0)");
    for (int have = 1; have < n; have *= 2) c.Execute("INSERT INTO bench_n SELECT n + ? FROM bench_n", {have});
}

// Runs the statements on the bare connection; the time taken, or -1 (the error printed).
qint64 bareRun(QSqlDatabase& bare, const QStringList& statements) {
    QSqlQuery q(bare);
    QElapsedTimer t;
    t.start();
    for (const QString& sql : statements)
        if (!q.exec(sql)) {
            std::fprintf(stderr, "bare statement failed: %s\n", qPrintable(q.lastError().text()));
            return -1;
        }
    return t.nsecsElapsed();
}

core::Session surgicalSession() {
    return core::Session{.CurUser = "admin", .SessionLogID = 7, .CurFYear = "2017-2018", .YearOpen = 1};
}

// Demands of 10 lines over 2000 medicines, a tenth of them naming a code twice; receipts of 25 lines,
// most against a demand's line, some against a demand and code that has none.
int demandsCase(int lines) {
    bench::Server server("bench-demands");
    if (!server.start()) return 1;
    bench::useFolderSite(server);
    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    bench::createDatabases(admin, {"bench_app", "bench_bare"}, [&](const QString& db) {
        admin.Execute("USE `" + db + "`");
        counting(admin, lines);
        admin.Execute("INSERT INTO demandmaster (Dno, dSrNo) SELECT n, n FROM bench_n WHERE n < ?", {(lines + 9) / 10});
        admin.Execute("INSERT INTO demanddetail (D_MainID, SrNo, ItemCode, ItemQty, DmndQty, PurcQty) SELECT n DIV 10, "
                      "n % 10, if(n % 10 = 9 and n % 100 = 9, (n - 1) % 2000, n % 2000), 10, 10, 0 FROM bench_n WHERE n < ?",
                      {lines});
        admin.Execute("INSERT INTO GRN_Detail (GRN_MainID, SrNo, ItemCode, DemandNo, ItemQty, RejQty) SELECT n DIV 25, "
                      "n % 25, if(n % 17 = 0, 1999 - n % 2000, n % 2000), n DIV 10, 1 + n % 4, 0 FROM bench_n WHERE n < ?",
                      {lines});
        admin.Execute("DROP TABLE bench_n");
    });
    bench::openApp(server, p, "bench_app", surgicalSession());
    QElapsedTimer t;
    t.start();
    const int written = surgical::RecountDemandReceipts();
    const qint64 formNs = t.nsecsElapsed();
    QSqlDatabase bare = bench::openBare(server, "bench_bare");
    if (!bare.isOpen()) return 1;
    const qint64 bareNs = bareRun(bare, {"START TRANSACTION",
        "update demanddetail d left join (select DemandNo, ItemCode, sum(ItemQty) as Sqty from GRN_Detail "
        "group by DemandNo, ItemCode) r on r.DemandNo = d.D_MainID and r.ItemCode = d.ItemCode "
        "set d.PurcQty = ifnull(r.Sqty, 0)", "COMMIT"});
    bench::closeBare(bare);
    if (bareNs < 0) return 1;
    const QString differ = admin.Query("select count(*) from bench_app.demanddetail a join bench_bare.demanddetail b "
                                       "on a.D_MainID = b.D_MainID and a.SrNo = b.SrNo and a.PurcQty <> b.PurcQty")
                               .Fields(0).toString();
    std::printf("surgical demand recount: %d demand lines, %d receipt lines (%d written)\n", lines, lines, written);
    std::printf("  form %.1f ms, bare %.1f ms, ratio %.2f; lines differing: %s\n", formNs / 1e6, bareNs / 1e6,
                double(formNs) / double(bareNs), qPrintable(differ));
    bench::closeApp(admin, server);
    return 0;
}

// One medicine (code 1000) with `lines` lines: half receipt lines, half voucher and requisition lines
// of both directions, spread over a year; a second medicine's lines beside them.
int ledgerCase(int lines) {
    bench::Server server("bench-ledger");
    if (!server.start()) return 1;
    bench::useFolderSite(server);
    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    const int half = lines / 2;
    bench::createDatabases(admin, {"bench_app", "bench_bare"}, [&](const QString& db) {
        admin.Execute("USE `" + db + "`");
        counting(admin, half * 2);
        admin.Execute("INSERT INTO b_medicinetype (CodeID, Item_Types) VALUES (1, 'TABLETS')");
        admin.Execute("INSERT INTO items (Item_Code, Item_Name, Item_Type, Item_Unit, Item_OpStock, Item_CurStock) "
                      "VALUES (1000, 'PANADOL', 'TABLETS', 'STRIP', 500, 0), (1001, 'BRUFEN', 'TABLETS', 'STRIP', 0, 0)");
        admin.Execute("INSERT INTO grn_master (RecptNo, Rdate) SELECT n, '2026-01-01' + interval (n * 7) minute "
                      "FROM bench_n WHERE n < ?", {(half * 2 + 19) / 20});
        admin.Execute("INSERT INTO GRN_Detail (GRN_MainID, SrNo, ItemCode, ItemQty) SELECT n DIV 20, n % 20, "
                      "if(n % 20 < 10, 1000, 1001), 1 + n % 9 FROM bench_n WHERE n < ?", {half * 2});
        admin.Execute("INSERT INTO trancation_master (Trans_ID, Trans_Date, Trans_Type, VRTypes, PatSrNo) SELECT n, "
                      "'2026-01-01' + interval (n * 5) minute, elt(n % 3 + 1, 'Out', 'In', 'out'), "
                      "if(n % 2, 'Voucher', 'Requisition'), n FROM bench_n WHERE n < ?", {(half * 2 + 19) / 20});
        admin.Execute("INSERT INTO trancation_detail (MainTrans_ID, SrNo, ItemCode, Qty) SELECT n DIV 20, n % 20, "
                      "if(n % 20 < 10, 1000, 1001), 1 + n % 7 FROM bench_n WHERE n < ?", {half * 2});
        admin.Execute("DROP TABLE bench_n");
    });
    bench::openApp(server, p, "bench_app", surgicalSession());
    auto* f = qobject_cast<ItemLedger*>(ui::FormRegistry::open("Sg_Itm_Led"));
    if (!f) return 1;
    ui::script::clear();
    ui::drive::pick(f, "CmbItemType", "TABLETS");
    ui::drive::pick(f, "CmbDescption", "PANADOL");
    QElapsedTimer t;
    t.start();
    f->BuildLedger();
    const qint64 formNs = t.nsecsElapsed();
    t.restart();
    ui::drive::click(f, "cmdSAVE");  // built again and shown
    const qint64 shownNs = t.nsecsElapsed();
    if (!ui::script::texts().isEmpty()) {
        std::fprintf(stderr, "the ledger did not build: %s\n", qPrintable(ui::script::texts().join(" / ")));
        return 1;
    }
    QSqlDatabase bare = bench::openBare(server, "bench_bare");
    if (!bare.isOpen()) return 1;
    const QString cols = "insert into item_ledger (ItmType,ItmDesc,EDate,InvNo,Qty,DbCr,Balance,SrNo,ItmID,OpBalance,"
                         "Etype,UOM,SessionID) ";
    const qint64 bareNs = bareRun(bare, {"START TRANSACTION",
        "delete from item_ledger where SessionID=7 and ItmID='1000'",
        "select Item_OpStock, Item_Unit from items where Item_Code=1000 limit 1",
        cols + "select 'TABLETS', 'PANADOL', date_format(Rdate, '%Y-%m-%d %H:%i:%s'), cast(RecptNo as char), ItemQty, "
               "'P', 0, 0, '1000', 500, 'GRN', 'STRIP', 7 from v_grndetail where ItemCode=1000 order by GRN_MainID, SrNo",
        cols + "select 'TABLETS', 'PANADOL', date_format(Trans_Date, '%Y-%m-%d %H:%i:%s'), cast(Trans_ID as char), Qty, "
               "if(binary Trans_Type = binary 'In', 'P', 'M'), 0, 0, '1000', 500, VRTypes, 'STRIP', 7 from v_transdetail "
               "where ItemCode=1000 order by MainTrans_ID, SrNo",
        "update item_ledger l join (select LedgerRowID, row_number() over w as n, "
        "500 + sum(case DbCr when 'P' then ifnull(Qty, 0) when 'M' then -ifnull(Qty, 0) else 0 end) "
        "over (w rows between unbounded preceding and current row) as bal "
        "from item_ledger where SessionID=7 and ItmID='1000' window w as (order by EDate, InvNo, LedgerRowID)) r "
        "on r.LedgerRowID = l.LedgerRowID set l.SrNo = r.n, l.Balance = r.bal",
        "COMMIT"});
    bench::closeBare(bare);
    if (bareNs < 0) return 1;
    // The same rows, numbers and balances in both: compared by their sums (no key on SrNo to join on).
    auto sums = [&](const char* db) {
        data::Recordset rs = admin.Query(QString("select count(*), sum(SrNo), sum(SrNo * Balance), sum(Balance * "
                                                 "crc32(concat(InvNo, Etype, DbCr))) from %1.item_ledger").arg(db));
        return QStringList{rs.Fields(0).toString(), rs.Fields(1).toString(), rs.Fields(2).toString(),
                           rs.Fields(3).toString()};
    };
    const QStringList app = sums("bench_app"), bareSums = sums("bench_bare");
    std::printf("surgical item ledger: %d receipt and %d voucher lines, %s of them the medicine's\n", half * 2,
                half * 2, qPrintable(app.front()));
    std::printf("  form build %.1f ms, bare %.1f ms, ratio %.2f; build and list shown %.1f ms; rows differing: %s\n",
                formNs / 1e6, bareNs / 1e6, double(formNs) / double(bareNs), shownNs / 1e6,
                app == bareSums ? "none" : "some");
    bench::closeApp(admin, server);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString(argv[1]) : QString();
    if (mode == "demands") return demandsCase(argc > 2 ? std::atoi(argv[2]) : 200000);
    if (mode == "ledger") return ledgerCase(argc > 2 ? std::atoi(argv[2]) : 100000);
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
