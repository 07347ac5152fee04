#include "reports/accounts/Ac_Rpt_TrailBal.h"

#include "reports/accounts/Ac_Rpt_TrialBalOTH.h"

namespace reports {

std::unique_ptr<report::Document> make_Ac_Rpt_TrailBal() { return trialBalanceDocument(kAc_Rpt_TrailBal); }

}  // namespace reports
