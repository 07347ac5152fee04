// The goods received note: entry against a demand's lines within their ceiling, the line grid and the
// totals, the save's checks, and the save with its postings as one unit of work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {

double stock(int srno) { return testdb::scalar("select PrcStk from str_subitems where srno = ?", {srno}).toDouble(); }

class Grn : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        testdb::truncate({"mislenousN"});
        sideExec("insert into mislenousN (Descp, Value) values ('TempUpd','1')");
        // Demand 3 (serial 1) and 4 (serial 2) of the store, 5 of the other store.
        demand(3, 1, storefx::kStore, {{"STN-0001", "A4 Paper", "10"}, {"STN-0002", "Blue Pen", "5"},
                                       {"FIX-0001", "Office Chair", "1"}, {"FIX-0002", "Steel Almirah", "2"}});
        demand(4, 2, storefx::kStore, {{"STN-0001", "A4 Paper", "3"}});
        demand(5, 0, storefx::kOtherStore, {{"CMT-0001", "Grey Cement", "9"}});
        // A saved note of the store received 4 of demand 3's paper.
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,BlNo,IGPNO) values (7,0,'GRN',?,'B-77','G-77')",
                 {storefx::kStore});
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,DmndNo,Code,itemDesc,AcpQty,IOT) values "
                 "(7,1,3,'STN-0001','A4 Paper',4,'I')");
    }
    static void demand(int dmNo, int dmSr, const QString& store, const QList<QStringList>& lines) {
        sideExec("insert into Str_DmndMstr (DmNo,DmSr,Dat,StrType) values (?,?,now(),?)", {dmNo, dmSr, store});
        int n = 0;
        for (const QStringList& l : lines)
            sideExec("insert into str_dmnddetail (MnDNo,Srn,Code,ItmType,ItmD,Unt,PrPk,SlPrice,PrPrice,DQty,Bal,Rmks) "
                     "values (?,?,?,'STATIONERY',?,'NOS',1,9,8,?,?,'need it')",
                     {dmNo, ++n, l[0], l[1], l[2].toDouble(), l[2].toDouble()});
    }
    QWidget* open() { return storefx::open("Frm_STR_GRN"); }
    static int lineCount(QWidget* f) { return state(f, "StoreLines", "LineCount").toInt(); }
    static void listDemand(QWidget* f, const QString& no) {
        type(f, "txtDemandNo", no);
        pressEnter(f, "txtDemandNo");
    }
    // Takes demand line `line` and enters it with these quantities and rate.
    static void enter(QWidget* f, const QString& demandNo, int line, const QString& rec, const QString& rej,
                      const QString& rate, const QString& serial = "S1") {
        listDemand(f, demandNo);
        clickRow(f, "DmndGrid", line);
        pressEnter(f, "DmndGrid");
        type(f, "txtitmDescr", "as delivered");
        type(f, "txtRecvQty", rec);
        type(f, "TxtRejected", rej);
        type(f, "txtRate", rate);
        type(f, "txtSrNo", serial);
        pressEnter(f, "txtRemarks");
    }
    static void header(QWidget* f) {
        pick(f, "CmbPurBy", "KAMRAN");
        pick(f, "CmbDept", "WARD 3");
        pick(f, "cmbSupplier", "ALI TRADERS");
        type(f, "txtBillNo", "B-1");
        type(f, "TxtIGPNo", "G-1");
        type(f, "txtLabour", "2");
        type(f, "txtFreight", "3");
    }
    static void save(QWidget* f) {
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
    }
};

TEST_F(Grn, ADemandListsItsLinesWithWhatSavedNotesReceived) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "GRN - General Store");
    EXPECT_EQ(text(f, "txtRecepitNo"), "8");
    EXPECT_EQ(text(f, "txtGRNSerail"), "1");
    EXPECT_EQ(items(f, "cmbSupplier"), QStringList({"ALI TRADERS", "BILAL STATIONERS"}));  // every store's
    listDemand(f, "3");
    EXPECT_TRUE(shown(f, "DmndGrid"));
    ASSERT_EQ(rows(f, "DmndGrid"), 5);
    EXPECT_EQ(rowTexts(f, "DmndGrid", 1),
              QStringList({"1", "STN-0001", "STATIONERY", "A4 Paper", "NOS", "1", "9", "8", "10", "10", "4", "6", "need it"}));
    EXPECT_EQ(cell(f, "DmndGrid", 2, 10), "0");
    // The previous line's rejected quantity, rate, serial and description stay; the balance is proposed.
    type(f, "TxtRejected", "1");
    type(f, "txtRate", "7.5");
    clickRow(f, "DmndGrid", 1);
    EXPECT_EQ(text(f, "txtFndCode"), "STN-0001");
    EXPECT_EQ(text(f, "txtRecvQty"), "6");
    EXPECT_EQ(text(f, "txtTotalQty"), "10");
    EXPECT_EQ(text(f, "txtPurchasedQty"), "4");
    EXPECT_EQ(text(f, "txtBalQty"), "6");
    EXPECT_EQ(text(f, "txtRemarks"), "need it");
    EXPECT_EQ(text(f, "TxtRejected"), "1");
    EXPECT_EQ(text(f, "TxtAccepted"), "5");
    EXPECT_EQ(text(f, "txtAmount"), "37.5");
    pressEnter(f, "DmndGrid");
    EXPECT_FALSE(shown(f, "DmndGrid"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtitmDescr");

    // Another store's demand, or none: the empty grid and no message.
    ui::script::clear();
    listDemand(f, "5");
    EXPECT_EQ(rows(f, "DmndGrid"), 1);
    listDemand(f, "99");
    EXPECT_EQ(rows(f, "DmndGrid"), 1);
    EXPECT_TRUE(ui::script::texts().isEmpty());
    // A demand number is a key: "3,5" or "3,000" is none, never demand 3 by its leading digit.
    for (const char* bad : {"", "3a", "3,5", "3,000", "3.5"}) {
        ui::script::clear();
        listDemand(f, bad);
        EXPECT_EQ(ui::script::texts(), QStringList({"Invalid Demand No"})) << bad;
    }
}

TEST_F(Grn, LineChecksRefuseOrAcceptAsTheyShould) {
    struct Case {
        const char* what;
        const char* demand;
        int line;
        const char* rec;
        const char* rej;
        const char* rate;
        const char* message;  // "" when the line is added
        const char* focus = nullptr;  // the box the refusal names
    } cases[] = {
        {"within the ceiling (6 + 0 + 4 = 10)", "3", 1, "8", "2", "7", ""},
        {"over the ceiling", "3", 1, "8", "1", "7", "Qty Overflow from Demand Qty"},
        // Accepted (received less rejected, by their leading numbers) below 0 is refused first, whichever
        // box is at fault.
        {"more rejected than received", "3", 2, "1", "2", "7", "Invalid Entery"},
        {"rejected above received, blanks around", "3", 2, "10", " 12 ", "7", "Invalid Entery"},
        {"rejected past any delivery", "3", 2, "10", "99999999999", "7", "Invalid Entery"},
        {"received below 0", "3", 2, "-5", "0", "7", "Invalid Entery"},
        {"received below 0, rejected too", "3", 2, "-5", "-1", "7", "Invalid Entery"},
        {"received with a decimal comma, rejected above its 1", "3", 2, "1,5", "1.2", "7", "Invalid Entery"},
        // Then each box that holds no plain number, at its own check.
        {"received no number", "3", 2, "x", "0", "7", "Invalid received qty", "txtRecvQty"},
        {"received grouped", "3", 2, "1,000", "0", "7", "Invalid received qty", "txtRecvQty"},
        {"received with a decimal comma", "3", 2, "1,5", "0", "7", "Invalid received qty", "txtRecvQty"},
        {"received past a double", "3", 2, "1e400", "0", "7", "Invalid received qty", "txtRecvQty"},
        {"rejected negative", "3", 2, "5", "-1", "7", "Invalid rejected qty", "TxtRejected"},
        {"rejected with a decimal comma", "3", 2, "5", "1,5", "7", "Invalid rejected qty", "TxtRejected"},
        {"rejected past a double", "3", 2, "5", "1e400", "7", "Invalid rejected qty", "TxtRejected"},
        {"rate empty", "3", 2, "5", "0", "", "Invalid item rate", "txtRate"},
        {"rate no number", "3", 2, "5", "0", "7x", "Invalid item rate", "txtRate"},
        {"rate grouped", "3", 2, "5", "0", "1,000", "Invalid item rate", "txtRate"},
        {"rate past a double", "3", 2, "5", "0", "1e400", "Invalid item rate", "txtRate"},
        {"within the ceiling, blanks around", "3", 2, " 5 ", " 1 ", " 7 ", ""},
        {"received 0 and rate 0", "3", 2, "0", "0", "0", ""},
        {"a fixed asset without its classification", "3", 3, "1", "0", "5000", "Item has not Assest Catagory"},
        {"a classified fixed asset", "3", 4, "2", "0", "9000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storefx::closeAll();
        QWidget* f = open();
        ui::script::clear();
        enter(f, c.demand, c.line, c.rec, c.rej, c.rate);
        if (*c.message) {
            EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
            EXPECT_EQ(lineCount(f), 0);
            if (c.focus) {
                EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, c.focus));
            }
        } else {
            EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
            EXPECT_EQ(lineCount(f), 1);
        }
    }
    // A missing item: after the accepted quantity, before the boxes of the line.
    storefx::closeAll();
    QWidget* f = open();
    ui::script::clear();
    type(f, "txtRecvQty", "1");
    type(f, "TxtRejected", "2");
    pressEnter(f, "txtRemarks");
    type(f, "txtRecvQty", "x");
    type(f, "TxtRejected", "0");
    pressEnter(f, "txtRemarks");
    type(f, "txtRecvQty", "1");
    type(f, "txtRate", "1");
    pressEnter(f, "txtRemarks");
    EXPECT_EQ(ui::script::texts(),
              QStringList({"Invalid Entery", "Select Item from demand", "Select Item from demand"}));
}

// A line whose quantities would take stock away (more rejected than received, a received quantity
// below 0) never reaches the note: neither as a new line nor written back over a line taken back. The
// note saved holds the good lines only, and the stock moves by their accepted quantities alone.
TEST_F(Grn, AQuantityThatWouldTakeStockAwayIsNeverStoredOrPosted) {
    const double paper = stock(0), pens = stock(1);
    QWidget* f = open();
    enter(f, "3", 2, "4", "1", "2");  // 3 pens accepted
    ASSERT_EQ(lineCount(f), 1);
    const struct {
        const char* rec;
        const char* rej;
        const char* message;
    } refused[] = {
        {"10", "12", "Invalid Entery"},
        {"-5", "0", "Invalid Entery"},
        {"2", "1,5", "Invalid rejected qty"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.rec) + " / " + r.rej);
        ui::script::clear();
        enter(f, "3", 1, r.rec, r.rej, "7");
        EXPECT_EQ(ui::script::texts(), QStringList({r.message}));
        EXPECT_EQ(lineCount(f), 1);
        // The good line taken back and spoilt the same way is not written back.
        dblClickRow(f, "FGrid", 1);
        type(f, "txtRecvQty", r.rec);
        type(f, "TxtRejected", r.rej);
        ui::script::clear();
        pressEnter(f, "txtRemarks");
        EXPECT_EQ(ui::script::texts(), QStringList({r.message}));
        type(f, "txtRecvQty", "4");
        type(f, "TxtRejected", "1");
        pressEnter(f, "txtRemarks");
        ASSERT_EQ(state(f, "StoreLines", "EditingRow").toInt(), 0);
    }
    // The demand number is written with the line: a box changed to no number after the listing is
    // refused, not written as NULL.
    listDemand(f, "3");
    clickRow(f, "DmndGrid", 1);
    pressEnter(f, "DmndGrid");
    type(f, "txtDemandNo", "3,5");
    type(f, "txtRecvQty", "50");
    type(f, "TxtRejected", "0");
    ui::script::clear();
    pressEnter(f, "txtRemarks");  // the line's own checks first
    type(f, "txtRecvQty", "1");
    pressEnter(f, "txtRemarks");
    EXPECT_EQ(ui::script::texts(), QStringList({"Qty Overflow from Demand Qty", "Invalid Demand No"}));
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "txtDemandNo"));
    EXPECT_EQ(lineCount(f), 1);

    header(f);
    save(f);
    EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(row("select group_concat(concat_ws('|',DmndNo,Code,RcQty,RejQty,AcpQty)) from str_transcations_detail "
                  "where MnTrans = 8"),
              "3|STN-0002|4|1|3");
    EXPECT_EQ(stock(0), paper);
    EXPECT_EQ(stock(1), pens + 3);
}

TEST_F(Grn, LinesOfOneItemAndDemandCountTogetherAndDuplicatesAreAsked) {
    QWidget* f = open();
    enter(f, "3", 1, "3", "0", "7");
    enter(f, "3", 1, "3", "0", "7");  // asked once, Yes by default: 3 + 3 + 4 = 10 passes
    EXPECT_EQ(lineCount(f), 2);
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].title, "Duplicate");
    EXPECT_EQ(ui::script::shown()[0].text,
              "STN-0001 - A4 Paper is already entered on sr no 1\n         Are You sure to enter ");
    ui::script::clear();
    enter(f, "3", 1, "1", "0", "7");  // the ceiling counts both lines
    EXPECT_EQ(ui::script::texts(), QStringList({"Qty Overflow from Demand Qty"}));
    // Another demand's paper does not count against demand 3, but is asked about: the last answer counts.
    struct Answers {
        int first, second;
        int lines;
    } answers[] = {{ui::vbYes, ui::vbNo, 2}, {ui::vbNo, ui::vbYes, 3}};
    for (const Answers& a : answers) {
        ui::script::clear();
        ui::script::answer(a.first);
        ui::script::answer(a.second);
        enter(f, "4", 1, "3", "0", "7");
        EXPECT_EQ(ui::script::shown().size(), size_t(lineCount(f) == 3 ? 2 : 2));
        EXPECT_EQ(lineCount(f), a.lines);
    }
}

TEST_F(Grn, TakenBackLinesKeepTheirOwnCeilingAndDeletingRenumbers) {
    QWidget* f = open();
    enter(f, "3", 1, "6", "0", "7");
    enter(f, "3", 2, "5", "0", "2");
    enter(f, "4", 1, "3", "0", "7");
    ui::script::clear();
    click(f, "CmdDeleteRow");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select row firstly"}));
    // Cleared of the demand grid's choice, line 1 taken back still checks against demand 3's paper.
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(text(f, "txtDemandNo"), "3");
    EXPECT_EQ(text(f, "txtTotalQty"), "10");
    EXPECT_EQ(text(f, "txtPurchasedQty"), "4");
    ui::script::clear();
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(ui::script::texts(), QStringList({"Row is already edited"}));
    type(f, "txtRecvQty", "5");
    ui::script::clear();
    ui::script::answer(ui::vbYes);
    pressEnter(f, "txtRemarks");
    EXPECT_EQ(cell(f, "FGrid", 1, 12), "5");
    EXPECT_EQ(text(f, "txtTotalAmount"), "66");  // 35 + 10 + 21, recomputed with the line

    dblClickRow(f, "FGrid", 2);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(lineCount(f), 2);
    EXPECT_EQ(rowTexts(f, "FGrid", 2).mid(0, 3), QStringList({"2", "4", "STN-0001"}));
    // The only line: both grids reset.
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(lineCount(f), 0);
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(rows(f, "DmndGrid"), 1);
    EXPECT_FALSE(shown(f, "DmndGrid"));
    dblClickEmpty(f, "FGrid");
    EXPECT_EQ(state(f, "StoreLines", "EditingRow").toInt(), 0);
}

TEST_F(Grn, EntryDefaultsAndTheNetAmount) {
    QWidget* f = open();
    // Leaving the line's boxes empty puts their defaults in.
    for (const char* b : {"txtitmDescr", "TxtRejected", "txtSrNo"}) {
        type(f, b, "");
        pressEnter(f, b);
    }
    EXPECT_EQ(text(f, "txtitmDescr"), "-");
    EXPECT_EQ(text(f, "TxtRejected"), "0");
    EXPECT_EQ(text(f, "txtSrNo"), "-");
    enter(f, "3", 2, "5", "0", "20");  // amount 100
    ASSERT_EQ(lineCount(f), 1);
    struct Case {
        const char* tax;
        const char* discount;
        const char* freight;
        const char* labour;
        const char* net;
        const char* freightAfter;
        const char* labourAfter;
    } cases[] = {
        {"5", "10", "3", "2", "100", "3", "2"},
        {"", "", "", "", "100", "0", "0"},
        {"5", "", "abc", "", "105", "0", "0"},
        {"", "", "0.", "1.5", "101.5", "0", "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tax) + "/" + c.discount + "/" + c.freight + "/" + c.labour);
        type(f, "txtTax", c.tax);
        type(f, "txtDiscount", c.discount);
        type(f, "txtFreight", c.freight);
        type(f, "txtLabour", c.labour);
        EXPECT_EQ(text(f, "txtTotalAmount"), "100");
        EXPECT_EQ(text(f, "txtNetAmount"), c.net);
        EXPECT_EQ(text(f, "txtFreight"), c.freightAfter);
        EXPECT_EQ(text(f, "txtLabour"), c.labourAfter);
    }
}

TEST_F(Grn, TheSaveRefusesInOrderAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> setUp;
        const char* message;
        int icon;
        const char* title;
    } cases[] = {
        {"view-only", [](QWidget*) { core::session().RightViewOnly = true; }, "You have view only rights",
         ui::vbCritical, "Norvex"},
        {"closed year, TempUpd 1", [](QWidget*) { core::session().YearOpen = 0; }, "TempUpd", ui::vbInformation, "Velkor"},
        {"closed year, TempUpd 0",
         [](QWidget*) {
             core::session().YearOpen = 0;
             sideExec("update mislenousN set Value = '0'");
         },
         "Voucher Can not Save in 2017-2018", ui::vbCritical, "Velkor"},
        {"no purchaser", [](QWidget* f) { need<QComboBox>(f, "CmbPurBy")->setCurrentIndex(-1); },
         "Please select purchased by", ui::vbInformation, "Velkor"},
        {"no department", [](QWidget* f) { need<QComboBox>(f, "CmbDept")->setCurrentIndex(-1); },
         "Please select Department", ui::vbInformation, "Velkor"},
        {"a line taken back", [](QWidget* f) { dblClickRow(f, "FGrid", 1); }, "Add /remove edited row",
         ui::vbInformation, "Velkor"},
        {"no supplier", [](QWidget* f) { need<QComboBox>(f, "cmbSupplier")->setCurrentIndex(-1); },
         "Please select supplier name", ui::vbInformation, "Velkor"},
        {"labour no number", [](QWidget* f) { type(f, "txtLabour", "2x"); }, "Invalide Labour Amount",
         ui::vbInformation, "Velkor"},
        // Amounts written as typed: a grouped or decimal-comma text was stored as its leading digits.
        {"labour grouped", [](QWidget* f) { type(f, "txtLabour", "1,000"); }, "Invalide Labour Amount",
         ui::vbInformation, "Velkor"},
        {"freight with a decimal comma", [](QWidget* f) { type(f, "txtFreight", "2,5"); }, "Invalid Freight Amount",
         ui::vbInformation, "Velkor"},
        {"tax grouped", [](QWidget* f) { type(f, "txtTax", "1,000"); },
         "Tax must be a number: \"1,000\" is not one. Nothing was saved.", ui::vbInformation, "Velkor"},
        {"discount with a decimal comma", [](QWidget* f) { type(f, "txtDiscount", "2,5"); },
         "Discount must be a number: \"2,5\" is not one. Nothing was saved.", ui::vbInformation, "Velkor"},
        {"receiving date no date", [](QWidget* f) { type(f, "txtRecDate", "someday"); }, "Invalid Date",
         ui::vbInformation, "Velkor"},
        {"bill date no date", [](QWidget* f) { type(f, "BillDate", "31/31/2026"); }, "Invalid Date", ui::vbInformation,
         "Velkor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::session().RightViewOnly = false;
        core::session().YearOpen = 1;
        sideExec("update mislenousN set Value = '1'");
        storefx::closeAll();
        QWidget* f = open();
        enter(f, "3", 2, "1", "0", "2");
        header(f);
        c.setUp(f);
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join(" / ").toStdString();
        EXPECT_EQ(ui::script::shown()[0].text, c.message);
        EXPECT_EQ(ui::script::shown()[0].icon(), c.icon);
        EXPECT_EQ(ui::script::shown()[0].title, c.title);
        EXPECT_EQ(testdb::count("STR_Transcations"), 1);
    }
    core::session().RightViewOnly = false;
    core::session().YearOpen = 1;
}

TEST_F(Grn, ASavedNoteHoldsEveryColumnAndPostsStockAndRates) {
    QWidget* f = open();
    enter(f, "3", 1, "6", "1", "7.5");  // 5 accepted
    enter(f, "4", 1, "3", "0", "8");
    enter(f, "3", 2, "4", "0", "110");
    header(f);
    type(f, "txtDescription", "O'Neil's delivery");
    type(f, "txtTax", "");
    save(f);
    EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR,Ttype,Strtyp,IGPNO,BlNo,Supplier,Descr,PurBy,ForDept,TtlAmnt,Tax,Disc,"
                  "NtAmnt,Eby,Frg,Lbr,IGPDT is not null,BlDt is not null,ChalDt is not null) from STR_Transcations "
                  "where TMN = 8"),
              "8|1|GRN|General Store|G-1|B-1|ALI TRADERS|O'Neil's delivery|KAMRAN|WARD 3|501.5|0|0|506.5|storekeeper|3|2|1|1|1");
    EXPECT_EQ(row("select concat_ws('|',SrNo,DmndNo,Code,ItmTyp,itemDesc,ItmDesTw,RcQty,RejQty,AcpQty,RATE,Amnt,ItmSrNo,"
                  "Rmrk,IOT,sUBitmSrNo,OldDmndNo) from str_transcations_detail where MnTrans = 8 and SrNo = 1"),
              "1|3|STN-0001|STATIONERY|A4 Paper|as delivered|6|1|5|7.5|37.5|S1|need it|I|0|1");
    EXPECT_EQ(stock(0), 20 + 5 + 3);
    EXPECT_EQ(stock(1), 4);
    EXPECT_EQ(stock(5), 7);  // the other store's paper untouched
    // The last line of an item sets its rates.
    EXPECT_EQ(row("select PurchaseRate from str_subitems where srno = 0"), "8");
    EXPECT_EQ(row("select PurchaseRate from str_subitems where srno = 5"), "800");
    EXPECT_EQ(row("select PurPrice from str_mianitems where SrNO = 1"), "110");
    EXPECT_EQ(row("select PurPrice from str_mianitems where SrNO = 0"), "8");
    // Every line of the named demands learns the demand's serial, the earlier note's too.
    EXPECT_EQ(row("select OldDmndNo from str_transcations_detail where MnTrans = 7"), "1");
    EXPECT_EQ(row("select group_concat(distinct OldDmndNo) from str_transcations_detail where MnTrans = 8 and DmndNo = 4"), "2");
    EXPECT_EQ(storefx::activity().size(), 1);
    EXPECT_TRUE(storefx::activity()[0].startsWith("GRN No - 8 / 1 Dt: "));
    EXPECT_TRUE(storefx::activity()[0].endsWith(" of ALI TRADERS- General Store"));
    EXPECT_EQ(core::session().PrintTransNo, 8);
    EXPECT_EQ(text(f, "txtRecepitNo"), "9");
    EXPECT_EQ(text(f, "txtGRNSerail"), "2");
    EXPECT_EQ(lineCount(f), 0);

    // Duplicate bill and gate pass numbers of any document are refused; "0" repeats freely.
    struct Dup {
        const char* bill;
        const char* gate;
        const char* message;
    } dups[] = {{"B-77", "G-9", "B-77 is already exits"}, {"B-9", "G-1", "G-1 is already exits"}, {"0", "0", ""}};
    for (const Dup& d : dups) {
        SCOPED_TRACE(d.bill);
        sideExec("update str_dmnddetail set DQty = 100");
        enter(f, "3", 2, "1", "0", "2");
        header(f);
        type(f, "txtBillNo", d.bill);
        type(f, "TxtIGPNo", d.gate);
        ui::script::clear();
        save(f);
        if (*d.message) {
            EXPECT_EQ(ui::script::texts().last(), d.message);
            EXPECT_EQ(testdb::count("STR_Transcations"), 2);
            click(f, "AMButton1");
        } else {
            EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
        }
    }
    sideExec("update STR_Transcations set BlNo = '0', IGPNO = '0' where TMN = 8");
    enter(f, "3", 2, "1", "0", "2");
    header(f);
    type(f, "txtBillNo", "0");
    type(f, "TxtIGPNo", "0");
    save(f);
    EXPECT_EQ(testdb::count("STR_Transcations", "BlNo = '0'"), 3);
}

// Two demands may spell one store item in other capitals: the server takes both lines for the same
// item, so the stock takes both quantities, in either order, and the rates are the last line's.
TEST_F(Grn, LinesOfOneItemInOtherCapitalsPostEveryQuantityAndTheLastRate) {
    sideExec("update str_dmnddetail set ItmD = 'A4 PAPER', ItmType = 'Stationery', DQty = 10 where MnDNo = 4");
    const struct {
        bool capitalsFirst;
        const char* lastRate;
    } cases[] = {{false, "9"}, {true, "7"}};
    QWidget* f = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capitalsFirst ? "A4 PAPER first" : "A4 Paper first");
        sideExec("delete from str_transcations_detail where MnTrans > 7");
        sideExec("delete from STR_Transcations where TMN > 7");
        sideExec("update str_subitems set PrcStk = 20, PurchaseRate = 800 where srno = 0");
        sideExec("update str_mianitems set PurPrice = 800 where SrNO = 0");
        storefx::closeAll();
        f = open();
        if (c.capitalsFirst) {
            enter(f, "4", 1, "6", "0", "9");
            enter(f, "3", 1, "4", "0", "7");
        } else {
            enter(f, "3", 1, "4", "0", "7");
            enter(f, "4", 1, "6", "0", "9");
        }
        ASSERT_EQ(lineCount(f), 2);
        header(f);
        ui::script::clear();
        save(f);
        ASSERT_EQ(ui::script::texts().last(), "Record is Saved");
        EXPECT_EQ(stock(0), 30);
        EXPECT_EQ(row("select PurPrice from str_mianitems where SrNO = 0"), c.lastRate);
        EXPECT_EQ(row("select PurchaseRate from str_subitems where srno = 0"), c.lastRate);
        EXPECT_EQ(stock(5), 7);  // the other store's paper untouched
        EXPECT_EQ(row("select PurchaseRate from str_subitems where srno = 5"), "800");
    }
    // The "A4 Paper" line (the second) corrected from 4 to 1: the stock falls by 3.
    pressEnter(f, "txtRecepitNo");  // unlocks the number boxes
    type(f, "txtRecepitNo", "8");
    pressEnter(f, "txtRecepitNo");
    ASSERT_EQ(cell(f, "FGrid", 2, 4), "A4 Paper");
    dblClickRow(f, "FGrid", 2);
    type(f, "txtRecvQty", "1");
    pressEnter(f, "txtRemarks");
    ui::script::clear();
    save(f);
    ASSERT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(stock(0), 27);
    EXPECT_EQ(row("select PurPrice from str_mianitems where SrNO = 0"), "7");
}

// An empty bill or gate pass number is a number like any other: once used it is refused on every later
// note, as "0" alone is not. A document that holds no number at all (NULL) holds no empty one.
TEST_F(Grn, AnEmptyBillOrGatePassNumberOnceUsedIsRefused) {
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (20,0,'GRN',?)", {storefx::kOtherStore});
    sideExec("update str_dmnddetail set DQty = 100");
    QWidget* f = open();
    // The first note's boxes are left as the form was cleared.
    enter(f, "3", 2, "1", "0", "2");
    pick(f, "CmbPurBy", "KAMRAN");
    pick(f, "CmbDept", "WARD 3");
    pick(f, "cmbSupplier", "ALI TRADERS");
    type(f, "txtLabour", "2");
    type(f, "txtFreight", "3");
    ui::script::clear();
    save(f);
    ASSERT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(row("select concat('[',BlNo,'|',IGPNO,']') from STR_Transcations where TMN = 21"), "[|]");
    const QString stockBefore = row("select sum(PrcStk) from str_subitems");
    struct Case {
        const char* bill;
        const char* gate;
        const char* message;
    } const cases[] = {
        {"", "G-2", " is already exits"},
        {"B-3", "", " is already exits"},
        {"0", "0", "Record is Saved"},
        {"0", "0", "Record is Saved"},
    };
    int notes = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("bill '%1' gate pass '%2'").arg(c.bill, c.gate).toStdString());
        enter(f, "3", 2, "1", "0", "2");
        header(f);
        type(f, "txtBillNo", c.bill);
        type(f, "TxtIGPNo", c.gate);
        ui::script::clear();
        save(f);
        EXPECT_EQ(ui::script::texts().last(), c.message);
        if (QString(c.message) == "Record is Saved") {
            ++notes;
        } else {
            EXPECT_EQ(ui::script::shown().back().title, "Velkor");
            EXPECT_EQ(lineCount(f), 1) << "the note stays on the form";
            EXPECT_EQ(row("select sum(PrcStk) from str_subitems"), stockBefore);
            click(f, "AMButton1");
        }
        EXPECT_EQ(testdb::count("STR_Transcations"), notes);
        EXPECT_EQ(testdb::count("str_transcations_detail", "MnTrans > 20"), notes - 2);
    }
}

TEST_F(Grn, AFailureAnywhereLeavesNothingWritten) {
    struct Case {
        const char* what;
        const char* trigger;
        const char* title;
    } cases[] = {
        {"the line insert", "CREATE TRIGGER grn_fail BEFORE INSERT ON str_transcations_detail FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disk full'", "Velkor"},
        {"the stock posting", "CREATE TRIGGER grn_fail BEFORE UPDATE ON str_subitems FOR EACH ROW "
                              "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disk full'", "Stock Update"},
        {"the rate posting", "CREATE TRIGGER grn_fail BEFORE UPDATE ON str_mianitems FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disk full'", "Rate Update"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storefx::closeAll();
        QWidget* f = open();
        enter(f, "3", 1, "2", "0", "7");
        header(f);
        sideExec(c.trigger);
        ui::script::clear();
        save(f);
        sideExec("DROP TRIGGER grn_fail");
        ASSERT_EQ(ui::script::shown().size(), 2u);
        EXPECT_EQ(ui::script::shown()[1].text, "disk full");
        EXPECT_EQ(ui::script::shown()[1].title, c.title);
        EXPECT_EQ(testdb::count("STR_Transcations"), 1);
        EXPECT_EQ(testdb::count("str_transcations_detail"), 1);
        EXPECT_EQ(stock(0), 20);
        EXPECT_EQ(row("select PurchaseRate from str_subitems where srno = 0"), "800");
        EXPECT_EQ(row("select PurPrice from str_mianitems where SrNO = 0"), "800");
        EXPECT_TRUE(storefx::activity().isEmpty());
        EXPECT_EQ(lineCount(f), 1);  // the note stays on the form
        EXPECT_FALSE(core::MainConn.inTransaction());
    }
}

TEST_F(Grn, AnotherWorkstationsNumberAndPostingAreNeverLost) {
    QWidget* f = open();
    enter(f, "3", 1, "2", "0", "7");
    header(f);
    ui::script::answer(ui::vbYes);
    bool waited = storefx::whileAnotherHolds(
        "insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (8,1,'GRN',?)", {storefx::kStore},
        "insert into STR_Transcations", [&] { click(f, "cmdSAVE"); });
    EXPECT_TRUE(waited);
    ASSERT_EQ(ui::script::texts().size(), 2);
    EXPECT_TRUE(ui::script::texts()[1].contains("Duplicate entry")) << ui::script::texts()[1].toStdString();
    EXPECT_EQ(stock(0), 20);
    // The next save takes the next numbers; another workstation's posting meanwhile counts too.
    ui::script::clear();
    ui::script::answer(ui::vbYes);
    waited = storefx::whileAnotherHolds("update str_subitems set PrcStk = PrcStk + 5 where srno = 0", {},
                                        "update str_subitems s", [&] { click(f, "cmdSAVE"); });
    EXPECT_TRUE(waited);
    EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR) from STR_Transcations where Eby = 'storekeeper'"), "9|2");
    EXPECT_EQ(stock(0), 20 + 5 + 2);
}

// ---- saved notes found, stepped through and corrected ----

class GrnSaved : public Grn {
protected:
    void SetUp() override {
        Grn::SetUp();
        // Note 7 (serial 0) has a line; two notes more of the store, one of the other store, an issue.
        QWidget* f = open();
        enter(f, "3", 1, "3", "0", "7");
        enter(f, "3", 2, "2", "0", "110");
        header(f);
        save(f);  // TMN 8, serial 1
        enter(f, "4", 1, "1", "0", "9");
        header(f);
        type(f, "txtBillNo", "B-2");
        type(f, "TxtIGPNo", "G-2");
        save(f);  // TMN 9, serial 2
        storefx::closeAll();
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (10,0,'GRN',?),(11,0,'SIN',?)",
                 {storefx::kOtherStore, storefx::kStore});
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,itemDesc,AcpQty,IOT) values "
                 "(10,1,'CMT-0001','Grey Cement',1,'I'),(11,1,'STN-0001','A4 Paper',1,'O')");
        ui::script::clear();
    }
};

TEST_F(GrnSaved, NotesOfTheStoreLoadByNumberSerialAndStep) {
    QWidget* f = open();
    pressEnter(f, "txtRecepitNo");  // the next free number: nothing, the boxes unlocked
    type(f, "txtRecepitNo", "8");
    pressEnter(f, "txtRecepitNo");
    EXPECT_EQ(text(f, "cmdSAVE"), "Update");
    EXPECT_EQ(text(f, "txtGRNSerail"), "1");
    EXPECT_EQ(text(f, "cmbSupplier"), "ALI TRADERS");
    EXPECT_EQ(text(f, "txtBillNo"), "B-1");
    EXPECT_EQ(lineCount(f), 2);
    EXPECT_EQ(rowTexts(f, "FGrid", 2).mid(0, 3), QStringList({"2", "3", "STN-0002"}));
    EXPECT_EQ(text(f, "txtTotalAmount"), "241");
    EXPECT_EQ(text(f, "txtNetAmount"), "246");
    EXPECT_EQ(core::session().PrintTransNo, 8);
    // A key in the number box empties the note.
    type(f, "txtRecepitNo", "9");
    EXPECT_EQ(lineCount(f), 0);
    EXPECT_EQ(text(f, "txtBillNo"), "");
    // A number box that holds no whole number finds no note, never note 8 by its leading digit: it is
    // refused naming the box.
    for (const char* n : {"8,5", "8,000", "8.5"}) {
        SCOPED_TRACE(n);
        ui::script::clear();
        type(f, "txtRecepitNo", n);
        pressEnter(f, "txtRecepitNo");
        EXPECT_EQ(ui::script::texts(),
                  QStringList{QString("GRN NO must be a whole number: \"%1\" is not one.").arg(n)});
        EXPECT_EQ(lineCount(f), 0);
        EXPECT_EQ(text(f, "txtBillNo"), "");
        EXPECT_EQ(text(f, "txtRecepitNo"), "");
    }
    ui::script::clear();
    // Another store's note, an issue, no note, and 0 load nothing.
    for (const char* n : {"10", "11", "55", "0"}) {
        SCOPED_TRACE(n);
        type(f, "txtRecepitNo", n);
        pressEnter(f, "txtRecepitNo");
        EXPECT_EQ(lineCount(f), 0);
        EXPECT_EQ(text(f, "cmdSAVE"), "Update");
        EXPECT_EQ(text(f, "txtBillNo"), "");
    }
    EXPECT_EQ(text(f, "txtRecepitNo"), "");
    // By serial; a serial that is no whole number names none (not serial 2), and is refused naming it.
    type(f, "txtGRNSerail", "2,5");
    pressEnter(f, "txtGRNSerail");
    EXPECT_EQ(ui::script::texts(), QStringList{"GRN serial must be a whole number: \"2,5\" is not one."});
    ui::script::clear();
    EXPECT_EQ(text(f, "txtRecepitNo"), "");
    EXPECT_EQ(text(f, "txtBillNo"), "");
    EXPECT_EQ(lineCount(f), 0);
    type(f, "txtGRNSerail", "2");
    pressEnter(f, "txtGRNSerail");
    EXPECT_EQ(text(f, "txtRecepitNo"), "9");
    EXPECT_EQ(text(f, "txtBillNo"), "B-2");
    // Stepping over the store's notes with lines: 7, 8, 9.
    struct Step {
        const char* button;
        const char* number;
    } steps[] = {{"AMButton7", ""}, {"AMButton7", "7"}, {"AMButton7", "8"}, {"AMButton6", "7"},
                 {"AMButton6", "-1"}, {"AMButton6", "9"}, {"AMButton6", "8"}};
    for (const Step& st : steps) {
        SCOPED_TRACE(std::string(st.button) + " to " + st.number);
        click(f, st.button);
        EXPECT_EQ(text(f, "txtRecepitNo"), st.number);
    }
}

TEST_F(GrnSaved, ACorrectedNoteMovesTheStockByTheDifferenceOnly) {
    const double paper = stock(0), pens = stock(1);
    QWidget* f = open();
    pressEnter(f, "txtRecepitNo");  // unlocks the number boxes
    type(f, "txtGRNSerail", "1");
    pressEnter(f, "txtGRNSerail");
    ASSERT_EQ(text(f, "txtRecepitNo"), "8");
    // Saved unchanged: no stock moves; its own lines do not count twice against the demand.
    save(f);
    EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(stock(0), paper);
    EXPECT_EQ(stock(1), pens);
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR,count(*)) from v_str_transcations where TMN = 8"), "8|1|2");
    EXPECT_EQ(testdb::count("STR_Transcations", "TMN = -1"), 0);

    // Paper from 3 to 2, pens removed, a classified almirah added.
    pressEnter(f, "txtRecepitNo");  // cleared and locked by the save: unlocked again
    type(f, "txtRecepitNo", "8");
    pressEnter(f, "txtRecepitNo");
    dblClickRow(f, "FGrid", 1);
    type(f, "txtRecvQty", "2");
    pressEnter(f, "txtRemarks");
    dblClickRow(f, "FGrid", 2);
    click(f, "CmdDeleteRow");
    enter(f, "3", 4, "1", "0", "9100");
    ui::script::clear();
    save(f);
    EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(stock(0), paper - 1);
    EXPECT_EQ(stock(1), pens - 2);
    EXPECT_EQ(stock(3), 1);
    EXPECT_EQ(row("select group_concat(concat(Code,':',AcpQty,':',OldDmndNo) order by SrNo) from str_transcations_detail "
                  "where MnTrans = 8"),
              "STN-0001:2:1,FIX-0002:1:1");
    EXPECT_EQ(row("select PurchaseRate from str_subitems where srno = 3"), "9100");
    EXPECT_EQ(storefx::activity().last().left(19), "GRN No - 8 / 1 Dt: ");
}

TEST_F(GrnSaved, ARefusedOrFailedCorrectionLeavesTheNoteAsItWas) {
    const double paper = stock(0);
    QWidget* f = open();
    pressEnter(f, "txtRecepitNo");  // unlocks the number boxes
    auto load = [&] {
        type(f, "txtRecepitNo", "8");
        pressEnter(f, "txtRecepitNo");
        dblClickRow(f, "FGrid", 1);
        type(f, "txtRecvQty", "1");
        pressEnter(f, "txtRemarks");
    };
    // The bill number of another note.
    load();
    type(f, "txtBillNo", "B-2");
    save(f);
    EXPECT_EQ(ui::script::texts().last(), "B-2 is already exits");
    // A failing insert.
    load();
    {
        outdoorfx::FailingInserts failing("str_transcations_detail");
        ui::script::clear();
        save(f);
    }
    EXPECT_NE(ui::script::texts().last(), "Record is Saved");
    // A serial typed over with no whole number is refused naming its box (it was stored as 0).
    load();
    type(f, "txtGRNSerail", "1,5");
    ui::script::clear();
    save(f);
    EXPECT_EQ(ui::script::texts().last(), "GRN serial must be a whole number: \"1,5\" is not one. Nothing was saved.");
    EXPECT_EQ(row("select TSR from STR_Transcations where TMN = 8"), "1");
    EXPECT_EQ(row("select concat_ws('|',BlNo,count(*),sum(AcpQty)) from v_str_transcations where TMN = 8"), "B-1|2|5");
    EXPECT_EQ(stock(0), paper);
    EXPECT_EQ(testdb::count("STR_Transcations", "TMN = -1"), 0);
    EXPECT_FALSE(core::MainConn.inTransaction());
    // "Update" with nothing loaded stores a new note under fresh numbers.
    type(f, "txtRecepitNo", "55");
    pressEnter(f, "txtRecepitNo");
    enter(f, "4", 1, "1", "0", "9");
    header(f);
    type(f, "txtBillNo", "B-3");
    type(f, "TxtIGPNo", "G-3");
    ui::script::clear();
    save(f);
    EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR) from STR_Transcations where BlNo = 'B-3'"), "12|3");
}

}  // namespace
