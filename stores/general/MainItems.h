#pragma once
// Window "Main Items" (registry name Frm_Str_MainItem): adds the catalogue items every store shares,
// coded by their type, and looks up the codes of a location and of an asset classification. Its
// buttons open the items of each store and the asset classification dialog.
#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QGridLayout;
class QLineEdit;

class MainItems : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit MainItems(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GenID();
    void FndTypCode();

protected:
    void cmdSAVE_Click() override;

private:
    void AssetList_Click(int level);
    void openDialog(const QString& form);

    QLineEdit* txtSrNo;
    QLineEdit* txtCode;
    QLineEdit* txtDesc;
    QComboBox* CmbType;
    QLineEdit* txtTypeCode;  // hidden: the chosen type's prefix
    QComboBox* cmbUnit;
    QLineEdit* txtPrPack;
    QLineEdit* txtPurPrice;
    QLineEdit* txtSalePrice;
    QLineEdit* txtMinStock;
    QLineEdit* TxtCurStock;
    // The asset look-up panel, by level (unit, site, department, floor, room, category, class, type).
    QComboBox* assetList_[8];
    QLineEdit* assetCode_[8];
};
