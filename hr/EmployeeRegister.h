#pragma once
// Window "Employee's Information" (registry name HR_Employee): the employee register. Adds an
// employee with personal data, department, designation, contract, salary and duty hours, the three
// marks, the leave entitlements with their codes, transport, gender and a photo; "<<" and ">>" show
// saved employees, which cannot be changed.
#include <QLabel>
#include <QString>

#include "hr/EmployeeStore.h"
#include "hr/HrEntryForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ui {
class DateBox;
}

// The photo box: shows the picture scaled to the box; a click asks for a file.
class PhotoBox : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool hasPhoto READ hasPhoto)
public:
    explicit PhotoBox(QWidget* parent = nullptr);
    // Loads the picture of that file; false (and an empty box) when it cannot be read.
    bool load(const QString& path);
    void clearPhoto();
    bool hasPhoto() const { return !photo_.isNull(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void showScaled();
    QPixmap photo_;
};

class EmployeeRegister : public HrEntryForm {
    Q_OBJECT
public:
    explicit EmployeeRegister(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void FndNavMain(const QVariant& key) override;
    void SaveEmployee();

protected:
    void Save() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void Image1_Click();
    void txtEmpIDS_Enter();
    hr::Employee onScreen() const;

    hr::EmployeeStore store_;
    QString picPath_;  // the photo chosen for the next save
    QLineEdit *txtEmpCode, *txtEname, *txtFat, *txtPhone, *txtMob, *txtNIC, *txtAdd, *txtSalary, *txtDutyHrs;
    QLineEdit *TXTcSL, *TxtErnLv, *txtSkL;
    QComboBox *Cmbsodo, *CmbCont, *CmbDept, *CmbDesig, *CmbTrans, *CmbGend, *cmbCs, *CmbErn, *CmbSic;
    QCheckBox *ckovtime, *chkexec, *chksift;
    ui::DateBox* DOJ;
    PhotoBox* Image1;
};
