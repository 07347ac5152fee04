#pragma once
// The "Login's Information" window (registry name L_Logins): the administrator's form for login accounts.
// The administrator's form for login accounts ("Login's Information"): a new login with its password
// and first venue, the update of a login's password, disabled mark and voucher permissions, and the
// menu and report rights of either, ticked on two pages built from the main window's menu entries
// (menuname). It also frees a login's session mark, rebuilds menuname ("Enter All Menu"), makes a
// printed document printable as an original again, and opens the venue, special-rights and
// workstation-rights forms.
//
// Each save writes its rows in one transaction. A stored password is never shown: the password box of
// the Update tab is for a new password, and an update with the box empty keeps the stored one.
#include <QList>
#include <QString>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace ui {
class AMButton;
}

class LoginAccounts : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit LoginAccounts(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearNewLogin();
    void GenerateID() override;
    void UpdClear();
    void FndLogDetail();

    // The rights pages.
    void LoadChkBox();
    void LoadChkBoxREPORT();
    // Writes one LoginRights row per ticked check box of the form (menu, report and the three
    // permission boxes), all with one save number; the caller's transaction holds them.
    void SaveRights(const QString& login);
    void ClearChkBoxes();
    void Selection(short value);

    // The buttons.
    void CmdLoginSave_Click();
    void UpdLogin_Click();
    void AMButton3_Click();        // Enable Login
    void AMButton5_Click();        // Enable Printing
    void CmdEnterMenuALl_Click();  // Enter All Menu
    void ShowMenuPage();
    void ShowReportPage();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    // The controls, reached by tests through their objectName.
    QTabWidget* LoginTab = nullptr;
    // New Login
    QLineEdit* txtLoginID = nullptr;
    QLineEdit* txtLoginName = nullptr;
    QLineEdit* txtNewPass = nullptr;
    QLineEdit* txtConfPass = nullptr;
    QComboBox* CmbSrvType = nullptr;
    ui::AMButton* CmdLoginSave = nullptr;
    ui::AMButton* cmdLoginClear = nullptr;
    // Update Login
    QComboBox* CmbLogin = nullptr;
    QLineEdit* txtPassword = nullptr;
    QComboBox* cmbDisable = nullptr;
    QLineEdit* TxtRegOn = nullptr;
    QCheckBox* ChkCashVc = nullptr;
    QCheckBox* chkBilled = nullptr;
    QCheckBox* chkBilledMulti = nullptr;
    ui::AMButton* UpdLogin = nullptr;
    ui::AMButton* UpRefresh = nullptr;
    ui::AMButton* AMButton4 = nullptr;
    ui::AMButton* AMButton6 = nullptr;
    ui::AMButton* AMButton3 = nullptr;
    ui::AMButton* CmdEnterMenuALl = nullptr;
    // Outside the tabs
    QLineEdit* Text1 = nullptr;
    ui::AMButton* AMButton5 = nullptr;
    QRadioButton* OptMenu = nullptr;
    QRadioButton* OptRpt = nullptr;
    QLabel* lblTitle = nullptr;
    QFrame* frameMenu = nullptr;
    QFrame* frameReport = nullptr;
    ui::AMButton* AMButton1 = nullptr;  // Select All
    ui::AMButton* AMButton2 = nullptr;  // Deselect All

    void openRightsForm(const QString& name);
    void fillLogins();
    void showPassword(bool visible);
    QCheckBox* addBox(QFrame* page, const QString& array, int index, const QString& caption, bool reports);

    QList<QCheckBox*> chkmenu_;
    QList<QCheckBox*> ChkReport_;
};
