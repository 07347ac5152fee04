#include "tests/support/PurchaseOrderFixture.h"

#include <QWidget>

#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

namespace orderfx {

void loadOrderMasters() {
    testdb::truncate({"purordmain", "purorddetail", "Clients", "miscdesc", "items"});
    storefx::sideExec("insert into Clients (ClientID, CLNAME, CLTYPE, dsable) values (1,'Ali Traders','Supplier',0),"
                      "(2,'Bilal & Sons','Supplier',0),(3,'Closed Supplier','Supplier',1),"
                      "(4,'Unmarked Supplier','Supplier',NULL),(5,'city surgical','Supplier',2)");
    storefx::sideExec("insert into items (itmID, ItmName, Dsable) values (11,'A4 Paper',0),(12,'Blue Pen',0),"
                      "(13,'Old Stapler',1),(14,'Printer Toner',0)");
    storefx::sideExec("insert into miscdesc (autoid, typ, descripton) values (1,'Catagory','stationery'),"
                      "(2,'Brand','Dollar'),(3,'Model','M-2'),(4,'Distributer','Metro'),(5,'Catagory','Furniture')");
}

QWidget* openOrder() { return storefx::open("frmPurchaseOrder"); }

void enterLine(QWidget* form, const QString& item, const QString& price, const QString& qty) {
    using namespace ui::drive;
    if (items(form, "CmbItem").contains(item)) pick(form, "CmbItem", item);
    else type(form, "CmbItem", item);
    type(form, "txtPrice", price);
    type(form, "txtQty", qty);
    pressEnter(form, "txtQty");
}

void storeOrder(int billNo, const QString& subject, const QList<QStringList>& lines, int firstSrNo) {
    storefx::sideExec("insert into purordmain (BillNo, DAT, TRANS, BLTYPE, CLNT, Subject, TOTALBILL, DISCOUT, FREIGHT,"
                      " NETBILL, CASH, CREDIT, PRVBAL, Remarks, TermsCond, ContactPerson, CellNo, NTNCNIC, Godown) values"
                      " (?, '2026-03-04 10:00:00', 'Purchase', 'New', 'ALI TRADERS', ?, 0, 0, 0, 0, 0, 0, 0, 'r', 't',"
                      " 'c', '1', 'n', 'DALMOR MEDICAL CITY HOSPITAL')",
                      {billNo, subject});
    int sr = firstSrNo;
    for (const QStringList& l : lines) {
        const double qty = l.value(1).toDouble(), price = l.value(2).toDouble();
        storefx::sideExec("insert into purorddetail (MBillNo, SrNo, ItemID, Descr, Stock, SalePrice, Qty, Amount, PurpRICE,"
                          " Godown, BarCode, PriceRMB) values (?,?,11,?,0,?,?,?,0,'DALMOR MEDICAL CITY HOSPITAL','',0)",
                          {billNo, sr++, l.value(0), price, qty, qty * price});
    }
}

void OrderTest::SetUp() {
    storefx::StoreTest::SetUp();
    loadOrderMasters();
    ui::script::enable();
}

}  // namespace orderfx
