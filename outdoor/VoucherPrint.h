#pragma once
// How every form prints or shows an outdoor voucher through VoucherPreview and its slip document
// crVouchers, so the slip settings are written once:
//   first slip:  FirstCopyCaption shown; SecondCopyCaption, HiddenObjectA, HiddenObjectB hidden
//   second slip: SecondCopyCaption shown; FirstCopyCaption, HiddenObjectA, HiddenObjectB hidden
// The document is one instance for the run: an object a caller does not set keeps the state the
// previous print or view left (reports/outdoor/VoucherSlip.h gives the first states).
//
//   registration fee:      PrintVoucherSlips(serial, true, PowerUser::Unchanged);
//   counter, medicine:     PrintVoucherSlips(serial, !billed);
//   other voucher forms:   PrintVoucherSlips(serial, true);
//   camp voucher:          PrintVoucherSlips(serial, true, PowerUser::Hide, Camp::Show);
//                          (the camp heading is hidden again after its slips: no later print shows it)
//   desk, reports, cancellations: PreviewVoucher(serial);   voucher reports' View Voucher: ViewVoucher(serial);
//   voucher reports' Command1:    ShowVoucherForm();
#include <QWidget>

class VoucherPreview;

namespace outdoor {

enum class Slip { First, Second };
enum class PowerUser { Hide, Unchanged };  // what the print does with PowerUserObject
enum class Camp { Unchanged, Show };       // Show: CampObject on these slips only, hidden afterwards

// The objects of a slip on the shared document.
void SetSlip(Slip slip);

// One slip straight to the print target: its objects, PrintVcSrNo = serial, PrintDirect = 1, the
// form shown and unloaded. False when nothing was printed (the form has said why).
bool PrintSlip(double serial, Slip slip, PowerUser powerUser = PowerUser::Hide, Camp camp = Camp::Unchanged);
// The first slip when twoCopies, then the second slip (the one printed in every case). Stops after a
// slip that did not print, so a failure is reported once.
bool PrintVoucherSlips(double serial, bool twoCopies, PowerUser powerUser = PowerUser::Hide,
                       Camp camp = Camp::Unchanged);

// A preview with both copy captions hidden (doctor's desk, voucher reports, cancellation forms).
VoucherPreview* PreviewVoucher(double serial);
// The voucher reports' "View Voucher": for a power user HiddenObjectA, HiddenObjectB and
// FirstCopyCaption hidden and PowerUserObject shown; for anyone else both captions and
// PowerUserObject hidden.
VoucherPreview* ViewVoucher(double serial);
// Shows the form with whatever serial, mode and objects were set last; the open preview comes
// forward unchanged.
VoucherPreview* ShowVoucherForm();
// Closes the form now, so the next show loads it again.
void UnloadVoucherForm();

}  // namespace outdoor
