#pragma once
// Window "STOCK DATE WISE" (registry name STR_RPT_CurStockDateWise): a store's items with their
// stock and value at the start of a range of days and what came in and went out within it.
#include <memory>

#include "platform/ui/SecondGenForm.h"

class QComboBox;

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace ui {
class DateBox;
}

class PeriodStock : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit PeriodStock(QWidget* parent = nullptr);
    ~PeriodStock() override;

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;

protected:
    void AMButton_Click(int Index) override;

private:
    void ShowRpt();

    QComboBox* CmbStore;
    ui::DateBox* DtpFrom;
    ui::DateBox* DtpTo;
    report::ReportViewer* CRViewer1;
    std::unique_ptr<report::Document> report_;  // made at the first search, kept for the form's life
};
