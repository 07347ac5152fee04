// The line side of the requisition: the item picker, the line entry with its checks, taking a line
// back and removing it, and the location lists of a fixed item.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "stores/common/AssetCodes.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "stores/common/StoreStock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/ItemPicker.h"
#include "stores/common/LineEntry.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/general/issues/RequisitionLayout.h"
#include "stores/general/issues/StoreRequisition.h"

using stores::AssetLevel;

namespace {

const char* const kLocationLists[5] = {"cmbUnitHospital", "cmbsite", "cmbDepartment", "cmbFloorName", "cmbRoom"};
const char* const kLocationCodes[5] = {"txtUnitCode", "txtSiteCode", "txtDeptCode", "txtFloorCode", "txtRoomCode"};
const char* const kLocationLabels[5] = {"Unit", "Site", "Dept", "Floor", "Room"};

void noChoice(QComboBox* c) {
    const QSignalBlocker b(c);
    c->setCurrentIndex(-1);
}

}  // namespace

void StoreRequisition::buildLines(QWidget* parent) {
    auto* v = static_cast<QVBoxLayout*>(parent->layout());
    auto* g = new QGridLayout;
    v->addLayout(g);
    int col = 0;
    stores::PickerBoxes b = stores::buildPickerBand(parent, g, 0, &col);
    txtSerialNo = stores::textBox(parent, "txtSerialNo");
    txtRemark = stores::textBox(parent, "txtRemark", false, 160);
    g->addWidget(new QLabel("Serial No", parent), 2, col);
    g->addWidget(txtSerialNo, 3, col);
    g->addWidget(new QLabel("Remarks", parent), 2, col + 1);
    g->addWidget(txtRemark, 3, col + 1);
    b.lineBoxes = {txtSerialNo, txtRemark};
    picker_ = new stores::ItemPicker(this, b);
    picker_->wire();

    Check1 = new QCheckBox("Set Cursor to Item Type", parent);
    Check1->setObjectName("Check1");
    g->addWidget(Check1, 1, 6, 1, 2);

    onEnter(b.txtQty, [this] { txtSerialNo->setFocus(); });
    onEnter(txtSerialNo, [this] { txtRemark->setFocus(); });
    stores::onLeave(this, txtSerialNo, [this] {
        if (txtSerialNo->text().isEmpty()) txtSerialNo->setText("-");
    });
    onEnter(txtRemark, [this] { enterFromHandler(false); });
}

void StoreRequisition::buildLocation(QWidget* parent) {
    auto* v = static_cast<QVBoxLayout*>(parent->layout());
    auto* g = new QGridLayout;
    v->addLayout(g);
    for (int i = 0; i < 5; ++i) {
        location_[i] = stores::pickList(parent, kLocationLists[i], 170);
        locationCode_[i] = stores::textBox(parent, kLocationCodes[i], true);
        // The codes are seen in the grid's code columns only.
        locationCode_[i]->setVisible(false);
        locationCode_[i]->setEnabled(false);
        g->addWidget(new QLabel(kLocationLabels[i], parent), 0, i);
        g->addWidget(location_[i], 1, i);
        connect(location_[i], &QComboBox::activated, this, guarded([this, i] { locationChosen(i); }));
        if (i < 4) onEnter(location_[i], [this, i] { location_[i + 1]->setFocus(); });
    }
    // A line entered from the room list is reported as one entered from the remark.
    onEnter(location_[4], [this] { enterFromHandler(true); });

    FGrid = makeGrid("FGrid", parent);
    FGrid->setMinimumHeight(180);
    v->addWidget(FGrid, 1);
    auto* CmdDeleteRow = new ui::AMButton("X", parent);
    CmdDeleteRow->setObjectName("CmdDeleteRow");
    v->addWidget(CmdDeleteRow, 0, Qt::AlignLeft);
    lines_ = new stores::StoreLines(FGrid, stores::requisitionColumns(), this);
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { EditRow(); }));
    connect(CmdDeleteRow, &QPushButton::clicked, this, guarded([this] { DeleteRow(); }));
}

void StoreRequisition::enterFromHandler(bool fromRoom) {
    core::Proc p("txtRemark_KeyPress", "Frm_STR_Requisiton", core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        if (fromRoom) {
            GridEntery();
            return;
        }
        if (txtRemark->text().isEmpty()) txtRemark->setText("-");
        p.at(20);
        if (isFixedItem()) location_[0]->setFocus();
        else GridEntery();
    });
}

bool StoreRequisition::isFixedItem() const {
    const QString t = picker_->boxes().txtItmType->text();
    return t == "FIX ITEMS" || t == "FIXED ITEM" || t == "FIXED ITEMS";
}

void StoreRequisition::GridHead() { lines_->GridHead(); }

QStringList StoreRequisition::entryCells() const {
    const stores::PickerBoxes& b = picker_->boxes();
    QStringList c{b.txtFndCode->text(),  b.txtItmType->text(),   b.txtItemDes->text(), b.txtItmUnit->text(),
                  b.txtPrPack->text(),   b.txtuntPrice->text(),  b.txtPurcPrice->text(), b.txtCurStk->text(),
                  b.txtQty->text(),      txtSerialNo->text(),    txtRemark->text()};
    for (int i = 0; i < 5; ++i) c << ui::ComboText(location_[i]) << locationCode_[i]->text();
    return c;
}

void StoreRequisition::GridEntery() {
    const stores::PickerBoxes& b = picker_->boxes();
    const QString store = core::session().CurLoginTo;
    std::vector<stores::EntryCheck> checks =
        stores::firstEntryChecks(*lines_, b.txtFndCode, b.txtItmType, b.txtQty, txtRemark);
    checks.insert(checks.end(), {
        [&] { return stores::stockAvailable(b.txtCurStk->text(), b.txtQty->text()); },
        [&] { return stores::FndFixItemDetail(0, b.txtFndCode->text(), store); },
        [&] {
            // On the database server's own workstation a fixed item must be placed at every level.
            if (core::session().DbServer != "Localhost" || !isFixedItem()) return true;
            for (QComboBox* l : location_)
                if (l->currentIndex() < 0) {
                    ui::MsgBox("Fill Form Completely", ui::vbInformation, "Norvex");
                    return false;
                }
            return true;
        },
    });
    const bool entered = stores::runChecks(checks);
    if (!entered) return;
    stores::enterLine(*lines_, entryCells());
    if (Check1->isChecked()) b.CmbItemType->setFocus();
    else b.txtitmcode->setFocus();
}

void StoreRequisition::EditRow() {
    const int row = stores::rowToTakeBack(*lines_, FGrid->Row());
    if (!row) return;
    noChoice(location_[0]);
    noChoice(location_[1]);
    locationCode_[0]->clear();
    locationCode_[1]->clear();
    const QStringList c = lines_->takeBack(row, 11);
    const stores::PickerBoxes& b = picker_->boxes();
    QLineEdit* boxes[] = {b.txtFndCode, b.txtItmType, b.txtItemDes, b.txtItmUnit, b.txtPrPack, b.txtuntPrice,
                          b.txtPurcPrice, b.txtCurStk, b.txtQty, txtSerialNo, txtRemark};
    for (int i = 0; i < 11; ++i) boxes[i]->setText(c.value(i + 1));
}

void StoreRequisition::DeleteRow() { stores::removeTakenLine(*lines_); }

void StoreRequisition::clearLocation() {
    for (int i = 0; i < 5; ++i) {
        noChoice(location_[i]);
        locationCode_[i]->clear();
    }
}

void StoreRequisition::locationChosen(int level) {
    QComboBox* list = location_[level];
    const int index = list->currentIndex();
    // Department, floor and room act only on a chosen entry; unit and site on their text.
    if (level >= 2 && index < 0) {
        if (level >= 3) locationCode_[level]->clear();
        return;
    }
    locationCode_[level]->clear();
    if (level == 0) locationCode_[1]->clear();
    locationCode_[level]->setText(
        stores::AssetCode(AssetLevel(level), ui::ComboText(list), index < 0 ? 0 : core::ListItemData(list, index)));
    if (level == 4) return;
    QStringList above;
    for (int i = 0; i <= level; ++i) above << ui::ComboText(location_[i]);
    stores::FillAssetList(this, kLocationLists[level + 1], AssetLevel(level + 1), above);
    QComboBox* next = location_[level + 1];
    const QSignalBlocker bl(next);
    next->addItem("N/A", 0);
    next->setCurrentIndex(-1);
}
