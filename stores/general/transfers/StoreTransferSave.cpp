// The transfer's save: its checks in order, the confirmation, the transfer written under fresh
// numbers of its type in one transaction, the stock recount, the activity line and the clearing.
#include <QComboBox>
#include <QLineEdit>

#include "core/services/ActivityLog.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "stores/common/StoreStock.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/DocumentForm.h"
#include "stores/common/StoreDocuments.h"
#include "stores/common/StoreLines.h"
#include "stores/general/transfers/StoreTransfer.h"
#include "stores/general/transfers/TransferLayout.h"

void StoreTransfer::cmdSAVE_Click() {
    if (core::session().RightViewOnly) {
        ui::MsgBox("You have view only rights", ui::vbCritical, "Norvex");
        return;
    }
    auto refuse = [](const QString& m) { ui::MsgBox(m, ui::vbInformation, "Velkor"); };
    if (!rt::IsDate(txtDate->text())) return refuse("Invalid Date");
    if (txtRefrence->text().isEmpty()) txtRefrence->setText("-");
    if (txtComnts->text().isEmpty()) txtComnts->setText("-");
    if (ui::ComboText(CmbDepts).isEmpty()) return refuse("Please select Dept");
    if (ui::ComboText(CmbTransCat).isEmpty() || ui::ComboText(CmbTransType).isEmpty())
        return refuse("Please select transcation type");
    if (core::MsgSave() == 1) SaveEntery();
}

void StoreTransfer::SaveEntery() {
    const QString store = core::session().CurLoginTo;
    // Every save is a new transfer: fresh numbers of the type chosen now (at the write in any case;
    // the numbers of a transfer shown stay on view, for its save is refused).
    if (!shown_) GenID();
    const QString type = ui::ComboText(CmbTransType);
    stores::DocumentHeader h;
    h.tmn = txtRecptNo->text().toLongLong();
    h.tsr = txtRecSrnO->text().toLongLong();
    h.type = type;
    h.store = store;
    h.date = txtDate->text();
    h.reference = txtRefrence->text();
    h.supplier = ui::ComboText(CmbDepts);
    h.comments = txtComnts->text();
    h.by = core::session().CurUser;
    h.extra = {{"TransCat", ui::ComboText(CmbTransCat)}};
    // The direction of every line follows the type at the save.
    const QString iot = type == stores::kTransferIn ? "I" : "O";
    QList<stores::DocumentLine> lines;
    QStringList codes;
    for (int r = 1; r <= lines_->count(); ++r) {
        stores::DocumentLine l = stores::documentLine(lines_->at(r));
        l.iot = iot;
        lines << l;
        codes << l.code;
    }
    stores::LineLayout layout;
    layout.rate = false;
    try {
        // A transfer found and shown is stored already: saved again its stock would move twice.
        std::optional<stores::ShownDocument> shown;
        if (shown_) shown = stores::ShownDocument{*shown_, QStringLiteral("transfer")};
        stores::showNumbers(txtRecptNo, txtRecSrnO, stores::WriteDocument(h, lines, layout, std::nullopt, shown));
    } catch (const std::exception& e) {
        stores::showWriteError(e);
        return;
    }
    // Saved: what follows never writes the transfer again, and each step reports its own failure.
    stores::UpdStockList(codes);
    run([&] {
        core::cEvent(type + " - " + ui::ComboText(CmbTransCat) + txtRecptNo->text() + " / " + txtRecSrnO->text() +
                     " Dt: " + txtDate->text() + " of " + ui::ComboText(CmbDepts) + "- " + store);
    });
    ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
    Clear();
}
