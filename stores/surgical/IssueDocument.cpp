#include "stores/surgical/IssueDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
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
#include "core/services/Lookups.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "lab/definitions/KeyStepping.h"
#include "masters/ReportControl.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "reports/stores/SurgicalStore.h"
#include "stores/surgical/DocumentLines.h"
#include "stores/surgical/IssueStore.h"
#include "stores/surgical/MedicineStore.h"
#include "stores/common/StoredDocument.h"
#include "stores/surgical/SurgicalNotices.h"

using namespace surgical;

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

const QColor kLightBlue(192, 192, 255);
const QColor kLightCyan(192, 255, 255);
const QColor kLightPink(255, 192, 255);
const QColor kNavigationYellow(255, 255, 192);

void paint(QWidget* w, const QColor& c, QPalette::ColorRole role = QPalette::Base) {
    QPalette pal = w->palette();
    pal.setColor(role, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

}  // namespace

IssueDocument::IssueDocument(IssueKind kind, QWidget* parent) : ui::FirstGenForm(parent), kind_(kind) {
    setObjectName(voucher() ? "Srg_Voucher" : "Srg_Requistion");
    // Enter acts only in the quantity, number and serial boxes.
    setEnterMovesFocus(false);
    lines_ = new DocumentLines(IssueCols, this);
    if (voucher()) TransPrint = new masters::ReportControl(this, "TransPrint");

    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    auto box = [&](QWidget* p, const char* name, int width = 0) {
        auto* e = named(new QLineEdit(p), name);
        if (width) e->setMaximumWidth(width);
        return e;
    };
    auto locked = [](QLineEdit* e) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };

    Frame2 = named(new QFrame(b), "Frame2");
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setAutoFillBackground(true);
    outer->addWidget(Frame2);
    auto* head = new QGridLayout(Frame2);
    txtRecepitNo = box(Frame2, "txtRecepitNo", 110);
    paint(txtRecepitNo, kLightBlue);
    txtRecDate = box(Frame2, "txtRecDate", 150);
    CmbTranscation = named(new QComboBox(Frame2), "CmbTranscation");
    CmbClients = named(new QComboBox(Frame2), "CmbClients");
    CmbClients->setMinimumContentsLength(24);
    labelClientType = named(new QLabel(Frame2), "labelClientType");
    head->addWidget(new QLabel("Receipt No", Frame2), 0, 0);
    head->addWidget(txtRecepitNo, 0, 1);
    head->addWidget(new QLabel("Date", Frame2), 0, 2);
    head->addWidget(txtRecDate, 0, 3);
    head->addWidget(new QLabel("Transcation Type", Frame2), 0, 4);
    head->addWidget(CmbTranscation, 0, 5);
    head->addWidget(new QLabel("Client Name", Frame2), 1, 0);
    head->addWidget(CmbClients, 1, 1, 1, 3);
    head->addWidget(labelClientType, 1, 4, 1, 2);
    head->setColumnStretch(3, 1);

    auto* patient = named(new QFrame(b), "FrameSerial");
    outer->addWidget(patient);
    auto* pat = new QHBoxLayout(patient);
    txtSrNo = box(patient, "txtSrNo", 120);
    paint(txtSrNo, kLightCyan);
    txtBedNo = box(patient, "txtBedNo", 100);
    txtHistoryNo = box(patient, "txtHistoryNo", 100);
    TxtWardNo = box(patient, "TxtWardNo", 100);
    txtComents = box(patient, "txtComents");
    txtComents->setMaxLength(50);
    pat->addWidget(new QLabel("Sr.No.", patient));
    pat->addWidget(txtSrNo);
    auto* bedLabel = new QLabel("Bed No", patient);
    auto* historyLabel = new QLabel("History No", patient);
    auto* wardLabel = new QLabel("Ward No", patient);
    pat->addWidget(bedLabel);
    pat->addWidget(txtBedNo);
    pat->addWidget(historyLabel);
    pat->addWidget(txtHistoryNo);
    pat->addWidget(wardLabel);
    pat->addWidget(TxtWardNo);
    pat->addWidget(new QLabel("Comments", patient));
    pat->addWidget(txtComents, 1);

    auto* lineFrame = named(new QFrame(b), "FrameLine");
    lineFrame->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(lineFrame);
    auto* line = new QGridLayout(lineFrame);
    CmbItemType = named(new QComboBox(lineFrame), "CmbItemType");
    CmbItemType->setMinimumContentsLength(12);
    CmbDescption = named(new QComboBox(lineFrame), "CmbDescption");
    CmbDescption->setMinimumContentsLength(26);
    txtUnit = locked(box(lineFrame, "txtUnit", 90));
    txtStock = locked(box(lineFrame, "txtStock", 90));
    txtRate = locked(box(lineFrame, "txtRate", 90));
    txtSalePrice = box(lineFrame, "txtSalePrice", 90);
    txtQty = box(lineFrame, "txtQty", 90);
    txtAmount = locked(box(lineFrame, "txtAmount", 110));
    CmbReturnType = named(new QComboBox(lineFrame), "CmbReturnType");
    txtitmcode = box(lineFrame, "txtitmcode");
    txtitmcode->hide();
    txtexpirydate = box(lineFrame, "txtexpirydate");
    txtexpirydate->hide();
    QList<QPair<QString, QWidget*>> cols = {{"Item Type", CmbItemType}, {"Descrition", CmbDescption},
                                            {"Unit", txtUnit},          {"Stock", txtStock},
                                            {"Pur Price", txtRate},     {"Sale Price", txtSalePrice},
                                            {"Qty", txtQty},            {"Amount", txtAmount},
                                            {"Return Type", CmbReturnType}};
    for (int i = 0; i < cols.size(); ++i) {
        auto* l = new QLabel(cols[i].first, lineFrame);
        line->addWidget(l, 0, i);
        line->addWidget(cols[i].second, 1, i);
        if (!voucher() && cols[i].second == txtSalePrice) l->hide();
    }
    line->setColumnStretch(1, 1);

    outer->addWidget(makeGrid(), 1);
    FGrid->setMinimumHeight(260);
    FGrid->setMinimumWidth(1000);

    auto* totalsFrame = named(new QFrame(b), "FrameTotals");
    auto* totals = new QHBoxLayout(totalsFrame);
    txtTotalAmount = locked(box(totalsFrame, "txtTotalAmount", 110));
    txtBillDisc = box(totalsFrame, "txtBillDisc", 90);
    txtNetTotal = locked(box(totalsFrame, "txtNetTotal", 110));
    txtCash = box(totalsFrame, "txtCash", 110);
    txtCredit = locked(box(totalsFrame, "txtCredit", 110));
    for (auto [label, w] : {std::pair{"Bill Amount", txtTotalAmount}, {"Discount", txtBillDisc},
                            {"Net Amount", txtNetTotal}, {"Cash", txtCash}, {"Credit", txtCredit}}) {
        totals->addWidget(new QLabel(label, totalsFrame));
        totals->addWidget(w);
    }
    totals->addStretch(1);
    outer->addWidget(totalsFrame);

    ChkNavigation = named(new QCheckBox("N&avigation", Frame1), "ChkNavigation");
    LastOne = named(new ui::AMButton("<", Frame1), "LastOne");
    Next1 = named(new ui::AMButton(">", Frame1), "Next1");
    CmdDeleteRow = named(new ui::AMButton("X", Frame1), "CmdDeleteRow");
    CmdDeleteRow->setMaximumWidth(32);
    buttonRow()->insertWidget(0, ChkNavigation);
    buttonRow()->insertWidget(1, LastOne);
    buttonRow()->insertWidget(2, Next1);
    if (voucher()) {
        CmdPrint = named(new ui::AMButton("&Print", Frame1), "CmdPrint");
        buttonRow()->addWidget(CmdPrint);
        connect(CmdPrint, &QAbstractButton::clicked, this, guarded([this] { CmdPrint_Click(); }));
    }
    buttonRow()->addWidget(CmdDeleteRow);
    setSaveButton(cmdSAVE, "Save", "Update");

    if (!voucher()) {
        // No money on screen: the boxes exist, are filled and stored, and are never shown.
        totalsFrame->hide();
        txtSalePrice->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{txtBedNo, txtHistoryNo, TxtWardNo, bedLabel, historyLabel,
                                                          wardLabel})
            w->hide();
        paint(Frame1, kLightBlue, QPalette::Window);
        paint(patient, kLightBlue, QPalette::Window);
        paint(ChkNavigation, kLightBlue, QPalette::Window);
    }

    connect(lines_, &DocumentLines::changed, this, [this](int fromRow) { lines_->show(FGrid, fromRow); });
    connect(CmbItemType, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) run([this] { CmbItemType_Change(); });
    });
    connect(CmbDescption, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) run([this] { CmbDescption_Change(); });
    });
    connect(txtQty, &QLineEdit::textChanged, this, [this] { txtQty_Change(); });
    connect(txtSalePrice, &QLineEdit::textChanged, this, [this] { txtQty_Change(); });
    connect(txtRate, &QLineEdit::textChanged, this, [this] { txtRate_Change(); });
    for (QLineEdit* e : {txtTotalAmount, txtBillDisc, txtCash})
        connect(e, &QLineEdit::textChanged, this, [this] { FndCredit(); });
    CmbClients->installEventFilter(this);
    CmbReturnType->installEventFilter(this);
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { EditSelRow(); }));
    connect(CmdDeleteRow, &QAbstractButton::clicked, this, guarded([this] { CmdDeleteRow_Click(); }));
    connect(ChkNavigation, &QCheckBox::clicked, this, [this](bool on) { run([&] { ChkNavigation_Click(on); }); });
    connect(LastOne, &QAbstractButton::clicked, this, guarded([this] { Step(true); }));
    connect(Next1, &QAbstractButton::clicked, this, guarded([this] { Step(false); }));
    onEnter(txtQty, [this] { lineEnter(); });
    onEnter(txtRecepitNo, [this] { FndTypedTrans(); });
    onEnter(txtSrNo, [this] { FndBySr(txtSrNo->text()); });

    GridHead();
}

const char* IssueDocument::kindText() const { return voucher() ? "Voucher" : "Requisition"; }
int IssueDocument::lineCount() const { return lines_->count(); }
int IssueDocument::editFlag() const { return lines_->editing() ? 1 : 0; }

bool IssueDocument::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::FocusOut) {
        if (obj == CmbClients) run([this] { CmbClients_LostFocus(); });
        if (obj == CmbReturnType) run([this] { CmbReturnType_LostFocus(); });
    }
    return FirstGenForm::eventFilter(obj, ev);
}

void IssueDocument::Form_Load() {
    setCaption(voucher() ? "Vouchers" : "Requisition");
    {
        const QSignalBlocker hold(CmbTranscation);
        ui::AddItems(CmbTranscation, {"In", "Out"});
    }
    core::FillCombo(this, "CmbItemType", "b_medicinetype", "Item_Types", 1000, "");
    core::FillCombo(this, "CmbClients", "Supplier", "Sname", 1000, "");
    {
        const QSignalBlocker hold(CmbReturnType);
        ui::AddItems(CmbReturnType, {"Serviceable", "NonServiceable"});
    }
    Clear();
}

void IssueDocument::setHeaderColour(bool navigation) {
    QPalette pal = Frame2->palette();
    pal.setColor(QPalette::Window, navigation ? kNavigationYellow : palette().color(QPalette::Button));
    Frame2->setPalette(pal);
}

void IssueDocument::Clear() {
    {
        const QSignalBlocker hold(ChkNavigation);
        ChkNavigation->setChecked(false);
    }
    txtRecepitNo->setReadOnly(true);
    showSaveMode();
    setHeaderColour(false);
    Frame2->setEnabled(true);
    for (QLineEdit* e : {txtSrNo, txtBedNo, txtHistoryNo, TxtWardNo, txtComents, txtSalePrice}) e->clear();
    labelClientType->clear();
    ClearSub();
    run([this] { GenerateID(); });
    if (!voucher()) {
        txtBillDisc->setText("0");
        txtCash->setText("0");
    }
}

void IssueDocument::ClearSub() {
    shown_.reset();
    for (QLineEdit* e : {txtRecepitNo, txtRecDate, txtUnit, txtRate, txtSalePrice, txtAmount, txtQty, txtTotalAmount,
                         txtBillDisc, txtNetTotal, txtCash, txtCredit, txtStock})
        e->clear();
    txtRecDate->setText(QDate::currentDate().toString(rt::workstationDateFormat()));
    txtStock->setPalette(QPalette());
    for (QComboBox* c : {CmbReturnType, CmbTranscation, CmbClients, CmbItemType, CmbDescption}) {
        const QSignalBlocker hold(c);
        ui::setListIndex(c, -1);
    }
    GridHead();
}

void IssueDocument::GenerateID() {
    // No number is offered from a failed read: the box stays empty.
    shown_.reset();
    txtRecepitNo->clear();
    txtRecepitNo->setText(QString::number(NextIssueNo()));
}

void IssueDocument::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 700, G::flexAlignCenterCenter},
                        {"Item Type", 1500, G::flexAlignCenterCenter},
                        {"Descrition", 3400, G::flexAlignLeftCenter},
                        {"Unit", 900, G::flexAlignCenterCenter},
                        {"Stock", 1100, G::flexAlignCenterCenter},
                        {"Return Status", 1200, G::flexAlignCenterCenter},
                        {"Rate", 900, G::flexAlignCenterCenter},
                        {"Qty", 700, G::flexAlignCenterCenter},
                        {"Amount", 1000, G::flexAlignCenterCenter},
                        {"Purchase", 1000, G::flexAlignCenterCenter},
                        {voucher() ? "item Code" : "ItmCode", 1000, G::flexAlignCenterCenter}});
    lines_->clear();
}

void IssueDocument::CmbClients_LostFocus() {
    labelClientType->setText(core::FndValue("Stype", "Supplier", " where sname=?", {ui::ComboText(CmbClients)}));
}

void IssueDocument::CmbReturnType_LostFocus() {
    if (ui::ComboText(CmbTranscation) != QLatin1String("In")) {
        const QSignalBlocker hold(CmbReturnType);
        ui::setListIndex(CmbReturnType, -1);
    }
}

void IssueDocument::CmbItemType_Change() {
    stores::ClearItemInfo(this);
    core::FillCombo(this, "CmbDescption", "items", "Item_Name", 1000, " where Item_Type=?", false,
                    {ui::ComboText(CmbItemType)});
}

void IssueDocument::CmbDescption_Change() { stores::FndItemByName(this, ui::ComboText(CmbDescption)); }

void IssueDocument::chooseItem(const QString& type, const QString& description) {
    {
        const QSignalBlocker hold(CmbItemType);
        ui::SetComboText(CmbItemType, type);
    }
    CmbItemType_Change();
    {
        const QSignalBlocker hold(CmbDescption);
        ui::SetComboText(CmbDescption, description);
    }
    CmbDescption_Change();
}

void IssueDocument::txtQty_Change() {
    if (rt::IsNumeric(txtQty->text()) && rt::IsNumeric(txtSalePrice->text()))
        txtAmount->setText(rt::CStr(stores::CalcAmount(rt::Val(txtSalePrice->text()), rt::Val(txtQty->text()))));
    // The stock warning stops nothing.
    QPalette pal;
    if (rt::Val(txtStock->text()) < rt::Val(txtQty->text())) pal.setColor(QPalette::Base, kLightPink);
    txtStock->setPalette(pal);
}

void IssueDocument::txtRate_Change() {
    if (rt::IsNumeric(txtRate->text()) && rt::IsNumeric(txtQty->text()))
        txtAmount->setText(rt::CStr(stores::CalcAmount(rt::Val(txtRate->text()), rt::Val(txtQty->text()))));
    // A requisition's sale price is its purchase price.
    if (!voucher()) txtSalePrice->setText(txtRate->text());
}

void IssueDocument::FndCredit() {
    const double net = rt::Val(txtTotalAmount->text()) - rt::Val(txtBillDisc->text());
    txtNetTotal->setText(rt::CStr(net));
    txtCredit->setText(rt::CStr(net - rt::Val(txtCash->text())));
}

QStringList IssueDocument::entryLine() const {
    QStringList l(IssueCols);
    l[IsType] = ui::ComboText(CmbItemType);
    l[IsDesc] = ui::ComboText(CmbDescption);
    l[IsUnit] = txtUnit->text();
    l[IsStock] = txtStock->text();
    l[IsReturn] = ui::ComboText(CmbReturnType);
    l[IsRate] = txtSalePrice->text();
    l[IsQty] = txtQty->text();
    l[IsAmount] = txtAmount->text();
    l[IsPurchase] = txtRate->text();
    l[IsCode] = txtitmcode->text();
    return l;
}

void IssueDocument::lineEnter() {
    if (ui::ListIndex(CmbTranscation) < 0) return notice("Plz Select Transcation Type firstly");
    // The line stores the typed prices, so a typed number is compared as such; any other text, refused
    // by the entry check, only picks the message by its leading number (letters count 0).
    auto price = [](const QString& t) {
        const rt::TypedNumber n = rt::ReadTypedNumber(t);
        return n.ok() ? n.value : n.fault == rt::TypedNumber::OutOfRange ? 0.0 : rt::Val(t);
    };
    if (voucher() && price(txtRate->text()) > price(txtSalePrice->text()))
        return notice("Invalid Rate ", ui::vbCritical);
    if (ui::ListIndex(CmbClients) < 0) return notice("Plz Select Client Name firstly");
    if (ui::ComboText(CmbTranscation) == QLatin1String("In") && ui::ListIndex(CmbReturnType) < 0)
        return notice("Please Select return type");
    Frame2->setEnabled(false);
    GridEntery();
}

short IssueDocument::ChkDupItem(const QString& description) const {
    return lines_->find(IsDesc, description) > 0 ? 1 : 0;
}

void IssueDocument::GridEntery() {
    // The quantity and prices are written as typed, so "1,5" (neither 1.5 nor 15 for sure) is none.
    if (txtUnit->text().isEmpty() || txtQty->text().isEmpty() || txtRate->text().isEmpty() ||
        !rt::IsTypedNumber(txtQty->text()) || !rt::IsTypedNumber(txtRate->text())) {
        notice("Invalid Entery", ui::vbCritical);
        return;
    }
    if (ChkDupItem(ui::ComboText(CmbDescption))) {
        notice("Duplicate Entery Found", ui::vbCritical);
        return;
    }
    // A sale price that is no number could be neither totalled nor stored; no check above covers it.
    if (!ui::LookupNumber(txtSalePrice, "Sale Price", rt::kDoubleColumn, std::nullopt, "Velkor")) return;
    if (!lines_->editing()) Add2Grid();
    else AddEditedRow();
    CmbItemType->setFocus();
}

void IssueDocument::Add2Grid() {
    lines_->append(entryLine());
    txtTotalAmount->setText(rt::CStr(rt::Val(txtTotalAmount->text()) + rt::Val(txtAmount->text())));
}

void IssueDocument::AddEditedRow() {
    lines_->replace(lines_->editRow(), entryLine());
    txtTotalAmount->setText(rt::CStr(rt::Val(txtTotalAmount->text()) + rt::Val(txtAmount->text())));
    lines_->endEdit();
}

void IssueDocument::EditSelRow() {
    if (lines_->editing()) return;
    const int r = FGrid->Row();
    if (r < 1 || r > lines_->count()) return;
    const QStringList l = lines_->at(r);
    chooseItem(l[IsType], l[IsDesc]);
    txtUnit->setText(l[IsUnit]);
    txtStock->setText(l[IsStock]);
    if (!l[IsReturn].isEmpty()) ui::SetComboText(CmbReturnType, l[IsReturn]);
    txtSalePrice->setText(l[IsRate]);
    txtQty->setText(l[IsQty]);
    txtAmount->setText(l[IsAmount]);
    txtTotalAmount->setText(rt::CStr(rt::Val(txtTotalAmount->text()) - rt::Val(l[IsAmount])));
    txtRate->setText(l[IsPurchase]);
    txtitmcode->setText(l[IsCode]);
    lines_->beginEdit(r);
}

void IssueDocument::CmdDeleteRow_Click() {
    if (!lines_->editing()) return notice("Select Row Firstly");
    lines_->remove(lines_->editRow());
    lines_->endEdit();
}

short IssueDocument::ChkSrNo() {
    // A serial that could not be looked up counts as taken.
    bool taken = true;
    try {
        taken = IssueSerialTaken(txtSrNo->text());
    } catch (const std::exception&) {
    }
    return taken ? 1 : 0;
}

short IssueDocument::ChkEntry() {
    const bool refused = ui::ListIndex(CmbTranscation) < 0 || ui::ListIndex(CmbClients) < 0 ||
                         txtBillDisc->text().isEmpty() || !rt::IsTypedNumber(txtBillDisc->text()) ||
                         txtCash->text().isEmpty() || !rt::IsTypedNumber(txtCash->text()) || lines_->editing() ||
                         lines_->isEmpty();
    if (!refused) return 0;
    notice("Please enter all information");
    return 1;
}

void IssueDocument::cmdSAVE_Click() {
    if (ChkSrNo() == 1) return notice("Sr no is already exit", ui::vbCritical);
    if (voucher()) {
        if (ChkEntry() == 1) return;
        if (isUpdateMode()) return notice("Sorry , Transcation can not update");
        if (txtSrNo->text().isEmpty()) return notice("Sr No must Required");
    } else {
        if (txtSrNo->text().isEmpty()) return notice("Sr No must Required");
        if (ChkEntry() == 1) return;
        if (isUpdateMode()) return notice("Sorry , Transcation can not update");
    }
    // Discount and cash are written as typed (the checks above have taken both as numbers).
    const std::optional<double> disc = ui::SavedNumber(txtBillDisc, "Discount", rt::kDoubleColumn, {}, "Velkor");
    if (!disc) return;
    const std::optional<double> cash = ui::SavedNumber(txtCash, "Cash", rt::kDoubleColumn, {}, "Velkor");
    if (!cash) return;
    if (!core::MsgSave()) return;
    if (txtRecepitNo->text().isEmpty()) GenerateID();
    try {
        SaveDetial(*disc, *cash);
    } catch (const stores::DocumentShownIsStored& e) {
        return notice(e.description());
    }
    const double saved = rt::Val(txtRecepitNo->text());
    core::MsgSaved();
    if (voucher()) printNo_ = saved;
    Clear();
    if (voucher()) PrintRpt(printNo_);
}

void IssueDocument::SaveDetial(double disc, double cash) {
    IssueHeader h;
    h.transId = qint64(rt::Val(txtRecepitNo->text()));
    h.date = txtRecDate->text();
    h.transType = ui::ComboText(CmbTranscation);
    h.client = ui::ComboText(CmbClients);
    // The bill amount is the lines' sum the form keeps; net and credit as the totals compute them.
    h.billAmount = rt::Val(txtTotalAmount->text());
    h.disc = disc;
    h.netAmount = h.billAmount - disc;
    h.cash = cash;
    h.credit = h.netAmount - cash;
    h.comments = txtComents->text();
    h.enteredBy = core::session().CurUser;
    h.serial = txtSrNo->text();
    h.bed = txtBedNo->text();
    h.history = txtHistoryNo->text();
    h.ward = TxtWardNo->text();
    h.kind = kindText();
    h.shown = shown_ == h.transId;
    try {
        txtRecepitNo->setText(QString::number(SaveIssue(h, lines_->all())));
    } catch (const stores::DocumentShownIsStored&) {
        throw;
    } catch (...) {
        // Another workstation saved this number first: the box offers the next free one.
        if (core::FndValue("Trans_ID", "trancation_master", " where Trans_ID=?", {h.transId}) != "0") GenerateID();
        throw;
    }
}

void IssueDocument::ChkNavigation_Click(bool on) {
    if (!on) return Clear();
    txtRecepitNo->setReadOnly(false);
    setHeaderColour(true);
    showUpdateMode();
}

void IssueDocument::Step(bool back) {
    {
        const QSignalBlocker hold(ChkNavigation);
        ChkNavigation->setChecked(true);
    }
    ChkNavigation_Click(true);
    // A box that holds no number steps as an empty one does, never from its leading digits.
    const std::optional<qint64> shown = rt::TypedWholeNumber(txtRecepitNo->text(), rt::kIntColumn);
    const QString kind = kindText();
    double n;
    if (!shown)
        n = back ? core::FndMaxValue("Trans_ID", "trancation_master", " where VRTypes=?", {kind})
                 : core::FndMinValue("Trans_ID", "trancation_master", " where VRTypes=?", {kind});
    else
        n = back ? core::FndMaxValue("Trans_ID", "trancation_master", " where VRTypes=? and Trans_ID < ?",
                                     {kind, *shown})
                 : core::FndMinValue("Trans_ID", "trancation_master", " where VRTypes=? and Trans_ID > ?",
                                     {kind, *shown});
    txtRecepitNo->setText(rt::CStr(n));
    FndGRNMain(n);
}

void IssueDocument::showHeader(const IssueHeader& h) {
    txtRecepitNo->setText(QString::number(h.transId));
    shown_ = h.transId;
    if (voucher()) printNo_ = double(h.transId);
    txtRecDate->setText(h.date);
    ui::SetComboText(CmbTranscation, h.transType);
    ui::SetComboText(CmbClients, h.client);
    txtTotalAmount->setText(rt::CStr(h.billAmount));
    txtBillDisc->setText(rt::CStr(h.disc));
    txtNetTotal->setText(rt::CStr(h.netAmount));
    txtCash->setText(rt::CStr(h.cash));
    txtCredit->setText(rt::CStr(h.credit));
    txtSrNo->setText(h.serial);
    txtBedNo->setText(h.bed);
    txtHistoryNo->setText(h.history);
    TxtWardNo->setText(h.ward);
    txtComents->setText(h.comments);
}

void IssueDocument::FndTransMain(double number) {
    ClearSub();
    if (const std::optional<IssueHeader> h = FindIssue(number)) showHeader(*h);
    AddDetail(number);
}

void IssueDocument::FndGRNMain(double number) { FndTransMain(number); }

void IssueDocument::FndTypedTrans() {
    // A document number is whole: "1000,5" or "1000.5" is none, never document 1000 (the server may
    // match a fraction to the whole number it starts with); it is refused naming the box, and the form
    // empties as for a number without a document.
    if (!ui::NumberRefused(txtRecepitNo, "Receipt No", rt::kIntColumn, "Velkor"))
        if (const std::optional<qint64> n = rt::TypedWholeNumber(txtRecepitNo->text(), rt::kIntColumn))
            return FndTransMain(double(*n));
    ClearSub();
}

void IssueDocument::FndBySr(const QString& serial) {
    ClearSub();
    if (const std::optional<IssueHeader> h = FindIssueBySerial(serial)) showHeader(*h);
    AddDetail(rt::Val(txtRecepitNo->text()));
}

void IssueDocument::AddDetail(double number) {
    // A number box left empty by a load that found nothing loads no lines.
    if (txtRecepitNo->text().isEmpty() && number == 0) return;
    lines_->setAll(IssueLines(number));
}

// The voucher's receipt in the report control's own preview; it writes no print log and can be shown
// any number of times.
void IssueDocument::PrintRpt(double number) {
    if (number == 0) {
        surgical::notice("There is no voucher to print");
        return;
    }
    try {
        TransPrint->Reset();
        TransPrint->DiscardSavedData = true;
        TransPrint->Selection = {{"Trans_ID", report::Compare::Equal, number}};
        TransPrint->ReportFileName = core::session().SrgRptPath + reports::kS_TrnasRecipt;
        TransPrint->WindowTitle = QString();
        TransPrint->WindowState = 2;
        TransPrint->setAction(1);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e, ui::vbInformation, "Velkor");
    }
}

void IssueDocument::CmdPrint_Click() {
    if (printNo_ != 0) return PrintRpt(printNo_);
    // A number box that holds no number prints none.
    const std::optional<qint64> typed = rt::TypedWholeNumber(txtRecepitNo->text(), rt::kIntColumn);
    PrintRpt(typed ? double(*typed) : 0);
}

void IssueDocument::cmdClear_Click() {
    if (core::MsgClear()) Clear();
}

void IssueDocument::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}
