#pragma once
// Window "Item Units" (registry name Frm_STR_Unit): the unit names every store shares.
#include "platform/ui/FirstGenForm.h"

class QLineEdit;

class StoreUnits : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StoreUnits(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GenID();

protected:
    void cmdSAVE_Click() override;

private:
    QLineEdit* txtSrID;
    QLineEdit* txtAcName;
};
