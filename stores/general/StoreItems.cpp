#include "stores/common/StoreFormKit.h"
#include "stores/general/StoreItems.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/general/MainItemStore.h"

namespace {



QVariant number(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(rt::TypedValue(t)); }

}  // namespace

StoreItems::StoreItems(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_SubStrItems");

    auto* grid = new QGridLayout(body());
    int row = 0;
    auto add = [&](const char* caption, QWidget* w, QWidget* beside = nullptr) {
        grid->addWidget(new QLabel(caption, body()), row, 0);
        grid->addWidget(w, row, 1);
        if (beside) grid->addWidget(beside, row, 2);
        ++row;
    };
    txtScode = stores::textBox(body(), "txtScode");
    ComboItems = stores::pickList(body(), "ComboItems");
    Text2 = stores::textBox(body(), "Text2", true);
    txtSrNo = stores::textBox(body(), "txtSrNo", true);
    txtSrNo->setMaximumWidth(90);
    txtItMdES = stores::textBox(body(), "txtItMdES", true);
    CmbSTORES = stores::pickList(body(), "CmbSTORES");
    txtOpStock = stores::textBox(body(), "txtOpStock");
    txtMinStock = stores::textBox(body(), "txtMinStock");
    txtItmType = stores::textBox(body(), "txtItmType", true);
    txtPrRate = stores::textBox(body(), "txtPrRate", true);
    txtSalRate = stores::textBox(body(), "txtSalRate", true);
    txtPrPack = stores::textBox(body(), "txtPrPack", true);
    txtUnit = stores::textBox(body(), "txtUnit", true);
    add("Item Code", txtScode);
    add("Item Description", ComboItems);
    add("Item Code", Text2, txtSrNo);
    add("Item Description", txtItMdES);
    add("Exists in Store", CmbSTORES);
    add("Opening Stock", txtOpStock);
    add("Minimum Stock", txtMinStock);
    add("Item Type", txtItmType);
    add("Pr Rate", txtPrRate);
    add("Sale Rate", txtSalRate);
    add("Pr Pack", txtPrPack);
    add("Unit", txtUnit);

    // The five updates, each a value and its button.
    auto* updates = new QGroupBox(body());
    updates->setObjectName("fraUpdates");
    auto* ug = new QGridLayout(updates);
    txtSaleRateUpd = stores::textBox(updates, "txtSaleRateUpd");
    cmbUnit = stores::pickList(updates, "cmbUnit");
    txtPurcashe = stores::textBox(updates, "txtPurcashe");
    txtOpRate = stores::textBox(updates, "txtOpRate");
    txtMinStk = stores::textBox(updates, "txtMinStk");
    struct U {
        const char* caption;
        QWidget* value;
        const char* button;
        const char* buttonCaption;
        Update which;
    } us[] = {
        {"New Sale Rate", txtSaleRateUpd, "AMButton2", "Update", Update::SaleRate},
        {"New Unit", cmbUnit, "AMButton4", "&Update", Update::Unit},
        {"Purchase Rate", txtPurcashe, "AMButton3", "Update", Update::PurchaseRate},
        {"Opening Rate", txtOpRate, "AMButton6", "Update", Update::OpeningRate},
        {"Min Stock", txtMinStk, "AMButton5", "Update", Update::MinStock},
    };
    int urow = 0;
    for (const U& u : us) {
        auto* b = new ui::AMButton(u.buttonCaption, updates);
        b->setObjectName(u.button);
        ug->addWidget(new QLabel(u.caption, updates), urow, 0);
        ug->addWidget(u.value, urow, 1);
        ug->addWidget(b, urow, 2);
        ++urow;
        const Update which = u.which;
        connect(b, &QPushButton::clicked, this, guarded([this, which] { UpdateItem(which); }));
    }
    grid->addWidget(updates, 0, 3, row, 1, Qt::AlignTop);

    auto* AMButton1 = new ui::AMButton("&Clear", Frame1);
    AMButton1->setObjectName("AMButton1");
    buttonRow()->addWidget(AMButton1);
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { Clear(); }));

    // Typing a code drops the chosen description; choosing a description drops the typed code. Each
    // reacts to the user's own change only, so neither undoes the other.
    connect(txtScode, &QLineEdit::textEdited, this, guarded([this] {
        ComboItems->setCurrentIndex(-1);
        ClearSub();
    }));
    connect(ComboItems, &QComboBox::activated, this, guarded([this] {
        ClearSub();
        txtScode->clear();
    }));
    connect(txtOpRate, &QLineEdit::textEdited, this, guarded([this] { ClearSub(); }));

    onEnter(txtScode, [this] { FndCode(); });
    onEnter(ComboItems, [this] { FndCode(); });
    onEnter(CmbSTORES, [this] { txtOpStock->setFocus(); });
    onEnter(txtOpStock, [this] {
        txtMinStock->setText("0");
        txtMinStock->setFocus();
    });
    onEnter(txtMinStock, [this] { cmdSAVE->setFocus(); });
}

void StoreItems::Form_Load() {
    core::FillCombo(this, "ComboItems", "str_mianitems", "Description", 0, " where Dsable = 0");
    core::FillCombo(this, "CmbSTORES", "loginto", "vENU", 0, " where Dsable = 0 and VnuType = 'Store'");
    core::FillCombo(this, "cmbUnit", "str_itmunits", "ItmUnit", 0, " where Dsable = 0");
    Clear();
    setCaption("Store Items");
}

void StoreItems::ClearSub() {
    for (QLineEdit* b : {Text2, txtSrNo, txtItMdES, txtOpStock, txtMinStock, txtItmType, txtPrRate, txtSalRate,
                         txtPrPack, txtUnit})
        b->clear();
}

void StoreItems::Clear() {
    ClearSub();
    txtScode->clear();
    ComboItems->setCurrentIndex(-1);
}

void StoreItems::FndCode() {
    const bool chosen = ComboItems->currentIndex() >= 0;
    if (!txtScode->text().isEmpty() && chosen) return;
    if (!chosen && txtScode->text().isEmpty()) return;
    const auto m = stores::FindMainItem(chosen ? ui::ComboText(ComboItems) : QString(), txtScode->text());
    txtScode->setFocus();
    if (!m) return;
    Text2->setText(m->code);
    txtSrNo->setText(QString::number(m->srNo));
    txtItMdES->setText(m->description);
    txtItmType->setText(m->type);
    txtPrRate->setText(stores::cellText(m->purPrice));
    txtPurcashe->setText(stores::cellText(m->purPrice));
    txtSalRate->setText(stores::cellText(m->salePrice));
    txtSaleRateUpd->setText(stores::cellText(m->salePrice));
    txtPrPack->setText(stores::cellText(m->perPack));
    txtUnit->setText(m->unit);
    txtMinStk->setText(stores::plainNumber(m->minStock.toDouble()));
    CmbSTORES->setFocus();
}

void StoreItems::cmdSAVE_Click() {
    if (txtItMdES->text().isEmpty() || Text2->text().isEmpty() || txtSrNo->text().isEmpty() ||
        CmbSTORES->currentIndex() < 0 ||
        (!rt::IsTypedNumber(txtOpStock->text()) && !rt::IsTypedNumber(txtMinStock->text()))) {
        ui::MsgBox("Invalid Entery", ui::vbInformation, "Velkor");
        return;
    }
    if (!core::MsgSave()) return;
    const QString store = ui::ComboText(CmbSTORES);
    const QString description = txtItMdES->text();
    if (stores::StoreHolds(store, description)) {
        ui::MsgBox(description + " a lready exits in " + store);
        return;
    }
    // One stock alone that is no number passes the test above, and the server would store it as 0:
    // refused naming its box.
    const auto stock = [](QLineEdit* box, const char* caption) {
        return ui::SavedNumber(box, caption, rt::kDoubleColumn, std::nullopt, "Velkor");
    };
    const std::optional<double> opStock = stock(txtOpStock, "Opening Stock");
    if (!opStock) return;
    const std::optional<double> minStock = stock(txtMinStock, "Minimum Stock");
    if (!minStock) return;
    stores::StoreItem s;
    s.mainSrNo = txtSrNo->text().toLongLong();
    s.code = Text2->text();
    s.description = description;
    s.store = store;
    s.type = txtItmType->text();
    s.unit = txtUnit->text();
    s.opStock = *opStock;
    s.minStock = *minStock;
    s.purchaseRate = number(txtPrRate->text());
    s.saleRate = number(txtSalRate->text());
    s.perPack = number(txtPrPack->text());
    stores::InsertStoreItem(stores::NextStoreItemID(), s, core::session().CurUser);

    ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
    Clear();
    txtScode->setFocus();
}

void StoreItems::UpdateItem(Update which) {
    const QString code = Text2->text();
    const QString& user = core::session().CurUser;
    auto refuse = [](const QString& msg) { ui::MsgBox(msg, ui::vbInformation, "Velkor"); };
    if (code.isEmpty()) return refuse("Invalid Item Selection");

    QString value;
    switch (which) {
        case Update::SaleRate: value = txtSaleRateUpd->text(); break;
        case Update::PurchaseRate: value = txtPurcashe->text(); break;
        case Update::OpeningRate: value = txtOpRate->text(); break;
        case Update::MinStock: value = txtMinStk->text(); break;
        case Update::Unit: value = ui::ComboText(cmbUnit); break;
    }
    // The server would store a rate that is no number as 0: the minimum stock has its own refusal, a
    // rate is refused naming its box.
    if (which == Update::MinStock && !rt::IsTypedNumber(value)) return refuse("Invalid Min Stock");
    const auto rate = [](QLineEdit* box, const char* caption) {
        return ui::SavedNumber(box, caption, rt::kDoubleColumn, std::nullopt, "Velkor").has_value();
    };
    if ((which == Update::SaleRate && !rate(txtSaleRateUpd, "New Sale Rate")) ||
        (which == Update::PurchaseRate && !rate(txtPurcashe, "Purchase Rate")) ||
        (which == Update::OpeningRate && !rate(txtOpRate, "Opening Rate")))
        return;

    int found = 0;
    QString line;
    switch (which) {
        case Update::SaleRate:
            found = stores::UpdateSaleRate(code, rt::TypedValue(value));
            line = "Rate updated _ " + code + "_" + txtItMdES->text() + "_OldRate_" + txtSalRate->text() + "_New_" + value;
            break;
        case Update::PurchaseRate:
            found = stores::UpdatePurchaseRate(code, rt::TypedValue(value));
            line = "Update Purchase Rate of " + code + " - " + value + " By " + user;
            break;
        case Update::Unit:
            found = stores::UpdateUnit(code, txtItMdES->text(), value);
            line = "Update Unit of " + code + " - " + value + " By " + user;
            break;
        case Update::MinStock:
            found = stores::UpdateMinStock(code, rt::TypedValue(value));
            line = "Update Min Stock of " + code + " - " + value + " By " + user;
            break;
        case Update::OpeningRate:
            found = stores::UpdateOpeningRate(code, core::session().CurLoginTo, rt::TypedValue(value));
            line = "Update OP Rate of " + code + " - " + value + " By " + user;
            break;
    }
    // Nothing changed is not reported as done.
    if (found == 0) return refuse("Invalid Item Selection");
    core::cEvent(line);
    ui::MsgBox(which == Update::SaleRate ? "Rate is Updated" : "Done");
}
