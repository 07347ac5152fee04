// The purchase order's lines: the line boxes, placing a line, lifting it back for correction, putting
// it back and deleting it.
#include <QComboBox>
#include <QLineEdit>

#include "core/services/FormHelpers.h"
#include "stores/common/ItemFrame.h"
#include "core/services/Lists.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "stores/orders/PurchaseOrder.h"
#include "stores/orders/PurchaseOrderLines.h"

namespace {

using L = stores::PurchaseOrderLines;

QString num(double d) { return rt::CStr(d); }
double val(const QLineEdit* b) { return rt::Val(b->text()); }

// An error of the line handlers: its description alone, no icon, the application's title.
void tell(const std::exception& e) {
    const auto* re = dynamic_cast<const rt::RuntimeError*>(&e);
    ui::MsgBox(re ? re->description() : QString::fromLocal8Bit(e.what()));
}

}  // namespace

void PurchaseOrder::GridHead() {
    try {
        lines_->GridHead();
    } catch (const std::exception& e) {
        const auto* re = dynamic_cast<const rt::RuntimeError*>(&e);
        ui::MsgBox(re ? re->description() : QString::fromLocal8Bit(e.what()), ui::vbInformation);
    }
}

void PurchaseOrder::GridEntery() {
    try {
        if (!rt::IsTypedNumber(txtQty->text())) {
            ui::MsgBox("Invalid Qty", ui::vbInformation, "Norvex");
            txtQty->setFocus();
            return;
        }
        if (txtRmb->text().isEmpty()) txtRmb->setText("0");
        // The discounted price is made of the price and its discount: a discount that is no number
        // would place a price of 0.
        if (txtPrice->text().isEmpty() || txtQty->text().isEmpty() || rt::TypedValue(txtQty->text()) == 0 ||
            val(txtQty) < 0 || !rt::IsTypedNumber(txtDiscPer->text()) || !rt::IsTypedNumber(txtRmb->text())) {
            ui::MsgBox("Invalid Entery", ui::vbInformation, "Norvex");
            return;
        }
        // The line stores the price typed: one that is no number ("abc", "1e400", "1,5") is refused
        // naming its box, never placed as a price of 0.
        const rt::TypedNumber price = rt::ReadTypedNumber(txtPrice->text());
        if (!price.ok()) {
            ui::MsgBox(rt::TypedNumberRefusal("Unit Price", txtPrice->text(), price), ui::vbInformation, "Norvex");
            txtPrice->setFocus();
            return;
        }
        if (lines_->editMode() == 0) Add2Grid();
        else AddEditedRow();
        sys::Beep(350, 60);
        if (lines_->count() > 6) core::ScrollDown(FGrid);
        FndTotal();
        core::FillCombo(this, "CmbItem", "Items", "ItmName", 0, " where Dsable <> 1");
        CmbItem->setFocus();
    } catch (const std::exception& e) {
        tell(e);
    }
}

void PurchaseOrder::Add2Grid() {
    const double qty = val(txtQty), price = val(txtDiscPrice);
    lines_->append({"0", ui::ComboText(CmbItem), num(val(txtStock)), num(price), num(qty), num(price * qty),
                    num(val(txtSalePrice)), txtCode->text(), ui::ComboText(CmbCatagory), ui::ComboText(CmbBrand),
                    ui::ComboText(cmbModel), ui::ComboText(cmbDistributer), txtRmb->text(),
                    num(qty * val(txtRmb))});
}

void PurchaseOrder::AddEditedRow() {
    // The item's key comes from the entry picked in the list; with none picked this fails here and
    // the line stays lifted until an item is picked.
    const int picked = CmbItem->currentIndex();
    if (picked < 0 || CmbItem->itemText(picked) != ui::ComboText(CmbItem))
        throw rt::RuntimeError(381, "Invalid property array index");
    const QString key = QString::number(core::ListItemData(CmbItem, picked));
    const double product = val(txtDiscPrice) * val(txtQty);
    lines_->putBack(lines_->editRow(),
                    {key, ui::ComboText(CmbItem), txtStock->text(), txtDiscPrice->text(), txtQty->text(),
                     num(product), txtSalePrice->text(), txtCode->text(), ui::ComboText(CmbCatagory),
                     ui::ComboText(CmbBrand), ui::ComboText(cmbModel), ui::ComboText(cmbDistributer), txtRmb->text(),
                     num(val(txtQty) * val(txtRmb))});
}

void PurchaseOrder::FGrid_DblClick() {
    if (lines_->editMode() != 0) {
        ui::MsgBox("Can not Edit Row", ui::vbInformation, "Norvex");
        return;
    }
    EditSelRow();
}

void PurchaseOrder::EditSelRow() {
    try {
        if (lines_->editMode() != 0) return;
        const int row = FGrid->Row();
        if (row < 1 || row > lines_->count()) return;
        const QStringList cells = lines_->at(row);
        CmbItem->setEditText(cells[L::Descr]);
        txtStock->setText(cells[L::Stock]);
        txtPrice->setText(cells[L::Price]);
        txtQty->setText(cells[L::Qty]);
        txtAmnt->setText(cells[L::Amount]);
        txtSalePrice->setText(cells[L::PurPrice]);
        lines_->lift(row);
    } catch (const std::exception&) {
    }
}

void PurchaseOrder::DelRow() {
    try {
        if (lines_->editMode() == 0) {
            ui::MsgBox("Select Row Firstly", ui::vbInformation, "Norvex");
            return;
        }
        lines_->removeLifted();
        FndTotal();
    } catch (const std::exception& e) {
        tell(e);
    }
}

void PurchaseOrder::FndItemDetail(const QString&) {
    try {
        for (QLineEdit* b : {txtStock, txtPrice, txtSalePrice, txtCode, txtDiscPer}) b->clear();
    } catch (const std::exception& e) {
        tell(e);
    }
}

void PurchaseOrder::FndDiscPrice() {
    txtDiscPrice->setText("0");
    if (txtDiscPer->text().isEmpty()) txtDiscPer->setText("0");
    try {
        txtDiscPrice->setText(num(stores::LessPercent(rt::TypedValue(txtPrice->text()), rt::TypedValue(txtDiscPer->text()))));
    } catch (const std::exception&) {
    }
}

void PurchaseOrder::refreshAmount() {
    try {
        txtAmnt->setText(num(val(txtPrice) * val(txtQty)));
    } catch (const std::exception& e) {
        tell(e);
    }
}
