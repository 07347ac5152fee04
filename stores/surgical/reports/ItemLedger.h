#pragma once
// Window "Surgical Item Ledger" (registry name Sg_Itm_Led): one medicine's receipts and voucher or
// requisition lines, oldest first, numbered and with the balance after each from the opening stock,
// rebuilt in item_ledger for the session at every "Show Ledger" and shown in Srg_LedgerItem.
#include <QAbstractButton>  // FormBase.h holds a QPointer to one

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

namespace report {
class ReportViewer;
}

class ItemLedger : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit ItemLedger(QWidget* parent = nullptr);
    ~ItemLedger() override;

    void Form_Load() override;
    void Clear() override;
    void ShowLedger();
    // The rows of the chosen item rebuilt for the session in one transaction; errors raised.
    void BuildLedger();
    void FndOpBalance();
    void AddLedgerRows(const QString& view, const QString& sign);
    void UpdBalance();
    void PrintRpt();

protected:
    void cmdSAVE_Click() override { ShowLedger(); }
    void cmdExit_Click() override;

private:
    void CmbItemType_Change();

    QComboBox* CmbItemType;
    QComboBox* CmbDescption;
    QLineEdit* txtitmcode;
    report::ReportViewer* CRViewer1;
    // Kept between the steps of one build: the running balance (the opening stock until the
    // numbering step) and the item's unit.
    double balance_ = 0;
    QString unit_;
};
