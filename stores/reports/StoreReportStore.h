#pragma once
// The statements of the general store's reports: each returns the rows its document is fed. On
// core::MainConn with bound values.
#include <QDate>
#include <QString>
#include <optional>

#include "platform/report/Data.h"

namespace stores {

// The login store's lines of the item (by code and/or by the description on the line), each with
// AmountAvg = AcpQty x AvgPrice; in no particular order.
report::RowSet LedgerRows(const QString& storeUpper, const QString& code, const QString& description);
// The names of the login store's items of a type, as stored, disabled ones included.
QStringList StoreItemNamesOfType(const QString& type, const QString& store);


// What the current stock report is asked for, as the boxes hold it.
struct StockChoice {
    QString store;          // a store's name, or "All Stores"
    QString type;           // the item head's text
    bool typePicked = false;  // the head was picked from the list (not only typed)
    QString item;
    QString code;
};
inline constexpr const char* kAllStores = "All Stores";

// The store item rows as stored: the store, head and item narrowing; a code in place of all three.
report::RowSet CurrentStockRows(const StockChoice& c);
// Per item row: its lines' received (grn, PurPriceSum) and issued (OutQty) sums by mark, on the
// chosen store's documents unless "All Stores", CurStock = opening + in - out (empty counting 0),
// with opStk, ItmCod, ItmDES, AvgPrice, PurchaseRate, OpRate. Only a picked head narrows; a code
// narrows within the other choices.
report::RowSet CurrentStockDetailRows(const StockChoice& c);
// The store's enabled items at or below a minimum that is set (every enabled item with all); the
// store compared upper-cased, an empty stock counting 0.
report::RowSet MinimumStockRows(const QString& storeUpper, bool all);


// Per item of the store (srno not -1): stock at the start of `from` (opening stock plus the 'I'
// less the 'O' lines before it), the 'I' and 'O' quantities from `from` to `to`, and their values
// (opening stock x opening rate plus amounts); lines joined by the item link, the store's documents
// only. Items whose three quantities are all 0 stay out. Columns srno, ItmType, ItmCod, ItmDES,
// opStk, QTYIN, QTYOUT, opStkVAL, QTYINVAL, QTYOUTVAL.
report::RowSet PeriodStockRows(const QString& store, const QDate& from, const QDate& to);


// What the pending demand report is asked for: a demand number drops the store and the dates; a
// part of the description drops everything else but the store and the dates.
struct DemandChoice {
    QString store;
    QDate from, to;
    std::optional<qint64> demandNo;
    QString party, type, item, code;  // each empty when not chosen
    QString like;
};

// Every selected demand line gets as PrByGRN the accepted quantity of the store's document lines
// carrying its demand number and its item code (0 for none); one statement in one transaction.
// Returns the lines selected.
int RecomputeReceived(const DemandChoice& c);
// The selected demand lines (every column of v_str_demand).
report::RowSet PendingDemandRows(const DemandChoice& c);


// What the store transaction report is asked for. A part of the description drops the type and
// every other narrowing but the store and the dates.
struct TransactionChoice {
    QString store;
    QDate from, to;
    QString type;  // "GRN", "SIN", "SRN" or "vc"
    QString supplier, itemType, vcType, item, code;  // each empty when not chosen
    bool zeroAverage = false;
    QString vcLike, like;
};

// The store's document lines with their header (TMN ... BlNo, the line columns, AmountAvg, the
// header's amounts); perDocument: one row per header with placeholders for the line columns, so a
// narrowing on a line column fails there with the server's unknown-column error.
report::RowSet TransactionRows(const TransactionChoice& c, bool perDocument);
// The lines for the summary (the columns of the line listing).
report::RowSet TransactionSummaryRows(const TransactionChoice& c);

}  // namespace stores
