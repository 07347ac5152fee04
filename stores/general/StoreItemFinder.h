#pragma once
// Window "Find Item - " and the store (registry name Frm_STR_FndItem): a store's items found by their
// exact code or by a part of their description, with pack, rates, stock in hand and store; a double
// click hands the item to the store item ledger.
#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;

class StoreItemFinder : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StoreItemFinder(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GridHead();

protected:
    void cmdSAVE_Click() override { FindByDescription(); }

private:
    void FindByCode();
    void FindByDescription();
    void showRows(const QList<QStringList>& rows);
    void Fgrid_DblClick();

    QLabel* FrmHead;
    QComboBox* CmbSTORES;
    QLineEdit* txtitmcode;
    QLineEdit* txtItmDesc;
};
