#pragma once
// Window "Clients / Depts / Purchaser Entery" (registry name Frm_STR_Clients): the clients, suppliers
// and purchasers of the login store, and the renaming of one of its departments.
#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class StoreParties : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StoreParties(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GenID();

protected:
    void cmdSAVE_Click() override;

private:
    void ChkNav_Click();
    void CmbName_Click();
    void CmbVsible();
    void CmbinVsible();
    void SaveParty();
    void RenameDept();

    QLineEdit* txtSrID;
    QLineEdit* txtAcName;
    QLineEdit* txtPhone;
    QComboBox* CmbAcType;
    QCheckBox* ChkNav;
    QComboBox* CmbName;
};
