// The item ledger of the login store, the repair of its lines' item links before each showing, and
// the marking of a whole store's links.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSignalBlocker>
#include <QWidget>

#include "core/startup/Session.h"
#include "platform/report/Document.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/reports/StoreRepairTool.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/SurgicalStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::sideExec;
using surgicalfx::FailingWrites;
using surgicalfx::placedTexts;

namespace {

class Ledger : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        // srno 0: A4 Paper of the login store; 5: A4 Paper of the other store; 1: Blue Pen. A second
        // row of the pens' code in the login store (srno 9) comes after the first.
        sideExec("insert into str_subitems (srno,MnSrNo,ItmCod,ItmDES,StRType,ItmType) values "
                 "(9,1,'STN-0002','Blue Pen (box)',?,'STATIONERY')", {storefx::kStore});
        doc(1, "GRN", "General Store", "2017-07-02");
        doc(2, "SIN", "GENERAL STORE", "2017-07-03");  // the store in another letter case
        doc(3, "GRN", storefx::kOtherStore, "2017-07-04");
        doc(4, "SIN", "Ward Store", "2017-07-05");     // a store holding no item rows
        // MnTrans, SrNo, code, description, link, qty, mark, avg
        line(1, 1, "STN-0001", "A4 Paper", 0, 10, "I", 80);      // right
        line(1, 2, "STN-0002", "Blue Pen", 4, 5, "I", 10);       // wrong: the pens' row is 1
        line(2, 1, "STN-0001", "A4 Paper", QVariant(), 3, "O", 80);  // empty link; its row is numbered 0
        line(2, 2, "STN-0001", "A4 Sheets", 0, 1, "O", 80);     // an older description
        line(3, 1, "STN-0001", "A4 Paper", 0, 50, "I", 70);      // other store, linked to this store's row
        line(3, 2, "STN-0001", "A4 Paper", QVariant(), 1, "O", 70);  // other store, no link
        line(4, 1, "STN-0001", "A4 Paper", 77, 2, "O", 0);       // no item row in its store
        line(4, 2, "STN-0002", "Blue Pen", 1, 2, "O", 0);
    }
    static void doc(int tmn, const char* type, const QString& store, const char* date) {
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,TDT,Supplier) values (?,?,?,?,?,'Ali Traders')",
                 {tmn, tmn, type, store, date});
    }
    static void line(int tmn, int sr, const char* code, const char* desc, QVariant link, double qty, const char* iot,
                     double avg) {
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,itemDesc,sUBitmSrNo,AcpQty,IOT,AvgPrice,Stk,"
                 "RATE,Amnt) values (?,?,?,?,?,?,?,?,0,1,1)",
                 {tmn, sr, code, desc, link, qty, iot, avg});
    }
    static QString value(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
    // "MnTrans/SrNo link prev" of every line.
    static QStringList links() {
        QStringList out;
        data::Connection c;
        c.Open(testdb::serverParams(testdb::suiteDatabase()));
        for (data::Recordset rs = c.Query("select MnTrans, SrNo, sUBitmSrNo, pRVSrNo from str_transcations_detail "
                                          "order by MnTrans, SrNo");
             !rs.eof(); rs.MoveNext())
            out << rs.Fields(0).toString() + "/" + rs.Fields(1).toString() + " " + value(rs.Fields(2)) + " " +
                       value(rs.Fields(3));
        return out;
    }
    static QWidget* ledger() { return storefx::open("RPT_STR_Ledger"); }
    static QStringList shown(QWidget* f, const char* item) { return placedTexts(f, "CRViewer1", item); }
};

TEST_F(Ledger, OpensWithEveryStoresTypesAndEmptyBoxes) {
    QWidget* f = ledger();
    EXPECT_EQ(f->windowTitle(), "Ledger - General Store");
    EXPECT_EQ(items(f, "CmbItemType"), QStringList({"STATIONERY", "FIX ITEMS", "CLEANING", "CEMENT"}));
    EXPECT_EQ(text(f, "cmdSAVE"), "Show Ledger");
    EXPECT_EQ(text(f, "chkAverage"), "Show Average Weight");
    EXPECT_EQ(text(f, "txtItemCode"), "");
    EXPECT_EQ(text(f, "lblstatus"), "");
}

TEST_F(Ledger, RelinkingBeforeTheLedgerRepairsTheCodesLinesInEveryStore) {
    const QStringList before = links();
    QWidget* f = ledger();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Enter Code or Select Item"}));
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(links(), before);
    ui::script::clear();

    type(f, "txtItemCode", "STN-0001");
    click(f, "cmdSAVE");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("|").toStdString();
    EXPECT_EQ(links(), QStringList({"1/1 0 ", "1/2 4 ", "2/1  ", "2/2 0 ", "3/1 5 0", "3/2 5 ", "4/1 77 ", "4/2 1 "}));
    EXPECT_EQ(storefx::activity(), QStringList({" Trans Main ID 3 Sr No 1 was SubItem Sr 0 Accurate No is 5",
                                                " Trans Main ID 3 Sr No 2 was SubItem Sr  Accurate No is 5"}));
    // The login store's lines of the code, both letter cases of its name.
    EXPECT_EQ(shown(f, "fldTSR"), QStringList({"1", "2", "2"}));
    EXPECT_EQ(text(f, "lblstatus"), "");
    // A second showing finds every line right.
    click(f, "cmdSAVE");
    EXPECT_EQ(storefx::activity().size(), 2);

    // The pens picked by name: code from the name and type, the lowest row of the code in the store.
    type(f, "txtItemCode", "");
    type(f, "CmbItemType", "STATIONERY");
    pressEnter(f, "CmbItemType");
    EXPECT_EQ(items(f, "cmbItems"), QStringList({"A4 Paper", "Blue Pen", "Blue Pen (box)"}));
    pick(f, "cmbItems", "Blue Pen");
    click(f, "cmdSAVE");
    EXPECT_EQ(links(), QStringList({"1/1 0 ", "1/2 1 4", "2/1  ", "2/2 0 ", "3/1 5 0", "3/2 5 ", "4/1 77 ", "4/2 1 "}));
    EXPECT_EQ(storefx::activity().last(), " Trans Main ID 1 Sr No 2 was SubItem Sr 4 Accurate No is 1");
    EXPECT_EQ(shown(f, "fldTSR"), QStringList({"1"}));
}

TEST_F(Ledger, CodeNameAndBothNarrowTheLinesAtTheirAveragePrice) {
    QWidget* f = ledger();
    struct Case {
        const char* code;
        const char* name;
        bool average;
        QStringList docs, amountAvg;
    } cases[] = {
        {"STN-0001", "", false, {"1", "2", "2"}, {}},
        {"", "A4 Paper", true, {"1", "2"}, {"800.00", "240.00"}},
        {"STN-0001", "A4 Sheets", true, {"2"}, {"80.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + "|" + c.name);
        type(f, "txtItemCode", "");
        if (*c.name) {
            type(f, "CmbItemType", "STATIONERY");
            pressEnter(f, "CmbItemType");
            type(f, "cmbItems", c.name);
        }
        if (*c.code) type(f, "txtItemCode", c.code);
        // A code typed over a pick clears the pick; so both are set by the program here.
        if (*c.code && *c.name) {
            const QSignalBlocker quiet(find<QComboBox>(f, "cmbItems"));
            find<QComboBox>(f, "cmbItems")->setEditText(c.name);
        }
        tick(f, "chkAverage", c.average);
        click(f, "cmdSAVE");
        auto* v = find<report::ReportViewer>(f, "CRViewer1");
        EXPECT_EQ(v->reportSource()->name(), c.average ? "Str_LedgerAVG" : "STR_Ledger");
        EXPECT_EQ(v->reportSource()->title(), " ** 2017-2018 ** ");
        EXPECT_EQ(v->zoom(), 110);
        EXPECT_EQ(shown(f, "fldTSR"), c.docs);
        if (c.average) EXPECT_EQ(shown(f, "fldAmountAvg"), c.amountAvg);
    }
    EXPECT_TRUE(ui::script::texts().isEmpty());
}

TEST_F(Ledger, AFailingRelinkShowsItsTextAndChangesNoLine) {
    QWidget* f = ledger();
    const QStringList before = links();
    {
        FailingWrites failing("str_transcations_detail", FailingWrites::Update, "NEW.MnTrans = 3");
        type(f, "txtItemCode", "STN-0001");
        click(f, "cmdSAVE");
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].contains("injected failure"));
    EXPECT_EQ(links(), before);
    EXPECT_TRUE(storefx::activity().isEmpty());
    EXPECT_EQ(text(f, "lblstatus"), "Please Wait");
    EXPECT_EQ(find<report::ReportViewer>(f, "CRViewer1")->reportSource(), nullptr);
}

TEST_F(Ledger, TheFindersItemIsHandedOverAndShown) {
    QWidget* f = ui::FormRegistry::load("RPT_STR_Ledger");
    type(f, "txtItemCode", "STN-0002");
    // The finder's steps, by name.
    find<QComboBox>(f, "CmbItemType")->setCurrentText("STATIONERY");
    QMetaObject::invokeMethod(f, "LdSelStrItems");
    find<QComboBox>(f, "cmbItems")->setCurrentText("A4 Paper");
    EXPECT_EQ(text(f, "txtItemCode"), "");
    QMetaObject::invokeMethod(f, "ShowRpt");
    EXPECT_EQ(shown(f, "fldTSR"), QStringList({"1", "2"}));
    ui::FormRegistry::open("RPT_STR_Ledger");
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Ledger, MarkingTheStoreWritesTheRowFoundBesideTheLink) {
    auto tool = std::make_unique<StoreRepairTool>();
    tool->show();
    QWidget* f = tool.get();
    for (int run = 0; run < 2; ++run) {
        ui::script::clear();
        click(f, "Command4");
        EXPECT_EQ(ui::script::texts(), QStringList({"Done"}));
        // The login store's four lines (both letter cases); the link itself unchanged.
        EXPECT_EQ(text(f, "Label1"), "4");
        EXPECT_EQ(links(), QStringList({"1/1 0 ", "1/2 4 1", "2/1  ", "2/2 0 ", "3/1 0 ", "3/2  ", "4/1 77 ", "4/2 1 "}));
    }
    EXPECT_TRUE(storefx::activity().isEmpty());
}

}  // namespace
