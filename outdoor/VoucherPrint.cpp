#include "outdoor/VoucherPrint.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QPointer>

#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherPreview.h"
#include "platform/report/Document.h"
#include "platform/ui/FormRegistry.h"
#include "reports/outdoor/VoucherSlip.h"

namespace outdoor {

namespace {

report::Document& slipDoc() { return reports::voucherSlip(); }

// A direct print needs no window: loading the form prints. Its own instance, so an open preview is
// neither brought forward in its place (which would print nothing) nor closed.
bool printNow() {
    VoucherPreview::LastOutcome = VoucherPreview::Outcome::None;
    {
        VoucherPreview form;
        form.Load();
    }
    return VoucherPreview::LastOutcome == VoucherPreview::Outcome::Printed;
}

}  // namespace

void SetSlip(Slip slip) {
    report::Document& d = slipDoc();
    d.setSuppress("FirstCopyCaption", slip != Slip::First);
    d.setSuppress("SecondCopyCaption", slip != Slip::Second);
    d.setSuppress("HiddenObjectA", true);
    d.setSuppress("HiddenObjectB", true);
}

bool PrintSlip(double serial, Slip slip, PowerUser powerUser, Camp camp) {
    SetSlip(slip);
    if (powerUser == PowerUser::Hide) slipDoc().setSuppress("PowerUserObject", true);
    if (camp == Camp::Show) slipDoc().setSuppress("CampObject", false);
    core::session().PrintVcSrNo = serial;
    core::session().PrintDirect = 1;
    return printNow();
}

bool PrintVoucherSlips(double serial, bool twoCopies, PowerUser powerUser, Camp camp) {
    // The camp heading belongs to the camp voucher's slips only: hidden again once they are printed
    // (or have failed), so no later voucher of the run carries it.
    struct CampHeading {
        bool shown;
        ~CampHeading() {
            if (shown) slipDoc().setSuppress("CampObject", true);
        }
    } heading{camp == Camp::Show};
    if (twoCopies) {
        QCoreApplication::processEvents();
        core::WaitLoop();
        if (!PrintSlip(serial, Slip::First, powerUser, camp)) return false;
    }
    QCoreApplication::processEvents();
    core::WaitLoop();
    return PrintSlip(serial, Slip::Second, powerUser, camp);
}

VoucherPreview* PreviewVoucher(double serial) {
    slipDoc().setSuppress("FirstCopyCaption", true);
    slipDoc().setSuppress("SecondCopyCaption", true);
    core::session().PrintVcSrNo = serial;
    core::session().PrintDirect = 0;
    return ShowVoucherForm();
}

VoucherPreview* ViewVoucher(double serial) {
    report::Document& d = slipDoc();
    if (core::session().IsPwrUser == 1) {
        d.setSuppress("HiddenObjectA", true);
        d.setSuppress("HiddenObjectB", true);
        d.setSuppress("FirstCopyCaption", true);
        d.setSuppress("PowerUserObject", false);
    } else {
        d.setSuppress("SecondCopyCaption", true);
        d.setSuppress("FirstCopyCaption", true);
        d.setSuppress("PowerUserObject", true);
    }
    core::session().PrintVcSrNo = serial;
    core::session().PrintDirect = 0;
    return ShowVoucherForm();
}

VoucherPreview* ShowVoucherForm() {
    if (core::session().PrintDirect == 1) {
        printNow();
        return nullptr;
    }
    return qobject_cast<VoucherPreview*>(ui::FormRegistry::open("Rpt_Voucher"));
}

void UnloadVoucherForm() {
    QPointer<QWidget> w = ui::FormRegistry::instance("Rpt_Voucher");
    if (!w) return;
    auto* form = qobject_cast<ui::FormBase*>(w.data());
    QPointer<QMdiSubWindow> sub = form ? form->mdiWindow() : nullptr;
    if (form) form->Unload();
    else w->close();
    // A closed window is deleted later; the next show must find no instance and load afresh.
    if (sub) delete sub.data();
    else if (w) delete w.data();
}

}  // namespace outdoor
