#pragma once
// Window "Challan Form Description ( Fee )" (registry name frmFeeChalan), from Accounts > College A/c
// > "Challan Description": defines the fee heads the fee challan offers, a description with an amount
// under "Hostel" or "College". Only adds heads. Enter moves nowhere; no confirmation.
#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

class FeeHeads : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit FeeHeads(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Activate() override;
    void Clear() override;
    void ClearSub() override;
    void SaveEntery();

protected:
    void cmdSAVE_Click() override;

private:
    QLineEdit* txtID;
    QLineEdit* txtDesc;
    QLineEdit* txtAmnt;
    QComboBox* CmbVenu;
};
