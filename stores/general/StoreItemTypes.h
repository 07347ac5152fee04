#pragma once
// Window "Item Types" (registry name Frm_STR_ItmTYpe): the item types of the login store with the
// code prefix of their main items.
#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

class StoreItemTypes : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StoreItemTypes(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GenID();

protected:
    void cmdSAVE_Click() override;

private:
    QLineEdit* txtSrID;
    QLineEdit* txtAcName;
    QLineEdit* txtPhone;
    QComboBox* CmbAcType;
};
