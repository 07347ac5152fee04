#pragma once
// Window "Master Roster" (registry name Hr_MstrRoster): an employee's roster of four weeks, one free
// text per day, Monday to Sunday. Enter in the code box finds the employee; "<<" and ">>" page through
// the saved rosters (past the last to key 0), which cannot be changed.
#include <array>

#include "hr/EmployeeStore.h"
#include "hr/HrEntryForm.h"
#include "hr/RosterStore.h"

class QLineEdit;

class MasterRoster : public HrEntryForm {
    Q_OBJECT
public:
    explicit MasterRoster(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void FndNavMain(const QVariant& key) override;
    void FndEmp(double code);
    void SaveRoster();

protected:
    void Save() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void txtempcode_Enter();

    hr::EmployeeStore employees_;
    hr::RosterStore store_;
    QLineEdit *txtempcode, *txtempname, *txtdesig, *txtEmpAutoID;
    std::array<QLineEdit*, 28> days_{};  // txtW11 ... txtW47, week by week
};
