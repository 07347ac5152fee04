#pragma once
// Window "Bill Report" (registry name rpt_PurPrint), headed "PURCHASE PRINT": one stored purchase
// order in the report viewer (document Cr_PurPrint, 100 %), from which it is printed. The entry form's
// PRINT shows the order whose number it holds; here another number can be typed and shown. Reads only.
#include "platform/ui/SecondGenForm.h"

class QLabel;
class QLineEdit;

namespace report {
class ReportViewer;
}

class PurchaseOrderPrint : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit PurchaseOrderPrint(QWidget* parent = nullptr);
    ~PurchaseOrderPrint() override;

    void Form_Load() override;
    void Form_Activate() override;
    Q_INVOKABLE void Clear() override;
    void ShwReport(double number);

protected:
    void AMButton_Click(int Index) override;

private:
    void search();
    QLabel* lblTitle;
    QLineEdit* txtBillNo;
    report::ReportViewer* CRViewer1;
};
