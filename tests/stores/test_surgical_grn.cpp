// The surgical goods received note: its numbering, its refusals, the save of a new note into stock,
// the totals and the medicine-type rename panel, against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>

#include "core/startup/Session.h"
#include "platform/ui/MsgBox.h"
#include "stores/surgical/DocumentLines.h"
#include "platform/ui/FormRegistry.h"
#include "stores/surgical/SurgicalGoodsReceipt.h"
#include "stores/surgical/GrnReceiptPreview.h"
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
const QString kSaved = "         Record is saved";
const QString kRequired = "Please Enter all required information";

QString row(const QString& sql, const QVariantList& params = {}) { return testdb::scalar(sql, params).toString(); }

// A note line as the grid holds it: type, name, unit, batch, expiry, rate, accepted quantity, amount,
// code, demand, rejected, remarks.
QStringList line(const QString& name, const QString& rate, const QString& qty, const QString& code,
                 const QString& demand = "3", const QString& rejected = "0", const QString& expiry = "") {
    return {"", "TABLETS", name, "STRIP", "B-1", expiry, rate, qty,
            QString::number(rate.toDouble() * qty.toDouble()), code, demand, rejected, "ok"};
}

class SurgicalGrnTest : public SurgicalStoreTest {
protected:
    void SetUp() override {
        SurgicalStoreTest::SetUp();
        testdb::truncate({"grn_master", "demandmaster", "demanddetail"});
        loadMasters();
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
    surgical::DocumentLines* lines() { return need<surgical::DocumentLines>(form.get(), "DocumentLines"); }
    // A complete header: supplier, IGP, discount and cash.
    void header() {
        QWidget* f = form.get();
        pick(f, "cmbSupplier", "MEDI TRADERS");
        type(f, "TxtIGPNo", "IGP-7");
        type(f, "IGPdate", "2026-03-09");
        type(f, "txtBillDisc", "0");
        type(f, "txtCash", "0");
    }
    void save(int answer = ui::vbYes) {
        ui::script::answer(answer);
        click(form.get(), "cmdSAVE");
    }
    std::unique_ptr<SurgicalGoodsReceipt> form;
};

TEST_F(SurgicalGrnTest, NumberingStartsAt1000AndIsTakenAgainAtTheSave) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Goods Recepit Notes");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1000");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(grid(f, "FGrid")->Cols(), 13);
    EXPECT_FALSE(shown(f, "FgDmndGrid"));
    EXPECT_EQ(text(f, "txtQty"), "0");
    EXPECT_EQ(text(f, "txtTax"), "0");
    EXPECT_EQ(text(f, "txtCredit"), "0");
    // Another workstation saves 1000 meanwhile.
    sideExec("INSERT INTO grn_master (RecptNo, Supplier) VALUES (1000, 'X')");
    lines()->append(line(kPanadol, "2", "10", "1000"));
    header();
    save();
    EXPECT_EQ(testdb::count("grn_master", "RecptNo=1001"), 1);
    // The receipt date the form offers is today's, in the workstation's short form.
    EXPECT_EQ(row("SELECT DATE(Rdate) = CURDATE() FROM grn_master WHERE RecptNo=1001"), "1");
    EXPECT_EQ(core::session().PrintTransNo, 1001);
    EXPECT_EQ(text(f, "txtRecepitNo"), "1002");
}

// The form offers 1000 and another workstation saves note 1000. Enter in the locked box shows that
// note while the caption still reads "Save"; saved, it was stored again as 1001, its stock twice.
TEST_F(SurgicalGrnTest, AStoredNoteShownForANewOneIsNotStoredAgain) {
    QWidget* f = open();
    ASSERT_EQ(text(f, "txtRecepitNo"), "1000");
    sideExec("INSERT INTO grn_master (RecptNo,Rdate,IGP_No,IGP_Date,Supplier,Bill_Amount,Discount,Net_Amount,Cash,"
             "Credit,TaxAmnt) VALUES (1000,'2026-03-01 10:00:00','IGP-1','2026-03-01','MEDI TRADERS',16,0,16,0,16,0)");
    sideExec("INSERT INTO GRN_Detail (GRN_MainID,SrNo,ItemType,ItemDesc,ItemUnit,BatchNo,ItemExpiry,ItemRate,ItemQty,"
             "Amount,ItemCode,DemandNo,RejQty,Rmark) VALUES (1000,1,'TABLETS',?,'STRIP','B1','2027-01-31',2,8,16,1000,"
             "3,0,'ok')",
             {kPanadol});
    sideExec("UPDATE items SET Item_CurStock=8 WHERE Item_Code=1000");
    pressEnter(f, "txtRecepitNo");
    ASSERT_EQ(lines()->count(), 1);
    ASSERT_EQ(text(f, "cmdSAVE"), "Save");
    ASSERT_EQ(text(f, "TxtIGPNo"), "IGP-1");
    type(f, "txtComments", "again");
    for (int answer : {ui::vbNo, ui::vbYes}) {
        SCOPED_TRACE(answer == ui::vbYes ? "Yes" : "No");
        ui::script::clear();
        save(answer);
        const QStringList expected =
            answer == ui::vbNo ? QStringList{kSaveQ}
                               : QStringList{kSaveQ, "The goods received note shown, number 1000, is already saved; "
                                                     "press Clear to enter a new one"};
        EXPECT_EQ(ui::script::texts(), expected);
        EXPECT_EQ(ui::script::shown().back().title, answer == ui::vbNo ? "Save" : "Velkor");
        EXPECT_EQ(testdb::count("grn_master"), 1);
        EXPECT_EQ(testdb::count("GRN_Detail"), 1);
        EXPECT_EQ(row("SELECT Item_CurStock FROM items WHERE Item_Code=1000"), "8") << "no stock moved";
        // The form keeps the note and what was typed over it, under the note's own number.
        EXPECT_EQ(text(f, "txtRecepitNo"), "1000");
        EXPECT_EQ(text(f, "txtComments"), "again");
        EXPECT_EQ(lines()->count(), 1);
        EXPECT_EQ(text(f, "cmdSAVE"), "Save");
    }
    // Cleared, the form offers the next number and saves a note of its own.
    click(f, "cmdClear");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1001");
    lines()->append(line(kPanadol, "2", "3", "1000"));
    header();
    ui::script::clear();
    save();
    EXPECT_EQ(ui::script::texts().mid(0, 2), QStringList({kSaveQ, kSaved}));
    EXPECT_EQ(testdb::count("GRN_Detail", "GRN_MainID=1001"), 1);
    EXPECT_EQ(row("SELECT Item_CurStock FROM items WHERE Item_Code=1000"), "11");
}

TEST_F(SurgicalGrnTest, ASaveIsRefusedUntilTheNoteIsCompleteAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(QWidget*, surgical::DocumentLines*)> spoil;
        QString message;
    };
    const std::vector<Case> cases = {
        {"a line out for correction", [](QWidget*, surgical::DocumentLines* l) { l->beginEdit(1); }, kRequired},
        {"no supplier", [](QWidget* f, auto*) { ui::setListIndex(need<QComboBox>(f, "cmbSupplier"), -1); }, kRequired},
        {"no discount", [](QWidget* f, auto*) { type(f, "txtBillDisc", ""); }, kRequired},
        {"letters in discount", [](QWidget* f, auto*) { type(f, "txtBillDisc", "ten"); }, kRequired},
        {"no cash", [](QWidget* f, auto*) { type(f, "txtCash", ""); }, kRequired},
        {"letters in cash", [](QWidget* f, auto*) { type(f, "txtCash", "5x"); }, kRequired},
        {"no line", [](QWidget*, surgical::DocumentLines* l) { l->clear(); }, kRequired},
        {"no IGP number", [](QWidget* f, auto*) { type(f, "TxtIGPNo", ""); }, "Invalid IGP Or Date"},
        {"no IGP date", [](QWidget* f, auto*) { type(f, "IGPdate", ""); }, "Invalid IGP Or Date"},
        // Read as typed: the leading digits of "1,5" (or a number past a double) are never stored.
        {"a decimal comma in discount", [](QWidget* f, auto*) { type(f, "txtBillDisc", "1,5"); }, kRequired},
        {"cash past a double", [](QWidget* f, auto*) { type(f, "txtCash", "1e400"); }, kRequired},
        {"a decimal comma in tax", [](QWidget* f, auto*) { type(f, "txtTax", "1,5"); },
         "Tax must be a number: \"1,5\" is not one. Nothing was saved."},
        {"a grouped tax", [](QWidget* f, auto*) { type(f, "txtTax", "1,000"); },
         "Tax must be a number: \"1,000\" is not one. Nothing was saved."},
        {"tax past a double", [](QWidget* f, auto*) { type(f, "txtTax", "1e400"); },
         "Tax must be a number it can hold: \"1e400\" is past its range. Nothing was saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* f = open();
        lines()->append(line(kPanadol, "2", "10", "1000"));
        header();
        c.spoil(f, lines());
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(ui::script::shown().back().title, "Velkor");
        EXPECT_EQ(testdb::count("grn_master"), 0);
        EXPECT_EQ(row("SELECT Item_CurStock FROM items WHERE Item_Code=1000"), "20") << "no stock moved";
        form.reset();
    }
    QWidget* f = open();
    lines()->append(line(kPanadol, "2", "10", "1000"));
    header();
    ui::script::clear();
    save(ui::vbNo);
    EXPECT_EQ(ui::script::texts(), QStringList({kSaveQ}));
    EXPECT_EQ(testdb::count("grn_master"), 0);
    EXPECT_EQ(row("SELECT Item_CurStock FROM items WHERE Item_Code=1000"), "20");
}

TEST_F(SurgicalGrnTest, ASavedNoteHoldsItsHeaderAndLinesAndRaisesEachMedicine) {
    QWidget* f = open();
    lines()->append(line(kPanadol, "1.5", "8", "1000", "3", "2", "2027-06-30"));
    lines()->append(line(kCalpol, "85", "4", "1001", "3", ""));
    lines()->append(line("Unknown Balm", "9", "1", ""));
    header();
    type(f, "txtReference", "O'Hara ref");
    type(f, "txtDilChallan", "CH-1");
    type(f, "DilDate", "2026-03-08");
    type(f, "txtVehno", "LEA-123");
    type(f, "txtBillNo", "B-9");
    type(f, "BillDate", "");
    type(f, "txtDescription", "monthly");
    type(f, "txtComments", "all good");
    type(f, "txtRecDate", "2026-03-10");
    type(f, "txtTax", "5");
    type(f, "txtBillDisc", "3");
    type(f, "txtCash", "100");
    const QDateTime before = testdb::scalar("SELECT NOW()").toDateTime();
    save();
    EXPECT_EQ(ui::script::texts().mid(0, 2), QStringList({kSaveQ, kSaved}));
    EXPECT_EQ(row("SELECT CONCAT_WS('|',RecptNo,DATE_FORMAT(Rdate,'%Y-%m-%d %H:%i:%s'),IGP_No,"
                  "DATE_FORMAT(IGP_Date,'%Y-%m-%d'),Refer_No,Ch_No,DATE_FORMAT(Ch_Date,'%Y-%m-%d'),Veh_No,Bill_No,"
                  "Supplier,Descrption,Comments,Discount,Cash,TaxAmnt,Entery_By,"
                  "DATE_FORMAT(Entery_Date,'%Y-%m-%d %H:%i:%s'),PstStus) FROM grn_master"),
              QString("1000|2026-03-10 00:00:00|IGP-7|2026-03-09|O'Hara ref|CH-1|2026-03-08|LEA-123|B-9|MEDI TRADERS|"
                      "monthly|all good|3|100|5|%1|%2|No")
                  .arg(kUser, kStamp));
    // The net is bill - discount + tax, the credit net - cash.
    EXPECT_EQ(row("SELECT Net_Amount - (Bill_Amount - Discount + TaxAmnt) FROM grn_master"), "0");
    EXPECT_EQ(row("SELECT Credit - (Net_Amount - Cash) FROM grn_master"), "0");
    // An empty bill date is the server's time of the save.
    EXPECT_LE(std::abs(before.secsTo(testdb::scalar("SELECT Bill_Date FROM grn_master").toDateTime())), 5);
    EXPECT_EQ(row("SELECT GROUP_CONCAT(CONCAT_WS(',',GRN_MainID,SrNo,ItemDesc,ItemRate,ItemQty,IFNULL(ItemCode,'-'),"
                  "DemandNo,RejQty) ORDER BY SrNo SEPARATOR '|') FROM GRN_Detail"),
              QString("1000,1,%1,1.5,8,1000,3,2|1000,2,%2,85,4,1001,3,0|1000,3,Unknown Balm,9,1,-,3,0")
                  .arg(kPanadol, kCalpol));
    EXPECT_EQ(row("SELECT DATE_FORMAT(ItemExpiry,'%Y-%m-%d') FROM GRN_Detail WHERE SrNo=1"), "2027-06-30");
    // Stock up by the accepted quantity, price the rate (lower than before too).
    EXPECT_EQ(row("SELECT GROUP_CONCAT(CONCAT_WS(',',Item_CurStock,Pur_Price) ORDER BY Item_Code SEPARATOR '|') FROM "
                  "items WHERE Item_Code IS NOT NULL"),
              "28,1.5|4,85|50,3");
    EXPECT_EQ(testdb::count("items"), 4);
    // Cleared with the next number; the receipt of the saved note is asked for.
    EXPECT_EQ(text(f, "txtRecepitNo"), "1001");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(core::session().PrintTransNo, 1000);
    EXPECT_EQ(core::session().PrintDirect, 0);
    EXPECT_EQ(ui::script::texts().size(), 2);
    auto* receipt = qobject_cast<GrnReceiptPreview*>(ui::FormRegistry::instance("Srg_GRN_Show"));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->shownNumber(), 1000);
}

TEST_F(SurgicalGrnTest, TheAmountsAreStoredAsTypedAndTheNetAndCreditFromThem) {
    const struct {
        const char* tax;
        const char* discount;
        const char* cash;
        const char* stored;  // TaxAmnt|Discount|Cash|Net_Amount|Credit, of a bill of 20
    } cases[] = {
        {" 2.5 ", " 1.25", "3 ", "2.5|1.25|3|21.25|18.25"},
        {"", "0", "25", "0|0|25|20|-5"},  // an empty tax is 0; more cash than the net
        {"1E1", "5E-1", "0", "10|0.5|0|29.5|29.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        testdb::truncate({"grn_master", "GRN_Detail"});
        QWidget* f = open();
        lines()->append(line(kPanadol, "2", "10", "1000"));
        header();
        need<QLineEdit>(f, "txtTotalAmount")->setText("20");  // the lines' sum, as the entry keeps it
        type(f, "txtTax", c.tax);
        type(f, "txtBillDisc", c.discount);
        type(f, "txtCash", c.cash);
        ui::script::clear();
        save();
        EXPECT_EQ(ui::script::texts().mid(0, 2), QStringList({kSaveQ, kSaved}));
        EXPECT_EQ(row("SELECT CONCAT_WS('|',TaxAmnt,Discount,Cash,Net_Amount,Credit) FROM grn_master"), c.stored);
        form.reset();
    }
}

TEST_F(SurgicalGrnTest, AFailingLineLeavesNoNoteAndNoStockAndTwoWorkstationsBothCount) {
    QWidget* f = open();
    lines()->append(line(kPanadol, "1.5", "8", "1000"));
    lines()->append(line(kCalpol, "85", "4", "1001"));
    header();
    {
        FailingWrites failing("GRN_Detail", FailingWrites::Insert, "NEW.SrNo = 2");
        ui::script::clear();
        save();
        ASSERT_EQ(ui::script::texts().size(), 2);
        EXPECT_TRUE(ui::script::texts()[1].contains("injected failure"));
    }
    EXPECT_EQ(testdb::count("grn_master"), 0);
    EXPECT_EQ(testdb::count("GRN_Detail"), 0);
    EXPECT_EQ(row("SELECT CONCAT_WS(',',Item_CurStock,Pur_Price) FROM items WHERE Item_Code=1000"), "20,2");
    EXPECT_EQ(core::session().PrintTransNo, 0);
    EXPECT_EQ(lines()->count(), 2);

    // Another workstation raises the same medicine meanwhile; both receipts count.
    sideExec("UPDATE items SET Item_CurStock = Item_CurStock + 5 WHERE Item_Code = 1000");
    ui::script::clear();
    save();
    EXPECT_EQ(row("SELECT Item_CurStock FROM items WHERE Item_Code=1000"), "33");
}

TEST_F(SurgicalGrnTest, ThePrintButtonsAskForTheReceiptDirectOrPreviewed) {
    QWidget* f = open();
    core::session().PrintTransNo = 77;
    for (const auto& [button, direct] : {std::pair{"AMButton1", 1}, {"CmdPrntPrvw", 0}}) {
        SCOPED_TRACE(button);
        ui::script::clear();
        click(f, button);
        EXPECT_EQ(core::session().PrintDirect, direct);
        EXPECT_EQ(core::session().PrintTransNo, 77);
        // Note 77 has no lines: the first copy is refused, the preview opens empty.
        EXPECT_EQ(ui::script::texts().size(), direct);
        EXPECT_EQ(ui::FormRegistry::instance("Srg_GRN_Show") != nullptr, direct == 0);
        ui::FormRegistry::closeAll();
    }
}

TEST_F(SurgicalGrnTest, TotalsFollowTheBoxes) {
    QWidget* f = open();
    struct Case {
        const char* tax;
        const char* discount;
        const char* cash;
        const char* net;
        const char* credit;
    } const cases[] = {{"", "10", "0", "-10", "-10"}, {"5", "0", "20", "5", "-15"}, {"2.5", "1", "1", "1.5", "0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.net);
        type(f, "txtTax", c.tax);
        type(f, "txtBillDisc", c.discount);
        type(f, "txtCash", c.cash);
        EXPECT_EQ(text(f, "txtNetTotal"), c.net);
        EXPECT_EQ(text(f, "txtCredit"), c.credit);
        EXPECT_EQ(text(f, "txtTax"), *c.tax ? c.tax : "0");
    }
}

TEST_F(SurgicalGrnTest, TheRenamePanelRetypesOnlyThatTypeAndRefusesAnEmptyTarget) {
    sideExec("UPDATE items SET Item_Type='Tablets' WHERE Item_Code=1002");
    QWidget* f = open();
    EXPECT_EQ(items(f, "CmbAllCat"), QStringList({"TABLETS", "SYRUPS"}));
    EXPECT_EQ(items(f, "CmbNewItem"), QStringList({"TABLETS", "SYRUPS", "INJECTIONS"}));
    pick(f, "CmbAllCat", "SYRUPS");
    click(f, "Command1");
    EXPECT_EQ(ui::script::texts(), QStringList({kRequired}));
    EXPECT_EQ(row("SELECT Item_Type FROM items WHERE Item_Code=1001"), "SYRUPS");
    pick(f, "CmbNewItem", "INJECTIONS");
    ui::script::clear();
    click(f, "Command1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Done"}));
    EXPECT_EQ(row("SELECT GROUP_CONCAT(Item_Type ORDER BY Item_Code) FROM items WHERE Item_Code IS NOT NULL"),
              "TABLETS,INJECTIONS,Tablets");
}

}  // namespace
