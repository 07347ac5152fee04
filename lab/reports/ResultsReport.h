#pragma once
// Window "Item Ledger" (registry name rpt_Lab_Results), headed "LAB REPORT RESULTS".
// The sampled tests over sample or result dates, resulted, pending or all, narrowed by the login that
// saved the result, the test, the test group and the ward: a summary (cr_Lab_Results), one row per
// result line (cr_Lab_ResultsDetail) or one line per test with its results joined
// (cr_Lab_ResultInLine), previewed at 110 %. "Result Cout" opens the count report in its laboratory
// mode. The report forms' frame. Reads only.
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

class ResultsReport : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit ResultsReport(QWidget* parent = nullptr);
    ~ResultsReport() override;

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ShowRpt(const QString& condition = QString()) override;

protected:
    void AMButton_Click(int Index) override;

private:
    QLabel* Label4;
    ui::DateBox* DtpFrom;
    ui::DateBox* DtpTo;
    QGroupBox* Frame1;
    QRadioButton* optSearchSampleDate;
    QRadioButton* optSearchRsDate;
    QGroupBox* Frame2;
    QRadioButton* optResultPending;
    QRadioButton* optResultDone;
    QRadioButton* optSampleAllDonePending;
    QComboBox* CmbLogin;
    QComboBox* cmbService;
    QComboBox* CmbTestGroup;
    QComboBox* CmbWards;
    QCheckBox* chkShowTestInLine;
    QCheckBox* chkResultInLine;
    report::ReportViewer* CRViewer1;
    // One of each layout, made when a search first needs it.
    std::unique_ptr<report::Document> summary_, detail_, inline_;
};
