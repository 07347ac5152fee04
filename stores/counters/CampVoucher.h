#pragma once
// Window "Vouchers Issue" (registry name A_FreCamp): the gynaecology camp's outdoor service voucher.
// The counter frame gives the patient, the lists (the one service type "GyneCamp" and the one
// department "GYNECOLOGY"), the lines and the totals; this form adds the save, its numbering and
// the two printed copies with the camp heading. Opened from the menu item "Gynae Camp" on any
// workstation; it tests no cash or billed right.
#include <QList>
#include <QVariantList>

#include "outdoor/CounterFrame.h"

class CampVoucher : public outdoor::CounterFrame {
    Q_OBJECT
public:
    explicit CampVoucher(QWidget* parent = nullptr);

    void CmdSave_Click();
    // 1 when a check of the voucher's entries refuses the save (its message shown), else 0.
    short ChkVoucherEntry();
    // The grid's lines as the save writes them, one value per detail column.
    QList<QVariantList> VcDetailValues() { return detailRows(); }
    // Prints the voucher PrintVcSrNo in two copies, both with the camp heading.
    void PrintVoucher();

protected:
    void cmdSAVE_Click() override { CmdSave_Click(); }
};
