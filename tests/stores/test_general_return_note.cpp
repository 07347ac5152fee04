// The store return note: its lines with a typed purchase price and a status, the save under fresh
// numbers with its checks, the recount of the serviceable lines' items, finding and stepping, and a
// note found or stepped to that is not saved again as a second note.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {

class ReturnNote : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
    }
    static QWidget* open() { return storefx::open("Frm_STR_SRN"); }
    static int lineCount(QWidget* f) { return state(f, "StoreLines", "LineCount").toInt(); }
    // A line through the keys: code, purchase price (the proposed one when null), quantity, status,
    // serial and remark.
    static void addLine(QWidget* f, const QString& code, const QString& qty, const QString& status,
                        const QString& price = QString(), const QString& remark = "") {
        type(f, "txtitmcode", code);
        pressEnter(f, "txtitmcode");
        if (!price.isNull()) type(f, "txtPurcPrice", price);
        pressEnter(f, "txtPurcPrice");
        type(f, "txtQty", qty);
        pressEnter(f, "txtQty");
        if (!status.isEmpty()) pick(f, "cmbStatus", status);
        pressEnter(f, "txtSerialNo");
        type(f, "txtRemark", remark);
        pressEnter(f, "txtRemark");
    }
    static void save(QWidget* f, int answer = ui::vbYes) {
        ui::script::clear();
        ui::script::answer(answer);
        click(f, "cmdSAVE");
    }
    static double stock(int srno) { return row("select PrcStk from str_subitems where srno = ?", {srno}).toDouble(); }
};

TEST_F(ReturnNote, LinesTakeATypedPriceAndAStatusAndNoStockTest) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "SRN - General Store");
    EXPECT_EQ(text(f, "cmdSAVE"), "&Save");
    EXPECT_EQ(items(f, "cmbStatus"), QStringList({"Serviceable", "NonServiceable"}));
    EXPECT_EQ(text(f, "cmbStatus"), "");
    EXPECT_FALSE(shown(f, "txtCurStk"));
    type(f, "txtitmcode", "STN-0001");
    pressEnter(f, "txtitmcode");
    EXPECT_EQ(text(f, "txtPurcPrice"), "800") << "the purchase rate proposed";
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtPurcPrice");

    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList messages;
        int lines;
    } cases[] = {
        {"a line above the stock, a typed price", [f] { addLine(f, "STN-0001", "90", "Serviceable", "750"); }, {}, 1},
        {"the duplicate notice, then the second line", [f] { addLine(f, "STN-0001", "1", ""); },
         {"STN-0001 already entered at sr no 1"}, 2},
        {"no item", [f] { addLine(f, "ZZZ", "1", ""); }, {"No record found", "Can not add row"}, 2},
        {"letters", [f] { addLine(f, "STN-0002", "x1", ""); }, {"Can not add row"}, 2},
        {"an empty price enters", [f] { addLine(f, "STN-0002", "0", "", ""); }, {}, 3},
        {"a negative quantity", [f] { addLine(f, "CLN-0001", "-2.5", "NonServiceable"); }, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        c.act();
        EXPECT_EQ(ui::script::texts(), c.messages);
        EXPECT_EQ(lineCount(f), c.lines);
    }
    EXPECT_EQ(rowTexts(f, "FGrid", 1),
              QStringList({"1", "STN-0001", "STATIONERY", "A4 Paper", "REAM", "500", "900", "750", "25", "90", "-", "-",
                           "Serviceable"}));
    EXPECT_EQ(cell(f, "FGrid", 2, 12), "Serviceable") << "the status kept for the next line";
    EXPECT_EQ(cell(f, "FGrid", 3, 7), "");
    EXPECT_EQ(cell(f, "FGrid", 4, 12), "NonServiceable");
    // No status: refused.
    click(f, "AMButton1");
    ui::script::clear();
    addLine(f, "STN-0002", "1", "");
    EXPECT_EQ(ui::script::texts(), QStringList({"please select status"}));
    EXPECT_EQ(lineCount(f), 0);
    // Taken back with its status, rewritten, removed with renumbering.
    addLine(f, "STN-0001", "1", "NonServiceable");
    addLine(f, "STN-0002", "2", "Serviceable");
    addLine(f, "CLN-0001", "3", "Serviceable");
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(text(f, "cmbStatus"), "NonServiceable");
    EXPECT_EQ(cell(f, "FGrid", 1, 12), "NonServiceable");
    EXPECT_EQ(cell(f, "FGrid", 1, 1), "");
    pick(f, "cmbStatus", "Serviceable");
    type(f, "txtQty", "7");
    pressEnter(f, "txtRemark");
    EXPECT_EQ(rowTexts(f, "FGrid", 1).mid(0, 2), QStringList({"1", "STN-0001"}));
    EXPECT_EQ(cell(f, "FGrid", 1, 9), "7");
    EXPECT_EQ(cell(f, "FGrid", 1, 12), "Serviceable");
    dblClickRow(f, "FGrid", 2);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(lineCount(f), 2);
    EXPECT_EQ(cell(f, "FGrid", 2, 0), "2");
    EXPECT_EQ(cell(f, "FGrid", 2, 1), "CLN-0001");
    ui::script::clear();
    click(f, "CmdDeleteRow");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Row Firstly"}));
}

TEST_F(ReturnNote, ASavedNoteCountsOnlyItsServiceableLinesInStock) {
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (5,0,'SIN',?)", {storefx::kStore});
    sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,AcpQty,IOT) values (5,1,'STN-0001',4,'O')");
    QWidget* f = open();
    EXPECT_EQ(text(f, "txtRecptNo"), "6");
    EXPECT_EQ(text(f, "txtRecSrnO"), "") << "the partial clearing empties the serial";
    addLine(f, "STN-0001", "3", "Serviceable", QString(), "back from ward");
    addLine(f, "STN-0001", "2", "NonServiceable");
    addLine(f, "STN-0002", "1", "NonServiceable", "95");
    pick(f, "CmbDepts", "WARD 3");
    type(f, "txtRefrence", "R'7");
    const QString date = text(f, "txtDate");
    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR,Ttype,Strtyp,TDT,RefNo,Supplier,Descr,Eby) from STR_Transcations "
                  "where Ttype = 'SRN'"),
              "6|0|SRN|General Store|" + date + "|R'7|WARD 3|-|storekeeper");
    EXPECT_EQ(row("select group_concat(concat_ws('|',SrNo,Code,ItmTyp,itemDesc,Unt,PrPck,SLPRIC,PurPrice,RcQty,RejQty,"
                  "AcpQty,ItmSrNo,Rmrk,Status,IOT,sUBitmSrNo,RATE,Amnt,isnull(Unit)) order by SrNo separator ' / ') "
                  "from str_transcations_detail where MnTrans = 6"),
              "1|STN-0001|STATIONERY|A4 Paper|REAM|500|900|800|25|0|3|-|back from ward|Serviceable|I|0|800|2400|1 / "
              "2|STN-0001|STATIONERY|A4 Paper|REAM|500|900|800|25|0|2|-|-|NonServiceable|N|0|800|1600|1 / "
              "3|STN-0002|STATIONERY|Blue Pen|BOX|10|120|95|0|0|1|-|-|NonServiceable|N|1|95|95|1");
    EXPECT_EQ(stock(0), 3 - 4) << "the serviceable 3 in, the requisition's 4 out, the rest not counted";
    EXPECT_EQ(stock(1), 0);
    sideExec("update str_subitems set PrcStk = 99 where srno = 1");
    const QStringList a = storefx::activity();
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0], "STR SRN No - 6 / 0 Dt: " + date + " of WARD 3- General Store");
    EXPECT_EQ(lineCount(f), 0);
    EXPECT_EQ(text(f, "CmbDepts"), "WARD 3") << "the department stays chosen";
    EXPECT_EQ(text(f, "txtRecptNo"), "7");
    // A note of non-serviceable lines only recounts nothing.
    addLine(f, "STN-0002", "1", "NonServiceable");
    save(f);
    EXPECT_EQ(stock(1), 99);
}

TEST_F(ReturnNote, TheSaveChecksRefuseInOrderAndWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> setUp;
        int answer;
        QStringList messages;
        QString title;
    } cases[] = {
        {"view-only", [](QWidget*) { core::session().RightViewOnly = true; }, ui::vbYes, {"You have view only rights"},
         "Norvex"},
        {"a year not open",
         [](QWidget*) {
             core::session().YearOpen = 0;
             core::session().CurFYear = "2016-2017";
         },
         ui::vbYes, {"Voucher Can not Save in 2016-2017"}, "Velkor"},
        {"a date that is none", [](QWidget* f) { type(f, "txtDate", "31-02-2026x"); }, ui::vbYes, {"Invalid Date"},
         "Velkor"},
        {"no department", [](QWidget* f) { need<QComboBox>(f, "CmbDepts")->setCurrentIndex(-1); }, ui::vbYes,
         {"Please select Dept"}, "Velkor"},
        {"No to the question", [](QWidget*) {}, ui::vbNo, {"         Are You sure to save  record"}, "Save"},
        {"no lines",
         [](QWidget* f) {
             dblClickRow(f, "FGrid", 1);
             click(f, "CmdDeleteRow");
         },
         ui::vbYes, {"         Are You sure to save  record", "1064", "The document has no lines: nothing can be saved"},
         "Velkor"},
        {"an empty purchase price", [](QWidget* f) { addLine(f, "STN-0002", "1", "Serviceable", ""); }, ui::vbYes,
         {"         Are You sure to save  record", "Pur Price of line 2 must be a number; it is empty. Nothing was saved."},
         "Velkor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storefx::closeAll();
        storefx::signIn();
        core::session().RightViewOnly = false;
        QWidget* f = open();
        addLine(f, "STN-0001", "1", "Serviceable");
        pick(f, "CmbDepts", "WARD 3");
        c.setUp(f);
        save(f, c.answer);
        EXPECT_EQ(ui::script::texts(), c.messages);
        EXPECT_EQ(ui::script::shown().back().title, c.title);
        EXPECT_EQ(testdb::count("STR_Transcations"), 0);
        EXPECT_TRUE(storefx::activity().isEmpty());
        if (QString(c.what) == "no department") {
            EXPECT_EQ(text(f, "txtRefrence"), "-");
            EXPECT_EQ(text(f, "txtComnts"), "-");
        }
    }
    EXPECT_FALSE(core::MainConn.inTransaction());
}

TEST_F(ReturnNote, TheDateIsWrittenBackWhenLeftAndAnInjectedFailureLeavesNoHeader) {
    QWidget* f = open();
    type(f, "txtDate", "2026-03-04");
    focus(need<QWidget>(f, "txtRefrence"));
    EXPECT_EQ(text(f, "txtDate"), "2026-03-04 00:00:00");
    type(f, "txtDate", "");
    focus(need<QWidget>(f, "txtRefrence"));
    EXPECT_EQ(text(f, "txtDate").left(10), QDate::currentDate().toString("yyyy-MM-dd"));
    type(f, "txtDate", "not a day");
    focus(need<QWidget>(f, "txtRefrence"));
    EXPECT_EQ(text(f, "txtDate"), "not a day");

    type(f, "txtDate", "2026-03-04 05:06:07");
    addLine(f, "STN-0001", "1", "Serviceable");
    pick(f, "CmbDepts", "WARD 3");
    sideExec("CREATE TRIGGER srn_fail BEFORE INSERT ON str_transcations_detail FOR EACH ROW "
             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disk full'");
    save(f);
    sideExec("DROP TRIGGER srn_fail");
    EXPECT_EQ(ui::script::texts().mid(1), QStringList({"1644", "disk full"}));
    EXPECT_EQ(testdb::count("STR_Transcations"), 0);
    EXPECT_EQ(lineCount(f), 1);
    EXPECT_EQ(stock(0), 20);
}

class SavedReturnNotes : public ReturnNote {
protected:
    void SetUp() override {
        ReturnNote::SetUp();
        // Notes 2 (serial 0) and 5 (serial 1) of the store, 3 a requisition, 4 another store's note.
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,TDT,RefNo,Supplier,Descr) values "
                 "(2,0,'SRN',?,'2026-01-05 09:30:00','R-2','WARD 3','first'),"
                 "(3,0,'SIN',?,'2026-01-05 09:40:00','R-3','WARD 3','issue'),"
                 "(4,0,'SRN',?,'2026-01-05 09:50:00','R-4','CIVIL WORKS','other'),"
                 "(5,1,'SRN',?,'2026-01-06 11:00:00','R-5','CLOSED WARD','second')",
                 {storefx::kStore, storefx::kStore, storefx::kOtherStore, storefx::kStore});
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,ItmTyp,itemDesc,Unt,PrPck,SLPRIC,PurPrice,RcQty,"
                 "RejQty,AcpQty,ItmSrNo,Rmrk,Status,IOT,RATE,Amnt) values "
                 "(2,1,'STN-0001','STATIONERY','A4 Paper','REAM',500,900,800,25,0,2,'-','-','Serviceable','I',800,1600),"
                 "(3,1,'STN-0001','STATIONERY','A4 Paper','REAM',500,900,800,25,0,1,'-','-',NULL,'O',800,800),"
                 "(4,1,'CMT-0001','CEMENT','Grey Cement','NOS',1,750,700,0,0,1,'-','-','Serviceable','I',700,700),"
                 "(5,1,'STN-0002','STATIONERY','Blue Pen','BOX',10,120,100,0,0,3,'SN','x','Serviceable','I',100,300),"
                 "(5,2,'STN-0001','STATIONERY','A4 Paper','REAM',500,900,800,25,0,1,'-','-','NonServiceable','N',800,800)");
    }
};

TEST_F(SavedReturnNotes, FoundAndSteppedButNeverSavedAgainAsASecondNote) {
    QWidget* f = open();
    EXPECT_EQ(text(f, "txtRecptNo"), "6");
    // By number: a requisition's number finds nothing and empties the boxes.
    type(f, "txtRecptNo", "3");
    pressEnter(f, "txtRecptNo");
    EXPECT_EQ(text(f, "txtRecptNo"), "");
    EXPECT_EQ(text(f, "txtRecSrnO"), "");
    EXPECT_EQ(text(f, "txtDate"), QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00");
    EXPECT_EQ(lineCount(f), 0);
    for (const char* typed : {"", "2a"}) {
        type(f, "txtRecptNo", typed);
        pressEnter(f, "txtRecptNo");
        EXPECT_EQ(lineCount(f), 0);
    }
    type(f, "txtRecptNo", "2");
    pressEnter(f, "txtRecptNo");
    EXPECT_EQ(text(f, "txtRecSrnO"), "0");
    EXPECT_EQ(text(f, "txtDate"), "2026-01-05 09:30:00");
    EXPECT_EQ(text(f, "txtRefrence"), "R-2");
    // By serial: its lines with their stored status; a department no longer listed shows its name.
    type(f, "txtRecSrnO", "1");
    pressEnter(f, "txtRecSrnO");
    EXPECT_EQ(text(f, "txtRecptNo"), "5");
    EXPECT_EQ(text(f, "CmbDepts"), "CLOSED WARD");
    EXPECT_EQ(lineCount(f), 2);
    EXPECT_EQ(cell(f, "FGrid", 2, 12), "NonServiceable");
    EXPECT_EQ(text(f, "cmdSAVE"), "&Save") << "a find keeps the caption";

    // Stepping.
    struct Step {
        const char* button;
        QString box, serial;
    } walk[] = {
        {"AMButton6", "2", "0"},  // below 5
        {"AMButton6", "-1", ""},  // past the first
        {"AMButton6", "5", "1"},  // the last
        {"AMButton7", "", ""},    // past the last
        {"AMButton7", "2", ""},   // the first, not loaded
        {"AMButton7", "5", "1"},
    };
    for (const Step& s : walk) {
        SCOPED_TRACE(s.box.toStdString());
        click(f, s.button);
        EXPECT_EQ(text(f, "txtRecptNo"), s.box);
        EXPECT_EQ(text(f, "txtRecSrnO"), s.serial);
        EXPECT_EQ(text(f, "cmdSAVE"), "Update");
    }
    EXPECT_FALSE(need<QLineEdit>(f, "txtRecptNo")->isReadOnly());

    // Saved again it was a second note under new numbers, its serviceable line counted once more: the
    // note shown is refused, nothing written, the form as it was.
    save(f);
    EXPECT_EQ(ui::script::texts(),
              QStringList({"         Are You sure to save  record",
                           "The return note shown, number 5, is already saved; press Clear to enter a new one"}));
    EXPECT_EQ(ui::script::shown().back().title, "Velkor");
    EXPECT_EQ(testdb::count("STR_Transcations"), 4);
    EXPECT_EQ(testdb::count("str_transcations_detail"), 5);
    EXPECT_EQ(stock(1), 0);
    EXPECT_EQ(text(f, "txtRecptNo"), "5");
    EXPECT_EQ(text(f, "txtRecSrnO"), "1");
    EXPECT_EQ(lineCount(f), 2);
    // Found by number or serial, the same.
    for (const char* box : {"txtRecptNo", "txtRecSrnO"}) {
        SCOPED_TRACE(box);
        type(f, box, QString(box) == "txtRecptNo" ? "2" : "0");
        pressEnter(f, box);
        ASSERT_EQ(text(f, "txtRefrence"), "R-2");
        save(f);
        EXPECT_EQ(ui::script::texts().last(),
                  "The return note shown, number 2, is already saved; press Clear to enter a new one");
        EXPECT_EQ(testdb::count("STR_Transcations"), 4);
    }
    // Cleared, the lines typed are a note of their own; the caption stays "Update" after "Clear" and
    // after the save.
    click(f, "AMButton1");
    EXPECT_EQ(text(f, "cmdSAVE"), "Update");
    addLine(f, "STN-0002", "3", "Serviceable");
    pick(f, "CmbDepts", "WARD 3");
    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR,Supplier) from STR_Transcations where Eby = 'storekeeper'"),
              "6|2|WARD 3");
    EXPECT_EQ(stock(1), 6);
    EXPECT_EQ(text(f, "cmdSAVE"), "Update");
}

}  // namespace
