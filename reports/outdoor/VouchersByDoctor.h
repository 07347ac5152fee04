#pragma once
// "VouchersDrDept.rpt": the outdoor vouchers of the view v_vouchers, grouped by their doctor, with the
// doctor's count and amounts and the totals of all. The report reads its own rows (the statement in
// its parameter kOwnData); the form that runs it narrows them with its record selection and gives it
// its title.
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kVouchersDrDeptRpt = "VouchersDrDept.rpt";

std::unique_ptr<report::Document> make_VouchersByDoctor();

}  // namespace reports
