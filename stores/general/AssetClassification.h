#pragma once
// Dialog "Form3" (registry name Frm_Str_MainItemUpdate, shown modally from the main items): the login
// store's fixed-asset main items with their present classification; a picked item gets an asset
// category, class and type with their codes.
#include "platform/ui/FormBase.h"

class QComboBox;
class QLineEdit;

class AssetClassification : public ui::FormBase {
    Q_OBJECT
public:
    explicit AssetClassification(QWidget* parent = nullptr);

    void Form_Load() override;
    void GridHead();
    void FillGird();

private:
    void PickItem();
    void ResetSelection();
    void Category_Click();
    void Class_Click();
    void Type_Click();
    void UpdateItem();

    QComboBox* cmbAssestCatagory;
    QComboBox* cmbAssestClass;
    QComboBox* cmbAssestType;
    QLineEdit* txtAssestCatagoryCode;
    QLineEdit* txtClassCode;
    QLineEdit* txtTypeCodeAssest;
    QLineEdit* txtCode;
    QLineEdit* txtDesc;
    QLineEdit* txtSrNo;
};
