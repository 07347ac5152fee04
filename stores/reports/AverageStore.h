#pragma once
// The statements of the weighted-average recomputation: the items of a store, an item's receipts,
// and the average and running stock written to an item's lines. Each write is one set-based
// statement; the caller holds the item's transaction. On core::MainConn with bound values.
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace stores {

struct AverageItem {
    int srno = 0;
    QString code;
    QString description;
    double openingQty = 0;   // an empty opening stock counts as 0
    double openingRate = 0;  // an empty opening rate counts as 0
};

struct ReceiptSums {
    double qty = 0;
    double amount = 0;
};

// What the running pass went through: its rows (the opening row included) and the last one's name.
struct RunningPass {
    int rows = 0;
    QString lastDescription;
};

// The store's whole item count (store compared upper-cased).
int StoreItemCount(const QString& storeUpper);
// The store's items, narrowed to one code when code is not empty; in the server's order.
std::vector<AverageItem> StoreItemsForAverage(const QString& storeUpper, const QString& code);
// The item's goods received lines summed, by document type alone.
ReceiptSums ItemReceipts(int srno);
// The item's lines back to stock, average and value 0.
void ClearItemFigures(int srno);
// The average on every line of the item and on the item.
void WriteItemAverage(int srno, double average);
// The running stock and value after each of the item's lines, in date, document and line order,
// from the opening stock on; the rows of the surgical store stay out.
RunningPass WriteRunningStock(int srno, double average);
// The date of a stored document, if there is one of that number.
std::optional<QDateTime> StoreDocumentDate(qint64 tmn);

// The average of an item from its opening stock and receipts: the opening value counts only when
// there is an opening quantity or nothing was received; no receipts and no quantity give that value.
double WeightedAverage(double openingQty, double openingRate, const ReceiptSums& received);

}  // namespace stores
