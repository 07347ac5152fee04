#include "stores/common/StoreFormKit.h"
#include "stores/general/MainItems.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "stores/common/AssetCodes.h"
#include "core/services/Lists.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/general/MainItemStore.h"

using stores::AssetLevel;

namespace {

struct AssetRow {
    const char* caption;
    const char* list;
    const char* codeBox;
    // The code boxes its pick empties (levels), and the list it refills (-1 for none).
    std::initializer_list<int> empties;
    int next;
};
const AssetRow kAssetRows[8] = {
    {"Unit", "cmbUnitHospital", "txtUnitCode", {0, 1}, 1},
    {"Site", "cmbsite", "txtSiteCode", {1}, 2},
    {"Department", "cmbDepartment", "txtDeptCode", {2}, 3},
    {"Floor", "cmbFloorName", "txtFloorCode", {3}, 4},
    {"Room", "cmbRoom", "txtRoomCode", {4}, -1},
    {"Catagory", "cmbAssestCatagory", "txtAssestCatagoryCode", {5, 6}, 6},
    {"Class", "cmbAssestClass", "txtClassCode", {6}, 7},
    {"Type", "cmbAssestType", "txtTypeCodeAssest", {7}, -1},
};



QVariant number(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(rt::TypedValue(text)); }

}  // namespace

MainItems::MainItems(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_Str_MainItem");

    auto* outer = new QHBoxLayout(body());
    auto* fields = new QGridLayout;
    outer->addLayout(fields);
    int row = 0;
    auto add = [&](const char* caption, QWidget* w, QWidget* tail = nullptr) {
        fields->addWidget(new QLabel(caption, body()), row, 0);
        fields->addWidget(w, row, 1);
        if (tail) fields->addWidget(tail, row, 2);
        ++row;
    };
    txtSrNo = stores::textBox(body(), "txtSrNo", true);
    txtCode = stores::textBox(body(), "txtCode", true);
    txtDesc = stores::textBox(body(), "txtDesc");
    txtDesc->setMaxLength(50);
    txtDesc->setMinimumWidth(280);
    CmbType = stores::pickList(body(), "CmbType");
    txtTypeCode = stores::textBox(body(), "txtTypeCode", true);
    txtTypeCode->setVisible(false);
    cmbUnit = stores::pickList(body(), "cmbUnit");
    txtPrPack = stores::textBox(body(), "txtPrPack");
    txtPurPrice = stores::textBox(body(), "txtPurPrice");
    txtSalePrice = stores::textBox(body(), "txtSalePrice");
    txtMinStock = stores::textBox(body(), "txtMinStock");
    TxtCurStock = stores::textBox(body(), "TxtCurStock", true);
    add("SrNo", txtSrNo);
    add("Code", txtCode);
    add("Description", txtDesc);
    add("Type", CmbType);
    add("Packing Unit", cmbUnit);
    add("Per Pack", txtPrPack);
    add("Purchase Price ", txtPurPrice);
    add("Sale Price", txtSalePrice, new QLabel("Rs", body()));
    add("Minimum Stock", txtMinStock);
    add("Current Stock", TxtCurStock);

    // The asset look-up panel: location on the left, classification on the right.
    auto* panel = new QGroupBox(body());
    panel->setObjectName("fraAssest");
    auto* pg = new QGridLayout(panel);
    for (int i = 0; i < 8; ++i) {
        const AssetRow& r = kAssetRows[i];
        const int col = i < 5 ? 0 : 3;
        const int line = i < 5 ? i : i - 5;
        assetList_[i] = stores::pickList(panel, r.list);
        assetCode_[i] = stores::textBox(panel, r.codeBox, true);
        assetCode_[i]->setMaximumWidth(90);
        pg->addWidget(new QLabel(r.caption, panel), line, col);
        pg->addWidget(assetList_[i], line, col + 1);
        pg->addWidget(assetCode_[i], line, col + 2);
        connect(assetList_[i], &QComboBox::activated, this, guarded([this, i] { AssetList_Click(i); }));
    }
    outer->addWidget(panel, 0, Qt::AlignTop);

    auto* AMButton2 = new ui::AMButton("Define For other Stores", Frame1);
    AMButton2->setObjectName("AMButton2");
    auto* AMButton3 = new ui::AMButton("Update Item", Frame1);
    AMButton3->setObjectName("AMButton3");
    buttonRow()->addWidget(AMButton2);
    buttonRow()->addWidget(AMButton3);
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { openDialog("Frm_STR_SubStrItems"); }));
    connect(AMButton3, &QPushButton::clicked, this, guarded([this] { openDialog("Frm_Str_MainItemUpdate"); }));
    connect(CmbType, &QComboBox::activated, this, guarded([this] { FndTypCode(); }));

    setEnterOrder({txtDesc, CmbType, cmbUnit, txtPrPack, txtPurPrice, txtSalePrice, txtMinStock, cmdSAVE});
}

void MainItems::Form_Load() {
    setCaption("Main Items");
    Clear();
}

void MainItems::Clear() {
    for (QLineEdit* b : {txtSrNo, txtCode, txtDesc, txtPrPack, txtPurPrice, txtSalePrice}) b->clear();
    txtMinStock->setText("0");
    TxtCurStock->setText("0");
    CmbType->clear();
    cmbUnit->clear();
    stores::FillAssetList(this, "cmbUnitHospital", AssetLevel::Unit);
    stores::FillAssetList(this, "cmbAssestCatagory", AssetLevel::Category);
    core::FillCombo(this, "cmbUnit", "str_itmunits", "ItmUnit", 0, " where Dsable = 0");
    core::FillCombo(this, "CmbType", "STR_itemtypes", "Hname", 0, " where Dsable = 0 and STRType = ?", false,
                    {core::session().CurLoginTo});
    txtTypeCode->clear();
    GenID();
    for (QLineEdit* b : assetCode_) b->clear();
}

void MainItems::GenID() {
    txtSrNo->clear();
    txtSrNo->setText(QString("%1").arg(stores::NextMainItemID(), 4, 10, QChar('0')));
}

void MainItems::FndTypCode() {
    const QString type = CmbType->currentIndex() < 0 ? QString() : ui::ComboText(CmbType);
    txtTypeCode->setText(stores::TypePrefix(type));
    // Nothing chosen numbers from the start; a chosen type goes on from its last code in any store.
    const qlonglong serial = CmbType->currentIndex() < 0 ? 1 : stores::NextTypeSerial(type);
    txtCode->setText(stores::ItemCode(txtTypeCode->text(), serial));
}

void MainItems::cmdSAVE_Click() {
    if (txtPrPack->text().isEmpty() || rt::Val(txtPrPack->text()) == 0) {
        ui::MsgBox("Per Pack can not be null or zero", ui::vbOKOnly);
        txtPrPack->setFocus();
        return;
    }
    if (!rt::IsTypedNumber(txtPrPack->text()) || !rt::IsTypedNumber(txtMinStock->text()) ||
        !rt::IsTypedNumber(txtSalePrice->text()) || !rt::IsTypedNumber(txtPurPrice->text()) ||
        rt::Val(txtPrPack->text()) == 0) {
        ui::MsgBox("Invalid Entery", ui::vbInformation, "Velkor");
        return;
    }
    if (!core::MsgSave()) return;
    FndTypCode();
    GenID();

    stores::MainItem m;
    m.srNo = txtSrNo->text().toLongLong();
    m.code = txtCode->text();
    m.description = txtDesc->text();
    // Nothing chosen is stored as an empty text, not as NULL.
    m.type = CmbType->currentIndex() < 0 ? QStringLiteral("") : ui::ComboText(CmbType);
    m.unit = cmbUnit->currentIndex() < 0 ? QStringLiteral("") : ui::ComboText(cmbUnit);
    m.perPack = number(txtPrPack->text());
    m.purPrice = number(txtPurPrice->text());
    m.salePrice = number(txtSalePrice->text());
    m.minStock = number(txtMinStock->text());
    stores::InsertMainItem(m, core::session().CurUser, core::session().CurLoginTo);

    ui::MsgBox("Record is Saved", ui::vbInformation, "Velkor");
    txtDesc->setFocus();
    Clear();
}

void MainItems::AssetList_Click(int level) {
    const AssetRow& r = kAssetRows[level];
    QComboBox* picked = assetList_[level];
    for (int i : r.empties) assetCode_[i]->clear();
    const int index = picked->currentIndex();
    assetCode_[level]->setText(stores::AssetCode(AssetLevel(level), ui::ComboText(picked),
                                               core::ListItemData(picked, index)));
    if (r.next < 0) return;
    // The names chosen from the top of this tree down to the picked list.
    const int top = level < 5 ? 0 : 5;
    QStringList above;
    for (int i = top; i <= level; ++i) above << ui::ComboText(assetList_[i]);
    stores::FillAssetList(this, kAssetRows[r.next].list, AssetLevel(r.next), above);
}

void MainItems::openDialog(const QString& form) {
    if (!ui::FormRegistry::has(form)) {
        core::tellFormNotAvailable(form);
        return;
    }
    ui::FormRegistry::open(form);
}
