// The ten fixed-asset code-list forms and their launcher, driven as a user would against the real
// server: each member's caption, grid, focus and saved row; the ID forecast; the cascade of pickers and
// the code look-ups; the grid's filters; the refusals of a broken path and of a too-long copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPointer>
#include <cstdlib>
#include <memory>

#include "assets/CodeListForm.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Scheme.h"
#include "tests/support/AssetsFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

void register_assets_forms();

using namespace ui::drive;

namespace {

class CodeLists : public assetsfx::AssetsTest {
protected:
    void TearDown() override {
        form.reset();
        AssetsTest::TearDown();
    }
    QWidget* open(const char* name) {
        form = std::make_unique<CodeListForm>(assets::codeList(name));
        form->show();
        form->activateWindow();
        QApplication::processEvents();
        ui::script::clear();
        return form.get();
    }
    QWidget* f() { return form.get(); }
    QStringList save() {
        ui::script::clear();
        click(f(), "AMButton(1)");
        return ui::script::texts();
    }
    QStringList visibleHeadings() {
        QStringList out;
        ui::FlexGrid* g = grid(f(), "FGrid");
        for (int c = 0; c < g->Cols(); ++c)
            if (!g->isColumnHidden(c)) out << g->TextMatrix(0, c);
        return out;
    }
    std::unique_ptr<CodeListForm> form;
};

// Each member: what it shows, where the focus starts, and the row its save writes after picking every
// parent from the loaded chains.
struct Member {
    const char* form;
    const char* caption;
    const char* title;
    QStringList headings;
    const char* focus;
    QStringList picks;   // the parents' entries, top first
    const char* row;     // the saved row's columns, as CONCAT_WS('|', ...)
    const char* expect;
};

TEST_F(CodeLists, EveryMemberShowsAndSavesItsOwnColumns) {
    const Member members[] = {
        {"frmFA_0_Location", "Location", "LOCATION", {"Sr #", "Locatin"}, "txtDistID", {}, "Location", "O'Neil Wing"},
        {"frmFA_0_accounthead", "ACCOUNTS HEAD", "ACCOUNTS HEAD", {"Sr #", "ACCOUNTS HEAD"}, "txtName", {},
         "AccountHead", "O'Neil Wing"},
        {"frmFA_1_unit", "UNIT", "UNIT", {"Sr #", "Code", "ACCOUNTS HEAD"}, "txtCode", {}, "UnitCode, UnitHospital",
         "X9|O'Neil Wing"},
        {"frmFA_2_sites", "SITE", "SITE", {"Sr #", "Code", "ACCOUNTS HEAD", "Site Code", "Site"}, "cmbUnitHospital",
         {"MAIN HOSPITAL"}, "SiteCode, Site, UnitCode, UnitHospital", "X9|O'Neil Wing|U1|MAIN HOSPITAL"},
        {"frmFA_3_depts", "DEPARTMENTS", "DEPARTMENTS", {"Sr #", "Site Code", "Site", "Dept Code", "Department"},
         "txtCode", {"MAIN HOSPITAL", "BLOCK A"}, "DeptCode, Department, SiteCode, Site, UnitCode, UnitHospital",
         "X9|O'Neil Wing|S1|BLOCK A|U1|MAIN HOSPITAL"},
        {"frmFA_4_floor", "FLOOR", "FLOOR", {"Sr #", "Dept Code", "Department", "Floor Code", "Floor"}, "cmbsite",
         {"MAIN HOSPITAL", "BLOCK A", "RADIOLOGY"},
         "FloorCode, FloorName, DeptCode, Department, SiteCode, Site, UnitCode, UnitHospital",
         "X9|O'Neil Wing|D1|RADIOLOGY|S1|BLOCK A|U1|MAIN HOSPITAL"},
        {"frmFA_5_room", "ROOM", "ROOM", {"Sr #", "Floor Code", "Floor", "Room Code", "Room"}, "cmbDepartment",
         {"MAIN HOSPITAL", "BLOCK A", "RADIOLOGY", "GROUND"},
         "RoomCode, RoomName, FloorCode, FloorName, DeptCode, Department, SiteCode, Site, UnitCode, UnitHospital",
         "X9|O'Neil Wing|F1|GROUND|D1|RADIOLOGY|S1|BLOCK A|U1|MAIN HOSPITAL"},
        {"frmFA_6_assetcategory", "ASSESTS CATAGORY", "ASSESTS CATAGORY", {"Sr #", "Code", "Assests Catagory"},
         "txtDistID", {}, "AssetCategoryCode, AssetCategory, CONCAT('[', RoomCode, UnitHospital, ']')",
         "X9|O'Neil Wing|[]"},
        {"frmFA_7_assetclass", "ASSESTS CLASS", "ASSESTS CLASS",
         {"Sr #", "Catagory Code", "Catagory", "Class Code", "Class"}, "txtCode", {"FURNITURE"},
         "ClassCode, AssetClass, AssetCategoryCode, AssetCategory, CONCAT('[', RoomCode, UnitHospital, ']')",
         "X9|O'Neil Wing|C1|FURNITURE|[]"},
        {"frmFA_8_assettype", "ASSEST TYPE", "ASSEST TYPE", {"Sr #", "Class Code", "Class", "Type Code", "Assest Type"},
         "cmbAssestClass", {"FURNITURE", "CHAIRS"},
         "TypeCode, AssetType, ClassCode, AssetClass, AssetCategoryCode, AssetCategory, CONCAT('[', RoomCode, ']')",
         "X9|O'Neil Wing|K1|CHAIRS|C1|FURNITURE|[]"},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.form);
        assetsfx::reset();
        assetsfx::loadChains();
        open(m.form);
        const assets::CodeListDef& def = assets::codeList(m.form);
        EXPECT_EQ(f()->windowTitle(), m.caption);
        EXPECT_EQ(text(f(), "Label1"), m.title);
        EXPECT_EQ(visibleHeadings(), m.headings);
        EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f(), m.focus));
        EXPECT_EQ(text(f(), "AMButton(1)"), "Save");
        const qint64 next = testdb::scalar(QString("SELECT IFNULL(MAX(AID), -1) + 1 FROM ") + def.table).toLongLong();
        EXPECT_EQ(text(f(), "txtDistID"), QString::number(next));

        for (size_t i = 0; i < def.parents.size(); ++i) pick(f(), def.parents[i].list, m.picks[int(i)]);
        if (def.codeColumn) type(f(), "txtCode", "X9");
        type(f(), "txtName", "O'Neil Wing");
        ASSERT_EQ(save(), QStringList{"Record is Saved"});
        EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
        const QString sql = QString("SELECT CONCAT_WS('|', %1) FROM %2 WHERE AID = (SELECT MAX(AID) FROM %2)")
                                .arg(m.row, def.table);
        EXPECT_EQ(testdb::scalar(sql).toString(), m.expect);
        EXPECT_EQ(testdb::scalar(QString("SELECT CONCAT_WS('|', Dsable, Eby, Edate) FROM %1 WHERE AID = "
                                         "(SELECT MAX(AID) FROM %1)")
                                     .arg(def.table))
                      .toString(),
                  "0|assetclerk|2017-05-04 10:11:12");
        EXPECT_EQ(assetsfx::activity(), QStringList{QString(def.table) + " Saved - O'Neil Wing -- >"});
        EXPECT_EQ(text(f(), "txtName"), "");
        // The forecast after the save: the largest AID plus one (the first row of a table is AID 1).
        EXPECT_EQ(text(f(), "txtDistID"),
                  testdb::scalar(QString("SELECT MAX(AID) + 1 FROM ") + def.table).toString());
        form.reset();
    }
}

TEST_F(CodeLists, TheForecastOnAnEmptyTable) {
    open("frmFA_0_Location");
    EXPECT_EQ(text(f(), "txtDistID"), "0");
    ASSERT_EQ(save(), QStringList{"Record is Saved"});  // every box empty: a row of empty texts
    EXPECT_EQ(testdb::scalar("SELECT CONCAT('[', Location, ']', AID) FROM 0_location").toString(), "[]1");
    EXPECT_EQ(text(f(), "txtDistID"), "2");
}

TEST_F(CodeLists, TheCascadeOfTheRoomForm) {
    assetsfx::loadChains();
    open("frmFA_5_room");
    EXPECT_EQ(items(f(), "cmbUnitHospital"), (QStringList{"DENTAL COLLEGE", "MAIN HOSPITAL"}));
    EXPECT_EQ(text(f(), "cmbUnitHospital"), "");
    pick(f(), "cmbUnitHospital", "MAIN HOSPITAL");
    EXPECT_EQ(text(f(), "txtUnitCode"), "U1");
    EXPECT_EQ(items(f(), "cmbsite"), QStringList{"BLOCK A"});
    EXPECT_TRUE(items(f(), "cmbDepartment").isEmpty());
    pick(f(), "cmbsite", "BLOCK A");
    EXPECT_EQ(text(f(), "txtSiteCode"), "S1");
    pick(f(), "cmbDepartment", "RADIOLOGY");
    EXPECT_EQ(text(f(), "txtDeptCode"), "D1");
    pick(f(), "cmbFloorName", "GROUND");
    EXPECT_EQ(text(f(), "txtFloorCode"), "F1");
    EXPECT_EQ(rows(f(), "FGrid"), 2);
    EXPECT_EQ(cell(f(), "FGrid", 1, 11), "Room 1");

    // Another unit: the site list and code go, the department and floor stay; a site of the same name
    // gives the first site's code.
    pick(f(), "cmbUnitHospital", "DENTAL COLLEGE");
    EXPECT_EQ(text(f(), "txtUnitCode"), "U2");
    EXPECT_EQ(text(f(), "txtSiteCode"), "");
    EXPECT_EQ(text(f(), "cmbsite"), "");
    EXPECT_EQ(text(f(), "cmbDepartment"), "RADIOLOGY");
    EXPECT_EQ(text(f(), "txtFloorCode"), "F1");
    pick(f(), "cmbsite", "BLOCK A");
    EXPECT_EQ(text(f(), "txtSiteCode"), "S1");

    // A name no longer in its table gives "0".
    assetsfx::sideExec("UPDATE 1_unit SET UnitHospital = 'Renamed' WHERE UnitCode = 'U2'");
    pick(f(), "cmbUnitHospital", "DENTAL COLLEGE");
    EXPECT_EQ(text(f(), "txtUnitCode"), "0");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(CodeLists, TheGridListsActiveRowsUnderThePicksAndTheTypedName) {
    assetsfx::loadChains();
    assetsfx::sideExec("INSERT INTO 4_floor (FloorCode, FloorName, DeptCode, Department, SiteCode, Site, UnitCode, "
                       "UnitHospital, Dsable) VALUES ('F2','First 50%','D1','Radiology','S1','Block A','U1',"
                       "'Main Hospital',NULL),('F3','Basement','D1','Radiology','S1','Block A','U1','Main Hospital',1),"
                       "('F4','O''Hara Hall','D9','Dental','S2','Block A','U2','Dental College',0)");
    open("frmFA_4_floor");
    auto floors = [&] {
        QStringList out;
        for (int r = 1; r < rows(f(), "FGrid"); ++r) out << cell(f(), "FGrid", r, 9);
        return out;
    };
    EXPECT_EQ(floors(), (QStringList{"O'Hara Hall", "Ground", "First 50%"}));  // NULL listed, 1 hidden
    pick(f(), "cmbUnitHospital", "MAIN HOSPITAL");
    EXPECT_EQ(floors(), (QStringList{"Ground", "First 50%"}));
    struct Case {
        const char* typed;
        QStringList shows;
    };
    const Case cases[] = {{"ir", {"First 50%"}}, {"", {"Ground", "First 50%"}}, {"%", {"First 50%"}},
                          {"_", {}}, {"'", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(f(), "txtName", c.typed);
        pressEnter(f(), "txtName");
        EXPECT_EQ(floors(), c.shows);
    }
    pick(f(), "cmbUnitHospital", "DENTAL COLLEGE");
    type(f(), "txtName", "O'H");
    pressEnter(f(), "txtName");
    EXPECT_EQ(floors(), QStringList{"O'Hara Hall"});
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(CodeLists, ABrokenPathOrATooLongCopyIsRefused) {
    assetsfx::loadChains();
    open("frmFA_5_room");
    pick(f(), "cmbUnitHospital", "MAIN HOSPITAL");
    pick(f(), "cmbsite", "BLOCK A");
    pick(f(), "cmbDepartment", "RADIOLOGY");
    pick(f(), "cmbFloorName", "GROUND");
    type(f(), "txtName", "Room 2");
    ASSERT_EQ(save(), QStringList{"Record is Saved"});
    // After the save the unit list is empty while the lower picks stay.
    EXPECT_EQ(text(f(), "cmbUnitHospital"), "");
    EXPECT_EQ(text(f(), "cmbFloorName"), "GROUND");
    type(f(), "txtName", "Room 3");
    EXPECT_EQ(save(), QStringList{"Select the lists again from the top"});
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    // Another unit picked: the old department and floor under an empty site.
    pick(f(), "cmbUnitHospital", "DENTAL COLLEGE");
    EXPECT_EQ(save(), QStringList{"Select the lists again from the top"});
    EXPECT_EQ(testdb::count("5_room"), 2);

    // A unit code of 50 characters does not fit the 10 of a site's copy.
    assetsfx::sideExec("INSERT INTO 1_unit (UnitCode, UnitHospital, Dsable) VALUES (REPEAT('L', 50), 'Long Unit', 0)");
    open("frmFA_2_sites");
    pick(f(), "cmbUnitHospital", "LONG UNIT");
    type(f(), "txtName", "Annex");
    EXPECT_EQ(save(), QStringList{"UnitCode is longer than 10 characters"});
    EXPECT_EQ(testdb::count("2_sites"), 2);
}

TEST_F(CodeLists, EscAndExitCloseWithoutAQuestion) {
    for (const char* how : {"esc", "exit"}) {
        open("frmFA_1_unit");
        if (QString(how) == "esc") pressEsc(f(), "txtName");
        else click(f(), "AMButton(2)");
        assetsfx::settle();
        EXPECT_FALSE(f()->isVisible()) << how;
        EXPECT_TRUE(ui::script::shown().empty());
    }
}

TEST_F(CodeLists, TheBackgroundRunsFromTheSchemesStartToItsEnd) {
    ui::Scheme sc;
    sc.start = QColor(200, 40, 40);
    sc.end = QColor(20, 20, 220);
    ui::setScheme(sc);
    open("frmFA_0_Location");
    form->resize(900, 600);
    QApplication::processEvents();
    const QImage img = form->grab().toImage();
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
               std::abs(a.blue() - b.blue()) < 12;
    };
    EXPECT_TRUE(near(img.pixelColor(2, 1), sc.start)) << img.pixelColor(2, 1).name().toStdString();
    EXPECT_TRUE(near(img.pixelColor(2, img.height() - 2), sc.end)) << img.pixelColor(2, img.height() - 2).name().toStdString();
    ui::resetScheme();
}

// The launcher opened as its menu item opens it, its ten buttons clicked in turn: each opens its list
// over the launcher as a modal window of its own, the launcher waiting behind it, and the list's
// "EXIT" gives the launcher back; a click on the same button again opens the list afresh.
TEST_F(CodeLists, EachButtonOfTheLauncherOpensItsListOverItAndTheListGivesItBack) {
    static const bool once = [] {
        register_assets_forms();
        return true;
    }();
    (void)once;
    QPointer<QWidget> launcher = ui::FormRegistry::open("frmFa_CodeDefination");
    assetsfx::settle();
    ASSERT_TRUE(launcher && launcher->isVisible());
    EXPECT_EQ(launcher->windowTitle(), "Fix Assests Code Defination");
    EXPECT_EQ(QApplication::activeModalWidget(), launcher.data());
    const struct {
        const char* button;
        const char* caption;
        const char* form;
    } buttons[] = {{"Command4", "UNIT", "frmFA_1_unit"},
                   {"Command5", "SITE", "frmFA_2_sites"},
                   {"Command6", "DEPARTMENT", "frmFA_3_depts"},
                   {"Command7", "FLOOR", "frmFA_4_floor"},
                   {"Command8", "ROOM", "frmFA_5_room"},
                   {"Command9", "ASSEST CATAGORY", "frmFA_6_assetcategory"},
                   {"Command10", "ASSESTS  CLASS", "frmFA_7_assetclass"},
                   {"Command11", "ASSESTS TYPE", "frmFA_8_assettype"},
                   {"cmdLocation", "LOCATION", "frmFA_0_Location"},
                   {"Command1", "ACCOUNTS HEAD", "frmFA_0_accounthead"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        EXPECT_EQ(text(launcher, b.button), b.caption);
        for (int time = 0; time < 2; ++time) {
            click(launcher, b.button);
            assetsfx::settle();
            QPointer<QWidget> list = ui::FormRegistry::instance(b.form);
            ASSERT_TRUE(list && list->isVisible());
            EXPECT_TRUE(list->isWindow());
            EXPECT_EQ(list->windowTitle(), assets::codeList(b.form).caption);
            EXPECT_EQ(list->windowModality(), Qt::ApplicationModal);
            EXPECT_EQ(QApplication::activeModalWidget(), list.data()) << "the launcher waits behind the list";
            click(list, "AMButton(2)");
            assetsfx::settle();
            EXPECT_TRUE(!list || !list->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), launcher.data());
            ASSERT_TRUE(launcher && launcher->isVisible()) << "the launcher stays open";
        }
    }
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
    launcher->close();
    assetsfx::settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The kind tables' place is filled only by the import: a row saved without it takes empty texts from
// the year database's defaults, also where the server is strict about columns left out.
TEST_F(CodeLists, AKindRowSentWithoutItsPlaceHoldsEmptyTextsInStrictMode) {
    data::Connection strict;
    strict.Open(testdb::serverParams(testdb::suiteDatabase()));
    strict.Execute("SET SESSION sql_mode = 'STRICT_ALL_TABLES'");
    const std::pair<const char*, const char*> rows[] = {
        {"6_assetcategory", "(AssetCategoryCode, AssetCategory) VALUES ('C9', 'Linen')"},
        {"7_assetclass", "(ClassCode, AssetClass, AssetCategoryCode, AssetCategory) VALUES ('K9', 'Sheets', 'C9', 'LINEN')"},
        {"8_assettype",
         "(TypeCode, AssetType, ClassCode, AssetClass, AssetCategoryCode, AssetCategory) "
         "VALUES ('T9', 'Cotton', 'K9', 'SHEETS', 'C9', 'LINEN')"},
    };
    for (const auto& [table, values] : rows) {
        SCOPED_TRACE(table);
        EXPECT_NO_THROW(strict.Execute(QString("INSERT INTO ") + table + " " + values));
        EXPECT_EQ(testdb::scalar(QString("SELECT CONCAT('[', CONCAT_WS('|', RoomCode, RoomName, FloorCode, FloorName, "
                                         "DeptCode, Department, SiteCode, Site, UnitCode, UnitHospital), ']') FROM %1 "
                                         "WHERE AID = (SELECT MAX(AID) FROM %1)")
                                     .arg(table))
                      .toString(),
                  "[|||||||||]");
    }
}

TEST_F(CodeLists, TheLauncherAndTheListsAreModal) {
    static const bool once = [] {
        register_assets_forms();
        return true;
    }();
    (void)once;
    EXPECT_TRUE(ui::FormRegistry::isModal("frmFa_CodeDefination"));
    for (const assets::CodeListDef& d : assets::codeLists()) EXPECT_TRUE(ui::FormRegistry::isModal(d.form)) << d.form;
}

}  // namespace
