#pragma once
// Vouchers_Sel_Rpt: the voucher reports' service detail, fed by RptVouchers (fields of
// outdoor::ServiceDetailRows), one row per voucher line, A4 landscape.
//
//   report header "Title"       the report title
//   page header "ColumnHeads"
//   detail "Line"               date, voucher, patient, doctor, type, service, rate, trials, discount,
//                               amount, status
//   report footer "Totals"      lines and the amount
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kVouchers_Sel_Rpt = "Vouchers_Sel_Rpt";

std::unique_ptr<report::Document> make_VoucherServiceDetail();

}  // namespace reports
