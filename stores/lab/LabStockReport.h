#pragma once
// Window "Item Ledger" (registry name rpt_LabStockReport), headed "LAB STOCK REPORT": for one
// laboratory item and a range of days, its stock voucher lines beside its daily consumption by the
// billed services that use it (document cr_LabStockReport, preview at 110 %). Reads only.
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

class LabStockReport : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit LabStockReport(QWidget* parent = nullptr);
    ~LabStockReport() override;

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ShowRpt(const QString& condition = QString()) override;
    report::ReportViewer* viewer() const { return CRViewer1; }
    report::Document* document() const { return report_.get(); }

protected:
    void AMButton_Click(int Index) override;

private:
    QComboBox* cmbItems;
    ui::DateBox* DtpFrom;
    ui::DateBox* DtpTo;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;  // cr_LabStockReport, made at the first showing
};
