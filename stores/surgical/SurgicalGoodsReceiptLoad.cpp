// Srg_GrnForm: a saved note brought back, stepping through the notes, and a power user's
// replacement of a note with an archive copy of its former version.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/services/Lookups.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/surgical/DocumentLines.h"
#include "stores/surgical/SurgicalGoodsReceipt.h"
#include "stores/surgical/GrnStore.h"
#include "stores/surgical/MedicineStore.h"
#include "stores/surgical/SurgicalNotices.h"

using namespace surgical;

void SurgicalGoodsReceipt::FndGRNMain(double recptNo) {
    ClearSub();
    const std::optional<GrnHeader> h = FindGrn(recptNo);
    if (h) {
        txtRecepitNo->setText(QString::number(h->recptNo));
        loadedNo_ = double(h->recptNo);
        shown_ = h->recptNo;
        txtRecDate->setText(h->rdate);
        TxtIGPNo->setText(h->igpNo);
        IGPdate->setText(h->igpDate);
        txtReference->setText(h->referNo);
        txtDilChallan->setText(h->chNo);
        DilDate->setText(h->chDate);
        txtVehno->setText(h->vehNo);
        txtBillNo->setText(h->billNo);
        BillDate->setText(h->billDate);
        ui::SetComboText(cmbSupplier, h->supplier);
        txtDescription->setText(h->description);
        txtComments->setText(h->comments);
        // In this order: the net amount shows recomputed, the credit as stored.
        txtTotalAmount->setText(rt::CStr(h->billAmount));
        txtTax->setText(rt::CStr(h->tax));
        txtBillDisc->setText(rt::CStr(h->discount));
        txtNetTotal->setText(rt::CStr(h->netAmount));
        txtCash->setText(rt::CStr(h->cash));
        txtCredit->setText(rt::CStr(h->credit));
    }
    AddDetail(recptNo);
}

void SurgicalGoodsReceipt::FndTypedGrn() {
    // A note number is whole: "1000,5" or "1000.5" is none, never note 1000 (the server may match a
    // fraction to the whole number it starts with); it is refused naming the box, and the form empties
    // as for a number without a note.
    if (!ui::NumberRefused(txtRecepitNo, "Receipt No", rt::kIntColumn, "Velkor"))
        if (const std::optional<qint64> n = rt::TypedWholeNumber(txtRecepitNo->text(), rt::kIntColumn))
            return FndGRNMain(double(*n));
    ClearSub();
    core::session().PrintTransNo = 0;
}

void SurgicalGoodsReceipt::AddDetail(double recptNo) {
    lines_->setAll(GrnLines(recptNo));
    core::session().PrintTransNo = rt::Val(txtRecepitNo->text());
}

void SurgicalGoodsReceipt::Step(bool back) {
    ChkNavigation->setChecked(true);
    ChkNavigation_Click(true);
    // A box that holds no number steps as an empty one does, never from its leading digits.
    const std::optional<qint64> shown = rt::TypedWholeNumber(txtRecepitNo->text(), rt::kIntColumn);
    double n;
    if (!shown)
        n = back ? core::FndMaxValue("RecptNo", "grn_master", "") : core::FndMinValue("RecptNo", "grn_master", "");
    else
        n = back ? core::FndMaxValue("RecptNo", "grn_master", " where RecptNo < ?", {*shown})
                 : core::FndMinValue("RecptNo", "grn_master", " where RecptNo > ?", {*shown});
    txtRecepitNo->setText(rt::CStr(n));
    FndGRNMain(n);
    // A step past the ends shows where it stands.
    if (txtRecepitNo->text().isEmpty()) txtRecepitNo->setText(rt::CStr(n));
}

void SurgicalGoodsReceipt::UpdateNote(const GrnAmounts& amounts) {
    if (txtRecepitNo->text().isEmpty() || txtRecDate->text().isEmpty()) {
        notice("Can not Update", ui::vbCritical);
        return;
    }
    const QString number = txtRecepitNo->text();
    if (core::session().IsPwrUser != 1) {
        // The posting state only chooses the words: no other user replaces a note.
        // A number that is none names no note ("0", as for a number without one).
        const std::optional<qint64> typed = rt::TypedWholeNumber(number, rt::kIntColumn);
        const QString state =
            typed ? core::FndValue("PstStus", "grn_master", " where RecptNo=?", {*typed}) : QStringLiteral("0");
        if (state != QLatin1String("No"))
            notice("Status of GRN # : " + number + " is posted " + "\n" + " You can not chage it");
        else
            notice(QString("You are not authorized") + "\n" + "Please contact to your administrator");
        return;
    }
    // The former version goes into the archive first and stays there should the replacement fail;
    // without it nothing is replaced.
    ArchiveGrn(loadedNo_, core::session().CurUser, workstationTime());
    txtRecepitNo->setText(rt::CStr(loadedNo_));
    GrnHeader h;
    {
        // The header as the new save writes it, under the loaded note's number.
        SaveDetialHeader(h, amounts);
    }
    ReplaceGrn(h, lines_->all());
    core::MsgSaved();
}
