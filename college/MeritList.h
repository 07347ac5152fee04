#pragma once
// Window "Admission Merit List" (registry name Clg_Merit), opened modeless by the application entry's
// "Merit List". Shows the included applications in order of merit, narrowed by programme, form type,
// the login that entered them, MCAT eligibility and a range of the aggregate percentage, with or
// without the address; "Update" copies the qualification marks into the applications; "Export" writes
// the list as last shown to a spreadsheet. Not centred when it opens.
#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace report {
class ReportViewer;
}
namespace ui {
class AMButton;
}

class MeritList : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit MeritList(QWidget* parent = nullptr);
    ~MeritList() override;

    void Form_Load() override;
    void Form_Activate() override;
    void ShwReport();
    void LdLogin();
    void UpdMarks();
    void Command2_Click();  // "Export"

private:
    QComboBox* CmbCat;
    QComboBox* CmbFormType;
    QLabel* lblType;  // "Type", the counter of "Update"
    QComboBox* CmbLogin;
    QComboBox* cmbStatus;
    QLineEdit* txtFrm1;
    QLineEdit* txtFrm2;
    QCheckBox* ChkAddress;
    ui::AMButton* AMButton6;
    ui::AMButton* Command1;
    ui::AMButton* Command2;
    report::ReportViewer* CRViewer1;
};
