#include "stores/general/transfers/StoreTransfer.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "stores/common/DocumentForm.h"
#include "stores/common/ItemPicker.h"
#include "stores/common/LineEntry.h"
#include "stores/common/StoreDocuments.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/general/transfers/TransferLayout.h"

StoreTransfer::StoreTransfer(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("FRM_STR_TRANSFERS");
    auto* v = new QVBoxLayout(body());
    FrmHead = stores::bannerBox(body());
    v->addWidget(FrmHead);
    buildHeader(body());
    buildLines(body());
    setSaveButton(cmdSAVE, "&Save");
    auto* AMButton1 = stores::rowButton(Frame1, buttonRow(), "AMButton1", "Clear");
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { Clear(); }));
}

void StoreTransfer::buildHeader(QWidget* parent) {
    auto* g = new QGridLayout;
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(g);
    // The date, then the type and the category, stand between the numbers and the reference.
    auto* dated = new QWidget(parent);
    auto* row = new QHBoxLayout(dated);
    row->setContentsMargins(0, 0, 0, 0);
    txtDate = stores::textBox(dated, "txtDate", false, 150);
    // The date is the day of the clearing: the storekeeper cannot change it.
    txtDate->setEnabled(false);
    CmbTransType = stores::pickList(dated, "CmbTransType", 80);
    CmbTransCat = stores::pickList(dated, "CmbTransCat", 200);
    row->addWidget(txtDate);
    row->addWidget(new QLabel("Transcation Type", dated));
    row->addWidget(CmbTransType);
    row->addWidget(CmbTransCat);
    const stores::HeaderBand h = stores::buildHeaderBand(parent, g, dated, false);
    txtRecptNo = h.txtRecptNo;
    txtRecSrnO = h.txtRecSrnO;
    txtRefrence = h.txtRefrence;
    CmbDepts = h.CmbDepts;
    txtComnts = h.txtComnts;

    onEnter(txtRecptNo, [this] { FndMain(true); });
    onEnter(txtRecSrnO, [this] { FndMain(false); });
    stores::bandEnterRoad(this, h, txtDate);
    // Each type has its serial: the one shown follows the type when the list is left.
    stores::onLeave(this, CmbTransType, [this] { GenID(); });
}

void StoreTransfer::buildLines(QWidget* parent) {
    auto* v = static_cast<QVBoxLayout*>(parent->layout());
    auto* g = new QGridLayout;
    v->addLayout(g);
    stores::PickerBoxes b;
    b.txtitmcode = stores::textBox(parent, "txtitmcode");
    b.txtitmcode->setMaxLength(8);
    b.CmbItemType = stores::pickList(parent, "CmbItemType", 170);
    b.cmbItems = stores::pickList(parent, "cmbItems", 260);
    b.txtCurStk = stores::textBox(parent, "txtCurStk", true);
    b.txtCurStk->setAlignment(Qt::AlignCenter);
    b.txtQty = stores::textBox(parent, "txtQty");
    b.txtQty->setMaxLength(8);
    b.txtQty->setAlignment(Qt::AlignCenter);
    b.quantitySelectsOnFocus = false;
    txtSerialNo = stores::textBox(parent, "txtSerialNo");
    txtRemark = stores::textBox(parent, "txtRemark", false, 160);
    stores::labelledRow(parent, g, 0,
                        {{"Item Code", b.txtitmcode}, {"Item Type", b.CmbItemType}, {"Item Description", b.cmbItems},
                         {"Stock", b.txtCurStk}, {"Qty", b.txtQty}, {"Serial No", txtSerialNo}, {"Remarks", txtRemark}});
    const int c = stores::buildFoundItemRow(parent, g, 2, b);
    // Filled by the look-up and carried into the hidden column, never shown.
    b.txtPurcPrice = stores::textBox(parent, "txtPurcPrice", true);
    b.txtPurcPrice->setVisible(false);
    auto* CmdDeleteRow = new ui::AMButton("X", parent);
    CmdDeleteRow->setObjectName("CmdDeleteRow");
    g->addWidget(CmdDeleteRow, 3, c);
    b.lineBoxes = {txtSerialNo, txtRemark};
    picker_ = new stores::ItemPicker(this, b);
    picker_->wire();

    FGrid = makeGrid("FGrid", parent);
    FGrid->setMinimumHeight(200);
    v->addWidget(FGrid, 1);
    lines_ = new stores::StoreLines(FGrid, stores::transferColumns(), this);

    onEnter(txtComnts, [b] { b.txtitmcode->setFocus(); });
    onEnter(b.txtQty, [this] { txtSerialNo->setFocus(); });
    stores::lineEndRoad(this, txtSerialNo, txtRemark, [this] { GridEntery(); });
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { EditRow(); }));
    connect(CmdDeleteRow, &QPushButton::clicked, this, guarded([this] { stores::removeTakenLine(*lines_); }));
}

void StoreTransfer::Form_Load() {
    setCaption("Transfers - " + core::session().CurLoginTo);
    FrmHead->setText(Caption());
    core::FillCombo(this, "CmbDepts", "str_clients", "CName", 0, " where Dsable = 0 and ClntType = 'Dept'");
    core::FillCombo(this, "CmbItemType", "str_itemtypes", "Hname", 0, " where Dsable = 0");
    core::FillCombo(this, "CmbTransCat", "ac_vouchertypes", "VDESC", 0, " where Dsable = 0 and Vtp = 'Transfer'");
    Clear();
    // The save refuses a login that may only view.
    if (core::session().RightViewOnly) stores::paintViewOnly(this);
}

// The document's own boxes emptied and the date set to today, as a clearing and a find begin.
void StoreTransfer::emptyDocument() {
    shown_.reset();
    txtRecptNo->clear();
    txtRecSrnO->clear();
    txtDate->setText(core::FndServerTime(QDate::currentDate().toString("yyyy-MM-dd")));
    const stores::PickerBoxes& b = picker_->boxes();
    for (QLineEdit* e : {txtRefrence, txtComnts, b.txtitmcode, b.txtCurStk, b.txtQty}) e->clear();
}

void StoreTransfer::Clear() {
    emptyDocument();
    QLineEdit* qty = picker_->boxes().txtQty;
    QPalette p = qty->palette();
    p.setColor(QPalette::Base, stores::windowBackground());
    qty->setPalette(p);
    // The type is chosen anew for every transfer; department and category stay.
    CmbTransType->clear();
    CmbTransType->addItems({stores::kTransferIn, stores::kTransferOut});
    CmbTransType->setCurrentIndex(-1);
    GridHead();
    GenID();
}

void StoreTransfer::GenID() {
    txtRecptNo->setText(QString::number(stores::NextDocumentNo()));
    txtRecSrnO->setText(
        QString::number(stores::NextDocumentSerial(ui::ComboText(CmbTransType), core::session().CurLoginTo)));
}

void StoreTransfer::FndMain(bool byNumber) {
    QLineEdit* box = byNumber ? txtRecptNo : txtRecSrnO;
    const QString typed = box->text();
    // One that holds no whole number ("1,5") is refused naming it, and finds nothing.
    stores::keyRefused(typed, box, byNumber ? "Receipt No" : "Receipt serial");
    emptyDocument();
    GridHead();
    const QString type = ui::ComboText(CmbTransType);
    // No type chosen, an empty box or one that holds no whole number: nothing is found.
    const std::optional<qlonglong> key = stores::typedKey(typed);
    if (type.isEmpty() || !key) return;
    const auto h = stores::FindDocument(type, core::session().CurLoginTo, byNumber, double(*key));
    if (!h) return;
    // Department, type and category keep the lists' choice: a save writes those.
    txtRecptNo->setText(QString::number(h->tmn));
    txtRecSrnO->setText(QString::number(h->tsr));
    txtDate->setText(h->date);
    txtRefrence->setText(h->reference);
    txtComnts->setText(h->comments);
    AddGridRows(double(h->tmn));
    shown_ = h->tmn;
}

void StoreTransfer::AddGridRows(double number) {
    lines_->setAll(stores::DocumentLineCells(number, stores::transferLineColumns()));
}

void StoreTransfer::GridHead() { lines_->GridHead(); }

QStringList StoreTransfer::entryCells() const {
    const stores::PickerBoxes& b = picker_->boxes();
    return {b.txtFndCode->text(), b.txtItmType->text(),  b.txtItemDes->text(),  b.txtItmUnit->text(),
            b.txtPrPack->text(),  b.txtuntPrice->text(), b.txtPurcPrice->text(), b.txtCurStk->text(),
            b.txtQty->text(),     txtSerialNo->text(),   txtRemark->text()};
}

void StoreTransfer::GridEntery() {
    const stores::PickerBoxes& b = picker_->boxes();
    std::vector<stores::EntryCheck> checks =
        stores::firstEntryChecks(*lines_, b.txtFndCode, b.txtItmType, b.txtQty, txtRemark);
    // Stock coming in needs none in the store; going out (or no type yet) it must be there.
    if (ui::ComboText(CmbTransType) != stores::kTransferIn)
        checks.push_back([&] { return stores::stockAvailable(b.txtCurStk->text(), b.txtQty->text()); });
    if (stores::runChecks(checks)) stores::enterLine(*lines_, entryCells());
}

void StoreTransfer::EditRow() {
    const stores::PickerBoxes& b = picker_->boxes();
    stores::takeBackInto(*lines_, FGrid->Row(),
                         {b.txtFndCode, b.txtItmType, b.txtItemDes, b.txtItmUnit, b.txtPrPack, b.txtuntPrice,
                          b.txtPurcPrice, b.txtCurStk, b.txtQty, txtSerialNo, txtRemark});
}
