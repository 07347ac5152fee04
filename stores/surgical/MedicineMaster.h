#pragma once
// Window "Medicine Information" (registry name Srg_Medicine).
// The surgical store's medicine master: a new medicine is typed and saved under the next number
// ("Save"); with "N&avigation" ticked a saved one is chosen by name and its prices and stock figures
// are updated ("Update"); the rename panel renames a medicine found by its number in the medicine
// table and in the note and voucher lines. Enter acts only in the rename panel's number box.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one
#include <QString>
#include <optional>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;

class MedicineMaster : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit MedicineMaster(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GenerateID() override;
    // 1 (after the notice) when a new medicine's entry is incomplete, else 0.
    int ChkEntry();
    void NavigateItem();
    void ClearItems();
    void UpdateItem();

protected:
    void cmdSAVE_Click() override;
    void cmdClear_Click() override;
    void cmdExit_Click() override;

private:
    void ChkNavigation_Toggled(bool on);
    void FillLists();
    void SaveNew();
    // The minimum stock to write, or nothing after its refusal naming the box.
    std::optional<double> minimumStock();
    void txtFndCode_Enter();
    void AMButton1_Click();
    // A name in use refuses a second medicine of it: every stock and price update goes by name.
    void refuseNameInUse(const QString& name);

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QComboBox* cmbItems;
    QComboBox* CmbType;
    QComboBox* cmbUnit;
    QLineEdit* txtPrice;
    QLineEdit* txtSalePrice;
    QLineEdit* TxtRackNo;
    QLineEdit* txtOpStock;
    QLineEdit* TxtCurStock;
    QCheckBox* ChkNavigation;
    QFrame* Frame2;
    QLineEdit* txtFndCode;
    QLineEdit* TxtOldDesc;
    QLineEdit* txtNewDesc;
    QAbstractButton* AMButton1;
};
