#include "stores/common/ItemPicker.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include "core/startup/Session.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreItemStore.h"

namespace stores {

namespace {

void noChoice(QComboBox* c) {
    const QSignalBlocker b(c);
    c->setCurrentIndex(-1);
}

// Selects the whole text of the box each time it takes the focus.
class SelectOnFocus : public QObject {
public:
    explicit SelectOnFocus(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::FocusIn) QTimer::singleShot(0, box_, [b = box_] { b->selectAll(); });
        return false;
    }

private:
    QLineEdit* box_;
};

}  // namespace

void selectOnFocus(QLineEdit* box) { new SelectOnFocus(box); }

QColor windowBackground() { return QApplication::palette().color(QPalette::Base); }

PickerBoxes buildPickerBand(QWidget* parent, QGridLayout* g, int row, int* nextColumn) {
    PickerBoxes b;
    b.CmbItemType = pickList(parent, "CmbItemType", 170);
    b.cmbItems = pickList(parent, "cmbItems", 260);
    b.txtitmcode = textBox(parent, "txtitmcode");
    b.txtitmcode->setMaxLength(8);
    b.txtItemDes = textBox(parent, "txtItemDes", true, 200);
    b.txtCurStk = textBox(parent, "txtCurStk", true);
    b.txtQty = textBox(parent, "txtQty");
    b.txtQty->setMaxLength(8);
    const std::pair<const char*, QWidget*> choice[] = {{"Item Type", b.CmbItemType}, {"Item Description", b.cmbItems},
                                                       {"Item Code", b.txtitmcode},  {"Description", b.txtItemDes},
                                                       {"Stock", b.txtCurStk},       {"Qty", b.txtQty}};
    int c = 0;
    for (const auto& [caption, w] : choice) {
        g->addWidget(new QLabel(caption, parent), row, c);
        g->addWidget(w, row + 1, c++);
    }
    b.txtFndCode = textBox(parent, "txtFndCode", true);
    b.txtItmType = textBox(parent, "txtItmType", true);
    b.txtItmUnit = textBox(parent, "txtItmUnit", true);
    b.txtPrPack = textBox(parent, "txtPrPack", true);
    b.txtuntPrice = textBox(parent, "txtuntPrice", true);
    b.txtPurcPrice = textBox(parent, "txtPurcPrice", true);
    const std::pair<const char*, QWidget*> found[] = {{"Item Code", b.txtFndCode}, {"Item Type", b.txtItmType},
                                                      {"Unit", b.txtItmUnit},      {"Per Pack", b.txtPrPack},
                                                      {"Sale Price", b.txtuntPrice}, {"Pur Price", b.txtPurcPrice}};
    c = 0;
    for (const auto& [caption, w] : found) {
        g->addWidget(new QLabel(caption, parent), row + 2, c);
        g->addWidget(w, row + 3, c++);
    }
    if (nextColumn) *nextColumn = c;
    return b;
}

int buildFoundItemRow(QWidget* parent, QGridLayout* g, int row, PickerBoxes& b) {
    b.txtFndCode = textBox(parent, "txtFndCode", true);
    b.txtItmType = textBox(parent, "txtItmType", true);
    b.txtItemDes = textBox(parent, "txtItemDes", true, 200);
    b.txtItmUnit = textBox(parent, "txtItmUnit", true);
    b.txtPrPack = textBox(parent, "txtPrPack", true);
    b.txtuntPrice = textBox(parent, "txtuntPrice", true);
    return labelledRow(parent, g, row, {{"Item Code", b.txtFndCode}, {"Item Type", b.txtItmType},
                                        {"Description", b.txtItemDes}, {"Unit", b.txtItmUnit},
                                        {"Per Pack", b.txtPrPack},   {"Sale Price", b.txtuntPrice}});
}

ItemPicker::ItemPicker(ui::FormBase* form, PickerBoxes boxes) : QObject(form), form_(form), b_(std::move(boxes)) {
    setObjectName(QStringLiteral("ItemPicker"));
    afterLookUp = [this](bool) {
        if (b_.txtQty) b_.txtQty->setFocus();
    };
}

void ItemPicker::wire() {
    // Changing the type forgets the items listed for the one before.
    // A change of the list's entry and a pick of one (also of the entry already chosen) alike.
    for (auto sig : {&QComboBox::currentIndexChanged, &QComboBox::activated}) {
        ui::connect(b_.CmbItemType, sig, this, [this] {
            const QSignalBlocker bl(b_.cmbItems);
            b_.cmbItems->clear();
        });
        ui::connect(b_.cmbItems, sig, this, [this] { form_->run([this] { ClearItmNav(); }); });
    }
    form_->onEnter(b_.CmbItemType, [this] { LdSelStrItems(); });
    form_->onEnter(b_.cmbItems, [this] {
        FndItems();
        afterLookUp(false);
    });
    form_->onEnter(b_.txtitmcode, [this] {
        FndItems();
        afterLookUp(true);
    });
    // A typed code stands alone: the lists' choice and the item found before go.
    ui::connect(b_.txtitmcode, &QLineEdit::textChanged, this, [this] {
        try {
            noChoice(b_.CmbItemType);
            {
                const QSignalBlocker bl(b_.cmbItems);
                b_.cmbItems->setCurrentIndex(-1);
            }
            ClearItmNav();
            b_.txtitmcode->setFocus();
        } catch (const std::exception&) {
            // as the code box always did: nothing to tell
        }
    });
    if (b_.txtQty) {
        ui::connect(b_.txtQty, &QLineEdit::textChanged, this, [this] { stockWarning(); });
        if (b_.quantitySelectsOnFocus) selectOnFocus(b_.txtQty);
    }
}

void ItemPicker::LdSelStrItems() {
    {
        const QSignalBlocker bl(b_.cmbItems);
        b_.cmbItems->clear();
        b_.cmbItems->addItems(StoreItemDescriptions(ui::ComboText(b_.CmbItemType), core::session().CurLoginTo));
        b_.cmbItems->setCurrentIndex(-1);
    }
    b_.cmbItems->setFocus();
}

bool ItemPicker::FndItems() {
    ClearItmNav();
    const QString code = b_.txtitmcode->text();
    if (code.isEmpty() && (b_.CmbItemType->currentIndex() < 0 || b_.cmbItems->currentIndex() < 0)) {
        ui::MsgBox("Select Item Description / Item Code to search item", ui::vbInformation, "Velkor");
        return false;
    }
    const auto item = FindStoreItem(core::session().CurLoginTo, code, ui::ComboText(b_.CmbItemType),
                                    ui::ComboText(b_.cmbItems));
    if (!item) {
        ui::MsgBox("No record found", ui::vbInformation, "Velkor");
        return false;
    }
    b_.txtFndCode->setText(item->code);
    b_.txtItmType->setText(item->type);
    b_.txtItemDes->setText(item->description);
    b_.txtuntPrice->setText(cellText(item->saleRate));
    b_.txtItmUnit->setText(item->unit);
    b_.txtPrPack->setText(cellText(item->perPack));
    b_.txtPurcPrice->setText(cellText(item->purchaseRate));
    // A stock column without a value leaves the stock empty: the sum of it cannot be shown.
    if (item->opStock.isNull() || item->presentStock.isNull())
        rt::raise(rt::err::InvalidUseOfNull);
    b_.txtCurStk->setText(plainNumber(rt::CDbl(item->opStock) + rt::CDbl(item->presentStock)));
    return true;
}

void ItemPicker::ClearItmNav() {
    for (QLineEdit* e : {b_.txtFndCode, b_.txtItemDes, b_.txtuntPrice, b_.txtItmUnit, b_.txtPrPack, b_.txtCurStk,
                         b_.txtItmType, b_.txtPurcPrice})
        if (e) e->clear();
    for (QLineEdit* e : b_.lineBoxes) e->clear();
}

double ItemPicker::stock() const { return rt::Val(b_.txtCurStk->text()); }

void ItemPicker::stockWarning() {
    if (!b_.txtQty) return;
    // A quantity past a double ("1e400") overflows the reading: it is beyond any stock, and the slot
    // must not throw while the storekeeper types.
    bool beyond = false;
    try {
        beyond = stock() < rt::Val(b_.txtQty->text());
    } catch (const rt::RuntimeError&) {
        beyond = true;
    }
    QPalette p = b_.txtQty->palette();
    p.setColor(QPalette::Base, beyond ? stockWarningColour() : windowBackground());
    b_.txtQty->setPalette(p);
}

}  // namespace stores
