// Store transfers: the serial of each transfer type, lines checked against the stock only when stock
// goes out, the save with every stored value, the recount and the activity line, the refusals, and
// finding a transfer within the chosen type, which is not saved a second time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "core/startup/Session.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/ItemPicker.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {

constexpr const char* kCategory = "INTER STORE TRANSFER";

class Transfer : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        // Blue Pen gets stock; a disabled category and another list's row stay out of the list.
        sideExec("update str_subitems set opStk = 10 where srno = 1");
        testdb::truncate({"ac_vouchertypes"});
        sideExec("insert into ac_vouchertypes (atid, VDESC, Vtp, Dsable) values (1,'Inter Store Transfer','Transfer',0),"
                 "(2,'Old Transfer','Transfer',1),(3,'Loan Return','Transfer',0),(4,'MBBS','Program',0)");
    }
    static QWidget* open() { return storefx::open("FRM_STR_TRANSFERS"); }
    static int lineCount(QWidget* f) { return state(f, "StoreLines", "LineCount").toInt(); }
    static QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""; }
    // The type chosen and the list left, as the storekeeper moves on to the reference.
    static void chooseType(QWidget* f, const QString& t) {
        pick(f, "CmbTransType", t);
        focus(need<QWidget>(f, "txtRefrence"));
    }
    static void addLine(QWidget* f, const QString& code, const QString& qty, const QString& remark = "") {
        type(f, "txtitmcode", code);
        pressEnter(f, "txtitmcode");
        type(f, "txtQty", qty);
        pressEnter(f, "txtQty");
        pressEnter(f, "txtSerialNo");
        type(f, "txtRemark", remark);
        pressEnter(f, "txtRemark");
    }
    static void header(QWidget* f, const QString& t) {
        pick(f, "CmbDepts", "WARD 3");
        pick(f, "CmbTransCat", kCategory);
        chooseType(f, t);
    }
    static void save(QWidget* f, int answer = ui::vbYes) {
        ui::script::clear();
        ui::script::answer(answer);
        click(f, "cmdSAVE");
    }
    static double stock(int srno) { return row("select PrcStk from str_subitems where srno = ?", {srno}).toDouble(); }
    static QString today() { return QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00"; }
};

TEST_F(Transfer, EachTransferTypeHasItsOwnSerialAndTheNumberCountsEveryDocument) {
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (0,4,'GRN',?),(1,5,'Out',?),(2,2,'SIN',?)",
             {storefx::kStore, storefx::kOtherStore, storefx::kStore});
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Transfers - General Store");
    EXPECT_EQ(text(f, "FrmHead"), "Transfers - General Store");
    EXPECT_EQ(items(f, "CmbTransType"), QStringList({"In", "Out"}));
    EXPECT_EQ(text(f, "CmbTransType"), "");
    EXPECT_EQ(items(f, "CmbTransCat"), QStringList({"INTER STORE TRANSFER", "LOAN RETURN"}));
    EXPECT_FALSE(enabled(f, "txtDate"));
    EXPECT_EQ(text(f, "txtDate"), today());
    EXPECT_FALSE(shown(f, "txtPurcPrice"));
    EXPECT_EQ(text(f, "txtRecptNo"), "3");
    EXPECT_EQ(text(f, "txtRecSrnO"), "0");
    // The other store's "Out" serial does not count here.
    header(f, "Out");
    EXPECT_EQ(text(f, "txtRecSrnO"), "0");
    addLine(f, "STN-0001", "2");
    save(f);
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR) from STR_Transcations where Ttype = 'Out' and Strtyp = ?",
                  {storefx::kStore}),
              "3|0");
    // Cleared: no type, the serial of none; department and category kept.
    EXPECT_EQ(text(f, "CmbTransType"), "");
    EXPECT_EQ(text(f, "txtRecptNo"), "4");
    EXPECT_EQ(text(f, "txtRecSrnO"), "0");
    EXPECT_EQ(text(f, "CmbDepts"), "WARD 3");
    EXPECT_EQ(text(f, "CmbTransCat"), kCategory);
    chooseType(f, "In");
    addLine(f, "STN-0001", "4");
    save(f);
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR,IOT) from v_str_transcations where Ttype = 'In'"), "4|0|I");
    chooseType(f, "Out");
    EXPECT_EQ(text(f, "txtRecptNo"), "5");
    EXPECT_EQ(text(f, "txtRecSrnO"), "1");
    chooseType(f, "In");
    EXPECT_EQ(text(f, "txtRecSrnO"), "1");
}

TEST_F(Transfer, OnlyStockGoingOutIsTestedAgainstTheStockShown) {
    QWidget* f = open();
    struct Case {
        const char* what;
        QString type, qty;
        QStringList messages;
        int lines;
    } cases[] = {
        {"out, above the stock", "Out", "26", {"Stock is not avialable"}, 0},
        {"out, the whole stock", "Out", "25", {}, 1},
        {"in, above the stock", "In", "26", {}, 1},
        {"no type, above the stock", "", "26", {"Stock is not avialable"}, 0},
        {"out, 0", "Out", "0", {}, 1},
        {"in, letters", "In", "x", {"Can not add row"}, 0},
        {"out, negative", "Out", "-3", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(f, "AMButton1");
        if (!c.type.isEmpty()) chooseType(f, c.type);
        ui::script::clear();
        addLine(f, "STN-0001", c.qty);
        EXPECT_EQ(ui::script::texts(), c.messages);
        EXPECT_EQ(lineCount(f), c.lines);
        EXPECT_EQ(focused(), "txtRemark");
        EXPECT_EQ(backColour(f, "txtQty") == stores::stockWarningColour(), c.qty == "26");
    }
    EXPECT_EQ(rowTexts(f, "FGrid", 0),
              QStringList({"Sr#", "Code", "Item Type", "Item Description", "Unit", "Per Pack", "Sale Price", "Pur Price",
                           "Stock", "Qty", "Serail No", "Remarks"}));
    EXPECT_EQ(rowTexts(f, "FGrid", 1),
              QStringList({"1", "STN-0001", "STATIONERY", "A4 Paper", "REAM", "500", "900", "800", "25", "-3", "-", "-"}));
    // The quantity box keeps the cursor where it was put: its text is not selected on focus.
    type(f, "txtQty", "12");
    focus(need<QWidget>(f, "txtSerialNo"));
    focus(need<QWidget>(f, "txtQty"));
    QApplication::processEvents();
    EXPECT_EQ(need<QLineEdit>(f, "txtQty")->selectedText(), "");
    // A line taken back and written again; "X" removes one taken back.
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(text(f, "txtQty"), "-3");
    type(f, "txtQty", "7");
    pressEnter(f, "txtRemark");
    EXPECT_EQ(cell(f, "FGrid", 1, 9), "7");
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(lineCount(f), 0);
}

TEST_F(Transfer, ASavedTransferHoldsEveryValueAndTheStockIsRecounted) {
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (8,0,'GRN',?)", {storefx::kStore});
    sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,AcpQty,IOT) values (8,1,'STN-0002',30,'I')");
    QWidget* f = open();
    header(f, "Out");
    addLine(f, "STN-0001", "5", "for the o'clock round");
    type(f, "txtitmcode", "STN-0002");
    pressEnter(f, "txtitmcode");
    type(f, "txtQty", "3");
    type(f, "txtSerialNo", "SN-1");
    pressEnter(f, "txtSerialNo");
    pressEnter(f, "txtRemark");
    ASSERT_EQ(lineCount(f), 2);
    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR,Ttype,Strtyp,TDT,RefNo,Supplier,Descr,Eby,TransCat,"
                  "isnull(vSrnO),isnull(VcType)) from STR_Transcations where TMN = 9"),
              "9|0|Out|General Store|" + today() + "|-|WARD 3|-|storekeeper|INTER STORE TRANSFER|1|1");
    const QString lines = "select group_concat(concat_ws('|',MnTrans,SrNo,Code,ItmTyp,itemDesc,Unt,PrPck,SLPRIC,PurPrice,"
                          "RcQty,RejQty,AcpQty,ItmSrNo,Rmrk,IOT,sUBitmSrNo,isnull(RATE),isnull(Amnt),isnull(Unit)) "
                          "order by SrNo separator '/') from str_transcations_detail where MnTrans = 9";
    EXPECT_EQ(row(lines), "9|1|STN-0001|STATIONERY|A4 Paper|REAM|500|900|800|25|0|5|-|for the o'clock round|O|0|1|1|1/"
                          "9|2|STN-0002|STATIONERY|Blue Pen|BOX|10|120|100|10|0|3|SN-1|-|O|1|1|1|1");
    // Recounted from the lines: A4 Paper has only this one, Blue Pen 30 in before; the other store untouched.
    EXPECT_EQ(stock(0), -5);
    EXPECT_EQ(stock(1), 27);
    EXPECT_EQ(stock(5), 7);
    const QStringList a = storefx::activity();
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0], "Out - INTER STORE TRANSFER9 / 0 Dt: " + today() + " of WARD 3- General Store");
    EXPECT_EQ(lineCount(f), 0);
    EXPECT_EQ(text(f, "txtRefrence"), "");
    EXPECT_EQ(text(f, "CmbTransType"), "");
    EXPECT_EQ(text(f, "txtRecptNo"), "10");

    // Lines entered under "In" (above the stock) and saved as "Out" go out.
    chooseType(f, "In");
    addLine(f, "STN-0002", "100");
    ASSERT_EQ(lineCount(f), 1);
    chooseType(f, "Out");
    save(f);
    EXPECT_EQ(row("select concat_ws('|',Ttype,TSR,IOT) from v_str_transcations where TMN = 10"), "Out|1|O");
    EXPECT_EQ(stock(1), -73);
}

TEST_F(Transfer, TheSaveRefusesInOrderAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> setUp;
        int answer;
        QStringList messages;
        QString title;
    } cases[] = {
        {"view-only right", [](QWidget*) { core::session().RightViewOnly = true; }, ui::vbYes,
         {"You have view only rights"}, "Norvex"},
        {"a date that is none", [](QWidget* f) { need<QLineEdit>(f, "txtDate")->setText("none"); }, ui::vbYes,
         {"Invalid Date"}, "Velkor"},
        {"no department", [](QWidget* f) { need<QComboBox>(f, "CmbDepts")->setCurrentIndex(-1); }, ui::vbYes,
         {"Please select Dept"}, "Velkor"},
        {"no category", [](QWidget* f) { need<QComboBox>(f, "CmbTransCat")->setCurrentIndex(-1); }, ui::vbYes,
         {"Please select transcation type"}, "Velkor"},
        {"no type", [](QWidget* f) { need<QComboBox>(f, "CmbTransType")->setCurrentIndex(-1); }, ui::vbYes,
         {"Please select transcation type"}, "Velkor"},
        {"No to the question", [](QWidget*) {}, ui::vbNo, {"         Are You sure to save  record"}, "Save"},
        {"no lines", [](QWidget* f) { click(f, "AMButton1"), chooseType(f, "In"); }, ui::vbYes,
         {"         Are You sure to save  record", "1064", "The document has no lines: nothing can be saved"},
         "Velkor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storefx::closeAll();
        core::session().RightViewOnly = false;
        QWidget* f = open();
        header(f, "Out");
        addLine(f, "STN-0002", "1");
        c.setUp(f);
        save(f, c.answer);
        EXPECT_EQ(ui::script::texts(), c.messages);
        ASSERT_FALSE(ui::script::shown().empty());
        EXPECT_EQ(ui::script::shown().back().title, c.title);
        EXPECT_EQ(testdb::count("STR_Transcations"), 0);
        EXPECT_EQ(testdb::count("str_transcations_detail"), 0);
        EXPECT_TRUE(storefx::activity().isEmpty());
    }
    // A view-only login sees the red form.
    storefx::closeAll();
    core::session().RightViewOnly = true;
    QWidget* f = open();
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(255, 0, 0));
    core::session().RightViewOnly = false;
}

TEST_F(Transfer, AFindLooksWithinTheChosenTypeAndAFoundTransferIsNotSavedAgain) {
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,TDT,RefNo,Supplier,Descr,TransCat) values "
             "(10,5,'In',?,'2025-03-04 10:11:12','R-1','ACCOUNTS OFFICE','in','LOAN RETURN'),"
             "(11,5,'Out',?,'2025-03-05 00:00:00','R-2','ACCOUNTS OFFICE','out','LOAN RETURN'),"
             "(12,5,'Out',?,'2025-03-06 00:00:00','R-3','X','other','X')",
             {storefx::kStore, storefx::kStore, storefx::kOtherStore});
    sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,ItmTyp,itemDesc,Unt,PrPck,SLPRIC,PurPrice,RcQty,"
             "RejQty,AcpQty,ItmSrNo,Rmrk,IOT,sUBitmSrNo) values "
             "(10,1,'STN-0001','STATIONERY','A4 Paper','REAM',500,900,800,25,0,2,'-','-','I',0),"
             "(11,1,'STN-0002','STATIONERY','Blue Pen','BOX',10,120,100,10,0,4,'-','-','O',1),"
             "(11,2,'STN-0001','STATIONERY','A4 Paper','REAM',500,900,800,25,0,1,'-','-','O',0)");
    QWidget* f = open();
    pick(f, "CmbDepts", "WARD 3");
    struct Case {
        const char* what;
        QString type, box, typed;
        QString number, reference, date;
        int lines;
    } cases[] = {
        {"serial while In", "In", "txtRecSrnO", "5", "10", "R-1", "2025-03-04 10:11:12", 1},
        {"serial while Out", "Out", "txtRecSrnO", "5", "11", "R-2", "2025-03-05 00:00:00", 2},
        {"number of the In while Out", "Out", "txtRecptNo", "10", "", "", "", 0},
        {"number while In", "In", "txtRecptNo", "10", "10", "R-1", "2025-03-04 10:11:12", 1},
        {"no type", "", "txtRecSrnO", "5", "", "", "", 0},
        {"text", "Out", "txtRecSrnO", "5 or 1=1", "", "", "", 0},
        {"empty", "Out", "txtRecptNo", "", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(f, "AMButton1");
        if (!c.type.isEmpty()) chooseType(f, c.type);
        type(f, c.box, c.typed);
        pressEnter(f, c.box);
        EXPECT_EQ(text(f, "txtRecptNo"), c.number);
        EXPECT_EQ(text(f, "txtRefrence"), c.reference);
        EXPECT_EQ(text(f, "txtDate"), c.date.isEmpty() ? today() : c.date);
        EXPECT_EQ(lineCount(f), c.lines);
        // The lists keep their choice.
        EXPECT_EQ(text(f, "CmbDepts"), "WARD 3");
        EXPECT_EQ(text(f, "CmbTransType"), c.type);
    }
    // The "Out" transfer found and saved again was a second one under new numbers, its stock moved
    // twice: it is refused, nothing written, the form as it was.
    click(f, "AMButton1");
    chooseType(f, "Out");
    type(f, "txtRecSrnO", "5");
    pressEnter(f, "txtRecSrnO");
    pick(f, "CmbTransCat", kCategory);
    const double pens = stock(1);
    save(f);
    EXPECT_EQ(ui::script::texts(),
              QStringList({"         Are You sure to save  record",
                           "The transfer shown, number 11, is already saved; press Clear to enter a new one"}));
    EXPECT_EQ(ui::script::shown().back().title, "Velkor");
    EXPECT_EQ(testdb::count("STR_Transcations"), 3);
    EXPECT_EQ(testdb::count("str_transcations_detail"), 3);
    EXPECT_EQ(stock(1), pens);
    EXPECT_EQ(text(f, "txtRecptNo"), "11");
    EXPECT_EQ(text(f, "txtRecSrnO"), "5");
    EXPECT_EQ(lineCount(f), 2);
    // Cleared, the lines entered are a transfer of their own.
    click(f, "AMButton1");
    chooseType(f, "Out");
    addLine(f, "STN-0002", "4");
    save(f);
    EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(row("select concat_ws('|',TSR,RefNo,Supplier,TransCat) from STR_Transcations where TMN = 13"),
              "6|-|WARD 3|INTER STORE TRANSFER");
    EXPECT_EQ(row("select concat_ws('|',TSR,RefNo,Supplier,TransCat) from STR_Transcations where TMN = 11"),
              "5|R-2|ACCOUNTS OFFICE|LOAN RETURN");
    EXPECT_EQ(row("select count(*) from str_transcations_detail where MnTrans = 11"), "2");
}

}  // namespace
