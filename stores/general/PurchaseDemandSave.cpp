// The purchase demand's save: its checks in order, then the whole demand in one transaction.
#include <QComboBox>
#include <QLineEdit>

#include "core/services/ActivityLog.h"
#include "core/services/Messages.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "stores/common/StoreStock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/common/StoredDocument.h"
#include "stores/general/DemandStore.h"
#include "stores/general/PurchaseDemand.h"

void PurchaseDemand::cmdSAVE_Click() {
    auto refuse = [](const char* msg, QWidget* focus = nullptr) {
        ui::MsgBox(msg, ui::vbInformation, "Velkor");
        if (focus) focus->setFocus();
    };
    if (core::session().RightViewOnly) {
        ui::MsgBox("You have view only rights", ui::vbCritical, "Norvex");
        return;
    }
    if (txtManualID->text().isEmpty()) txtManualID->setText("0");
    if (txtCommnets->text().isEmpty()) txtCommnets->setText("-");
    // A manual id the number column could not take exactly (a thousands separator) is refused here.
    if (!rt::IsTypedNumber(txtManualID->text())) return refuse("Enter valid manual ID", txtManualID);
    if (ui::ComboText(CmbDmandFrom).isEmpty() || CmbDmandFrom->currentIndex() < 0)
        return refuse("Select Demand From", CmbDmandFrom);
    if (lines_->editing()) return refuse("Add / Remove edited row");
    if (lines_->count() <= 0) return refuse("Nothing to Save");
    if (CmbPurBy->currentIndex() < 0) return refuse("Select Purchased By");
    if (!rt::IsDate(txtDate->text())) return refuse("Invalid date entered", txtDate);
    if (!stores::ChkStoreMonth(txtDate->text())) ui::MsgBox("Temp Allowd", ui::vbOKOnly);
    SaveTranscation();
}

void PurchaseDemand::SaveTranscation() {
    if (!core::MsgSave()) return;
    const QString& store = core::session().CurLoginTo;
    // "Save", or an update with no demand loaded, stores a new demand under the numbers free now; an
    // update replaces the demand that was loaded, under its own numbers.
    const bool replacing = isUpdateMode() && loaded_.has_value();
    const qlonglong replaced = replacing ? *loaded_ : -1;
    // A demand loaded by its number while the caption reads "Save" is stored already: a new demand
    // would be a second copy of it. Its numbers stay on view; the write takes the free ones in any case.
    const std::optional<qlonglong> shown = replacing ? std::nullopt : loaded_;
    if (!replacing && !shown) GenID();

    stores::DemandHeader h;
    h.number = replacing ? replaced : txtDmndNo->text().toLongLong();
    h.serial = txtDemandSr->text().toLongLong();
    h.date = core::FndServerTime(txtDate->text());
    h.manualId = rt::ReadTypedNumber(txtManualID->text()).value;
    h.from = ui::ComboText(CmbDmandFrom);
    h.purchaser = ui::ComboText(CmbPurBy);
    h.comments = txtCommnets->text();
    QList<stores::DemandLine> lines;
    for (int r = 1; r <= lines_->count(); ++r) {
        QStringList cells = lines_->at(r).mid(1);
        if (cells.value(16).isEmpty()) cells[16] = "0";  // an empty bill rate is written 0
        lines << cells;
    }
    try {
        h = stores::SaveDemand(h, lines, replaced, core::session().CurUser, store, shown);
    } catch (const stores::DocumentShownIsStored& e) {
        ui::MsgBox(e.description(), ui::vbInformation, "Velkor");
        return;
    }
    txtDmndNo->setText(QString::number(h.number));
    txtDemandSr->setText(QString::number(h.serial));

    core::cEvent("Demand No - " + QString::number(h.number) + " / " + QString::number(h.serial) + " Dt: " +
                 txtDate->text() + " - " + store);
    ui::MsgBox("Record is saved", ui::vbInformation, "Velkor");
    Clear();
}
