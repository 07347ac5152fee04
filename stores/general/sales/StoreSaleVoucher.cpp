#include "stores/general/sales/StoreSaleVoucher.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/DocumentForm.h"
#include "stores/common/ItemPicker.h"
#include "stores/common/LineEntry.h"
#include "stores/common/StoreDocuments.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/general/sales/SaleVoucherLayout.h"

StoreSaleVoucher::StoreSaleVoucher(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_Vouchers");
    auto* v = new QVBoxLayout(body());
    FrmHead = stores::bannerBox(body());
    v->addWidget(FrmHead);
    buildHeader(body());
    buildLines(body());
    setSaveButton(cmdSAVE, "&Save", "&Update");
    auto* AMButton1 = stores::rowButton(Frame1, buttonRow(), "AMButton1", "Clear");
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { Clear(); }));
}

void StoreSaleVoucher::buildHeader(QWidget* parent) {
    auto* g = new QGridLayout;
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(g);
    txtDate = stores::textBox(parent, "txtDate", false, 150);
    const stores::HeaderBand h = stores::buildHeaderBand(parent, g, txtDate, false);
    txtRecptNo = h.txtRecptNo;
    txtRecSrnO = h.txtRecSrnO;
    txtRefrence = h.txtRefrence;
    CmbDepts = h.CmbDepts;
    txtComnts = h.txtComnts;

    auto* types = new QGridLayout;
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(types);
    txtSrNo = stores::textBox(parent, "txtSrNo");
    txtBedNo = stores::textBox(parent, "txtBedNo");
    TxtWardNo = stores::textBox(parent, "TxtWardNo");
    txtHistoryNo = stores::textBox(parent, "txtHistoryNo");
    cmbVcType = stores::pickList(parent, "cmbVcType", 140);
    stores::labelledRow(parent, types, 0,
                        {{"Sr.No.", txtSrNo}, {"Bed No", txtBedNo}, {"Ward No", TxtWardNo},
                         {"History No", txtHistoryNo}, {"Voucher Type", cmbVcType}});

    onEnter(txtRecptNo, [this] { FndMain(true); });
    onEnter(txtRecSrnO, [this] { FndMain(false); });
    stores::bandEnterRoad(this, h, txtDate);
    for (QWidget* w : {static_cast<QWidget*>(txtComnts), static_cast<QWidget*>(txtSrNo), static_cast<QWidget*>(txtBedNo),
                       static_cast<QWidget*>(TxtWardNo), static_cast<QWidget*>(txtHistoryNo),
                       static_cast<QWidget*>(cmbVcType)})
        onEnter(w, [] {});
    stores::dateTextOnLeave(this, txtDate);
}

void StoreSaleVoucher::buildLines(QWidget* parent) {
    auto* v = static_cast<QVBoxLayout*>(parent->layout());
    auto* g = new QGridLayout;
    v->addLayout(g);
    int col = 0;
    stores::PickerBoxes b = stores::buildPickerBand(parent, g, 0, &col);
    // The purchase rate serves the rate check only: the box and its caption are out of sight.
    if (QLayoutItem* caption = g->itemAtPosition(2, col - 1)) {
        QWidget* l = caption->widget();
        g->removeWidget(l);
        delete l;
    }
    g->removeWidget(b.txtPurcPrice);
    b.txtPurcPrice->setVisible(false);
    txtRate = stores::textBox(parent, "txtRate");
    txtRate->setMaxLength(8);
    txtRate->setAlignment(Qt::AlignCenter);
    b.txtQty->setAlignment(Qt::AlignCenter);
    b.txtCurStk->setAlignment(Qt::AlignCenter);
    txtAmnt = stores::textBox(parent, "txtAmnt", true);
    txtAmnt->setAlignment(Qt::AlignCenter);
    txtSerialNo = stores::textBox(parent, "txtSerialNo");
    txtRemark = stores::textBox(parent, "txtRemark", false, 160);
    // Rate and amount follow the quantity; serial and remark, the delete button and the total stand
    // in the found item's row, so the band fits the screen.
    g->addWidget(new QLabel("Rate", parent), 0, 6);
    g->addWidget(txtRate, 1, 6);
    g->addWidget(new QLabel("Amount", parent), 0, 7);
    g->addWidget(txtAmnt, 1, 7);
    g->addWidget(new QLabel("Serial No", parent), 2, col - 1);
    g->addWidget(txtSerialNo, 3, col - 1);
    g->addWidget(new QLabel("Remarks", parent), 2, col);
    g->addWidget(txtRemark, 3, col);
    auto* CmdDeleteRow = new ui::AMButton("X", parent);
    CmdDeleteRow->setObjectName("CmdDeleteRow");
    g->addWidget(CmdDeleteRow, 3, col + 1);
    txtTotalAmnt = stores::textBox(parent, "txtTotalAmnt", true);
    txtTotalAmnt->setAlignment(Qt::AlignCenter);
    g->addWidget(new QLabel("Total", parent), 2, col + 2);
    g->addWidget(txtTotalAmnt, 3, col + 2);
    b.lineBoxes = {txtSerialNo, txtRemark};
    picker_ = new stores::ItemPicker(this, b);
    picker_->wire();
    // After a look-up from the list the rate comes next, after one by code the quantity.
    picker_->afterLookUp = [this, qty = b.txtQty](bool byCode) {
        if (byCode) qty->setFocus();
        else txtRate->setFocus();
    };
    stores::selectOnFocus(txtRate);

    FGrid = makeGrid("FGrid", parent);
    FGrid->setMinimumHeight(200);
    v->addWidget(FGrid, 1);
    lines_ = new stores::StoreLines(FGrid, stores::saleVoucherColumns(), this);

    connect(txtRate, &QLineEdit::textChanged, this, guarded([this] { FndAmnt(); }));
    connect(b.txtQty, &QLineEdit::textChanged, this, guarded([this] { FndAmnt(); }));
    onEnter(txtRate, [b] { b.txtQty->setFocus(); });
    onEnter(b.txtQty, [this] { txtSerialNo->setFocus(); });
    stores::lineEndRoad(this, txtSerialNo, txtRemark, [this] { GridEntery(); });
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] {
        EditRow();
        FndTotalAmnt();
    }));
    connect(CmdDeleteRow, &QPushButton::clicked, this, guarded([this] { stores::removeTakenLine(*lines_); }));
}

void StoreSaleVoucher::Form_Load() {
    setCaption("Voucher - " + core::session().CurLoginTo);
    FrmHead->setText(Caption());
    core::FillCombo(this, "CmbDepts", "str_clients", "CName", 0, " where Dsable = 0 and ClntType = 'Dept'");
    core::FillCombo(this, "CmbItemType", "str_itemtypes", "Hname", 0, " where Dsable = 0");
    Clear();
    core::FillVcTypeList(this, "cmbVcType");
    // The save refuses a login that may only view.
    if (core::session().RightViewOnly) stores::paintViewOnly(this);
}

void StoreSaleVoucher::Clear() {
    txtRecptNo->clear();
    txtRecSrnO->clear();
    txtDate->setText(core::FndServerTime(core::FndServerNow()));
    const stores::PickerBoxes& b = picker_->boxes();
    for (QLineEdit* e : {txtRefrence, txtComnts, b.txtitmcode, b.txtCurStk, b.txtQty, txtSrNo, txtBedNo, TxtWardNo,
                         txtHistoryNo, txtRate})
        e->clear();
    QPalette p = b.txtQty->palette();
    p.setColor(QPalette::Base, stores::windowBackground());
    b.txtQty->setPalette(p);
    GridHead();
    FndTotalAmnt();
    GenID();
    showSaveMode();
    stores::dropStoredEntries(CmbDepts);
    loaded_.reset();
}

void StoreSaleVoucher::GenID() {
    txtRecptNo->setText(QString::number(stores::NextDocumentNo()));
    txtRecSrnO->setText(QString::number(stores::NextDocumentSerial(stores::kSaleVoucherType, core::session().CurLoginTo)));
}

void StoreSaleVoucher::FndMain(bool byNumber) {
    QLineEdit* box = byNumber ? txtRecptNo : txtRecSrnO;
    const QString typed = box->text();
    // One that holds no whole number ("1,5") is refused naming it, and finds nothing.
    stores::keyRefused(typed, box, byNumber ? "Receipt No" : "Receipt serial");
    const stores::PickerBoxes& b = picker_->boxes();
    for (QLineEdit* e : {txtRecptNo, txtRecSrnO, txtRefrence, txtComnts, txtSrNo, txtBedNo, TxtWardNo, txtHistoryNo,
                         b.txtitmcode, b.txtCurStk, b.txtQty, txtRate})
        e->clear();
    txtDate->setText(QDate::currentDate().toString("yyyy-MM-dd") + " 00:00:00");
    GridHead();
    loaded_.reset();
    std::optional<stores::DocumentHeader> h;
    // An empty box, or one that holds no whole number, finds nothing.
    if (const std::optional<qlonglong> key = stores::typedKey(typed))
        h = stores::FindDocument(stores::kSaleVoucherType, core::session().CurLoginTo, byNumber, double(*key));
    // Nothing found: a new voucher again, never "&Update" on empty numbers.
    if (!h) return Clear();
    txtRecptNo->setText(QString::number(h->tmn));
    txtRecSrnO->setText(QString::number(h->tsr));
    txtDate->setText(h->date);
    txtRefrence->setText(h->reference);
    txtComnts->setText(h->comments);
    stores::showStoredEntry(CmbDepts, h->supplier);
    auto extra = [&](const char* column) {
        for (const auto& [c, v] : h->extra)
            if (c == QLatin1String(column)) return stores::cellText(v);
        return QString();
    };
    txtSrNo->setText(extra("vSrnO"));
    txtBedNo->setText(extra("BEDNo"));
    TxtWardNo->setText(extra("WadNo"));
    txtHistoryNo->setText(extra("HistryNo"));
    // The stored voucher type shows: a save then writes it back rather than the list's choice.
    cmbVcType->setCurrentIndex(cmbVcType->findText(extra("VcType"), Qt::MatchFixedString));
    AddGridRows(double(h->tmn));
    loaded_ = h->tmn;
    showUpdateMode();
    FndTotalAmnt();
}

void StoreSaleVoucher::AddGridRows(double number) {
    lines_->setAll(stores::DocumentLineCells(number, stores::saleVoucherLineColumns()));
}

void StoreSaleVoucher::GridHead() { lines_->GridHead(); }

void StoreSaleVoucher::FndAmnt() {
    // A rate or quantity past a double overflows: the amount box keeps its text, nothing is said.
    try {
        txtAmnt->setText(stores::plainNumber(rt::Val(txtRate->text()) * rt::Val(picker_->boxes().txtQty->text())));
    } catch (const rt::RuntimeError&) {
    }
    FndTotalAmnt();
}

void StoreSaleVoucher::FndTotalAmnt() {
    double total = 0;
    for (int r = 1; r <= lines_->count(); ++r) total += rt::Val(lines_->cell(r, 6)) * rt::Val(lines_->cell(r, 9));
    txtTotalAmnt->setText(stores::plainNumber(total));
}

QStringList StoreSaleVoucher::entryCells() const {
    const stores::PickerBoxes& b = picker_->boxes();
    return {b.txtFndCode->text(), b.txtItmType->text(), b.txtItemDes->text(), b.txtItmUnit->text(),
            b.txtPrPack->text(),  txtRate->text(),      b.txtPurcPrice->text(), b.txtCurStk->text(),
            b.txtQty->text(),     txtSerialNo->text(),  txtRemark->text()};
}

void StoreSaleVoucher::GridEntery() {
    const stores::PickerBoxes& b = picker_->boxes();
    std::vector<stores::EntryCheck> checks =
        stores::firstEntryChecks(*lines_, b.txtFndCode, b.txtItmType, b.txtQty, txtRemark);
    checks.insert(checks.end(), {
        [&] {
            // The rate against the purchase rate by its leading number: an empty box or letters count 0.
            // A rate past a double has none and is left to the check below.
            std::optional<double> leading;
            try {
                leading = rt::Val(txtRate->text());
            } catch (const rt::RuntimeError&) {
            }
            if (leading && rt::Val(b.txtPurcPrice->text()) > *leading) {
                ui::MsgBox("Rate can not be less than purchase rate", ui::vbInformation, "Velkor");
                txtRate->setFocus();
                return false;
            }
            // The line writes the rate typed: "150,5" is no number (not 150); an empty box is 0.
            const rt::TypedNumber rate = rt::ReadTypedNumber(txtRate->text(), rt::kDoubleColumn, 0.0);
            if (rate.ok()) return true;
            ui::MsgBox(rt::TypedNumberRefusal("Rate", txtRate->text(), rate), ui::vbInformation, "Velkor");
            txtRate->setFocus();
            return false;
        },
        [&] { return stores::stockAvailable(b.txtCurStk->text(), b.txtQty->text()); },
    });
    const bool entered = stores::runChecks(checks);
    if (!entered) return;
    stores::enterLine(*lines_, entryCells());
    FndTotalAmnt();
    b.CmbItemType->setFocus();
}

void StoreSaleVoucher::EditRow() {
    const stores::PickerBoxes& b = picker_->boxes();
    stores::takeBackInto(*lines_, FGrid->Row(),
                         {b.txtFndCode, b.txtItmType, b.txtItemDes, b.txtItmUnit, b.txtPrPack, txtRate, b.txtPurcPrice,
                          b.txtCurStk, b.txtQty, txtSerialNo, txtRemark});
}
