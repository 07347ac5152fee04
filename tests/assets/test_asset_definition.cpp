// The asset definition (frmFA_0_AssestDefine) driven as a user would against the real server: the
// lists at opening, the full asset code after picks at each level, a unit re-picked or renamed, the
// cost per unit from whichever cost box changed, and SAVE and CLEAR changing nothing.
#include <gtest/gtest.h>

#include <memory>

#include "assets/AssetDefinition.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/AssetsFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

class AssetDefine : public assetsfx::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        assetsfx::loadChains();
        assetsfx::sideExec("INSERT INTO 1_unit (UnitCode, UnitHospital, Dsable) VALUES ('U7','Null Unit',NULL)");
        assetsfx::sideExec("INSERT INTO 8_assettype (TypeCode, AssetType, ClassCode, AssetClass, AssetCategoryCode, "
                           "AssetCategory, RoomCode, RoomName, FloorCode, FloorName, DeptCode, Department, SiteCode, "
                           "Site, UnitCode, UnitHospital, Dsable) VALUES ('T1','Office Chair','K1','Chairs','C1',"
                           "'Furniture','','','','','','','','','','',0)");
        form = std::make_unique<AssetDefinition>();
        form->show();
        ui::script::clear();
    }
    void TearDown() override {
        form.reset();
        AssetsTest::TearDown();
    }
    QWidget* f() { return form.get(); }
    std::unique_ptr<AssetDefinition> form;
};

TEST_F(AssetDefine, AtOpening) {
    EXPECT_EQ(f()->windowTitle(), "DEFINE ASSEST");
    for (const char* b : {"txtUnitCode", "txtSiteCode", "txtDeptCode", "txtFloorCode", "txtRoomCode",
                          "txtAssestCatagoryCode", "txtClassCode", "txtTypeCode", "txtAssestCodeComplete", "txtPur1",
                          "txtPur2", "txtPur3", "txtPur4", "txtPur"})
        EXPECT_EQ(text(f(), b), "") << b;
    EXPECT_EQ(items(f(), "cmbUnitHospital"), (QStringList{"DENTAL COLLEGE", "MAIN HOSPITAL"}));
    EXPECT_EQ(items(f(), "cmbAssestCatagory"), QStringList{"FURNITURE"});
    for (const char* l : {"cmbsite", "cmbDepartment", "cmbFloorName", "cmbRoom", "cmbAssestClass", "cmbAssestType"})
        EXPECT_TRUE(items(f(), l).isEmpty()) << l;
}

TEST_F(AssetDefine, TheFullCodeLevelByLevel) {
    struct Step {
        const char* list;
        const char* entry;
        const char* code;
    };
    const Step steps[] = {
        {"cmbUnitHospital", "MAIN HOSPITAL", "U1-------"},     {"cmbsite", "BLOCK A", "U1-S1------"},
        {"cmbDepartment", "RADIOLOGY", "U1-S1-D1-----"},       {"cmbFloorName", "GROUND", "U1-S1-D1-F1----"},
        {"cmbRoom", "ROOM 1", "U1-S1-D1-F1-R1---"},            {"cmbAssestCatagory", "FURNITURE", "U1-S1-D1-F1-R1-C1--"},
        {"cmbAssestClass", "CHAIRS", "U1-S1-D1-F1-R1-C1-K1-"}, {"cmbAssestType", "OFFICE CHAIR", "U1-S1-D1-F1-R1-C1-K1-T1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.list);
        pick(f(), s.list, s.entry);
        EXPECT_EQ(text(f(), "txtAssestCodeComplete"), s.code);
    }
    // Another unit: the site code goes, the lower codes stay until they are picked again; a site of the
    // same name gives the first site's code.
    pick(f(), "cmbUnitHospital", "DENTAL COLLEGE");
    EXPECT_EQ(text(f(), "txtAssestCodeComplete"), "U2--D1-F1-R1-C1-K1-T1");
    pick(f(), "cmbsite", "BLOCK A");
    EXPECT_EQ(text(f(), "txtSiteCode"), "S1");
    // A unit renamed while the form is open gives "0".
    assetsfx::sideExec("UPDATE 1_unit SET UnitHospital = 'Renamed' WHERE UnitCode = 'U1'");
    pick(f(), "cmbUnitHospital", "MAIN HOSPITAL");
    EXPECT_EQ(text(f(), "txtUnitCode"), "0");
    EXPECT_EQ(text(f(), "txtAssestCodeComplete"), "0--D1-F1-R1-C1-K1-T1");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(AssetDefine, CostPerUnitFromWhicheverBoxChanged) {
    struct Case {
        const char* box;
        const char* typed;
        const char* total;
    };
    const Case cases[] = {
        {"txtPur2", "200", "200"},  {"txtPur4", "none", "200"},      {"txtPur1", "1000", "1200"},
        {"txtPur3", "1,500", "1201"}, {"txtPur3", "49.75", "1249.75"}, {"txtPur1", "0", "249.75"},
        {"txtPur2", "", "49.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        type(f(), c.box, c.typed);
        EXPECT_EQ(text(f(), "txtPur"), c.total);
    }
    type(f(), "txtPur", "999");  // the result box stays typeable
    EXPECT_EQ(text(f(), "txtPur"), "999");
}

TEST_F(AssetDefine, SaveAndClearChangeNothing) {
    pick(f(), "cmbUnitHospital", "MAIN HOSPITAL");
    type(f(), "txtPur1", "10");
    const int before = testdb::count("loginprofile");
    for (const char* b : {"cmdSAVE", "cmdClear"}) {
        click(f(), b);
        EXPECT_EQ(text(f(), "txtAssestCodeComplete"), "U1-------");
        EXPECT_EQ(text(f(), "txtPur"), "10");
    }
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(testdb::count("loginprofile"), before);
    pressEsc(f(), "txtPur1");
    EXPECT_TRUE(f()->isVisible());
    click(f(), "cmdExit");
    assetsfx::settle();
    EXPECT_FALSE(f()->isVisible());
}

}  // namespace
