#include "stores/general/AssetClassification.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "stores/common/AssetCodes.h"
#include "core/services/ColorScheme.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreFormKit.h"
#include "stores/general/MainItemStore.h"

using stores::AssetLevel;
using ui::FlexGrid;

namespace {
QColor rowColour(const QString& v, const char* fallback) { return core::WinColor(v.isEmpty() ? QString(fallback) : v); }
}  // namespace

AssetClassification::AssetClassification(QWidget* parent) : ui::FormBase(parent) {
    setObjectName("Frm_Str_MainItemUpdate");
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    cmbAssestCatagory = stores::pickList(this, "cmbAssestCatagory");
    cmbAssestClass = stores::pickList(this, "cmbAssestClass");
    cmbAssestType = stores::pickList(this, "cmbAssestType");
    txtAssestCatagoryCode = stores::textBox(this, "txtAssestCatagoryCode", true);
    txtClassCode = stores::textBox(this, "txtClassCode", true);
    txtTypeCodeAssest = stores::textBox(this, "txtTypeCodeAssest", true);
    txtCode = stores::textBox(this, "txtCode", true);
    txtDesc = stores::textBox(this, "txtDesc", true, 260);
    txtSrNo = stores::textBox(this, "txtSrNo", true);
    const std::tuple<const char*, QWidget*, QWidget*> rows[] = {
        {"Catagory", cmbAssestCatagory, txtAssestCatagoryCode}, {"Class", cmbAssestClass, txtClassCode},
        {"Type", cmbAssestType, txtTypeCodeAssest},              {"Code", txtCode, nullptr},
        {"Description", txtDesc, nullptr},                      {"SrNo", txtSrNo, nullptr}};
    int r = 0;
    for (const auto& [caption, w, code] : rows) {
        g->addWidget(new QLabel(caption, this), r, 0);
        g->addWidget(w, r, 1);
        if (code) g->addWidget(code, r, 2);
        ++r;
    }
    auto* AMButton3 = new ui::AMButton("Update Item", this);
    AMButton3->setObjectName("AMButton3");
    g->addWidget(AMButton3, r, 1);
    FGrid = makeGrid("FGrid", this);
    FGrid->setMinimumHeight(300);
    v->addWidget(FGrid, 1);
    setFixedSize(1000, 640);

    connect(cmbAssestCatagory, &QComboBox::currentIndexChanged, this, guarded([this] { Category_Click(); }));
    connect(cmbAssestClass, &QComboBox::currentIndexChanged, this, guarded([this] { Class_Click(); }));
    connect(cmbAssestType, &QComboBox::currentIndexChanged, this, guarded([this] { Type_Click(); }));
    connect(FGrid, &FlexGrid::Click, this, guarded([this] { PickItem(); }));
    connect(AMButton3, &QPushButton::clicked, this, guarded([this] { UpdateItem(); }));
}

void AssetClassification::Form_Load() {
    setCaption("Form3");
    run([this] { FillGird(); });
    stores::FillAssetList(this, "cmbAssestCatagory", AssetLevel::Category);
}

void AssetClassification::GridHead() {
    FGrid->setHeadings({{"Sr #", 500, FlexGrid::flexAlignCenterCenter},
                        {"ItemID", 0, FlexGrid::flexAlignLeftCenter},
                        {"Code", 1500, FlexGrid::flexAlignLeftCenter},
                        {"Item", 4000, FlexGrid::flexAlignLeftCenter},
                        {"AutoID", 0, FlexGrid::flexAlignLeftTop},
                        {"A. Catagory", 2000, FlexGrid::flexAlignLeftCenter},
                        {"A. Class", 3000, FlexGrid::flexAlignLeftCenter},
                        {"A. Type", 3000, FlexGrid::flexAlignLeftCenter}});
}

void AssetClassification::FillGird() {
    GridHead();
    const auto items = stores::FixedAssetItems(core::session().CurLoginTo);
    FGrid->setRows(items.size() + 1);
    int n = 0;
    for (const stores::FixedAssetItem& i : items) {
        ++n;
        const QStringList cells{QString::number(n), QString::number(i.srNo), i.code, i.description,
                                QString::number(i.srNo), i.category, i.cls, i.type};
        for (int c = 0; c < cells.size(); ++c) FGrid->setTextMatrix(n, c, cells[c]);
    }
    FGrid->ColorRows(rowColour(core::session().GridRowColor1, "16777152"),
                     rowColour(core::session().GridRowColor2, "16777215"));
}

void AssetClassification::PickItem() {
    const int row = FGrid->Row();
    if (row < 1 || row >= FGrid->Rows()) return;
    ResetSelection();
    txtCode->setText(FGrid->TextMatrix(row, 2));
    txtDesc->setText(FGrid->TextMatrix(row, 3));
    txtSrNo->setText(FGrid->TextMatrix(row, 1));
}

void AssetClassification::ResetSelection() {
    // A list that had an entry chosen runs its handler as it loses it.
    cmbAssestCatagory->setCurrentIndex(-1);
    cmbAssestClass->setCurrentIndex(-1);
    cmbAssestType->setCurrentIndex(-1);
    txtCode->clear();
    txtDesc->clear();
    txtSrNo->clear();
}

void AssetClassification::Category_Click() {
    txtAssestCatagoryCode->clear();
    txtClassCode->clear();
    const QString category = ui::ComboText(cmbAssestCatagory);
    txtAssestCatagoryCode->setText(stores::AssetCode(AssetLevel::Category, category, 0));
    stores::FillAssetList(this, "cmbAssestClass", AssetLevel::Class, {category});
}

void AssetClassification::Class_Click() {
    txtClassCode->clear();
    txtClassCode->setText(stores::AssetCode(AssetLevel::Class, ui::ComboText(cmbAssestClass), 0));
    stores::FillAssetList(this, "cmbAssestType", AssetLevel::Type,
                        {ui::ComboText(cmbAssestCatagory), ui::ComboText(cmbAssestClass)});
}

void AssetClassification::Type_Click() {
    txtTypeCodeAssest->clear();
    const int i = cmbAssestType->currentIndex();
    if (i < 0) return;
    txtTypeCodeAssest->setText(
        stores::AssetCode(AssetLevel::Type, ui::ComboText(cmbAssestType), core::ListItemData(cmbAssestType, i)));
}

void AssetClassification::UpdateItem() {
    if (txtSrNo->text().isEmpty() || ui::ComboText(cmbAssestClass).isEmpty() ||
        ui::ComboText(cmbAssestCatagory).isEmpty() || ui::ComboText(cmbAssestType).isEmpty()) {
        ui::MsgBox("Invalid Selection ", ui::vbOKOnly);
        return;
    }
    stores::AssetClassification c;
    c.category = ui::ComboText(cmbAssestCatagory);
    c.cls = ui::ComboText(cmbAssestClass);
    c.type = ui::ComboText(cmbAssestType);
    c.categoryCode = txtAssestCatagoryCode->text();
    c.classCode = txtClassCode->text();
    c.typeCode = txtTypeCodeAssest->text();
    // A failed update is told by the guard and nothing is told as updated.
    stores::ClassifyMainItem(txtSrNo->text().toLongLong(), c);
    ResetSelection();
    ui::MsgBox("Record is updated", ui::vbOKOnly);
    FillGird();
}
