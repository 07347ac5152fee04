// Srg_GrnForm: the lines against a demand (the demand list, entry, correction and removal).
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "stores/common/ItemFrame.h"
#include "core/services/Lists.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/surgical/DocumentLines.h"
#include "stores/surgical/SurgicalGoodsReceipt.h"
#include "stores/surgical/GrnStore.h"
#include "stores/surgical/SurgicalNotices.h"

using namespace surgical;

namespace {

// A quantity or cell as a line stores it: an empty one is 0.
rt::TypedNumber quantity(const QString& text) { return rt::ReadTypedNumber(text, rt::kDoubleColumn, 0.0); }

// A quantity the stock could not take: named, the focus back in its box, no line added.
void refuseQuantity(QLineEdit* box, const QString& caption, const QString& range) {
    notice(caption + " must be a number " + range + ": \"" + box->text() + "\" is not one.", ui::vbCritical);
    box->setFocus();
}

}  // namespace

void SurgicalGoodsReceipt::CmbItemType_Change() {
    stores::ClearItemInfo(this);
    core::FillCombo(this, "CmbDescption", "items", "Item_Name", 1000, " where Item_Type=?", false,
                    {ui::ComboText(CmbItemType)});
}

void SurgicalGoodsReceipt::CmbDescption_Change() { stores::FndItemByName(this, ui::ComboText(CmbDescption)); }

void SurgicalGoodsReceipt::chooseItem(const QString& type, const QString& description) {
    // The item fields are read again even when the lists already show these entries.
    {
        const QSignalBlocker hold(CmbItemType);
        ui::SetComboText(CmbItemType, type);
    }
    CmbItemType_Change();
    {
        const QSignalBlocker hold(CmbDescption);
        ui::SetComboText(CmbDescption, description);
    }
    CmbDescption_Change();
}

void SurgicalGoodsReceipt::FndQty() {
    txtQty->setText("0");
    txtQty->setText(rt::CStr(rt::Val(txtRcvdQty->text()) - rt::Val(txtRejQty->text())));
}

void SurgicalGoodsReceipt::txtAmount_Calc() {
    txtAmount->setText(rt::CStr(stores::CalcAmount(rt::Val(txtRate->text()), rt::Val(txtQty->text()))));
}

void SurgicalGoodsReceipt::LdDemnd() {
    DmndGrdHead();
    // The demand as typed: "1,5" is no number (never demand 1), and a fraction names no demand.
    const rt::TypedNumber typed = rt::ReadTypedNumber(txtDmndNo->text());
    if (!typed.ok() || typed.value == 0) {
        notice("Invalid Demand No");
        return;
    }
    const std::optional<qint64> dno = rt::TypedWholeNumber(txtDmndNo->text(), rt::kIntColumn);
    const QList<DemandLineBalance> balances = dno ? DemandBalances(double(*dno)) : QList<DemandLineBalance>();
    FgDmndGrid->setRedraw(false);
    int n = 0;
    for (const DemandLineBalance& b : balances) {
        FgDmndGrid->AddItem(QStringList({QString::number(++n), b.type, b.code, b.description, rt::CStr(b.demanded),
                                         "-", "-", rt::CStr(b.received), rt::CStr(b.demanded - b.received)}));
    }
    FgDmndGrid->setRedraw(true);
    FgDmndGrid->show();
    FgDmndGrid->setFocus();
}

void SurgicalGoodsReceipt::FgDmndGrid_Key(int key) {
    pickedDemand_ = -1;
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    const int r = FgDmndGrid->Row();
    // A list of its heading only picks nothing.
    if (r < 1 || r >= FgDmndGrid->Rows()) return;
    chooseItem(FgDmndGrid->TextMatrix(r, 1), FgDmndGrid->TextMatrix(r, 3));
    txtitmcode->setText(FgDmndGrid->TextMatrix(r, 2));
    txtRcvdQty->setText(FgDmndGrid->TextMatrix(r, 8));
    FndQty();  // also when the received box held this figure already
    txtRemarks->setText(FgDmndGrid->TextMatrix(r, 6));
    txtBalQty->setText(FgDmndGrid->TextMatrix(r, 8));
    const std::optional<qint64> demand = rt::TypedWholeNumber(txtDmndNo->text(), rt::kIntColumn);
    pickedDemand_ = demand ? double(*demand) : -1;
    txtbatchno->setFocus();
    FgDmndGrid->hide();
}

int SurgicalGoodsReceipt::ChkDupItem(const QString& description) const { return lines_->find(GrDesc, description) > 0 ? 1 : 0; }

short SurgicalGoodsReceipt::ChkPurcQty(const QString& itemCode, double demandNo, double qty) {
    // The lines of the demand the new line is stored under, and the quantity it stores.
    const QString demand = rt::CStr(demandNo);
    double sum = 0;
    for (int r = 1; r <= lines_->count(); ++r)
        if (lines_->cell(r, GrDemand) == demand && lines_->cell(r, GrCode) == itemCode)
            sum += quantity(lines_->cell(r, GrQty)).value;
    sum += qty;
    if (quantity(txtBalQty->text()).value >= sum) return 0;
    notice(" Purchase Qty OverFlow", ui::vbCritical);
    return 1;
}

QStringList SurgicalGoodsReceipt::entryLine() const {
    QStringList l(GrnCols);
    l[GrType] = ui::ComboText(CmbItemType);
    l[GrDesc] = ui::ComboText(CmbDescption);
    l[GrUnit] = txtUnit->text();
    l[GrBatch] = txtbatchno->text();
    l[GrExpiry] = txtexpirydate->text();
    l[GrRate] = txtRate->text();
    l[GrQty] = txtQty->text();
    l[GrAmount] = txtAmount->text();
    l[GrCode] = txtitmcode->text();
    l[GrDemand] = rt::CStr(pickedDemand_);
    l[GrRej] = txtRejQty->text();
    l[GrRemarks] = txtRemarks->text();
    return l;
}

void SurgicalGoodsReceipt::GridEntery() {
    FndAmnt();
    const QString rate = txtRate->text();
    const rt::TypedNumber qty = rt::ReadTypedNumber(txtQty->text());
    const rt::TypedNumber demand = rt::ReadTypedNumber(txtDmndNo->text());
    if (txtUnit->text().isEmpty() || !qty.ok() || rate.isEmpty() || !rt::IsTypedNumber(rate) || !demand.ok() ||
        qty.value == 0 || demand.value == 0) {
        notice("Invalid Entery", ui::vbCritical);
        return;
    }
    // Only a warning: the same medicine may come against another demand line.
    if (ChkDupItem(ui::ComboText(CmbDescption))) notice("Duplicate Entery Found", ui::vbCritical);
    if (pickedDemand_ == -1) {
        notice("Please select a demand No ");
        return;
    }
    if (ChkPurcQty(txtitmcode->text(), pickedDemand_, qty.value) == 1) return;
    // The quantity is received less rejected, read as their leading numbers while typing: a received
    // "1,000" would show and store 1. No check above covers the two boxes, so each that is not empty
    // must be a typed number, or it is refused naming its box.
    const auto typed = [](QLineEdit* box, const char* caption) {
        return ui::LookupNumber(box, caption, rt::kDoubleColumn, 0.0, "Velkor");
    };
    const std::optional<double> received = typed(txtRcvdQty, "Recvied Qty");
    if (!received) return;
    const std::optional<double> rejected = typed(txtRejQty, "Rejected Qty");
    if (!rejected) return;
    // The stock takes in what was accepted: never less than nothing received, nor more rejected than
    // received (the accepted quantity would lower the stock).
    if (*received < 0) return refuseQuantity(txtRcvdQty, "Recvied Qty", "not below 0");
    if (*rejected < 0 || *rejected > *received)
        return refuseQuantity(txtRejQty, "Rejected Qty",
                              "from 0 to " + rt::CStr(*received) + ", the quantity received");
    if (qty.value < 0) return refuseQuantity(txtQty, "Total Qty", "not below 0");
    txtBalQty->clear();
    if (!lines_->editing()) Add2Grid();
    else AddEditedRow();
    CmbItemType->setFocus();
    pickedDemand_ = -1;
}

void SurgicalGoodsReceipt::Add2Grid() {
    lines_->append(entryLine());
    txtTotalAmount->setText(rt::CStr(rt::Val(txtTotalAmount->text()) + rt::Val(txtAmount->text())));
    lines_->endEdit();
    txtDmndNo->setFocus();
}

void SurgicalGoodsReceipt::AddEditedRow() {
    lines_->replace(lines_->editRow(), entryLine());
    txtTotalAmount->setText(rt::CStr(rt::Val(txtTotalAmount->text()) + rt::Val(txtAmount->text())));
    lines_->endEdit();
    txtDmndNo->setFocus();
}

void SurgicalGoodsReceipt::EditSelRow() {
    const int r = FGrid->Row();
    if (!lines_->editing() && r >= 1 && r <= lines_->count()) {
        const QStringList l = lines_->at(r);
        chooseItem(l[GrType], l[GrDesc]);
        txtUnit->setText(l[GrUnit]);
        txtbatchno->setText(l[GrBatch]);
        txtexpirydate->setText(l[GrExpiry]);
        txtRate->setText(l[GrRate]);
        txtQty->setText(l[GrQty]);
        txtAmount->setText(l[GrAmount]);
        txtitmcode->setText(l[GrCode]);
        txtDmndNo->setText(l[GrDemand]);
        txtRejQty->setText(l[GrRej]);
        txtRemarks->setText(l[GrRemarks]);
        txtTotalAmount->setText(rt::CStr(rt::Val(txtTotalAmount->text()) - rt::Val(l[GrAmount])));
        lines_->beginEdit(r);
    }
    FndAmnt();
}

void SurgicalGoodsReceipt::FndAmnt() {
    double total = 0;
    txtTotalAmount->setText("0");
    for (int r = 1; r <= lines_->count(); ++r) {
        if (lines_->cell(r, GrAmount).isEmpty()) lines_->setCell(r, GrAmount, "0");
        total += rt::Val(lines_->cell(r, GrAmount));
        txtTotalAmount->setText(rt::CStr(total));
    }
}

void SurgicalGoodsReceipt::CmdDeleteRow_Click() {
    if (!lines_->editing()) {
        notice("Select Row Firstly");
        return;
    }
    lines_->remove(lines_->editRow());
    lines_->endEdit();
}
