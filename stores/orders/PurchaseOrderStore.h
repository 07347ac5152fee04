#pragma once
// The statements of the purchase orders (purordmain, one row per order, and its lines purorddetail).
// An order's number is the largest BillNo plus one, taken at the save; the primary key refuses a
// number another workstation took meanwhile. All run on core::MainConn with bound values; failures
// are raised for the form's handler.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/report/Document.h"

namespace stores {

// The header as the save writes it, in the column order of the insert.
struct PurchaseOrder {
    double billNo = 0;
    QString date;  // DAT, "yyyy-mm-dd hh:mm:ss"
    QString trans, type, client, dist, teh;
    double prvBal = 0, withBill = 0, totalBill = 0, discount = 0, freight = 0, netBill = 0, cash = 0, credit = 0;
    QString enteredBy, enteredAt;  // EBY, EDATE
    QString remarks, driver, vehicleNo, po, perchiNo, godown;
    double netBillRmb = 0;
    QString subject, ntnCnic, phone, contactPerson, cellNo, termsCond, address;
};

// A line as the save writes it (Godown is the header's).
struct PurchaseOrderLine {
    double srNo = 0;
    double itemId = 0;
    QString descr;
    double stock = 0, salePrice = 0, qty = 0, amount = 0, purPrice = 0;
    QString barCode, catagory, brand, model, distributor;
    double priceRmb = 0;
};

// A stored header as the form shows it again: each column's value (NULL as an invalid QVariant).
struct StoredPurchaseOrder {
    QVariant billNo, date, trans, type, client, dist, teh, prvBal, withBill, remarks, totalBill, discount,
        freight, netBill, cash, credit, perchiNo, po, vehicleNo, driver, subject, contactPerson, cellNo, ntnCnic,
        termsCond;
};

// A stored line, the columns the form shows (NULL kept, for the form to tell).
struct StoredPurchaseOrderLine {
    QVariant itemId, descr, stock, salePrice, qty, amount, purPrice, barCode, priceRmb;
};

// The largest order number plus one (0 on an empty table); a failed read is raised.
double NextPurchaseOrderNo();
std::optional<StoredPurchaseOrder> FindPurchaseOrder(double billNo);
// The order's lines in their line order.
QList<StoredPurchaseOrderLine> FindPurchaseOrderLines(double billNo);

// Saves the order in one transaction: the stored order of that number deleted first when replacing,
// then the header and every line in one insert. Nothing of it stays when a statement fails. A new
// order takes the number free at the write (order's is a proposal), under the server lock
// PurchaseOrderNumberLock(); returns the number written.
QString PurchaseOrderNumberLock();
double SavePurchaseOrder(PurchaseOrder order, const QList<PurchaseOrderLine>& lines, bool replacing);

// The printed order: one row per line with its header repeated, in line order.
report::RowSet PurchaseOrderPrintRows(double billNo);

}  // namespace stores
