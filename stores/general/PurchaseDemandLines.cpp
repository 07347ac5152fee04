// The line side of the purchase demand: the item look-up in the login store's items, the stock in
// hand and the balance, and the lines in the grid.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "stores/common/ItemPicker.h"
#include "stores/common/LineEntry.h"
#include "stores/common/StoreFormKit.h"
#include "core/startup/Session.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreLines.h"
#include "stores/general/DemandStore.h"
#include "stores/general/PurchaseDemand.h"

using ui::FlexGrid;

namespace {

const std::vector<FlexGrid::Heading>& demandColumns() {
    static const std::vector<FlexGrid::Heading> h = {
        {"Sr#", 700, FlexGrid::flexAlignCenterCenter},          {"Code", 1000, FlexGrid::flexAlignLeftCenter},
        {"Item Type", 1000, FlexGrid::flexAlignLeftCenter},     {"Item Description", 3100, FlexGrid::flexAlignLeftCenter},
        {"Unit", 1000, FlexGrid::flexAlignCenterCenter},        {"Per Pack", 1000, FlexGrid::flexAlignCenterCenter},
        {"Sale Price", 1000, FlexGrid::flexAlignCenterCenter},  {"Pur Price", 0, FlexGrid::flexAlignCenterCenter},
        {"Req Date", 1000, FlexGrid::flexAlignCenterCenter},    {"Stk Inhand", 1000, FlexGrid::flexAlignCenterCenter},
        {"Dmnd Qty", 1000, FlexGrid::flexAlignCenterCenter},    {"Balance", 1000, FlexGrid::flexAlignCenterCenter},
        {"Remarks", 1000, FlexGrid::flexAlignCenterCenter},     {"Pur From", 0, FlexGrid::flexAlignCenterCenter},
        {"Purch By", 0, FlexGrid::flexAlignCenterCenter},       {"Purch For", 0, FlexGrid::flexAlignCenterCenter},
        {"Bill Date", 0, FlexGrid::flexAlignCenterCenter},      {"Bill Rate", 0, FlexGrid::flexAlignCenterCenter},
        {"Bill Qty", 0, FlexGrid::flexAlignCenterCenter},
    };
    return h;
}


QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel("0", parent);
    l->setObjectName(name);
    l->setMinimumWidth(120);
    return l;
}

// The plain decimal text of a computed number.
// The picker's date as date text, in the workstation's format.
QString requiredDate(const ui::DateBox* d) {
    return d->isEmpty() ? QString() : d->dateTimeValue().date().toString(rt::workstationDateFormat());
}
void dropChoice(QComboBox* c) {
    const QSignalBlocker b(c);
    c->setCurrentIndex(-1);
}

}  // namespace

void PurchaseDemand::buildLines(QWidget* parent) {
    auto* v = static_cast<QVBoxLayout*>(parent->layout());
    auto* entry = new QGridLayout;
    v->addLayout(entry);
    txtitmcode = stores::textBox(parent, "txtitmcode");
    CmbItemType = new QComboBox(parent);
    CmbItemType->setObjectName("CmbItemType");
    CmbItemType->setMinimumWidth(180);
    cmbItems = new QComboBox(parent);
    cmbItems->setObjectName("cmbItems");
    cmbItems->setMinimumWidth(280);
    Check1 = new QCheckBox("Set Cursor to Item Type", parent);
    Check1->setObjectName("Check1");
    entry->addWidget(new QLabel("Item Code", parent), 0, 0);
    entry->addWidget(txtitmcode, 0, 1);
    entry->addWidget(new QLabel("Item Type", parent), 0, 2);
    entry->addWidget(CmbItemType, 0, 3);
    entry->addWidget(new QLabel("Item Description", parent), 0, 4);
    entry->addWidget(cmbItems, 0, 5);
    entry->addWidget(Check1, 0, 6);

    txtFndCode = stores::textBox(parent, "txtFndCode", true);
    txtItmType = stores::textBox(parent, "txtItmType", true);
    txtItemDes = stores::textBox(parent, "txtItemDes", true);
    txtuntPrice = stores::textBox(parent, "txtuntPrice", true);
    txtItmUnit = stores::textBox(parent, "txtItmUnit", true);
    txtPrPack = stores::textBox(parent, "txtPrPack", true);
    txtPurcPrice = stores::textBox(parent, "txtPurcPrice", true);
    txtStkinhand = stores::textBox(parent, "txtStkinhand", true);
    txtDemndQty = stores::textBox(parent, "txtDemndQty");
    TxtBalncePur = stores::textBox(parent, "TxtBalncePur", true);
    txtRemark = stores::textBox(parent, "txtRemark");
    DtpRqDat = new ui::DateBox(parent);
    DtpRqDat->setObjectName("DtpRqDat");
    struct F {
        const char* caption;
        QWidget* w;
    } shownItem[] = {{"Item Code", txtFndCode},  {"Item Type", txtItmType},     {"Description", txtItemDes},
                     {"Sale Prince", txtuntPrice}, {"Unit", txtItmUnit},       {"Per Pack", txtPrPack},
                     {"Pur Price", txtPurcPrice},  {"Stock In Hand", txtStkinhand}, {"Demand", txtDemndQty},
                     {"Balance", TxtBalncePur},   {"Remarks", txtRemark},       {"Required Date", DtpRqDat}};
    int i = 0;
    for (const F& fld : shownItem) {
        entry->addWidget(new QLabel(fld.caption, parent), 1 + i / 6 * 2, i % 6);
        entry->addWidget(fld.w, 2 + i / 6 * 2, i % 6);
        ++i;
    }

    auto* last = new QGroupBox("Last Purchase Information", parent);
    last->setObjectName("fraLastPurchase");
    auto* lg = new QGridLayout(last);
    LblPurFrom = valueLabel(last, "LblPurFrom");
    lblPurBy = valueLabel(last, "lblPurBy");
    lblForDept = valueLabel(last, "lblForDept");
    lblBillDate = valueLabel(last, "lblBillDate");
    lblRate = valueLabel(last, "lblRate");
    lblQty = valueLabel(last, "lblQty");
    const std::pair<const char*, QLabel*> labels[] = {{"Purchase from :", LblPurFrom}, {"Purchased By :", lblPurBy},
                                                      {"For Dept         :", lblForDept}, {"Bill Date :", lblBillDate},
                                                      {"Rate :", lblRate},             {"Qty :", lblQty}};
    i = 0;
    for (const auto& [caption, l] : labels) {
        lg->addWidget(new QLabel(caption, last), i / 3, (i % 3) * 2);
        lg->addWidget(l, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    v->addWidget(last);

    FGrid = makeGrid("FGrid", parent);
    FGrid->setMinimumHeight(170);
    v->addWidget(FGrid, 1);
    auto* CmdDeleteRow = new ui::AMButton("Delete Row", parent);
    CmdDeleteRow->setObjectName("CmdDeleteRow");
    v->addWidget(CmdDeleteRow, 0, Qt::AlignLeft);
    lines_ = new stores::StoreLines(FGrid, demandColumns(), this);
    stores::PickerBoxes b;
    b.CmbItemType = CmbItemType;
    b.cmbItems = cmbItems;
    b.txtitmcode = txtitmcode;
    b.txtFndCode = txtFndCode;
    b.txtItmType = txtItmType;
    b.txtItemDes = txtItemDes;
    b.txtuntPrice = txtuntPrice;
    b.txtItmUnit = txtItmUnit;
    b.txtPrPack = txtPrPack;
    b.txtPurcPrice = txtPurcPrice;
    b.txtCurStk = txtStkinhand;
    picker_ = new stores::ItemPicker(this, b);

    // Typing a code drops the list choices; a choice in a list empties the code box. Each reacts to
    // the user's own change only, so neither undoes what the user has just done.
    connect(txtitmcode, &QLineEdit::textEdited, this, guarded([this] {
        dropChoice(CmbItemType);
        dropChoice(cmbItems);
        ClearItmNav();
    }));
    for (QComboBox* c : {CmbItemType, cmbItems})
        connect(c, &QComboBox::activated, this, guarded([this] {
            txtitmcode->clear();
            ClearItmNav();
        }));
    connect(txtStkinhand, &QLineEdit::textChanged, this, [this] { FndBalnce(); });
    connect(txtDemndQty, &QLineEdit::textChanged, this, [this] { FndBalnce(); });
    onEnter(txtitmcode, [this] { FndItems(); });
    onEnter(CmbItemType, [this] { LdSelStrItems(); });
    onEnter(cmbItems, [this] { FndItems(); });
    onEnter(txtDemndQty, [this] { txtRemark->setFocus(); });
    onEnter(txtRemark, [this] { GridEntery(); });
    onEnter(CmbDmandFrom, [this] {
        if (Check1->isChecked()) CmbItemType->setFocus();
        else txtitmcode->setFocus();
    });
    onEnter(CmbPurBy, [this] { txtCommnets->setFocus(); });
    onEnter(txtCommnets, [this] { cmdSAVE->setFocus(); });
    connect(FGrid, &FlexGrid::DblClick, this, guarded([this] {
        if (lines_->editing()) {
            ui::MsgBox("Row is already edited", ui::vbInformation, "Velkor");
            return;
        }
        EditRow();
    }));
    connect(CmdDeleteRow, &QPushButton::clicked, this, guarded([this] { DeleteRow(); }));
}

void PurchaseDemand::GridHead() { lines_->GridHead(); }

void PurchaseDemand::ClearSub() {
    for (QLineEdit* b : {txtitmcode, txtItemDes, txtuntPrice, txtStkinhand, txtDemndQty, TxtBalncePur, txtRemark})
        b->clear();
    dropChoice(CmbItemType);
    dropChoice(cmbItems);
    ClearItmNav();
    txtitmcode->clear();
}

void PurchaseDemand::ClearItmNav() { picker_->ClearItmNav(); }

void PurchaseDemand::LdSelStrItems() { picker_->LdSelStrItems(); }

void PurchaseDemand::FndItems() {
    picker_->FndItems();
    txtDemndQty->setFocus();
}

void PurchaseDemand::FndBalnce() {
    const double s = rt::Val(txtStkinhand->text());
    const double q = rt::Val(txtDemndQty->text());
    const double balance = s > 0 ? s - q : (s < 0 ? q - s : q);
    TxtBalncePur->setText(stores::plainNumber(balance));
}

short PurchaseDemand::FndInGrid(const QString& code) const { return lines_->find(1, code) > 0 ? 1 : 0; }

QStringList PurchaseDemand::entryCells() const {
    return {txtFndCode->text(),  txtItmType->text(),   txtItemDes->text(),   txtItmUnit->text(),   txtPrPack->text(),
            txtuntPrice->text(), txtPurcPrice->text(), requiredDate(DtpRqDat),     txtStkinhand->text(), txtDemndQty->text(),
            TxtBalncePur->text(), txtRemark->text(),   ui::LabelText(LblPurFrom),  ui::LabelText(lblPurBy),
            ui::LabelText(lblForDept), ui::LabelText(lblBillDate), ui::LabelText(lblRate), ui::LabelText(lblQty)};
}

void PurchaseDemand::GridEntery() {
    if (FndInGrid(txtFndCode->text())) return;
    if (!stores::canAddRow(txtFndCode->text(), txtItmType->text(), txtDemndQty->text())) return;
    if (txtRemark->text().isEmpty()) txtRemark->setText("-");
    stores::enterLine(*lines_, entryCells());
    if (Check1->isChecked()) CmbItemType->setFocus();
    else txtitmcode->setFocus();
}

void PurchaseDemand::EditRow() {
    const int row = FGrid->Row();
    // The heading row, or a grid without lines, is no line to take back.
    if (row < 1 || row > lines_->count()) return;
    const QStringList c = lines_->takeBack(row);
    txtFndCode->setText(c.value(1));
    txtItmType->setText(c.value(2));
    txtItemDes->setText(c.value(3));
    txtItmUnit->setText(c.value(4));
    txtPrPack->setText(c.value(5));
    txtuntPrice->setText(c.value(6));
    txtPurcPrice->setText(c.value(7));
    try {
        DtpRqDat->setValue(c.value(8));
    } catch (const std::exception&) {
        // a date the picker refuses is skipped
    }
    txtStkinhand->setText(c.value(9));
    txtDemndQty->setText(c.value(10));
    TxtBalncePur->setText(c.value(11));
    txtRemark->setText(c.value(12));
    LblPurFrom->setText(c.value(13));
    lblPurBy->setText(c.value(14));
    lblForDept->setText(c.value(15));
    lblBillDate->setText(c.value(16));
    lblRate->setText(c.value(17));
    lblQty->setText(c.value(18));
}

void PurchaseDemand::DeleteRow() {
    if (!lines_->editing()) {
        ui::MsgBox("Select row firstly", ui::vbInformation, "Velkor");
        return;
    }
    lines_->removeTaken();
}
