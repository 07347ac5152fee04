#pragma once
// Window "Voucher - " and the store (registry name Frm_STR_Vouchers): store items sold out of the
// login store, against an outdoor cash voucher ("Tavk": its serial or token is the Sr No) or to a
// billed indoor patient ("Billed": Sr No, bed, ward and history numbers as typed). Each line has its
// typed rate (never below the purchase rate) and a quantity within the stock; the lines' amounts
// make the voucher total. A voucher found by number or serial is shown with "&Update" and saved
// again under its own numbers.
//
// Split by job: StoreSaleVoucher.cpp (the form, clearing, numbering, finding and the lines) and
// StoreSaleVoucherSave.cpp (the checks and the save).
#include <optional>

#include "platform/ui/FirstGenForm.h"

class QComboBox;
class QLineEdit;

namespace stores {
class ItemPicker;
class StoreLines;
}

class StoreSaleVoucher : public ui::FirstGenForm {
    Q_OBJECT
public:
    explicit StoreSaleVoucher(QWidget* parent = nullptr);

    void Form_Load() override;
    void Clear() override;
    void GenID();
    void FndMain(bool byNumber);
    void AddGridRows(double number);
    void GridHead();
    void GridEntery();
    void EditRow();
    void FndAmnt();
    void FndTotalAmnt();

protected:
    void cmdSAVE_Click() override;

private:
    void buildHeader(QWidget* parent);
    void buildLines(QWidget* parent);
    bool ChkSrNoUsed();
    void SaveEntery();
    QStringList entryCells() const;

    // The voucher the form holds from a find; a new one has none.
    std::optional<qlonglong> loaded_;

    QLineEdit* FrmHead;
    QLineEdit* txtRecptNo;
    QLineEdit* txtRecSrnO;
    QLineEdit* txtDate;
    QLineEdit* txtRefrence;
    QComboBox* CmbDepts;
    QLineEdit* txtComnts;
    QLineEdit* txtSrNo;
    QLineEdit* txtBedNo;
    QLineEdit* TxtWardNo;
    QLineEdit* txtHistoryNo;
    QComboBox* cmbVcType;
    QLineEdit* txtRate;
    QLineEdit* txtAmnt;
    QLineEdit* txtSerialNo;
    QLineEdit* txtRemark;
    QLineEdit* txtTotalAmnt;
    stores::ItemPicker* picker_;
    stores::StoreLines* lines_;
};
