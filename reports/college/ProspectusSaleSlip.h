#pragma once
// Clg_Prospectus: the receipt slip of a prospectus sold (or a form received), fed with rows of
// Clg_ProspSale (every column); one slip per row.
//
//   report header "Head"   the heading
//   detail "Slip"          receipt number, date, sale point, form number, name, programme, type,
//                          amount in figures ("Amnt") and words ("Words"), entered by
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kClg_Prospectus = "Clg_Prospectus";

std::unique_ptr<report::Document> make_ProspectusSaleSlip();

}  // namespace reports
