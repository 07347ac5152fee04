// The return note's save: its checks, the note written under fresh numbers in one transaction, the
// activity line, the recount of the serviceable lines' items and the clearing.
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
#include "stores/common/LineEntry.h"
#include "stores/common/StoreLines.h"
#include "stores/general/returns/ReturnNoteLayout.h"
#include "stores/general/returns/StoreReturnNote.h"

void StoreReturnNote::cmdSAVE_Click() {
    const core::Session& s = core::session();
    if (s.RightViewOnly) {
        ui::MsgBox("You have view only rights", ui::vbCritical, "Norvex");
        return;
    }
    if (s.YearOpen == 0) {
        ui::MsgBox("Voucher Can not Save in " + s.CurFYear, ui::vbCritical, "Velkor");
        return;
    }
    if (!rt::IsDate(txtDate->text())) {
        ui::MsgBox("Invalid Date", ui::vbInformation, "Velkor");
        return;
    }
    if (txtRefrence->text().isEmpty()) txtRefrence->setText("-");
    if (txtComnts->text().isEmpty()) txtComnts->setText("-");
    if (ui::ComboText(CmbDepts).isEmpty()) {
        ui::MsgBox("Please select Dept", ui::vbInformation, "Velkor");
        return;
    }
    if (core::MsgSave() == 1) SaveEntery();
}

void StoreReturnNote::SaveEntery() {
    const QString store = core::session().CurLoginTo;
    // The typed purchase price is written as a number: one that is none is refused naming its line.
    if (!stores::linesHoldNumbers(*lines_, {{7, QStringLiteral("Pur Price")}})) return;
    // Every save is a new note: the numbers are taken afresh (at the write in any case; the numbers of
    // a note shown stay on view, for its save is refused).
    if (!shown_) GenID();
    stores::DocumentHeader h;
    h.tmn = txtRecptNo->text().toLongLong();
    h.tsr = txtRecSrnO->text().toLongLong();
    h.type = stores::kReturnNoteType;
    h.store = store;
    h.date = txtDate->text();
    h.reference = txtRefrence->text();
    h.supplier = ui::ComboText(CmbDepts);
    h.comments = txtComnts->text();
    h.by = core::session().CurUser;
    QList<stores::DocumentLine> lines;
    QStringList serviceable;
    for (int r = 1; r <= lines_->count(); ++r) {
        const QStringList& c = lines_->at(r);
        stores::DocumentLine l = stores::documentLine(c);
        l.status = c.value(12);
        l.iot = l.status == stores::kServiceable ? "I" : "N";
        l.rate = c.value(7);
        lines << l;
        if (l.iot == "I") serviceable << l.code;
    }
    try {
        // A note found and shown is stored already: saved again it would come back into stock twice.
        std::optional<stores::ShownDocument> shown;
        if (shown_) shown = stores::ShownDocument{*shown_, QStringLiteral("return note")};
        stores::showNumbers(txtRecptNo, txtRecSrnO,
                            stores::WriteDocument(h, lines, {true, false, true}, std::nullopt, shown));
    } catch (const std::exception& e) {
        stores::showWriteError(e);
        return;
    }
    // Saved: the note is never written again; a failure of what follows is reported and the form
    // still clears.
    run([&] {
        core::cEvent("STR SRN No - " + txtRecptNo->text() + " / " + txtRecSrnO->text() + " Dt: " + txtDate->text() +
                     " of " + ui::ComboText(CmbDepts) + "- " + store);
    });
    ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
    stores::UpdStockList(serviceable);
    Clear();
}
