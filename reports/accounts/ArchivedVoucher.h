#pragma once
// Ac_Rpt_Voucher0809: one voucher of the 2008-09 archived book, fed by its tbltransaction rows
// (MAINCODE, CTRLCODE, SUBCODE, VDATE, TYPE, DOCNO, entno, DOCDESC, CHEQUENO, DEBIT, CREDIT, Eby, SrNo).
//
//   report header "Title"      the heading and the report title
//   page header "Voucher"      type, document number and date of the voucher
//   page header "ColumnHeads"
//   detail "Line"              line number, codes, narration, cheque number, debit, credit
//   report footer "Totals"     debit and credit totals
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kAc_Rpt_Voucher0809 = "Ac_Rpt_Voucher0809";

std::unique_ptr<report::Document> make_ArchivedVoucher();

}  // namespace reports
