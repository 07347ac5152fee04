// The surgical store's requisition save of a 20-line document (header, lines, stock moves, activity
// line and the reset for the next document) through the form, against the same statements run bare
// on the server: the statements the save sent are taken from the server's general log and replayed,
// in order, on a second database of the same state through a plain driver connection, each with the
// values it was run with. Prints the time per save of both, their ratio, the client CPU of the save
// and of entering the 20 lines, and the round trips per save; stops with an error when a statement
// fails in the bare replay.
//
//   bench_store_issue_save [saves]   (default 100; starts a private MariaDB server of its own)
//   BENCH_GRAB=<folder> saves a filled requisition at 1366x768 as store_requisition.png there at the end.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"

namespace {

constexpr int kLines = 20;

QString medicine(int i) { return QString("Medicine %1").arg(i, 2, 10, QChar('0')); }

// 20 medicines of one type with stock enough for every save, a ward to issue to.
void seed(data::Connection& c, const QString& db) {
    c.Execute("USE `" + db + "`");
    c.Execute("INSERT INTO b_medicinetype (CodeID, Item_Types, Enterydate, LoginName) VALUES "
              "(1000,'Tablets','2026-01-01','admin')");
    c.Execute("INSERT INTO b_unit (Unit_ID, Unit_Name, Enterydate, LoginName) VALUES (1000,'Strip','2026-01-01','admin')");
    c.Execute("INSERT INTO Supplier (Sname, ContactNo, Addrs, Stype, LogName, Enterydate) VALUES "
              "('Surgical Ward','','','Client','admin','2026-01-01')");
    for (int i = 0; i < kLines; ++i)
        c.Execute("INSERT INTO items (Item_Code, Item_Name, Item_Type, Item_Unit, Pur_Price, Sale_Price, Item_OpStock, "
                  "Item_CurStock, MinStock, Dsable, EnteryDate, LoginName) VALUES "
                  "(?,?,'TABLETS','STRIP',2,2.5,1000000,0,10,0,'2026-01-01','admin')",
                  {1000 + i, medicine(i)});
}

// The ward's own number of the requisition, one of its own each time.
void fillDocument(QWidget* f, int serial) {
    using namespace ui::drive;
    pick(f, "CmbTranscation", "Out");
    pick(f, "CmbClients", "SURGICAL WARD");
    for (int i = 0; i < kLines; ++i) {
        pick(f, "CmbItemType", "TABLETS");
        pick(f, "CmbDescption", medicine(i).toUpper());
        type(f, "txtQty", QString::number(1 + i % 5));
        pressEnter(f, "txtQty");
    }
    type(f, "txtSrNo", "R-" + QString::number(serial));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int saves = argc > 1 ? std::atoi(argv[1]) : 100;

    bench::Server server("bench-store-issue");
    if (!server.start()) return 1;
    bench::useFolderSite(server);

    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    bench::createDatabases(admin, {"bench_app", "bench_bare"}, [&](const QString& db) { seed(admin, db); });
    bench::openApp(server, p, "bench_app",
                   core::Session{.CurUser = "storekeeper", .SessionLogID = 7, .CurFYear = "2017-2018", .YearOpen = 1});
    QWidget* f = ui::FormRegistry::open("Srg_Requistion");
    if (!f) return 1;

    int serial = 0;
    const bench::Saves pass{saves, [f, &serial] { fillDocument(f, ++serial); },
                            [f] {
                                ui::script::answer(ui::vbYes);
                                ui::drive::click(f, "cmdSAVE");
                            }};
    ui::script::clear();
    const bench::Capture capture = bench::captureSaves(admin, p, pass);
    const int written = admin.Query("SELECT COUNT(*) FROM bench_app.trancation_master").Fields(0).toInt();
    const int lines = admin.Query("SELECT COUNT(*) FROM bench_app.trancation_detail").Fields(0).toInt();
    if (written != saves || lines != saves * kLines || capture.perSave.size() != saves) {
        std::fprintf(stderr, "only %d of %d documents (%d of %d lines) were written (%d captured): %s\n", written, saves,
                     lines, saves * kLines, int(capture.perSave.size()), qPrintable(ui::script::texts().join(" / ")));
        return 1;
    }
    bench::prepareUntimed(p, pass);

    bench::Times times;
    if (!bench::timeAgainstBare(server, "bench_bare", pass, capture, false, &times)) return 1;

    fillDocument(f, ++serial);
    bench::grabScreen("store_requisition");
    std::printf("store requisition save of %d lines, %d saves\n", kLines, saves);
    bench::printTimes(saves, times, capture);

    bench::closeApp(admin, server);
    return 0;
}
