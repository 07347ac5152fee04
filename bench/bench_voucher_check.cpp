// The voucher verification over a year of vouchers (200,000 vouchers, 600,000 lines, one voucher in
// fifty wrong): the window's run (SelVcMain, both modes) against the same grouped statement run bare
// on the server through a plain driver connection (forward only, every value read). Prints the
// vouchers, the time of both and their ratio.
//
//   bench_voucher_check [runs]   (default 3; starts a private MariaDB server of its own)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "admin/VoucherCheckStore.h"
#include "admin/VoucherVerification.h"
#include "bench/BenchSupport.h"
#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"

namespace {

void seed(data::Connection& c) {
    c.Execute("INSERT INTO vouchermaster (T_SrNo, T_PRegNo, T_Date, TtlAmount, GrandTtl, VcStatus) SELECT seq, "
              "CONCAT('OPD-', seq MOD 5000), '2017-01-01' + INTERVAL (seq MOD 365) DAY + INTERVAL (seq MOD 600) MINUTE, "
              "IF(seq MOD 50 = 0, 1501, 1500), IF(seq MOD 3 = 0, 1470, 1500), 'Posted' FROM seq_1_to_200000");
    c.Execute("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, Amount, MnVcDisc) "
              "SELECT v.seq, l.seq, CONCAT('Service ', l.seq), 500, IF(v.seq MOD 3 = 0, 10, 0) "
              "FROM seq_1_to_200000 v, seq_1_to_3 l");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    bench::Server server("bench-vccheck");
    if (!server.start()) return 1;
    data::ConnectionParams p = server.params();
    {
        data::Connection admin;
        admin.Open(p);
        admin.Execute("DROP DATABASE IF EXISTS bench_vccheck");
        schema::createYearDatabase(admin, "bench_vccheck");
        admin.Execute("USE bench_vccheck");
        QElapsedTimer t;
        t.start();
        seed(admin);
        std::printf("seeded in %.1f s\n", t.elapsed() / 1000.0);
    }
    p.database = "bench_vccheck";
    core::MainConn.Open(p);
    QSqlDatabase db = bench::openBare(server, "bench_vccheck");
    if (!db.isOpen()) return 1;

    ui::script::enable();  // " Completed" answered by itself
    VoucherVerification form;
    form.Form_Load();
    const QDate from(2017, 1, 1), to(2017, 12, 31);
    form.findChild<ui::DateBox*>("DTP1")->setValue(from);
    form.findChild<ui::DateBox*>("DTP2")->setValue(to);

    for (auto mode : {admin::VoucherCheck::Amount, admin::VoucherCheck::Disc}) {
        const bool disc = mode == admin::VoucherCheck::Disc;
        form.findChild<QRadioButton*>(disc ? "OptDisc" : "OptAmnt")->setChecked(true);
        qint64 best = -1, bestBare = -1;
        int listed = 0, rows = 0;
        for (int r = 0; r < runs; ++r) {
            form.findChild<QLineEdit*>("txtPrblm")->clear();
            form.findChild<QLineEdit*>("txtAmount")->setText("0");
            QElapsedTimer clock;
            clock.start();
            form.SelVcMain();
            const qint64 ns = clock.nsecsElapsed();
            best = best < 0 ? ns : std::min(best, ns);
            listed = int(form.findChild<QLineEdit*>("txtAmount")->text().count('+'));

            clock.restart();
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.prepare(admin::VoucherCheckStatement(mode));
            q.addBindValue(QDateTime(from, QTime(0, 0)));
            q.addBindValue(QDateTime(to.addDays(1), QTime(0, 0)));
            if (!q.exec()) {
                std::fprintf(stderr, "bare: %s\n", qPrintable(q.lastError().text()));
                return 1;
            }
            rows = 0;
            qint64 sink = 0;
            while (q.next()) {
                for (int c = 0; c < 4; ++c) sink += q.value(c).isNull() ? 0 : 1;
                ++rows;
            }
            const qint64 bareNs = clock.nsecsElapsed();
            bestBare = bestBare < 0 ? bareNs : std::min(bestBare, bareNs);
            core::MainConn.Execute("DELETE FROM Temp_Disc");
        }
        std::printf("%-6s %7d vouchers %6d listed  window %8.1f ms  bare %8.1f ms  ratio %.2f\n",
                    disc ? "Disc" : "Amount", rows, listed, best / 1e6, bestBare / 1e6, double(best) / double(bestBare));
    }
    core::MainConn.Close();
    bench::closeBare(db);
    return 0;
}
