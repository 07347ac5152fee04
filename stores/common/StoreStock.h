#pragma once
// General-store stock helpers (the store is the session's CurLoginTo) and the fixed-asset item check.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace stores {

// Recounts PrcStk of the item's rows in the store: its "I" lines less its "O" lines, in one
// statement. quantity and movement are accepted for the callers and not used.
void UpdStock(const QString& itemCode, double quantity = 0, const QString& movement = QString());
// The same recount for every listed item of the store at once, in one statement (each distinct code
// once); codes and stores compared plainly, so the item index serves. A failure is reported as
// UpdStock reports it, and the caller goes on.
void UpdStockList(const QStringList& itemCodes);
// Sum of AcpQty of v_str_transcations under condition (" where ..."), 0 when none or failed.
double SumTranscQty(const QString& condition, const QVariantList& params = {});
// Stores the rate on every row of that description in the store.
void UpdPurchaseRate(const QString& itemDescription, double rate);
// srno of the item's row in the store, 0 when none. No handler.
double FndSubItmSrNo(const QString& itemCode);
// 1 when the date's month is the one after LastClosedMonth (January after December), else 0
// after a message. A text that is no date raises.
short ChkStoreMonth(const QString& dateText);

// Fixed-asset item check
// False (after a message) when an active fixed-asset main item lacks its category, class or type.
// serial 0 and code "0" mean any.
bool FndFixItemDetail(qint64 serial, const QString& code, const QString& store);

}  // namespace stores
