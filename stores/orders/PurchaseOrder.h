#pragma once
// Window "Purchase Order" (registry name frmPurchaseOrder): a purchase order to a supplier, its
// header, its item lines with unit price and quantity, and its totals; saved as a whole in one
// transaction, found again by number or paged through, and printed from the stored order.
//
// Split by job: PurchaseOrder.cpp (the form, clearing, keys), PurchaseOrderEntry.cpp (the lines and
// the line boxes), PurchaseOrderSave.cpp (the totals, the checks and the save), PurchaseOrderLoad.cpp
// (loading by number, paging, printing).
#include "platform/ui/SecondGenForm.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace ui {
class DateBox;
}
namespace stores {
class PurchaseOrderLines;
}

class PurchaseOrder : public ui::SecondGenForm {
    Q_OBJECT
public:
    explicit PurchaseOrder(QWidget* parent = nullptr);

    void Form_Load() override;
    Q_INVOKABLE void Clear() override;
    void ClearSub() override;
    void SaveValues() override;
    void FndNavMain(const QVariant& number) override;
    void PreviousRecord() override;
    void NextRecord() override;
    void PrintPur();
    void UpdateStock() {}
    void UpdateBalance() {}
    // The lines.
    void GridHead();
    void GridEntery();
    void Add2Grid();
    void EditSelRow();
    void AddEditedRow();
    void DelRow();
    void AddGridRows(double number);
    // The line prices and totals.
    void FndItemDetail(const QString& item);
    void FndTotal();
    // The item's name handed back by an item search; nothing offers one yet.
    void SelectItemFromSearch(const QString& itemName);

protected:
    void AMButton_Click(int Index) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void buildHeader(QWidget* parent);
    void buildLines(QWidget* parent);
    void buildTotals(QWidget* parent);
    void buildHiddenPanel();
    void FndDiscPrice();
    void refreshAmount();
    void txtNb_Click();
    void txtBillNo_Enter();
    void FGrid_DblClick();
    void step(bool previous);
    QString termsText() const;

    QLabel* lblTitle;
    QComboBox* CmbLoginTo;
    QLineEdit* txtSubject;
    QLineEdit* txtBillNo;
    ui::DateBox* txtDate;
    QComboBox* CmbClients;
    QPlainTextEdit* txtTermsCond;
    QLineEdit* txtContactPerson;
    QLineEdit* txtCellNo;
    QLineEdit* txtPhone;
    QLineEdit* txtCNIC;
    QLineEdit* txtAddress;
    QComboBox* CmbItem;
    QComboBox* cmbItemText;
    QComboBox* cmbUnit;
    QLineEdit* txtPrice;
    QLineEdit* txtQty;
    QLineEdit* txtAmnt;
    QLineEdit* txtRemarks;
    QLineEdit* txtTotalQty;
    QLineEdit* txtTB;
    QLineEdit* txtDiscount;
    QLineEdit* txtFrght;
    QLineEdit* txtNb;
    QLineEdit* txtNetBillRmb;
    QLineEdit* txtPoNo;
    QLineEdit* txtPerchi;

    // Kept but never shown.
    QFrame* Frame1;
    QComboBox* CmbTrans;
    QComboBox* CmbType;
    QLineEdit* txtCash;
    QLineEdit* txtCredit;
    QLineEdit* txtCrLm;
    QLineEdit* txtPrvBal;
    QLineEdit* txtCurBal;
    QLineEdit* txtTeh;
    QLineEdit* txtDis;
    QLineEdit* txtRef;
    QLineEdit* txtVeh;
    QComboBox* CmbDriver;
    QLineEdit* txtRmb;
    QComboBox* CmbCatagory;
    QComboBox* CmbBrand;
    QComboBox* cmbModel;
    QComboBox* cmbDistributer;
    QList<QLabel*> classLabels_;
    QLineEdit* txtDiscPer;
    QLineEdit* txtDiscPrice;
    QLineEdit* txtCode;
    QLineEdit* txtStock;
    QLineEdit* txtSalePrice;
    QComboBox* CmbClientTypes;
    QWidget* cmdDelBill;

    stores::PurchaseOrderLines* lines_;
};
