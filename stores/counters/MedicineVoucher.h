#pragma once
// Window "Medicine Vouchers Issue" (registry name MedVoucherRep): the cash counter sells items of the
// hospital surgical store to an outdoor patient on an outdoor voucher. The counter frame gives the
// patient, the lists, the lines and the totals; this form adds the save, its numbering and the print.
// One instance, opened modeless from the menu item "Medicine Voucher" on a workstation holding that
// service.
#include <QList>
#include <QVariantList>
#include <optional>

#include "outdoor/CounterFrame.h"

class MedicineVoucher : public outdoor::CounterFrame {
    Q_OBJECT
public:
    explicit MedicineVoucher(QWidget* parent = nullptr);

    void CmdSave_Click();
    // 1 when a check of the voucher's entries refuses the save (its message shown), else 0.
    short ChkVoucherEntry();
    // False when the billed number stops the save: none typed (a text that is no positive whole
    // number is none), or one another voucher carries (after a notice naming its login). True
    // whenever the billed panel is hidden.
    bool ChkBilledVcNo();
    // The grid's lines as the save writes them, one value per detail column; raised on a cell that
    // is no number.
    QList<QVariantList> VcDetailValues();
    // Prints the voucher PrintVcSrNo: the first and the second copy, or the second only.
    void PrintVoucher(bool twoCopies);

protected:
    void cmdSAVE_Click() override { CmdSave_Click(); }

private:
    // The billed number typed: a positive whole number, or none.
    std::optional<qint64> billedNumber() const;
};
