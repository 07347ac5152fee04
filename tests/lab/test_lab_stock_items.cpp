// The laboratory's inventory items: the cleared state, the new-item save with its duplicate checks,
// and behind the hidden controls the search, the load, the price rules and the price update.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "app/AreaForms.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using labfx::sideExec;

namespace {

QString value(const QString& sql, const QVariantList& p = {}) { return testdb::scalar(sql, p).toString(); }

class ItemsTest : public labfx::LabTest {
protected:
    void SetUp() override {
        LabTest::SetUp();
        app::registerAllForms();
        labfx::emptyTables({"items", "miscdesc", "clients"});
        sideExec("INSERT INTO miscdesc (autoid, typ, descripton) VALUES (1,'Language','N/A'),(2,'Language','Urdu'),"
                 "(3,'Item Type','Reagent'),(4,'Item Type','N/A'),(5,'Brand','N/A'),(6,'Brand','Merck'),(7,'Unit','Box'),"
                 "(8,'Unit','No(s)'),(9,'Unit','N/A'),(10,'Catagory','N/A'),(11,'Sub Catagory','N/A'),(12,'Size','N/A'),"
                 "(13,'Size','Large'),(14,'Quality','N/A')");
        sideExec("INSERT INTO clients (ClientID, CLTYPE, CLNAME) VALUES (1,'Whole Seller','Zafar Traders'),"
                 "(2,'Whole Seller','Ahmad Sons'),(3,'Manufacture','Roche')");
    }
    static QWidget* open() {
        QWidget* f = ui::FormRegistry::open("frmItemsAdd");
        labfx::settle();
        return f;
    }
    // The button the form keeps hidden, pressed as its click handler would be reached.
    static void pressHidden(QWidget* f, const char* name) { need<QAbstractButton>(f, name)->click(); }
    static void set(QWidget* f, const char* box, const QString& t) { need<QLineEdit>(f, box)->setText(t); }
    static int itemRows() { return testdb::count("items"); }
};

TEST_F(ItemsTest, TheClearedFormShowsTheNextNumberAndKeepsItsFieldsHidden) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "INVENTORY");
    EXPECT_EQ(text(f, "txtitemid"), "0");
    EXPECT_EQ(text(f, "AMButton(1)"), "Save");
    for (const char* hidden : {"FGrid", "txtPurPrice", "txtBarCode", "CmbLanguage", "CmbAuthor", "AMButton(3)"})
        EXPECT_FALSE(shown(f, hidden)) << hidden;
    EXPECT_TRUE(shown(f, "txtItem"));
    EXPECT_EQ(items(f, "CmbLanguage"), QStringList({"N/A", "URDU"}));
    EXPECT_EQ(text(f, "CmbItemType"), "N/A");
    EXPECT_EQ(text(f, "cmbUnit"), "NO(S)");
    EXPECT_EQ(items(f, "cmbWholeSeller"), QStringList({"AHMAD SONS", "ZAFAR TRADERS"}));
    EXPECT_EQ(text(f, "cmbWholeSeller"), "");
    EXPECT_EQ(text(f, "txtPrBundle"), "1");
    EXPECT_EQ(text(f, "txtMinStk"), "1");

    // A percentage that held text: its emptying recomputes the net purchase.
    set(f, "txtPerCometous", "10");
    set(f, "txtScheme", "kept");
    click(f, "AMButton(0)");
    EXPECT_EQ(text(f, "txtPurPrice"), "0");
    EXPECT_EQ(text(f, "txtScheme"), "kept");

    // A list without its "N/A" ends the clearing there: what follows it stays as it stood.
    sideExec("DELETE FROM miscdesc WHERE typ = 'Brand' AND descripton = 'N/A'");
    set(f, "txtPrBundle", "9");
    click(f, "AMButton(0)");
    EXPECT_EQ(text(f, "txtPrBundle"), "9");
    EXPECT_TRUE(ui::script::texts().isEmpty());

    // A failed read of the next number: told, and the box left empty.
    {
        testdb::Renamed gone("items");
        click(f, "AMButton(0)");
    }
    EXPECT_EQ(text(f, "txtitemid"), "");
    EXPECT_EQ(ui::script::texts().size(), 1);
    pressEsc(f, "txtItem");
    labfx::settle();
    EXPECT_EQ(ui::FormRegistry::instance("frmItemsAdd"), nullptr);
}

TEST_F(ItemsTest, ASaveStoresTheNameAndItsAuthorAndShowsTheNextNumber) {
    QWidget* f = open();
    type(f, "txtItem", "Reagent O'Brien");
    click(f, "AMButton(1)");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Record is Saved");
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(value("select concat_ws('|', itmID, ItemName, Eby, Dsable, ItmName is null, BarCode is null, ItmCod is null) from items"),
              "1|Reagent O'Brien|labtech|0|1|1|1");
    EXPECT_EQ(value("select timestampdiff(second, Edate, now()) < 60 from items"), "1");
    EXPECT_EQ(labfx::activity().last(), "Item Saved - 0 -- > Binder  Frma :  Qty :  Paper :  pPrice  sPrice ");
    EXPECT_EQ(text(f, "txtitemid"), "2");
    EXPECT_EQ(text(f, "txtItem"), "");
    EXPECT_EQ(text(f, "txtitmcode"), "");
    // The same name again is a second item: the name check looks at the descriptive name.
    type(f, "txtItem", "Reagent O'Brien");
    click(f, "AMButton(1)");
    EXPECT_EQ(testdb::count("items", "ItemName = ?", {"Reagent O'Brien"}), 2);
}

TEST_F(ItemsTest, EachDuplicateCheckRefusesWithItsText) {
    struct Case {
        const char* column;
        const char* stored;
        const char* said;
        const char* typed = "Gloves";
    } cases[] = {
        {"BarCode", "5", " Bar Code 5 already exits"},
        {"ItmCod", "5", " Item Code 5 already exits"},
        {"ItmName", "Gloves", " Item  Gloves already exits"},
        {"ItmName", "0", " Item  0 already exits", "0"},  // a stored "0" is a row found
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        labfx::emptyTables({"items"});
        sideExec(QString("INSERT INTO items (itmID, ItemName, %1) VALUES (4, 'old', ?)").arg(c.column), {c.stored});
        QWidget* f = open();
        ui::script::clear();
        type(f, "txtItem", c.typed);
        click(f, "AMButton(1)");
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(ui::script::shown()[0].text, c.said);
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbCritical);
        EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
        EXPECT_EQ(itemRows(), 1);
        EXPECT_EQ(text(f, "txtItem"), c.typed);
        ui::FormRegistry::closeAll();
        labfx::settle();
    }
    // A look-up that fails is logged and stops the save: no duplicate goes unchecked.
    QWidget* f = open();
    ui::script::clear();
    type(f, "txtItem", "Gloves");
    {
        testdb::Renamed gone("items", "BarCode");
        click(f, "AMButton(1)");
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].endsWith(" in procedure SaveValues of Form frmItemsAdd")) << ui::script::texts()[0].toStdString();
    EXPECT_EQ(value("select concat_ws('|', ProcedureName, FormName) from ErrorLog"), "SaveValues|frmItemsAdd");
    EXPECT_EQ(itemRows(), 1);
}

class ItemsBehindTheGrid : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        sideExec("INSERT INTO items (itmID, ItmName, BarCode, ItmCod, Language, ItmType, unit, Author, WholeSeller, "
                 "PurPriceBPerComtoUS, PerCometous, PurpRICE, SalePrice, DiscPer, Netprice, TradePrice, RetailPrice, "
                 "LocatonInv, Scheme, PrBundle, Dsable) VALUES "
                 "(3, 'Glucose Kit', 'B3', 'C3', 'Urdu', 'Reagent', 'Box', 'Dr Ali', 'Zafar Traders', 120, 10, 108.5, 200, "
                 "12.5, 170, NULL, 7, NULL, '  promo  ', 10, 0),"
                 "(5, 'Urea Kit', 'B5', 'C5', 'Klingon', NULL, NULL, '', NULL, 80, NULL, NULL, NULL, NULL, NULL, 4, NULL, "
                 "'Shelf 2', NULL, NULL, 0),"
                 "(6, 'Gloves', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                 "NULL, NULL, NULL, 0),"
                 "(7, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                 "NULL, NULL, NULL, 0)");
    }
    static void search(QWidget* f, const QString& t) {
        type(f, "txtItem", t);
        pressEnter(f, "txtItem");
    }
    static void load(QWidget* f, int row) {
        ui::FlexGrid* g = grid(f, "FGrid");
        g->setRow(row);
        emit g->Click();
    }
};

TEST_F(ItemsBehindTheGrid, TheSearchListsNamesContainingTheText) {
    QWidget* f = open();
    search(f, "Kit");
    EXPECT_EQ(rows(f, "FGrid"), 3);
    EXPECT_EQ(rowTexts(f, "FGrid", 1), QStringList({"1", "3", "Glucose Kit"}));
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "5", "Urea Kit"}));
    search(f, "");
    EXPECT_EQ(rows(f, "FGrid"), 4);  // every item with a name
    search(f, "zzz");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(grid(f, "FGrid")->ColWidth(1), 0);
}

TEST_F(ItemsBehindTheGrid, ALoadKeepsWhatANullOrAnUnlistedValueCannotSet) {
    QWidget* f = open();
    search(f, "Kit");
    load(f, 1);
    EXPECT_EQ(text(f, "txtitemid"), "3");
    EXPECT_EQ(text(f, "txtItem"), "Glucose Kit");
    EXPECT_EQ(text(f, "txtBarCode"), "B3");
    EXPECT_EQ(text(f, "CmbLanguage"), "URDU");
    EXPECT_EQ(text(f, "CmbItemType"), "REAGENT");
    EXPECT_EQ(text(f, "cmbUnit"), "BOX");
    EXPECT_EQ(text(f, "CmbAuthor"), "Dr Ali");
    EXPECT_EQ(text(f, "cmbWholeSeller"), "ZAFAR TRADERS");
    EXPECT_EQ(text(f, "txtPurPriceB4Per"), "120");
    EXPECT_EQ(text(f, "txtPurPrice"), "108.5");  // the stored net price over the computed 108
    EXPECT_EQ(text(f, "txtNetPrice"), "170");    // and over the computed 175
    EXPECT_EQ(text(f, "txtTradePrice"), "0");    // a Null trade price
    EXPECT_EQ(text(f, "txtRetailPrice"), "7");
    EXPECT_EQ(text(f, "txtLocation"), "");
    EXPECT_EQ(text(f, "txtScheme"), "promo");
    EXPECT_EQ(text(f, "AMButton(1)"), "Save");

    // The next item: its Nulls, its empty author and its unlisted language keep what was shown.
    search(f, "Urea");
    load(f, 1);
    EXPECT_EQ(text(f, "txtItem"), "Urea Kit");
    EXPECT_EQ(text(f, "CmbLanguage"), "URDU");
    EXPECT_EQ(text(f, "CmbItemType"), "REAGENT");
    EXPECT_EQ(text(f, "CmbAuthor"), "Dr Ali");
    EXPECT_EQ(text(f, "txtSalePrice"), "200");   // a Null sale price
    EXPECT_EQ(text(f, "txtPurPrice"), "72");     // computed from 80 and the 10 % kept: no stored net price
    EXPECT_EQ(text(f, "txtTradePrice"), "4");
    EXPECT_EQ(text(f, "txtRetailPrice"), "0");
    EXPECT_EQ(text(f, "txtLocation"), "Shelf 2");
    EXPECT_EQ(text(f, "txtScheme"), "");

    // A name no item has changes nothing.
    const QString before = text(f, "txtitemid");
    grid(f, "FGrid")->setTextMatrix(1, 2, "No Such Item");
    load(f, 1);
    EXPECT_EQ(text(f, "txtitemid"), before);
    EXPECT_EQ(text(f, "AMButton(1)"), "Save");
    EXPECT_TRUE(ui::script::texts().isEmpty());
}

TEST_F(ItemsBehindTheGrid, PriceRulesFollowTheBoxes) {
    QWidget* f = open();
    struct Net {
        const char *price, *percent, *net;
    } nets[] = {{"1.25", "50", "0.62"}, {"0.75", "50", "0.38"}, {"200", "", "200"}, {"", "10", "0"}, {"abc", "5", "0"}};
    for (const Net& n : nets) {
        SCOPED_TRACE(n.price);
        set(f, "txtPurPriceB4Per", n.price);
        set(f, "txtPerCometous", n.percent);
        EXPECT_EQ(text(f, "txtPurPrice"), n.net);
    }
    struct Sale {
        const char *price, *disc, *net;
    } sales[] = {{"200", "12.5", "175"}, {"200", "", ""}, {"", "10", ""}, {"abc", "10", ""}, {"99", "0", "99"}};
    for (const Sale& s : sales) {
        SCOPED_TRACE(s.price);
        set(f, "txtSalePrice", s.price);
        set(f, "txtDiscPer", s.disc);
        EXPECT_EQ(text(f, "txtNetPrice"), s.net);
    }
}

TEST_F(ItemsBehindTheGrid, ThePriceUpdateWritesEveryListedItemOrNone) {
    QWidget* f = open();
    auto prices = [] {
        return value("select group_concat(concat_ws(':', itmID, ifnull(PurPriceBPerComtoUS,'-'), ifnull(PurpRICE,'-'), "
                     "ifnull(SalePrice,'-')) order by itmID) from items where itmID in (3,5)");
    };
    const QString before = prices();
    // A box that is no number stops it before anything is written, named (it came as the bare
    // "Type mismatch" of the error handler); "1,5" is none either, never 1 or 15.
    search(f, "Kit");
    set(f, "txtPurPriceB4Per", "");
    const struct {
        const char* purchase;
        const char* sale;
        const char* said;
    } refused[] = {
        {"ten", "90", "Net Purchase must be a number: \"ten\" is not one. Nothing was saved."},
        {"1,5", "90", "Net Purchase must be a number: \"1,5\" is not one. Nothing was saved."},
        {"55", "1e400", "Sale/Trade Price must be a number it can hold: \"1e400\" is past its range. Nothing was saved."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.said);
        set(f, "txtPurPrice", c.purchase);
        set(f, "txtSalePrice", c.sale);
        ui::script::clear();
        pressHidden(f, "AMButton(3)");
        EXPECT_EQ(ui::script::texts(), QStringList({c.said}));
        EXPECT_EQ(prices(), before);
        EXPECT_TRUE(labfx::activity().isEmpty() || !labfx::activity().last().startsWith("MultiUpdated"));
    }
    // A failure at the last item's update leaves every item as it was.
    ui::script::clear();
    set(f, "txtPurPrice", "55");
    set(f, "txtSalePrice", "90");
    sideExec("CREATE TRIGGER items_fail BEFORE UPDATE ON items FOR EACH ROW "
             "BEGIN IF NEW.itmID = 5 AND NEW.SalePrice = 90 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
    pressHidden(f, "AMButton(3)");
    sideExec("DROP TRIGGER items_fail");
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].contains("in procedure UpdateMultiple of Form frmItemsAdd"));
    EXPECT_EQ(prices(), before);

    ui::script::clear();
    pressHidden(f, "AMButton(3)");
    EXPECT_EQ(prices(), "3:55:55:90,5:55:55:90");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "2  Item \nRecord is Updated");
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(labfx::activity().last(), "MultiUpdated Price Pur 55 Sale 90");
    EXPECT_EQ(rows(f, "FGrid"), 1);  // cleared
    // An empty grid changes nothing and still tells 0.
    ui::script::clear();
    pressHidden(f, "AMButton(3)");
    EXPECT_EQ(ui::script::shown()[0].text, "0  Item \nRecord is Updated");
}

}  // namespace
