// The archived accounts browser over a book of a year's size (3,000 accounts under 30 main and 300
// control codes, 300,000 transaction lines, one busy account holding 20,000 of them): the ledger of
// the busy account and the trial balance, each through the window's buttons (the run, its counter,
// the viewer reading and showing the rows), against the same statements run bare on the server
// through a plain driver connection (the lock, the transaction, the statements, every row read).
// Prints the rows, the best time of each (and of the store's run and read alone) and the ratios.
//
//   bench_archived_books [runs]   (default 3; starts a private MariaDB server of its own)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "accounts/archived/ArchivedBookStore.h"
#include "bench/BenchSupport.h"
#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"

namespace {

const char* const kBook = "bench_book0708";

void seed(data::Connection& c) {
    c.Execute("INSERT INTO tblmaincode (MAINCODE, MAINCODEDESC) SELECT LPAD(seq, 2, '0'), CONCAT('Main ', seq) "
              "FROM seq_1_to_30");
    c.Execute("INSERT INTO tblcontrolcode (MAINCODE, CONTROLCODE, CONTROLCODEDESC) SELECT LPAD(1 + seq DIV 10, 2, '0'), "
              "LPAD(1 + seq MOD 10, 2, '0'), CONCAT('Control ', seq) FROM seq_0_to_299");
    c.Execute("INSERT INTO tblsubcode (MAINCODE, CONTROLCODE, SUBCODE, SUBCODEDESC, OPDR, OPCR) SELECT "
              "LPAD(1 + seq DIV 100, 2, '0'), LPAD(1 + (seq DIV 10) MOD 10, 2, '0'), LPAD(1 + seq MOD 10, 4, '0'), "
              "CONCAT('Account ', seq), IF(seq MOD 2 = 0, 1000, 0), IF(seq MOD 2 = 1, 500, 0) FROM seq_0_to_2999");
    // Every fifteenth line on the busy account 01-01-0001, the others spread over all accounts.
    c.Execute("INSERT INTO tbltransaction (MAINCODE, CTRLCODE, SUBCODE, VDATE, TYPE, DOCNO, entno, DOCDESC, DEBIT, "
              "CREDIT, Eby) SELECT IF(seq MOD 15 = 0, '01', LPAD(1 + (seq MOD 3000) DIV 100, 2, '0')), "
              "IF(seq MOD 15 = 0, '01', LPAD(1 + ((seq MOD 3000) DIV 10) MOD 10, 2, '0')), "
              "IF(seq MOD 15 = 0, '0001', LPAD(1 + seq MOD 10, 4, '0')), '2007-07-01' + INTERVAL (seq MOD 365) DAY, "
              "IF(seq MOD 2 = 0, 'JV', 'CPV'), seq DIV 3, LPAD(seq MOD 3, 3, '0'), CONCAT('Narration of line ', seq), "
              "IF(seq MOD 2 = 0, 250.50, 0), IF(seq MOD 2 = 1, 120.25, 0), 'accounts' FROM seq_1_to_300000");
}

void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// One bare run: the lock taken and given back, the transaction's statements, then every row read.
qint64 bare(QSqlDatabase& db, const QStringList& statements, const QVariantList& binds, const QString& read,
            int& rows) {
    QElapsedTimer clock;
    clock.start();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.exec(QString("SELECT GET_LOCK('%1.LedgerMaster.Status', 0)").arg(kBook));
    q.exec("START TRANSACTION");
    for (const QString& sql : statements) {
        q.prepare(sql);
        if (sql.contains('?'))
            for (const QVariant& v : binds) q.addBindValue(v);
        if (!q.exec()) std::fprintf(stderr, "bare: %s\n", qPrintable(q.lastError().text()));
    }
    q.exec("COMMIT");
    q.exec(read);
    rows = 0;
    qint64 sink = 0;
    const int cols = q.record().count();
    while (q.next()) {
        for (int c = 0; c < cols; ++c) sink += q.value(c).isNull() ? 0 : 1;
        ++rows;
    }
    q.exec(QString("SELECT RELEASE_LOCK('%1.LedgerMaster.Status')").arg(kBook));
    return clock.nsecsElapsed() + (sink < 0 ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    bench::Server server("bench-archived");
    if (!server.start()) return 1;
    data::ConnectionParams p = server.params();
    data::Connection admin;
    admin.Open(p);
    admin.Execute("DROP DATABASE IF EXISTS bench_arcyear");
    schema::createYearDatabase(admin, "bench_arcyear");
    admin.Execute(QString("DROP DATABASE IF EXISTS %1").arg(kBook));
    schema::createArchivedBook(admin, kBook);
    admin.Execute(QString("USE %1").arg(kBook));
    QElapsedTimer t;
    t.start();
    seed(admin);
    std::printf("seeded in %.1f s\n", t.elapsed() / 1000.0);

    ui::script::enable();
    core::Session session;
    session.CurUser = "accounts";
    bench::openApp(server, p, "bench_arcyear", session);
    data::ConnectionParams bookParams = server.params();
    bookParams.database = kBook;
    core::OldConn0708.Open(bookParams);
    QSqlDatabase db = bench::openBare(server, kBook);
    if (!db.isOpen()) return 1;
    QSqlQuery setup(db);
    setup.exec("SET SESSION sql_mode='NO_AUTO_VALUE_ON_ZERO,NO_ENGINE_SUBSTITUTION'");

    QWidget* form = ui::FormRegistry::open("Ac_Others");
    const QStringList codes{"01", "01", "0001"};
    const char* const boxes[] = {"txt071", "txt072", "txt073"};
    for (int i = 0; i < 3; ++i) form->findChild<QLineEdit*>(boxes[i])->setText(codes[i]);
    settle();

    struct Job {
        const char* what;
        const char* button;
        const char* viewer;
        QStringList statements;
        QVariantList binds;
        QString read;
    } jobs[] = {
        {"ledger", "Command1", "Ac_Other_Ledger",
         {"delete from LedgerMaster", accounts::ArchivedBookStore::ledgerStatement()},
         {"01", "01", "0001", "01", "01", "0001", "01", "01", "0001"}, "Select * from ledgermaster "},
        {"trial balance", "Command5", "Ac_Rpt_TrailBalanceOTH", accounts::ArchivedBookStore::trialBalanceStatements(),
         {}, "Select * from tblsubcode where CurBal <> 0 "},
    };
    for (const Job& job : jobs) {
        qint64 best = -1, bestBare = -1, bestStore = -1;
        int rows = 0;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer clock;
            clock.start();
            form->findChild<QPushButton*>(job.button)->click();
            settle();
            const qint64 ns = clock.nsecsElapsed();
            best = best < 0 ? ns : std::min(best, ns);
            if (QWidget* v = ui::FormRegistry::instance(job.viewer)) v->close();
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

            // The store's run and read alone, without the window and its viewer.
            clock.restart();
            const accounts::ArchivedBookStore book(accounts::kFirstBookTag);
            if (job.viewer == QString("Ac_Other_Ledger")) {
                book.buildLedger("01", "01", "0001");
                book.ledgerRows();
            } else {
                book.runTrialBalance();
                book.balanceRows();
            }
            const qint64 storeNs = clock.nsecsElapsed();
            bestStore = bestStore < 0 ? storeNs : std::min(bestStore, storeNs);

            const qint64 bareNs = bare(db, job.statements, job.binds, job.read, rows);
            bestBare = bestBare < 0 ? bareNs : std::min(bestBare, bareNs);
        }
        std::printf("%-14s %7d rows  window %8.1f ms  store %8.1f ms  bare %8.1f ms  ratio %.2f (store %.2f)\n",
                    job.what, rows, best / 1e6, bestStore / 1e6, bestBare / 1e6, double(best) / double(bestBare),
                    double(bestStore) / double(bestBare));
    }
    if (!ui::script::texts().isEmpty()) std::printf("boxes: %s\n", qPrintable(ui::script::texts().join(" | ")));
    core::OldConn0708.Close();
    bench::closeBare(db);
    bench::closeApp(admin, server);
    return 0;
}
