#pragma once
// Window "Print Preview of   <number>" (registry name Srg_GRN_Show).
// A goods received note's receipt: the document GRNrecipt over the note's rows, for the note in
// core::session().PrintTransNo. A note printed before is announced and shows the reprint marker and
// the viewer's print button; a note never printed opens without them. The form shown reads
// PrintDirect nowhere: the first copy goes out through PrintReceipt, a private instance that prints
// one copy without a dialog and logs it "Printed" once it is out, leaving an open preview as it is.
#include <memory>

#include "platform/ui/FormBase.h"

namespace report {
class Document;
class ReportViewer;
}  // namespace report

class GrnReceiptPreview : public ui::FormBase {
    Q_OBJECT
public:
    explicit GrnReceiptPreview(QWidget* parent = nullptr);
    ~GrnReceiptPreview() override;

    void Form_Load() override;
    void Form_Resize() override {}
    // The window the main window's frame gives it: a receipt page across, within 1366 x 768.
    QSize sizeHint() const override { return QSize(900, 660); }
    void SelVc();

    enum class Outcome { None, Printed, Previewed, NothingToPrint, Failed };
    static Outcome LastOutcome;

    // The first copy of note recptNo straight to the print target; true when it went out.
    static bool PrintReceipt(double recptNo);

    double shownNumber() const { return number_; }
    const report::Document* document() const { return doc_.get(); }

private:
    report::ReportViewer* CRViewer1;
    double number_ = 0;
    bool direct_ = false;  // a private instance that prints its one copy
    std::unique_ptr<report::Document> doc_;
};
