#include "stores/general/GoodsReceipt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "stores/common/StoreDocuments.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"

using ui::FlexGrid;

GoodsReceipt::GoodsReceipt(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_GRN");
    buildFields(body());
    setSaveButton(cmdSAVE, "Save");
    auto add = [this](const char* name, const char* caption) { return stores::rowButton(Frame1, buttonRow(), name, caption); };
    connect(add("AMButton1", "&Clear"), &QPushButton::clicked, this, guarded([this] { Clear(); }));
    connect(add("AMButton4", "Print Preview"), &QPushButton::clicked, this, guarded([this] { Print(false); }));
    connect(add("AMButton5", "Print"), &QPushButton::clicked, this, guarded([this] { Print(true); }));
    connect(add("AMButton6", "<<"), &QPushButton::clicked, this, guarded([this] { Step(true); }));
    connect(add("AMButton7", ">>"), &QPushButton::clicked, this, guarded([this] { Step(false); }));
    // A key in the number box empties the note; Enter loads the number. Enter in the serial box loads
    // the store's note of that serial.
    connect(txtRecepitNo, &QLineEdit::textEdited, this, guarded([this] {
        loaded_.reset();
        ClearSub();
        GridHead();
    }));
    onEnter(txtRecepitNo, [this] {
        stores::keyRefused(txtRecepitNo->text(), txtRecepitNo, "GRN NO");
        FndNavMain(typedNoteNumber());
    });
    onEnter(txtGRNSerail, [this] { FndMainID(); });

    // Enter moves through the header in its order; the date boxes are rewritten when left.
    const QList<QWidget*> order{txtRecDate,  TxtIGPNo,  IGPdate,  txtReference, txtDilChallan, DilDate,
                                txtBillNo,   BillDate,  txtVehno, cmbSupplier,  txtDescription, txtDemandNo};
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = order[i + 1];
        onEnter(order[i], [next] { next->setFocus(); });
    }
    for (QLineEdit* d : {txtRecDate, IGPdate, DilDate, BillDate}) stores::serverDateOnLeave(this, d);
}

void GoodsReceipt::buildFields(QWidget* parent) {
    auto* v = new QVBoxLayout(parent);
    FrmHead = new QLabel(parent);
    FrmHead->setObjectName("FrmHead");
    QFont f = FrmHead->font();
    f.setBold(true);
    FrmHead->setFont(f);
    v->addWidget(FrmHead);

    auto* h = new QGridLayout;
    v->addLayout(h);
    txtRecepitNo = stores::textBox(parent, "txtRecepitNo", false, 70);
    txtGRNSerail = stores::textBox(parent, "txtGRNSerail", false, 60);
    txtRecDate = stores::textBox(parent, "txtRecDate", false, 140);
    TxtIGPNo = stores::textBox(parent, "TxtIGPNo");
    IGPdate = stores::textBox(parent, "IGPdate", false, 140);
    txtReference = stores::textBox(parent, "txtReference");
    txtDilChallan = stores::textBox(parent, "txtDilChallan");
    DilDate = stores::textBox(parent, "DilDate", false, 140);
    txtBillNo = stores::textBox(parent, "txtBillNo");
    BillDate = stores::textBox(parent, "BillDate", false, 140);
    txtVehno = stores::textBox(parent, "txtVehno");
    cmbSupplier = stores::pickList(parent, "cmbSupplier");
    txtDescription = stores::textBox(parent, "txtDescription", false, 200);
    CmbPurBy = stores::pickList(parent, "CmbPurBy");
    CmbDept = stores::pickList(parent, "CmbDept");
    auto cell = [&](const char* caption, QWidget* w, int r, int c) {
        h->addWidget(new QLabel(caption, parent), r, c * 2);
        h->addWidget(w, r, c * 2 + 1);
    };
    auto* nos = new QWidget(parent);
    auto* nl = new QHBoxLayout(nos);
    nl->setContentsMargins(0, 0, 0, 0);
    nl->addWidget(txtRecepitNo);
    nl->addWidget(txtGRNSerail);
    cell("GRN NO", nos, 0, 0);
    cell("Date", txtRecDate, 0, 1);
    cell("IGP No", TxtIGPNo, 0, 2);
    cell("Date", IGPdate, 0, 3);
    cell("Refer #", txtReference, 1, 0);
    cell("Challan No", txtDilChallan, 1, 1);
    cell("Date", DilDate, 1, 2);
    cell("Bill No", txtBillNo, 1, 3);
    cell("Date", BillDate, 2, 0);
    cell("Veh No", txtVehno, 2, 1);
    cell(" Supplier", cmbSupplier, 2, 2);
    cell("Description", txtDescription, 2, 3);
    cell("Purchaserd By", CmbPurBy, 3, 0);
    cell("For Dept", CmbDept, 3, 1);

    auto* e = new QGridLayout;
    v->addLayout(e);
    txtDemandNo = stores::textBox(parent, "txtDemandNo");
    txtFndCode = stores::textBox(parent, "txtFndCode", true);
    txtItmType = stores::textBox(parent, "txtItmType", true);
    txtItemDes = stores::textBox(parent, "txtItemDes", true, 220);
    txtItmUnit = stores::textBox(parent, "txtItmUnit", true);
    txtPrPack = stores::textBox(parent, "txtPrPack", true);
    txtuntPrice = stores::textBox(parent, "txtuntPrice", true);
    txtPurcPrice = stores::textBox(parent, "txtPurcPrice", true);
    txtTotalQty = stores::textBox(parent, "txtTotalQty", true);
    txtPurchasedQty = stores::textBox(parent, "txtPurchasedQty", true);
    txtBalQty = stores::textBox(parent, "txtBalQty", true);
    txtitmDescr = stores::textBox(parent, "txtitmDescr", false, 180);
    txtRecvQty = stores::textBox(parent, "txtRecvQty");
    TxtRejected = stores::textBox(parent, "TxtRejected");
    TxtAccepted = stores::textBox(parent, "TxtAccepted", true);
    txtRate = stores::textBox(parent, "txtRate");
    txtAmount = stores::textBox(parent, "txtAmount", true);
    txtSrNo = stores::textBox(parent, "txtSrNo");
    txtRemarks = stores::textBox(parent, "txtRemarks", false, 160);
    for (QLineEdit* b : {txtFndCode, txtItmType, txtItemDes, txtItmUnit, txtPrPack, txtuntPrice, txtPurcPrice, txtTotalQty,
                         txtPurchasedQty, txtBalQty, TxtAccepted, txtAmount})
        b->setFocusPolicy(Qt::NoFocus);
    for (QLineEdit* b : {txtDemandNo, txtRecvQty, txtRate}) core::SelAllOnFocus(b);
    struct C {
        const char* caption;
        QWidget* w;
    } top[] = {{"Demand No", txtDemandNo}, {"Item Code", txtFndCode}, {"Item Type", txtItmType},
               {"Description", txtItemDes}, {"Unit", txtItmUnit},    {"Per Pack", txtPrPack},
               {"Sale Price", txtuntPrice}, {"Pur Price", txtPurcPrice}, {"Total Qty", txtTotalQty},
               {"Purchased", txtPurchasedQty}, {"Balance", txtBalQty}},
      line[] = {{"Item Description", txtitmDescr}, {"Received", txtRecvQty}, {"Rejected", TxtRejected},
                {"Accepted", TxtAccepted},         {"Rate", txtRate},         {"Amount", txtAmount},
                {"Sr No", txtSrNo},                {"Remarks", txtRemarks}};
    int c = 0;
    for (const C& x : top) {
        e->addWidget(new QLabel(x.caption, parent), 0, c);
        e->addWidget(x.w, 1, c++);
    }
    c = 0;
    for (const C& x : line) {
        e->addWidget(new QLabel(x.caption, parent), 2, c);
        e->addWidget(x.w, 3, c++);
    }

    DmndGrid = new FlexGrid(parent);
    DmndGrid->setObjectName("DmndGrid");
    DmndGrid->setMinimumHeight(120);
    DmndGrid->setVisible(false);
    v->addWidget(DmndGrid);
    FGrid = makeGrid("FGrid", parent);
    FGrid->setMinimumHeight(150);
    v->addWidget(FGrid, 1);

    auto* t = new QHBoxLayout;
    v->addLayout(t);
    auto* CmdDeleteRow = new ui::AMButton("X", parent);
    CmdDeleteRow->setObjectName("CmdDeleteRow");
    t->addWidget(CmdDeleteRow);
    txtTotalAmount = stores::textBox(parent, "txtTotalAmount", true);
    txtTax = stores::textBox(parent, "txtTax");
    txtFreight = stores::textBox(parent, "txtFreight");
    txtLabour = stores::textBox(parent, "txtLabour");
    txtDiscount = stores::textBox(parent, "txtDiscount");
    txtNetAmount = stores::textBox(parent, "txtNetAmount", true);
    const C totals[] = {{"Total Amount", txtTotalAmount}, {"Tax Rs", txtTax},       {"Freight", txtFreight},
                        {"Labour", txtLabour},            {"Discount", txtDiscount}, {"Net Amount", txtNetAmount}};
    for (const C& x : totals) {
        t->addWidget(new QLabel(x.caption, parent));
        t->addWidget(x.w);
    }
    connect(CmdDeleteRow, &QPushButton::clicked, this, guarded([this] { DeleteRow(); }));
    wireEntry();
}

void GoodsReceipt::Form_Load() {
    setCaption("GRN - " + core::session().CurLoginTo);
    FrmHead->setText(Caption());
    core::FillCombo(this, "CmbPurBy", "str_clients", "CName", 0, " where Dsable= 0  and ClntType='Purchaser'");
    core::FillCombo(this, "cmbSupplier", "str_clients", "CName", 0, " where Dsable= 0  and ClntType='Supplier'");
    core::FillCombo(this, "CmbDept", "str_clients", "CName", 0, " where Dsable= 0  and ClntType='Dept'");
    Clear();
    if (core::session().RightViewOnly) stores::paintViewOnly(this);
}

void GoodsReceipt::Clear() {
    showSaveMode();
    loaded_.reset();
    txtRecepitNo->clear();
    ClearSub();
    GridHead();
    ClearItmNav();
    GenID();
    LckNo();
}

void GoodsReceipt::GenID() {
    txtRecepitNo->setText(QString::number(stores::NextDocumentNo()));
    txtGRNSerail->setText(QString::number(stores::NextDocumentSerial("GRN", core::session().CurLoginTo)));
}

void GoodsReceipt::LckNo() {
    txtRecepitNo->setReadOnly(true);
    txtGRNSerail->setReadOnly(true);
}

void GoodsReceipt::unLckNo() {
    txtRecepitNo->setReadOnly(false);
    txtGRNSerail->setReadOnly(false);
}

void GoodsReceipt::ClearSub() {
    for (QLineEdit* b : {txtBalQty, txtRecDate, TxtIGPNo, txtDilChallan, txtVehno, txtBillNo, txtRecvQty, TxtRejected,
                         TxtAccepted, txtRate})
        b->clear();
    txtRecDate->setText(core::FndServerTime(core::FndServerNow()));
    for (QLineEdit* b : {txtAmount, txtDescription, txtReference, IGPdate, BillDate, txtDemandNo, txtitmDescr, txtSrNo,
                         txtRemarks, txtNetAmount})
        b->clear();
    txtTotalAmount->setText("0");
    for (QLineEdit* b : {txtTax, txtDiscount, txtFreight, txtLabour, txtTotalQty, txtPurchasedQty, DilDate}) b->clear();
    for (QComboBox* c : {cmbSupplier, CmbPurBy, CmbDept}) c->setCurrentIndex(-1);
}
