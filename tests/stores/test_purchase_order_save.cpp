// The purchase order's totals and its save: the checks, the order with its lines in one
// transaction, the update, a failure part-way and two workstations at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QWidget>
#include <tuple>

#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/PurchaseOrderFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {

// Every column of the first row, as text ("NULL" for none).
QStringList stored(const QString& sql, const QVariantList& params = {}) {
    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    data::Recordset rs = c.Query(sql, params);
    QStringList out;
    if (rs.eof()) return out;
    for (int i = 0; i < rs.columns().size(); ++i) {
        const QVariant v = rs.Fields(i);
        out << (v.isNull() ? QStringLiteral("NULL") : v.toString());
    }
    return out;
}

QStringList allOrders() {
    QStringList out;
    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    for (data::Recordset rs = c.Query("select concat_ws('|',BillNo,CLNT,Subject,TOTALBILL,EBY) from purordmain order by BillNo");
         !rs.eof(); rs.MoveNext())
        out << rs.Fields(0).toString();
    for (data::Recordset rs = c.Query("select concat_ws('|',MBillNo,SrNo,Descr,Qty) from purorddetail order by MBillNo, SrNo");
         !rs.eof(); rs.MoveNext())
        out << rs.Fields(0).toString();
    return out;
}

class PurchaseOrderSave : public orderfx::OrderTest {
protected:
    QWidget* f = nullptr;
    void SetUp() override {
        OrderTest::SetUp();
        f = orderfx::openOrder();
    }
    void header(const QString& supplier = "ALI TRADERS") {
        pick(f, "CmbClients", supplier);
        type(f, "txtSubject", "Paper for the wards");
    }
    static void setHidden(QWidget* f, const char* name, const QString& text) { need<QLineEdit>(f, name)->setText(text); }
};

TEST_F(PurchaseOrderSave, TotalsFollowTheLinesFreightDiscountAndCash) {
    type(f, "txtFrght", "20");
    type(f, "txtDiscount", "10.5");
    orderfx::enterLine(f, "A4 PAPER", "100", "1");
    orderfx::enterLine(f, "BLUE PEN", "250.5", "1");
    struct Box {
        const char* name;
        const char* value;
    };
    auto expect = [&](std::initializer_list<Box> boxes) {
        for (const Box& b : boxes) EXPECT_EQ(text(f, b.name), b.value) << b.name;
    };
    expect({{"txtTB", "350.5"}, {"txtTotalQty", "2"}, {"txtNetBillRmb", "0"}, {"txtNb", "360"}, {"txtCredit", "360"},
            {"txtCurBal", "-360"}});
    // The discount changed after the last line: the boxes wait for the next run.
    type(f, "txtDiscount", "0.5");
    expect({{"txtNb", "360"}});
    clickOn(f, "txtNb");
    expect({{"txtCash", "360"}, {"txtNb", "370"}, {"txtCredit", "10"}, {"txtCurBal", "-10"}});

    // No line: the sums are 0 and the net bill is freight less discount.
    dblClickRow(f, "FGrid", 1);
    click(f, "AMButton(6)");
    dblClickRow(f, "FGrid", 1);
    click(f, "AMButton(6)");
    expect({{"txtTB", "0"}, {"txtTotalQty", "0"}, {"txtNb", "19.5"}, {"txtCredit", "-340.5"}});
}

TEST_F(PurchaseOrderSave, ThePreviousBalanceIsAddedForAReturnAndTakenOffOtherwise) {
    for (const char* kind : {"Purchase", "Purchase Return"}) {
        SCOPED_TRACE(kind);
        testdb::truncate({"purordmain", "purorddetail"});
        orderfx::storeOrder(3, "s", {{"A4 Paper", "3", "100"}});
        sideExec("update purordmain set PRVBAL = 1000, TRANS = ? where BillNo = 3", {QString(kind)});
        click(f, "AMButton(0)");
        click(f, "AMButton(3)");  // PRV from the new order loads the last one
        EXPECT_EQ(text(f, "txtBillNo"), "3");
        EXPECT_EQ(text(f, "txtCredit"), "300");
        EXPECT_EQ(text(f, "txtCurBal"), QString(kind) == "Purchase" ? "700" : "1300");
        click(f, "AMButton(0)");
    }
}

TEST_F(PurchaseOrderSave, ASaveIsRefusedWithItsReasonAndWritesNothing) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> arrange;
        const char* message;
        int icon;
        const char* focus;  // nullptr: not checked
    } cases[] = {
        {"no line", [](QWidget* f) { pick(f, "CmbClients", "ALI TRADERS"); }, "Can not Save.Check your form values",
         ui::vbInformation, nullptr},
        {"empty supplier", [](QWidget* f) { orderfx::enterLine(f, "A4 PAPER", "1", "1"); },
         "Can not Save.Check your form values", ui::vbInformation, nullptr},
        {"empty type", [](QWidget* f) {
             pick(f, "CmbClients", "ALI TRADERS");
             orderfx::enterLine(f, "A4 PAPER", "1", "1");
             need<QComboBox>(f, "CmbType")->setCurrentIndex(-1);
         }, "Can not Save.Check your form values", ui::vbInformation, nullptr},
        {"empty kind", [](QWidget* f) {
             pick(f, "CmbClients", "ALI TRADERS");
             orderfx::enterLine(f, "A4 PAPER", "1", "1");
             need<QComboBox>(f, "CmbTrans")->setCurrentIndex(-1);
         }, "Can not Save.Check your form values", ui::vbInformation, nullptr},
        {"cash not a number", [](QWidget* f) {
             pick(f, "CmbClients", "ALI TRADERS");
             orderfx::enterLine(f, "A4 PAPER", "1", "1");
             setHidden(f, "txtCash", "x");
         }, "Can not Save.Check your form values", ui::vbInformation, nullptr},
        {"discount not a number", [](QWidget* f) {
             pick(f, "CmbClients", "ALI TRADERS");
             orderfx::enterLine(f, "A4 PAPER", "1", "1");
             type(f, "txtDiscount", "abc");
         }, "Can not Save.Check your form values", ui::vbInformation, nullptr},
        {"freight not a number", [](QWidget* f) {
             pick(f, "CmbClients", "ALI TRADERS");
             orderfx::enterLine(f, "A4 PAPER", "1", "1");
             type(f, "txtFrght", "1x");
         }, "Can not Save.Check your form values", ui::vbInformation, nullptr},
        {"a lifted line", [](QWidget* f) {
             pick(f, "CmbClients", "ALI TRADERS");
             orderfx::enterLine(f, "A4 PAPER", "1", "1");
             dblClickRow(f, "FGrid", 1);
         }, "Can not Save.Check your form values", ui::vbInformation, nullptr},
        {"empty institution", [](QWidget* f) {
             pick(f, "CmbClients", "ALI TRADERS");
             orderfx::enterLine(f, "A4 PAPER", "1", "1");
             type(f, "CmbLoginTo", "");
         }, "Invalid Department", ui::vbCritical, "CmbLoginTo"},
        {"negative cash", [](QWidget* f) {
             pick(f, "CmbClients", "ALI TRADERS");
             orderfx::enterLine(f, "A4 PAPER", "1", "1");
             setHidden(f, "txtCash", "-5");
         }, "Invalid Cash", ui::vbCritical, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storefx::closeAll();
        ui::script::clear();
        QWidget* f = orderfx::openOrder();
        c.arrange(f);
        ui::script::clear();
        click(f, "AMButton(1)");
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(ui::script::shown()[0].text, c.message);
        EXPECT_EQ(ui::script::shown()[0].icon(), c.icon);
        EXPECT_EQ(ui::script::shown()[0].title, ui::AppTitle());
        if (c.focus) {
            QWidget* w = need<QWidget>(f, c.focus);
            EXPECT_TRUE(QApplication::focusWidget() == w || w->isAncestorOf(QApplication::focusWidget()));
        }
        EXPECT_EQ(testdb::count("purordmain"), 0);
        EXPECT_EQ(testdb::count("purorddetail"), 0);
        EXPECT_TRUE(storefx::activity().isEmpty());
        if (std::string(c.what) != "freight not a number") EXPECT_EQ(text(f, "txtFrght"), "0") << "the defaults stay";
    }
}

TEST_F(PurchaseOrderSave, ANewOrderIsStoredUnderTheNumberFreeAtTheSave) {
    header();
    type(f, "txtContactPerson", "Mr Ali");
    type(f, "txtCellNo", "0300-1");
    type(f, "txtPhone", "042-1");
    type(f, "txtCNIC", "35202-1");
    type(f, "txtAddress", "Mall Road");
    type(f, "txtPoNo", "PO-7");
    type(f, "txtPerchi", "C-9");
    type(f, "txtFrght", "10.6");
    orderfx::enterLine(f, "A4 PAPER", "100.4", "3");
    orderfx::enterLine(f, "BLUE PEN", "250.5", "1");
    type(f, "txtDiscount", "2.2");  // after the last line: the save still counts it
    EXPECT_EQ(text(f, "txtBillNo"), "0");
    orderfx::storeOrder(0, "another workstation's");
    // Discount and freight are kept in whole-number columns: a fraction is refused naming its box
    // (it was stored as 2 beside a credit that counted 2.2), and nothing is written.
    for (const auto& [box, whole, said] :
         {std::tuple{"txtDiscount", "2", "Discount must be a whole number: \"2.2\" is not one. Nothing was saved."},
          {"txtFrght", "11", "Freight must be a whole number: \"10.6\" is not one. Nothing was saved."}}) {
        SCOPED_TRACE(box);
        ui::script::clear();
        click(f, "AMButton(1)");
        EXPECT_EQ(ui::script::texts(), QStringList({said}));
        EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, box));
        EXPECT_EQ(testdb::count("purordmain"), 1) << "only the other workstation's";
        EXPECT_EQ(testdb::count("purorddetail", "MBillNo = 1"), 0);
        EXPECT_TRUE(storefx::activity().isEmpty());
        type(f, box, whole);
    }
    ui::script::clear();
    click(f, "AMButton(1)");

    EXPECT_EQ(ui::script::texts(), QStringList({"Record is Saved"}));
    const QStringList h = stored(
        "select BillNo,date(DAT),TRANS,BLTYPE,CLNT,DIST,TEH,PRVBAL,WITHbill,TOTALBILL,DISCOUT,FREIGHT,NETBILL,CASH,CREDIT,"
        "EBY,abs(timestampdiff(SECOND,EDATE,now())) < 60,Remarks,Driver,VehicleNo,PO,PerchiNo,Godown,NetBillRMB,Subject,"
        "NTNCNIC,PHONE,ContactPerson,CellNo,TermsCond,Addres from purordmain where BillNo = 1");
    const QString terms = "1- Tax will be deducted as per Govt. Rules & Rates\r\n2- Delievery Time One Week\r\n"
                          "3- 50% Advance Payment Through Cross Cheque\r\n4- Delievery Included\r\n";
    EXPECT_EQ(h, QStringList({"1", QDate::currentDate().toString("yyyy-MM-dd"), "Purchase", "New", "ALI TRADERS", "", "",
                              "0", "-561", "552", "2", "11", "561", "0", "561", "storekeeper", "1", "-", "", "", "PO-7",
                              "C-9", "General Store", "0", "Paper for the wards", "35202-1", "042-1", "Mr Ali", "0300-1",
                              terms, "Mall Road"}));
    EXPECT_EQ(stored("select MBillNo,SrNo,ItemID,Descr,Stock,SalePrice,Qty,Amount,PurpRICE,Godown,BarCode,Catagory,BRAND,"
                     "Model,Distributor,PriceRMB from purorddetail where MBillNo = 1 and SrNo = 1"),
              QStringList({"1", "1", "0", "A4 PAPER", "0", "100.4", "3", "301.2", "0", "General Store", "", "", "", "", "",
                           "0"}));
    EXPECT_EQ(row("select count(*) from purorddetail where MBillNo = 1 and Godown = 'General Store'"), "2");
    // The whole amounts follow from one another as stored: 552 + 11 - 2 = 561, all of it on credit.
    EXPECT_EQ(storefx::activity(), QStringList({"Purchae 1 - New   -->   -  cr : 561 cash : 0"}));
    // Cleared for the next order.
    EXPECT_EQ(text(f, "txtBillNo"), "2");
    EXPECT_EQ(text(f, "AMButton(1)"), "Save");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtSubject"), "");
    QWidget* clients = need<QWidget>(f, "CmbClients");
    EXPECT_TRUE(QApplication::focusWidget() == clients || clients->isAncestorOf(QApplication::focusWidget()));
}

// Discount and freight are read whole (their columns keep no fraction); the computed amounts are
// stored whole and each follows from the stored ones, so the credit is the stored net bill less the
// stored cash.
TEST_F(PurchaseOrderSave, TheHeaderAmountsAreReadAsTypedAndAgreeWithOneAnother) {
    const struct {
        const char* what;
        const char* price;
        const char* discount;
        const char* freight;
        bool payInFull;  // a click on the net bill puts it into the cash
        const char* said;  // nullptr: saved
        const char* stored;  // TOTALBILL|DISCOUT|FREIGHT|NETBILL|CASH|CREDIT|WITHbill
    } cases[] = {
        {"a discount past its column", "100", "1e12", "0", false,
         "Discount must be a whole number from -99999999999 to 99999999999: \"1e12\" is not one. Nothing was saved.",
         nullptr},
        {"a freight with a fraction", "100", "0", "-2.5", false,
         "Freight must be a whole number: \"-2.5\" is not one. Nothing was saved.", nullptr},
        {"blanks and an exponent", "100.4", " 5 ", "1E1", false, nullptr, "301|5|10|306|0.00|306.00|-306"},
        {"a total with a fraction", "100.5", "0", "0", false, nullptr, "302|0|0|302|0.00|302.00|-302"},
        {"paid in full", "100", "5", "10", true, nullptr, "300|5|10|305|305.00|0.00|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"purordmain", "purorddetail"});
        storefx::closeAll();
        f = orderfx::openOrder();
        header();
        type(f, "txtDiscount", c.discount);
        type(f, "txtFrght", c.freight);
        orderfx::enterLine(f, "A4 PAPER", c.price, "3");
        if (c.payInFull) clickOn(f, "txtNb");
        ui::script::clear();
        click(f, "AMButton(1)");
        if (c.said) {
            EXPECT_EQ(ui::script::texts(), QStringList({c.said}));
            EXPECT_EQ(testdb::count("purordmain") + testdb::count("purorddetail"), 0);
            continue;
        }
        EXPECT_EQ(ui::script::texts(), QStringList({"Record is Saved"}));
        EXPECT_EQ(stored("select concat_ws('|',TOTALBILL,DISCOUT,FREIGHT,NETBILL,CASH,CREDIT,WITHbill) from purordmain"),
                  QStringList({c.stored}));
        EXPECT_EQ(row("select count(*) from purordmain where NETBILL = TOTALBILL + FREIGHT - DISCOUT and "
                      "CREDIT = NETBILL - CASH and WITHbill = PRVBAL - CREDIT"),
                  "1");
    }
}

TEST_F(PurchaseOrderSave, TheFirstOrderIsZeroAReturnWarnsOfTheCreditLimitAndApostrophesStayAsTyped) {
    pick(f, "CmbClients", "BILAL & SONS");
    type(f, "txtSubject", "Ali's order");
    type(f, "txtTermsCond", "it's due");
    need<QComboBox>(f, "CmbTrans")->setCurrentIndex(1);  // a return: the balance with it is above 0
    orderfx::enterLine(f, "O'Brien pen", "5", "2");
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Credit Limint Exceded", "Record is Saved"}));
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbCritical);
    EXPECT_EQ(stored("select BillNo,TRANS,Subject,TermsCond,CLNT,WITHbill from purordmain"),
              QStringList({"0", "Purchase Return", "Ali's order", "it's due", "BILAL & SONS", "10"}));
    EXPECT_EQ(row("select Descr from purorddetail where MBillNo = 0"), "O'Brien pen");
}

TEST_F(PurchaseOrderSave, AnUpdateNeedsTheAuthorityAndThenReplacesTheStoredOrder) {
    orderfx::storeOrder(4, "old subject", {{"A4 Paper", "1", "10"}, {"Blue Pen", "2", "20"}});
    sideExec("update purordmain set EBY = 'clerk', EDATE = '2020-01-01 00:00:00' where BillNo = 4");
    const QStringList before = allOrders();
    click(f, "AMButton(0)");
    click(f, "AMButton(3)");
    ASSERT_EQ(text(f, "AMButton(1)"), "Update");
    type(f, "txtSubject", "new subject");
    dblClickRow(f, "FGrid", 1);
    click(f, "AMButton(6)");
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Your have no authority"}));
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(allOrders(), before);

    core::session().PurOrdUpdateRight = "1";
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Record is Saved"}));
    EXPECT_EQ(allOrders(), QStringList({"4|ALI TRADERS|new subject|40|storekeeper", "4|1|Blue Pen|2"}));
    EXPECT_EQ(row("select abs(timestampdiff(SECOND,EDATE,now())) < 60 from purordmain where BillNo = 4"), "1");
    EXPECT_EQ(storefx::activity(), QStringList({"Purchae Updated4 - New   -->   -  cr : 40 cash : 0"}));
}

TEST_F(PurchaseOrderSave, AFailedLineInsertLeavesTheStoredOrdersAndTheFormAsTheyWere) {
    orderfx::storeOrder(4, "old subject", {{"A4 Paper", "1", "10"}});
    const QStringList before = allOrders();
    for (bool update : {false, true}) {
        SCOPED_TRACE(update ? "update" : "new order");
        storefx::closeAll();
        f = orderfx::openOrder();
        core::session().PurOrdUpdateRight = "1";
        if (update) {
            click(f, "AMButton(3)");
            type(f, "txtSubject", "changed");
        } else {
            header();
        }
        orderfx::enterLine(f, "BLUE PEN", "7", "2");
        ui::script::clear();
        {
            outdoorfx::FailingInserts failing("purorddetail");
            click(f, "AMButton(1)");
        }
        ASSERT_EQ(ui::script::texts().size(), 1);
        const QString m = ui::script::texts()[0];
        EXPECT_TRUE(m.startsWith("Error ") && m.endsWith(") in procedure SaveValues of Form frmPurchase")) << m.toStdString();
        EXPECT_EQ(allOrders(), before);
        EXPECT_TRUE(storefx::activity().isEmpty());
        EXPECT_EQ(text(f, "txtSubject"), update ? "changed" : "Paper for the wards");
        EXPECT_EQ(rows(f, "FGrid"), update ? 3 : 2);
    }
}

TEST_F(PurchaseOrderSave, TwoWorkstationsSavingAtOnceGetOneOrderPerNumber) {
    header();
    orderfx::enterLine(f, "A4 PAPER", "1", "1");
    const bool waited = storefx::whileAnotherHolds(
        "insert into purordmain (BillNo, CLNT, EBY) values (0, 'OTHER', 'other')", {}, "insert into purordmain",
        [&] { click(f, "AMButton(1)"); });
    EXPECT_TRUE(waited);
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].contains("Duplicate entry")) << ui::script::texts()[0].toStdString();
    EXPECT_EQ(allOrders(), QStringList({"0|OTHER|other"}));
    EXPECT_EQ(rows(f, "FGrid"), 2) << "the form keeps the order";
    ui::script::clear();
    click(f, "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"Record is Saved"}));
    EXPECT_EQ(row("select CLNT from purordmain where BillNo = 1"), "ALI TRADERS");
}

}  // namespace
