#pragma once
// Window "Item Ledger" (registry name rpt_Lab_SampleTaken), headed "LAB SAMPLES REPORT".
// The laboratory tests of outdoor vouchers with their sample state over voucher or sample dates,
// sampled, pending or all, narrowed by sampler, test and test group, one row per test or one line per
// laboratory number (document cr_Lab_SampleTaken, preview at 110 %). The report forms' frame:
// maximised, the viewer fitted to the window, styled buttons, Esc closes. Reads only.
#include <memory>

#include "platform/ui/SecondGenForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace ui {
class DateBox;
}

class SampleTakenReport : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit SampleTakenReport(QWidget* parent = nullptr);
    ~SampleTakenReport() override;

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ShowRpt(const QString& condition = QString()) override;
    report::ReportViewer* viewer() const { return CRViewer1; }

protected:
    void AMButton_Click(int Index) override;

private:
    QLabel* Label4;
    ui::DateBox* DtpFrom;
    ui::DateBox* DtpTo;
    QComboBox* CmbLogin;
    QComboBox* cmbService;
    QComboBox* CmbTestGroup;
    QGroupBox* Frame1;
    QRadioButton* optSearchSampleDate;
    QRadioButton* optSearchVcDate;
    QGroupBox* Frame2;
    QRadioButton* optSampleAllDonePending;
    QRadioButton* optSampleDone;
    QRadioButton* optSamplePending;
    QCheckBox* chkShowTestInLine;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;  // cr_Lab_SampleTaken, made at the first search
};
