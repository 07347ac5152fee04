// The requisition's save: its checks, the writing of the document (a loaded requisition replaced
// inside the same transaction), the stock recount, the activity line and the clearing.
#include <QComboBox>
#include <QLineEdit>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "stores/common/StoreStock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/common/DocumentForm.h"
#include "stores/common/StoreDocuments.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/general/issues/RequisitionLayout.h"
#include "stores/general/issues/StoreRequisition.h"

void StoreRequisition::cmdSAVE_Click() {
    core::Proc p("CmdSave_Click", "Frm_STR_Requisiton", core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        if (core::session().RightViewOnly) {
            ui::MsgBox("You have view only rights", ui::vbCritical, "Norvex");
            return;
        }
        p.at(20);
        if (txtDate->isEmpty() || !txtDate->dateTimeValue().isValid()) {
            ui::MsgBox("Invalid Date", ui::vbInformation, "Velkor");
            return;
        }
        p.at(30);
        if (txtRefrence->text().isEmpty()) txtRefrence->setText("-");
        if (txtComnts->text().isEmpty()) txtComnts->setText("-");
        p.at(40);
        if (ui::ComboText(CmbDepts).isEmpty()) {
            ui::MsgBox("Please select Dept", ui::vbInformation, "Velkor");
            return;
        }
        p.at(50);
        // An update replaces the requisition loaded; with none loaded (past either end) the save is
        // a new requisition, so no other document is ever touched.
        if (isUpdateMode() && loaded_) {
            SaveEntery(true);
            return;
        }
        p.at(60);
        if (core::MsgSave() == 1) SaveEntery(false);
        txtRefrence->setFocus();
    });
}

void StoreRequisition::SaveEntery(bool update) {
    const QString store = core::session().CurLoginTo;
    // The numbers of a requisition shown stay on view: its save is refused, and the write takes the
    // numbers free then in any case.
    if (!update && !shown_) GenID();
    if (txtRefrence->text().isEmpty()) txtRefrence->setText("-");
    if (txtComnts->text().isEmpty()) txtComnts->setText("-");

    stores::DocumentHeader h;
    // An update writes the loaded requisition under its own number.
    h.tmn = update ? *loaded_ : txtRecptNo->text().toLongLong();
    const std::optional<qlonglong> tsr = stores::documentSerial(txtRecSrnO, "Receipt serial", update);
    if (!tsr) return;
    h.tsr = *tsr;
    h.type = stores::kRequisitionType;
    h.store = store;
    h.date = txtDate->dateTimeValue().toString("yyyy-MM-dd hh:mm:ss");
    h.reference = txtRefrence->text();
    h.supplier = ui::ComboText(CmbDepts);
    h.comments = txtComnts->text();
    h.by = core::session().CurUser;
    QList<stores::DocumentLine> lines;
    QStringList codes;
    for (int r = 1; r <= lines_->count(); ++r) {
        const QStringList& c = lines_->at(r);
        stores::DocumentLine l = stores::documentLine(c);
        l.iot = "O";
        l.rate = c.value(7);
        l.location = c.mid(12, 10);
        lines << l;
        codes << l.code;
    }
    std::optional<qlonglong> replacing;
    std::optional<stores::ShownDocument> shown;
    if (!update && shown_) shown = stores::ShownDocument{*shown_, QStringLiteral("requisition")};
    if (update) {
        replacing = *loaded_;
        // The replaced lines' items get their stock back when they leave the requisition.
        for (const QStringList& l : stores::DocumentLineCells(double(*loaded_), {"Code"})) codes << l.value(0);
    }
    try {
        stores::showNumbers(txtRecptNo, txtRecSrnO,
                            stores::WriteDocument(h, lines, {false, true, false}, replacing, shown));
    } catch (const std::exception& e) {
        stores::showWriteError(e);
        return;
    }
    // Saved: what follows never writes the requisition again, and each step reports its own failure.
    stores::UpdStockList(codes);
    run([&] {
        core::cEvent("STR Requisiton No - " + txtRecptNo->text() + " / " + txtRecSrnO->text() + " Dt: " + txtDate->text() +
                     " of " + ui::ComboText(CmbDepts) + "- " + store);
    });
    ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
    Clear();
}
