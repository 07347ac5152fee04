// Eight counters at once (or N): N processes, each with its own connection, save vouchers of three
// lines through the voucher counter form against one private server, all starting together. Prints
// the saves that went through, the ones refused (with their messages), the time per save, and checks
// that no serial was given twice and that every saved voucher has all its lines.
//
//   bench_counter_concurrent [processes] [saves each]   (default 8 and 200)
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/AreaForms.h"
#include "bench/BenchSupport.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherLines.h"
#include "outdoor/VoucherPrint.h"
#include "platform/data/Data.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"

namespace {

constexpr int kLines = 3;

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
    QApplication::processEvents();
    need<ui::TextBox>(f, "txtPatientID")->setText("OPD-1000");
    need<QLabel>(f, "lblSerachof")->setText("1000   -   Ali Raza  /   Ahmed Raza");
    pick(f, "CmbDrDept", "GENERAL MEDICINE");
    pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
    f->GridHead();
    const QList<outdoor::VoucherLines::Line> lines{{"1", "LABORATORY", "CBC", "400", "2", "0", "10", "720", "10"},
                                                   {"2", "RADIOLOGY", "X-RAY CHEST", "500", "1", "0", "0", "500", "10"},
                                                   {"3", "LABORATORY", "LFT", "150", "1", "0", "0", "150", "10"}};
    need<outdoor::VoucherLines>(f, "VoucherLines")->setAll(lines);
    need<ui::TextBox>(f, "txtServiceRate")->setText("150");
    need<ui::TextBox>(f, "TxtServiceDisc")->setText("0");
    need<ui::TextBox>(f, "txtTotalAmount")->setText("150");
    need<ui::TextBox>(f, "txtGrPrDis")->setText("0");
    need<ui::TextBox>(f, "txtVCDisc")->setText("0");
    type(f, "txtCash", "1370");
}

// One counter: waits for the start file, saves, prints one line per save ("ok <ms>" or
// "refused <ms> <message>").
int counter(const QString& socket, const QString& password, const QString& base, const QString& db, int saves) {
    settings::Site site;
    site.server = "localhost";
    site.socket = socket;
    site.printTarget = "folder";
    settings::setSite(site);
    ui::script::enable();
    data::ConnectionParams p;
    p.socket = socket;
    p.password = password;
    p.database = db;
    core::MainConn.Open(p);
    QDir().mkpath(base + "/work");
    core::session() = bench::cashierSession();
    core::session().CurDbName = db;
    core::session().WorkFolder = base + "/work";
    core::session().CurDateTime = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    app::registerAllForms();
    MainWindow::Show();
    auto* f = qobject_cast<VoucherCounter*>(ui::FormRegistry::open("Form1"));
    if (!f) return 1;
    const bench::SilentVoucherPrints noPrints;
    fillVoucher(f);
    const QString go = QFileInfo(base).path() + "/go";  // one for all counters, in the server's folder
    while (!QFile::exists(go)) QThread::msleep(5);
    for (int i = 0; i < saves; ++i) {
        fillVoucher(f);
        ui::script::clear();
        QElapsedTimer t;
        t.start();
        f->CmdSave_Click();
        const double ms = t.nsecsElapsed() / 1e6;
        const QStringList said = ui::script::texts();
        const bool saved = std::any_of(said.begin(), said.end(), [](const QString& s) { return s.contains("Record is saved"); });
        QStringList other;
        for (const QString& s : said)
            if (!s.contains("Are You sure") && !s.contains("Record is saved")) other << QString(s).replace('\n', ' ');
        std::printf("%s %.3f %s\n", saved ? "ok" : "refused", ms, qPrintable(other.join(" / ")));
    }
    std::fflush(stdout);
    ui::FormRegistry::closeAll();
    delete MainWindow::instance();
    core::MainConn.Close();
    return 0;
}

double at(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && QString(argv[1]) == "--counter")
        return counter(argv[2], argv[3], argv[4], argv[5], std::atoi(argv[6]));
    const int processes = argc > 1 ? std::atoi(argv[1]) : 8;
    const int saves = argc > 2 ? std::atoi(argv[2]) : 200;

    bench::Server server("bench-concurrent");
    if (!server.start()) return 1;
    data::Connection admin;
    admin.Open(server.params());
    bench::createDatabases(admin, {"bench_conc"}, [&](const QString& db) { seed(admin, db); });

    std::vector<std::unique_ptr<QProcess>> counters;
    for (int i = 0; i < processes; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--counter", server.socketPath(), server.password(), server.base() + "/c" + QString::number(i),
                  "bench_conc", QString::number(saves)});
        counters.push_back(std::move(p));
    }
    QThread::msleep(3000);  // every counter has its form open and waits
    QFile go(server.base() + "/go");
    go.open(QIODevice::WriteOnly);
    go.close();
    QElapsedTimer wall;
    wall.start();
    int saved = 0, refused = 0;
    std::vector<double> times;
    QMap<QString, int> reasons;
    for (auto& p : counters) {
        p->waitForFinished(-1);
        for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> w = line.split(' ');
            if (w.size() < 2) continue;
            times.push_back(w[1].toDouble());
            if (w[0] == "ok") {
                ++saved;
            } else {
                ++refused;
                QString why = QString::fromUtf8(line.mid(w[0].size() + w[1].size() + 2));
                why.replace(QRegularExpression("[0-9]+"), "N");
                ++reasons[why];
            }
        }
    }
    const double seconds = wall.nsecsElapsed() / 1e9;

    const int vouchers = admin.Query("SELECT COUNT(*) FROM bench_conc.vouchermaster").Fields(0).toInt();
    const int serials = admin.Query("SELECT COUNT(DISTINCT T_SrNo) FROM bench_conc.vouchermaster").Fields(0).toInt();
    const int lines = admin.Query("SELECT COUNT(*) FROM bench_conc.voucherdetail").Fields(0).toInt();
    const int short_ = admin.Query("SELECT COUNT(*) FROM bench_conc.vouchermaster M WHERE (SELECT COUNT(*) FROM "
                                   "bench_conc.voucherdetail D WHERE D.Vocher_Mianid = M.T_SrNo) <> ?",
                                   {kLines})
                           .Fields(0).toInt();
    const int orphans = admin.Query("SELECT COUNT(*) FROM bench_conc.voucherdetail D WHERE NOT EXISTS (SELECT 1 FROM "
                                    "bench_conc.vouchermaster M WHERE M.T_SrNo = D.Vocher_Mianid)")
                            .Fields(0).toInt();

    std::printf("%d counters at once, %d saves each (%d in all), %.1f s\n", processes, saves, processes * saves, seconds);
    std::printf("saved %d, refused %d (%.1f %%)\n", saved, refused, 100.0 * refused / std::max(1, saved + refused));
    for (auto it = reasons.begin(); it != reasons.end(); ++it)
        std::printf("  refused %d x: %s\n", it.value(), qPrintable(it.key()));
    std::printf("per save: median %.1f ms, 90 %% %.1f ms, 99 %% %.1f ms, longest %.1f ms\n", at(times, 0.5),
                at(times, 0.9), at(times, 0.99), at(times, 1.0));
    const bool sound = vouchers == saved && serials == vouchers && lines == kLines * vouchers && short_ == 0 &&
                       orphans == 0;
    std::printf("vouchers %d, distinct serials %d, lines %d (of %d), short vouchers %d, orphan lines %d: %s\n",
                vouchers, serials, lines, kLines * vouchers, short_, orphans, sound ? "sound" : "NOT SOUND");
    admin.Close();
    server.stop();
    return sound ? 0 : 1;
}
