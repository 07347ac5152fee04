// The medicine return's save: a sold voucher of three discounted lines found by its token, two of
// them returned (header, lines, the check of what earlier returns took, activity line and the reset
// for the next return; no printing) through the form, against the same statements run bare on the
// server, replayed as bench_counter_save replays the counter's. Prints the time per save of both,
// their ratio and the round trips per save.
//
//   bench_return_save [saves]   (default 200; starts a private MariaDB server of its own)
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchSupport.h"
#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/counters/MedicineReturn.h"
#include "tests/support/FormDriver.h"

namespace {

void seed(data::Connection& c, const QString& db) {
    c.Execute("USE `" + db + "`");
    c.Execute("INSERT INTO b_marketingofficers (MO_ID, MO_Name, Dsable) VALUES (1,'NON',0)");
    c.Execute("INSERT INTO b_disease (D_ID, D_Name, Dsable) VALUES (1,'None',0),(2,'Fever',0)");
    c.Execute("INSERT INTO b_corprates (SrN, Name, Dsable) VALUES (1,'Zeta Insurance',0)");
    c.Execute("INSERT INTO STR_itemtypes (SrNo, Hname, STRType) VALUES (1,'TABLETS','Hospital - Surgical Store')");
    c.Execute("INSERT INTO Patient_Information (P_ID,P_RegID,P_Name,P_Sof,Eby,dsable) VALUES "
              "(1000,'OPD-1000','Ali Raza','Ahmed Raza','recep',0)");
    // Sold with enough of each line for every save to take some back.
    c.Execute("INSERT INTO vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_Mo,T_Disease,T_PCondition,T_Corp,TtlAmount,"
              "GrandTtl,T_Cash,T_Cred,VcDis,GrPrDis,VcType) VALUES "
              "(1000,'TKN-1000','OPD-1000','NON','Fever','Normal','Zeta Insurance',4475,4475,4475,0,0,0,'Tavk')");
    c.Execute("INSERT INTO voucherdetail (Vocher_Mianid,SrNo,SrvType,Srvice,Rate,Trail,TrlDisc,Disc,Amount,DrComs,"
              "MedcID) VALUES (1000,1,'TABLETS','PANADOL 500MG',5,1000,0,15,4250,0,1),"
              "(1000,2,'TABLETS','AMOXIL 250MG',12.5,1000,0,20,10000,0,2),"
              "(1000,3,'TABLETS','VITAMIN C',7,1000,0,0,7000,0,3)");
}

void fillReturn(MedicineReturn* f) {
    using namespace ui::drive;
    type(f, "txtTokenNo", "1000");
    pressEnter(f, "txtTokenNo");
    clickRow(f, "FGrid", 1);
    keys(f, "FGrid", "3");
    clickRow(f, "FGrid", 2);
    keys(f, "FGrid", "2");
}

bool allReturnsWritten(data::Connection& admin, int saves, const bench::Capture& capture) {
    const int written = admin.Query("SELECT COUNT(*) FROM bench_app.vouchermaster WHERE RNF = 'RNF'").Fields(0).toInt();
    if (written == saves && capture.perSave.size() == saves) return true;
    std::fprintf(stderr, "only %d of %d returns were written (%d captured): %s\n", written, saves,
                 int(capture.perSave.size()), qPrintable(ui::script::texts().join(" / ")));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int saves = argc > 1 ? std::atoi(argv[1]) : 200;

    bench::Server server("bench-return");
    if (!server.start()) return 1;
    bench::useFolderSite(server);

    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    bench::createDatabases(admin, {"bench_app", "bench_bare"}, [&](const QString& db) { seed(admin, db); });
    bench::openApp(server, p, "bench_app", bench::cashierSession());
    auto* f = qobject_cast<MedicineReturn*>(ui::FormRegistry::open("MedVcRet"));
    if (!f) return 1;
    const bench::SilentVoucherPrints noPrints;

    const bench::Saves pass{saves, [f] { fillReturn(f); }, [f] { f->CmdSave_Click(); }};
    const bench::Capture capture = bench::captureSaves(admin, p, pass);
    if (!allReturnsWritten(admin, saves, capture)) return 1;
    bench::prepareUntimed(p, pass);

    bench::Times times;
    if (!bench::timeAgainstBare(server, "bench_bare", pass, capture, false, &times)) return 1;
    std::printf("medicine return save of 2 of 3 lines, %d saves\n", saves);
    bench::printTimes(saves, times, capture);

    bench::closeApp(admin, server);
    return 0;
}
