#pragma once
// The present stock of store items rebuilt from the store documents, by the one stock rule: a store
// item's PrcStk is the accepted quantity of its store's lines with its code marked "I" less those marked
// "O" (lines marked "N" and the opening stock apart), as stores::UpdStock counts it. Each run is set-based,
// in a transaction of its own: the server sums the lines once and writes the scope, so a run that fails
// leaves every stock as it was. On core::MainConn with bound values.
#include <QString>

namespace stores {

// The store items of that description in that store; the rows written.
int RecountItem(const QString& store, const QString& description);
// Every store item of the store, or of every store when store is empty; the rows written.
int RecountStore(const QString& store);
// Copies the store item's description into the document lines linked to it, for the store items of
// that code in that store (store compared upper-cased); the lines written.
int RepairLineDescriptions(const QString& storeUpper, const QString& code);

}  // namespace stores
