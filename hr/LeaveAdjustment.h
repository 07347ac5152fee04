#pragma once
// Window "Leave Adjustment" (registry name HR_LeaveAdjust): HR records an employee's leave request.
// Enter in the code box shows the employee with the casual, sick and earned entitlement, the days
// already approved and the balance; the request is saved as "Forward" for the director of
// administration. "<<" and ">>" page through the saved requests (past the last to key 0).
#include "hr/EmployeeStore.h"
#include "hr/HrEntryForm.h"
#include "hr/LeaveStore.h"

class QComboBox;
class QLineEdit;

namespace ui {
class DateBox;
}

class LeaveAdjustment : public HrEntryForm {
    Q_OBJECT
public:
    explicit LeaveAdjustment(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void FndNavMain(const QVariant& key) override;
    void FndNoDays();
    void BalanceLeaves();
    void ClearLeaves();
    void FndEmp(double code);
    double FndAvailDays(const QString& leaveType, double code) const;
    void SaveLvAdj();

protected:
    void Save() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void txtempcode_Enter();

    hr::EmployeeStore employees_;
    hr::LeaveStore store_;
    QLineEdit *txtempcode, *txtempname, *txtdesig, *txtEmpAutoID;
    QLineEdit *txtCsEnt, *txtCsAv, *txtCsBal, *txtSkEn, *txtSkAv, *txtSkBl, *txtErEn, *txtAvEr, *txtErBal;
    QComboBox *cmbYear, *CmbAdjType, *CmbLeavType;
    ui::DateBox *df, *DT, *DAP;
    QLineEdit *txtDays, *txtRemark, *TXTstatus;
};
