#include "stores/general/returns/StoreReturnNote.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <optional>

#include "core/services/Lists.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/DocumentForm.h"
#include "stores/common/ItemPicker.h"
#include "stores/common/LineEntry.h"
#include "stores/common/StoreDocuments.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/general/returns/ReturnNoteLayout.h"

StoreReturnNote::StoreReturnNote(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_SRN");
    auto* v = new QVBoxLayout(body());
    FrmHead = stores::bannerBox(body());
    v->addWidget(FrmHead);
    buildHeader(body());
    buildLines(body());
    auto* AMButton1 = stores::rowButton(Frame1, buttonRow(), "AMButton1", "Clear");
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { Clear(); }));
}

void StoreReturnNote::buildHeader(QWidget* parent) {
    auto* g = new QGridLayout;
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(g);
    txtDate = stores::textBox(parent, "txtDate", false, 150);
    const stores::HeaderBand h = stores::buildHeaderBand(parent, g, txtDate);
    txtRecptNo = h.txtRecptNo;
    txtRecSrnO = h.txtRecSrnO;
    txtRefrence = h.txtRefrence;
    CmbDepts = h.CmbDepts;
    txtComnts = h.txtComnts;

    connect(h.AMButton6, &QPushButton::clicked, this, guarded([this] { Step(true); }));
    connect(h.AMButton7, &QPushButton::clicked, this, guarded([this] { Step(false); }));
    onEnter(txtRecptNo, [this] { FndMain(true); });
    onEnter(txtRecSrnO, [this] { FndMain(false); });
    stores::bandEnterRoad(this, h, txtDate);
    onEnter(txtComnts, [] {});
    stores::dateTextOnLeave(this, txtDate);
}

void StoreReturnNote::buildLines(QWidget* parent) {
    auto* v = static_cast<QVBoxLayout*>(parent->layout());
    auto* g = new QGridLayout;
    v->addLayout(g);
    stores::PickerBoxes b;
    b.txtitmcode = stores::textBox(parent, "txtitmcode");
    b.txtitmcode->setMaxLength(8);
    b.CmbItemType = stores::pickList(parent, "CmbItemType", 170);
    b.cmbItems = stores::pickList(parent, "cmbItems", 260);
    b.txtCurStk = stores::textBox(parent, "txtCurStk", true);
    b.txtCurStk->setVisible(false);
    b.txtCurStk->setEnabled(false);
    b.txtPurcPrice = stores::textBox(parent, "txtPurcPrice");
    txtQty = stores::textBox(parent, "txtQty");
    txtQty->setMaxLength(8);
    txtQty->setAlignment(Qt::AlignCenter);
    cmbStatus = stores::pickList(parent, "cmbStatus", 140);
    txtSerialNo = stores::textBox(parent, "txtSerialNo");
    txtRemark = stores::textBox(parent, "txtRemark", false, 160);
    int c = stores::labelledRow(parent, g, 0,
                                {{"Item Code", b.txtitmcode}, {"Item Type", b.CmbItemType},
                                 {"Item Description", b.cmbItems}, {"Pur Price", b.txtPurcPrice}, {"Qty", txtQty},
                                 {"Status", cmbStatus}, {"Serial No", txtSerialNo}, {"Remarks", txtRemark}});
    g->addWidget(b.txtCurStk, 1, c);
    c = stores::buildFoundItemRow(parent, g, 2, b);
    auto* CmdDeleteRow = new ui::AMButton("X", parent);
    CmdDeleteRow->setObjectName("CmdDeleteRow");
    g->addWidget(CmdDeleteRow, 3, c);
    b.lineBoxes = {txtSerialNo, txtRemark};
    picker_ = new stores::ItemPicker(this, b);
    picker_->wire();
    picker_->afterLookUp = [p = b.txtPurcPrice](bool) { p->setFocus(); };

    FGrid = makeGrid("FGrid", parent);
    FGrid->setMinimumHeight(200);
    v->addWidget(FGrid, 1);
    lines_ = new stores::StoreLines(FGrid, stores::returnNoteColumns(), this);

    onEnter(b.txtPurcPrice, [this] { txtQty->setFocus(); });
    onEnter(txtQty, [this] { txtSerialNo->setFocus(); });
    stores::lineEndRoad(this, txtSerialNo, txtRemark, [this] { GridEntery(); });
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { EditRow(); }));
    connect(CmdDeleteRow, &QPushButton::clicked, this, guarded([this] { stores::removeTakenLine(*lines_); }));
}

void StoreReturnNote::Form_Load() {
    setCaption("SRN - " + core::session().CurLoginTo);
    FrmHead->setText(Caption());
    core::FillCombo(this, "CmbDepts", "str_clients", "CName", 0, " where Dsable = 0 and ClntType = 'Dept'");
    core::FillCombo(this, "CmbItemType", "str_itemtypes", "Hname", 0, " where Dsable = 0");
    if (core::session().RightViewOnly) stores::paintViewOnly(this);
    Clear();
}

void StoreReturnNote::Clear() {
    txtRecptNo->clear();
    QPalette p = txtQty->palette();
    p.setColor(QPalette::Base, stores::windowBackground());
    txtQty->setPalette(p);
    GridHead();
    GenID();
    cmbStatus->clear();
    cmbStatus->addItems({stores::kServiceable, "NonServiceable"});
    cmbStatus->setCurrentIndex(-1);
    {
        QComboBox* items = picker_->boxes().cmbItems;
        const QSignalBlocker bl(items);
        items->clear();
    }
    picker_->ClearItmNav();
    ClearSub();
}

void StoreReturnNote::ClearSub() {
    shown_.reset();
    txtRecSrnO->clear();
    txtDate->setText(core::FndServerTime(core::FndServerNow()));
    for (QLineEdit* e : {txtRefrence, txtComnts, picker_->boxes().txtitmcode, picker_->boxes().txtCurStk, txtQty})
        e->clear();
    GridHead();
}

void StoreReturnNote::GenID() {
    txtRecptNo->setText(QString::number(stores::NextDocumentNo()));
    txtRecSrnO->setText(QString::number(stores::NextDocumentSerial(stores::kReturnNoteType, core::session().CurLoginTo)));
}

void StoreReturnNote::FndMain(bool byNumber) {
    QLineEdit* box = byNumber ? txtRecptNo : txtRecSrnO;
    const QString typed = box->text();
    shown_.reset();
    // One that holds no whole number ("1,5") is refused naming it, and finds nothing.
    stores::keyRefused(typed, box, byNumber ? "Receipt No" : "Receipt serial");
    txtRecptNo->clear();
    txtRecSrnO->clear();
    txtDate->setText(QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00");
    for (QLineEdit* e : {txtRefrence, txtComnts, picker_->boxes().txtitmcode, picker_->boxes().txtCurStk, txtQty})
        e->clear();
    GridHead();
    // An empty box, or one that holds no whole number, finds nothing.
    const std::optional<qlonglong> key = stores::typedKey(typed);
    if (!key) return;
    const auto h = stores::FindDocument(stores::kReturnNoteType, core::session().CurLoginTo, byNumber, double(*key));
    if (!h) return;
    txtRecptNo->setText(QString::number(h->tmn));
    txtRecSrnO->setText(QString::number(h->tsr));
    txtDate->setText(h->date);
    txtRefrence->setText(h->reference);
    txtComnts->setText(h->comments);
    stores::showStoredEntry(CmbDepts, h->supplier);
    AddGridRows(double(h->tmn));
    shown_ = h->tmn;
}

void StoreReturnNote::Step(bool previous) {
    if (stores::stepNumber(txtRecptNo, stores::kReturnNoteType, previous)) FndNavMain();
}

void StoreReturnNote::FndNavMain() {
    showUpdateMode();
    try {
        ClearSub();
    } catch (const std::exception&) {
    }
    const auto loadable = stores::documentNumber(txtRecptNo->text());
    if (!loadable) {
        txtRecptNo->clear();
        return;
    }
    const double number = *loadable;
    // Each step on its own: one that fails is passed over.
    try {
        if (const auto h = stores::DocumentOf(number)) {
            txtRecSrnO->setText(QString::number(h->tsr));
            txtDate->setText(h->date);
            txtRefrence->setText(h->reference);
            stores::showStoredEntry(CmbDepts, h->supplier);
            txtComnts->setText(h->comments);
            shown_ = h->tmn;
        }
    } catch (const std::exception&) {
    }
    try {
        AddGridRows(number);
    } catch (const std::exception&) {
    }
}

void StoreReturnNote::AddGridRows(double number) {
    lines_->setAll(stores::DocumentLineCells(number, stores::returnNoteLineColumns()));
}

void StoreReturnNote::GridHead() { lines_->GridHead(); }

QStringList StoreReturnNote::entryCells() const {
    const stores::PickerBoxes& b = picker_->boxes();
    return {b.txtFndCode->text(), b.txtItmType->text(), b.txtItemDes->text(), b.txtItmUnit->text(),
            b.txtPrPack->text(),  b.txtuntPrice->text(), b.txtPurcPrice->text(), b.txtCurStk->text(),
            txtQty->text(),       txtSerialNo->text(),  txtRemark->text(),     ui::ComboText(cmbStatus)};
}

void StoreReturnNote::GridEntery() {
    const stores::PickerBoxes& b = picker_->boxes();
    std::vector<stores::EntryCheck> checks =
        stores::firstEntryChecks(*lines_, b.txtFndCode, b.txtItmType, txtQty, txtRemark);
    checks.insert(checks.end(), {
        [&] {
            if (cmbStatus->currentIndex() >= 0) return true;
            ui::MsgBox("please select status", ui::vbInformation, "Velkor");
            return false;
        },
    });
    const bool entered = stores::runChecks(checks);
    if (entered) stores::enterLine(*lines_, entryCells());
}

void StoreReturnNote::EditRow() {
    const stores::PickerBoxes& b = picker_->boxes();
    const QStringList c = stores::takeBackInto(*lines_, FGrid->Row(),
                                               {b.txtFndCode, b.txtItmType, b.txtItemDes, b.txtItmUnit, b.txtPrPack,
                                                b.txtuntPrice, b.txtPurcPrice, b.txtCurStk, txtQty, txtSerialNo,
                                                txtRemark});
    if (c.isEmpty()) return;
    const int status = cmbStatus->findText(c.value(12));
    if (status >= 0) cmbStatus->setCurrentIndex(status);
}
