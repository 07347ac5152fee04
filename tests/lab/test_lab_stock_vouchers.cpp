// The laboratory's stock vouchers: the cleared state, the line entry, the save in one transaction with
// its refusals, numbers taken at the save, and stepping through saved vouchers.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QWidget>

#include "app/AreaForms.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/BeepLog.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/SteppingCases.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using labfx::sideExec;

namespace {

QString value(const QString& sql, const QVariantList& p = {}) { return testdb::scalar(sql, p).toString(); }

class StockTest : public labfx::LabTest {
protected:
    void SetUp() override {
        LabTest::SetUp();
        app::registerAllForms();
        labfx::emptyTables({"StkMain", "StkDetail", "godown", "items", "miscdesc"});
        sideExec("INSERT INTO godown (GdID, GdName, dsable) VALUES (0,'Lab Main Store',0),(1,'Old Godown',1),(2,'Cold Room',0)");
        sideExec("INSERT INTO items (itmID, ItemName, Dsable) VALUES (1,'Glucose Kit',0),(2,'Urea Kit',0),"
                 "(3,'Old Reagent',1),(4,'Unlisted',NULL)");
    }
    static QWidget* open() {
        QWidget* f = ui::FormRegistry::open("frmLabStock");
        labfx::settle();
        return f;
    }
    static int state(QWidget* f, const char* what) { return ui::drive::state(f, "StockLines", what).toInt(); }
    static void line(QWidget* f, const QString& item, const QString& qty) {
        if (item.isEmpty()) need<QComboBox>(f, "CmbItem")->setCurrentIndex(-1);
        else pick(f, "CmbItem", item);
        type(f, "txtQty", qty);
        pressEnter(f, "txtQty");
    }
    static void godown(QWidget* f, const QString& g = "COLD ROOM") { pick(f, "cmbTrfFrom", g); }
};

TEST_F(StockTest, TheClearedFormShowsTheNextNumberAndTheLists) {
    QWidget* f = open();
    EXPECT_EQ(text(f, "lblTitle"), "STOCK LAB");
    EXPECT_EQ(text(f, "txtBillNo"), "0");
    EXPECT_TRUE(need<QLineEdit>(f, "txtBillNo")->isReadOnly());
    EXPECT_EQ(text(f, "CmbType"), "IN");
    EXPECT_EQ(items(f, "CmbType"), QStringList({"IN", "OUT"}));
    EXPECT_EQ(items(f, "CmbItem"), QStringList({"GLUCOSE KIT", "UREA KIT"}));
    EXPECT_EQ(items(f, "cmbTrfFrom"), QStringList({"LAB MAIN STORE", "COLD ROOM"}));
    EXPECT_EQ(text(f, "cmbTrfFrom"), "");
    EXPECT_FALSE(shown(f, "cmbTransferTo"));
    EXPECT_FALSE(shown(f, "txtStock"));
    EXPECT_EQ(text(f, "AMButton(1)"), "SAVE");
    EXPECT_EQ(need<ui::DateBox>(f, "txtDate")->CustomFormat(), "dd-MMM-yyyy");
}

TEST_F(StockTest, LineEntryRefusesBadQuantitiesAndTakesLinesBackForChange) {
    BeepLog beeps;
    QWidget* f = open();
    struct Case {
        const char* what;
        QString item, qty, said;
    } cases[] = {
        {"a quantity of letters", "GLUCOSE KIT", "abc", "Invalid Qty"},
        {"no quantity", "GLUCOSE KIT", "", "Invalid Qty"},
        {"a fraction", "GLUCOSE KIT", "2.5", "Invalid Qty"},
        // The INT column's quantity as typed: never the leading 1 of "1,000", never clamped.
        {"a grouped quantity", "GLUCOSE KIT", "1,000", "Invalid Qty"},
        {"a decimal comma", "GLUCOSE KIT", "1,5", "Invalid Qty"},
        {"past the column's range", "GLUCOSE KIT", "99999999999", "Invalid Qty"},
        {"zero", "GLUCOSE KIT", "0", "Invalid Entery"},
        {"below zero", "GLUCOSE KIT", "-2", "Invalid Entery"},
        {"no item", "", "2", "Invalid Entery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        line(f, c.item, c.qty);
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(ui::script::shown()[0].text, c.said);
        EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
        EXPECT_EQ(state(f, "LineCount"), 0);
    }
    EXPECT_TRUE(beeps.requests().empty());
    ui::script::clear();
    line(f, "GLUCOSE KIT", "3");
    line(f, "GLUCOSE KIT", "3");
    EXPECT_EQ((std::vector<sys::BeepRequest>{{350, 60}, {350, 60}}), beeps.requests());
    EXPECT_EQ(rowTexts(f, "FGrid", 1), QStringList({"1", "GLUCOSE KIT", "0", "0", "3", "0", "1"}));
    EXPECT_EQ(cell(f, "FGrid", 2, 0), "2");
    EXPECT_EQ(rowTexts(f, "FGrid", 0), QStringList({"Sr #", "Description", "Stock", "Price", "Qty", "Purchase Price", "ItemID"}));

    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(state(f, "EditMode"), 1);
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "", "", "", "", "", "1"}));
    EXPECT_EQ(text(f, "txtQty"), "3");
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(ui::script::texts(), QStringList({"Can not Edit Row"}));
    pick(f, "CmbItem", "UREA KIT");
    type(f, "txtQty", "8");
    pressEnter(f, "txtQty");
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "UREA KIT", "0", "0", "8", "0", "2"}));
    EXPECT_EQ(state(f, "EditMode"), 0);

    // Six lines in sight: the seventh scrolls one line down.
    ui::FlexGrid* g = grid(f, "FGrid");
    g->setFixedHeight(g->horizontalHeader()->sizeHint().height() + 5 * g->verticalHeader()->defaultSectionSize());
    labfx::settle();
    for (int i = 3; i <= 6; ++i) line(f, "GLUCOSE KIT", "1");
    EXPECT_EQ(g->TopRow(), 1);
    line(f, "GLUCOSE KIT", "1");
    EXPECT_EQ(g->TopRow(), 2);
}

TEST_F(StockTest, ASavedVoucherHoldsItsHeaderAndLines) {
    QWidget* f = open();
    // The checks in their order.
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Transfer from"}));
    godown(f);
    ui::script::clear();
    click(f, "AMButton(1)");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Can not Save enter. Please check values");
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");  // an empty title shows the application's
    line(f, "GLUCOSE KIT", "3");
    line(f, "UREA KIT", "5");
    dblClickRow(f, "FGrid", 1);
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Can not Save enter. Please check values"}));
    pressEnter(f, "txtQty");
    type(f, "txtPoNo", "P45");
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Invalid PO No"}));
    EXPECT_EQ(testdb::count("StkMain"), 0);

    type(f, "txtPoNo", "");
    pick(f, "CmbType", "OUT");
    type(f, "CmbDriver", "Rashid");
    type(f, "txtVeh", "LES-123");
    type(f, "txtPerchi", "77");
    ui::script::clear();
    click(f, "AMButton(1)");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Record is Saved");
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");  // an empty title shows the application's
    EXPECT_EQ(value("select concat_ws('|',StKMnID,StkTyp,Stus,PType,Party,Drvr,Vehc,Prchi,Remarks,Eby,PONo,TransferTo,"
                    "date(Dat) = curdate(), timestampdiff(second, Edate, now()) < 120) from StkMain"),
              "0|OUT||Stock|COLD ROOM|Rashid|LES-123|77||labtech|0||1|1");
    EXPECT_EQ(value("select group_concat(concat_ws(':',MainID,SrNo,Descrp,Stock,Price,Qty,PurPrice,ItemID) order by SrNo) "
                    "from StkDetail"),
              "0:1:GLUCOSE KIT:0:0:3:0.00:1,0:2:UREA KIT:0:0:5:0.00:2");
    EXPECT_EQ(labfx::activity().last(), "Stock OUT   -->  COLD ROOM - ");
    EXPECT_EQ(text(f, "txtBillNo"), "1");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "CmbType"), "IN");

    // A failure of the line insert leaves no header; the form keeps the voucher.
    godown(f);
    line(f, "GLUCOSE KIT", "1");
    type(f, "txtPoNo", "45");
    {
        outdoorfx::FailingInserts failing("StkDetail");
        ui::script::clear();
        click(f, "AMButton(1)");
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].endsWith(" in procedure SaveValues of Form frmLabStock"));
    EXPECT_EQ(testdb::count("StkMain"), 1);
    EXPECT_EQ(state(f, "LineCount"), 1);
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(value("select PONo from StkMain where StKMnID = 1"), "45");
}

TEST_F(StockTest, TwoWorkstationsNeverStoreOneNumberTwice) {
    QWidget* f = open();
    godown(f);
    line(f, "GLUCOSE KIT", "2");
    const bool waited = testdb::whileAnotherHolds(
        "insert into StkMain (StKMnID, StkTyp, Party) values (0, 'IN', 'other')", {}, "insert into StkMain", [&] {
            ui::script::clear();
            click(f, "AMButton(1)");
        });
    EXPECT_TRUE(waited);
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].contains("Duplicate entry")) << ui::script::texts()[0].toStdString();
    EXPECT_EQ(testdb::count("StkDetail"), 0);
    EXPECT_EQ(state(f, "LineCount"), 1);
    // The next try takes a fresh number.
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Record is Saved"}));
    EXPECT_EQ(value("select MainID from StkDetail"), "1");
}

struct StockStepping : steppingfx::SteppingForm {
    QWidget* f = nullptr;
    void seed(const std::vector<int>& keys) override {
        labfx::emptyTables({"StkMain", "StkDetail"});
        for (int k : keys) {
            sideExec("insert into StkMain (StKMnID, Dat, StkTyp, Party) values (?, '2026-01-05 10:00:00', 'IN', 'COLD ROOM')", {k});
            sideExec("insert into StkDetail (MainID, SrNo, Descrp, Qty) values (?, 1, ?, 1)", {k, rowText(k)});
        }
    }
    void start(const QString& key) override {
        need<QLineEdit>(f, "txtBillNo")->setText(key);
        ui::FlexGrid* g = grid(f, "FGrid");
        g->setRows(2);
        g->setTextMatrix(1, 1, untouchedText());
    }
    void step(steppingfx::Step s) override { click(f, s == steppingfx::Step::Previous ? "AMButton(3)" : "AMButton(4)"); }
    QString keyBox() override { return text(f, "txtBillNo"); }
    QString shownValue() override { return rows(f, "FGrid") > 1 ? cell(f, "FGrid", 1, 1) : QString(); }
};

TEST_F(StockTest, PreviousAndNextShowSavedVouchersForViewing) {
    StockStepping s;
    s.f = open();
    steppingfx::checkStepping(s);
    EXPECT_TRUE(ui::script::texts().isEmpty());

    // A loaded voucher is only viewed; CLEAR returns to a new one.
    s.seed({0, 3, 5});
    need<QLineEdit>(s.f, "txtBillNo")->setText("0");
    click(s.f, "AMButton(3)");  // nothing below 0: -1 shown
    click(s.f, "AMButton(3)");
    EXPECT_EQ(text(s.f, "txtBillNo"), "5");
    EXPECT_EQ(text(s.f, "AMButton(1)"), "Update");
    EXPECT_EQ(text(s.f, "cmbTrfFrom"), "COLD ROOM");
    EXPECT_EQ(rowTexts(s.f, "FGrid", 1), QStringList({"1", "row 5", "0", "0", "1", "", ""}));
    EXPECT_FALSE(need<QLineEdit>(s.f, "txtBillNo")->isReadOnly());
    type(s.f, "txtBillNo", "1");
    click(s.f, "AMButton(4)");
    EXPECT_EQ(text(s.f, "txtBillNo"), "3");
    click(s.f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Can not Update"}));
    click(s.f, "AMButton(0)");
    EXPECT_EQ(text(s.f, "AMButton(1)"), "SAVE");
    EXPECT_EQ(text(s.f, "txtBillNo"), "6");
    EXPECT_FALSE(need<QLineEdit>(s.f, "txtBillNo")->isReadOnly());  // editable from the first load on
}

TEST_F(StockTest, AddItemOpensTheItemFormAndItsItemIsListedAfterClear) {
    sideExec("INSERT INTO miscdesc (autoid, typ, descripton) VALUES (1,'Language','N/A'),(2,'Item Type','N/A'),"
             "(3,'Brand','N/A'),(4,'Unit','No(s)'),(5,'Catagory','N/A'),(6,'Sub Catagory','N/A'),(7,'Size','N/A'),"
             "(8,'Quality','N/A')");
    QWidget* f = open();
    click(f, "cmdAddItem");
    labfx::settle();
    QWidget* items = ui::FormRegistry::instance("frmItemsAdd");
    ASSERT_NE(items, nullptr);
    type(items, "txtItem", "Swabs");
    click(items, "AMButton(1)");
    EXPECT_FALSE(ui::drive::items(f, "CmbItem").contains("SWABS"));
    click(f, "AMButton(0)");
    EXPECT_TRUE(ui::drive::items(f, "CmbItem").contains("SWABS"));
    click(f, "cmdAddItem");
    labfx::settle();
    EXPECT_EQ(ui::FormRegistry::instance("frmItemsAdd"), items);  // one instance
}

}  // namespace
