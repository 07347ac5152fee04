// Lists that a server outage left empty, on a server of this suite's own: the form says so once, the
// fills wait (the last of each list), and are done again when the server is back (by themselves, at the
// next command, when a waiting list is entered or opened), keeping what the form put into the lists
// meanwhile and firing none of their change handlers; a server that stays away or hangs costs the
// waiting window no wait.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <memory>
#include <sys/resource.h>

#include "app/AreaForms.h"
#include "core/services/Lists.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "schema/YearDb.h"
#include "tests/support/FormDriver.h"
#include "tests/support/PrivateServer.h"
#include "tests/support/TestDb.h"

using namespace core;

namespace {

const QString kDb = "hos_lists_outage";
const QString kListsAway =
    "The database server cannot be reached, so the lists of this window are empty. They are filled again as soon "
    "as the server is back.";

class ListsOutage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new testdb::PrivateServer;
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
        data::Connection c;
        c.Open(server->socket(QString()));
        schema::createYearDatabase(c, kDb);
        c.Execute("INSERT INTO " + kDb + ".b_service (S_ID, S_Name, S_charges, Dsable, SrvType) VALUES "
                  "(1,'Cbc',10,0,'Lab'),(2,'Lipid Profile',10,0,'Lab'),(3,'X-Ray',10,0,'Radiology')");
        c.Execute("INSERT INTO " + kDb + ".b_disease (D_ID, D_Name, Dsable) VALUES (7,'Fever',0),(8,'Cough',0)");
        c.Execute("INSERT INTO " + kDb + ".str_clients (SrNo, CName, ClntType, STRType, Dsable) VALUES "
                  "(1,'OPD Ward','Dept','General Store',0),(2,'Accounts','Dept','General Store',0)");
        c.Execute("INSERT INTO " + kDb + ".str_itemtypes (SrNo, Hname, STRType, Dsable) VALUES "
                  "(1,'STATIONERY','General Store',0)");
    }
    static void TearDownTestSuite() {
        MainConn.Close();
        server->stop();
        delete server;
        server = nullptr;
    }
    void SetUp() override {
        resetSession();
        MainConn.Open(server->tcp(kDb));
        ui::script::clear();
        form = std::make_unique<ui::FormBase>();
        services = new QComboBox(form.get());
        services->setObjectName("cmbService");
        typed = new QComboBox(form.get());
        typed->setObjectName("cmbTyped");
        typed->setEditable(true);
        diseases = new QListWidget(form.get());
        diseases->setObjectName("lstDiseases");
        other = new QComboBox(form.get());
        other->setObjectName("cmbOther");
        for (QComboBox* c : {services, typed, other})
            QObject::connect(c, &QComboBox::currentIndexChanged, [this] { ++changes; });
        QObject::connect(typed, &QComboBox::editTextChanged, [this] { ++changes; });
        QObject::connect(diseases, &QListWidget::currentRowChanged, [this] { ++changes; });
    }
    void TearDown() override {
        form.reset();
        ui::script::clear();
        watch.reset();
        server->thaw();
        QString error;
        server->start(&error);
    }

    void stop() { ASSERT_TRUE(server->stop()); }
    void start() {
        QString error;
        ASSERT_TRUE(server->start(&error)) << error.toStdString();
    }
    void fillAll() {
        FillCombo(form.get(), "cmbService", "b_service", "S_Name", 0, " where SrvType=?", false, {"Radiology"});
        FillCombo(form.get(), "cmbService", "b_service", "S_Name", 0, " where SrvType=?", false, {"Lab"});
        FillCombo(form.get(), "cmbTyped", "b_service", "S_Name", 1000, "");
        FillCombo(form.get(), "lstDiseases", "b_disease", "D_Name", 0, "");
    }
    // A handler of the form as the user sets it off: a click (command) or a keystroke.
    void handler(bool command) {
        ui::runHandler(form.get(), command, [] {});
    }
    static QStringList entries(QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    static QStringList entries(QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    // The server's count of connections made to it, asked on a session of the test's own.
    int connectionsMade() {
        if (!watch || !watch->linked()) {
            watch = std::make_unique<data::Connection>();
            watch->Open(server->socket(QString()));
        }
        return watch->Query("SHOW GLOBAL STATUS LIKE 'Connections'").Fields(1).toInt();
    }
    // The general store's requisition opened while the server is stopped: it says so once, its
    // department list empty. The server stays stopped.
    QWidget* openRequisitionWhileStopped() {
        stop();
        QWidget* f = ui::FormRegistry::open("Frm_STR_Requisiton");
        if (!f) return nullptr;
        QApplication::processEvents();
        EXPECT_EQ(ui::script::texts().count(kListsAway), 1) << ui::script::texts().join(" / ").toStdString();
        EXPECT_TRUE(ui::drive::items(f, "CmbDepts").isEmpty());
        return f;
    }
    std::unique_ptr<data::Connection> watch;

    static testdb::PrivateServer* server;
    std::unique_ptr<ui::FormBase> form;
    QComboBox* services = nullptr;
    QComboBox* typed = nullptr;
    QListWidget* diseases = nullptr;
    QComboBox* other = nullptr;
    int changes = 0;
};

testdb::PrivateServer* ListsOutage::server = nullptr;

}  // namespace

TEST_F(ListsOutage, ListsLeftEmptyByAnOutageAreFilledAgainOnTheNextCommandKeepingWhatTheFormAdded) {
    // A fill that fails otherwise (the server is up) stays silent, and nothing of it waits.
    FillCombo(form.get(), "cmbOther", "no_such_table", "S_Name", 0, "");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    stop();
    fillAll();
    fillAll();
    EXPECT_EQ(ui::script::texts(), QStringList{kListsAway}) << "once, for all its lists and fills";
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbExclamation);
    EXPECT_EQ(services->count() + typed->count() + diseases->count(), 0);

    // What the form does meanwhile: an entry of its own, chosen; a typed text; a step after the fill.
    services->addItem("None");
    services->setCurrentIndex(0);
    typed->setEditText("half typed");
    int sorted = 0;
    AfterRefill(form.get(), "cmbService", [&] { ++sorted; });
    AfterRefill(form.get(), "cmbOther", [&] { ADD_FAILURE() << "no fill of it waits"; });
    start();

    // A keystroke while no session is up tries no connect; a command does, and fills every list.
    changes = 0;
    handler(false);
    EXPECT_FALSE(MainConn.linked());
    EXPECT_EQ(services->count(), 1);
    handler(true);
    EXPECT_EQ(entries(services), (QStringList{"CBC", "LIPID PROFILE", "None"})) << "the last fill asked, and its own";
    EXPECT_EQ(services->currentText(), "None");
    EXPECT_EQ(ListItemData(services, 1), 2);
    EXPECT_EQ(entries(typed), (QStringList{"CBC", "LIPID PROFILE", "X-RAY"}));
    EXPECT_EQ(typed->currentText(), "half typed");
    EXPECT_EQ(entries(diseases), (QStringList{"FEVER", "COUGH"}));
    EXPECT_EQ(diseases->currentRow(), -1);
    EXPECT_EQ(sorted, 1);
    EXPECT_EQ(changes, 0) << "no change handler fired";

    // Filled, nothing waits: the next handler reads nothing; the next outage is said again.
    services->setCurrentIndex(0);
    handler(true);
    EXPECT_EQ(services->currentText(), "CBC");
    stop();
    FillCombo(form.get(), "lstDiseases", "b_disease", "D_Name", 0, "");
    EXPECT_EQ(ui::script::texts(), (QStringList{kListsAway, kListsAway}));
}

TEST_F(ListsOutage, AStatementThatConnectsAgainFillsTheListsOnceTheProgramIsIdle) {
    stop();
    FillCombo(form.get(), "lstDiseases", "b_disease", "D_Name", 0, "");
    EXPECT_EQ(diseases->count(), 0);
    start();
    MainConn.Query("SELECT 1");  // any statement of the form's flow
    EXPECT_EQ(diseases->count(), 0) << "not under the statement's feet";
    QApplication::processEvents();
    EXPECT_EQ(entries(diseases), (QStringList{"FEVER", "COUGH"}));
    EXPECT_EQ(changes, 0);

    // A good fill of the list drops the waiting one.
    stop();
    FillCombo(form.get(), "lstDiseases", "b_disease", "D_Name", 0, "");
    start();
    FillCombo(form.get(), "lstDiseases", "b_disease", "D_Name", 0, " where D_ID = 8");
    diseases->addItem("added after");
    handler(true);
    EXPECT_EQ(entries(diseases), (QStringList{"COUGH", "added after"}));
}

// Every form fills its lists through the same place: a store document opened while the server is
// away says so, and its lists are there at the first click once it is back.
TEST_F(ListsOutage, AStoreDocumentOpenedDuringAnOutageGetsItsListsAtTheFirstClickAfter) {
    core::session().CurUser = "storekeeper";
    core::session().CurLoginTo = "General Store";
    core::session().YearOpen = 1;
    app::registerAllForms();
    QWidget* f = openRequisitionWhileStopped();
    ASSERT_NE(f, nullptr);
    start();
    ui::drive::click(f, "AMButton1");
    EXPECT_EQ(ui::drive::items(f, "CmbDepts"), (QStringList{"OPD WARD", "ACCOUNTS"}));
    EXPECT_EQ(ui::drive::items(f, "CmbItemType"), QStringList{"STATIONERY"});
    EXPECT_EQ(ui::drive::text(f, "CmbDepts"), "") << "nothing chosen by the refill";
    ui::FormRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Left alone, a window's waiting lists are filled within about two seconds of the server answering
// again, with no action of the user, whether the program reaches it by address or by socket; what the
// form put in meanwhile stays and nothing more is said. Once nothing waits, nothing is tried.
TEST_F(ListsOutage, ListsLeftAloneAreFilledSoonAfterTheServerAnswersAgain) {
    const std::pair<const char*, data::ConnectionParams> addresses[] = {
        {"by address", server->tcp(kDb)},
        {"by socket", server->socket(kDb)},
    };
    for (const auto& [how, params] : addresses) {
        SCOPED_TRACE(how);
        MainConn.Open(params);
        for (QComboBox* c : {services, typed}) c->clear();
        diseases->clear();
        ui::script::clear();
        stop();
        fillAll();
        services->addItem("None");
        services->setCurrentIndex(0);
        typed->setEditText("half typed");
        int sorted = 0;
        AfterRefill(form.get(), "cmbService", [&] { ++sorted; });
        changes = 0;
        testdb::idleUntil([] { return false; }, 600);  // looks at a server that is away meanwhile
        EXPECT_EQ(services->count() + typed->count() + diseases->count(), 1);
        start();
        QElapsedTimer since;
        since.start();
        ASSERT_TRUE(testdb::idleUntil([&] { return diseases->count() == 2 && typed->count() == 3; }, 4000));
        EXPECT_LT(since.elapsed(), 2500);
        EXPECT_EQ(entries(services), (QStringList{"CBC", "LIPID PROFILE", "None"}));
        EXPECT_EQ(services->currentText(), "None");
        EXPECT_EQ(typed->currentText(), "half typed");
        EXPECT_EQ(entries(diseases), (QStringList{"FEVER", "COUGH"}));
        EXPECT_EQ(sorted, 1);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(ui::script::texts(), QStringList{kListsAway}) << "said once, nothing when they come back";

        const int made = connectionsMade();
        testdb::idleUntil([] { return false; }, 3 * 500 + 200);
        EXPECT_EQ(connectionsMade(), made) << "nothing tried while no list waits";
    }
}

// A server that stays away (refusing) or hangs (its socket takes connections, nothing answers) costs
// the window whose lists wait no wait and no processor: the event loop turns freely throughout. The
// hung server's lists come once it wakes.
TEST_F(ListsOutage, AServerAwayOrHungCostsTheWaitingWindowNoWaitAndNoProcessor) {
    stop();
    FillCombo(form.get(), "lstDiseases", "b_disease", "D_Name", 0, "");
    ASSERT_EQ(diseases->count(), 0);
    const std::pair<const char*, std::function<void()>> states[] = {
        {"away", [] {}},
        {"hung", [this] {
             start();
             server->freeze();
         }},
    };
    for (const auto& [what, enter] : states) {
        SCOPED_TRACE(what);
        enter();
        QElapsedTimer wall;
        qint64 lastTick = 0, longestGap = 0;
        QTimer beat;
        beat.setInterval(20);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, wall.elapsed() - lastTick);
            lastTick = wall.elapsed();
        });
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        wall.start();
        beat.start();
        testdb::idleUntil([] { return false; }, 2500);
        getrusage(RUSAGE_SELF, &after);
        const qint64 busyMs = (after.ru_utime.tv_sec - before.ru_utime.tv_sec) * 1000 +
                              (after.ru_utime.tv_usec - before.ru_utime.tv_usec) / 1000 +
                              (after.ru_stime.tv_sec - before.ru_stime.tv_sec) * 1000 +
                              (after.ru_stime.tv_usec - before.ru_stime.tv_usec) / 1000;
        EXPECT_LT(longestGap, 300) << "the window was held";
        EXPECT_LT(busyMs, wall.elapsed() / 4) << "the processor was kept busy";
        EXPECT_EQ(diseases->count(), 0);
    }
    server->thaw();
    EXPECT_TRUE(testdb::idleUntil([&] { return diseases->count() == 2; }, 4000)) << "filled once it wakes";
    EXPECT_EQ(ui::script::texts(), QStringList{kListsAway});
}

// Entering a waiting list, clicking it or dropping it down tries the server at once, as a command
// does: the user who goes straight to the list finds it full.
TEST_F(ListsOutage, EnteringOrOpeningAWaitingListTriesTheServerAtOnce) {
    struct Way {
        const char* what;
        bool listBox;
        std::function<void(QWidget*)> act;
    };
    const Way ways[] = {
        {"the focus", false,
         [](QWidget* l) {
             QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
             QApplication::sendEvent(l, &in);
         }},
        {"a click", true,
         [](QWidget* l) {
             QWidget* area = static_cast<QListWidget*>(l)->viewport();
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), area->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(area, &press);
         }},
        {"F4", false,
         [](QWidget* l) {
             QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
             QApplication::sendEvent(l, &f4);
             static_cast<QComboBox*>(l)->hidePopup();
         }},
    };
    std::vector<std::unique_ptr<ui::FormBase>> forms;
    std::vector<QWidget*> lists;
    stop();
    for (const Way& w : ways) {
        forms.push_back(std::make_unique<ui::FormBase>());
        QWidget* l = w.listBox ? static_cast<QWidget*>(new QListWidget(forms.back().get()))
                               : static_cast<QWidget*>(new QComboBox(forms.back().get()));
        l->setObjectName("lstWaiting");
        lists.push_back(l);
        FillCombo(forms.back().get(), "lstWaiting", "b_disease", "D_Name", 0, "");
    }
    auto count = [](QWidget* l) {
        if (auto* c = qobject_cast<QComboBox*>(l)) return c->count();
        return static_cast<QListWidget*>(l)->count();
    };
    start();
    for (size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(ways[i].what);
        ways[i].act(lists[i]);
        EXPECT_EQ(count(lists[i]), 2) << "at once, with no turn of the event loop";
        for (size_t j = i + 1; j < lists.size(); ++j) EXPECT_EQ(count(lists[j]), 0) << "the others' turn is theirs";
    }
}

// A store document opened while the server is stopped: left alone once it is started again, its lists
// are full, and the document typed and saved through it goes through at the first try.
TEST_F(ListsOutage, AStoreDocumentLeftAloneThroughAStopAndStartSavesAtTheFirstTry) {
    core::session().CurUser = "storekeeper";
    core::session().CurLoginTo = "General Store";
    core::session().YearOpen = 1;
    app::registerAllForms();
    data::Connection side;
    side.Open(server->socket(kDb));
    side.Execute("DELETE FROM str_transcations");
    side.Execute("DELETE FROM str_transcations_detail");
    side.Execute("INSERT IGNORE INTO str_mianitems (SrNO,Code,Description,Typ,PkUnit,PrPk,PurPrice,SalePrice,STRtype,"
                 "Dsable) VALUES (1,'STN-0002','Blue Pen','STATIONERY','BOX',10,100,120,'General Store',0)");
    side.Execute("INSERT IGNORE INTO str_subitems (srno,MnSrNo,ItmCod,ItmDES,opStk,PrcStk,StRType,ItmType,PurchaseRate,"
                 "SaleRate,PrPk,Unt,Dsable) VALUES (1,1,'STN-0002','Blue Pen',10,0,'General Store','STATIONERY',100,120,"
                 "10,'BOX',0)");
    QWidget* f = openRequisitionWhileStopped();
    ASSERT_NE(f, nullptr);
    start();
    side.Open(server->socket(kDb));
    EXPECT_TRUE(testdb::idleUntil([&] { return ui::drive::items(f, "CmbDepts").size() == 2; }, 4000));
    EXPECT_EQ(ui::drive::items(f, "CmbDepts"), (QStringList{"OPD WARD", "ACCOUNTS"}));
    EXPECT_EQ(ui::drive::items(f, "CmbItemType"), QStringList{"STATIONERY"});

    ui::script::clear();
    ui::drive::type(f, "txtitmcode", "STN-0002");
    ui::drive::pressEnter(f, "txtitmcode");
    ui::drive::type(f, "txtQty", "2");
    ui::drive::pressEnter(f, "txtQty");
    ui::drive::type(f, "txtSerialNo", "");
    ui::drive::pressEnter(f, "txtSerialNo");
    ui::drive::type(f, "txtRemark", "");
    ui::drive::pressEnter(f, "txtRemark");
    ui::drive::pick(f, "CmbDepts", "OPD WARD");
    ui::script::answer(ui::vbYes);
    ui::drive::click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(side.Query("SELECT COUNT(*) FROM str_transcations WHERE Ttype = 'SIN' AND Supplier = 'OPD WARD'")
                  .Fields(0)
                  .toInt(),
              1);
    ui::FormRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
