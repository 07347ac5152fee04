#pragma once
// The surgical store's printouts (its report folder, SrgRptPath):
//  - "S_TrnasRecipt.rpt": a voucher's receipt over v_transdetail, reading its own rows (selected by
//    Trans_ID): the header, one line per medicine, the totals;
//  - "GRNrecipt": a goods received note's receipt, fed the note's rows of v_grndetail; its reprint
//    marker is the item "ReprintMark";
//  - "S_Grn_Detail.rpt": the goods received lines a report form hands it (rows of v_grndetail).
//  - "Srg_PndDemand": demand lines with the quantities demanded, to purchase, received and still
//    pending (to purchase less received), under the title each run gives it.
//  - "Srg_CurStock": every row of the item master, medicines and the other items that share it, with
//    the stock in hand (opening plus current stock).
//  - "Srg_LedgerItem": one medicine's ledger rows (item_ledger) in ledger order: serial, date,
//    document, kind, quantity, sign letter, unit, opening balance and the balance after the row.
//  - "S_Trans_Detail.rpt": the voucher or requisition lines a report form hands it (rows of
//    v_transdetail), under the title it is given, with the total amount.
//  - "S_Dept_Trans_Detail.rpt": the same lines as they read their own rows of v_transdetail under a
//    record selection (the report control's), titled by the control's window.
// Item names: "fld<column>" for the fields, "Pending" for the pending quantity, "Name" and "InHand"
// in the stock list.
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kS_TrnasRecipt = "S_TrnasRecipt.rpt";
inline constexpr const char* kGRNrecipt = "GRNrecipt";
inline constexpr const char* kGRNReprintMark = "ReprintMark";
inline constexpr const char* kS_Grn_Detail = "S_Grn_Detail.rpt";
inline constexpr const char* kSrg_PndDemand = "Srg_PndDemand";
inline constexpr const char* kSrg_CurStock = "Srg_CurStock";
inline constexpr const char* kSrg_LedgerItem = "Srg_LedgerItem";
inline constexpr const char* kS_Trans_Detail = "S_Trans_Detail.rpt";
inline constexpr const char* kS_Dept_Trans_Detail = "S_Dept_Trans_Detail.rpt";

std::unique_ptr<report::Document> make_SurgicalVoucherReceipt();
std::unique_ptr<report::Document> make_SurgicalGrnReceipt();
std::unique_ptr<report::Document> make_SurgicalGrnLines();
std::unique_ptr<report::Document> make_SurgicalPendingDemands();
std::unique_ptr<report::Document> make_SurgicalCurrentStock();
std::unique_ptr<report::Document> make_SurgicalItemLedger();
std::unique_ptr<report::Document> make_SurgicalTransactionLines();
std::unique_ptr<report::Document> make_SurgicalDeptTransactionLines();

}  // namespace reports
