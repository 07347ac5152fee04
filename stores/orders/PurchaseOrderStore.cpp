#include "stores/orders/PurchaseOrderStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace stores {

namespace {

constexpr int kLineWidth = 16;

const char* const kHeaderInsert =
    "insert into purordmain (BillNo,DAT,TRANS,BLTYPE,CLNT,DIST,TEH,PRVBAL,WITHbill,TOTALBILL,DISCOUT,FREIGHT,"
    "NETBILL,CASH,CREDIT,EBY,EDATE,Remarks,Driver,VehicleNo,PO,PerchiNo,Godown,NetBillRMB,Subject,NTNCNIC,PHONE,"
    "ContactPerson,CellNo,TermsCond,Addres) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

const char* const kLineInsert =
    "insert into purorddetail (MBillNo,SrNo,ItemID,Descr,Stock,SalePrice,Qty,Amount,PurpRICE,Godown,BarCode,"
    "Catagory,BRAND,Model,Distributor,PriceRMB) values ";

// A text as written: an empty box gives an empty text, never NULL.
QVariant t(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

QVariantList headerValues(const PurchaseOrder& o) {
    return {o.billNo,      t(o.date),      t(o.trans),     t(o.type),          t(o.client),    t(o.dist),
            t(o.teh),      o.prvBal,       o.withBill,     o.totalBill,        o.discount,     o.freight,
            o.netBill,     o.cash,         o.credit,       t(o.enteredBy),     t(o.enteredAt), t(o.remarks),
            t(o.driver),   t(o.vehicleNo), t(o.po),        t(o.perchiNo),      t(o.godown),    o.netBillRmb,
            t(o.subject),  t(o.ntnCnic),   t(o.phone),     t(o.contactPerson), t(o.cellNo),    t(o.termsCond),
            t(o.address)};
}

}  // namespace

double NextPurchaseOrderNo() { return core::FndMaxValue("BillNo", "purordmain", QString()) + 1; }

std::optional<StoredPurchaseOrder> FindPurchaseOrder(double billNo) {
    data::Recordset rs = core::MainConn.Query(
        "select BillNo,DAT,TRANS,BLTYPE,CLNT,DIST,TEH,PRVBAL,WITHbill,Remarks,TOTALBILL,DISCOUT,FREIGHT,NETBILL,"
        "CASH,CREDIT,PerchiNo,PO,VehicleNo,Driver,Subject,ContactPerson,CellNo,NTNCNIC,TermsCond "
        "from purordmain where BillNo = ?",
        {billNo});
    if (rs.eof()) return std::nullopt;
    int i = 0;
    auto next = [&] { return rs.Fields(i++); };
    StoredPurchaseOrder o;
    for (QVariant* v : {&o.billNo, &o.date, &o.trans, &o.type, &o.client, &o.dist, &o.teh, &o.prvBal, &o.withBill,
                        &o.remarks, &o.totalBill, &o.discount, &o.freight, &o.netBill, &o.cash, &o.credit, &o.perchiNo,
                        &o.po, &o.vehicleNo, &o.driver, &o.subject, &o.contactPerson, &o.cellNo, &o.ntnCnic,
                        &o.termsCond})
        *v = next();
    return o;
}

QList<StoredPurchaseOrderLine> FindPurchaseOrderLines(double billNo) {
    QList<StoredPurchaseOrderLine> out;
    for (data::Recordset rs = core::MainConn.Query(
             "select ItemID,Descr,Stock,SalePrice,Qty,Amount,PurpRICE,BarCode,PriceRMB from purorddetail "
             "where MBillNo = ? order by SrNo",
             {billNo});
         !rs.eof(); rs.MoveNext()) {
        StoredPurchaseOrderLine l;
        int i = 0;
        for (QVariant* v : {&l.itemId, &l.descr, &l.stock, &l.salePrice, &l.qty, &l.amount, &l.purPrice, &l.barCode,
                            &l.priceRmb})
            *v = rs.Fields(i++);
        out << l;
    }
    return out;
}

QString PurchaseOrderNumberLock() { return core::MainConn.DefaultDatabase() + ".purordmain.BillNo"; }

double SavePurchaseOrder(PurchaseOrder order, const QList<PurchaseOrderLine>& lines, bool replacing) {
    // A new order's number is read under the lock every workstation takes it under, inside the
    // transaction that writes it: no other save reads the same largest before this commit.
    data::ServerLock lock(core::MainConn, PurchaseOrderNumberLock());
    data::runTransaction(core::MainConn, [&] {
        if (replacing) {
            core::MainConn.Execute("delete from purordmain where BillNo = ?", {order.billNo});
            core::MainConn.Execute("delete from purorddetail where MBillNo = ?", {order.billNo});
        } else {
            order.billNo = NextPurchaseOrderNo();
        }
        core::MainConn.Execute(kHeaderInsert, headerValues(order));
        if (!lines.isEmpty()) {
            QVariantList values;
            for (const PurchaseOrderLine& l : lines)
                values << order.billNo << l.srNo << l.itemId << t(l.descr) << l.stock << l.salePrice << l.qty
                       << l.amount << l.purPrice << t(order.godown) << t(l.barCode) << t(l.catagory) << t(l.brand)
                       << t(l.model) << t(l.distributor) << l.priceRmb;
            core::MainConn.Execute(QString(kLineInsert) + data::PlaceholderRows(lines.size(), kLineWidth), values);
        }
    });
    return order.billNo;
}

report::RowSet PurchaseOrderPrintRows(double billNo) {
    data::Recordset rs = core::MainConn.Query(
        "SELECT purordmain.BillNo, purordmain.DAT, purordmain.TRANS, purordmain.BLTYPE, purordmain.CLNT, "
        "purordmain.DIST, purordmain.TEH, purordmain.PRVBAL, purordmain.WITHbill, purordmain.TOTALBILL, "
        "purordmain.DISCOUT, purordmain.FREIGHT, purordmain.NETBILL, purordmain.CASH, purordmain.CREDIT, "
        "purordmain.EBY, purordmain.EDATE, purordmain.Remarks, purordmain.Dated, purorddetail.MBillNo, "
        "purorddetail.SrNo, purorddetail.Descr, purorddetail.Stock, purorddetail.SalePrice, purorddetail.Qty, "
        "purorddetail.Amount, purorddetail.PurpRICE, purorddetail.Unt, purordmain.PO, purordmain.PerchiNo, "
        "purordmain.Subject, purordmain.NTNCNIC, purordmain.PHONE, purordmain.TermsCond, purordmain.Addres, "
        "purordmain.PHONE AS Phone, purordmain.Godown, purordmain.ContactPerson "
        "FROM purordmain INNER JOIN purorddetail ON purordmain.BillNo = purorddetail.MBillNo "
        "WHERE purordmain.BillNo = ? ORDER BY purorddetail.SrNo",
        {billNo});
    return report::RowSet{rs.columns(), rs.rows()};
}

}  // namespace stores
