#pragma once
// Window "Print Preview of Bill # <serial>" (registry name Rpt_Voucher).
// The voucher print: shows or prints any outdoor voucher through the slip document crVouchers. It has
// no inputs of its own: the caller sets the document's switchable objects, core::session().PrintVcSrNo (the
// serial) and core::session().PrintDirect (1 = one copy straight to the print target, else a preview), then
// shows the form (modeless, by the form registry). Everything happens while the form loads: a direct
// print is done when the show returns, and the caller unloads the form; a preview stays open, and
// showing the form again while it is open only brings it forward with the voucher it shows.
// outdoor/VoucherPrint.h holds that sequence for the callers.
#include <QString>
#include <memory>

#include "platform/ui/FormBase.h"

namespace report {
class Document;
class ReportViewer;
}  // namespace report

class VoucherPreview : public ui::FormBase {
    Q_OBJECT
public:
    explicit VoucherPreview(QWidget* parent = nullptr);
    ~VoucherPreview() override;

    void Form_Load() override;
    void Form_Resize() override {}
    // The query, the binding and the print or preview.
    void SelVc();

    // What the latest load of the form did, whichever instance it was.
    enum class Outcome { None, Printed, Previewed, NothingToPrint, Failed };
    static Outcome LastOutcome;

    // The serial this form was loaded with.
    double shownSerial() const { return serial_; }

private:
    report::ReportViewer* CRViewer1;
    double serial_ = 0;
    std::unique_ptr<report::Document> preview_;  // what the viewer shows, apart from the shared slip
};
