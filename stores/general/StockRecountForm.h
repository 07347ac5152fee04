#pragma once
// Window "Update Stock" (registry name Frm_STR_UpdStock): rebuilds the present stock of one store item,
// of every item of one store, or of every item of all stores from the store documents; and repairs the
// descriptions on the document lines of one store item.
#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLabel;
class QPushButton;

class StockRecountForm : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StockRecountForm(QWidget* parent = nullptr);

    void Form_Load() override;
    void LdSelStrItems();
    void UpdStkofStore();

protected:
    void cmdSAVE_Click() override { UpdStkofStore(); }

private:
    void UpdateItem();
    void RepairDescriptions();
    // Runs fn with the buttons refused until it ends.
    void running(const std::function<void()>& fn);

    QLabel* FrmHead;
    QComboBox* CmbSTORES;
    QComboBox* CmbStore2;
    QComboBox* CmbItmType;
    QComboBox* CmbItmDesc;
    QLabel* Label5;
    QPushButton* AMButton1;
    QPushButton* AMButton2;
};
