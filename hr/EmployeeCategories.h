#pragma once
// Window "Employee Catagory" (registry name HR_EmpCat): adds employee categories to the HR lists and
// lists every row of them (the leave form's list rows too) in its grid.
#include "hr/HrEntryForm.h"
#include "hr/HrListStore.h"

class QLineEdit;

class EmployeeCategories : public HrEntryForm {
    Q_OBJECT
public:
    explicit EmployeeCategories(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void SaveEntery();
    void GridHead();
    void LdGrid();

protected:
    void Save() override;
    // "<<" and ">>" have no action on this form.
    void Previous() override {}
    void Next() override {}

private:
    hr::HrListStore store_;
    QLineEdit* txtCat;
    QLineEdit* TxtDesc;
};
