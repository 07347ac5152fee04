#pragma once
// Clg_FrmRecving: the receipt slip of a filled application form received, fed with rows of
// Clg_ProspSale (every column); one slip per row.
//
//   report header "Head"   the heading
//   detail "Slip"          receipt and form number, date, applicant, phone, programme, source, mode
//                          and number, due, paid, balance, entered by
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kClg_FrmRecving = "Clg_FrmRecving";

std::unique_ptr<report::Document> make_FormReceivingSlip();

}  // namespace reports
