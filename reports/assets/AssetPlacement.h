#pragma once
// Cr_FixAssests: the general store's issue and return lines of fixed-asset items, fed by
// Rpt_STR_FixAssests one row per line in the rows' order; landscape.
//
//   report header "Title"      the heading and the report title
//   page header "ColumnHeads"  the columns
//   detail "Line"              store, document type, item code and description, quantity, the
//                              department bought for, and the place: unit code, site, department,
//                              floor and room, each name with its code
//   report footer "Totals"     how many lines
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_FixAssests = "Cr_FixAssests";

std::unique_ptr<report::Document> make_AssetPlacement();

}  // namespace reports
