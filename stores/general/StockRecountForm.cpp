#include "stores/general/StockRecountForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StockRecount.h"
#include "stores/general/MainItemStore.h"
#include "stores/common/StoreFormKit.h"

StockRecountForm::StockRecountForm(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_UpdStock");
    setEnterMovesFocus(false);
    auto* v = new QVBoxLayout(body());
    FrmHead = new QLabel(body());
    FrmHead->setObjectName("FrmHead");
    v->addWidget(FrmHead);

    auto* storeFrame = new QGroupBox("Store Updating", body());
    auto* sg = new QGridLayout(storeFrame);
    CmbSTORES = stores::pickList(storeFrame, "CmbSTORES");
    sg->addWidget(new QLabel("Store", storeFrame), 0, 0);
    sg->addWidget(CmbSTORES, 0, 1);
    sg->addWidget(cmdSAVE, 0, 2);
    v->addWidget(storeFrame);

    auto* itemFrame = new QGroupBox("Item Updating", body());
    auto* ig = new QGridLayout(itemFrame);
    CmbStore2 = stores::pickList(itemFrame, "CmbStore2");
    CmbItmType = stores::pickList(itemFrame, "CmbItmType");
    CmbItmDesc = stores::pickList(itemFrame, "CmbItmDesc", 300);
    ig->addWidget(new QLabel("Store", itemFrame), 0, 0);
    ig->addWidget(CmbStore2, 0, 1);
    ig->addWidget(new QLabel("Item Type", itemFrame), 1, 0);
    ig->addWidget(CmbItmType, 1, 1);
    ig->addWidget(new QLabel("Item Description", itemFrame), 2, 0);
    ig->addWidget(CmbItmDesc, 2, 1);
    AMButton1 = new ui::AMButton("Update Item", itemFrame);
    AMButton1->setObjectName("AMButton1");
    AMButton2 = new ui::AMButton("Balance Descrioption", itemFrame);
    AMButton2->setObjectName("AMButton2");
    ig->addWidget(AMButton1, 3, 1);
    ig->addWidget(AMButton2, 3, 2);
    v->addWidget(itemFrame);
    Label5 = new QLabel(body());
    Label5->setObjectName("Label5");
    v->addWidget(Label5);
    cmdSAVE->setText("Update all items of ");

    connect(CmbSTORES, &QComboBox::activated, this,
            [this] { cmdSAVE->setText("Update all items of " + ui::ComboText(CmbSTORES)); });
    connect(CmbStore2, &QComboBox::activated, this, [this] {
        CmbItmType->clear();
        CmbItmDesc->clear();
    });
    connect(CmbItmType, &QComboBox::activated, this, [this] { CmbItmDesc->clear(); });
    onEnter(CmbStore2, [this] {
        core::FillCombo(this, "CmbItmType", "str_itemtypes", "Hname", 0, " where Dsable = 0 and STRType = ?", false,
                        {ui::ComboText(CmbStore2)});
        CmbItmType->setFocus();
    });
    onEnter(CmbItmType, [this] {
        LdSelStrItems();
        CmbItmDesc->setFocus();
    });
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { running([this] { UpdateItem(); }); }));
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { running([this] { RepairDescriptions(); }); }));
}

void StockRecountForm::Form_Load() {
    setCaption("Update Stock");
    FrmHead->setText(Caption());
    core::FillCombo(this, "CmbSTORES", "loginto", "vENU", 0, " where Dsable = 0 and VnuType = 'Store'");
    CmbSTORES->addItem("All");
    CmbSTORES->setCurrentIndex(-1);
    core::FillCombo(this, "CmbStore2", "loginto", "vENU", 0, " where Dsable = 0 and VnuType = 'Store'");
    Label5->clear();
}

void StockRecountForm::running(const std::function<void()>& fn) {
    for (QWidget* b : {static_cast<QWidget*>(cmdSAVE), static_cast<QWidget*>(AMButton1), static_cast<QWidget*>(AMButton2)})
        b->setEnabled(false);
    const auto done = qScopeGuard([this] {
        cmdSAVE->setEnabled(true);
        AMButton1->setEnabled(true);
        AMButton2->setEnabled(true);
        Label5->clear();
    });
    fn();
}

void StockRecountForm::LdSelStrItems() {
    CmbItmDesc->clear();
    CmbItmDesc->addItems(stores::StoreItemsOfMainType(ui::ComboText(CmbItmType), ui::ComboText(CmbStore2)));
    CmbItmDesc->setCurrentIndex(-1);
}

void StockRecountForm::UpdateItem() {
    if (CmbStore2->currentIndex() < 0 || CmbItmType->currentIndex() < 0 || CmbItmDesc->currentIndex() < 0) {
        ui::MsgBox("Please select Item", ui::vbInformation, "Velkor");
        return;
    }
    stores::RecountItem(ui::ComboText(CmbStore2), ui::ComboText(CmbItmDesc));
    ui::MsgBox("Item is Updated", ui::vbInformation, "Velkor");
}

void StockRecountForm::UpdStkofStore() {
    if (CmbSTORES->currentIndex() < 0) {
        ui::MsgBox("Please Select Store Type", ui::vbInformation, "Velkor");
        return;
    }
    running([this] {
        Label5->setText("0");
        QCoreApplication::processEvents();
        const QString chosen = ui::ComboText(CmbSTORES);
        const int done = stores::RecountStore(chosen == "All" ? QString() : chosen);
        Label5->setText(QString::number(done));
        ui::MsgBox("Record is Updated", ui::vbInformation, "Velkor");
    });
    CmbSTORES->setCurrentIndex(-1);
    cmdSAVE->setText("Update all items of " + ui::ComboText(CmbSTORES));
}

void StockRecountForm::RepairDescriptions() {
    Label5->setText("0");
    // The store and the item are those the repair was made for.
    stores::RepairLineDescriptions("HOPITAL - GENERAL STORE", "SH-0354");
    ui::MsgBox("Done");
}
