// The asset classification of the store's fixed-asset main items.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/services/ColorScheme.h"
#include "core/startup/Session.h"
#include "stores/common/StoreStock.h"
#include "platform/ui/MsgBox.h"
#include "stores/general/AssetClassification.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {

class Classify : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        storefx::loadAssetCodes();
        // A second class named "Chairs" under another category, with another code.
        sideExec("insert into 7_assetclass (AID,ClassCode,AssetClass,AssetCategoryCode,AssetCategory,Dsable) values "
                 "(2,'CL9','Chairs','C2','Computers',0)");
        sideExec("insert into str_mianitems (SrNO,Code,Description,Typ,STRtype,Dsable) values "
                 "(10,'FIX-0003','Desk','FIX ITEM',?,0),(11,'FIX-0004','Fan','FIXED ITEMS',?,0),"
                 "(12,'FIX-0005','Old Table','FIX ITEMS',?,1),(13,'FIX-0006','Cupboard','FIX ITEMS',?,0)",
                 {storefx::kStore, storefx::kStore, storefx::kStore, storefx::kOtherStore});
        form_ = storefx::shownForm<AssetClassification>();
    }
    void TearDown() override {
        form_.reset();
        StoreTest::TearDown();
    }
    QWidget* f() { return form_.get(); }
    std::unique_ptr<AssetClassification> form_;
};

TEST_F(Classify, ListsTheStoresFixedAssetsAndStoresAChosenClassification) {
    EXPECT_EQ(f()->windowTitle(), "Form3");
    ASSERT_EQ(rows(f(), "FGrid"), 5);
    EXPECT_EQ(rowTexts(f(), "FGrid", 1), QStringList({"1", "2", "FIX-0001", "Office Chair", "2", "", "", ""}));
    EXPECT_EQ(rowTexts(f(), "FGrid", 2).mid(5), QStringList({"FURNITURE", "CHAIRS", "OFFICE CHAIR"}));
    EXPECT_EQ(cell(f(), "FGrid", 3, 3), "Desk");
    EXPECT_EQ(cell(f(), "FGrid", 4, 3), "Old Table");  // disabled ones too
    EXPECT_EQ(cellBackColour(f(), "FGrid", 1, 2), core::WinColor("16777152"));
    EXPECT_EQ(cellBackColour(f(), "FGrid", 2, 2), core::WinColor("16777215"));

    // Nothing picked, or a list without a choice.
    ui::script::clear();
    click(f(), "AMButton3");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Selection "}));
    clickRow(f(), "FGrid", 1);
    EXPECT_EQ(text(f(), "txtCode"), "FIX-0001");
    EXPECT_EQ(text(f(), "txtDesc"), "Office Chair");
    EXPECT_EQ(text(f(), "txtSrNo"), "2");
    pick(f(), "cmbAssestCatagory", "FURNITURE");
    EXPECT_EQ(text(f(), "txtAssestCatagoryCode"), "C1");
    EXPECT_EQ(items(f(), "cmbAssestClass"), QStringList({"CHAIRS"}));
    pick(f(), "cmbAssestClass", "CHAIRS");
    EXPECT_EQ(text(f(), "txtClassCode"), "CL1");  // the first class of that name
    ui::script::clear();
    click(f(), "AMButton3");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Selection "}));
    pick(f(), "cmbAssestType", "OFFICE CHAIR");
    EXPECT_EQ(text(f(), "txtTypeCodeAssest"), "T9");

    // The fixed-asset check refuses the item until it is classified.
    EXPECT_FALSE(stores::FndFixItemDetail(2, "FIX-0001", storefx::kStore));
    ui::script::clear();
    click(f(), "AMButton3");
    EXPECT_EQ(ui::script::texts(), QStringList({"Record is updated"}));
    EXPECT_EQ(row("select concat_ws('|',AssestCatagory,AssestClass,AssestType,AssestCatagoryCODE,AssestClassCODE,"
                  "AssestTypeCODE) from str_mianitems where SrNO = 2"),
              "FURNITURE|CHAIRS|OFFICE CHAIR|C1|CL1|T9");
    EXPECT_EQ(rowTexts(f(), "FGrid", 1).mid(5), QStringList({"FURNITURE", "CHAIRS", "OFFICE CHAIR"}));
    // Reset: nothing chosen, the class list empty, the category code "0".
    EXPECT_EQ(text(f(), "cmbAssestCatagory"), "");
    EXPECT_EQ(items(f(), "cmbAssestClass"), QStringList());
    EXPECT_EQ(text(f(), "txtAssestCatagoryCode"), "0");
    EXPECT_EQ(text(f(), "txtSrNo"), "");
    ui::script::clear();
    EXPECT_TRUE(stores::FndFixItemDetail(2, "FIX-0001", storefx::kStore));
    EXPECT_TRUE(ui::script::texts().isEmpty());
}

TEST_F(Classify, AFailedUpdateIsToldAndNothingIsCalledUpdated) {
    clickRow(f(), "FGrid", 3);
    pick(f(), "cmbAssestCatagory", "FURNITURE");
    pick(f(), "cmbAssestClass", "CHAIRS");
    pick(f(), "cmbAssestType", "OFFICE CHAIR");
    sideExec("CREATE TRIGGER classify_fail BEFORE UPDATE ON str_mianitems FOR EACH ROW "
             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'items locked'");
    ui::script::clear();
    click(f(), "AMButton3");
    sideExec("DROP TRIGGER classify_fail");
    EXPECT_EQ(ui::script::texts(), QStringList({"items locked"}));
    EXPECT_EQ(row("select ifnull(AssestCatagory,'none') from str_mianitems where SrNO = 10"), "none");
    EXPECT_EQ(text(f(), "txtSrNo"), "10");
}

}  // namespace
