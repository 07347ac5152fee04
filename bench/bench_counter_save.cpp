// The voucher counter's save of a three-line voucher (header, multi-row lines, history events,
// activity line and the reset for the next voucher; no printing) through the form, against the same
// statements run bare on the server: the statements the save sent are taken from the server's
// general log and replayed, in order, on a second database of the same state through a plain driver
// connection. Prints the time per save of both, their ratio and the round trips per save.
//
//   bench_counter_save [saves]   (default 200; starts a private MariaDB server of its own)
//   BENCH_SHOW=1 also lists the statements of one save and times the form's reset (Clear) alone.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/AreaForms.h"
#include "core/Globals.h"
#include "core/MainWindow.h"
#include "outdoor/Form1.h"
#include "platform/data/Data.h"
#include "platform/localdb/LocalServer.h"
#include "platform/report/Output.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"
#include "tests/support/FormDriver.h"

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

void fillVoucher(Form1* f) {
    using namespace ui::drive;
    f->txtPatientID->setText("OPD-1000");
    f->lblSerachof->setText("1000   -   Ali Raza  /   Ahmed Raza");
    pick(f, "CmbDrDept", "GENERAL MEDICINE");
    pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
    const QStringList lines[] = {{"1", "LABORATORY", "CBC", "400", "2", "0", "10", "720", "10"},
                                 {"2", "RADIOLOGY", "X-RAY CHEST", "500", "1", "0", "0", "500", "10"},
                                 {"3", "LABORATORY", "LFT", "150", "1", "0", "0", "150", "10"}};
    f->GridHead();
    for (const QStringList& l : lines) {
        const int r = f->FGrid->Rows();
        f->FGrid->setRows(r + 1);
        for (int c = 0; c < l.size(); ++c) f->FGrid->setTextMatrix(r, c, l[c]);
        f->LineCount = short(r);
    }
    f->txtServiceRate->setText("150");
    f->TxtServiceDisc->setText("0");
    f->txtTotalAmount->setText("150");
    f->txtGrPrDis->setText("0");
    f->txtVCDisc->setText("0");
    type(f, "txtCash", "1370");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int saves = argc > 1 ? std::atoi(argv[1]) : 200;

    QTemporaryDir base(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/bench-counter-XXXXXX") : QDir::tempPath() + "/bench-counter-XXXXXX");
    localdb::Options o;
    o.dataDir = base.path() + "/db";
    o.password = settings::Site().password;
    o.fast = true;
    localdb::Server server(o);
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    settings::Site site;
    site.server = "localhost";
    site.socket = server.socketPath();
    site.printTarget = "folder";
    settings::setSite(site);
    report::setPrintTarget({report::PrintTarget::Folder, base.path() + "/spool", QString()});
    ui::script::enable();  // every prompt takes its default button (Yes)

    data::ConnectionParams p;
    p.socket = server.socketPath();
    p.user = "root";
    p.password = o.password;
    data::Connection admin;
    admin.Open(p);
    for (const QString& db : {QStringLiteral("bench_app"), QStringLiteral("bench_bare")}) {
        admin.Execute("DROP DATABASE IF EXISTS " + db);
        schema::createYearDatabase(admin, db);
        seed(admin, db);
    }

    p.database = "bench_app";
    core::MainConn.Open(p);
    core::CurDbName = "bench_app";
    core::CurUser = "recep";
    core::RightVcBilled = core::RightVcCash = true;
    core::YearOpen = 1;
    core::CurFYear = "2017-2018";
    core::SessionLogID = 7;
    core::DiscForAllValue = "0";
    core::CurDateTime = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    QDir().mkpath(base.path() + "/work");
    core::WorkFolder = base.path() + "/work";
    app::registerAllForms();
    MainWindow::Show();
    auto* f = qobject_cast<Form1*>(ui::FormRegistry::open("Form1"));
    if (!f) return 1;
    outdoor::testhooks::printVoucher = [](double, bool) {};

    // Capture: the statements of one pass of saves, from the server's general log.
    const qint64 thread = core::MainConn.serverThreadId();
    admin.Execute("SET GLOBAL log_output='TABLE'");
    admin.Execute("TRUNCATE TABLE mysql.general_log");
    for (int i = 0; i < saves; ++i) {
        fillVoucher(f);
        ui::script::clear();
        admin.Execute("SET GLOBAL general_log=1");
        f->CmdSave_Click();
        admin.Execute("SET GLOBAL general_log=0");
    }
    QStringList statements;
    int prepares = 0;
    {
        data::Recordset rs = admin.Query("SELECT command_type, argument FROM mysql.general_log WHERE thread_id=?",
                                         {thread});
        for (; !rs.eof(); rs.MoveNext()) {
            const QString kind = rs.Fields(0).toString();
            if (kind == "Query" || kind == "Execute") statements << rs.Fields(1).toString();
            if (kind == "Prepare") ++prepares;
        }
    }
    if (qEnvironmentVariableIsSet("BENCH_SHOW"))
        for (int i = 0; i < statements.size() / saves; ++i) std::fprintf(stderr, "%s\n", qPrintable(statements[i].left(160)));
    const int written = admin.Query("SELECT COUNT(*) FROM bench_app.vouchermaster").Fields(0).toInt();
    if (written != saves) {
        std::fprintf(stderr, "only %d of %d saves were written: %s\n", written, saves,
                     qPrintable(ui::script::texts().join(" / ")));
        return 1;
    }

    // The form, timed: the same number of saves again (filling the form is not timed).
    qint64 sentTotal = 0;
    qint64 formNs = 0;
    QElapsedTimer t;
    for (int i = 0; i < saves; ++i) {
        fillVoucher(f);
        ui::script::clear();
        const qint64 before = data::statementCount();
        t.start();
        f->CmdSave_Click();
        formNs += t.nsecsElapsed();
        sentTotal += data::statementCount() - before;
    }
    const double formMs = formNs / 1e6;
    if (qEnvironmentVariableIsSet("BENCH_SHOW")) {
        QElapsedTimer c;
        c.start();
        for (int i = 0; i < saves; ++i) f->Clear();
        std::fprintf(stderr, "Clear alone: %.3f ms\n", c.nsecsElapsed() / 1e6 / saves);
    }
    const double sent = double(sentTotal) / saves;

    // Bare: the captured statements on a plain driver connection to a database in the first state.
    double bareMs = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "bare");
        db.setConnectOptions("UNIX_SOCKET=" + server.socketPath());
        db.setUserName("root");
        db.setPassword(o.password);
        db.setDatabaseName("bench_bare");
        if (!db.open()) {
            std::fprintf(stderr, "bare connection: %s\n", qPrintable(db.lastError().text()));
            return 1;
        }
        QSqlQuery q(db);
        q.exec("SET SESSION sql_mode='NO_AUTO_VALUE_ON_ZERO'");
        int failed = 0;
        t.start();
        for (const QString& s : statements) {
            if (!q.exec(s)) ++failed;
            while (q.next()) {
            }
        }
        bareMs = t.nsecsElapsed() / 1e6;
        if (failed) std::fprintf(stderr, "%d bare statements failed\n", failed);
    }
    QSqlDatabase::removeDatabase("bare");

    std::printf("counter save of 3 lines, %d saves\n", saves);
    std::printf("  through the form: %.3f ms per save\n", formMs / saves);
    std::printf("  bare statements:  %.3f ms per save\n", bareMs / saves);
    std::printf("  ratio:            %.2f\n", formMs / bareMs);
    std::printf("  statements:       %.1f per save (%.1f counted by the program), %.1f of them prepared first\n",
                double(statements.size()) / saves, sent, double(prepares) / saves);

    ui::FormRegistry::closeAll();
    delete MainWindow::instance();
    core::MainConn.Close();
    admin.Close();
    server.stop();
    return 0;
}
