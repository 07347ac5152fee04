// The doctor's voucher's reset after every save: Clear refills the patient-name list with every
// active patient (100,000 here) in one statement. Times Clear on the form against the list's bare
// statement on a plain driver connection (forward only, every value read), in turns, and prints both
// with their ratio.
//
//   bench_doctor_voucher_clear [runs]   (default 5; starts a private MariaDB server of its own)
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "schema/YearDb.h"
#include "stores/counters/ConsultationVoucher.h"

namespace {

qint64 median(std::vector<qint64> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    bench::Server server("bench-drvc");
    if (!server.start()) return 1;
    data::ConnectionParams p = server.params();
    {
        data::Connection admin;
        admin.Open(p);
        admin.Execute("DROP DATABASE IF EXISTS bench_drvc");
        schema::createYearDatabase(admin, "bench_drvc");
        admin.Execute("USE bench_drvc");
        admin.Execute("INSERT INTO Patient_Information (P_ID, P_RegID, P_Name, P_Sof, P_Adress, Dsable) SELECT seq, "
                      "CONCAT('OPD-', seq), CONCAT('Patient ', seq), 'Father Name', 'Street 4, City', 0 "
                      "FROM seq_1_to_100000");
        admin.Execute("INSERT INTO Patient_Information (P_ID, P_RegID, P_Name, Dsable) SELECT seq, CONCAT('OPD-', seq), "
                      "CONCAT('Gone ', seq), 1 FROM seq_100001_to_105000");
    }
    p.database = "bench_drvc";
    core::MainConn.Open(p);
    core::session().CurUser = "bench";

    QSqlDatabase db = bench::openBare(server, "bench_drvc");
    if (!db.isOpen()) return 1;
    auto bare = [&] {
        QElapsedTimer clock;
        clock.start();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec("select * from Patient_Information WHERE Dsable = 0")) {
            std::fprintf(stderr, "bare: %s\n", qPrintable(q.lastError().text()));
            std::exit(1);
        }
        const int cols = q.record().count();
        qint64 sink = 0, rows = 0;
        while (q.next()) {
            for (int c = 0; c < cols; ++c) sink += q.value(c).isNull() ? 0 : 1;
            ++rows;
        }
        if (rows != 100000) std::exit(1);
        return clock.nsecsElapsed();
    };

    ConsultationVoucher form;
    form.Load();
    auto* names = form.findChild<QComboBox*>("cmbPatName");
    std::vector<qint64> formNs, bareNs;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        form.Clear();
        formNs.push_back(clock.nsecsElapsed());
        if (names->count() != 100000) {
            std::fprintf(stderr, "the list holds %d names\n", names->count());
            return 1;
        }
        bareNs.push_back(bare());
    }
    const double f = median(formNs) / 1e6, b = median(bareNs) / 1e6;
    std::printf("Clear with 100000 active patients, median of %d: form %.1f ms, bare list statement %.1f ms, "
                "ratio %.2f\n",
                runs, f, b, f / b);
    core::MainConn.Close();
    bench::closeBare(db);
    return 0;
}
