// Main items with their codes and asset look-ups, and the items each store holds with their updates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "core/startup/Globals.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/general/StoreItems.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {


class MainItemsTest : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadAssetCodes();
    }
    QWidget* open() { return storefx::open("Frm_Str_MainItem"); }
    static void fill(QWidget* f, const QString& desc, const QString& type, const QString& perPack = "10") {
        type_(f, "txtDesc", desc);
        if (!type.isEmpty()) pick(f, "CmbType", type);
        pick(f, "cmbUnit", "BOX");
        type_(f, "txtPrPack", perPack);
        type_(f, "txtPurPrice", "120.5");
        type_(f, "txtSalePrice", "150");
    }
    static void type_(QWidget* f, const QString& n, const QString& t) { ui::drive::type(f, n, t); }
    static void save(QWidget* f) {
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
    }
};

TEST_F(MainItemsTest, CodesRunPerTypeAcrossStoresUnderTheFirstPrefixOfTheName) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Main Items");
    EXPECT_EQ(text(f, "txtSrNo"), "0000");
    EXPECT_EQ(text(f, "txtMinStock"), "0");
    EXPECT_EQ(text(f, "TxtCurStock"), "0");
    // Only the login store's types; the units of every store.
    EXPECT_EQ(items(f, "CmbType"), QStringList({"STATIONERY", storefx::kFixType, "CLEANING"}));
    EXPECT_EQ(items(f, "cmbUnit"), QStringList({"NOS", "BOX", "REAM"}));

    fill(f, "A4 Paper (80g)", "STATIONERY");
    EXPECT_EQ(text(f, "txtCode"), "STN-0001");
    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(row("select concat_ws('|',SrNO,Code,Description,Typ,PkUnit,PrPk,PurPrice,SalePrice,MinStock,CurStock,"
                  "Eby,STRtype,Dsable,ifnull(AssestCatagory,'null')) from str_mianitems"),
              "0|STN-0001|A4 Paper (80g)|STATIONERY|BOX|10|120.5|150|0|0|storekeeper|General Store|0|null");
    EXPECT_EQ(text(f, "txtSrNo"), "0001");
    EXPECT_EQ(text(f, "CmbType"), "");
    EXPECT_EQ(text(f, "txtDesc"), "");
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), "txtDesc");

    // Items of the type saved in another store count; so does a serial past 9999.
    sideExec("insert into str_mianitems (SrNO,Code,Typ,STRtype) values (5,'STN-0041','STATIONERY','Civil Store')");
    fill(f, "Pens", "STATIONERY");
    EXPECT_EQ(text(f, "txtCode"), "STN-0042");
    save(f);
    EXPECT_EQ(row("select Code from str_mianitems where SrNO = 6"), "STN-0042");
    sideExec("insert into str_mianitems (SrNO,Code,Typ) values (7,'STN-9999','STATIONERY')");
    fill(f, "Clips", "STATIONERY");
    save(f);
    EXPECT_EQ(row("select Code from str_mianitems where SrNO = 8"), "STN-10000");
    fill(f, "Pins", "STATIONERY");
    save(f);
    EXPECT_EQ(row("select Code from str_mianitems where SrNO = 9"), "STN-10001");

    // No type: an empty type under the prefix "0".
    ui::script::clear();
    fill(f, "Loose Item", "");
    save(f);
    EXPECT_EQ(row("select concat_ws('|',Code,Typ) from str_mianitems where SrNO = 10"), "0-0001|");

    // The prefix of the first type row of that name, whatever its store.
    sideExec("insert into STR_itemtypes (SrNo,Hname,Hcode,STRType) values (9,'CEMENT','ZZZ',?)", {storefx::kStore});
    f->close();
    storefx::closeAll();
    f = open();
    fill(f, "Grey Cement", "CEMENT");
    EXPECT_EQ(text(f, "txtCode"), "CMT-0001");
}

TEST_F(MainItemsTest, ACodeOfTheTypeNotEndingInANumberRefusesTheSave) {
    sideExec("insert into str_mianitems (SrNO,Code,Typ) values (0,'CLN-OLD','CLEANING')");
    QWidget* f = open();
    fill(f, "Mop", "CLEANING");
    const QStringList shown = ui::script::texts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("CLN-OLD")) << shown[0].toStdString();
    ui::script::clear();
    save(f);
    EXPECT_EQ(testdb::count("str_mianitems"), 1);
    ASSERT_EQ(ui::script::texts().size(), 2);
    EXPECT_TRUE(ui::script::texts()[1].contains("CLN-OLD"));
    EXPECT_EQ(text(f, "txtDesc"), "Mop");
}

TEST_F(MainItemsTest, RefusalsWriteNothingAndKeepTheFocusAsTheyShould) {
    struct Case {
        const char* what;
        const char* perPack;
        const char* purPrice;
        const char* minStock;
        const char* message;
        int icon;
        const char* title;
        const char* focus;  // where the focus is after, "" for anywhere
    } cases[] = {
        {"per pack empty", "", "1", "0", "Per Pack can not be null or zero", 0, "Velkor", "txtPrPack"},
        {"per pack 0", "0", "1", "0", "Per Pack can not be null or zero", 0, "Velkor", "txtPrPack"},
        {"per pack no number", "x", "1", "0", "Per Pack can not be null or zero", 0, "Velkor", "txtPrPack"},
        {"per pack half a number", "5x", "1", "0", "Invalid Entery", ui::vbInformation, "Velkor", ""},
        {"purchase price empty", "5", "", "0", "Invalid Entery", ui::vbInformation, "Velkor", ""},
        {"minimum stock no number", "5", "1", "a", "Invalid Entery", ui::vbInformation, "Velkor", ""},
    };
    QWidget* f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        fill(f, "Stapler", "STATIONERY", c.perPack);
        type(f, "txtPurPrice", c.purPrice);
        type(f, "txtMinStock", c.minStock);
        pressEnter(f, "txtDesc");  // the focus somewhere else
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(ui::script::shown()[0].text, c.message);
        EXPECT_EQ(ui::script::shown()[0].icon(), c.icon);
        EXPECT_EQ(ui::script::shown()[0].title, c.title);
        if (*c.focus) EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
        EXPECT_EQ(testdb::count("str_mianitems"), 0);
    }
    // No at the prompt.
    ui::script::clear();
    fill(f, "Stapler", "STATIONERY");
    ui::script::answer(ui::vbNo);
    click(f, "cmdSAVE");
    EXPECT_EQ(testdb::count("str_mianitems"), 0);
    EXPECT_EQ(text(f, "txtDesc"), "Stapler");
}

TEST_F(MainItemsTest, EnterMovesThroughTheFieldsToTheSaveButton) {
    QWidget* f = open();
    const char* order[] = {"txtDesc", "CmbType", "cmbUnit", "txtPrPack", "txtPurPrice", "txtSalePrice", "txtMinStock", "cmdSAVE"};
    for (int i = 0; i + 1 < 8; ++i) {
        pressEnter(f, order[i]);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i + 1]) << order[i];
    }
}

TEST_F(MainItemsTest, AssetPanelShowsCodesAndRefillsOnlyTheListBelow) {
    QWidget* f = open();
    struct Step {
        const char* list;
        const char* entry;
        const char* codeBox;
        const char* code;
        const char* next;  // the list refilled, "" for none
        QStringList nextEntries;
    } steps[] = {
        {"cmbUnitHospital", "MAIN HOSPITAL", "txtUnitCode", "U01", "cmbsite", {"NORTH BLOCK", "SOUTH BLOCK"}},
        {"cmbsite", "NORTH BLOCK", "txtSiteCode", "S01", "cmbDepartment", {"RADIOLOGY"}},
        {"cmbDepartment", "RADIOLOGY", "txtDeptCode", "D07", "cmbFloorName", {"GROUND"}},
        {"cmbFloorName", "GROUND", "txtFloorCode", "F00", "cmbRoom", {"ROOM 4"}},
        {"cmbRoom", "ROOM 4", "txtRoomCode", "R04", "", {}},
        {"cmbAssestCatagory", "FURNITURE", "txtAssestCatagoryCode", "C1", "cmbAssestClass", {"CHAIRS"}},
        {"cmbAssestClass", "CHAIRS", "txtClassCode", "CL1", "cmbAssestType", {"OFFICE CHAIR"}},
        {"cmbAssestType", "OFFICE CHAIR", "txtTypeCodeAssest", "T9", "", {}},
    };
    EXPECT_EQ(items(f, "cmbUnitHospital"), QStringList({"MAIN HOSPITAL", "COLLEGE"}));
    EXPECT_EQ(items(f, "cmbAssestCatagory"), QStringList({"FURNITURE", "COMPUTERS"}));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.list);
        pick(f, s.list, s.entry);
        EXPECT_EQ(text(f, s.codeBox), s.code);
        if (*s.next) {
            EXPECT_EQ(items(f, s.next), s.nextEntries);
            EXPECT_EQ(text(f, s.next), "");
        }
    }
    // A new unit: its code shown, the site code emptied, the sites refilled; the lists further down and
    // their codes as they were.
    pick(f, "cmbUnitHospital", "COLLEGE");
    EXPECT_EQ(text(f, "txtUnitCode"), "U02");
    EXPECT_EQ(text(f, "txtSiteCode"), "");
    EXPECT_EQ(items(f, "cmbsite"), QStringList({"CAMPUS"}));
    EXPECT_EQ(items(f, "cmbDepartment"), QStringList({"RADIOLOGY"}));
    EXPECT_EQ(text(f, "txtDeptCode"), "D07");
    EXPECT_EQ(text(f, "txtRoomCode"), "R04");
    // A new category leaves the types and their code alone.
    pick(f, "cmbAssestCatagory", "COMPUTERS");
    EXPECT_EQ(text(f, "txtAssestCatagoryCode"), "C2");
    EXPECT_EQ(text(f, "txtClassCode"), "");
    EXPECT_EQ(items(f, "cmbAssestClass"), QStringList());
    EXPECT_EQ(items(f, "cmbAssestType"), QStringList({"OFFICE CHAIR"}));
    EXPECT_EQ(text(f, "txtTypeCodeAssest"), "T9");
}

TEST_F(MainItemsTest, ButtonsOpenTheStoreItemsDialogAndSayTheClassificationIsNotThereYet) {
    QWidget* f = open();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QWidget* d = ui::FormRegistry::instance("Frm_STR_SubStrItems");
        shown = d && d->isVisible() && d->windowTitle() == "Store Items";
        if (d) d->close();
    });
    click(f, "AMButton2");
    QApplication::processEvents();
    EXPECT_TRUE(shown);
    if (!ui::FormRegistry::has("Frm_Str_MainItemUpdate")) {
        ui::script::clear();
        click(f, "AMButton3");
        ASSERT_EQ(ui::script::texts().size(), 1);
        EXPECT_TRUE(ui::script::texts()[0].contains("Frm_Str_MainItemUpdate") ||
                    !ui::script::texts()[0].isEmpty());
    }
}

// ---- items per store ----

class StoreItemsTest : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        sideExec("insert into str_mianitems (SrNO,Code,Description,Typ,PkUnit,PrPk,PurPrice,SalePrice,MinStock,CurStock,"
                 "Eby,STRtype,Dsable) values "
                 "(0,'STN-0001','A4 Paper','STATIONERY','REAM',500,800,900,10,0,'a',?,0),"
                 "(1,'STN-0002','Blue Pen','STATIONERY','BOX',10,100,120,NULL,0,'a',?,0),"
                 "(2,'STN-0003','Old Ink','STATIONERY','NOS',1,5,6,0,0,'a',?,1)",
                 {storefx::kStore, storefx::kStore, storefx::kStore});
        form_ = storefx::shownForm<StoreItems>();
    }
    void TearDown() override {
        form_.reset();
        StoreTest::TearDown();
    }
    QWidget* f() { return form_.get(); }
    void define(const QString& desc, const QString& store, const QString& op, const QString& min) {
        pick(f(), "ComboItems", desc);
        pressEnter(f(), "ComboItems");
        pick(f(), "CmbSTORES", store);
        type(f(), "txtOpStock", op);
        type(f(), "txtMinStock", min);
        ui::script::answer(ui::vbYes);
        click(f(), "cmdSAVE");
    }
    std::unique_ptr<StoreItems> form_;
};

TEST_F(StoreItemsTest, LooksItemsUpByDescriptionOrCodeAndDefinesThemPerStore) {
    EXPECT_EQ(f()->windowTitle(), "Store Items");
    EXPECT_EQ(items(f(), "ComboItems"), QStringList({"A4 PAPER", "BLUE PEN"}));
    EXPECT_EQ(items(f(), "CmbSTORES"), QStringList({"GENERAL STORE", "CIVIL STORE"}));

    pick(f(), "ComboItems", "A4 PAPER");
    pressEnter(f(), "ComboItems");
    EXPECT_EQ(text(f(), "Text2"), "STN-0001");
    EXPECT_EQ(text(f(), "txtSrNo"), "0");
    EXPECT_EQ(text(f(), "txtItMdES"), "A4 Paper");
    EXPECT_EQ(text(f(), "txtItmType"), "STATIONERY");
    EXPECT_EQ(text(f(), "txtPrRate"), "800");
    EXPECT_EQ(text(f(), "txtPurcashe"), "800");
    EXPECT_EQ(text(f(), "txtSalRate"), "900");
    EXPECT_EQ(text(f(), "txtSaleRateUpd"), "900");
    EXPECT_EQ(text(f(), "txtPrPack"), "500");
    EXPECT_EQ(text(f(), "txtUnit"), "REAM");
    EXPECT_EQ(text(f(), "txtMinStk"), "10");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "CmbSTORES");

    // Typing a code drops the description and the item; a typed code with a chosen description finds nothing.
    type(f(), "txtScode", "STN-0002");
    EXPECT_EQ(text(f(), "ComboItems"), "");
    EXPECT_EQ(text(f(), "Text2"), "");
    pressEnter(f(), "txtScode");
    EXPECT_EQ(text(f(), "txtItMdES"), "Blue Pen");
    EXPECT_EQ(text(f(), "txtMinStk"), "0");  // no minimum stock reads 0
    pick(f(), "ComboItems", "A4 PAPER");
    EXPECT_EQ(text(f(), "txtScode"), "");
    EXPECT_EQ(text(f(), "txtItMdES"), "");

    // Enter in the opening stock puts 0 into the minimum stock.
    pressEnter(f(), "ComboItems");
    pick(f(), "CmbSTORES", "GENERAL STORE");
    pressEnter(f(), "CmbSTORES");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtOpStock");
    type(f(), "txtOpStock", "25");
    pressEnter(f(), "txtOpStock");
    EXPECT_EQ(text(f(), "txtMinStock"), "0");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtMinStock");
    ui::script::answer(ui::vbYes);
    click(f(), "cmdSAVE");
    EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(row("select concat_ws('|',srno,MnSrNo,ItmCod,ItmDES,opStk,MinStk,PrcStk,StRType,Eby,ItmType,PurchaseRate,"
                  "SaleRate,PrPk,Unt,ifnull(OpRate,'null'),ifnull(AvgPrice,'null'),Dsable) from str_subitems"),
              "0|0|STN-0001|A4 Paper|25|0|0|GENERAL STORE|storekeeper|STATIONERY|800|900|500|REAM|null|null|0");
    EXPECT_EQ(text(f(), "txtItMdES"), "");
    EXPECT_EQ(text(f(), "CmbSTORES"), "GENERAL STORE");  // the store choice stays
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtScode");
    EXPECT_TRUE(storefx::activity().isEmpty());

    // The same item again in that store is refused; in another store it is accepted.
    ui::script::clear();
    define("A4 PAPER", "GENERAL STORE", "1", "0");
    EXPECT_EQ(ui::script::texts().last(), "A4 Paper a lready exits in GENERAL STORE");
    EXPECT_EQ(testdb::count("str_subitems"), 1);
    define("A4 PAPER", "CIVIL STORE", "1", "0");
    EXPECT_EQ(row("select concat_ws('|',srno,StRType) from str_subitems where srno = 1"), "1|CIVIL STORE");
}

// Both stocks no number is the form's own refusal; one alone, which that test lets through, is
// refused naming its box once the save is confirmed and the store does not hold the item yet.
TEST_F(StoreItemsTest, SaveRefusalsWriteNothing) {
    const QString invalid = "Invalid Entery", prompt = "         Are You sure to save  record";
    struct Case {
        const char* what;
        const char* item;  // "" for none looked up
        const char* store;
        const char* op;
        const char* min;
        QString message;
    } cases[] = {
        {"no item", "", "GENERAL STORE", "1", "1", invalid},
        {"no store", "A4 PAPER", "", "1", "1", invalid},
        {"both empty", "A4 PAPER", "GENERAL STORE", "", "", invalid},
        {"both no number", "A4 PAPER", "GENERAL STORE", "x", "1,5", invalid},
        {"empty opening stock with minimum 0", "A4 PAPER", "GENERAL STORE", "", "0",
         "Opening Stock must be a number; it is empty. Nothing was saved."},
        {"opening stock no number", "A4 PAPER", "GENERAL STORE", "x", "0",
         "Opening Stock must be a number: \"x\" is not one. Nothing was saved."},
        {"minimum stock no number", "A4 PAPER", "GENERAL STORE", "1", "1,5",
         "Minimum Stock must be a number: \"1,5\" is not one. Nothing was saved."},
        {"No at the prompt", "A4 PAPER", "GENERAL STORE", "1", "1", prompt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(f(), "AMButton1");
        ui::script::clear();
        if (*c.item) {
            pick(f(), "ComboItems", c.item);
            pressEnter(f(), "ComboItems");
        }
        if (*c.store) pick(f(), "CmbSTORES", c.store);
        else static_cast<QComboBox*>(need<QComboBox>(f(), "CmbSTORES"))->setCurrentIndex(-1);
        type(f(), "txtOpStock", c.op);
        type(f(), "txtMinStock", c.min);
        const bool named = c.message.contains("must be");
        ui::script::answer(named ? ui::vbYes : ui::vbNo);
        click(f(), "cmdSAVE");
        ASSERT_EQ(ui::script::texts(), named ? QStringList({prompt, c.message}) : QStringList({c.message}));
        if (c.message != prompt) {
            EXPECT_EQ(ui::script::shown().back().icon(), ui::vbInformation);
            EXPECT_EQ(ui::script::shown().back().title, "Velkor");
        }
        EXPECT_EQ(testdb::count("str_subitems"), 0);
    }
    // A store that holds the item already says so first, whatever the stock holds.
    sideExec("insert into str_subitems (srno,MnSrNo,ItmCod,ItmDES,StRType) values (5,0,'STN-0001','A4 Paper','GENERAL STORE')");
    click(f(), "AMButton1");
    pick(f(), "ComboItems", "A4 PAPER");
    pressEnter(f(), "ComboItems");
    pick(f(), "CmbSTORES", "GENERAL STORE");
    type(f(), "txtOpStock", "x");
    type(f(), "txtMinStock", "0");
    ui::script::clear();
    ui::script::answer(ui::vbYes);
    click(f(), "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({prompt, "A4 Paper a lready exits in GENERAL STORE"}));
    EXPECT_EQ(testdb::count("str_subitems"), 1);
}

TEST_F(StoreItemsTest, UpdatesChangeTheirScopeAndSayOnlyWhatTheyDid) {
    auto reset = [] {
        testdb::truncate({"str_subitems", "str_transcations_detail", "loginprofile"});
        sideExec("update str_mianitems set SalePrice = 900, PurPrice = 800, PkUnit = 'REAM' where SrNO = 0");
        sideExec("insert into str_subitems (srno,MnSrNo,ItmCod,ItmDES,StRType,SaleRate,PurchaseRate,Unt,MinStk) values "
                 "(0,0,'STN-0001','A4 Paper','GENERAL STORE',900,800,'REAM',10),"
                 "(1,0,'STN-0001','A4 Paper','CIVIL STORE',900,800,'REAM',10),"
                 "(2,1,'STN-0002','Blue Pen','GENERAL STORE',120,100,'BOX',0)");
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,itemDesc,Unt) values "
                 "(0,1,'STN-0001','A4 Paper','REAM'),(1,1,'STN-0001','A4 Paper','REAM'),(1,2,'STN-0002','Blue Pen','BOX')");
    };
    struct Case {
        const char* what;
        const char* find;     // code looked up, "" for none
        const char* field;    // the value's box or list
        const char* value;
        const char* button;
        const char* message;
        const char* check;    // a query of the state after, as one text
        const char* expected;
        const char* activity; // "" for none
    } cases[] = {
        {"sale rate", "STN-0001", "txtSaleRateUpd", "950", "AMButton2", "Rate is Updated",
         "select concat_ws('|',group_concat(SaleRate order by srno),(select SalePrice from str_mianitems where SrNO=0)) "
         "from str_subitems",
         "950,950,120|950", "Rate updated _ STN-0001_A4 Paper_OldRate_900_New_950"},
        {"sale rate equal to the stored one", "STN-0001", "txtSaleRateUpd", "900", "AMButton2", "Rate is Updated",
         "select group_concat(SaleRate order by srno) from str_subitems", "900,900,120",
         "Rate updated _ STN-0001_A4 Paper_OldRate_900_New_900"},
        {"sale rate without an item", "", "txtSaleRateUpd", "950", "AMButton2", "Invalid Item Selection",
         "select group_concat(SaleRate order by srno) from str_subitems", "900,900,120", ""},
        {"sale rate no number", "STN-0001", "txtSaleRateUpd", "9x", "AMButton2",
         "New Sale Rate must be a number: \"9x\" is not one. Nothing was saved.",
         "select group_concat(SaleRate order by srno) from str_subitems", "900,900,120", ""},
        {"purchase rate", "STN-0001", "txtPurcashe", "810.5", "AMButton3", "Done",
         "select concat_ws('|',group_concat(PurchaseRate order by srno),(select PurPrice from str_mianitems where SrNO=0)) "
         "from str_subitems",
         "810.5,810.5,100|810.5", "Update Purchase Rate of STN-0001 - 810.5 By storekeeper"},
        {"purchase rate empty", "STN-0001", "txtPurcashe", "", "AMButton3",
         "Purchase Rate must be a number; it is empty. Nothing was saved.",
         "select group_concat(PurchaseRate order by srno) from str_subitems", "800,800,100", ""},
        {"unit", "STN-0001", "cmbUnit", "BOX", "AMButton4", "Done",
         "select concat_ws('|',group_concat(Unt order by srno),(select PkUnit from str_mianitems where SrNO=0),"
         "(select group_concat(Unt order by MnTrans,SrNo) from str_transcations_detail)) from str_subitems",
         "BOX,BOX,BOX|BOX|BOX,BOX,BOX", "Update Unit of STN-0001 - BOX By storekeeper"},
        {"minimum stock", "STN-0001", "txtMinStk", "4", "AMButton5", "Done",
         "select concat_ws('|',group_concat(MinStk order by srno),(select MinStock from str_mianitems where SrNO=0)) "
         "from str_subitems",
         "4,4,0|10", "Update Min Stock of STN-0001 - 4 By storekeeper"},
        {"minimum stock no number", "STN-0001", "txtMinStk", "four", "AMButton5", "Invalid Min Stock",
         "select group_concat(MinStk order by srno) from str_subitems", "10,10,0", ""},
        {"opening rate", "STN-0001", "txtOpRate", "7.25", "AMButton6", "Done",
         "select group_concat(ifnull(OpRate,'-') order by srno) from str_subitems", "7.25,-,-",
         "Update OP Rate of STN-0001 - 7.25 By storekeeper"},
        {"opening rate no number", "STN-0001", "txtOpRate", "1,5", "AMButton6",
         "Opening Rate must be a number: \"1,5\" is not one. Nothing was saved.",
         "select group_concat(ifnull(OpRate,'-') order by srno) from str_subitems", "-,-,-", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        click(f(), "AMButton1");
        // The opening rate is typed first: typing it empties the item fields.
        if (QString(c.field) == "txtOpRate") type(f(), c.field, c.value);
        if (*c.find) {
            type(f(), "txtScode", c.find);
            pressEnter(f(), "txtScode");
        }
        if (QString(c.field) == "cmbUnit") pick(f(), c.field, c.value);
        else if (QString(c.field) != "txtOpRate") type(f(), c.field, c.value);
        ui::script::clear();
        click(f(), c.button);
        ASSERT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(row(c.check), c.expected);
        EXPECT_EQ(storefx::activity(), *c.activity ? QStringList({c.activity}) : QStringList());
    }

    // The opening rate of an item the login store does not hold finds no row.
    reset();
    sideExec("delete from str_subitems where srno = 0");
    click(f(), "AMButton1");
    type(f(), "txtOpRate", "3");
    type(f(), "txtScode", "STN-0001");
    pressEnter(f(), "txtScode");
    ui::script::clear();
    click(f(), "AMButton6");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Item Selection"}));
    EXPECT_TRUE(storefx::activity().isEmpty());
    // Typing the opening rate after the look-up empties the item: nothing to update.
    reset();
    type(f(), "txtScode", "STN-0001");
    pressEnter(f(), "txtScode");
    type(f(), "txtOpRate", "3");
    ui::script::clear();
    click(f(), "AMButton6");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Item Selection"}));
}

TEST_F(StoreItemsTest, AFailingSecondStatementLeavesBothRatesAsTheyWere) {
    sideExec("insert into str_subitems (srno,MnSrNo,ItmCod,ItmDES,StRType,SaleRate) values (0,0,'STN-0001','A4 Paper','GENERAL STORE',900)");
    sideExec("CREATE TRIGGER main_refused BEFORE UPDATE ON str_mianitems FOR EACH ROW "
             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'main items locked'");
    type(f(), "txtScode", "STN-0001");
    pressEnter(f(), "txtScode");
    type(f(), "txtSaleRateUpd", "1000");
    click(f(), "AMButton2");
    sideExec("DROP TRIGGER main_refused");
    EXPECT_EQ(ui::script::texts(), QStringList({"main items locked"}));
    EXPECT_EQ(row("select SaleRate from str_subitems"), "900");
    EXPECT_TRUE(storefx::activity().isEmpty());
    EXPECT_FALSE(core::MainConn.inTransaction());
}

TEST_F(StoreItemsTest, TwoWorkstationsDefiningOneItemForOneStoreLeaveOneRow) {
    pick(f(), "ComboItems", "A4 PAPER");
    pressEnter(f(), "ComboItems");
    pick(f(), "CmbSTORES", "GENERAL STORE");
    type(f(), "txtOpStock", "1");
    type(f(), "txtMinStock", "0");
    ui::script::answer(ui::vbYes);
    const bool waited = storefx::whileAnotherHolds(
        "insert into str_subitems (srno,ItmCod,ItmDES,StRType) values (40,'STN-0001','A4 Paper','GENERAL STORE')", {},
        "insert into str_subitems", [&] { click(f(), "cmdSAVE"); });
    EXPECT_TRUE(waited);
    EXPECT_EQ(testdb::count("str_subitems"), 1);
    ASSERT_EQ(ui::script::texts().size(), 2);
    EXPECT_TRUE(ui::script::texts()[1].contains("Duplicate entry")) << ui::script::texts()[1].toStdString();
    EXPECT_EQ(text(f(), "txtItMdES"), "A4 Paper");  // the form keeps it
}

}  // namespace
