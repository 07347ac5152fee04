// The goods received note's save: its checks in order, then the note and every posting in one unit
// of work; and the print buttons.
#include <QComboBox>
#include <QLineEdit>
#include <optional>

#include "core/services/ActivityLog.h"
#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/services/Messages.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberBoxes.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreDocuments.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/general/GoodsReceipt.h"
#include "stores/general/GrnStore.h"

void GoodsReceipt::cmdSAVE_Click() {
    auto refuse = [](const char* m) { ui::MsgBox(m, ui::vbInformation, "Velkor"); };
    const core::Session& s = core::session();
    if (s.RightViewOnly) {
        ui::MsgBox("You have view only rights", ui::vbCritical, "Norvex");
        return;
    }
    if (s.YearOpen == 0) {
        // A switch that could not be read stops the save (the look-up raises).
        if (rt::Val(core::FndValue("value", "mislenousN", " where Descp ='TempUpd'")) == 1)
            ui::MsgBox("TempUpd", ui::vbInformation, "Velkor");
        else
            ui::MsgBox("Voucher Can not Save in " + s.CurFYear, ui::vbCritical, "Velkor");
        return;
    }
    if (txtTax->text().isEmpty()) txtTax->setText("0");
    if (txtDiscount->text().isEmpty()) txtDiscount->setText("0");
    if (CmbPurBy->currentIndex() < 0) return refuse("Please select purchased by");
    if (CmbDept->currentIndex() < 0) return refuse("Please select Department");
    if (lines_->editing()) return refuse("Add /remove edited row");
    if (cmbSupplier->currentIndex() < 0) return refuse("Please select supplier name");
    if (!rt::IsTypedNumber(txtLabour->text())) return refuse("Invalide Labour Amount");
    if (!rt::IsTypedNumber(txtFreight->text())) return refuse("Invalid Freight Amount");
    // The tax and the discount are written as numbers too: never the leading digits of "1,000".
    if (!ui::SavedNumber(txtTax, "Tax") || !ui::SavedNumber(txtDiscount, "Discount")) return;
    FndNetAmnt();
    if (txtRecDate->text().isEmpty() || !rt::IsDate(txtRecDate->text())) return refuse("Invalid Date");
    // The server would store a date box that is no date as a zero date.
    for (QLineEdit* d : {IGPdate, DilDate, BillDate})
        if (!d->text().isEmpty() && !rt::IsDate(d->text())) return refuse("Invalid Date");
    if (!core::MsgSave()) return;
    try {
        SaveEntery();
    } catch (const stores::PostingError& e) {
        showError(e, ui::vbInformation, e.title());
    }
}

void GoodsReceipt::SaveEntery() {
    const core::Session& s = core::session();
    // "Update" replaces the note that was loaded under its own numbers; "Save", or an update with no
    // note loaded, stores a new note under the numbers free now.
    const bool replacing = isUpdateMode() && loaded_.has_value();
    if (!replacing) GenID();

    stores::GrnHeader h;
    h.tmn = replacing ? *loaded_ : txtRecepitNo->text().toLongLong();
    const std::optional<qlonglong> tsr = stores::documentSerial(txtGRNSerail, "GRN serial", replacing);
    if (!tsr) return;
    h.tsr = *tsr;
    h.date = core::FndServerTime(txtRecDate->text());
    h.gatePassNo = TxtIGPNo->text();
    h.gatePassDate = core::FndServerTime(IGPdate->text());
    h.reference = txtReference->text();
    h.challanNo = txtDilChallan->text();
    h.challanDate = core::FndServerTime(DilDate->text());
    h.billNo = txtBillNo->text();
    h.billDate = core::FndServerTime(BillDate->text());
    h.vehicleNo = txtVehno->text();
    h.supplier = ui::ComboText(cmbSupplier);
    h.description = txtDescription->text();
    h.purchaser = ui::ComboText(CmbPurBy);
    h.department = ui::ComboText(CmbDept);
    h.total = rt::Val(txtTotalAmount->text());
    h.tax = rt::ReadTypedNumber(txtTax->text()).value;
    h.discount = rt::ReadTypedNumber(txtDiscount->text()).value;
    h.net = rt::Val(txtNetAmount->text());
    h.freight = rt::ReadTypedNumber(txtFreight->text()).value;
    h.labour = rt::ReadTypedNumber(txtLabour->text()).value;
    QList<stores::GrnLine> lines;
    for (int r = 1; r <= lines_->count(); ++r) lines << lines_->at(r).mid(1);

    if (replacing && !ChkSaveEntery(lines)) return;
    // The removal of a replaced note, the duplicate tests, the note and every posting commit together
    // or not at all. A new note takes its numbers in there, under the lock of the document numbers.
    // The number found in use: an empty one counts like any other.
    std::optional<QString> used;
    {
        data::ServerLock lock(core::MainConn, stores::DocumentNumberLock());
        data::runTransaction(core::MainConn, [&](data::Transaction& t) {
            used.reset();
            QList<stores::GrnLine> former;
            if (replacing) {
                former = stores::GrnLines(double(h.tmn));
                stores::DeleteDocument(h.tmn);
            } else {
                h.tmn = stores::NextDocumentNo();
                h.tsr = stores::NextDocumentSerial("GRN", s.CurLoginTo);
            }
            if (stores::BillNoUsed(h.billNo)) used = h.billNo;
            else if (stores::GatePassUsed(h.gatePassNo)) used = h.gatePassNo;
            if (used) return t.rollback();
            stores::InsertGrn(h, lines, s.CurUser, s.CurLoginTo);
            stores::PostGrn(lines, s.CurLoginTo, former);
        });
    }
    if (used) {
        ui::MsgBox(*used + " is already exits", ui::vbInformation, "Velkor");
        return;
    }
    txtRecepitNo->setText(QString::number(h.tmn));
    txtGRNSerail->setText(QString::number(h.tsr));
    core::session().PrintTransNo = double(h.tmn);
    core::cEvent("GRN No - " + QString::number(h.tmn) + " / " + QString::number(h.tsr) + " Dt: " + txtRecDate->text() +
                 " of " + h.supplier + "- " + s.CurLoginTo);
    ui::MsgBox("Record is Saved");
    Clear();
}

// The note tried under the number -1 and always rolled back: a note the tables would refuse is told
// before the saved one is touched.
bool GoodsReceipt::ChkSaveEntery(const QList<QStringList>& lines) {
    stores::GrnHeader trial;
    trial.tmn = -1;
    trial.tsr = -1;
    trial.date = core::FndServerTime(txtRecDate->text());
    trial.gatePassDate = trial.date;
    trial.challanDate = trial.date;
    trial.billDate = trial.date;
    trial.labour = rt::ReadTypedNumber(txtLabour->text()).value;
    try {
        data::Transaction t(core::MainConn);
        stores::InsertGrn(trial, lines, core::session().CurUser, core::session().CurLoginTo, *loaded_);
        t.rollback();
    } catch (const std::exception& e) {
        showError(e);
        return false;
    }
    return true;
}

void GoodsReceipt::Print(bool direct) {
    if (!direct) core::WaitLoop();
    core::session().PrintDirect = direct ? 1 : 0;
    const QString form = QStringLiteral("RPT_STR_GRN");
    if (!ui::FormRegistry::has(form)) {
        core::tellFormNotAvailable(form);
        return;
    }
    ui::FormRegistry::open(form);
}
