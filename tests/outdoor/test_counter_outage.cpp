// The voucher counter through a server outage, on a server of this suite's own: a restart that cuts
// the steps after a save's commit leaves the open form saving once the server is back (its lists
// filled again by themselves, no New pressed), and a server frozen during a save fails it within the
// read time-out and a second or two, storing nothing, the next save after it wakes going through.
#include <algorithm>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "app/AreaForms.h"
#include "core/mainwindow/MainWindow.h"
#include "core/services/ErrorLog.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherCounter.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/PrivateServer.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

const QString kDb = "hos_outage";
const QString kPrompt = "         Are You sure to save  record";
const QString kSaved = "         Record is saved";
const QString kListsAway =
    "The database server cannot be reached, so the lists of this window are empty. They are filled again as soon "
    "as the server is back.";
constexpr int kReadTimeout = 2;  // seconds: the site's read_timeout, short

// The counter's lists that the clearing fills from the masters.
const QStringList kLists = {"CmbCorporates", "cmbMarketingOff", "cmbDiseases", "CmbSrvType",
                            "CmbWards",      "CmbDrDept",       "cmbArea"};

class Prints : public outdoor::VoucherPrintSink {
public:
    Prints() { outdoor::setVoucherPrintSink(this); }
    ~Prints() override { outdoor::setVoucherPrintSink(nullptr); }
    void print(double serial, bool) override { serials << serial; }
    QList<double> serials;
};

class CounterOutage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        logs = new QTemporaryDir;
        qputenv("XDG_DATA_HOME", logs->path().toLocal8Bit());  // the workstation's own logs
        server = new testdb::PrivateServer;
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        data::Connection c;
        c.Open(server->socket(QString()));
        schema::createYearDatabase(c, kDb);
    }
    static void TearDownTestSuite() {
        core::MainConn.Close();
        server->thaw();
        server->stop();
        delete server;
        delete logs;
        server = nullptr;
    }

    void SetUp() override {
        core::resetSession();
        for (const char* t : {"vouchermaster", "voucherdetail", "PateintHistory", "loginprofile", "ErrorLog",
                              "Patient_Information", "b_servicetype", "b_service", "b_depts", "b_doctors", "b_areas",
                              "b_marketingofficers", "b_disease", "str_clients", "b_corprates"})
            admin().Execute(QString("TRUNCATE TABLE ") + t);
        admin().Execute("INSERT INTO b_servicetype (St_Id, St_Name, Dsable) VALUES (1,'EXAMINATION FEE',0),"
                        "(2,'LABORATORY',0)");
        admin().Execute("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, SrvCat, Dsable) VALUES "
                        "(1,'Consultation Fee',150,'EXAMINATION FEE','Outdoor',0),(2,'CBC',400,'LABORATORY','Outdoor',0)");
        admin().Execute("INSERT INTO b_depts (Dept_ID, Dept_Name, Dsable) VALUES (1,'General Medicine',0)");
        admin().Execute("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dr_ConsltFee, Dr_Comission, Dsable) VALUES "
                        "(1,'Dr. Amna Khan','GENERAL MEDICINE',300,10,0)");
        admin().Execute("INSERT INTO b_areas (Ar_ID, Ar_Name, Dsable) VALUES (1,'City',0),(2,'Cantt',0)");
        admin().Execute("INSERT INTO b_marketingofficers (MO_ID, MO_Name, Dsable) VALUES (1,'NON',0),(2,'Asif Raza',0)");
        admin().Execute("INSERT INTO b_disease (D_ID, D_Name, Dsable) VALUES (1,'None',0),(2,'Fever',0)");
        admin().Execute("INSERT INTO str_clients (SrNo, CName, ClntType, STRType, Dsable) VALUES "
                        "(1,'OPD Ward','Dept','Hospital',0)");
        admin().Execute("INSERT INTO b_corprates (SrN, Name, Dsable) VALUES (1,'Zeta Insurance',0)");
        for (int id : {1000, 1001})
            admin().Execute("INSERT INTO Patient_Information (P_ID,P_RegID,P_Name,P_Sof,P_Age,P_AgeCal,P_Sex,"
                            "P_Adress,Eby,dsable,WSD) VALUES (?,?,'Ali Raza','Ahmed Raza',30,'Year','Male','Street 1',"
                            "'recep',0,'S / O')",
                            {id, "OPD-" + QString::number(id)});
        QFile::remove(core::LocalErrorLogPath());
        QFile::remove(core::LocalActivityLogPath());
        core::MainConn.Open(server->tcp(kDb, kReadTimeout));
        core::session().CurDbName = kDb;
        core::session().WorkFolder = work.path();
        core::session().WorkstationID = "TESTPC";
        core::session().DiscForAllValue = "0";
        outdoorfx::signIn();
        app::registerAllForms();
        ui::script::clear();
    }
    void TearDown() override {
        server->thaw();
        ui::script::onShown(nullptr);
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete MainWindow::instance();
        ui::script::clear();
        adminConn.reset();
    }

    // A connection of the test's own for setting up and reading back, opened anew after a restart.
    data::Connection& admin() {
        if (!adminConn || !adminConn->linked()) {
            adminConn = std::make_unique<data::Connection>();
            adminConn->Open(server->socket(kDb));
        }
        return *adminConn;
    }
    QVariant scalar(const QString& sql) {
        data::Recordset rs = admin().Query(sql);
        return rs.eof() ? QVariant() : rs.Fields(0);
    }
    int count(const QString& table) { return scalar("SELECT COUNT(*) FROM " + table).toInt(); }
    static QString localLog(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    VoucherCounter* open() {
        if (!MainWindow::instance()) MainWindow::Show();
        auto* f = qobject_cast<VoucherCounter*>(ui::FormRegistry::open("Form1"));
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        ui::script::clear();
        return f;
    }
    static QMap<QString, QStringList> lists(QWidget* f) {
        QMap<QString, QStringList> out;
        for (const QString& l : kLists) out[l] = items(f, l);
        return out;
    }
    // A voucher as the cashier enters it: the patient looked up, the header's choices, one
    // consultation, its cash.
    static void enterVoucher(QWidget* f, int patient) {
        lookUp(f, patient);
        enterRest(f);
    }
    static void lookUp(QWidget* f, int patient) {
        type(f, "txtPatid", QString::number(patient));
        pressEnter(f, "txtPatid");
        QApplication::processEvents();  // the cashier's pause before the next pick
    }
    static void enterRest(QWidget* f) {
        pick(f, "cmbPatCondition", "Normal");
        pick(f, "CmbCorporates", "None");
        pick(f, "CmbSrvType", "EXAMINATION FEE");
        pick(f, "cmbService", "CONSULTATION FEE");
        type(f, "txtTrails", "1");
        pressEnter(f, "txtTrails");
        type(f, "txtCash", "150");
    }
    static void save(QWidget* f) {
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
    }
    // The header columns a save takes from the lists, of the voucher with that patient.
    QStringList listColumns(const QString& patient) {
        data::Recordset rs = admin().Query(
            "SELECT T_Mo, T_Disease, T_PCondition, T_Corp, Ward, Location, VcType FROM vouchermaster WHERE T_PRegNo = ?", {patient});
        if (rs.eof()) return {};
        QStringList out;
        for (int i = 0; i < rs.FieldCount(); ++i) out << rs.Fields(i).toString();
        return out;
    }

    // After voucher 1000: the next one through the same open form, its lists as full as before the
    // outage, stored with the same choices.
    void saveTheNextVoucher(QWidget* f, const QMap<QString, QStringList>& full) {
        ui::script::clear();
        lookUp(f, 1001);
        EXPECT_EQ(lists(f), full);
        enterRest(f);
        save(f);
        EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
        EXPECT_EQ(count("vouchermaster"), 2);
        EXPECT_EQ(listColumns("OPD-1001"), listColumns("OPD-1000")) << "the same choices as before the outage";
    }

    static QTemporaryDir* logs;
    static testdb::PrivateServer* server;
    std::unique_ptr<data::Connection> adminConn;
    QTemporaryDir work;
    Prints prints;
};

QTemporaryDir* CounterOutage::logs = nullptr;
testdb::PrivateServer* CounterOutage::server = nullptr;

}  // namespace

TEST_F(CounterOutage, ARestartAfterTheCommitLeavesTheOpenFormSavingWithItsListsFull) {
    VoucherCounter* f = open();
    const QMap<QString, QStringList> full = lists(f);
    ASSERT_EQ(full["cmbDiseases"], (QStringList{"FEVER", "NONE"}));
    ASSERT_EQ(full["CmbCorporates"], (QStringList{"None", "ZETA INSURANCE"}));

    // The server goes down while "saved" is on the screen: the activity line and the clearing (with
    // its lists) find it away.
    enterVoucher(f, 1000);
    ui::script::onShown([&](const ui::ShownMessage& m) {
        if (m.text == kSaved) ASSERT_TRUE(server->stop());
    });
    save(f);
    ui::script::onShown(nullptr);
    const QStringList during = ui::script::texts();
    EXPECT_EQ(during.count(kListsAway), 1) << during.join(" / ").toStdString();
    EXPECT_FALSE(during.contains("Fill form completely"));
    EXPECT_TRUE(items(f, "cmbDiseases").isEmpty()) << "nothing to show while the server is away";
    QString error;
    ASSERT_TRUE(server->start(&error)) << error.toStdString();
    EXPECT_EQ(count("vouchermaster"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM loginprofile WHERE Operations LIKE 'Saved%'").toInt(), 0);
    EXPECT_TRUE(localLog(core::LocalActivityLogPath()).contains("Saved - Token - TKN-1000 - Patient - OPD-1000"))
        << "the activity line is kept on the workstation";

    // Back: left alone, the form has its lists full again within seconds; the next voucher goes
    // through the same form at the first save, no New pressed.
    EXPECT_TRUE(testdb::idleUntil([&] { return lists(f) == full; }, 4000)) << "with no action of the cashier";
    saveTheNextVoucher(f, full);
    EXPECT_EQ(listColumns("OPD-1001"), (QStringList{"", "NONE", "Normal", "None", "N/A", "Tavk", "Tavk"}));
    EXPECT_EQ(lists(f), full);
    EXPECT_EQ(prints.serials, (QList<double>{1000, 1001}));
}

// The failure within read_timeout and a second or two, wherever in the save the server freezes:
// nothing of it stored, the error row on the workstation, and the next save after it wakes goes through.
TEST_F(CounterOutage, AServerFrozenDuringASaveFailsItInTimeAndTheNextSaveGoesThrough) {
    struct Case {
        const char* where;
        bool inTransaction;  // frozen while the save's insert waits inside its transaction
        QStringList says;  // one of them
    };
    const Case cases[] = {
        // Frozen at the statement's run, or at its preparing (then nothing of it reached the server).
        {"before the transaction", false, {"It was not run again", "It was not carried out"}},
        {"inside the transaction", true, {"inside a transaction"}},
    };
    int patient = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        VoucherCounter* f = open();
        enterVoucher(f, patient);
        QElapsedTimer clock;  // steady
        clock.start();
        std::atomic<qint64> frozenAt{-1};
        qint64 shownAfter = -1;
        ui::script::onShown([&](const ui::ShownMessage& m) {
            if (shownAfter < 0 && frozenAt >= 0 && m.text != kPrompt) shownAfter = clock.elapsed() - frozenAt;
        });
        std::thread other;
        std::atomic<bool> seen{false};
        if (!c.inTransaction) {
            // At the save's checks, before its question: the reads after it wait on the frozen server.
            outdoorfx::SaveChecks freeze([&](short) {
                server->freeze();
                frozenAt = clock.elapsed();
            });
            save(f);
        } else {
            // Another workstation holds the serial the save takes (uncommitted); once the save's
            // insert waits on it, the server freezes.
            const qint64 saver = core::MainConn.serverThreadId();
            const qint64 next = scalar("SELECT IFNULL(MAX(T_SrNo), 999) + 1 FROM vouchermaster").toLongLong();
            data::Connection holder;
            holder.Open(server->socket(kDb));
            holder.BeginTrans();
            holder.Execute("INSERT INTO vouchermaster (T_SrNo, T_TokenID) VALUES (?, 'other')", {next});
            other = std::thread([&] {
                data::Connection watch;
                watch.Open(server->socket(QString()));
                seen = testdb::waitFor([&] {
                    return watch.Query("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ? AND "
                                       "INFO LIKE 'insert into vouchermaster%'",
                                       {saver})
                               .Fields(0)
                               .toInt() == 1;
                });
                server->freeze();
                frozenAt = clock.elapsed();
            });
            save(f);
            other.join();
            server->thaw();
            holder.RollbackTrans();
            EXPECT_TRUE(seen);
        }
        server->thaw();
        ui::script::onShown(nullptr);
        const QStringList texts = ui::script::texts();
        ASSERT_GE(shownAfter, 0) << texts.join(" / ").toStdString();
        EXPECT_LT(shownAfter, (kReadTimeout + 2) * 1000) << texts.join(" / ").toStdString();
        // The question; the error logger's own failure, alone; then the save's message.
        ASSERT_EQ(texts.size(), 3) << texts.join(" / ").toStdString();
        EXPECT_EQ(texts[0], kPrompt);
        EXPECT_TRUE(texts[1].contains("database server") && !texts[1].contains(" in procedure "))
            << texts[1].toStdString();
        EXPECT_TRUE(std::any_of(c.says.begin(), c.says.end(), [&](const QString& s) { return texts[2].contains(s); }) &&
                    texts[2].endsWith(" in procedure CmdSave_Click of Form Form1"))
            << texts[2].toStdString();
        EXPECT_EQ(count("vouchermaster"), patient - 1000);
        EXPECT_EQ(count("voucherdetail"), patient - 1000);
        EXPECT_TRUE(localLog(core::LocalErrorLogPath()).contains("\tCmdSave_Click\t")) << "the row is kept locally";

        // Awake: the same voucher saved again from the same form.
        ui::script::clear();
        save(f);
        EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
        EXPECT_EQ(count("vouchermaster"), patient - 1000 + 1);
        EXPECT_EQ(listColumns("OPD-" + QString::number(patient)),
                  (QStringList{"", "NONE", "Normal", "None", "N/A", "Tavk", "Tavk"}));
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++patient;
    }
}

// Frozen while "saved" is on the screen: what follows the commit (the activity line, the clearing with
// its lists, the print) holds the cashier up no longer than the read time-out and a second or two.
// The voucher is stored once, and the next one saves through the same form, its lists full again.
TEST_F(CounterOutage, AServerFrozenAfterTheCommitHoldsTheCounterUpNoLongerThanOneFailure) {
    VoucherCounter* f = open();
    const QMap<QString, QStringList> full = lists(f);
    enterVoucher(f, 1000);
    QElapsedTimer sinceFrozen;  // steady
    ui::script::onShown([&](const ui::ShownMessage& m) {
        if (m.text != kSaved) return;
        server->freeze();
        sinceFrozen.start();
    });
    save(f);
    const qint64 held = sinceFrozen.elapsed();
    ui::script::onShown(nullptr);
    server->thaw();
    const QStringList texts = ui::script::texts();
    EXPECT_LT(held, (kReadTimeout + 2) * 1000) << texts.join(" / ").toStdString();
    ASSERT_GE(texts.size(), 3) << texts.join(" / ").toStdString();
    EXPECT_EQ(texts.mid(0, 2), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(texts.count(kListsAway), 1) << texts.join(" / ").toStdString();
    EXPECT_EQ(count("vouchermaster"), 1);
    EXPECT_EQ(prints.serials, QList<double>{1000});
    EXPECT_TRUE(localLog(core::LocalActivityLogPath()).contains("Saved - Token - TKN-1000 - Patient - OPD-1000"));

    saveTheNextVoucher(f, full);
}
