#include "stores/surgical/SurgicalGoodsReceipt.h"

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

#include "core/services/DateChecks.h"
#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreFormKit.h"
#include "stores/surgical/DocumentLines.h"
#include "stores/surgical/GrnReceiptPreview.h"
#include "stores/surgical/GrnStore.h"
#include "stores/surgical/SurgicalNotices.h"

using namespace surgical;

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

const QColor kNavigationYellow(255, 255, 192);

}  // namespace

SurgicalGoodsReceipt::SurgicalGoodsReceipt(QWidget* parent) : ui::FirstGenForm(parent) {
    setObjectName("Srg_GrnForm");
    // Enter acts only in the boxes that load a note or a demand and in those that add a line.
    setEnterMovesFocus(false);
    lines_ = new DocumentLines(GrnCols, this);

    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    outer->setSpacing(4);
    auto box = [&](QWidget* p, const char* name, int width = 0) {
        auto* e = named(new QLineEdit(p), name);
        if (width) e->setMaximumWidth(width);
        return e;
    };
    auto put = [](QGridLayout* g, QWidget* p, int r, int c, const QString& label, QWidget* w, int span = 1) {
        g->addWidget(new QLabel(label, p), r, c);
        g->addWidget(w, r, c + 1, 1, span);
    };

    // The header frame.
    Frame2 = named(new QFrame(b), "Frame2");
    Frame2->setFrameShape(QFrame::StyledPanel);
    Frame2->setAutoFillBackground(true);
    outer->addWidget(Frame2);
    auto* head = new QGridLayout(Frame2);
    head->setVerticalSpacing(2);
    txtRecepitNo = box(Frame2, "txtRecepitNo", 110);
    txtRecDate = box(Frame2, "txtRecDate", 150);
    TxtIGPNo = box(Frame2, "TxtIGPNo", 120);
    IGPdate = box(Frame2, "IGPdate", 150);
    txtReference = box(Frame2, "txtReference");
    txtDilChallan = box(Frame2, "txtDilChallan", 120);
    DilDate = box(Frame2, "DilDate", 150);
    txtVehno = box(Frame2, "txtVehno", 120);
    txtBillNo = box(Frame2, "txtBillNo", 120);
    BillDate = box(Frame2, "BillDate", 150);
    cmbSupplier = named(new QComboBox(Frame2), "cmbSupplier");
    cmbSupplier->setMinimumContentsLength(24);
    txtDescription = box(Frame2, "txtDescription");
    put(head, Frame2, 0, 0, "Receipt No", txtRecepitNo);
    put(head, Frame2, 0, 2, "Date", txtRecDate);
    put(head, Frame2, 0, 4, "IGP No", TxtIGPNo);
    put(head, Frame2, 0, 6, "Date", IGPdate);
    put(head, Frame2, 0, 8, "Refer #", txtReference);
    put(head, Frame2, 1, 0, "Dilevery Challan No", txtDilChallan);
    put(head, Frame2, 1, 2, "Date", DilDate);
    put(head, Frame2, 1, 4, "Veh No", txtVehno);
    put(head, Frame2, 1, 6, "Bill No", txtBillNo);
    put(head, Frame2, 1, 8, "Date", BillDate);
    put(head, Frame2, 2, 0, " Supplier", cmbSupplier, 3);
    put(head, Frame2, 2, 4, "Refernce", txtDescription, 5);
    head->setColumnStretch(9, 1);

    auto* commentsFrame = named(new QFrame(b), "FrameComments");
    auto* commentsRow = new QHBoxLayout(commentsFrame);
    commentsRow->setContentsMargins(4, 0, 4, 0);
    txtComments = box(commentsFrame, "txtComments");
    txtComments->setMaxLength(250);
    commentsRow->addWidget(new QLabel("Comments", commentsFrame));
    commentsRow->addWidget(txtComments, 1);
    outer->addWidget(commentsFrame);

    // The line entry.
    auto* entryFrame = named(new QFrame(b), "FrameEntry");
    entryFrame->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(entryFrame);
    auto* entry = new QGridLayout(entryFrame);
    entry->setVerticalSpacing(2);
    txtDmndNo = box(entryFrame, "txtDmndNo", 90);
    CmbItemType = named(new QComboBox(entryFrame), "CmbItemType");
    CmbItemType->setMinimumContentsLength(12);
    CmbDescption = named(new QComboBox(entryFrame), "CmbDescption");
    CmbDescption->setMinimumContentsLength(26);
    txtRate = box(entryFrame, "txtRate", 90);
    txtRcvdQty = box(entryFrame, "txtRcvdQty", 90);
    txtRejQty = box(entryFrame, "txtRejQty", 90);
    txtQty = box(entryFrame, "txtQty", 90);
    txtAmount = box(entryFrame, "txtAmount", 110);
    txtAmount->setReadOnly(true);
    txtAmount->setFocusPolicy(Qt::NoFocus);
    txtUnit = box(entryFrame, "txtUnit", 90);
    txtUnit->setReadOnly(true);
    txtUnit->setFocusPolicy(Qt::NoFocus);
    txtStock = box(entryFrame, "txtStock", 90);
    txtStock->setReadOnly(true);
    txtStock->setFocusPolicy(Qt::NoFocus);
    txtbatchno = box(entryFrame, "txtbatchno", 110);
    txtexpirydate = box(entryFrame, "txtexpirydate", 150);
    txtRemarks = box(entryFrame, "txtRemarks");
    txtitmcode = box(entryFrame, "txtitmcode", 70);
    txtitmcode->setReadOnly(true);
    txtitmcode->setFocusPolicy(Qt::NoFocus);
    txtBalQty = box(entryFrame, "txtBalQty", 70);
    txtBalQty->setReadOnly(true);
    txtBalQty->setFocusPolicy(Qt::NoFocus);
    const QList<QPair<QString, QWidget*>> top = {{"Demand No", txtDmndNo}, {"Item Type", CmbItemType},
                                                 {"Descrition", CmbDescption}, {"Rate", txtRate},
                                                 {"Recvied Qty", txtRcvdQty}, {"Rejected Qty", txtRejQty},
                                                 {"Total Qty", txtQty},       {"Amount", txtAmount}};
    for (int i = 0; i < top.size(); ++i) {
        entry->addWidget(new QLabel(top[i].first, entryFrame), 0, i);
        entry->addWidget(top[i].second, 1, i);
    }
    const QList<QPair<QString, QWidget*>> second = {{"Unit", txtUnit},       {"Stock", txtStock},
                                                    {"Batch No", txtbatchno}, {"Expiry date", txtexpirydate},
                                                    {"Remarks", txtRemarks},  {"", txtitmcode},
                                                    {"", txtBalQty}};
    for (int i = 0; i < second.size(); ++i) {
        entry->addWidget(new QLabel(second[i].first, entryFrame), 2, i);
        entry->addWidget(second[i].second, 3, i, 1, i == 4 ? 1 : 1);
    }
    entry->setColumnStretch(2, 1);

    // The demand list lies over the line grid while a demand line is picked.
    auto* grids = new QVBoxLayout;
    outer->addLayout(grids, 1);
    FgDmndGrid = makeGrid("FgDmndGrid", b);
    FgDmndGrid->setMinimumHeight(150);
    grids->addWidget(FgDmndGrid);
    grids->addWidget(makeGrid(), 1);
    FGrid->setMinimumHeight(170);
    FGrid->setMinimumWidth(1000);

    // Totals.
    auto* totalsFrame = named(new QFrame(b), "FrameTotals");
    auto* totals = new QHBoxLayout(totalsFrame);
    totals->setContentsMargins(4, 0, 4, 0);
    txtTotalAmount = box(totalsFrame, "txtTotalAmount", 110);
    txtTotalAmount->setReadOnly(true);
    txtTotalAmount->setFocusPolicy(Qt::NoFocus);
    txtTax = box(totalsFrame, "txtTax", 90);
    txtBillDisc = box(totalsFrame, "txtBillDisc", 90);
    txtNetTotal = box(totalsFrame, "txtNetTotal", 110);
    txtNetTotal->setReadOnly(true);
    txtNetTotal->setFocusPolicy(Qt::NoFocus);
    txtCash = box(totalsFrame, "txtCash", 110);
    txtCredit = box(totalsFrame, "txtCredit", 110);
    txtCredit->setReadOnly(true);
    txtCredit->setFocusPolicy(Qt::NoFocus);
    for (auto [label, w] : {std::pair{"Bill Amount", txtTotalAmount}, {"Tax", txtTax}, {"Discount", txtBillDisc},
                            {"Net Amount", txtNetTotal}, {"Cash", txtCash}, {"Credit", txtCredit}}) {
        totals->addWidget(new QLabel(label, totalsFrame));
        totals->addWidget(w);
    }
    totals->addStretch(1);

    // The medicine-type rename panel, beside the totals.
    CmbAllCat = named(new QComboBox(totalsFrame), "CmbAllCat");
    CmbAllCat->setMinimumContentsLength(12);
    CmbNewItem = named(new QComboBox(totalsFrame), "CmbNewItem");
    CmbNewItem->setMinimumContentsLength(12);
    Command1 = named(new ui::AMButton("Update", totalsFrame), "Command1");
    totals->addWidget(new QLabel("Update", totalsFrame));
    totals->addWidget(CmbAllCat);
    totals->addWidget(new QLabel("To", totalsFrame));
    totals->addWidget(CmbNewItem);
    totals->addWidget(Command1);
    outer->addWidget(totalsFrame);

    // Buttons.
    ChkNavigation = named(new QCheckBox("N&avigation", Frame1), "ChkNavigation");
    LastOne = named(new ui::AMButton("<", Frame1), "LastOne");
    Next1 = named(new ui::AMButton(">", Frame1), "Next1");
    AMButton1 = named(new ui::AMButton("&Print", Frame1), "AMButton1");
    CmdPrntPrvw = named(new ui::AMButton("Print Preview", Frame1), "CmdPrntPrvw");
    CmdDeleteRow = named(new ui::AMButton("X", Frame1), "CmdDeleteRow");
    CmdDeleteRow->setMaximumWidth(32);
    buttonRow()->insertWidget(0, ChkNavigation);
    buttonRow()->insertWidget(1, LastOne);
    buttonRow()->insertWidget(2, Next1);
    buttonRow()->addWidget(AMButton1);
    buttonRow()->addWidget(CmdPrntPrvw);
    buttonRow()->addWidget(CmdDeleteRow);
    setSaveButton(cmdSAVE, "Save", "Update");

    connect(lines_, &DocumentLines::changed, this, [this](int fromRow) { lines_->show(FGrid, fromRow); });
    for (QLineEdit* e : {txtTotalAmount, txtBillDisc, txtTax, txtCash})
        connect(e, &QLineEdit::textChanged, this, [this] { FndCredit(); });
    for (QLineEdit* e : {txtRecDate, IGPdate, DilDate, BillDate, txtexpirydate}) {
        e->installEventFilter(this);
        ui::fitWidest(e, stores::kStoredTimeSample);
    }
    connect(ChkNavigation, &QCheckBox::clicked, this, [this](bool on) { run([&] { ChkNavigation_Click(on); }); });
    connect(AMButton1, &QAbstractButton::clicked, this, guarded([this] { openReceipt(1); }));
    connect(CmdPrntPrvw, &QAbstractButton::clicked, this, guarded([this] { openReceipt(0); }));
    connect(Command1, &QAbstractButton::clicked, this, guarded([this] { Command1_Click(); }));

    // The line entry's events.
    connect(CmbItemType, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) run([this] { CmbItemType_Change(); });
    });
    connect(CmbDescption, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) run([this] { CmbDescption_Change(); });
    });
    connect(txtRcvdQty, &QLineEdit::textChanged, this, [this] { FndQty(); });
    connect(txtRejQty, &QLineEdit::textChanged, this, [this] { FndQty(); });
    connect(txtRate, &QLineEdit::textChanged, this, [this] { txtAmount_Calc(); });
    connect(txtQty, &QLineEdit::textChanged, this, [this] { txtAmount_Calc(); });
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { EditSelRow(); }));
    connect(CmdDeleteRow, &QAbstractButton::clicked, this, guarded([this] { CmdDeleteRow_Click(); }));
    connect(FgDmndGrid, &ui::FlexGrid::KeyDown, this, [this](int key) { run([&] { FgDmndGrid_Key(key); }); });
    onEnter(txtDmndNo, [this] { LdDemnd(); });
    onEnter(txtRecepitNo, [this] { FndTypedGrn(); });
    connect(LastOne, &QAbstractButton::clicked, this, guarded([this] { Step(true); }));
    connect(Next1, &QAbstractButton::clicked, this, guarded([this] { Step(false); }));
    onEnter(txtQty, [this] { GridEntery(); });
    onEnter(txtRejQty, [this] { GridEntery(); });
    onEnter(txtRemarks, [this] { GridEntery(); });

    GridHead();
    DmndGrdHead();
    FgDmndGrid->hide();
}

int SurgicalGoodsReceipt::lineCount() const { return lines_->count(); }
int SurgicalGoodsReceipt::editRow() const { return lines_->editing() ? lines_->editRow() : 0; }
int SurgicalGoodsReceipt::editFlag() const { return lines_->editing() ? 1 : 0; }

bool SurgicalGoodsReceipt::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::FocusOut)
        for (QLineEdit* e : {txtRecDate, IGPdate, DilDate, BillDate, txtexpirydate})
            if (obj == e) run([&] { core::FormatDateBox(e->text(), this, e->objectName()); });
    return FirstGenForm::eventFilter(obj, ev);
}

void SurgicalGoodsReceipt::Form_Load() {
    setCaption("Goods Recepit Notes");
    {
        const QSignalBlocker hold(CmbDescption);
        CmbDescption->clear();
    }
    Clear();
    core::FillCombo(this, "CmbItemType", "b_medicinetype", "Item_Types", 1000, "");
    core::FillCombo(this, "cmbSupplier", "supplier", "Sname", 1000, " where Stype= 'Supplier'");
    FindAllCat();
}

void SurgicalGoodsReceipt::setHeaderColour(bool navigation) {
    QPalette pal = Frame2->palette();
    pal.setColor(QPalette::Window, navigation ? kNavigationYellow : palette().color(QPalette::Button));
    Frame2->setPalette(pal);
}

void SurgicalGoodsReceipt::Clear() {
    {
        const QSignalBlocker hold(ChkNavigation);
        ChkNavigation->setChecked(false);
    }
    txtRecepitNo->setReadOnly(true);
    setHeaderColour(false);
    showSaveMode();
    ClearSub();
    run([this] { GenerateID(); });
    DmndGrdHead();
    FgDmndGrid->hide();
    pickedDemand_ = -1;
}

void SurgicalGoodsReceipt::ClearSub() {
    shown_.reset();
    for (QLineEdit* e : {txtDmndNo, txtRecepitNo, txtRecDate, TxtIGPNo, txtDilChallan, txtVehno, txtBillNo, txtUnit,
                         txtRate})
        e->clear();
    txtRecDate->setText(QDate::currentDate().toString(rt::workstationDateFormat()));
    for (QLineEdit* e : {txtAmount, txtDescription, txtReference, IGPdate, DilDate, BillDate, txtbatchno,
                         txtexpirydate, txtQty, txtTotalAmount, txtBillDisc, txtNetTotal, txtCash, txtCredit,
                         txtComments, txtStock, txtRejQty, txtRemarks, txtRcvdQty, txtTax, txtitmcode, txtBalQty})
        e->clear();
    for (QComboBox* c : {CmbDescption, CmbItemType, cmbSupplier}) {
        const QSignalBlocker hold(c);
        ui::setListIndex(c, -1);
    }
    // The emptied boxes' own change handling leaves these at 0.
    FndQty();
    txtAmount_Calc();
    FndCredit();
    GridHead();
}

void SurgicalGoodsReceipt::GenerateID() {
    // No number is offered from a failed read: the box stays empty and the save reads it again.
    txtRecepitNo->clear();
    txtRecepitNo->setText(QString::number(NextGrnNo()));
}

void SurgicalGoodsReceipt::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 500, G::flexAlignCenterCenter},
                        {"Item Type", 1500, G::flexAlignCenterCenter},
                        {"Descrition", 3400, G::flexAlignLeftCenter},
                        {"Unit", 900, G::flexAlignCenterCenter},
                        {"Batch #", 850, G::flexAlignCenterCenter},
                        {"Exp date", 850, G::flexAlignCenterCenter},
                        {"Rate", 900, G::flexAlignCenterCenter},
                        {"Qty", 700, G::flexAlignCenterCenter},
                        {"Amount", 900, G::flexAlignCenterCenter},
                        {"Item Code", 950, G::flexAlignCenterCenter},
                        {"Demand #", 950, G::flexAlignCenterCenter},
                        {"Rej Qty", 950, G::flexAlignCenterCenter},
                        {"Remarks", 7000, G::flexAlignLeftCenter}});
    lines_->clear();
}

void SurgicalGoodsReceipt::DmndGrdHead() {
    using G = ui::FlexGrid;
    FgDmndGrid->setHeadings({{"Sr#", 700, G::flexAlignCenterCenter},
                             {"Head", 2000, G::flexAlignLeftCenter},
                             {"Item Code", 2000, G::flexAlignLeftCenter},
                             {"Item Description", 4000, G::flexAlignLeftCenter},
                             {"Qty", 700, G::flexAlignCenterCenter},
                             {"Req Date", 0, G::flexAlignCenterCenter},
                             {"Description", 0, G::flexAlignCenterCenter},
                             {"Purchased", 1000, G::flexAlignCenterCenter},
                             {"Balance", 1000, G::flexAlignCenterCenter}});
}

void SurgicalGoodsReceipt::FndCredit() {
    if (txtTax->text().isEmpty()) {
        const QSignalBlocker hold(txtTax);
        txtTax->setText("0");
    }
    const double net = rt::Val(txtTotalAmount->text()) - rt::Val(txtBillDisc->text()) + rt::Val(txtTax->text());
    txtNetTotal->setText(rt::CStr(net));
    txtCredit->setText(rt::CStr(net - rt::Val(txtCash->text())));
}

void SurgicalGoodsReceipt::ChkNavigation_Click(bool on) {
    if (!on) return Clear();
    txtRecepitNo->setReadOnly(false);
    setHeaderColour(true);
    showUpdateMode();
}

void SurgicalGoodsReceipt::openReceipt(double printDirect) {
    core::WaitLoop();
    core::session().PrintDirect = printDirect;
    // The first copy goes straight out on a receipt of its own, leaving an open preview as it is.
    if (printDirect == 1) {
        GrnReceiptPreview::PrintReceipt(core::session().PrintTransNo);
        return;
    }
    if (!ui::FormRegistry::open("Srg_GRN_Show")) core::tellFormNotAvailable("Srg_GRN_Show");
}

void SurgicalGoodsReceipt::PrintRpt(double recptNo) {
    core::WaitLoop();
    core::session().PrintDirect = 0;
    core::session().PrintTransNo = recptNo;
    if (!ui::FormRegistry::open("Srg_GRN_Show")) core::tellFormNotAvailable("Srg_GRN_Show");
}

void SurgicalGoodsReceipt::FindAllCat() {
    {
        const QSignalBlocker hold(CmbAllCat);
        CmbAllCat->clear();
        ui::AddItems(CmbAllCat, MedicineTypesInUse());
        ui::setListIndex(CmbAllCat, -1);
    }
    core::FillCombo(this, "CmbNewItem", "b_medicinetype", "Item_Types", 1000, "");
}

void SurgicalGoodsReceipt::Command1_Click() {
    // Without a new type every medicine of the old one would lose its type.
    if (ui::ListIndex(CmbNewItem) < 0) {
        notice("Please Enter all required information");
        return;
    }
    RetypeMedicines(ui::ComboText(CmbAllCat), ui::ComboText(CmbNewItem));
    ui::MsgBox("Done");
}

void SurgicalGoodsReceipt::cmdClear_Click() {
    if (core::MsgClear()) Clear();
}

void SurgicalGoodsReceipt::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}
