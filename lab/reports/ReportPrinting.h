#pragma once
// Window "Report Printing" (registry name frmLabReportPrinting), headed "REPORT PRINTING".
// A laboratory number looked up lists every service of its voucher with who reported, approved and
// printed it; "View Lab No" previews the approved results of the number, "&Print Lab No" prints them
// and stamps the printed lines, a double-click prints one approved test, stamps and logs it. The
// report forms' frame: maximised, styled buttons, Esc closes.
#include <QString>
#include <vector>

#include "lab/reports/ReportPrintStore.h"
#include "platform/ui/SecondGenForm.h"

class QLabel;
class QLineEdit;

namespace ui {
class AMButton;
class FlexGrid;
}

class ReportPrinting : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit ReportPrinting(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void BillGrid();
    void FndBill(double billNo);
    void txtLabNo_KeyPress(int KeyAscii);

    double selectedReportId() const { return SelReportID; }

private:
    void AMButton4_Click();
    void cmdPrintLabo_Click();
    void FgridBill_DblClick();
    void CmdPrint_Click();

    std::vector<lab::VoucherService> bill_;  // the grid's service rows, in order
    double SelReportID = 0;

    QLabel* lblFormCaption;
    QLineEdit* txtLabNo;
    QLineEdit* txtBillNo;
    QLineEdit* txtPatientID;
    QLineEdit* txtPatientInfo;
    ui::FlexGrid* FgridBill;
    ui::AMButton* CmdPrint;
};
