#pragma once
// Window "Demand - " and the store (registry name Frm_STR_Demand): a store's purchase demand, its
// header and its lines of the store's items, saved as a whole; saved demands of the store found by
// number or stepped through, and replaced in place.
//
// Split by job: PurchaseDemand.cpp (the form, clearing, numbering, loading and stepping),
// PurchaseDemandLines.cpp (the line entry and the grid), PurchaseDemandSave.cpp (the checks and the save).
#include <optional>

#include "platform/ui/FirstGenForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class DateBox;
}
namespace stores {
class ItemPicker;
class StoreLines;
}

class PurchaseDemand : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit PurchaseDemand(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void ClearSub() override;
    void GenID();
    void LckNo();
    void unLckNo();
    // The demand of that number (none: the box holds no whole number, which finds no demand).
    void FndDmndMaster(std::optional<double> number);
    void LdDemandDetail(double number);
    // The line side.
    void GridHead();
    void ClearItmNav();
    void LdSelStrItems();
    void FndItems();
    void FndBalnce();
    short FndInGrid(const QString& code) const;
    void GridEntery();
    void EditRow();

protected:
    void cmdSAVE_Click() override;

private:
    void buildHeader(QWidget* parent);
    void buildLines(QWidget* parent);
    void Step(bool previous);
    void SaveTranscation();
    QStringList entryCells() const;
    void DeleteRow();

    // The demand the form holds from a load; a new demand has none.
    std::optional<qlonglong> loaded_;

    QLabel* FrmHead;
    QLineEdit* txtDmndNo;
    QLineEdit* txtDemandSr;
    QLineEdit* txtDate;
    QLineEdit* txtManualID;
    QComboBox* CmbDmandFrom;
    QComboBox* CmbPurBy;
    QLineEdit* txtCommnets;

    QLineEdit* txtitmcode;
    QComboBox* CmbItemType;
    QComboBox* cmbItems;
    QLineEdit* txtFndCode;
    QLineEdit* txtItmType;
    QLineEdit* txtItemDes;
    QLineEdit* txtuntPrice;
    QLineEdit* txtItmUnit;
    QLineEdit* txtPrPack;
    QLineEdit* txtPurcPrice;
    QLineEdit* txtStkinhand;
    QLineEdit* txtDemndQty;
    QLineEdit* TxtBalncePur;
    QLineEdit* txtRemark;
    ui::DateBox* DtpRqDat;
    QLabel* LblPurFrom;
    QLabel* lblPurBy;
    QLabel* lblForDept;
    QLabel* lblBillDate;
    QLabel* lblRate;
    QLabel* lblQty;
    QCheckBox* Check1;
    stores::StoreLines* lines_;
    stores::ItemPicker* picker_;
};
