// The voucher counter's save of a three-line voucher (header, multi-row lines, history events,
// activity line and the reset for the next voucher; no printing) through the form, against the same
// statements run bare on the server: the statements the save sent are taken from the server's
// general log and replayed, in order, on a second database of the same state through a plain driver
// connection, each with the values it was run with. Prints the time per save of both, their ratio
// and the round trips per save; stops with an error when a statement fails in the bare replay.
//
//   bench_counter_save [saves]   (default 200; starts a private MariaDB server of its own)
//   BENCH_SHOW=1 also lists the statements of one save and times the form's reset (Clear) alone.
//   BENCH_GRAB=<folder> saves the filled counter at 1366x768 as counter.png there at the end.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "core/startup/Globals.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherLines.h"
#include "platform/data/Data.h"
#include "platform/ui/FlexGrid.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

namespace {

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

    bench::Server server("bench-counter");
    if (!server.start()) return 1;
    bench::useFolderSite(server);

    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    bench::createDatabases(admin, {"bench_app", "bench_bare"}, [&](const QString& db) { seed(admin, db); });
    bench::openApp(server, p, "bench_app", bench::cashierSession());
    auto* f = qobject_cast<VoucherCounter*>(ui::FormRegistry::open("Form1"));
    if (!f) return 1;
    const bench::SilentVoucherPrints noPrints;

    const bench::Saves pass{saves, [f] { fillVoucher(f); }, [f] { f->CmdSave_Click(); }};
    const bench::Capture capture = bench::captureSaves(admin, p, pass);
    if (!bench::allVouchersWritten(admin, saves, capture)) return 1;
    bench::prepareUntimed(p, pass);

    bench::Times times;
    if (!bench::timeAgainstBare(server, "bench_bare", pass, capture, false, &times)) return 1;
    if (qEnvironmentVariableIsSet("BENCH_SHOW")) {
        QElapsedTimer c;
        c.start();
        for (int i = 0; i < saves; ++i) f->Clear();
        std::fprintf(stderr, "Clear alone: %.3f ms\n", c.nsecsElapsed() / 1e6 / saves);
    }

    fillVoucher(f);
    bench::grabScreen("counter");
    std::printf("counter save of 3 lines, %d saves\n", saves);
    bench::printTimes(saves, times, capture);

    bench::closeApp(admin, server);
    return 0;
}
