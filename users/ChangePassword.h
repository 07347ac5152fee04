#pragma once
// The "Change Password" window (registry name L_ChangePassword).
// Change of the signed-in login's own password (modal, from File > Change Password).
#include <QDialog>

class QLineEdit;
class QPushButton;

class ChangePassword : public QDialog {
    Q_OBJECT
public:
    explicit ChangePassword(QWidget* parent = nullptr);

    void Clear();
    // True when one of the three password boxes is empty (after its message).
    bool ChkBlankFields();
    void CmdSave_Click();
    void cmdClear_Click();
    void cmdExit_Click();

private:
    // The controls, reached by tests through their objectName.
    QLineEdit* txtFomCaption = nullptr;
    QLineEdit* txtUsrName = nullptr;
    QLineEdit* txtCurPass = nullptr;
    QLineEdit* txtNewPass = nullptr;
    QLineEdit* txtConfPass = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdExit = nullptr;
};
