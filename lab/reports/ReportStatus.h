#pragma once
// Window "Report Status Change" (registry name frmLabReportStatus), modal, of its own size.
// A laboratory number looked up lists its voucher's services; a chosen service shows who entered and
// who approved its result, and "Update Status" withdraws that approval in an open year so the test
// can be corrected and approved again. The report forms' frame: styled buttons, Esc closes.
#include <QString>

#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class AMButton;
}

class ReportStatus : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit ReportStatus(QWidget* parent = nullptr);

    void Form_Load() override;
    // Works on the loaded form while it is hidden: the menu command calls it after the close.
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void BillGrid();
    void FndBill(double billNo);
    void txtLabNo_KeyPress(int KeyAscii);

private:
    void ClearStatus();
    void FndStatus(const QString& labNo, const QString& service);
    void cmdUpdate_Click();

    QLabel* lblFormCaption;
    QLineEdit* txtLabNo;
    QLineEdit* txtBillNo;
    QLineEdit* txtPatientID;
    QLineEdit* txtPatientInfo;
    QLineEdit* txtEby;
    QLineEdit* txtApprBy;
    QComboBox* cmbService;
    ui::AMButton* cmdUpdate;
};
