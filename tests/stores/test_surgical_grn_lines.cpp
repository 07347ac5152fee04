// The lines of a surgical goods received note against a department's demand: the demand list with
// what was received so far, picking a line, the entry checks, correction and removal, and a note
// built through these keys and saved, against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/ui/MsgBox.h"
#include "stores/surgical/SurgicalGoodsReceipt.h"
#include "tests/support/FormDriver.h"
#include "tests/support/SurgicalStoreFixture.h"
#include "tests/support/TestDb.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "[\"" << l.join("\", \"").toStdString() << "\"]";
}
QT_END_NAMESPACE

using namespace ui::drive;
using namespace surgicalfx;

namespace {

const QString kSaveQ = "         Are You sure to save  record";

QString row(const QString& sql, const QVariantList& params = {}) { return testdb::scalar(sql, params).toString(); }

class SurgicalGrnLinesTest : public SurgicalStoreTest {
protected:
    void SetUp() override {
        SurgicalStoreTest::SetUp();
        testdb::truncate({"grn_master", "demandmaster", "demanddetail"});
        loadMasters();
        // Demand 3: Panadol 10, Calpol 4; demand 4: Panadol 6.
        sideExec("INSERT INTO demandmaster (Dno, Frm, dSrNo) VALUES (3,'SURGICAL WARD',30),(4,'EYE WARD',40),"
                 "(5,'EYE WARD',50)");
        sideExec("INSERT INTO demanddetail (D_MainID,SrNo,ItemType,ItemDesc,ItemUnit,ItemQty,ItemCode) VALUES "
                 "(3,1,'TABLETS','PANADOL 500MG','STRIP',10,1000),(3,2,'SYRUPS','CALPOL SYRUP','BOTTLE',4,1001),"
                 "(4,1,'TABLETS','PANADOL 500MG','STRIP',6,1000)");
    }
    void TearDown() override {
        form.reset();
        SurgicalStoreTest::TearDown();
    }
    QWidget* open() {
        form = std::make_unique<SurgicalGoodsReceipt>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form.get();
    }
    void loadDemand(const QString& dno) {
        type(form.get(), "txtDmndNo", dno);
        pressEnter(form.get(), "txtDmndNo");
    }
    // Picks line `r` of the demand list with Enter.
    void pickLine(int r) {
        grid(form.get(), "FgDmndGrid")->setRow(r);
        pressEnter(form.get(), "FgDmndGrid");
    }
    // Loads the demand, picks the line, types received and rejected and presses Enter.
    void receive(const QString& dno, int line, const QString& received, const QString& rejected = "0") {
        loadDemand(dno);
        pickLine(line);
        type(form.get(), "txtRcvdQty", received);
        type(form.get(), "txtRejQty", rejected);
        pressEnter(form.get(), "txtRejQty");
    }
    QStringList listRow(int r) { return rowTexts(form.get(), "FgDmndGrid", r); }
    int state(const char* what) { return ui::drive::state(form.get(), "Srg_GrnForm", what).toInt(); }
    void header() {
        QWidget* f = form.get();
        pick(f, "cmbSupplier", "MEDI TRADERS");
        type(f, "TxtIGPNo", "IGP-1");
        type(f, "IGPdate", "2026-03-09");
        type(f, "txtBillDisc", "0");
        type(f, "txtCash", "0");
    }
    std::unique_ptr<SurgicalGoodsReceipt> form;
};

TEST_F(SurgicalGrnLinesTest, TheDemandListShowsWhatWasReceivedSoFarAndTheBalance) {
    // A saved note received 8 Panadol against demand 3 and 5 against demand 4, and Calpol under
    // another code.
    sideExec("INSERT INTO GRN_Detail (GRN_MainID,SrNo,ItemDesc,ItemQty,RejQty,ItemCode,DemandNo) VALUES "
             "(900,1,'PANADOL 500MG',8,2,1000,3),(900,2,'PANADOL 500MG',5,0,1000,4),(901,1,'CALPOL',3,0,1099,3)");
    QWidget* f = open();
    EXPECT_FALSE(shown(f, "FgDmndGrid"));
    loadDemand("3");
    EXPECT_TRUE(shown(f, "FgDmndGrid"));
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(f, "FgDmndGrid"));
    ASSERT_EQ(rows(f, "FgDmndGrid"), 3);
    EXPECT_EQ(listRow(1), QStringList({"1", "TABLETS", "1000", "PANADOL 500MG", "10", "-", "-", "8", "2"}));
    EXPECT_EQ(listRow(2), QStringList({"2", "SYRUPS", "1001", "CALPOL SYRUP", "4", "-", "-", "0", "4"}));

    loadDemand("5");
    EXPECT_EQ(rows(f, "FgDmndGrid"), 1);
    for (const char* bad : {"", "0", "3a"}) {
        SCOPED_TRACE(bad);
        ui::script::clear();
        loadDemand(bad);
        EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Demand No"}));
    }
    // A number with a fraction passes the check and lists nothing.
    ui::script::clear();
    loadDemand("3.5");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_EQ(rows(f, "FgDmndGrid"), 1);
}

TEST_F(SurgicalGrnLinesTest, PickingALineFillsTheEntryAndAnyOtherKeyDropsThePick) {
    QWidget* f = open();
    loadDemand("3");
    pickLine(1);
    EXPECT_FALSE(shown(f, "FgDmndGrid"));
    EXPECT_EQ(text(f, "CmbItemType"), "TABLETS");
    EXPECT_EQ(text(f, "CmbDescption"), "PANADOL 500MG");
    EXPECT_EQ(text(f, "txtitmcode"), "1000");
    EXPECT_EQ(text(f, "txtUnit"), "STRIP");
    EXPECT_EQ(text(f, "txtRate"), "2");
    EXPECT_EQ(text(f, "txtRcvdQty"), "10");
    EXPECT_EQ(text(f, "txtQty"), "10");
    EXPECT_EQ(text(f, "txtAmount"), "20");
    EXPECT_EQ(text(f, "txtRemarks"), "-");
    EXPECT_EQ(text(f, "txtBalQty"), "10");
    EXPECT_EQ(state("PickedDemand"), 3);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(f, "txtbatchno"));

    loadDemand("3");
    pickLine(1);
    press(f, "FgDmndGrid", Qt::Key_Down);
    EXPECT_EQ(state("PickedDemand"), -1);

    ui::script::clear();
    pressEnter(f, "txtRejQty");
    EXPECT_EQ(ui::script::texts(), QStringList({"Please select a demand No "}));
    EXPECT_EQ(state("LineCount"), 0);
}

TEST_F(SurgicalGrnLinesTest, TheEntryChecksTheFieldsAndTheDemandLinesBalance) {
    QWidget* f = open();
    // Field checks, each with the demand line picked.
    struct Case {
        const char* what;
        const char* box;
        const char* value;
    } const checks[] = {
        {"no rate", "txtRate", ""},          {"letters in rate", "txtRate", "abc"},
        {"zero quantity", "txtRcvdQty", "0"}, {"letters in the demand", "txtDmndNo", "3x"},
        {"zero demand", "txtDmndNo", "0"}, {"a decimal-comma rate", "txtRate", "2,5"},
    };
    for (const Case& c : checks) {
        SCOPED_TRACE(c.what);
        loadDemand("3");
        pickLine(1);
        type(f, c.box, c.value);
        ui::script::clear();
        pressEnter(f, "txtRemarks");
        EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Entery"}));
        EXPECT_EQ(state("LineCount"), 0);
    }

    // Balance 10 for demand 3's Panadol: 11 overflows; 6 then 4 pass, a further 1 overflows after
    // the duplicate warning.
    ui::script::clear();
    receive("3", 1, "11");
    EXPECT_EQ(ui::script::texts(), QStringList({" Purchase Qty OverFlow"}));
    ui::script::clear();
    receive("3", 1, "8", "2");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_EQ(cell(f, "FGrid", 1, 7), "6");
    EXPECT_EQ(cell(f, "FGrid", 1, 8), "12");
    EXPECT_EQ(cell(f, "FGrid", 1, 10), "3");
    EXPECT_EQ(cell(f, "FGrid", 1, 11), "2");
    receive("3", 1, "4");
    EXPECT_EQ(ui::script::texts(), QStringList({"Duplicate Entery Found"}));
    EXPECT_EQ(state("LineCount"), 2);
    ui::script::clear();
    receive("3", 1, "1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Duplicate Entery Found", " Purchase Qty OverFlow"}));
    EXPECT_EQ(state("LineCount"), 2);
    // The same medicine against another demand counts against that demand only.
    ui::script::clear();
    receive("4", 1, "6");
    EXPECT_EQ(ui::script::texts(), QStringList({"Duplicate Entery Found"}));
    EXPECT_EQ(state("LineCount"), 3);
    EXPECT_EQ(text(f, "txtTotalAmount"), "32");
}

// The accepted quantity is received less rejected, and the stock takes it in: more rejected than
// received (" 12 " of 10 was stored as -2 and lowered the stock by 2), or less than nothing
// received, contradicts the stock and is refused naming the box; so is a received or rejected
// quantity that is no number, which the line's checks do not cover ("1,000" was read as 1 while
// typing, and stored so); no line, nothing stored.
TEST_F(SurgicalGrnLinesTest, AQuantityThatContradictsTheStockIsRefusedNamingItsBox) {
    const struct {
        const char* what;
        const char* received;
        const char* rejected;
        const char* typedQty;  // typed over the computed quantity, nullptr: left as computed
        const char* box;
        const char* message;
    } cases[] = {
        {"rejected above received", "10", " 12 ", nullptr, "txtRejQty",
         "Rejected Qty must be a number from 0 to 10, the quantity received: \" 12 \" is not one."},
        {"rejected far above received", "10", "99999999999", nullptr, "txtRejQty",
         "Rejected Qty must be a number from 0 to 10, the quantity received: \"99999999999\" is not one."},
        {"rejected with nothing received", "", "2", nullptr, "txtRejQty",
         "Rejected Qty must be a number from 0 to 0, the quantity received: \"2\" is not one."},
        {"rejected below 0", "5", "-2", nullptr, "txtRejQty",
         "Rejected Qty must be a number from 0 to 5, the quantity received: \"-2\" is not one."},
        {"received below 0", "-1", "0", nullptr, "txtRcvdQty",
         "Recvied Qty must be a number not below 0: \"-1\" is not one."},
        {"a quantity typed below 0", "", "", "-3", "txtQty", "Total Qty must be a number not below 0: \"-3\" is not one."},
        {"all of it rejected", "4", "4", nullptr, "txtRejQty", "Invalid Entery"},
        {"a grouped received quantity", "1,000", "0", nullptr, "txtRcvdQty",
         "Recvied Qty must be a number: \"1,000\" is not one."},
        {"a decimal-comma rejection", "10", "0,5", nullptr, "txtRejQty",
         "Rejected Qty must be a number: \"0,5\" is not one."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        QWidget* f = open();
        loadDemand("3");
        pickLine(1);
        type(f, "txtRcvdQty", c.received);
        type(f, "txtRejQty", c.rejected);
        const char* enterIn = "txtRejQty";
        if (c.typedQty) {
            type(f, "txtQty", c.typedQty);
            enterIn = "txtQty";
        }
        ui::script::clear();
        pressEnter(f, enterIn);
        EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(state("LineCount"), 0);
        if (QString(c.message) != "Invalid Entery")
            EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(f, c.box));
        header();
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({"Please Enter all required information"}));
        EXPECT_EQ(testdb::count("grn_master") + testdb::count("GRN_Detail"), 0);
        EXPECT_EQ(row("SELECT Item_CurStock FROM items WHERE Item_Code=1000"), "20") << "no stock moved";
    }

    // The note's own refusals come first: a line above the demand line's balance, or with no demand
    // line picked, is refused as such whatever its quantities.
    {
        form.reset();
        QWidget* f = open();
        loadDemand("3");
        pickLine(1);
        type(f, "txtRcvdQty", "5");
        type(f, "txtRejQty", "-20");  // 25 accepted of a balance of 10
        ui::script::clear();
        pressEnter(f, "txtRejQty");
        EXPECT_EQ(ui::script::texts(), QStringList({" Purchase Qty OverFlow"}));
        loadDemand("3");
        pickLine(1);
        press(f, "FgDmndGrid", Qt::Key_Down);  // the pick dropped
        type(f, "txtRcvdQty", "-1");
        type(f, "txtRejQty", "0");
        ui::script::clear();
        pressEnter(f, "txtRejQty");
        EXPECT_EQ(ui::script::texts(), QStringList({"Please select a demand No "}));
        EXPECT_EQ(state("LineCount"), 0);
    }

    // Within what was received, blanks around the numbers: stored as typed.
    form.reset();
    QWidget* f = open();
    ui::script::clear();
    receive("3", 1, " 10 ", " 2 ");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    ASSERT_EQ(state("LineCount"), 1);
    header();
    ui::script::answer(ui::vbYes);
    click(f, "cmdSAVE");
    EXPECT_EQ(row("SELECT CONCAT_WS(',',ItemQty,RejQty) FROM GRN_Detail"), "8,2");
    EXPECT_EQ(row("SELECT Item_CurStock FROM items WHERE Item_Code=1000"), "28");
}

TEST_F(SurgicalGrnLinesTest, ALineTakenOutIsBlankedAndPutBackOrRemoved) {
    QWidget* f = open();
    receive("3", 1, "5");
    receive("3", 2, "2");
    receive("4", 1, "3");
    EXPECT_EQ(text(f, "txtTotalAmount"), "176");  // 10 + 160 + 6
    const QStringList second = rowTexts(f, "FGrid", 2);

    ui::script::clear();
    click(f, "CmdDeleteRow");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Row Firstly"}));

    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(state("EditFlag"), 1);
    EXPECT_EQ(cell(f, "FGrid", 2, 2), "");
    EXPECT_EQ(cell(f, "FGrid", 2, 8), "0");  // an empty amount cell is counted as 0
    EXPECT_EQ(text(f, "txtTotalAmount"), "16");
    EXPECT_EQ(text(f, "CmbDescption"), "CALPOL SYRUP");
    EXPECT_EQ(text(f, "txtQty"), "2");
    // Back with its demand line picked again.
    loadDemand("3");
    pickLine(2);
    type(f, "txtRcvdQty", "2");
    pressEnter(f, "txtRejQty");
    EXPECT_EQ(rowTexts(f, "FGrid", 2), second);
    EXPECT_EQ(text(f, "txtTotalAmount"), "176");

    dblClickRow(f, "FGrid", 2);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(state("LineCount"), 2);
    EXPECT_EQ(cell(f, "FGrid", 1, 0), "1");
    EXPECT_EQ(cell(f, "FGrid", 2, 0), "2");
    EXPECT_EQ(cell(f, "FGrid", 2, 10), "4");
    EXPECT_EQ(text(f, "txtTotalAmount"), "16");
}

TEST_F(SurgicalGrnLinesTest, ANoteBuiltThroughTheKeysRaisesTheStockAndNamesItsDemands) {
    QWidget* f = open();
    receive("3", 1, "8", "2");
    receive("4", 1, "6");
    receive("3", 2, "4");
    header();
    ui::script::clear();
    ui::script::answer(ui::vbYes);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts().mid(0, 1), QStringList({kSaveQ}));
    EXPECT_EQ(row("SELECT GROUP_CONCAT(CONCAT_WS(',',SrNo,ItemDesc,ItemQty,RejQty,DemandNo,ItemCode) ORDER BY SrNo "
                  "SEPARATOR '|') FROM GRN_Detail"),
              "1,PANADOL 500MG,6,2,3,1000|2,PANADOL 500MG,6,0,4,1000|3,CALPOL SYRUP,4,0,3,1001");
    EXPECT_EQ(row("SELECT Bill_Amount FROM grn_master"), "344");
    EXPECT_EQ(row("SELECT GROUP_CONCAT(Item_CurStock ORDER BY Item_Code) FROM items WHERE Item_Code IS NOT NULL"),
              "32,4,50");
    // Listing demand 3 again shows what this note received.
    loadDemand("3");
    EXPECT_EQ(cell(f, "FgDmndGrid", 1, 7), "6");
    EXPECT_EQ(cell(f, "FgDmndGrid", 1, 8), "4");
    EXPECT_EQ(cell(f, "FgDmndGrid", 2, 8), "0");
}

}  // namespace
