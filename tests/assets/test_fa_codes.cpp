// The earlier coding scheme's code forms (DEFINE CODES, DEFINE FIX ASSESTS ITEMS) and the bare
// inventory form, driven as a user would against the real server: titles, tab order and focus, the
// numbering, the grid's filters, a load and its update of the kind only, and two workstations saving
// at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <atomic>
#include <thread>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"

#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/AssetsFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

void register_assets_forms();

using namespace ui::drive;

namespace {

class FaCodes : public assetsfx::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        register_assets_forms();
        assetsfx::sideExec("DELETE FROM fa_codes");
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AssetsTest::TearDown();
    }
    QWidget* open(const char* name) {
        QWidget* f = ui::FormRegistry::open(name);
        if (!f) fail(QString("form %1 did not open").arg(name));
        f->activateWindow();
        QApplication::processEvents();
        ui::script::clear();
        return f;
    }
    static void row(int id, const QString& name, const QString& code, const QString& kind, const QVariant& dsable = 0) {
        assetsfx::sideExec("INSERT INTO fa_codes (AutoID, Name, Code, CodeType, Dsable) VALUES (?,?,?,?,?)",
                           {id, name, code, kind, dsable});
    }
    static QStringList gridNames(QWidget* f) {
        QStringList out;
        for (int r = 1; r < rows(f, "FGrid"); ++r) out << cell(f, "FGrid", r, 1) + "/" + cell(f, "FGrid", r, 2);
        return out;
    }
    static QString stored() {
        return testdb::scalar("SELECT GROUP_CONCAT(CONCAT_WS('|', AutoID, Name, Code, CodeType, Eby) ORDER BY AutoID "
                              "SEPARATOR ';') FROM fa_codes")
            .toString();
    }
    // The next named control after this one in the Tab order (a control's own inner parts skipped).
    static QString nextNamed(QWidget* f, const QString& name) {
        QWidget* w = need<QWidget>(f, name)->nextInFocusChain();
        while (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) w = w->nextInFocusChain();
        return w->objectName();
    }
    static void pickKind(QWidget* f, const QString& kind) {
        auto* c = need<QComboBox>(f, "cmbCodeTypes");
        c->setCurrentIndex(c->findText(kind));
        emit c->activated(c->currentIndex());
    }
};

TEST_F(FaCodes, EachFormOpensWithItsTitleFocusAndTabOrder) {
    struct Case {
        const char* form;
        const char* title;
        QStringList tab;
        bool import;
    } cases[] = {
        {"frmFAcodes", "DEFINE CODES", {"txtName", "txtDistID", "txtCode", "cmbCodeTypes", "AMButton(1)"}, true},
        {"frmFAItem", "DEFINE FIX ASSESTS ITEMS", {"cmbCodeTypes", "txtDistID", "txtName", "txtCode", "FGrid"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        QWidget* f = open(c.form);
        EXPECT_EQ(text(f, "Label1"), c.title);
        EXPECT_EQ(f->windowTitle(), "");
        EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, c.tab[0]));
        for (int i = 1; i < c.tab.size(); ++i) EXPECT_EQ(nextNamed(f, c.tab[i - 1]), c.tab[i]) << c.tab[i - 1].toStdString();
        EXPECT_EQ(find<QWidget>(f, "cmdImportAssests") != nullptr, c.import);
        if (c.import) EXPECT_FALSE(need<QWidget>(f, "cmdImportAssests")->isVisible());
        EXPECT_EQ(items(f, "cmbCodeTypes"), (QStringList{"Unit Code", "Floor Code", "Room Code", "Asset Category"}));
        EXPECT_EQ(text(f, "cmbCodeTypes"), "");
        EXPECT_EQ(text(f, "AMButton(1)"), "Save");
        ui::FormRegistry::closeAll();
    }
}

TEST_F(FaCodes, InsertsNumberFromZeroAndStoreWhatIsTyped) {
    QWidget* f = open("frmFAcodes");
    EXPECT_EQ(text(f, "txtDistID"), "0");
    type(f, "txtName", "O'Brien Block");
    type(f, "txtCode", "U-01");
    pickKind(f, "Unit Code");
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(stored(), "0|O'Brien Block|U-01|Unit Code|assetclerk");
    EXPECT_EQ(assetsfx::activity().last(), "fa_codes Saved - O'Brien Block -- >Unit Code");
    EXPECT_EQ(text(f, "txtDistID"), "1");
    EXPECT_EQ(text(f, "txtName"), "");
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtName"));

    // Every box empty, no kind: stored as it is and listed first.
    need<QComboBox>(f, "cmbCodeTypes")->setCurrentIndex(-1);
    click(f, "AMButton(1)");
    EXPECT_EQ(stored(), "0|O'Brien Block|U-01|Unit Code|assetclerk;1||||assetclerk");
    EXPECT_EQ(gridNames(f), (QStringList{"/", "Unit Code/O'Brien Block"}));
    EXPECT_EQ(cell(f, "FGrid", 2, 4), "0");
    EXPECT_EQ(grid(f, "FGrid")->ColWidth(4), 0);
}

TEST_F(FaCodes, TheGridListsEnabledRowsByKindOrByPartOfAName) {
    row(0, "Ward 10%", "R1", "Room Code");
    row(1, "Ward 100", "R2", "Room Code", QVariant());  // NULL counts as enabled
    row(2, "Old Ward", "R3", "Room Code", 1);
    row(3, "Main", "U1", "Unit Code");
    row(4, "Ground", "F1", "Floor Code");
    QWidget* f = open("frmFAcodes");
    EXPECT_EQ(gridNames(f), (QStringList{"Floor Code/Ground", "Room Code/Ward 10%", "Room Code/Ward 100", "Unit Code/Main"}));
    pickKind(f, "Room Code");
    EXPECT_EQ(gridNames(f), (QStringList{"Room Code/Ward 10%", "Room Code/Ward 100"}));
    // The name filter replaces the kind's: "%" typed matches itself.
    type(f, "txtName", "10%");
    pressEnter(f, "txtName");
    EXPECT_EQ(gridNames(f), QStringList{"Room Code/Ward 10%"});
    type(f, "txtName", "a");
    pressEnter(f, "txtName");
    EXPECT_EQ(gridNames(f), (QStringList{"Room Code/Ward 10%", "Room Code/Ward 100", "Unit Code/Main"}));
}

TEST_F(FaCodes, ALoadedRowChangesItsKindOnly) {
    row(0, "Block A", "U1", "Unit Code");
    row(1, "Block A", "X9", "Floor Code");  // a second row of the name: the first comes back
    row(2, "Stores", "C1", "Asset Category");
    row(3, "Odd", "Z1", "Something else");
    QWidget* f = open("frmFAcodes");
    ASSERT_EQ(cell(f, "FGrid", 2, 1), "Floor Code");  // after Asset Category/Stores
    clickRow(f, "FGrid", 2);
    EXPECT_EQ(text(f, "txtDistID"), "0");
    EXPECT_EQ(text(f, "txtCode"), "U1");
    EXPECT_EQ(text(f, "cmbCodeTypes"), "Unit Code");
    EXPECT_EQ(gridNames(f), QStringList{"Unit Code/Block A"});  // narrowed by the kind
    EXPECT_EQ(text(f, "AMButton(1)"), "Update");
    EXPECT_TRUE(need<QLineEdit>(f, "txtName")->isReadOnly());
    EXPECT_TRUE(need<QLineEdit>(f, "txtCode")->isReadOnly());

    pickKind(f, "Room Code");
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Updated"});
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', Name, Code, CodeType) FROM fa_codes WHERE AutoID = 0").toString(),
              "Block A|U1|Room Code");
    EXPECT_EQ(assetsfx::activity().last(), "Update fa_codes ID 0   dv Room Code");
    EXPECT_EQ(text(f, "AMButton(1)"), "Save");
    EXPECT_FALSE(need<QLineEdit>(f, "txtName")->isReadOnly());

    // A stored kind that is no entry: nothing chosen, and the update is refused.
    for (int r = 1; r < rows(f, "FGrid"); ++r)
        if (cell(f, "FGrid", r, 2) == "Odd") clickRow(f, "FGrid", r);
    EXPECT_EQ(text(f, "cmbCodeTypes"), "");
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select from the list first"});
    EXPECT_EQ(testdb::scalar("SELECT CodeType FROM fa_codes WHERE AutoID = 3").toString(), "Something else");

    click(f, "AMButton(0)");  // CLEAR: new mode, boxes editable
    EXPECT_EQ(text(f, "AMButton(1)"), "Save");
    EXPECT_EQ(text(f, "txtDistID"), "4");
}

// A second workstation takes AutoID 0 in a transaction still open: this one's insert waits, is refused
// by the key and keeps its entries; the next save takes 1.
TEST_F(FaCodes, TwoWorkstationsNeverStoreOneKey) {
    QWidget* f = open("frmFAItem");
    type(f, "txtName", "Lab");
    ASSERT_TRUE(testdb::whileAnotherHolds("INSERT INTO fa_codes (AutoID, Name) VALUES (0, 'other desk')", {},
                                          "INSERT INTO fa_codes", [&] { click(f, "AMButton(1)"); }));
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts().front().contains("Duplicate", Qt::CaseInsensitive));
    EXPECT_EQ(text(f, "txtName"), "Lab");
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::scalar("SELECT Name FROM fa_codes WHERE AutoID = 1").toString(), "Lab");
}

TEST_F(FaCodes, EscAndExitCloseWithoutAsking) {
    for (const char* form : {"frmFAcodes", "A1"}) {
        SCOPED_TRACE(form);
        QWidget* f = open(form);
        if (QString(form) == "frmFAcodes") type(f, "txtName", "unsaved");
        pressEsc(f, QString(form) == "A1" ? "AMButton(1)" : "txtName");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ui::FormRegistry::openForms().contains(form));
        f = open(form);
        click(f, "AMButton(2)");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ui::FormRegistry::openForms().contains(form));
        EXPECT_TRUE(ui::script::shown().empty());
    }
}

TEST_F(FaCodes, TheInventoryFormHasItsSixButtonsAndChangesNothing) {
    QWidget* f = open("A1");
    EXPECT_EQ(text(f, "Label1"), "INVENTORY");
    EXPECT_EQ(f->windowTitle(), "Form1");
    const QStringList tab{"AMButton(1)", "AMButton(0)", "AMButton(2)", "AMButton(3)", "AMButton(4)", "AMButton(5)"};
    const QStringList captions{"SAVE", "CLEAR", "EXIT", "PRV", "NEXT", "PRINT"};
    for (int i = 0; i < tab.size(); ++i) {
        EXPECT_EQ(text(f, tab[i]), captions[i]);
        if (i > 0) EXPECT_EQ(nextNamed(f, tab[i - 1]), tab[i]);
    }
    for (const char* b : {"AMButton(1)", "AMButton(0)", "AMButton(5)", "AMButton(3)", "AMButton(4)"}) click(f, b);
    EXPECT_TRUE(ui::FormRegistry::openForms().contains("A1"));
    EXPECT_TRUE(ui::script::shown().empty());
}

// ---- the location, department, class and type forms ----

class UnitForms : public FaCodes {
protected:
    void SetUp() override {
        FaCodes::SetUp();
        assetsfx::sideExec("DELETE FROM fa_locationcodes");
        assetsfx::sideExec("DELETE FROM FA_Department");
        assetsfx::sideExec("DELETE FROM fa_assetclass");
        assetsfx::sideExec("DELETE FROM fa_assettype");
        row(0, "Main Hospital", "U1", "Unit Code");
        row(1, "dental college", "U2", "Unit Code");
        row(2, "Closed Wing", "U3", "Unit Code", 1);
        row(3, "Null Wing", "U4", "Unit Code", QVariant());  // NULL: not offered
        row(4, "Furniture", "C1", "Asset Category");
        row(5, "Machines", "C2", "Asset Category");
        row(6, "Ground", "F1", "Floor Code");
    }
    static void pick(QWidget* f, const QString& list, const QString& text) {
        auto* c = need<QComboBox>(f, list);
        const int i = c->findText(text);
        if (i < 0) fail("no entry " + text + " in " + list);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static void save(QWidget* f, const QString& name, const QString& code) {
        type(f, "txtName", name);
        type(f, "txtCode", code);
        click(f, "AMButton(1)");
    }
};

TEST_F(UnitForms, EachFormHasItsTitleListsAndTabOrder) {
    struct Case {
        const char* form;
        const char* title;
        const char* list;
        QStringList entries;
        const char* heading;
        QStringList tab;
    } cases[] = {
        {"frmFA_LocationCode", "LOCATION CODES", "cmbCodeTypes", {"DENTAL COLLEGE", "MAIN HOSPITAL"}, "Unit",
         {"cmbCodeTypes", "txtDistID", "txtName", "txtCode", "FGrid", "AMButton(1)", "AMButton(0)", "AMButton(2)"}},
        {"frmFA_Departments", "DEPARTMENT CODES", "cmbCodeTypes", {"DENTAL COLLEGE", "MAIN HOSPITAL"}, "Unit",
         {"txtCode", "txtName", "txtDistID", "cmbCodeTypes", "FGrid", "AMButton(1)", "AMButton(0)", "AMButton(2)"}},
        {"frmFAClass", "ASSET CLASS", "cmbCodeTypes", {"FURNITURE", "MACHINES"}, "Catagory",
         {"txtCode", "txtName", "txtDistID", "cmbCodeTypes", "FGrid", "AMButton(1)", "AMButton(0)", "AMButton(2)"}},
        {"frmFAClassType", "ASSET TYPE ", "CmbCatagory", {"FURNITURE", "MACHINES"}, "Catagory",
         {"CmbCatagory", "txtDistID", "txtName", "txtCode", "FGrid", "AMButton(1)", "AMButton(0)", "AMButton(2)",
          "cmbClass"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        QWidget* f = open(c.form);
        EXPECT_EQ(text(f, "Label1"), c.title);
        EXPECT_EQ(items(f, c.list), c.entries);
        EXPECT_EQ(text(f, c.list), "");
        EXPECT_EQ(cell(f, "FGrid", 0, 1), c.heading);
        EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, c.tab[0]));
        for (int i = 1; i < c.tab.size(); ++i) EXPECT_EQ(nextNamed(f, c.tab[i - 1]), c.tab[i]) << c.tab[i - 1].toStdString();
        EXPECT_EQ(find<QWidget>(f, "cmdImportAssests"), nullptr);
        ui::FormRegistry::closeAll();
    }
}

TEST_F(UnitForms, LocationsAndDepartmentsLiveApartUnderTheirUnits) {
    QWidget* loc = open("frmFA_LocationCode");
    pick(loc, "cmbCodeTypes", "MAIN HOSPITAL");
    save(loc, "Ward Block", "L1");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(assetsfx::activity().last(), "fa_locationcodes Saved - Ward Block -- >MAIN HOSPITAL");
    EXPECT_EQ(text(loc, "cmbCodeTypes"), "");  // every clear empties the unit
    save(loc, "Gate", "L2");                     // no unit: saved with an empty one
    EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(CONCAT_WS('|', AutoID, Loc, UnitCode, Code) ORDER BY AutoID SEPARATOR ';') "
                             "FROM fa_locationcodes").toString(),
              "0|Ward Block|MAIN HOSPITAL|L1;1|Gate||L2");
    pick(loc, "cmbCodeTypes", "MAIN HOSPITAL");
    EXPECT_EQ(gridNames(loc), QStringList{"MAIN HOSPITAL/Ward Block"});
    ui::FormRegistry::closeAll();

    QWidget* dep = open("frmFA_Departments");
    EXPECT_EQ(rows(dep, "FGrid"), 1);  // the locations are not its rows
    pick(dep, "cmbCodeTypes", "DENTAL COLLEGE");
    save(dep, "Ward Block", "D1");
    EXPECT_EQ(assetsfx::activity().last(), "FA_Department Saved - Ward Block -- >DENTAL COLLEGE");
    EXPECT_EQ(testdb::count("fa_locationcodes", "Loc = 'Ward Block'"), 1);

    // A unit disabled since: the loaded row shows no unit and its update is refused.
    assetsfx::sideExec("UPDATE fa_codes SET Dsable = 1 WHERE Name = 'dental college'");
    click(dep, "AMButton(0)");
    clickRow(dep, "FGrid", 1);
    EXPECT_EQ(text(dep, "AMButton(1)"), "Update");
    EXPECT_EQ(text(dep, "cmbCodeTypes"), "");
    ui::script::clear();
    click(dep, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select from the list first"});
    EXPECT_EQ(testdb::scalar("SELECT UnitCode FROM FA_Department").toString(), "DENTAL COLLEGE");
}

TEST_F(UnitForms, ClassesAndTheTypesCascade) {
    QWidget* cls = open("frmFAClass");
    pick(cls, "cmbCodeTypes", "FURNITURE");
    save(cls, "Chairs", "K1");
    pick(cls, "cmbCodeTypes", "FURNITURE");
    save(cls, "Tables", "K2");
    pick(cls, "cmbCodeTypes", "MACHINES");
    save(cls, "Pumps", "K3");
    save(cls, "Loose", "K4");  // no category
    EXPECT_EQ(assetsfx::activity().last(), "fa_assetclass Saved - Loose -- >");
    assetsfx::sideExec("INSERT INTO fa_assetclass (AutoID, Clas, Catagory, Dsable) VALUES (9, 'STOOLS', 'FURNITURE', NULL)");
    click(cls, "AMButton(0)");
    EXPECT_TRUE(gridNames(cls).contains("FURNITURE/STOOLS"));  // listed here, not offered to types
    // An update keeps the name and writes the category.
    for (int r = 1; r < rows(cls, "FGrid"); ++r)
        if (cell(cls, "FGrid", r, 2) == "Loose") clickRow(cls, "FGrid", r);
    pick(cls, "cmbCodeTypes", "MACHINES");
    EXPECT_THROW(type(cls, "txtName", "ignored"), std::runtime_error);  // locked while loaded
    click(cls, "AMButton(1)");
    EXPECT_EQ(testdb::scalar("SELECT CONCAT(Clas, '|', Catagory) FROM fa_assetclass WHERE AutoID = 3").toString(),
              "Loose|MACHINES");
    EXPECT_EQ(assetsfx::activity().last(), "Update fa_assetclass ID 3   dv MACHINES");
    ui::FormRegistry::closeAll();

    assetsfx::sideExec("INSERT INTO fa_assettype (AutoID, AType, Catagory, Clas) VALUES (50, 'Old loose', 'FURNITURE', '')");
    QWidget* t = open("frmFAClassType");
    EXPECT_EQ(text(t, "txtDistID"), "51");
    pick(t, "CmbCatagory", "FURNITURE");
    EXPECT_EQ(items(t, "cmbClass"), (QStringList{"CHAIRS", "TABLES"}));  // NULL-flagged STOOLS not offered
    EXPECT_EQ(text(t, "cmbClass"), "");
    EXPECT_EQ(gridNames(t), QStringList{"FURNITURE/Old loose"});  // saved without a class
    pick(t, "cmbClass", "CHAIRS");
    EXPECT_EQ(rows(t, "FGrid"), 1);
    save(t, "Office chair", "T1");
    EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', AType, Catagory, Clas, Code) FROM fa_assettype WHERE AutoID = 51")
                  .toString(),
              "Office chair|FURNITURE|CHAIRS|T1");
    EXPECT_EQ(assetsfx::activity().last(), "fa_assettype Saved - Office chair -- >FURNITURE");
    // Clear keeps the class list and its choice; a second save without a category is refused.
    EXPECT_EQ(text(t, "CmbCatagory"), "");
    EXPECT_EQ(text(t, "cmbClass"), "CHAIRS");
    ui::script::clear();
    save(t, "Stray", "T2");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select from the list first"});
    EXPECT_EQ(testdb::count("fa_assettype", "AType = 'Stray'"), 0);

    // A load selects the category and refills the class list with none chosen; the update writes the category only.
    pick(t, "CmbCatagory", "FURNITURE");
    pick(t, "cmbClass", "CHAIRS");
    clickRow(t, "FGrid", 1);
    EXPECT_EQ(text(t, "txtName"), "Office chair");
    EXPECT_EQ(text(t, "CmbCatagory"), "FURNITURE");
    EXPECT_EQ(text(t, "cmbClass"), "");
    pick(t, "CmbCatagory", "MACHINES");
    pick(t, "cmbClass", "PUMPS");
    click(t, "AMButton(1)");
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', Catagory, Clas) FROM fa_assettype WHERE AutoID = 51").toString(),
              "MACHINES|CHAIRS");
}

TEST_F(UnitForms, LongNamesAreRefusedNotCut) {
    row(7, QString(60, 'x'), "C9", "Asset Category");
    QWidget* f = open("frmFAClass");
    pick(f, "cmbCodeTypes", QString(60, 'X'));
    save(f, "Long", "K9");
    EXPECT_EQ(ui::script::texts(), QStringList{"Catagory is longer than 50 characters"});
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(testdb::count("fa_assetclass", "1"), 0);
}

// Two workstations saving types at once: the other holds the key's lock, this save waits for it, and
// once the other has stored 0 and let go, this one reads the largest key afresh and stores 1.
TEST_F(UnitForms, TwoWorkstationsNeverShareATypeNumber) {
    QWidget* t = open("frmFAClassType");
    type(t, "txtName", "Here");
    const QString lock = core::MainConn.DefaultDatabase() + ".fa_assettype.AutoID";
    const data::ConnectionParams params = testdb::serverParams(core::MainConn.DefaultDatabase());
    std::atomic<bool> holding{false}, sawWait{false};
    // The other workstation, on a connection of its own thread.
    std::thread side([&] {
        data::Connection other;
        other.Open(params);
        other.Query("SELECT GET_LOCK(?, 5)", {lock});
        holding = true;
        sawWait = testdb::waitFor([&] {
            return other.Query("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID <> CONNECTION_ID() AND "
                               "INFO LIKE 'SELECT GET_LOCK%'").Fields(0).toInt() > 0;
        });
        other.Execute("INSERT INTO fa_assettype (AutoID, AType) VALUES (0, 'There')");
        other.Query("SELECT RELEASE_LOCK(?)", {lock});
        other.Close();
    });
    ASSERT_TRUE(testdb::waitFor([&] { return holding.load(); }));
    click(t, "AMButton(1)");
    side.join();
    EXPECT_TRUE(sawWait);
    EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(CONCAT(CAST(AutoID AS SIGNED), AType) ORDER BY AutoID) FROM fa_assettype").toString(),
              "0There,1Here");
}

}  // namespace
