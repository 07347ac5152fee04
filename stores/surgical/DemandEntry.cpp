#include "stores/surgical/DemandEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "stores/common/ItemFrame.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "lab/definitions/KeyStepping.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/surgical/DemandStore.h"
#include "stores/surgical/DocumentLines.h"
#include "stores/surgical/MedicineStore.h"
#include "stores/common/StoredDocument.h"
#include "stores/surgical/SurgicalNotices.h"

using namespace surgical;

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QString number(double v) { return rt::CStr(v); }

}  // namespace

DemandEntry::DemandEntry(QWidget* parent) : ui::FirstGenForm(parent) {
    setObjectName("Srg_Demand");
    // Enter acts only in "Bal to Purchase".
    setEnterMovesFocus(false);
    lines_ = new DocumentLines(DemandCols, this);

    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    auto box = [&](QWidget* parentW, const char* name) { return named(new QLineEdit(parentW), name); };

    // The header.
    auto* head = new QGridLayout;
    outer->addLayout(head);
    txtRecepitNo = box(b, "txtRecepitNo");
    txtRecepitNo->setReadOnly(true);
    txtRecepitNo->setFocusPolicy(Qt::NoFocus);
    txtDate = box(b, "txtDate");
    cmbSupplier = named(new QComboBox(b), "cmbSupplier");
    cmbSupplier->setMinimumContentsLength(24);
    txtComments = box(b, "txtComments");
    txtComments->setMaxLength(250);
    txtSrNo = box(b, "txtSrNo");
    ChkNavigation = named(new QCheckBox("N&avigation", b), "ChkNavigation");
    head->addWidget(new QLabel("Receipt No", b), 0, 0);
    head->addWidget(txtRecepitNo, 0, 1);
    head->addWidget(new QLabel("Date", b), 0, 2);
    head->addWidget(txtDate, 0, 3);
    head->addWidget(ChkNavigation, 0, 4);
    head->addWidget(new QLabel("From", b), 1, 0);
    head->addWidget(cmbSupplier, 1, 1, 1, 3);
    head->addWidget(new QLabel("Desc", b), 2, 0);
    head->addWidget(txtComments, 2, 1, 1, 3);
    head->addWidget(new QLabel("Sr No", b), 2, 4);
    head->addWidget(txtSrNo, 2, 5);
    head->setColumnStretch(3, 1);

    // The line entry.
    auto* entry = new QGridLayout;
    outer->addLayout(entry);
    CmbItemType = named(new QComboBox(b), "CmbItemType");
    CmbItemType->setMinimumContentsLength(14);
    CmbDescption = named(new QComboBox(b), "CmbDescption");
    CmbDescption->setMinimumContentsLength(30);
    txtUnit = box(b, "txtUnit");
    txtUnit->setReadOnly(true);
    txtUnit->setFocusPolicy(Qt::NoFocus);
    txtStock = box(b, "txtStock");
    txtStock->setReadOnly(true);
    txtStock->setFocusPolicy(Qt::NoFocus);
    txtDemandQty = box(b, "txtDemandQty");
    txtQty = box(b, "txtQty");
    txtitmcode = box(b, "txtitmcode");
    txtitmcode->hide();
    const QList<QPair<QString, QWidget*>> cols = {{"Item Type", CmbItemType}, {"Descrition", CmbDescption},
                                                  {"Unit", txtUnit},          {"Stock Inhad", txtStock},
                                                  {"Qty Required", txtDemandQty}, {"Bal to Purchase", txtQty}};
    for (int i = 0; i < cols.size(); ++i) {
        entry->addWidget(new QLabel(cols[i].first, b), 0, i);
        entry->addWidget(cols[i].second, 1, i);
    }
    entry->setColumnStretch(1, 1);

    // Rate and amount, and the demand's totals: computed and stored, never shown.
    auto* hiddenRate = named(new QFrame(b), "FrameRate");
    auto* rateRow = new QHBoxLayout(hiddenRate);
    txtRate = box(hiddenRate, "txtRate");
    txtAmount = box(hiddenRate, "txtAmount");
    rateRow->addWidget(new QLabel("Rate", hiddenRate));
    rateRow->addWidget(txtRate);
    rateRow->addWidget(new QLabel("Amount", hiddenRate));
    rateRow->addWidget(txtAmount);
    hiddenRate->hide();
    auto* hiddenTotals = named(new QFrame(b), "FrameTotals");
    auto* totalsRow = new QHBoxLayout(hiddenTotals);
    txtTotalAmount = box(hiddenTotals, "txtTotalAmount");
    txtBillDisc = box(hiddenTotals, "txtBillDisc");
    txtNetTotal = box(hiddenTotals, "txtNetTotal");
    txtCash = box(hiddenTotals, "txtCash");
    txtCredit = box(hiddenTotals, "txtCredit");
    for (auto [label, w] : {std::pair{"Bill Amount", txtTotalAmount}, {"Discount", txtBillDisc},
                            {"Net Amount", txtNetTotal}, {"Cash", txtCash}, {"Credit", txtCredit}}) {
        totalsRow->addWidget(new QLabel(label, hiddenTotals));
        totalsRow->addWidget(w);
    }
    hiddenTotals->hide();
    outer->addWidget(hiddenRate);
    outer->addWidget(hiddenTotals);

    outer->addWidget(makeGrid(), 1);
    FGrid->setMinimumHeight(300);
    FGrid->setMinimumWidth(900);

    CmdDeleteRow = named(new ui::AMButton("X", Frame1), "CmdDeleteRow");
    CmdDeleteRow->setMaximumWidth(32);
    LastOne = named(new ui::AMButton("<", Frame1), "LastOne");
    Next1 = named(new ui::AMButton(">", Frame1), "Next1");
    Command1 = named(new ui::AMButton("Command1", Frame1), "Command1");
    buttonRow()->insertWidget(0, Command1);
    buttonRow()->insertWidget(1, LastOne);
    buttonRow()->insertWidget(2, Next1);
    buttonRow()->addWidget(CmdDeleteRow);

    setTabOrder(txtDate, cmbSupplier);
    setTabOrder(cmbSupplier, CmbItemType);
    setTabOrder(CmbItemType, CmbDescption);
    setTabOrder(CmbDescption, txtDemandQty);
    setTabOrder(txtDemandQty, txtQty);
    setTabOrder(txtQty, txtComments);
    setTabOrder(txtComments, txtSrNo);

    connect(lines_, &DocumentLines::changed, this, [this](int fromRow) { lines_->show(FGrid, fromRow); });
    connect(CmbItemType, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) run([this] { CmbItemType_Change(); });
    });
    connect(CmbDescption, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) run([this] { CmbDescption_Change(); });
    });
    connect(txtUnit, &QLineEdit::textChanged, this, [this] { txtDemandQty->clear(); });
    connect(txtRate, &QLineEdit::textChanged, this, [this] { txtAmount_Calc(); });
    connect(txtQty, &QLineEdit::textChanged, this, [this] { txtAmount_Calc(); });
    for (QLineEdit* e : {txtTotalAmount, txtBillDisc, txtCash})
        connect(e, &QLineEdit::textChanged, this, [this] { FndCredit(); });
    txtDate->installEventFilter(this);
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { EditSelRow(); }));
    connect(CmdDeleteRow, &QAbstractButton::clicked, this, guarded([this] { CmdDeleteRow_Click(); }));
    connect(LastOne, &QAbstractButton::clicked, this, guarded([this] { Step(true); }));
    connect(Next1, &QAbstractButton::clicked, this, guarded([this] { Step(false); }));
    connect(Command1, &QAbstractButton::clicked, this, guarded([this] { Command1_Click(); }));
    onEnter(txtQty, [this] { GridEntery(); });

    GridHead();
}

int DemandEntry::lineCount() const { return lines_->count(); }
int DemandEntry::editRow() const { return lines_->editing() ? lines_->editRow() : 0; }
int DemandEntry::editPending() const { return lines_->editing() ? 1 : 0; }

bool DemandEntry::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == txtDate && ev->type() == QEvent::FocusOut) run([this] { txtDate_LostFocus(); });
    return FirstGenForm::eventFilter(obj, ev);
}

void DemandEntry::Form_Load() {
    setCaption("Demand");
    Clear();
}

void DemandEntry::Clear() {
    txtDate->setText(workstationTime());
    stores::ClearItemInfo(this);
    core::FillCombo(this, "cmbSupplier", "supplier", "Sname", 1000, " where Stype= 'Client'");
    core::FillCombo(this, "CmbItemType", "b_medicinetype", "Item_Types", 1000, "");
    ChkNavigation->setChecked(false);
    run([this] { GenerateID(); });
    ClearSub();
}

void DemandEntry::ClearSub() {
    shown_.reset();
    stores::ClearItemInfo(this);
    for (QLineEdit* e : {txtTotalAmount, txtBillDisc, txtNetTotal, txtCash, txtCredit, txtComments, txtSrNo})
        e->clear();
    {
        const QSignalBlocker hold(CmbDescption);
        CmbDescption->clear();
    }
    GridHead();
}

void DemandEntry::GenerateID() {
    // No number is offered from a failed read: the box stays empty and the save reads it again.
    shown_.reset();
    txtRecepitNo->clear();
    txtRecepitNo->setText(QString::number(NextDemandNo()));
}

void DemandEntry::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 700, G::flexAlignCenterCenter},
                        {"Item Type", 1500, G::flexAlignCenterCenter},
                        {"Descrition", 3400, G::flexAlignLeftCenter},
                        {"Unit", 900, G::flexAlignCenterCenter},
                        {"Rate", 0, G::flexAlignCenterCenter},
                        {"Bal to Pur", 1500, G::flexAlignCenterCenter},
                        {"Amount", 0, G::flexAlignCenterCenter},
                        {"Item Code", 0, G::flexAlignCenterCenter},
                        {"Stock in Hand", 1500, G::flexAlignCenterCenter},
                        {"Qty Required", 1500, G::flexAlignCenterCenter}});
    lines_->clear();
}

void DemandEntry::CmbItemType_Change() {
    stores::ClearItemInfo(this);
    core::FillCombo(this, "CmbDescption", "items", "Item_Name", 1000, " where Item_Type=?", false,
                    {ui::ComboText(CmbItemType)});
}

void DemandEntry::CmbDescption_Change() { stores::FndItemByName(this, ui::ComboText(CmbDescption)); }

void DemandEntry::txtAmount_Calc() {
    if (!rt::IsNumeric(txtRate->text()) || !rt::IsNumeric(txtQty->text())) return;
    txtAmount->setText(number(stores::CalcAmount(rt::Val(txtQty->text()), rt::Val(txtRate->text()))));
}

void DemandEntry::FndCredit() {
    const double net = rt::Val(txtTotalAmount->text()) - rt::Val(txtBillDisc->text());
    txtNetTotal->setText(number(net));
    txtCredit->setText(number(net - rt::Val(txtCash->text())));
}

QStringList DemandEntry::entryLine() const {
    QStringList l(DemandCols);
    l[DmType] = ui::ComboText(CmbItemType);
    l[DmDesc] = ui::ComboText(CmbDescption);
    l[DmUnit] = txtUnit->text();
    l[DmRate] = txtRate->text();
    l[DmBalance] = txtQty->text();
    l[DmAmount] = txtAmount->text();
    l[DmCode] = txtitmcode->text();
    l[DmStock] = txtStock->text();
    l[DmRequired] = txtDemandQty->text();
    return l;
}

int DemandEntry::ChkDupItem(const QString& name) const { return lines_->find(DmDesc, name) > 0 ? 1 : 0; }

void DemandEntry::GridEntery() {
    // Rate and quantities are written as typed, so a grouped or decimal-comma text is none.
    if (txtUnit->text().isEmpty() || txtRate->text().isEmpty() || txtQty->text().isEmpty() ||
        !rt::IsTypedNumber(txtRate->text()) || !rt::IsTypedNumber(txtQty->text())) {
        notice("Invalid Entery", ui::vbCritical);
        return;
    }
    if (ChkDupItem(ui::ComboText(CmbDescption))) {
        notice("Duplicate Entery Found", ui::vbCritical);
        return;
    }
    // The required quantity is stored as a number, so a line without one could not be saved; no check
    // above covers it, so it is refused naming its box.
    if (!ui::LookupNumber(txtDemandQty, "Qty Required", rt::kDoubleColumn, std::nullopt, "Velkor")) return;
    if (!lines_->editing()) Add2Grid();
    else AddEditedRow();
    CmbItemType->setFocus();
}

void DemandEntry::Add2Grid() {
    lines_->append(entryLine());
    txtTotalAmount->setText(number(rt::Val(txtTotalAmount->text()) + rt::Val(txtAmount->text())));
}

void DemandEntry::AddEditedRow() {
    lines_->replace(lines_->editRow(), entryLine());
    lines_->endEdit();
    txtTotalAmount->setText(number(rt::Val(txtTotalAmount->text()) + rt::Val(txtAmount->text())));
}

void DemandEntry::EditSelRow() {
    if (lines_->editing()) return;
    const int r = FGrid->Row();
    if (r < 1 || r > lines_->count()) return;
    const QStringList l = lines_->at(r);
    {
        const QSignalBlocker hold(CmbItemType);
        ui::SetComboText(CmbItemType, l[DmType]);
    }
    CmbItemType_Change();
    {
        const QSignalBlocker hold(CmbDescption);
        ui::SetComboText(CmbDescption, l[DmDesc]);
    }
    CmbDescption_Change();
    txtUnit->setText(l[DmUnit]);
    txtRate->setText(l[DmRate]);
    txtQty->setText(l[DmBalance]);
    txtAmount->setText(l[DmAmount]);
    txtitmcode->setText(l[DmCode]);
    txtStock->setText(l[DmStock]);
    txtDemandQty->setText(l[DmRequired]);
    txtTotalAmount->setText(number(rt::Val(txtTotalAmount->text()) - rt::Val(l[DmAmount])));
    lines_->beginEdit(r);
}

void DemandEntry::CmdDeleteRow_Click() {
    if (!lines_->editing()) {
        notice("Select Row Firstly");
        return;
    }
    lines_->remove(lines_->editRow());
    lines_->endEdit();
}

int DemandEntry::ChkEntry() {
    if (ui::ComboText(cmbSupplier).isEmpty() || txtTotalAmount->text().isEmpty() ||
        rt::Val(txtTotalAmount->text()) == 0 || lines_->editing()) {
        notice("Please select Patient");
        return 1;
    }
    return 0;
}

int DemandEntry::ChkSrNo(double serial) {
    const std::optional<qint64> other = DemandOfSerial(serial);
    if (!other) return 0;
    ui::MsgBox("Srno " + txtSrNo->text() + " is already exits in GRN No " + QString::number(*other),
               ui::vbInformation, "Velkor'");
    return 1;
}

bool DemandEntry::refuseBadDate() {
    if (rt::IsDate(txtDate->text())) return false;
    notice("The date " + txtDate->text() + " is not a date; please correct it");
    return true;
}

void DemandEntry::cmdSAVE_Click() {
    txtBillDisc->setText("0");
    txtCash->setText("0");
    if (txtComments->text().isEmpty()) txtComments->setText("-");
    if (ChkEntry() == 1) return;
    if (txtSrNo->text().isEmpty() || !rt::IsTypedNumber(txtSrNo->text())) {
        ui::MsgBox("Invalid Sr No");
        return;
    }
    if (refuseBadDate()) return;
    if (ChkSrNo(rt::TypedValue(txtSrNo->text())) == 1) return;
    if (!core::MsgSave()) return;
    if (txtRecepitNo->text().isEmpty()) GenerateID();
    try {
        SaveDetial();
    } catch (const stores::DocumentShownIsStored& e) {
        notice(e.description());
        return;
    }
    core::MsgSaved();
    Clear();
}

void DemandEntry::SaveDetial() {
    DemandHeader h;
    h.dno = qint64(rt::Val(txtRecepitNo->text()));
    h.from = ui::ComboText(cmbSupplier);
    h.billAmount = rt::Val(txtTotalAmount->text());
    h.discount = rt::Val(txtBillDisc->text());
    h.netAmount = rt::Val(txtNetTotal->text());
    h.cash = rt::Val(txtCash->text());
    h.credit = rt::Val(txtCredit->text());
    h.comments = txtComments->text();
    h.enteredBy = core::session().CurUser;
    h.date = core::FndServerTime(txtDate->text());
    h.serial = rt::TypedValue(txtSrNo->text());
    h.shown = shown_ == h.dno;
    try {
        txtRecepitNo->setText(QString::number(SaveDemand(h, lines_->all())));
    } catch (const stores::DocumentShownIsStored&) {
        throw;
    } catch (...) {
        // Another workstation saved this number first: the box offers the next free one, so Save
        // again stores the demand as it stands.
        if (FindDemand(h.dno)) GenerateID();
        throw;
    }
}

void DemandEntry::FndDemand(double dno) {
    ClearSub();
    const std::optional<DemandHeader> h = FindDemand(dno);
    if (h) {
        txtRecepitNo->setText(QString::number(h->dno));
        shown_ = h->dno;
        txtDate->setText(h->date);
        ui::SetComboText(cmbSupplier, h->from);
        txtComments->setText(h->comments);
        txtTotalAmount->setText(number(h->billAmount));
        txtBillDisc->setText(number(h->discount));
        txtNetTotal->setText(number(h->netAmount));
        txtCash->setText(number(h->cash));
        txtCredit->setText(number(h->credit));
        txtSrNo->setText(h->serial.isNull() ? QString() : rt::CStr(h->serial));
    }
    AddDetail(dno);
}

void DemandEntry::AddDetail(double dno) {
    QList<QStringList> rows = DemandLines(dno);
    lines_->setAll(rows);
}

void DemandEntry::Step(bool back) {
    ChkNavigation->setChecked(true);
    // From an empty box the newest (or oldest) demand is shown.
    const lab::KeyStep s = lab::StepKey({"demandmaster", "Dno"}, txtRecepitNo->text(),
                                        back ? lab::StepDirection::Back : lab::StepDirection::Forward,
                                        lab::NoNumber::Load);
    txtRecepitNo->setText(number(s.key));
    if (s.load) FndDemand(s.key);
}

void DemandEntry::Command1_Click() {
    txtDate_LostFocus();
    if (refuseBadDate()) return;
    if (UpdateDemandDate(rt::Val(txtRecepitNo->text()), txtDate->text())) ui::MsgBox("Updated");
}

void DemandEntry::txtDate_LostFocus() { txtDate->setText(core::FndServerTime(txtDate->text())); }

void DemandEntry::cmdClear_Click() {
    if (core::MsgClear()) Clear();
}

void DemandEntry::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}
