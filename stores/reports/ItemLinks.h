#pragma once
// The item links of store document lines: a line's sUBitmSrNo names the store item row of its code
// in its document's store (the lowest srno when the store holds the code twice; none when it holds
// it not). Both repairs are set-based: the row found is joined for all lines at once. On
// core::MainConn with bound values.
#include <QString>
#include <QVariant>
#include <vector>

namespace stores {

struct Relinked {
    qint64 mnTrans = 0;
    qint64 srNo = 0;
    QVariant oldLink;  // null for a line that had none
    qint64 found = 0;
};

// Relinks every line of the code, in every store, whose link differs from the row found (a row
// being found): the old link into pRVSrNo, the row found into sUBitmSrNo, one activity line each.
// One transaction; the lines relinked.
std::vector<Relinked> RelinkItemCode(const QString& code);
// Marks the lines of the store whose link differs from the row found: the row found into pRVSrNo,
// the link kept, nothing logged. Returns the number of the store's lines examined.
int MarkStoreLinks(const QString& store);


// The store's rows of the code (both compared upper-cased).
int StoreRowsOfCode(const QString& storeUpper, const QString& code);
// The opening stock of the code's row in the store, with its activity line, in one transaction.
void SetOpeningStock(const QString& storeUpper, const QString& code, double openingStock, const QString& activity);
// The code's new name on the catalogue item, on its row in every store and on every line of the
// code, with the activity line: all of it or nothing.
void RenameItem(const QString& code, const QString& newName, const QString& activity);

}  // namespace stores
