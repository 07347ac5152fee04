#pragma once
// Window "Client's Information" (registry name B_Clients).
// The surgical store's parties: suppliers, clients (the demanding departments) and patients, rows of
// Supplier known by their names. A new party is typed and saved; with "N&avigation" ticked a saved one
// is chosen by name and shown. Parties are never changed here ("Update" says "Comming Soon").
#include <QAbstractButton>  // FormBase.h holds a QPointer to one

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class SurgicalParties : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit SurgicalParties(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void FndSupl();
    void Updinfo();
    void SaveNew();

private:
    void Check1_Toggled(bool on);
    void AMButton1_Click();

    QLineEdit* Text1;
    QComboBox* Combo1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QComboBox* Combo2;
    QCheckBox* Check1;
    QAbstractButton* AMButton1;
    QAbstractButton* AMButton2;
};
