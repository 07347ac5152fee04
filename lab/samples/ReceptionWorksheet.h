#pragma once
// Window "Lab Reception" (registry name rpt_LabDept).
// The reception worksheet of one laboratory number (document Cr_LabDept): per test sampled under the
// number its parameters by head and priority, with the patient, the voucher serial, the sampler, the
// sample time and the ward. Only sample taking opens it, through ShowRpt: print flag -1 prints one
// copy straight to the print target and closes the window; any other flag previews at 110 %. The
// report forms' frame: maximised, the viewer fitted to the window at every resize, styled buttons,
// Esc closes wherever the focus is. "Search" and "CLEAR" change nothing.
#include <memory>

#include "platform/ui/SecondGenForm.h"

class QLabel;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

class ReceptionWorksheet : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit ReceptionWorksheet(QWidget* parent = nullptr);
    ~ReceptionWorksheet() override;

    void Form_Load() override;
    Q_INVOKABLE void Clear() override {}
    // Errors are logged and shown here; the caller carries on.
    void ShowRpt(double labNo, int printFlag);
    report::ReportViewer* viewer() const { return CRViewer1; }

    // The worksheet form, opened (and so shown) when it is not open.
    static ReceptionWorksheet* open();

protected:
    void AMButton_Click(int Index) override;

private:
    QLabel* Label4;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;  // Cr_LabDept, made at the first ShowRpt
};
