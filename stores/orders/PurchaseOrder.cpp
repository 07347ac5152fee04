#include "stores/orders/PurchaseOrder.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "stores/common/StoreFormKit.h"
#include "stores/orders/PurchaseOrderLines.h"
#include "stores/orders/PurchaseOrderStore.h"

namespace {

constexpr const char* kForm = "frmPurchaseOrder";
constexpr int kTermsWidth = 2000;
constexpr int kRemarksWidth = 150;

QLabel* label(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

// A drop-down that also takes typed text; Enter never adds the text to its list.
QComboBox* typedList(QWidget* parent, const char* name, int minWidth = 220) {
    QComboBox* c = stores::pickList(parent, name, minWidth);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QComboBox* fixedList(QWidget* parent, const char* name) {
    QComboBox* c = stores::pickList(parent, name, 120);
    c->setEditable(false);
    return c;
}

}  // namespace

PurchaseOrder::PurchaseOrder(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    setCaption("Purchase Order");
    auto* outer = new QHBoxLayout(body());
    outer->setContentsMargins(4, 4, 4, 4);
    auto* fields = new QVBoxLayout();
    outer->addLayout(fields, 1);

    lblTitle = ui::bannerLabel(body(), "lblTitle", "PURCHASE ORDER");
    auto* top = new QHBoxLayout();
    top->addWidget(lblTitle);
    top->addStretch(1);
    CmbLoginTo = typedList(body(), "CmbLoginTo", 300);
    top->addWidget(CmbLoginTo);
    top->addStretch(1);
    fields->addLayout(top);

    auto* form = new QWidget(body());
    fields->addWidget(form);
    buildHeader(form);
    auto* linesBox = new QWidget(body());
    fields->addWidget(linesBox, 1);
    buildLines(linesBox);
    auto* totals = new QWidget(body());
    fields->addWidget(totals);
    buildTotals(totals);

    // The button array down the right-hand side.
    auto* buttons = new QVBoxLayout();
    outer->addLayout(buttons);
    const char* captions[] = {"CLEAR", "Save", "EXIT", "PRV", "NEXT", "PRINT", "Del Row"};
    for (int i = 0; i < 7; ++i) addButton(i, captions[i], buttons)->setMinimumWidth(90);
    buttons->addStretch(1);

    buildHiddenPanel();
    resize(1300, 720);
}

void PurchaseOrder::buildHeader(QWidget* parent) {
    auto* g = new QGridLayout(parent);
    g->setContentsMargins(0, 0, 0, 0);
    txtSubject = stores::textBox(parent, "txtSubject", false, 260);
    txtBillNo = stores::textBox(parent, "txtBillNo", false, 90);
    txtDate = new ui::DateBox(parent);
    txtDate->setObjectName("txtDate");
    CmbClients = typedList(parent, "CmbClients", 240);
    txtTermsCond = new QPlainTextEdit(parent);
    txtTermsCond->setObjectName("txtTermsCond");
    txtTermsCond->setTabChangesFocus(true);
    txtTermsCond->setMinimumWidth(300);
    txtTermsCond->setMaximumHeight(130);
    txtContactPerson = stores::textBox(parent, "txtContactPerson");
    txtCellNo = stores::textBox(parent, "txtCellNo");
    txtPhone = stores::textBox(parent, "txtPhone");
    txtCNIC = stores::textBox(parent, "txtCNIC");
    txtAddress = stores::textBox(parent, "txtAddress", false, 240);

    g->addWidget(label(parent, "Subject"), 0, 0);
    g->addWidget(txtSubject, 0, 1, 1, 3);
    g->addWidget(label(parent, "Pur order #"), 0, 4);
    g->addWidget(txtBillNo, 0, 5);
    g->addWidget(label(parent, "Date"), 0, 6);
    g->addWidget(txtDate, 0, 7);
    g->addWidget(label(parent, "Client"), 1, 0);
    g->addWidget(CmbClients, 1, 1, 1, 3);
    g->addWidget(label(parent, "Contact Person"), 2, 0);
    g->addWidget(txtContactPerson, 2, 1);
    g->addWidget(label(parent, "Cell No"), 2, 2);
    g->addWidget(txtCellNo, 2, 3);
    g->addWidget(label(parent, "Phone No"), 3, 0);
    g->addWidget(txtPhone, 3, 1);
    g->addWidget(label(parent, "NTN/CNIC"), 3, 2);
    g->addWidget(txtCNIC, 3, 3);
    g->addWidget(label(parent, "Address"), 4, 0);
    g->addWidget(txtAddress, 4, 1, 1, 3);
    g->addWidget(txtTermsCond, 1, 4, 4, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // The terms hold at most 2000 characters, however they arrive.
    connect(txtTermsCond, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtTermsCond->toPlainText();
        if (t.size() <= kTermsWidth) return;
        txtTermsCond->setPlainText(t.left(kTermsWidth));
        txtTermsCond->moveCursor(QTextCursor::End);
    });
    onEnter(txtBillNo, [this] { txtBillNo_Enter(); });
}

void PurchaseOrder::buildLines(QWidget* parent) {
    auto* v = new QVBoxLayout(parent);
    v->setContentsMargins(0, 0, 0, 0);
    auto* entry = new QHBoxLayout();
    v->addLayout(entry);
    CmbItem = typedList(parent, "CmbItem", 240);
    cmbItemText = typedList(parent, "cmbItemText", 200);
    cmbUnit = typedList(parent, "cmbUnit", 90);
    txtPrice = stores::textBox(parent, "txtPrice", false, 90);
    txtQty = stores::textBox(parent, "txtQty", false, 80);
    txtAmnt = stores::textBox(parent, "txtAmnt", true, 100);
    entry->addWidget(label(parent, "Item"));
    entry->addWidget(CmbItem, 2);
    entry->addWidget(cmbItemText);
    entry->addWidget(label(parent, "Unit"));
    entry->addWidget(cmbUnit);
    entry->addWidget(label(parent, "Unit Price"));
    entry->addWidget(txtPrice);
    entry->addWidget(label(parent, "Qty"));
    entry->addWidget(txtQty);
    entry->addWidget(label(parent, "Amount"));
    entry->addWidget(txtAmnt);
    entry->addStretch(1);

    v->addWidget(makeGrid("FGrid", parent), 1);
    lines_ = new stores::PurchaseOrderLines(FGrid, this);
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { FGrid_DblClick(); }));

    onEnter(CmbItem, [this] { txtPrice->setFocus(); });
    onEnter(txtPrice, [this] { txtQty->setFocus(); });
    onEnter(txtQty, [this] { GridEntery(); });
    // A pick changes the box's text as well; the list's own commit of a matching text when the box is
    // left is no pick of the user's and runs nothing.
    connect(CmbItem, &QComboBox::editTextChanged, this, guarded([this] { FndItemDetail(ui::ComboText(CmbItem)); }));
    connect(txtQty, &QLineEdit::textChanged, this, guarded([this] { refreshAmount(); }));
    connect(txtPrice, &QLineEdit::textChanged, this, guarded([this] { FndDiscPrice(); }));
    txtQty->installEventFilter(this);
}

void PurchaseOrder::buildTotals(QWidget* parent) {
    auto* g = new QGridLayout(parent);
    g->setContentsMargins(0, 0, 0, 0);
    txtRemarks = stores::textBox(parent, "txtRemarks", false, 220);
    txtRemarks->setMaxLength(kRemarksWidth);
    txtTotalQty = stores::textBox(parent, "txtTotalQty", true, 90);
    txtTB = stores::textBox(parent, "txtTB", true, 110);
    txtDiscount = stores::textBox(parent, "txtDiscount", false, 90);
    txtFrght = stores::textBox(parent, "txtFrght", false, 90);
    txtNb = stores::textBox(parent, "txtNb", true, 110);
    txtNetBillRmb = stores::textBox(parent, "txtNetBillRmb", true, 90);
    txtPoNo = stores::textBox(parent, "txtPoNo", false, 110);
    txtPerchi = stores::textBox(parent, "txtPerchi", false, 110);
    g->addWidget(label(parent, "Remarks"), 0, 0);
    g->addWidget(txtRemarks, 0, 1, 1, 3);
    g->addWidget(label(parent, "Total Qty"), 0, 4);
    g->addWidget(txtTotalQty, 0, 5);
    g->addWidget(label(parent, "Total Bill"), 0, 6);
    g->addWidget(txtTB, 0, 7);
    g->addWidget(label(parent, "PO #"), 1, 0);
    g->addWidget(txtPoNo, 1, 1);
    g->addWidget(label(parent, "Consignment No"), 1, 2);
    g->addWidget(txtPerchi, 1, 3);
    g->addWidget(label(parent, "Discount"), 1, 4);
    g->addWidget(txtDiscount, 1, 5);
    g->addWidget(label(parent, "Freight"), 1, 6);
    g->addWidget(txtFrght, 1, 7);
    g->addWidget(label(parent, "Net Bill"), 2, 6);
    g->addWidget(txtNb, 2, 7);
    g->addWidget(txtNetBillRmb, 2, 8);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // A click on the net bill pays it in cash; the box is read-only, so the click comes through a filter.
    txtNb->setFocusPolicy(Qt::ClickFocus);
    txtNb->installEventFilter(this);
    onEnter(txtRemarks, [this] { txtDiscount->setFocus(); });
}

void PurchaseOrder::buildHiddenPanel() {
    // Fields the form keeps but never shows: the save writes them and the steps fill some of them.
    Frame1 = new QFrame(body());
    Frame1->setObjectName("Frame1");
    auto* g = new QGridLayout(Frame1);
    int row = 0;
    auto add = [&](const QString& caption, QWidget* w) {
        auto* l = label(Frame1, caption);
        g->addWidget(l, row, 0);
        g->addWidget(w, row++, 1);
        return l;
    };
    CmbTrans = fixedList(Frame1, "CmbTrans");
    CmbType = fixedList(Frame1, "CmbType");
    txtCash = stores::textBox(Frame1, "txtCash");
    txtCredit = stores::textBox(Frame1, "txtCredit");
    txtCrLm = stores::textBox(Frame1, "txtCrLm");
    txtPrvBal = stores::textBox(Frame1, "txtPrvBal");
    txtCurBal = stores::textBox(Frame1, "txtCurBal");
    txtTeh = stores::textBox(Frame1, "txtTeh");
    txtVeh = stores::textBox(Frame1, "txtVeh");
    CmbDriver = typedList(Frame1, "CmbDriver");
    txtRmb = stores::textBox(Frame1, "txtRmb");
    CmbCatagory = fixedList(Frame1, "CmbCatagory");
    CmbBrand = fixedList(Frame1, "CmbBrand");
    cmbModel = fixedList(Frame1, "cmbModel");
    cmbDistributer = fixedList(Frame1, "cmbDistributer");
    txtDiscPer = stores::textBox(Frame1, "txtDiscPer");
    txtDiscPrice = stores::textBox(Frame1, "txtDiscPrice");
    txtCode = stores::textBox(Frame1, "txtCode");
    txtStock = stores::textBox(Frame1, "txtStock");
    txtSalePrice = stores::textBox(Frame1, "txtSalePrice");
    auto* del = new QPushButton(Frame1);
    del->setObjectName("cmdDelBill");
    cmdDelBill = del;
    add("Transcation", CmbTrans);
    add("Type", CmbType);
    add("Cash", txtCash);
    add("Credit", txtCredit);
    add("Credit Limit", txtCrLm);
    add("Prev Bal", txtPrvBal);
    add("With this bill", txtCurBal);
    add("Tehsil", txtTeh);
    add("Vehicle", txtVeh);
    add("Driver", CmbDriver);
    add("Pur Price RMB", txtRmb);
    classLabels_ << add("Catagory", CmbCatagory) << add("Brand", CmbBrand) << add("Model", cmbModel)
                 << add("Distributor", cmbDistributer);
    add("Disc %", txtDiscPer);
    add("Disc Price", txtDiscPrice);
    add("Barcode", txtCode);
    add("Stock", txtStock);
    add("Sale Price", txtSalePrice);
    g->addWidget(cmdDelBill, row, 1);
    Frame1->hide();

    // Hidden by themselves, outside the panel.
    txtDis = stores::textBox(body(), "txtDis");
    txtRef = stores::textBox(body(), "txtRef");
    CmbClientTypes = typedList(body(), "CmbClientTypes");
    for (QWidget* w : {static_cast<QWidget*>(txtDis), static_cast<QWidget*>(txtRef),
                       static_cast<QWidget*>(CmbClientTypes)})
        w->hide();

    connect(txtStock, &QLineEdit::textChanged, this, guarded([this] { refreshAmount(); }));
    connect(txtDiscPer, &QLineEdit::textChanged, this, guarded([this] { FndDiscPrice(); }));
    connect(txtCash, &QLineEdit::textChanged, this, [this] { FndTotal(); });
}

void PurchaseOrder::Form_Load() {
    Clear();
    SetScheme();
}

void PurchaseOrder::Clear() {
    txtBillNo->setReadOnly(true);
    // A failed read leaves the box empty rather than showing a number nobody can trust; the save
    // takes the number again.
    txtBillNo->clear();
    run([this] { txtBillNo->setText(QString::number(qint64(stores::NextPurchaseOrderNo()))); });
    CmbLoginTo->clear();
    CmbLoginTo->addItems({"DALMOR MEDICAL CITY HOSPITAL", "DALMOR MEDICAL AND DENTAL COLLEGE"});
    ClearSub();
    core::SetDatePicker(this, "txtDate");
    showSaveMode();
    cmbUnit->setEditText(QString());
    for (QWidget* w : {static_cast<QWidget*>(cmbDistributer), static_cast<QWidget*>(CmbBrand),
                       static_cast<QWidget*>(CmbCatagory), static_cast<QWidget*>(cmbModel)})
        w->hide();
    for (QLabel* l : classLabels_) l->hide();
    CmbItem->show();
    cmbItemText->hide();
    txtRmb->clear();
}

void PurchaseOrder::ClearSub() {
    for (QLineEdit* b : {txtSubject, txtCNIC, txtPhone, txtContactPerson, txtCellNo, txtAddress, txtRemarks,
                         txtTotalQty, txtTB, txtDiscount, txtFrght, txtNb, txtNetBillRmb, txtPoNo, txtPerchi,
                         txtStock, txtPrice, txtQty, txtAmnt, txtCode, txtSalePrice, txtRef, txtPrvBal, txtCrLm,
                         txtCurBal, txtDis, txtTeh, txtVeh, txtCash, txtCredit})
        b->clear();
    CmbDriver->setEditText(QString());
    cmbItemText->setEditText(QString());
    txtDiscPrice->setText("0");
    txtDiscPer->setText("0");
    CmbType->clear();
    CmbType->addItems({"New", "OLD", "Repair", "Sample", "Other"});
    CmbType->setCurrentIndex(0);
    CmbTrans->clear();
    CmbTrans->addItems({"Purchase", "Purchase Return"});
    CmbTrans->setCurrentIndex(0);
    CmbLoginTo->setEditText(core::session().CurLoginTo);
    txtTermsCond->setPlainText(
        "1- Tax will be deducted as per Govt. Rules & Rates\r\n"
        "2- Delievery Time One Week\r\n"
        "3- 50% Advance Payment Through Cross Cheque\r\n"
        "4- Delievery Included\r\n");
    core::FillCombo(this, "CmbClients", "Clients", "CLNAME", 0, " where dsable <> 1 ");
    core::FillCombo(this, "CmbItem", "Items", "ItmName", 0, " where Dsable <> 1 ");
    core::FillCombo(this, "CmbCatagory", "miscdesc", "descripton", 0, " where typ=?", false, {"Catagory"});
    core::FillCombo(this, "CmbBrand", "miscdesc", "descripton", 0, " where typ=?", false, {"Brand"});
    core::FillCombo(this, "cmbModel", "miscdesc", "descripton", 0, " where typ=?", false, {"Model"});
    core::FillCombo(this, "cmbDistributer", "miscdesc", "descripton", 0, " where typ=?", false, {"Distributer"});
    GridHead();
    cmdDelBill->hide();
}

QString PurchaseOrder::termsText() const {
    // The box keeps its lines apart by line feeds alone; the terms are stored with CR LF as typed.
    QString t = txtTermsCond->toPlainText();
    t.replace("\r\n", "\n");
    t.replace('\n', "\r\n");
    return t;
}

void PurchaseOrder::AMButton_Click(int Index) {
    switch (Index) {
        case 0: Clear(); break;
        case 1: SaveValues(); break;
        case 2: Unload(); break;
        case 3: PreviousRecord(); break;
        case 4: NextRecord(); break;
        case 5: PrintPur(); break;
        case 6: DelRow(); break;
        default: break;
    }
}

bool PurchaseOrder::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == txtQty && ev->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtQty, [this] { txtQty->selectAll(); });
    if (obj == txtNb && ev->type() == QEvent::MouseButtonPress) run([this] { txtNb_Click(); });
    return ui::SecondGenForm::eventFilter(obj, ev);
}

void PurchaseOrder::SelectItemFromSearch(const QString& itemName) { CmbItem->setEditText(itemName); }
