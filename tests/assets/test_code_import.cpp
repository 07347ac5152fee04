// The asset code import from the launcher's IMPORT, against the real server: each list refilled with
// its level's distinct groups of the sheet, cleaned; the label's progress; a second import the same;
// an empty sheet; a failing level that leaves every list as it was; no second import while one runs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>
#include <memory>

#include "assets/CodeDefinition.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/AssetsFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

QString table(const QString& t, const QString& columns, const QString& order) {
    return testdb::scalar("SELECT GROUP_CONCAT(CONCAT_WS('|', " + columns + ") ORDER BY " + order +
                          " SEPARATOR ' / ') FROM " + t)
        .toString();
}

void sheetRow(const QVariantList& v) {
    assetsfx::sideExec("INSERT INTO 0_Mega (accounthead, location, UnitCode, UnitHospital, SiteCode, Site, DeptCode, "
                       "Department, FloorCode, Floor, Room, AssetCategoryCode, AssetCategory, ClassCode, AssetClass, "
                       "TypeCode, AssetType) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                       v);
}

void loadSheet() {
    sheetRow({"Furniture, Fixtures", "Store, Main", "U1", "Main Hospital", "S1", "Block A", "D1", "Radiology", "F1",
              "Ground", "R1", "C1", "Furniture", "K1", "Chairs", "T1", "Office Chair"});
    sheetRow({"O'Brien Fund", "Store, Main", "U1", "Main Hospital", "S1", "Block A", "D2", "Pathology", "F1", "Ground",
              "R2", "C1", "Furniture", "K2", "Tables", "T2", "Desk"});
    sheetRow({"O'Brien Fund", "Ward", "U1", "Main Hospital", "S1", "Block A", QVariant(), "Stores", "F2", "First",
              "Dr's Room", "C1", "Furniture", "K1", "Chairs", "T1", "Office Chair"});
    sheetRow({"O'Brien Fund", "Ward", "U1", "Main Hospital", "S1", "Block A", "D1", "Radiology", "F1", "Ground",
              "R1\\a", "C2", "IT, Kit", "K3", "PCs", "T3", "Laptop"});
}

class CodeImport : public assetsfx::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        testdb::truncate({"0_Mega"});
        form = std::make_unique<CodeDefinition>();
        form->show();
        ui::script::clear();
    }
    void TearDown() override {
        form.reset();
        AssetsTest::TearDown();
    }
    QStringList import() {
        ui::script::clear();
        click(form.get(), "cmdImportAssests");
        return ui::script::texts();
    }
    int copiesLeft() {
        return testdb::scalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE() AND "
                              "(table_name LIKE 'imp\\_%' OR table_name LIKE 'old\\_%')")
            .toInt();
    }
    std::unique_ptr<CodeDefinition> form;
};

TEST_F(CodeImport, EachListGetsItsLevelsGroupsOfTheSheet) {
    assetsfx::loadChains();  // rows entered before: replaced
    loadSheet();
    ASSERT_EQ(import(), QStringList{" Import Completed"});
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbOKOnly);
    EXPECT_EQ(text(form.get(), "Label1"), "8_assettype   3");

    EXPECT_EQ(table("0_accounthead", "AID, AccountHead", "AID"), "1|Furniture, Fixtures / 2|O'Brien Fund");
    EXPECT_EQ(table("0_location", "Location", "Location"), "Store- Main / Ward");
    EXPECT_EQ(table("1_unit", "AID, UnitCode, UnitHospital", "AID"), "1|U1|Main Hospital");
    EXPECT_EQ(table("3_depts", "DeptCode, Department", "Department"), "D2|Pathology / D1|Radiology / |Stores");
    EXPECT_EQ(table("4_floor", "FloorCode, FloorName, DeptCode", "FloorName, DeptCode"),
              "F2|First| / F1|Ground|D1 / F1|Ground|D2");
    EXPECT_EQ(table("5_room", "RoomCode, RoomName, FloorName", "RoomCode"),
              "Dr s Room|Dr s Room|First / R1|R1|Ground / R1\\a|R1\\a|Ground / R2|R2|Ground");
    EXPECT_EQ(table("6_assetcategory", "AssetCategoryCode, AssetCategory, CONCAT('[', RoomCode, UnitHospital, ']')",
                    "AssetCategoryCode"),
              "C1|Furniture|[] / C2|IT- Kit|[]");
    EXPECT_EQ(table("8_assettype", "TypeCode, AssetType, ClassCode, AssetCategory", "TypeCode"),
              "T1|Office Chair|K1|Furniture / T2|Desk|K2|Furniture / T3|Laptop|K3|IT- Kit");
    for (const QString& t : assetsfx::codeTables())
        EXPECT_EQ(testdb::count(t, "Dsable <> 0 OR Eby IS NOT NULL OR Edate IS NOT NULL"), 0) << t.toStdString();
    EXPECT_EQ(copiesLeft(), 0);

    // Again: the same lists, numbered from 1 again.
    const QString rooms = table("5_room", "AID, RoomCode", "AID");
    ASSERT_EQ(import(), QStringList{" Import Completed"});
    EXPECT_EQ(table("5_room", "AID, RoomCode", "AID"), rooms);
}

TEST_F(CodeImport, AnEmptySheetEmptiesTheListsAndCompletes) {
    assetsfx::loadChains();
    EXPECT_EQ(import(), QStringList{" Import Completed"});
    for (const QString& t : assetsfx::codeTables()) EXPECT_EQ(testdb::count(t), 0) << t.toStdString();
    EXPECT_EQ(text(form.get(), "Label1"), "8_assettype   0");
}

TEST_F(CodeImport, AFailingLevelLeavesEveryListAsItWas) {
    assetsfx::loadChains();
    loadSheet();
    const QString units = table("1_unit", "AID, UnitCode", "AID");
    {
        testdb::Renamed gone("0_Mega", "Floor");
        const QStringList shown = import();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].endsWith(" in procedure Import_4_floor of Form frmFAcodes")) << shown[0].toStdString();
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    }
    EXPECT_EQ(table("1_unit", "AID, UnitCode", "AID"), units);
    EXPECT_EQ(testdb::count("0_accounthead"), 0);
    EXPECT_EQ(testdb::count("5_room"), 1);
    EXPECT_EQ(testdb::count("7_assetclass"), 1);
    EXPECT_EQ(copiesLeft(), 0);
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'Import_4_floor' AND FormName = 'frmFAcodes'"), 1);
}

// Every row of every list, as another workstation reads it.
QString lists() {
    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    QStringList all;
    for (const QString& t : assetsfx::codeTables()) {
        QStringList rows;
        for (data::Recordset rs = c.Query("SELECT * FROM `" + t + "` ORDER BY AID"); !rs.eof(); rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs.FieldCount(); ++i) values << rs.Fields(i).toString();
            rows << values.join('|');
        }
        all << t + ": " + rows.join(" / ");
    }
    return all.join('\n');
}

// A sheet value longer than its list holds (the server would cut it) is refused naming the sheet's
// row and column; no list changes.
TEST_F(CodeImport, AValueTooLongForItsListIsRefusedNamingTheSheetsRowAndColumn) {
    assetsfx::loadChains();
    loadSheet();
    sheetRow({"O'Brien Fund", "Ward", "U1", "Main Hospital", "S1", "Block A", "D1", "Radiology", "F1", "Ground",
              "Physiotherapy 2", "C1", "Furniture", "K1", "Chairs", "T1", "Office Chair"});
    const QString before = lists();
    const QStringList shown = import();
    ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
    EXPECT_EQ(shown[0], "Row 5 of the asset sheet 0_Mega does not fit its list: its Room \"Physiotherapy 2\" has 15 "
                        "characters and the column RoomCode of 5_room holds 10. No list was changed. in procedure "
                        "Import_5_room of Form frmFAcodes");
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(lists(), before);
    EXPECT_EQ(copiesLeft(), 0);
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'Import_5_room' AND FormName = 'frmFAcodes'"), 1);
}

TEST_F(CodeImport, NoSecondImportWhileOneRuns) {
    loadSheet();
    // A click that arrives while the import runs (events are processed between levels) starts nothing.
    int clicks = 0;
    auto* button = need<QAbstractButton>(form.get(), "cmdImportAssests");
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
    // The button is disabled for the run: a click on it while running is no click.
    bool disabledDuring = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!button->isEnabled()) {
            disabledDuring = true;
            button->click();
        }
    });
    probe.start(0);
    EXPECT_EQ(import(), QStringList{" Import Completed"});
    probe.stop();
    EXPECT_TRUE(disabledDuring);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->isEnabled());
}

}  // namespace
