// The store sale voucher: lines with a typed rate, their amounts and the total, the Sr No's checks
// against the outdoor vouchers and the stored store documents, the save with its recount, finding a
// voucher and saving it again under its own numbers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <functional>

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

class SaleVoucher : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        testdb::truncate({"vouchermaster"});
        // Blue Pen gets stock to sell.
        sideExec("update str_subitems set opStk = 10 where srno = 1");
    }
    static QWidget* open() { return storefx::open("Frm_STR_Vouchers"); }
    static int lineCount(QWidget* f) { return state(f, "StoreLines", "LineCount").toInt(); }
    static QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""; }
    // A line looked up by code, with its rate and quantity.
    static void addLine(QWidget* f, const QString& code, const QString& rate, const QString& qty) {
        type(f, "txtitmcode", code);
        pressEnter(f, "txtitmcode");
        type(f, "txtRate", rate);
        type(f, "txtQty", qty);
        pressEnter(f, "txtQty");
        pressEnter(f, "txtSerialNo");
        type(f, "txtRemark", "");
        pressEnter(f, "txtRemark");
    }
    static void header(QWidget* f, const QString& srNo, const QString& type = "Tavk") {
        pick(f, "CmbDepts", "WARD 3");
        ui::drive::type(f, "txtSrNo", srNo);
        pick(f, "cmbVcType", type);
    }
    static void save(QWidget* f, int answer = ui::vbYes) {
        ui::script::clear();
        ui::script::answer(answer);
        click(f, "cmdSAVE");
    }
    static double stock(int srno) { return row("select PrcStk from str_subitems where srno = ?", {srno}).toDouble(); }
};

TEST_F(SaleVoucher, LinesCheckTheRateAndTheStockAndAddUpToTheTotal) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Voucher - General Store");
    EXPECT_EQ(text(f, "cmdSAVE"), "&Save");
    EXPECT_EQ(items(f, "cmbVcType"), QStringList({"Tavk", "Billed"}));
    EXPECT_EQ(text(f, "cmbVcType"), "");
    EXPECT_FALSE(shown(f, "txtPurcPrice"));
    // Focus after each kind of look-up; the rate is not filled by it.
    pick(f, "CmbItemType", "STATIONERY");
    pressEnter(f, "CmbItemType");
    pick(f, "cmbItems", "A4 Paper");
    pressEnter(f, "cmbItems");
    EXPECT_EQ(focused(), "txtRate");
    EXPECT_EQ(text(f, "txtRate"), "");
    type(f, "txtitmcode", "STN-0002");
    pressEnter(f, "txtitmcode");
    EXPECT_EQ(focused(), "txtQty");

    struct Case {
        const char* what;
        QString code, rate, qty;
        QStringList messages;
        QString focus;  // after the entry
        int lines;
    } cases[] = {
        {"a rate equal to the purchase rate", "STN-0001", "800", "5", {}, "CmbItemType", 1},
        {"a rate below it", "STN-0002", "99", "1", {"Rate can not be less than purchase rate"}, "txtRate", 1},
        {"an empty rate", "STN-0002", "", "1", {"Rate can not be less than purchase rate"}, "txtRate", 1},
        // A rate that is no plain number is compared by its leading number, as an empty one is.
        {"a rate of letters", "STN-0002", "abc", "1", {"Rate can not be less than purchase rate"}, "txtRate", 1},
        {"a rate below it with a decimal comma", "STN-0002", "99,9", "1", {"Rate can not be less than purchase rate"},
         "txtRate", 1},
        {"a rate at it with a decimal comma", "STN-0002", "100,5", "1", {"Rate must be a number: \"100,5\" is not one."},
         "txtRate", 1},
        {"a quantity equal to the stock", "STN-0002", "120", "10", {}, "CmbItemType", 2},
        {"above the stock", "STN-0002", "120", "11",
         {"STN-0002 already entered at sr no 2", "Stock is not avialable"}, "txtRemark", 2},
        {"letters", "STN-0001", "900", "x", {"STN-0001 already entered at sr no 1", "Can not add row"}, "txtRemark", 2},
        {"no item", "ZZZ", "900", "1", {"No record found", "Can not add row"}, "txtRemark", 2},
        {"0 is entered", "STN-0001", "900.5", "0", {"STN-0001 already entered at sr no 1"}, "CmbItemType", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        addLine(f, c.code, c.rate, c.qty);
        EXPECT_EQ(ui::script::texts(), c.messages);
        EXPECT_EQ(focused(), c.focus);
        EXPECT_EQ(lineCount(f), c.lines);
    }
    EXPECT_EQ(rowTexts(f, "FGrid", 1),
              QStringList({"1", "STN-0001", "STATIONERY", "A4 Paper", "REAM", "500", "800", "800", "25", "5", "-", "-"}));
    // Amounts: 800 x 5 + 120 x 10 + 900.5 x 0.
    EXPECT_EQ(text(f, "txtTotalAmnt"), "5200");
    type(f, "txtRate", "2.5");
    type(f, "txtQty", "3");
    EXPECT_EQ(text(f, "txtAmnt"), "7.5");
    // A line taken out counts 0 until written back; "X" keeps the total without it.
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(text(f, "txtTotalAmnt"), "4000");
    EXPECT_EQ(text(f, "txtRate"), "120");
    pressEnter(f, "txtRemark");
    EXPECT_EQ(text(f, "txtTotalAmnt"), "5200");
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(lineCount(f), 2);
    EXPECT_EQ(text(f, "txtTotalAmnt"), "1200");
    EXPECT_EQ(cell(f, "FGrid", 1, 0), "1");
}

TEST_F(SaleVoucher, TheSrNoIsCheckedAgainstOutdoorVouchersAndStoredDocuments) {
    outdoorfx::issueToken(1234, 1000, "DR. AMNA KHAN");
    outdoorfx::issueToken(0, 1001, "DR. AMNA KHAN");
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,vSrnO,VcType) values "
             "(7,0,'VC',?,'12','Billed'),(8,1,'VC',?,'555','Tavk')",
             {storefx::kStore, storefx::kStore});
    sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,AcpQty,IOT) values (7,1,'STN-0002',1,'O'),"
             "(8,1,'STN-0002',1,'O')");
    struct Case {
        const char* what;
        QString srNo, type;
        QStringList messages;  // after the date and department checks
        bool saved;
    } cases[] = {
        {"empty", "", "Tavk", {"Sr No must Required"}, false},
        {"no type", "1234", "", {"Select Voucher Type"}, false},
        {"an outdoor serial that exists", "1234", "Tavk",
         {"         Are You sure to save  record", "Record is Saved"}, true},
        {"the same voucher again, typed the same way", "1234", "Tavk",
         {"         Are You sure to save  record", "1234 is already exit on 9"}, false},
        {"the same voucher typed as its token passes both tests", "TKN-1234", "Tavk",
         {"         Are You sure to save  record", "Record is Saved"}, true},
        {"one that does not exist", "4321", "Tavk", {"Invalid Cash Voucher No"}, false},
        {"no digits while outdoor voucher 0 exists", "ABC", "Tavk", {"Invalid Cash Voucher No"}, false},
        {"Billed clashing with a stored Sr No's digits", "B12", "Billed", {" Voucher is already used in 7"}, false},
        {"Billed without digits", "BED", "Billed", {"         Are You sure to save  record", "Record is Saved"}, true},
    };
    QWidget* f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = testdb::count("STR_Transcations");
        addLine(f, "STN-0002", "120", "1");
        pick(f, "CmbDepts", "WARD 3");
        type(f, "txtSrNo", c.srNo);
        if (c.type.isEmpty()) need<QComboBox>(f, "cmbVcType")->setCurrentIndex(-1);
        else pick(f, "cmbVcType", c.type);
        save(f);
        EXPECT_EQ(ui::script::texts(), c.messages);
        EXPECT_EQ(testdb::count("STR_Transcations"), before + (c.saved ? 1 : 0));
        if (!c.saved) click(f, "AMButton1");
    }
    EXPECT_EQ(row("select group_concat(concat(TMN,':',vSrnO,':',VcType) order by TMN) from STR_Transcations where TMN > 8"),
              "9:1234:Tavk,10:TKN-1234:Tavk,11:BED:Billed");
}

TEST_F(SaleVoucher, ASavedVoucherHoldsItsRowsAndTheSoldItemsStock) {
    outdoorfx::issueToken(77, 1000, "DR. AMNA KHAN");
    QWidget* f = open();
    EXPECT_EQ(text(f, "txtRecptNo"), "0");
    EXPECT_EQ(text(f, "txtRecSrnO"), "0");
    addLine(f, "STN-0001", "850", "4");
    addLine(f, "STN-0002", "120.5", "2");
    header(f, "TKN-77");
    type(f, "txtBedNo", "B-4");
    type(f, "TxtWardNo", "W'2");
    type(f, "txtHistoryNo", "H-9");
    const QString date = text(f, "txtDate");
    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR,Ttype,Strtyp,TDT,RefNo,Supplier,Descr,Eby,vSrnO,BEDNo,WadNo,HistryNo,"
                  "VcType,isnull(TransCat)) from STR_Transcations"),
              "0|0|VC|General Store|" + date + "|-|WARD 3|-|storekeeper|TKN-77|B-4|W'2|H-9|Tavk|1");
    EXPECT_EQ(row("select group_concat(concat_ws('|',SrNo,Code,PrPck,SLPRIC,PurPrice,RcQty,RejQty,AcpQty,ItmSrNo,Rmrk,IOT,"
                  "sUBitmSrNo,RATE,Amnt) order by SrNo separator ' / ') from str_transcations_detail"),
              "1|STN-0001|500|850|800|25|0|4|-|-|O|0|850|3400 / 2|STN-0002|10|120.5|100|10|0|2|-|-|O|1|120.5|241");
    EXPECT_EQ(stock(0), -4);
    EXPECT_EQ(stock(1), -2);
    EXPECT_TRUE(storefx::activity().isEmpty());
    // Cleared: department and type kept, the total 0, the next numbers.
    EXPECT_EQ(lineCount(f), 0);
    EXPECT_EQ(text(f, "CmbDepts"), "WARD 3");
    EXPECT_EQ(text(f, "cmbVcType"), "Tavk");
    EXPECT_EQ(text(f, "txtTotalAmnt"), "0");
    EXPECT_EQ(text(f, "txtRecptNo"), "1");
    EXPECT_EQ(text(f, "txtSrNo"), "");
    // A view-only login is refused; a voucher without lines stores nothing.
    core::session().RightViewOnly = true;
    addLine(f, "STN-0002", "120", "1");
    header(f, "77");
    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({"You have view only rights"}));
    core::session().RightViewOnly = false;
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    save(f);
    EXPECT_EQ(ui::script::texts().mid(1, 1), QStringList({"1064"}));
    EXPECT_EQ(testdb::count("STR_Transcations"), 1);
}

TEST_F(SaleVoucher, AFoundVoucherIsSavedAgainUnderItsOwnNumbers) {
    outdoorfx::issueToken(55, 1000, "DR. AMNA KHAN");
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,TDT,RefNo,Supplier,Descr,vSrnO,BEDNo,VcType) values "
             "(3,0,'VC',?,'2026-02-01 10:00:00','R','WARD 3','c','55',NULL,'Tavk'),"
             "(4,1,'VC',?,'2026-02-02 10:00:00','R','WARD 3','c','31','B1','Billed'),"
             "(5,0,'VC',?,'2026-02-03 10:00:00','R','WARD 3','c','66',NULL,'Tavk'),"
             "(6,2,'SIN',?,'2026-02-04 10:00:00','R','WARD 3','c',NULL,NULL,NULL)",
             {storefx::kStore, storefx::kStore, storefx::kOtherStore, storefx::kStore});
    sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,ItmTyp,itemDesc,Unt,PrPck,SLPRIC,PurPrice,RcQty,"
             "RejQty,AcpQty,ItmSrNo,Rmrk,IOT,RATE,Amnt) values "
             "(3,1,'STN-0001','STATIONERY','A4 Paper','REAM',500,900,800,25,0,2,'-','-','O',900,1800),"
             "(3,2,'STN-0002','STATIONERY','Blue Pen','BOX',10,120,100,10,0,1,'-','-','O',120,120),"
             "(4,1,'STN-0002','STATIONERY','Blue Pen','BOX',10,150,100,10,0,3,'-','-','O',150,450)");
    QWidget* f = open();
    pick(f, "cmbVcType", "Billed");
    // Another store's voucher, a requisition or nothing: the form is a new voucher again.
    for (const char* n : {"5", "6", "", "x"}) {
        SCOPED_TRACE(n);
        type(f, "txtRecptNo", n);
        pressEnter(f, "txtRecptNo");
        EXPECT_EQ(text(f, "txtRecptNo"), "7");
        EXPECT_EQ(text(f, "cmdSAVE"), "&Save");
        EXPECT_EQ(lineCount(f), 0);
    }
    // By serial: the stored type shows.
    type(f, "txtRecSrnO", "0");
    pressEnter(f, "txtRecSrnO");
    EXPECT_EQ(text(f, "txtRecptNo"), "3");
    EXPECT_EQ(text(f, "txtDate"), "2026-02-01 10:00:00");
    EXPECT_EQ(text(f, "txtSrNo"), "55");
    EXPECT_EQ(text(f, "cmbVcType"), "Tavk");
    EXPECT_EQ(text(f, "cmdSAVE"), "&Update");
    EXPECT_EQ(text(f, "txtTotalAmnt"), "1920");
    // The update keeps TMN and TSR and leaves exactly the grid's lines.
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR,vSrnO,VcType) from STR_Transcations where Ttype = 'VC' and TMN = 3"),
              "3|0|55|Tavk");
    EXPECT_EQ(row("select group_concat(concat(SrNo,':',Code) order by SrNo) from str_transcations_detail where MnTrans = 3"),
              "1:STN-0002");
    EXPECT_EQ(stock(0), 0) << "the removed item recounted";
    // A loaded Billed voucher under its own Sr No is refused with its own number.
    type(f, "txtRecptNo", "4");
    pressEnter(f, "txtRecptNo");
    EXPECT_EQ(text(f, "cmbVcType"), "Billed");
    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({" Voucher is already used in 4"}));
    // An injected failure of the line insert during an update leaves the stored voucher whole.
    type(f, "txtRecptNo", "3");
    pressEnter(f, "txtRecptNo");
    sideExec("CREATE TRIGGER vc_fail BEFORE INSERT ON str_transcations_detail FOR EACH ROW "
             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disk full'");
    save(f);
    sideExec("DROP TRIGGER vc_fail");
    EXPECT_EQ(ui::script::texts().mid(1), QStringList({"1644", "disk full"}));
    EXPECT_EQ(testdb::count("STR_Transcations", "TMN = 3"), 1);
    EXPECT_EQ(testdb::count("str_transcations_detail", "MnTrans = 3"), 1);
    EXPECT_FALSE(core::MainConn.inTransaction());
}

}  // namespace
