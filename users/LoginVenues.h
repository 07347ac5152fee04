#pragma once
// The "Update Login To" window (registry name L_Logins_To_Upd).
// The venues a login may sign in to ("Update Login To"): one check box per active venue, ticked for
// the venues the chosen login has; the save replaces the login's venue rows with the ticked ones in one
// transaction. Opened modally from the login accounts form.
#include <QList>

#include "platform/ui/FormBase.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class LoginVenues : public ui::FormBase {
    Q_OBJECT
public:
    explicit LoginVenues(QWidget* parent = nullptr);

    void Form_Load() override;
    void LoadChkBox();
    void LdLoginTo();
    void ClearChkBoxes();
    void SaveLoginTo();

private:
    // The controls, reached by tests through their objectName.
    QComboBox* CmbLogin = nullptr;
    QPushButton* CmdFind = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* frameMenu = nullptr;
    QPushButton* Command1 = nullptr;

    QList<QCheckBox*> chkmenu_;
};
