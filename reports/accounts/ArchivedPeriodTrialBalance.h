#pragma once
// Ac_Rpt_TrailBal: a trial balance fed by any rows of MAINCODE, CONTROLCODE, SUBCODE, SUBCODEDESC,
// MndES, CntrlDesc and CurBal (debit positive): the archived book's layout (ArchivedTrialBalance.h),
// accounts grouped by main and control description, a debit and a credit column, the totals, the
// title given.
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kAc_Rpt_TrailBal = "Ac_Rpt_TrailBal";

std::unique_ptr<report::Document> make_ArchivedPeriodTrialBalance();

}  // namespace reports
