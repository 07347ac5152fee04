#pragma once
// Window "INVENTORY" (registry name frmItemsAdd): adds the laboratory's stock items by name. Shown are
// the next item number, the name box and the buttons 0 "CLEAR", 1 "SAVE", 2 "EXIT". The search
// grid, the descriptive fields and price boxes and button 3 (the price update of the listed items)
// stay hidden: Enter in the name box fills the hidden grid, and the price rules follow the clearing.
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

class InventoryItems : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit InventoryItems(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void SaveValues() override;
    void FndMatch(const QString& text);
    void GridHead();
    void EditItem(const QString& name);
    static double FndNetPurchase(double price, double percentage);
    void FndDiscPrice();
    void UpdateMultiple();

protected:
    void AMButton_Click(int Index) override;

private:
    QLineEdit* box(const char* name, const char* caption);
    QComboBox* list(const char* name, const char* caption, bool editable);
    void netPurchase();

    QWidget* hidden_;  // the fields kept out of sight
    QLineEdit* txtitemid;
    QLineEdit* txtItem;
    QLineEdit *txtitmcode, *txtBarCode;
    QComboBox *CmbLanguage, *CmbCatagory, *CmbItemType, *CmbBrand, *cmbUnit, *CmbSubCatagory, *CmbSize, *CmbQuality;
    QComboBox *cmbWholeSeller, *CmbManufacture, *CmbAuthor, *CmbPubisher;
    QLineEdit *txtPurPriceB4Per, *txtPerCometous, *txtPurPrice, *txtSalePrice, *txtDiscPer, *txtNetPrice;
    QLineEdit *txtTradePrice, *txtRetailPrice, *txtpricePerPack, *txtPrBundle, *txtMinStk, *txtOpStk, *txtCurStk;
    QLineEdit *txtLocation, *txtScheme, *txtHeight, *txtWidth, *txtGram, *txtFrma, *txtImagePath;
    QLabel* lblUrdu;
};
