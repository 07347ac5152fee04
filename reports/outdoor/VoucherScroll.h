#pragma once
// CashDeposit: the voucher scroll, one voucher per line, fed by Rpt_CashDpst with its rows (the scroll's
// query, so its fields are that query's column names) and its title.
//
// Three bands the form switches by name:
//   kScrollDetail     the voucher with its details (corporate, disease, condition, status, comment)
//   kScrollBrief      the voucher's line alone, shown instead of kScrollDetail when details are off
//   kScrollTokenType  the voucher's token type and location, under its line
// Totals at the end: vouchers, grand total, cash and credit.
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCashDeposit = "CashDeposit";
inline constexpr const char* kScrollDetail = "VoucherDetail";
inline constexpr const char* kScrollBrief = "VoucherLine";
inline constexpr const char* kScrollTokenType = "TokenType";

std::unique_ptr<report::Document> make_VoucherScroll();

}  // namespace reports
