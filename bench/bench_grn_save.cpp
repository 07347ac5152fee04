// The goods received note's save of 20 lines against two demands (header, lines, the postings of
// stock, rates and demand serials, the activity line and the reset for the next note) through the
// form, in a store whose history holds 200,000 document lines, against the same statements run bare
// on the server: the statements the save sent are taken from the server's general log and replayed,
// in order, on a second database of the same state through a plain driver connection. Prints the
// time per save of both, their ratio and the round trips per save.
//
//   bench_grn_save [saves] [history lines]   (default 50 and 200000; starts a private server)
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreLines.h"
#include "tests/support/FormDriver.h"

namespace {

const char* const kStore = "General Store";
constexpr int kItems = 2000;
constexpr int kDemands = 4000;
constexpr int kLines = 20;

// kItems main items held by the store, kDemands demands, and `history` document lines over them in
// headers of 50 lines, each line against one of the demands.
void seed(data::Connection& c, const QString& db, int history) {
    c.Execute("USE `" + db + "`");
    c.Execute("INSERT INTO loginto (VnuID, vENU, Dsable, VnuType) VALUES (1,?,0,'Store')", {kStore});
    c.Execute("INSERT INTO str_clients (SrNo, CName, ClntType, STRType, Dsable) VALUES (1,'Ward 3','Dept',?,0),"
              "(2,'Kamran','Purchaser',?,0),(3,'Ali Traders','Supplier',?,0)",
              {kStore, kStore, kStore});
    c.Execute("INSERT INTO str_itemtypes (SrNo, Hname, STRType, Dsable) VALUES (1,'STATIONERY',?,0)", {kStore});
    c.Execute("CREATE TABLE bench_n (n INT PRIMARY KEY) ENGINE=InnoDB");
    c.Execute("INSERT INTO bench_n VALUES (0)");
    for (int have = 1; have < history; have *= 2) c.Execute("INSERT INTO bench_n SELECT n + ? FROM bench_n", {have});
    c.Execute("INSERT INTO str_mianitems (SrNO, Code, Description, Typ, PurPrice, Dsable) SELECT n, CONCAT('IT-', n), "
              "CONCAT('Item ', n), 'STATIONERY', 10, 0 FROM bench_n WHERE n < ?",
              {kItems});
    c.Execute("INSERT INTO str_subitems (srno, ItmCod, ItmDES, ItmType, StRType, opStk, PrcStk, PurchaseRate, SaleRate, "
              "PrPk, Unt) SELECT n, CONCAT('IT-', n), CONCAT('Item ', n), 'STATIONERY', ?, 0, 0, 10, 12, 1, 'NOS' "
              "FROM bench_n WHERE n < ?",
              {kStore, kItems});
    c.Execute("INSERT INTO Str_DmndMstr (DmNo, DmSr, Dat, StrType) SELECT n, n, '2017-07-01', ? FROM bench_n WHERE n < ?",
              {kStore, kDemands});
    c.Execute("INSERT INTO STR_Transcations (TMN, TSR, Ttype, Strtyp, BlNo, IGPNO) SELECT n, n, 'GRN', ?, "
              "CONCAT('H-', n), CONCAT('H-', n) FROM bench_n WHERE n < ?",
              {kStore, (history + 49) / 50});
    c.Execute("INSERT INTO str_transcations_detail (MnTrans, SrNo, DmndNo, Code, itemDesc, AcpQty, IOT, sUBitmSrNo) "
              "SELECT n DIV 50, n % 50, (n * 13) % ?, CONCAT('IT-', (n * 7) % ?), 'x', 1 + n % 5, 'I', (n * 7) % ? "
              "FROM bench_n WHERE n < ?",
              {kDemands, kItems, kItems, history});
    c.Execute("DROP TABLE bench_n");
}

// 20 lines of distinct items against two demands, a new set for each save, under a bill and gate pass
// number of its own.
void fill(QWidget* f, int& pass) {
    using namespace ui::drive;
    QList<QStringList> lines;
    for (int i = 0; i < kLines; ++i) {
        const int item = (pass * kLines + i) % kItems;
        const int demand = (pass * 2 + i % 2) % kDemands;
        const QString qty = QString::number(1 + i % 4), rate = QString::number(10 + i % 3);
        lines << QStringList{QString::number(demand), "IT-" + QString::number(item), "STATIONERY",
                             "Item " + QString::number(item), "NOS", "1", "12", "10", "-", qty, "0", qty, rate,
                             QString::number(qty.toInt() * rate.toInt()), "-", "-"};
    }
    ++pass;
    need<stores::StoreLines>(f, "StoreLines")->setAll(lines);
    pick(f, "CmbPurBy", "KAMRAN");
    pick(f, "CmbDept", "WARD 3");
    pick(f, "cmbSupplier", "ALI TRADERS");
    type(f, "txtBillNo", "B-" + QString::number(pass));
    type(f, "TxtIGPNo", "G-" + QString::number(pass));
    type(f, "txtLabour", "2");
    type(f, "txtFreight", "3");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int saves = argc > 1 ? std::atoi(argv[1]) : 50;
    const int history = argc > 2 ? std::atoi(argv[2]) : 200000;

    bench::Server server("bench-grn");
    if (!server.start()) return 1;
    bench::useFolderSite(server);
    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    bench::createDatabases(admin, {"bench_app", "bench_bare"}, [&](const QString& db) { seed(admin, db, history); });
    bench::openApp(server, p, "bench_app",
                   core::Session{.CurUser = "storekeeper", .SessionLogID = 7, .CurLoginTo = kStore,
                                 .CurFYear = "2017-2018", .YearOpen = 1});
    QWidget* f = ui::FormRegistry::open("Frm_STR_GRN");
    if (!f) return 1;

    int pass = 0;
    const bench::Saves run{saves, [f, &pass] { fill(f, pass); }, [f] { ui::drive::click(f, "cmdSAVE"); }};
    const bench::Capture capture = bench::captureSaves(admin, p, run);
    const int written = admin.Query("SELECT COUNT(*) FROM bench_app.STR_Transcations WHERE Ttype = 'GRN' AND Eby = "
                                    "'storekeeper'")
                            .Fields(0)
                            .toInt();
    if (written != saves || capture.perSave.size() != saves) {
        std::fprintf(stderr, "only %d of %d saves were written (%d captured): %s\n", written, saves,
                     int(capture.perSave.size()), qPrintable(ui::script::texts().join(" / ")));
        return 1;
    }
    bench::prepareUntimed(p, run);

    bench::Times times;
    if (!bench::timeAgainstBare(server, "bench_bare", run, capture, false, &times)) return 1;
    std::printf("goods received note save of %d lines in a store of %d history lines, %d saves\n", kLines, history,
                saves);
    bench::printTimes(saves, times, capture);
    bench::closeApp(admin, server);
    return 0;
}
