#pragma once
// Window of the form rpt_LabProgress (registry name rpt_LabProgress), headed "LAB PROGRESS"; it sets
// no caption of its own. The tests whose results were entered on a range of days, optionally of one
// test, with reporter, approver, their times, laboratory number, sample and voucher times, patient,
// referring doctor and ward (document cr_LabProgress, preview at 110 %). The report forms' frame.
// Reads only.
#include <memory>

#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QLabel;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace ui {
class DateBox;
}

class LabProgressReport : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit LabProgressReport(QWidget* parent = nullptr);
    ~LabProgressReport() override;

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ShowRpt(const QString& condition = QString()) override;
    report::ReportViewer* viewer() const { return CRViewer1; }

protected:
    void AMButton_Click(int Index) override;

private:
    QLabel* Label4;
    QComboBox* cmbService;
    ui::DateBox* DtpFrom;
    ui::DateBox* DtpTo;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;  // cr_LabProgress, made at the first search
};
