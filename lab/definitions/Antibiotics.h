#pragma once
// Window of the culture reports' antibiotics (registry name frmLabAntibio; no caption of its own).
// The user types an antibiotic's name, picks the organism it is tested against and saves; the list
// shows the antibiotics in use for all organisms, for the organism picked, or those whose name holds
// the text typed (Enter). Only adds: no row is changed, disabled or deleted here.
//
// The button array: 1 "Save", 0 "CLEAR", 2 "EXIT".
#include "lab/definitions/MicroListStore.h"
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QLineEdit;

class Antibiotics : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit Antibiotics(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void SaveValues() override;
    void GridHead();
    void FillGird(const lab::AntibioticFilter& filter = {});

private:
    void LoadOrgansim();
    void cmbOrg1_Click();

    QLineEdit* txtDistID;
    QLineEdit* txtDisName;
    QComboBox* cmbOrg1;
};
