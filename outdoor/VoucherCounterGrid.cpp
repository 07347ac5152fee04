// The voucher counter's grids and amounts: the service lines of the voucher (entered, checked,
// loaded back for correction, deleted), the line amount, the amounts of the lines for the shared
// totals, and the lines of an earlier token.
#include <QComboBox>
#include <algorithm>
#include <cmath>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/AmountInWords.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherStore.h"
#include "platform/data/Data.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

namespace {

const QString kTitle = QStringLiteral("Velkor");

}  // namespace

void VoucherCounter::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 700, G::flexAlignCenterCenter},
                        {"Service Type", 2200, G::flexAlignLeftCenter},
                        {"Service Name", 4400, G::flexAlignLeftCenter},
                        {"Rate", 900, G::flexAlignCenterCenter},
                        {"Trail", 800, G::flexAlignCenterCenter},
                        {"Disc Rs", 0, G::flexAlignCenterCenter},
                        {"Disc", 0, G::flexAlignCenterCenter},
                        {"Amount", 1200, G::flexAlignCenterCenter},
                        {"", 0, G::flexAlignLeftTop}});
    lines_->clear();
}

void VoucherCounter::showLines(int fromRow) {
    const int count = lines_->count();
    if (FGrid->Rows() != count + 1) FGrid->setRows(count + 1);
    for (int r = std::max(fromRow, 1); r <= count; ++r) {
        const outdoor::VoucherLines::Line& l = lines_->at(r);
        for (int c = 0; c < outdoor::VoucherLines::Columns; ++c) {
            const QString text = l.column(c);
            if (FGrid->TextMatrix(r, c) != text) FGrid->setTextMatrix(r, c, text);
        }
    }
}

outdoor::VoucherLines::Line VoucherCounter::entryLine() const {
    outdoor::VoucherLines::Line l;
    l.srvType = ui::ComboText(CmbSrvType);
    l.service = ui::ComboText(cmbService);
    l.rate = txtServiceRate->text();
    l.trials = txtTrails->text();
    l.trialDisc = txtTrlDisc->text();
    l.disc = TxtServiceDisc->text();
    l.amount = txtTotalAmount->text();
    l.drComs = txtDrComs->text();
    return l;
}

void VoucherCounter::AGridHead() {
    using G = ui::FlexGrid;
    AServiceGrid->setHeadings({{"Sr #", 500, G::flexAlignCenterCenter},
                               {"Type", 1000, G::flexAlignLeftCenter},
                               {"Service", 2000, G::flexAlignLeftCenter}});
    tokenLines_.clear();
}

// ---- entering a line ----

void VoucherCounter::txtTrails_KeyPress(int KeyAscii) {
    if (KeyAscii == 13) GridEntery();
}

void VoucherCounter::GridEntery() {
    const QString service = ui::ComboText(cmbService);
    const QString rate = txtServiceRate->text();
    const QString trails = txtTrails->text();
    const QString rsDisc = txtTrlDisc->text();
    const QString pct = TxtServiceDisc->text();
    const QString amount = txtTotalAmount->text();

    if (ui::ListIndex(cmbService) < 0 || service.isEmpty() || rate.isEmpty() || pct.isEmpty() || trails.isEmpty() ||
        !isNumber(trails) || !isNumber(amount) || !isNumber(rsDisc) || !isNumber(rate) || !isNumber(pct)) {
        ui::MsgBox("Invalid Entery", ui::vbCritical, kTitle);
        txtTrails->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (strictValue(trails) < 1) {
        ui::MsgBox("Invalid Trail", ui::vbInformation, kTitle);
        txtTrails->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The amount shown is already net of the rupee discount, so the check is against that net.
    const double disc = strictValue(rsDisc);
    if (disc < 0 || disc > strictValue(amount)) {
        ui::MsgBox("Invalid Discount", ui::vbInformation, kTitle);
        return;
    }
    if (ChkDupService(service) == 1) {
        ui::MsgBox("Duplicate Entery Found", ui::vbCritical, kTitle);
        return;
    }
    if (txtDrComs->text().isEmpty()) txtDrComs->setText("0");
    if (!lines_->editing()) Add2Grid();
    else AddEditedRow();
    FndCredit();
    sys::Beep(350, 60);
    if (lines_->count() > 5) FGrid->ScrollDown();  // keeps the newest line in sight
    cmbService->setFocus(Qt::OtherFocusReason);
}

void VoucherCounter::Add2Grid() {
    lines_->append(entryLine());
    lines_->endEdit();
}

void VoucherCounter::AddEditedRow() {
    lines_->replace(lines_->editRow(), entryLine());
    lines_->endEdit();
}

short VoucherCounter::ChkDupService(const QString& service) const { return lines_->find(service) > 0 ? 1 : 0; }

// ---- correcting and deleting a line ----

void VoucherCounter::EditSelRow() {
    if (lines_->editing()) return;
    const int row = FGrid->Row();
    if (row == 0 || row > lines_->count()) return;
    const outdoor::VoucherLines::Line line = lines_->at(row);
    // Choosing type and service runs their look-ups; the stored values then win over the master's.
    ui::SetComboText(CmbSrvType, line.srvType);
    ui::SetComboText(cmbService, line.service);
    txtServiceRate->setText(line.rate);
    txtTrails->setText(line.trials);
    txtTrlDisc->setText(line.trialDisc);
    TxtServiceDisc->setText(line.disc);
    txtTotalAmount->setText(line.amount);
    // Emptied, so the corrected line does not meet itself in the duplicate check.
    lines_->beginEdit(row);
}

void VoucherCounter::CmdDeleteRow_Click() {
    if (!lines_->editing()) {
        ui::MsgBox("Select Row Firstly", ui::vbInformation, kTitle);
        return;
    }
    lines_->remove(lines_->editRow());
    lines_->endEdit();
    FndCredit();
}

// ---- amounts ----

void VoucherCounter::FndAmount() {
    core::resumeNext([&] {
        const double rate = rt::Val(txtServiceRate->text());
        const double trails = rt::Val(txtTrails->text());
        const QString pct = TxtServiceDisc->text();
        double amount;
        // With a percent the rupee discount is not applied.
        if (!isNumber(pct) || strictValue(pct) == 0) amount = rate * trails - rt::Val(txtTrlDisc->text());
        else amount = rate * trails - rate * trails * strictValue(pct) / 100;
        if (!std::isfinite(amount)) rt::raise(rt::err::Overflow);
        setBox(txtTotalAmount, amountText(amount));
    });
}

QStringList VoucherCounter::lineAmounts() const {
    QStringList amounts;
    for (const outdoor::VoucherLines::Line& l : lines_->all()) amounts << l.amount;
    return amounts;
}
