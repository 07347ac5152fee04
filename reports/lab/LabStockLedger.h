#pragma once
// cr_LabStockReport: a laboratory item's stock ledger, fed by rpt_LabStockReport with its stock
// voucher lines and its daily consumption by billed services (StKMnID, Dat, StkTyp, Descrp, Qty). One
// group level, the day, in date order; A4 portrait.
//
//   report header "Title"       the heading and the report title
//   page header "ColumnHeads"   the columns
//   group header "DayHead"      the day
//   detail "Line"               voucher number, time, type, item, quantity
//   group footer "DayFoot"      the day's totals of "IN", "OUT" and the consumption ('Out')
//   report footer "Totals"      the same over the whole range
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_LabStockReport = "cr_LabStockReport";

std::unique_ptr<report::Document> make_LabStockLedger();

}  // namespace reports
