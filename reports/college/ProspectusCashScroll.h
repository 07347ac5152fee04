#pragma once
// Clg_PrspScroll: the cash scroll of prospectus sales or received forms, fed with rows of
// Clg_ProspSale (every column).
//
//   report header "Title"    the heading and the report title
//   page header "ColumnHeads"
//   detail "Line"            date, receipt, form number, name, programme, venue, amount
//   report footer "Totals"   the count and the total amount
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kClg_PrspScroll = "Clg_PrspScroll";

std::unique_ptr<report::Document> make_ProspectusCashScroll();

}  // namespace reports
