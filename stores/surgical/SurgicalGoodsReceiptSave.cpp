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
    // The tax is written as typed (an empty box stands for 0, as the totals show it).
    if (!ui::SavedNumber(txtTax, "Tax", rt::kDoubleColumn, 0.0, "Velkor")) return;
    if (isUpdateMode()) return UpdateNote();
    SaveNew();
}

void SurgicalGoodsReceipt::SaveNew() {
    GenerateID();
    if (!core::MsgSave()) return;
    SaveDetial();
    const double saved = rt::Val(txtRecepitNo->text());
    core::MsgSaved();
    loadedNo_ = saved;
    Clear();
    PrintRpt(saved);
}

void SurgicalGoodsReceipt::SaveDetial() {
    GrnHeader h;
    SaveDetialHeader(h);
    txtRecepitNo->setText(QString::number(SaveNewGrn(h, lines_->all())));
}

void SurgicalGoodsReceipt::SaveDetialHeader(GrnHeader& h) const {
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
    h.billAmount = rt::Val(txtTotalAmount->text());
    h.discount = rt::TypedValue(txtBillDisc->text());
    h.netAmount = rt::Val(txtNetTotal->text());
    h.cash = rt::TypedValue(txtCash->text());
    h.credit = rt::Val(txtCredit->text());
    h.tax = rt::ReadTypedNumber(txtTax->text(), rt::kDoubleColumn, 0.0).value;
    h.enteredBy = core::session().CurUser;
    h.enteredAt = workstationTime();
}
