#pragma once
// Window "Store Items" (registry name Frm_STR_SubStrItems, shown modally from the main items): defines a
// main item for a store with its opening and minimum stock, and changes an item's sale rate, purchase
// rate, unit, minimum stock and opening rate.
#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

class StoreItems : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StoreItems(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void FndCode();

protected:
    void cmdSAVE_Click() override;

private:
    enum class Update { SaleRate, PurchaseRate, Unit, MinStock, OpeningRate };
    void UpdateItem(Update which);

    QLineEdit* txtScode;
    QComboBox* ComboItems;
    QLineEdit* Text2;
    QLineEdit* txtSrNo;
    QLineEdit* txtItMdES;
    QComboBox* CmbSTORES;
    QLineEdit* txtOpStock;
    QLineEdit* txtMinStock;
    QLineEdit* txtItmType;
    QLineEdit* txtPrRate;
    QLineEdit* txtSalRate;
    QLineEdit* txtPrPack;
    QLineEdit* txtUnit;
    QLineEdit* txtSaleRateUpd;
    QComboBox* cmbUnit;
    QLineEdit* txtPurcashe;
    QLineEdit* txtOpRate;
    QLineEdit* txtMinStk;
};
