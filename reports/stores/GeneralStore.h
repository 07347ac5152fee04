#pragma once
// The general store's lists, each fed the rows its report form selects, under the title it is given:
//  - "STR_Ledger": an item's document lines grouped by item: date, type, number, party, quantity in
//    or out by the line's mark, rate, amount and the running stock after the line;
//  - "Str_LedgerAVG": the same lines at the line's average price (AvgPrice, AmountAvg) with totals.
//  - "StR_CurStock": store item rows as stored: code, description, head, store, opening and processed
//    stock, minimum stock, rates, average price;
//  - "StR_CurStockDetail": per item row the received, issued and current quantities beside its
//    opening stock, average price and rates;
//  - "Cr_STR_CurStock": a store's items for a period grouped by head: opening, in, out and closing
//    (opening + in - out) quantity and value, totals per head ("HeadTotals") and for the store
//    ("StoreTotals"); closing items "Closing" and "ClosingVal";
//  - "STR_PndDmnd": demand lines grouped by demand (number, serial, date, party): code, description,
//    unit, demanded, received (PrByGRN) and pending ("Pending") quantity;
//  - "STR_Transc": store documents grouped by document; line sections "Lines" (a line with its
//    document's date, number and type) and "LineTotals" (the document's line amounts); transaction
//    sections "TransHeader" (the document), "TransAmounts" (its amounts) and "TransTotals" (the
//    totals of every document listed); a form shows one set and hides the other;
//  - "STR_Transc_Sumry": lines totalled per document type and head, the items listed in the section
//    "ItemDetail" when a form shows it;
//  - "STR_MinStk": the demand list: code, description, head, minimum, opening and processed stock.
// Item names: "fld<column>" for the fields, "QtyIn" and "QtyOut" for the quantities by mark,
// "ItemName" for the group's item, "TotalAmountAvg" for the total at average price.
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kSTR_Ledger = "STR_Ledger";
inline constexpr const char* kStr_LedgerAVG = "Str_LedgerAVG";
inline constexpr const char* kStR_CurStock = "StR_CurStock";
inline constexpr const char* kStR_CurStockDetail = "StR_CurStockDetail";
inline constexpr const char* kSTR_MinStk = "STR_MinStk";
inline constexpr const char* kCr_STR_CurStock = "Cr_STR_CurStock";
inline constexpr const char* kSTR_PndDmnd = "STR_PndDmnd";
inline constexpr const char* kSTR_Transc = "STR_Transc";
inline constexpr const char* kSTR_Transc_Sumry = "STR_Transc_Sumry";

std::unique_ptr<report::Document> make_StoreItemLedger();
std::unique_ptr<report::Document> make_StoreItemLedgerAtAverage();
std::unique_ptr<report::Document> make_StoreCurrentStock();
std::unique_ptr<report::Document> make_StoreCurrentStockDetail();
std::unique_ptr<report::Document> make_StoreMinimumStock();
std::unique_ptr<report::Document> make_StorePeriodStock();
std::unique_ptr<report::Document> make_StorePendingDemands();
std::unique_ptr<report::Document> make_StoreTransactions();
std::unique_ptr<report::Document> make_StoreTransactionSummary();

namespace storelist {
// One column of a list: its heading and the line's field (or a formula's name), width in mm.
struct Column {
    const char* heading;
    const char* field;
    double width;
    const char* format = "";
    report::Formula formula = nullptr;  // when set, the cell shows it under the name `field`
};
// A landscape A4 list under `heading` and the title, a heading band and the line of those columns;
// the detail band is named "Line", the heading band "Heading".
std::unique_ptr<report::Document> list(const char* name, const char* heading, const std::vector<Column>& cols,
                                       QPageLayout::Orientation o = QPageLayout::Landscape);
// The x position of the named column in the list made from cols.
double columnX(const std::vector<Column>& cols, const char* field);
}  // namespace storelist

}  // namespace reports
