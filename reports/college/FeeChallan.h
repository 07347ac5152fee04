#pragma once
// Clg_CHALAN: a fee challan, fed with one row per fee line carrying the challan's header columns (CiD,
// BA, sTNm, Crs, YR, RNO, Sssn, dUEdT, Eby, edate, SrNo, Vnu, Descr, amnt).
//
//   report header "Head"     heading, bank account, challan number, due date; student, course, year,
//                            roll number, session
//   page header "ColumnHeads"
//   detail "Line"            serial, venue, description, amount
//   report footer "Totals"   the total of the lines ("Total") and it in words ("Words"); entered by
//                            and on
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kClg_CHALAN = "Clg_CHALAN";

std::unique_ptr<report::Document> make_FeeChallan();

}  // namespace reports
