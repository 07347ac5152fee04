#pragma once
// Ac_Rpt_TrialBalOTH: the trial balance of an archived book, fed by its tblsubcode rows with a balance
// (MAINCODE, CONTROLCODE, SUBCODE, SUBCODEDESC, CurBal debit positive, MndES, CntrlDesc).
//
//   report header "Title"      the heading and the report title
//   page header "ColumnHeads"
//   group MndES                header "MainHead", footer "MainFoot" with the main code's debit and credit
//   group CntrlDesc            header "ControlHead"
//   group by the account code  (one row each)
//   detail "Account"           code, name, debit (a positive balance), credit (a negative one)
//   report footer "Totals"     all debits and all credits
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kAc_Rpt_TrialBalOTH = "Ac_Rpt_TrialBalOTH";

std::unique_ptr<report::Document> make_ArchivedTrialBalance();
// The same layout under another document name (the period trial balance feeds it CurBal as the
// period's debits less its credits).
std::unique_ptr<report::Document> trialBalanceDocument(const QString& name);

}  // namespace reports
