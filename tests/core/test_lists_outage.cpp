// Lists that a server outage left empty, on a server of this suite's own: the form says so once, the
// fills wait (the last of each list), and are done again when the server is back, keeping what the
// form put into the lists meanwhile and firing none of their change handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <memory>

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
    stop();
    QWidget* f = ui::FormRegistry::open("Frm_STR_Requisiton");
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(ui::script::texts().count(kListsAway), 1) << ui::script::texts().join(" / ").toStdString();
    EXPECT_TRUE(ui::drive::items(f, "CmbDepts").isEmpty());
    start();
    ui::drive::click(f, "AMButton1");
    EXPECT_EQ(ui::drive::items(f, "CmbDepts"), (QStringList{"OPD WARD", "ACCOUNTS"}));
    EXPECT_EQ(ui::drive::items(f, "CmbItemType"), QStringList{"STATIONERY"});
    EXPECT_EQ(ui::drive::text(f, "CmbDepts"), "") << "nothing chosen by the refill";
    ui::FormRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
