#pragma once
// Window "Leave Approval By DA" (registry name FrmDaAppr), opened from the approval desk of the
// director of administration: every forwarded leave request, any number of them ticked, one decision
// "Approve" or "NOT Approve" with one remark for all ticked ones. Decided requests leave the list.
#include <vector>

#include "hr/LeaveStore.h"
#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class LeaveApproval : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit LeaveApproval(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GridHead();
    void LdVcforApproval();
    void CheckAll(int on);
    void CheckRow(int row);

private:
    void AMButton2_Click();
    void Check1_Click();
    void Check2_Click();

    hr::LeaveStore store_;
    QLabel* lblHeading;
    QComboBox* cmbStatus;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QLineEdit* txtRemarks;
    ui::AMButton* AMButton2;
};
