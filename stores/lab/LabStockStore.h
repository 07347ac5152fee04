#pragma once
// The statements of the laboratory stock vouchers (StkMain, its lines StkDetail) and the godowns. A
// voucher's number is the largest StKMnID plus one, taken again just before its insert; the primary
// key refuses one another workstation took meanwhile. All run on core::MainConn with bound values;
// failures are raised for the form's handler.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace labstock {

struct StockVoucher {
    qlonglong number = 0;  // StKMnID
    QString date;          // Dat, "yyyy-mm-dd hh:mm:ss"
    QString type;          // StkTyp: "IN" / "OUT"
    QString godown;        // Party
    QString driver, vehicle, perchi;
    QString enteredAt;     // Edate, "yyyy-mm-dd hh:mm:ss" of the workstation
    double poNo = 0;       // PONo
    QString transferTo;    // TransferTo
};

struct StockLine {
    QString description;   // Descrp
    QString stock, price;  // Stock, Price (hidden cells, "0")
    qlonglong qty = 0;     // Qty
    double purchase = 0;   // PurPrice
    QVariant itemId;       // ItemID
};

qlonglong NextStockVoucherNo();
// Writes the voucher and its lines (numbered 1, 2, ...) in one transaction, under the number free at
// the write (v's is a proposal), taken under the server lock StockVoucherNumberLock(); returns it.
QString StockVoucherNumberLock();
qlonglong SaveStockVoucher(StockVoucher v, const QList<StockLine>& lines, const QString& by);
// Reads each line item's present stock by name and keeps nothing.
void ReadLineStocks(const QList<StockLine>& lines);

struct LoadedVoucher {
    QVariant date;  // Dat
    QString godown;
};
std::optional<LoadedVoucher> FindStockVoucher(double number);
// The lines of a voucher as the server returns them: description and quantity.
QList<std::pair<QString, QString>> StockVoucherLines(double number);

}  // namespace labstock

#include <QDate>

#include "platform/report/Data.h"

namespace labstock {

// The stock report's rows for an item and a range of days (StKMnID, Dat, StkTyp, Descrp, Qty): each of
// the item's stock voucher lines, then one 'Out' row per day with the summed quantity of the billed
// outdoor lines whose service consumes the item (a service name held twice counts by its lowest key).
report::RowSet StockReportRows(const QDate& from, const QDate& to, const QString& item);
// The statement behind it and its bound values.
QString StockReportStatement();
QVariantList StockReportParams(const QDate& from, const QDate& to, const QString& item);

}  // namespace labstock
