#pragma once
// cr_VoucherIncome: voucher lines counted and summed, fed by rpt_VoucherIncome (fields of
// outdoor::IncomeRows).
//
//   report header "Title"       the report title
//   page header "ColumnHeads"
//   group SrvType               header "GrpType", footer "GrpTypeFoot" (lines and amount)
//   group DrDept  "GRPDeptDr"   the referring doctor's department (doctor-wise only), footer totals
//   group T_RefDr "GrpRefDr"    the referring doctor (doctor-wise only), footer totals
//   group Srvice                (one row each) detail "Service": service, its group, lines, amount
//   report footer "Totals"      all lines and the whole amount
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCr_VoucherIncome = "cr_VoucherIncome";
inline constexpr const char* kGrpDeptDr = "GRPDeptDr";
inline constexpr const char* kGrpRefDr = "GrpRefDr";

std::unique_ptr<report::Document> make_VoucherIncome();

}  // namespace reports
