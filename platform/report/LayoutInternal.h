#pragma once
// Between the layout engine and the exports: the detail values record by record.
#include <functional>
#include <vector>

#include "platform/report/Document.h"

namespace report::detail {

// The detail items an export writes as columns: field, formula and summary items of the detail
// bands that are not suppressed, band by band, left to right.
std::vector<const Item*> detailColumns(const Document& doc);

// Calls back once per printed detail record with the value of each column (null where the item or
// its band is hidden for that record), in the order and with the totals the layout would use.
void walkDetails(const Document& doc, const std::vector<const Item*>& columns,
                 const std::function<void(const std::vector<QVariant>&)>& record);

// The measuring device of the layout: texts are measured at this resolution on every output.
constexpr double kDpi = 1200.0;

}  // namespace report::detail
