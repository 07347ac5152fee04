// The server process list window against the real server: the list, CLEAN with its 200-second limit,
// and the laboratory repair actions, each statement committed as it runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <memory>

#include "admin/ProcessList.h"
#include "core/startup/Globals.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "schema/SchemaTools.h"
#include "tests/support/IdleTimes.h"
#include "tests/support/TestDb.h"

void register_admin_forms();

// Failure messages show texts as they are.
inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

namespace {

data::Connection& probe() {
    static data::Connection* c = nullptr;
    if (!c) {
        c = new data::Connection;
        c->Open(testdb::serverParams());
    }
    return *c;
}

bool listed(qlonglong id) {
    return probe().Query("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?", {id}).Fields(0).toInt() == 1;
}

// A killed connection leaves the server's list a moment after the KILL.
bool goneSoon(qlonglong id) {
    QElapsedTimer t;
    t.start();
    while (listed(id)) {
        if (t.elapsed() > 3000) return false;
        QThread::msleep(20);
    }
    return true;
}

// Another workstation's connection, idle after its one statement.
struct OtherWorkstation {
    data::Connection conn;
    qlonglong id = 0;
    OtherWorkstation() {
        conn.Open(testdb::serverParams(testdb::suiteDatabase()));
        id = conn.serverThreadId();
    }
};

// The laboratory tables the repairs touch, in the form their owners give them when they exist, else
// with just the columns the repairs use.
void ensureLabTables() {
    data::Connection& c = core::MainConn;
    const std::pair<const char*, QList<std::pair<const char*, const char*>>> tables[] = {
        {"lab_reportsmain", {{"ReportID", "int"}, {"LabNo", "double"}, {"BillNo", "double"}, {"Notes", "Varchar(2000)"}}},
        {"lab_reportdetail",
         {{"ReportID", "int"}, {"ServceName", "Varchar(200)"}, {"RemarksTest", "Varchar(5000)"},
          {"Heading", "Varchar(200)"}, {"LabNoLD", "double(10,2)"}, {"Vid", "double(10,2)"}}},
        {"b_service", {{"S_ID", "int"}, {"S_Name", "Varchar(200)"}, {"TestGroup", "Varchar(200)"}, {"SubGroup", "Varchar(50)"}}},
    };
    for (const auto& [table, columns] : tables) {
        c.Execute(QString("CREATE TABLE IF NOT EXISTS ") + table + " (FixtureCol int) ENGINE=InnoDB");
        for (const auto& [column, type] : columns) ASSERT_TRUE(schema::AddColumnIfMissing(table, column, type));
    }
}

class ProcessListTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::session() = core::Session{.CurUser = "admin", .CurDbName = testdb::suiteDatabase()};
        testdb::openMain();
        ensureLabTables();
        testdb::truncate({"ErrorLog", "loginprofile", "lab_reportsmain", "lab_reportdetail", "b_service"});
        ui::script::clear();
    }
    void TearDown() override {
        ui::script::clear();
    }
    // The window as the administrator opens it.
    std::unique_ptr<ProcessList> openForm() {
        auto f = std::make_unique<ProcessList>();
        f->show();
        return f;
    }
    static QTableWidget* grid(ProcessList& f) { return f.findChild<QTableWidget*>("FGrid"); }
    static QString total(ProcessList& f) { return f.findChild<QLabel*>("lblTotal")->text(); }
    static void click(ProcessList& f, const char* name) { f.findChild<QPushButton*>(name)->click(); }
    static int rowOf(ProcessList& f, qlonglong id) {
        QTableWidget* g = grid(f);
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 1)->text() == QString::number(id)) return r;
        return -1;
    }
    static QStringList activities() {
        data::Recordset rs = probe().Query("SELECT Operations FROM `" + testdb::suiteDatabase() + "`.loginprofile ORDER BY LgDate");
        QStringList out;
        for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
        return out;
    }
};

TEST_F(ProcessListTest, ListsEveryConnectionOfTheServer) {
    OtherWorkstation other;
    auto f = openForm();
    EXPECT_EQ(f->windowTitle(), "PROCESS LIST");
    QTableWidget* g = grid(*f);
    ASSERT_EQ(g->columnCount(), 6);
    QStringList headings;
    for (int c = 0; c < 6; ++c) headings << g->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headings, (QStringList{"Sr #", "ID", "Command", "Time", "State", "Info"}));
    EXPECT_EQ(total(*f), QString::number(g->rowCount()));
    for (int r = 0; r < g->rowCount(); ++r) EXPECT_EQ(g->item(r, 0)->text(), QString::number(r + 1));

    const int otherRow = rowOf(*f, other.id);
    ASSERT_GE(otherRow, 0);
    EXPECT_EQ(g->item(otherRow, 2)->text(), "Sleep");
    const int ownRow = rowOf(*f, core::MainConn.serverThreadId());
    ASSERT_GE(ownRow, 0);
    EXPECT_EQ(g->item(ownRow, 5)->text(), "SHOW PROCESSLIST");
    EXPECT_EQ(g->item(ownRow, 3)->text(), "0");
}

TEST_F(ProcessListTest, CleanKillsWhatIsAbove200SecondsAndNothingElse) {
    OtherWorkstation at201, at200;
    const qlonglong own = core::MainConn.serverThreadId();
    // Only this test's connections carry a time; every other connection on the server reads 0.
    int reads = 0;
    IdleTimes idle([&](qlonglong id, double) {
        if (id == at200.id) ++reads;
        return id == at201.id ? 201.0 : id == at200.id ? 200.0 : 0.0;
    });
    auto f = openForm();
    ASSERT_GE(rowOf(*f, at201.id), 0);

    click(*f, "Command1");
    EXPECT_TRUE(goneSoon(at201.id));
    EXPECT_TRUE(listed(at200.id));
    EXPECT_TRUE(listed(own));
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Cleaning is Commpeted");
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    // The list is read again afterwards.
    EXPECT_EQ(reads, 2);
    EXPECT_GE(rowOf(*f, at200.id), 0);

    // Nothing above the limit: no kill, the same notice, a fresh list.
    ui::script::clear();
    click(*f, "Command1");
    EXPECT_EQ(at200.conn.serverThreadId(), at200.id);  // the same session still answers: not killed
    EXPECT_EQ(ui::script::texts(), QStringList{"Cleaning is Commpeted"});
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(ProcessListTest, CleanGoesOnPastAProcessThatHasEndedSinceTheList) {
    auto ended = std::make_unique<OtherWorkstation>();
    OtherWorkstation stale;
    const qlonglong endedId = ended->id;
    IdleTimes idle([&](qlonglong id, double) { return id == endedId ? 500.0 : id == stale.id ? 300.0 : 0.0; });
    auto f = openForm();
    ASSERT_GE(rowOf(*f, endedId), 0);
    ended.reset();
    ASSERT_TRUE(goneSoon(endedId));

    click(*f, "Command1");
    EXPECT_TRUE(goneSoon(stale.id));
    EXPECT_EQ(ui::script::texts(), QStringList{"Cleaning is Commpeted"});
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(ProcessListTest, CleanNeverTakesReportNumbersOfTheCommentListForProcesses) {
    OtherWorkstation other;
    IdleTimes idle([](qlonglong, double) { return 0.0; });
    // A misplaced comment whose report number is that connection's id, its laboratory number above 200.
    core::MainConn.Execute("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, Notes) VALUES (?, 500, 1, 'significant in uncentrifuged urine')",
                           {other.id});
    core::MainConn.Execute("INSERT INTO lab_reportdetail (ReportID, ServceName, RemarksTest) VALUES (?, 'CBC', 'x')", {other.id});
    auto f = openForm();
    click(*f, "Command3");
    ASSERT_EQ(grid(*f)->rowCount(), 1);

    click(*f, "Command1");
    EXPECT_EQ(other.conn.serverThreadId(), other.id);  // the same session still answers: not killed
    EXPECT_GE(rowOf(*f, other.id), 0);  // the process list is back
}

TEST_F(ProcessListTest, WrongCommentsAreListedAndClearedWithoutAQuestion) {
    data::Connection& c = core::MainConn;
    c.Execute("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, Notes) VALUES "
              "(1, 101, 9001, 'Pus cells significant in uncentrifuged urine'), (2, 102, 9002, 'normal')");
    c.Execute("INSERT INTO lab_reportdetail (ReportID, ServceName, RemarksTest) VALUES "
              "(1, 'URINE C/E', 'urine remark'), (1, 'CBC', 'wrong'), (1, 'ESR', ''), "
              "(2, 'LFT', 'cells significant in uncentrifuged urine seen'), (2, 'RFT', 'keep me')");
    auto f = openForm();

    click(*f, "Command3");
    QTableWidget* g = grid(*f);
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 0)->text(), "1");
    EXPECT_EQ(g->item(0, 1)->text(), "1");
    EXPECT_EQ(g->item(0, 2)->text(), "CBC");
    EXPECT_EQ(g->item(0, 3)->text(), "101");
    EXPECT_EQ(total(*f), "");
    EXPECT_EQ(ui::script::texts(), QStringList{"Loaded"});

    const QString lines = "SELECT GROUP_CONCAT(CONCAT(ReportID,'/',ServceName,'=',RemarksTest) ORDER BY ReportID, ServceName SEPARATOR '; ') FROM lab_reportdetail";
    const QString notes = "SELECT GROUP_CONCAT(Notes ORDER BY ReportID SEPARATOR '; ') FROM lab_reportsmain";

    // No question first: the one message is the notice afterwards.
    ui::script::clear();
    click(*f, "Command2");
    EXPECT_EQ(testdb::scalar(lines).toString(), "1/CBC=; 1/ESR=; 1/URINE C/E=urine remark; 2/LFT=; 2/RFT=keep me");
    EXPECT_EQ(testdb::scalar(notes).toString(), "; normal");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Done");
    EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbOKOnly);
    EXPECT_EQ(activities(), QStringList{"Coments Clearace Done"});

    // Nothing left to list.
    ui::script::clear();
    click(*f, "Command3");
    EXPECT_EQ(grid(*f)->rowCount(), 0);
    EXPECT_EQ(ui::script::texts(), QStringList{"Loaded"});
}

TEST_F(ProcessListTest, HeadingUpdateFillsOnlyMissingHeadings) {
    core::MainConn.Execute("INSERT INTO lab_reportdetail (ReportID, ServceName, Heading) VALUES (1, 'A', NULL), (1, 'B', 'Haematology')");
    auto f = openForm();
    for (int run = 0; run < 2; ++run) {
        click(*f, "Command5");
        EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(CONCAT(ServceName,'=',IFNULL(Heading,'NULL')) ORDER BY ServceName) FROM lab_reportdetail")
                      .toString(),
                  "A=,B=Haematology");
    }
    EXPECT_EQ(ui::script::texts(), (QStringList{"Done", "Done"}));
    EXPECT_EQ(activities(), (QStringList{"Heading Update", "Heading Update"}));
}

TEST_F(ProcessListTest, ReportLinesTakeTheirReportsLabAndVoucherNumbers) {
    data::Connection& c = core::MainConn;
    c.Execute("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo) VALUES (1, 11, 1001), (2, NULL, 1002)");
    c.Execute("INSERT INTO lab_reportdetail (ReportID, ServceName, LabNoLD, Vid) VALUES "
              "(1, 'A', NULL, NULL), (1, 'B', 3, 3), (2, 'C', 4, 4), (9, 'orphan', 5, 5)");
    auto f = openForm();
    click(*f, "Command6");
    EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(CONCAT(ServceName,':',IFNULL(LabNoLD,'-'),':',IFNULL(Vid,'-')) ORDER BY ServceName) "
                             "FROM lab_reportdetail")
                  .toString(),
              "A:11.00:1001.00,B:11.00:1001.00,C:-:1002.00,orphan:5.00:5.00");
    EXPECT_EQ(total(*f), "2");
    EXPECT_EQ(ui::script::texts(), QStringList{"Completed"});
    EXPECT_TRUE(activities().isEmpty());
}

TEST_F(ProcessListTest, TempUpdateSetsTheFiveServicesThatExist) {
    core::MainConn.Execute("INSERT INTO b_service (S_ID, S_Name) VALUES (1,'ELECTROLYTES'), (2,'BLEEDING TIME'), "
                           "(3,'CLOTTING TIME'), (4,'PT/INR'), (5,'CBC')");
    auto f = openForm();
    click(*f, "Command7");
    EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(CONCAT(S_Name,':',IFNULL(TestGroup,'-'),':',IFNULL(SubGroup,'-')) ORDER BY S_ID) FROM b_service")
                  .toString(),
              "ELECTROLYTES:ROUTINE CHEMISTRY:-,BLEEDING TIME:-:1,CLOTTING TIME:-:1,PT/INR:-:2,CBC:-:-");
    EXPECT_EQ(activities(), QStringList{"sub group : BLEEDING TIME = 1  : PT/INR = 2 "});
    EXPECT_TRUE(ui::script::shown().empty());  // no question before, no notice after
}

TEST_F(ProcessListTest, AFailedRepairIsLoggedAndKeepsWhatRanBeforeIt) {
    // A year database whose service master has no sub-group yet: the second statement fails.
    const QString db = testdb::suiteDatabase() + "_old";
    data::Connection& root = probe();
    root.Execute("DROP DATABASE IF EXISTS `" + db + "`");
    root.Execute("CREATE DATABASE `" + db + "`");
    for (const char* t : {"ErrorLog", "loginprofile"})
        root.Execute("CREATE TABLE `" + db + "`." + t + " LIKE `" + testdb::suiteDatabase() + "`." + t);
    root.Execute("CREATE TABLE `" + db + "`.b_service (S_Name varchar(200), TestGroup varchar(200)) ENGINE=InnoDB");
    root.Execute("INSERT INTO `" + db + "`.b_service VALUES ('ELECTROLYTES', 'OLD')");
    core::MainConn.Open(testdb::serverParams(db));
    core::session().CurDbName = db;

    auto f = openForm();
    ui::script::clear();
    click(*f, "Command7");
    // The first statement ran before the second failed, and stays done.
    EXPECT_EQ(testdb::scalar("SELECT TestGroup FROM `" + db + "`.b_service").toString(), "ROUTINE CHEMISTRY");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    // The logger has cleaned the server's text of its apostrophes before it is shown.
    EXPECT_TRUE(ui::script::shown()[0].text.startsWith("Unknown column  SubGroup "));
    EXPECT_TRUE(ui::script::shown()[0].text.endsWith(" in procedure Command7_Click of Form frmProcessList"))
        << ui::script::shown()[0].text.toStdString();
    EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbOKOnly);
    EXPECT_EQ(testdb::scalar("SELECT CONCAT(ProcedureName,' ',LNo,' ',FormName) FROM `" + db + "`.ErrorLog").toString(),
              "Command7_Click 50 frmProcessList");
    EXPECT_EQ(testdb::scalar("SELECT COUNT(*) FROM `" + db + "`.loginprofile").toInt(), 0);
    EXPECT_FALSE(core::MainConn.inTransaction());
}

TEST_F(ProcessListTest, OpensModalFromTheRegistryAndEscCloses) {
    register_admin_forms();
    ASSERT_TRUE(ui::FormRegistry::has("frmProcessList"));
    EXPECT_TRUE(ui::FormRegistry::isModal("frmProcessList"));
    QString title;
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = ui::FormRegistry::instance("frmProcessList");
        if (!w) return;
        title = w->windowTitle();
        wasModal = w->isModal();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &esc);
    });
    ui::FormRegistry::open("frmProcessList");
    EXPECT_EQ(title, "PROCESS LIST");
    EXPECT_TRUE(wasModal);
    QApplication::processEvents();
    EXPECT_EQ(ui::FormRegistry::instance("frmProcessList"), nullptr);
}

}  // namespace
