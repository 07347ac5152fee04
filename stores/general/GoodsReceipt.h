#pragma once
// Window "GRN - " and the store (registry name Frm_STR_GRN): the goods received note of a store,
// entered against the lines of the store's purchase demands within each line's ceiling, and saved
// with its postings to the store items' stock and rates.
//
// Split by job: GoodsReceipt.cpp (the form, its fields, opening and clearing), GoodsReceiptEntry.cpp
// (the demand grid, the entry line, the line grid and the totals), GoodsReceiptLoad.cpp (saved notes
// found by number or serial and stepped through), GoodsReceiptSave.cpp (the save's checks, the save of a
// new or a loaded note with its postings, the print buttons).
#include <optional>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace stores {
class StoreLines;
}

class GoodsReceipt : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit GoodsReceipt(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void GenID();
    void LckNo();
    void unLckNo();
    // The entry side.
    void GridHead();
    void LdDemandGrid();
    void ClearItmNav();
    void FndDemandDetail(double demandNo);
    void SelectDemand(int row);
    void MoveToFgrid();
    void FndAceptQty();
    void GridEntery();
    double FndGridAcptQty(const QString& code) const;
    short ChkDuplicateItem(const QString& code);
    void EditRow();
    void FndNetAmnt();
    // Saved notes of the store.
    // The note of that number; none (the box empty or holding no whole number) or 0 empties the box.
    void FndNavMain(std::optional<double> number);
    void AddGridRows(double number);
    void FndMainID();

protected:
    void cmdSAVE_Click() override;

private:
    void buildFields(QWidget* parent);
    void SaveEntery();
    bool ChkSaveEntery(const QList<QStringList>& lines);
    void Step(bool previous);
    // The number box's note number, read as a key.
    std::optional<double> typedNoteNumber() const;
    // The note loaded for correction; its own saved lines stand in the grid.
    std::optional<qlonglong> loaded_;
    void DeleteRow();
    void Print(bool direct);
    QStringList entryCells() const;
    void wireEntry();

    QLabel* FrmHead;
    QLineEdit *txtRecepitNo, *txtGRNSerail, *txtRecDate, *TxtIGPNo, *IGPdate, *txtReference, *txtDilChallan, *DilDate,
        *txtBillNo, *BillDate, *txtVehno, *txtDescription;
    QComboBox *cmbSupplier, *CmbPurBy, *CmbDept;
    QLineEdit* txtDemandNo;
    ui::FlexGrid* DmndGrid;
    QLineEdit *txtFndCode, *txtItmType, *txtItemDes, *txtItmUnit, *txtPrPack, *txtuntPrice, *txtPurcPrice, *txtTotalQty,
        *txtPurchasedQty, *txtBalQty;
    QLineEdit *txtitmDescr, *txtRecvQty, *TxtRejected, *TxtAccepted, *txtRate, *txtAmount, *txtSrNo, *txtRemarks;
    QLineEdit *txtTotalAmount, *txtTax, *txtFreight, *txtLabour, *txtDiscount, *txtNetAmount;
    stores::StoreLines* lines_;
    bool inNetAmnt_ = false;
};
