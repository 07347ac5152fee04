#pragma once
// Ac_Rpt_Sale: the hand-written sale vouchers handed to it (the columns of table sale), one a line in
// the order given (by date and venue), the totals of gross, discount and net at the end; the title is
// the form's.
//
//   report header "Title", page header "ColumnHeads"
//   detail "Voucher"      date, venue, voucher number, service, gross, discount, net, batch / line,
//                         recorder
//   report footer "Totals"  the count and the three sums
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kAc_Rpt_Sale = "Ac_Rpt_Sale";

std::unique_ptr<report::Document> make_HandwrittenSales();

}  // namespace reports
