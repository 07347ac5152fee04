#pragma once
// One medicine's ledger in item_ledger: its goods received lines and voucher or requisition lines,
// numbered oldest first with the stock balance after each, running from the opening stock. Every
// statement touches only the rows of one session and item; every value reaches the server bound.
// The steps run inside the caller's transaction.
#include <QString>

#include "platform/report/Data.h"

namespace surgical {

// What one build writes on each of its rows besides the source line's own values.
struct LedgerBuild {
    qint64 session = 0;
    QString code;          // the item code as typed (ItmID); not a whole number: no item
    QString type, desc;    // the type and name lists' texts
    double opening = 0;    // the opening stock (OpBalance)
    QString unit;          // the item's unit (UOM)
};

// The source views of a ledger and the sign a receipt line takes.
inline constexpr const char* kLedgerReceipts = "v_grndetail";
inline constexpr const char* kLedgerVouchers = "v_transdetail";

// Removes the session's earlier rows of the item.
void DeleteLedgerRows(qint64 session, const QString& code);

// The item's opening stock (0 when empty) and unit; false when no item has the code.
bool FindOpeningStock(const QString& code, double& opening, QString& unit);

// Adds one row per line of the view naming the item, in the order the server returns them:
// receipts take `sign`, voucher lines "P" when their direction is exactly "In" and "M" otherwise.
// A line without a date is listed with an empty date. Returns the rows added.
int AddLedgerRows(const LedgerBuild& build, const QString& view, const QString& sign);

// Numbers the build's rows by date and document number (ties as they were added) and sets each
// row's balance: the opening stock plus the "P" and less the "M" quantities up to it. Returns the
// rows numbered.
int NumberLedgerRows(qint64 session, const QString& code, double opening);

// The build's rows in ledger order.
report::RowSet LedgerRows(qint64 session, const QString& code);

}  // namespace surgical
