#include "reports/accounts/ArchivedPeriodTrialBalance.h"

#include "reports/accounts/ArchivedTrialBalance.h"

namespace reports {

std::unique_ptr<report::Document> make_ArchivedPeriodTrialBalance() { return trialBalanceDocument(kAc_Rpt_TrailBal); }

}  // namespace reports
