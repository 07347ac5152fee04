#pragma once
// crVouchers: the slip of one outdoor voucher, printed or previewed by VoucherPreview for every outdoor
// voucher of the program. Its rows are the voucher print's query, one per voucher line, so its fields
// are that query's column names.
//
// Six objects are switched by the callers and the print form:
//   FirstCopyCaption   "Office Copy"  - the first slip of a two-copy print
//   SecondCopyCaption  "Patient Copy" - the second slip, the one every print gives
//   PowerUserObject    who issued the voucher and the doctor's commission - power users only
//   CampObject         "GYNAE CAMP" heading - shown on the camp voucher's slips, hidden after them
//   HiddenObjectA      the voucher's status and cancellation marks - hidden by every printing caller
//   HiddenObjectB      the billed number, comment and cancel reason - as HiddenObjectA
// All six start hidden: until a caller of the run shows one, no slip carries it.
#include <QStringList>
#include <memory>

#include "platform/report/Document.h"

namespace reports {

inline constexpr const char* kCrVouchers = "crVouchers";

// A new instance with every object in its first state (hidden).
std::unique_ptr<report::Document> make_VoucherSlip();

// The one instance of the run, whose object states carry from one print or view to the next.
report::Document& voucherSlip();

// The six switchable objects by name.
const QStringList& voucherSlipObjects();

// A new instance showing the switchable objects as `from` shows them, with a copy of its rows: what a
// preview keeps, so later prints through the shared instance leave an open preview as it was.
std::unique_ptr<report::Document> snapshotOf(const report::Document& from);

}  // namespace reports
