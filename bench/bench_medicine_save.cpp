// The medicine voucher's save of a three-line voucher (header, multi-row lines, activity line and the
// reset for the next voucher; no printing) through the form, against the same statements run bare
// on the server, replayed as bench_counter_save replays the counter's. Prints the time per save of
// both, their ratio and the round trips per save.
//
//   bench_medicine_save [saves]   (default 200; starts a private MariaDB server of its own)
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "core/startup/Globals.h"
#include "outdoor/VoucherCounter.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "outdoor/CounterLines.h"
#include "stores/counters/MedicineVoucher.h"
#include "tests/support/FormDriver.h"

namespace {

void seed(data::Connection& c, const QString& db) {
    c.Execute("USE `" + db + "`");
    c.Execute("INSERT INTO b_marketingofficers (MO_ID, MO_Name, Dsable) VALUES (1,'NON',0)");
    c.Execute("INSERT INTO b_disease (D_ID, D_Name, Dsable) VALUES (1,'None',0),(2,'Fever',0)");
    c.Execute("INSERT INTO b_depts (Dept_ID, Dept_Name, Dsable) VALUES (1,'General Medicine',0)");
    c.Execute("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dr_Comission, Dsable) VALUES "
              "(1,'Dr. Amna Khan','GENERAL MEDICINE',10,0)");
    c.Execute("INSERT INTO STR_itemtypes (SrNo, Hname, STRType) VALUES (1,'TABLETS','Hospital - Surgical Store')");
    c.Execute("INSERT INTO str_subitems (srno, ItmDES, StRType, ItmType, SaleRate, Dsable) VALUES "
              "(1,'Panadol 500mg','Hospital - Surgical Store','TABLETS',5,0),"
              "(2,'Amoxil 250mg','Hospital - Surgical Store','TABLETS',12.5,0),"
              "(3,'Vitamin C','Hospital - Surgical Store','TABLETS',7,0)");
    c.Execute("INSERT INTO Patient_Information (P_ID,P_RegID,P_Name,P_Sof,Eby,dsable) VALUES "
              "(1000,'OPD-1000','Ali Raza','Ahmed Raza','recep',0)");
}

void fillVoucher(MedicineVoucher* f) {
    using namespace ui::drive;
    need<ui::TextBox>(f, "txtPatientID")->setText("OPD-1000");
    pick(f, "CmbDrDept", "GENERAL MEDICINE");
    pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
    pick(f, "CmbSrvType", "TABLETS");
    pick(f, "cmbService", "VITAMIN C");
    const QStringList lines[] = {{"", "TABLETS", "PANADOL 500MG", "5", "2", "0", "0", "10", "10", "1"},
                                 {"", "TABLETS", "AMOXIL 250MG", "12.5", "3", "0", "0", "37.5", "10", "2"},
                                 {"", "TABLETS", "VITAMIN C", "7", "1", "0", "0", "7", "10", "3"}};
    f->GridHead();
    auto* model = need<outdoor::CounterLines>(f, "CounterLines");
    for (const QStringList& l : lines) model->append(l);
    type(f, "txtCash", "54");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int saves = argc > 1 ? std::atoi(argv[1]) : 200;

    bench::Server server("bench-medicine");
    if (!server.start()) return 1;
    bench::useFolderSite(server);

    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    bench::createDatabases(admin, {"bench_app", "bench_bare"}, [&](const QString& db) { seed(admin, db); });
    bench::openApp(server, p, "bench_app", bench::cashierSession());
    auto* f = qobject_cast<MedicineVoucher*>(ui::FormRegistry::open("MedVoucherRep"));
    if (!f) return 1;
    const bench::SilentVoucherPrints noPrints;

    const bench::Saves pass{saves, [f] { fillVoucher(f); }, [f] { f->CmdSave_Click(); }};
    const bench::Capture capture = bench::captureSaves(admin, p, pass);
    if (!bench::allVouchersWritten(admin, saves, capture)) return 1;
    bench::prepareUntimed(p, pass);

    bench::Times times;
    if (!bench::timeAgainstBare(server, "bench_bare", pass, capture, false, &times)) return 1;
    std::printf("medicine voucher save of 3 lines, %d saves\n", saves);
    bench::printTimes(saves, times, capture);

    bench::closeApp(admin, server);
    return 0;
}
