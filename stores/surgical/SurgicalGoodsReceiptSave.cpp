// Srg_GrnForm: the save of a note.
#include <QComboBox>
#include <QLineEdit>

#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/common/StoredDocument.h"
#include "stores/surgical/DocumentLines.h"
#include "stores/surgical/SurgicalGoodsReceipt.h"
#include "stores/surgical/GrnStore.h"
#include "stores/surgical/MedicineStore.h"
#include "stores/surgical/SurgicalNotices.h"

using namespace surgical;

short SurgicalGoodsReceipt::ChkEntry() {
    const bool refused = ui::ComboText(cmbSupplier).isEmpty() || txtBillDisc->text().isEmpty() ||
                         txtCash->text().isEmpty() || !rt::IsTypedNumber(txtBillDisc->text()) ||
                         !rt::IsTypedNumber(txtCash->text()) || lines_->editing() || lines_->isEmpty();
    if (!refused) return 0;
    notice("Please Enter all required information");
    return 1;
}

void SurgicalGoodsReceipt::cmdSAVE_Click() {
    if (ChkEntry() == 1) return;
    if (TxtIGPNo->text().isEmpty() || IGPdate->text().isEmpty()) {
        notice("Invalid IGP Or Date");
        return;
    }
    // Discount, cash and tax are written as typed (an empty tax stands for 0, as the totals show it),
    // and the net amount and credit follow from those very numbers.
    const std::optional<double> discount = ui::SavedNumber(txtBillDisc, "Discount", rt::kDoubleColumn, {}, "Velkor");
    if (!discount) return;
    const std::optional<double> cash = ui::SavedNumber(txtCash, "Cash", rt::kDoubleColumn, {}, "Velkor");
    if (!cash) return;
    const std::optional<double> tax = ui::SavedNumber(txtTax, "Tax", rt::kDoubleColumn, 0.0, "Velkor");
    if (!tax) return;
    const GrnAmounts amounts{*discount, *cash, *tax};
    if (isUpdateMode()) return UpdateNote(amounts);
    SaveNew(amounts);
}

void SurgicalGoodsReceipt::SaveNew(const GrnAmounts& amounts) {
    // The note shown keeps its number on the form: the save takes the number free at the write in
    // any case, and refuses a second copy of that note.
    if (!shown_) GenerateID();
    if (!core::MsgSave()) return;
    try {
        SaveDetial(amounts);
    } catch (const stores::DocumentShownIsStored& e) {
        notice(e.description());
        return;
    }
    const double saved = rt::Val(txtRecepitNo->text());
    core::MsgSaved();
    loadedNo_ = saved;
    Clear();
    PrintRpt(saved);
}

void SurgicalGoodsReceipt::SaveDetial(const GrnAmounts& amounts) {
    GrnHeader h;
    SaveDetialHeader(h, amounts);
    h.shown = shown_;
    txtRecepitNo->setText(QString::number(SaveNewGrn(h, lines_->all())));
}

void SurgicalGoodsReceipt::SaveDetialHeader(GrnHeader& h, const GrnAmounts& amounts) const {
    h.recptNo = qint64(rt::Val(txtRecepitNo->text()));
    h.rdate = txtRecDate->text();
    h.igpNo = TxtIGPNo->text();
    h.igpDate = IGPdate->text();
    h.referNo = txtReference->text();
    h.chNo = txtDilChallan->text();
    h.chDate = DilDate->text();
    h.vehNo = txtVehno->text();
    h.billNo = txtBillNo->text();
    h.billDate = BillDate->text();
    h.supplier = ui::ComboText(cmbSupplier);
    h.description = txtDescription->text();
    h.comments = txtComments->text();
    // The bill amount is the lines' sum the form keeps; net and credit as the totals compute them.
    h.billAmount = rt::Val(txtTotalAmount->text());
    h.discount = amounts.discount;
    h.tax = amounts.tax;
    h.netAmount = h.billAmount - h.discount + h.tax;
    h.cash = amounts.cash;
    h.credit = h.netAmount - h.cash;
    h.enteredBy = core::session().CurUser;
    h.enteredAt = workstationTime();
}
