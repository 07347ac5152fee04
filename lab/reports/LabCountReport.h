#pragma once
// Window "Lab Count Report" (registry name rpt_LabCount): billed services counted per service over
// voucher dates (document Cr_Lab_Count, preview at 110 %), narrowed by patient number, service type
// and service. Its mode, ReportFrom, outlives the window: "Lab" (set by the results report) offers the
// laboratory types only, requires one and shows 0 as amount; anything else counts every enabled type
// with amounts less discounts. A first-generation form that does not close on Esc. Reads only.
#include <memory>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace ui {
class DateBox;
class AMButton;
}  // namespace ui

class LabCountReport : public ui::FirstGenForm {
    Q_OBJECT
    Q_PROPERTY(QString ReportFrom READ reportFrom WRITE setReportFrom)
public:
    explicit LabCountReport(QWidget* parent = nullptr);
    ~LabCountReport() override;

    // Kept for the program's run, whether the window is open or not.
    static QString reportFrom();
    static void setReportFrom(const QString& mode);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ShowRpt(const QString& condition = QString()) override;

private:
    bool labMode() const;
    void fillServices();

    ui::DateBox* D1;
    ui::DateBox* D2;
    QLineEdit* txtHistoryNo;
    QComboBox* CmbLogin;
    QComboBox* CmbSrvType;
    QComboBox* cmbService;
    ui::AMButton* AMButton1;
    ui::AMButton* AMButton2;
    ui::AMButton* AMButton;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;  // Cr_Lab_Count, made at the first search
};
