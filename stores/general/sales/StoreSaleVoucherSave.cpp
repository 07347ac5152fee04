// The sale voucher's save: its checks in order (the Sr No's against the outdoor vouchers and the
// stored store documents), the confirmation, the voucher written (a found one replaced under its
// numbers inside the same transaction), the stock recount and the clearing.
#include <QComboBox>
#include <QLineEdit>

#include "core/services/FormHelpers.h"
#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "stores/common/StoreStock.h"
#include "outdoor/VoucherStore.h"
#include "platform/data/Data.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/common/DocumentForm.h"
#include "stores/common/LineEntry.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/general/sales/SaleVoucherLayout.h"
#include "stores/general/sales/StoreSaleVoucher.h"

void StoreSaleVoucher::cmdSAVE_Click() {
    if (core::session().RightViewOnly) {
        ui::MsgBox("You have view only rights", ui::vbCritical, "Norvex");
        return;
    }
    auto refuse = [](const QString& m, int icon = ui::vbInformation) { ui::MsgBox(m, icon, "Velkor"); };
    if (!rt::IsDate(txtDate->text())) return refuse("Invalid Date");
    if (txtRefrence->text().isEmpty()) txtRefrence->setText("-");
    if (txtComnts->text().isEmpty()) txtComnts->setText("-");
    if (ui::ComboText(CmbDepts).isEmpty()) return refuse("Please select Dept");
    if (txtSrNo->text().isEmpty()) return refuse("Sr No must Required");
    if (ui::ComboText(cmbVcType).isEmpty()) return refuse("Select Voucher Type");
    const QString digits = core::KeepDigits(txtSrNo->text());
    if (ui::ComboText(cmbVcType).compare(core::kVcTypeTavk, Qt::CaseInsensitive) == 0) {
        // No digits name no outdoor voucher: serial 0 is never taken for it.
        if (digits.isEmpty() || !outdoor::VoucherExists(digits.toLongLong()))
            return refuse("Invalid Cash Voucher No", ui::vbCritical);
    } else if (!digits.isEmpty()) {
        const QString used = stores::DocumentWithSrNoValue(digits.toDouble());
        if (!used.isEmpty()) return refuse(" Voucher is already used in " + used, ui::vbCritical);
    }
    if (core::MsgSave() != 1) return;
    const bool update = isUpdateMode() && loaded_;
    if (!update) GenID();
    if (ChkSrNoUsed()) return;
    SaveEntery();
}

bool StoreSaleVoucher::ChkSrNoUsed() {
    QString used;
    try {
        used = stores::DocumentWithSrNo(txtSrNo->text(), isUpdateMode() && loaded_ ? loaded_ : std::nullopt);
    } catch (const std::exception&) {
        // A check that could not be made stops the save, as a used Sr No does.
        return true;
    }
    if (used.isEmpty()) return false;
    ui::MsgBox(txtSrNo->text() + " is already exit on " + used);
    return true;
}

void StoreSaleVoucher::SaveEntery() {
    const QString store = core::session().CurLoginTo;
    // The rate is written as a number: an empty one (let through where the purchase rate is 0) is
    // refused naming its line.
    if (!stores::linesHoldNumbers(*lines_, {{6, QStringLiteral("Sale Price")}})) return;
    const std::optional<qlonglong> replacing = isUpdateMode() ? loaded_ : std::nullopt;
    if (txtRefrence->text().isEmpty()) txtRefrence->setText("-");
    if (txtComnts->text().isEmpty()) txtComnts->setText("-");
    stores::DocumentHeader h;
    h.tmn = replacing ? *replacing : txtRecptNo->text().toLongLong();
    const std::optional<qlonglong> tsr = stores::documentSerial(txtRecSrnO, "Receipt serial", replacing.has_value());
    if (!tsr) return;
    h.tsr = *tsr;
    h.type = stores::kSaleVoucherType;
    h.store = store;
    h.date = txtDate->text();
    h.reference = txtRefrence->text();
    h.supplier = ui::ComboText(CmbDepts);
    h.comments = txtComnts->text();
    h.by = core::session().CurUser;
    h.extra = {{"vSrnO", txtSrNo->text()},
               {"BEDNo", txtBedNo->text()},
               {"WadNo", TxtWardNo->text()},
               {"HistryNo", txtHistoryNo->text()},
               {"VcType", ui::ComboText(cmbVcType)}};
    QList<stores::DocumentLine> lines;
    QStringList codes;
    for (int r = 1; r <= lines_->count(); ++r) {
        stores::DocumentLine l = stores::documentLine(lines_->at(r));
        l.iot = "O";
        l.rate = l.salePrice;
        lines << l;
        codes << l.code;
    }
    if (replacing)
        for (const QStringList& l : stores::DocumentLineCells(double(*replacing), {"Code"})) codes << l.value(0);
    try {
        stores::showNumbers(txtRecptNo, txtRecSrnO, stores::WriteDocument(h, lines, {false, false, false}, replacing));
    } catch (const std::exception& e) {
        stores::showWriteError(e);
        return;
    }
    // Saved: what follows never writes the voucher again.
    ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
    stores::UpdStockList(codes);
    Clear();
}
