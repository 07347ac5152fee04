#pragma once
// Ac_Rpt_OthLedger: the ledger of one account of an archived book, fed by its LedgerMaster rows
// (AmntDb, AmntCrt, Nrtn, Dtd, DcNo, SrNO, Status; ClndCod, ClnNAME and Op the same on every row).
//
//   report header "Title"      the heading and the report title
//   page header "Account"      the account code, name and opening balance
//   page header "ColumnHeads"
//   group by date then serial  (one row each: the lines in that order)
//   detail "Line"              date, reference, narration, debit, credit, running balance
//   report footer "Totals"     debit and credit totals and the closing balance
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kAc_Rpt_OthLedger = "Ac_Rpt_OthLedger";

std::unique_ptr<report::Document> make_ArchivedLedger();

}  // namespace reports
