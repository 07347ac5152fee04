#include "stores/lab/InventoryItems.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "stores/common/ItemFrame.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/lab/LabItemStore.h"

namespace {
const char* const kForm = "frmItemsAdd";

QString plain(double d) { return rt::CStr(d); }

// A stored value as the box shows it: numbers without trailing zeros.
QString stored(const QVariant& v) { return v.isNull() ? QString() : rt::CStr(v); }

struct ListSource {
    QComboBox* list;
    const char* kind;
    const char* shows;
};
}  // namespace

InventoryItems::InventoryItems(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    setCaption("INVENTORY");
    auto* v = new QVBoxLayout(body());
    auto* title = new QLabel("INVENTORY", body());
    title->setObjectName("lblTitle");
    QFont f = title->font();
    f.setPointSize(16);
    f.setBold(true);
    title->setFont(f);
    v->addWidget(title, 0, Qt::AlignHCenter);

    auto* g = new QGridLayout;
    v->addLayout(g);
    g->addWidget(new QLabel("Item ID", body()), 0, 0);
    txtitemid = new QLineEdit(body());
    txtitemid->setObjectName("txtitemid");
    txtitemid->setReadOnly(true);
    txtitemid->setFocusPolicy(Qt::NoFocus);
    txtitemid->setMaximumWidth(120);
    g->addWidget(txtitemid, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel("Item Name", body()), 1, 0);
    txtItem = new QLineEdit(body());
    txtItem->setObjectName("txtItem");
    txtItem->setMaxLength(200);
    txtItem->setMinimumWidth(420);
    g->addWidget(txtItem, 1, 1);

    auto* buttons = new QHBoxLayout;
    v->addLayout(buttons);
    addButton(0, "CLEAR", buttons);
    addButton(1, "SAVE", buttons);
    addButton(2, "EXIT", buttons);
    addButton(3, "Update Sale & Purcashe Price on All Items in Grid", buttons);
    buttons->addStretch(1);

    // Everything below is kept out of sight from the first display on.
    hidden_ = new QWidget(body());
    hidden_->setObjectName("fraHidden");
    hidden_->setVisible(false);
    v->addWidget(hidden_);
    v->addStretch(1);
    auto* hv = new QVBoxLayout(hidden_);
    makeGrid("FGrid", hidden_);
    hv->addWidget(FGrid);
    auto* hg = new QGridLayout;
    hv->addLayout(hg);
    hidden_->setProperty("row", 0);

    txtitmcode = box("txtitmcode", "Item Code");
    txtBarCode = box("txtBarCode", "Bar Code");
    lblUrdu = new QLabel("Item Name Urdu", hidden_);
    lblUrdu->setObjectName("lblUrdu");
    hv->addWidget(lblUrdu);
    CmbLanguage = list("CmbLanguage", "Language", false);
    CmbCatagory = list("CmbCatagory", "Catagory", false);
    CmbItemType = list("CmbItemType", "ItemType", false);
    CmbBrand = list("CmbBrand", "Brand", false);
    cmbUnit = list("cmbUnit", "Unit", false);
    CmbSubCatagory = list("CmbSubCatagory", "Sub Catagory", false);
    CmbSize = list("CmbSize", "Size", false);
    CmbQuality = list("CmbQuality", "Quality", false);
    cmbWholeSeller = list("cmbWholeSeller", "Whole Seller", true);
    CmbManufacture = list("CmbManufacture", "Manufacture", true);
    CmbAuthor = list("CmbAuthor", "Author", true);
    CmbPubisher = list("CmbPubisher", "Publisher", true);
    txtPurPriceB4Per = box("txtPurPriceB4Per", "Purchase Price");
    txtPerCometous = box("txtPerCometous", "%age come to us");
    txtPurPrice = box("txtPurPrice", "Net Purchase");
    txtSalePrice = box("txtSalePrice", "Sale/Trade Price");
    txtDiscPer = box("txtDiscPer", "Disc %age on Sale Price");
    txtNetPrice = box("txtNetPrice", "Net Price");
    txtNetPrice->setReadOnly(true);
    txtTradePrice = box("txtTradePrice", "Trade Price");
    txtRetailPrice = box("txtRetailPrice", "Retail Price");
    txtpricePerPack = box("txtpricePerPack", "Price Per Pack");
    txtPrBundle = box("txtPrBundle", "Packed In");
    txtMinStk = box("txtMinStk", "Min Stock");
    txtOpStk = box("txtOpStk", "Op Stock");
    txtCurStk = box("txtCurStk", "Cur Stock");
    txtLocation = box("txtLocation", "Location");
    txtScheme = box("txtScheme", "Scheme");
    txtHeight = box("txtHeight", "Height ");
    txtWidth = box("txtWidth", "Width");
    txtGram = box("txtGram", "Gram");
    txtFrma = box("txtFrma", "Farma");
    txtImagePath = box("txtImagePath", "");

    connect(txtPurPriceB4Per, &QLineEdit::textChanged, this, [this] { netPurchase(); });
    connect(txtPerCometous, &QLineEdit::textChanged, this, [this] { netPurchase(); });
    connect(txtSalePrice, &QLineEdit::textChanged, this, [this] { FndDiscPrice(); });
    connect(txtDiscPer, &QLineEdit::textChanged, this, [this] { FndDiscPrice(); });

    onEnter(txtItem, [this] { FndMatch(txtItem->text()); });
    auto load = [this](const char* procedure) {
        core::Proc p(procedure, kForm, core::OwnerKind::Form);
        p.runShort([this] {
            const int r = FGrid->RowSel();
            if (r >= 1) EditItem(FGrid->TextMatrix(r, 2));
        });
    };
    connect(FGrid, &ui::FlexGrid::Click, this, [load] { load("FGrid_Click"); });
    connect(FGrid, &ui::FlexGrid::EnterPressed, this, [load] { load("FGrid_KeyPress"); });
    GridHead();
}

QLineEdit* InventoryItems::box(const char* name, const char* caption) {
    auto* g = static_cast<QGridLayout*>(hidden_->layout()->itemAt(1)->layout());
    const int n = hidden_->property("row").toInt();
    hidden_->setProperty("row", n + 1);
    auto* b = new QLineEdit(hidden_);
    b->setObjectName(name);
    g->addWidget(new QLabel(caption, hidden_), n / 4, (n % 4) * 2);
    g->addWidget(b, n / 4, (n % 4) * 2 + 1);
    return b;
}

QComboBox* InventoryItems::list(const char* name, const char* caption, bool editable) {
    auto* g = static_cast<QGridLayout*>(hidden_->layout()->itemAt(1)->layout());
    const int n = hidden_->property("row").toInt();
    hidden_->setProperty("row", n + 1);
    auto* c = new QComboBox(hidden_);
    c->setObjectName(name);
    c->setEditable(editable);
    if (editable) c->setInsertPolicy(QComboBox::NoInsert);
    g->addWidget(new QLabel(caption, hidden_), n / 4, (n % 4) * 2);
    g->addWidget(c, n / 4, (n % 4) * 2 + 1);
    return c;
}

void InventoryItems::Form_Load() {
    Clear();
    CenterForm();
}

void InventoryItems::AMButton_Click(int Index) {
    switch (Index) {
        case 0: return Clear();
        case 1: return SaveValues();
        case 2: return Unload();
        case 3: {
            core::Proc p("UpdateMultiple", kForm, core::OwnerKind::Form);
            p.runShort([this] { UpdateMultiple(); });
            return;
        }
        default: return;
    }
}

void InventoryItems::Clear() {
    button(1)->setText("Save");
    txtitemid->clear();
    // A number read from a failure is never shown: the box stays empty and the failure is told.
    run([this] { txtitemid->setText(QString::number(labstock::NextItemNo())); });
    try {
        ClearSub();
    } catch (const std::exception&) {
        // The clearing ends where a step failed; what follows it is left as it stood.
    }
}

void InventoryItems::ClearSub() {
    lblUrdu->setVisible(false);
    txtBarCode->setVisible(false);
    txtTradePrice->clear();
    CmbAuthor->setVisible(false);
    CmbPubisher->setVisible(false);
    {
        core::Proc p("GridHead", kForm, core::OwnerKind::Form);
        p.runShort([this] { GridHead(); });
    }
    for (QLineEdit* b : {txtBarCode, txtitmcode, txtItem, txtPurPriceB4Per}) b->clear();
    button(3)->setVisible(false);
    const ListSource lists[] = {
        {CmbLanguage, "Language", "N/A"},   {CmbItemType, "Item Type", "N/A"},       {CmbBrand, "Brand", "N/A"},
        {cmbUnit, "Unit", "No(s)"},         {CmbCatagory, "Catagory", "N/A"},        {CmbSubCatagory, "Sub Catagory", "N/A"},
        {CmbSize, "Size", "N/A"},           {CmbQuality, "Quality", "N/A"},
    };
    for (const ListSource& l : lists) {
        core::FillCombo(this, l.list->objectName(), "miscdesc", "descripton", 0, " Where typ = ?", false, {QString(l.kind)});
        ui::SortItems(l.list);
        if (!ui::SelectText(l.list, l.shows)) throw rt::RuntimeError(380, "Invalid property value");
    }
    core::FillCombo(this, "cmbWholeSeller", "clients", "CLNAME", 0, " Where CLTYPE ='Whole Seller'");
    ui::SortItems(cmbWholeSeller);
    cmbWholeSeller->setCurrentIndex(-1);
    core::FillCombo(this, "CmbManufacture", "clients", "CLNAME", 0, " Where CLTYPE ='Manufacture'");
    ui::SortItems(CmbManufacture);
    CmbManufacture->setCurrentIndex(-1);
    for (QLineEdit* b : {txtPurPrice, txtPerCometous, txtSalePrice, txtDiscPer, txtNetPrice, txtHeight, txtWidth, txtGram, txtFrma})
        b->clear();
    txtPrBundle->setText("1");
    txtMinStk->setText("1");
    for (QLineEdit* b : {txtOpStk, txtCurStk, txtpricePerPack, txtLocation, txtRetailPrice, txtImagePath}) b->clear();
}

void InventoryItems::SaveValues() {
    core::Proc p("SaveValues", kForm, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        if (txtitmcode->text().isEmpty()) txtitmcode->setText(txtitemid->text());
        if (txtBarCode->text().isEmpty()) txtBarCode->setText(txtitemid->text());
        const QString bar = txtBarCode->text(), code = txtitmcode->text(), name = txtItem->text();
        p.at(20);
        if (labstock::ItemValueTaken("BarCode", bar)) {
            ui::MsgBox(" Bar Code " + bar + " already exits", ui::vbCritical, "Norvex");
            return;
        }
        p.at(30);
        if (labstock::ItemValueTaken("ItmCod", code)) {
            ui::MsgBox(" Item Code " + code + " already exits", ui::vbCritical, "Norvex");
            return;
        }
        p.at(40);
        if (labstock::ItemValueTaken("ItmName", name)) {
            ui::MsgBox(" Item  " + name + " already exits", ui::vbCritical, "Norvex");
            return;
        }
        p.at(50);
        txtitemid->setText(QString::number(labstock::NextItemNo()));
        p.at(60);
        labstock::AddItem(name, core::session().CurUser);
        p.at(70);
        ui::MsgBox("Record is Saved", ui::vbInformation, "Norvex");
        p.at(80);
        core::cEvent("Item Saved - " + txtitemid->text() + " -- >" + " Binder " + " Frma : " + " Qty : " + " Paper : " +
                     " pPrice " + txtPurPrice->text() + " sPrice " + txtSalePrice->text());
        p.at(90);
        txtitemid->setText(QString::number(labstock::NextItemNo()));
        for (QLineEdit* b : {txtBarCode, txtitmcode, txtItem, txtPurPrice, txtPerCometous, txtSalePrice, txtDiscPer, txtNetPrice})
            b->clear();
    });
}

void InventoryItems::GridHead() {
    using H = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 500, H::flexAlignCenterCenter},
                        {"Catagory", 0, H::flexAlignLeftCenter},
                        {"Item", 6000, H::flexAlignLeftCenter}});
}

void InventoryItems::FndMatch(const QString& text) {
    GridHead();
    try {
        for (const labstock::ItemMatch& m : labstock::MatchItems(text))
            FGrid->AddItem(QStringList{QString::number(FGrid->Rows()), QString::number(m.id), m.name});
    } catch (const std::exception&) {
        // The search ends quietly with the rows found so far.
    }
}

void InventoryItems::EditItem(const QString& name) {
    std::optional<QHash<QString, QVariant>> row;
    try {
        row = labstock::LoadItem(name);
    } catch (const std::exception&) {
    }
    if (row) {
        const QHash<QString, QVariant>& r = *row;
        auto value = [&](const char* column) {
            for (auto it = r.begin(); it != r.end(); ++it)
                if (it.key().compare(QLatin1String(column), Qt::CaseInsensitive) == 0) return it.value();
            return QVariant();
        };
        // A Null makes a plain assignment fail: that control keeps what it showed.
        auto setBox = [&](QLineEdit* b, const char* column) {
            const QVariant v = value(column);
            if (!v.isNull()) b->setText(stored(v));
        };
        auto setList = [&](QComboBox* c, const char* column) {
            const QVariant v = value(column);
            if (!v.isNull()) ui::SelectText(c, v.toString());
        };
        auto setNamed = [&](QComboBox* c, const char* column) {
            const QVariant v = value(column);
            if (!v.isNull() && !v.toString().isEmpty()) ui::SelectText(c, v.toString());
        };
        auto setLeading = [&](QLineEdit* b, const char* column, bool nullIsZero) {
            const QVariant v = value(column);
            if (v.isNull() && !nullIsZero) return;
            b->setText(plain(v.isNull() ? 0 : rt::Val(stored(v))));
        };
        setBox(txtitemid, "itmID");
        setBox(txtBarCode, "BarCode");
        setBox(txtitmcode, "ItmCod");
        setBox(txtItem, "ItmName");
        setList(CmbLanguage, "Language");
        setList(CmbItemType, "ItmType");
        setList(CmbBrand, "Brand");
        setList(cmbUnit, "unit");
        setNamed(CmbAuthor, "Author");
        setNamed(CmbPubisher, "Publisher");
        setNamed(cmbWholeSeller, "WholeSeller");
        setNamed(CmbManufacture, "Manufacture");
        setList(CmbCatagory, "Catagory");
        setList(CmbSubCatagory, "SubCatagory");
        setList(CmbSize, "Size");
        setList(CmbQuality, "Quality");
        setLeading(txtPurPriceB4Per, "PurPriceBPerComtoUS", false);
        setBox(txtPerCometous, "PerCometous");
        setBox(txtPurPrice, "PurpRICE");
        txtLocation->setText(stored(value("LocatonInv")));
        setBox(txtSalePrice, "SalePrice");
        setBox(txtDiscPer, "DiscPer");
        setBox(txtNetPrice, "Netprice");
        setBox(txtHeight, "Height");
        setBox(txtWidth, "Width");
        setBox(txtGram, "Gram");
        setBox(txtFrma, "Frma");
        setBox(txtPrBundle, "PrBundle");
        setBox(txtMinStk, "MinStk");
        setBox(txtOpStk, "OpStk");
        setLeading(txtpricePerPack, "PricePerPack", false);
        setLeading(txtTradePrice, "TradePrice", true);
        setLeading(txtRetailPrice, "RetailPrice", true);
        txtScheme->setText(stored(value("Scheme")).trimmed());
    }
    button(1)->setText("Save");
    txtItem->setFocus();
}

double InventoryItems::FndNetPurchase(double price, double percentage) {
    return rt::Round(stores::LessPercent(price, percentage), 2);
}

void InventoryItems::netPurchase() {
    txtPurPrice->setText(plain(FndNetPurchase(rt::Val(txtPurPriceB4Per->text()), rt::Val(txtPerCometous->text()))));
}

void InventoryItems::FndDiscPrice() {
    txtNetPrice->clear();
    const QString s = txtSalePrice->text(), d = txtDiscPer->text();
    if (!rt::IsNumeric(s) || !rt::IsNumeric(d)) return;
    const double S = rt::CDbl(s), D = rt::CDbl(d);
    txtNetPrice->setText(plain(S - D * S / 100));
}

void InventoryItems::UpdateMultiple() {
    // Both values are read before anything is written: a box that is no number stops it here, named
    // (an empty one is 0).
    const std::optional<double> purchase = ui::SavedNumber(txtPurPrice, "Net Purchase", rt::kDoubleColumn, 0.0, "Velkor");
    if (!purchase) return;
    const std::optional<double> sale = ui::SavedNumber(txtSalePrice, "Sale/Trade Price", rt::kDoubleColumn, 0.0, "Velkor");
    if (!sale) return;
    QStringList names;
    for (int r = 1; r < FGrid->Rows(); ++r) names << FGrid->TextMatrix(r, 2);
    labstock::UpdateItemPrices(names, *purchase, *sale);
    core::cEvent("MultiUpdated Price Pur " + txtPurPrice->text() + " Sale " + txtSalePrice->text());
    ui::MsgBox(QString::number(names.size()) + "  Item " + "\n" + "Record is Updated", ui::vbInformation, "Velkor");
    Clear();
}
