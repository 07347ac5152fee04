#include "stores/surgical/MedicineFinder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "stores/surgical/MedicineStore.h"
#include "stores/surgical/SurgicalNotices.h"

using namespace surgical;

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QComboBox* typedList(QWidget* parent, const char* name) {
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

}  // namespace

MedicineFinder::MedicineFinder(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Srg_FindItem");
    setEnterMovesFocus(false);

    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    auto* filters = new QGridLayout;
    outer->addLayout(filters);
    CmbHead = typedList(b, "CmbHead");
    CmbHead->setMinimumContentsLength(14);
    cmbItems = typedList(b, "cmbItems");
    cmbItems->setMinimumContentsLength(30);
    CmbType = typedList(b, "CmbType");
    txtItemCode = named(new QLineEdit(b), "txtItemCode");
    txtItemCode->setMaximumWidth(110);
    const QList<QPair<QString, QWidget*>> f = {{"Catagory", CmbHead}, {"Item Description", cmbItems},
                                               {"Type", CmbType},     {"Code", txtItemCode}};
    for (int i = 0; i < f.size(); ++i) {
        filters->addWidget(new QLabel(f[i].first, b), 0, i);
        filters->addWidget(f[i].second, 1, i);
    }
    filters->setColumnStretch(1, 1);

    outer->addWidget(makeGrid(), 1);
    FGrid->setMinimumHeight(330);
    FGrid->setMinimumWidth(960);

    auto* edit = new QGridLayout;
    outer->addLayout(edit);
    auto box = [&](const char* name) { return named(new QLineEdit(b), name); };
    txtCode = box("txtCode");
    txtCode->setReadOnly(true);
    txtCode->setFocusPolicy(Qt::NoFocus);
    txtDescr = box("txtDescr");
    txtDescr->setMaxLength(49);
    txtMinStock = box("txtMinStock");
    txtReqStock = box("txtReqStock");
    txtOpStock = box("txtOpStock");
    txtCatagory = box("txtCatagory");
    txtCatagory->setReadOnly(true);
    txtCatagory->setFocusPolicy(Qt::NoFocus);
    txtPrice = box("txtPrice");
    Combo4 = typedList(b, "Combo4");
    const QList<QPair<QString, QWidget*>> e = {{"Code", txtCode},          {"Item Description", txtDescr},
                                               {"Minmum Stock", txtMinStock}, {"Required Stock", txtReqStock},
                                               {"Op Stock", txtOpStock},    {"Catagory", txtCatagory},
                                               {"Price", txtPrice},         {"Unit", Combo4}};
    for (int i = 0; i < e.size(); ++i) {
        edit->addWidget(new QLabel(e[i].first, b), 0, i);
        edit->addWidget(e[i].second, 1, i);
    }
    edit->setColumnStretch(1, 1);

    AMButton1 = named(new ui::AMButton("Update", Frame1), "AMButton1");
    AMButton2 = named(new ui::AMButton("Clear", Frame1), "AMButton2");
    buttonRow()->addWidget(AMButton1);
    buttonRow()->addWidget(AMButton2);

    connect(CmbHead, &QComboBox::editTextChanged, this, [this] { run([this] { useFilter(Filter::Head); }); });
    connect(cmbItems, &QComboBox::editTextChanged, this, [this] { run([this] { useFilter(Filter::Name); }); });
    connect(CmbType, &QComboBox::editTextChanged, this, [this] { run([this] { useFilter(Filter::Type); }); });
    connect(txtItemCode, &QLineEdit::textChanged, this, [this] { run([this] { useFilter(Filter::Code); }); });
    for (QWidget* w : std::initializer_list<QWidget*>{CmbHead, cmbItems, CmbType, txtItemCode})
        onEnter(w, [this] { FGrid->setFocus(); });
    connect(FGrid, &ui::FlexGrid::Click, this, guarded([this] { FndItem(); }));
    connect(FGrid, &ui::FlexGrid::KeyDown, this, [this](int) { ClearItem(); });
    connect(FGrid, &ui::FlexGrid::KeyUp, this, [this](int) { ClearItem(); });
    connect(FGrid, &ui::FlexGrid::EnterPressed, this, [this] {
        run([this] {
            FndItem();
            txtDescr->setFocus();
        });
    });
    onEnter(txtDescr, [this] { txtMinStock->setFocus(); });
    onEnter(txtMinStock, [this] { txtReqStock->setFocus(); });
    onEnter(txtReqStock, [this] { txtOpStock->setFocus(); });
    onEnter(txtOpStock, [this] { txtPrice->setFocus(); });
    onEnter(txtPrice, [this] { AMButton1->click(); });
    connect(AMButton1, &QAbstractButton::clicked, this, guarded([this] { Update(); }));
    connect(AMButton2, &QAbstractButton::clicked, this, guarded([this] { Clear(); }));
    GridHead();
}

void MedicineFinder::Form_Load() {
    setCaption("Find Item");
    Clear();
}

void MedicineFinder::Clear() {
    quiet_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{quiet_};
    core::FillCombo(this, "CmbHead", "b_medicinetype", "Item_Types", 1000, "");
    ClearNav();
    txtItemCode->clear();
    CmbHead->addItem(QString());
    core::FillCombo(this, "cmbItems", "items", "Item_Name", 1000, " where Item_Code is not null");
    for (QComboBox* c : {CmbHead, cmbItems, CmbType}) c->setEditText(QString());
    FndDetail(QString());
    cmbItems->addItem(QString());
    CmbType->clear();
    ui::AddItems(CmbType, {"", "Capital", "Revenue"});
    CmbType->setEditText(QString());
    core::FillCombo(this, "Combo4", "b_unit", "Unit_Name", 1000, "");
}

void MedicineFinder::ClearNav() { GridHead(); }

void MedicineFinder::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr#", 700, G::flexAlignCenterCenter},
                        {"Head", 1200, G::flexAlignLeftCenter},
                        {"Item Code", 1000, G::flexAlignLeftCenter},
                        {"Item Description", 4500, G::flexAlignLeftCenter},
                        {"Unit", 1000, G::flexAlignCenterCenter},
                        {"Cur Stock", 1200, G::flexAlignCenterCenter},
                        {"Min Stock", 1200, G::flexAlignCenterCenter},
                        {"Req Stock", 0, G::flexAlignCenterCenter},
                        {"OP Stock", 0, G::flexAlignCenterCenter},
                        {"Price", 800, G::flexAlignCenterCenter}});
    ClearItem();
}

void MedicineFinder::FndDetail(const QString& condition, const QVariantList& params) {
    GridHead();
    const QList<FoundMedicine> found = FindMedicines(condition, params);
    FGrid->setRedraw(false);
    int n = 0;
    for (const FoundMedicine& m : found)
        FGrid->AddItem(QStringList({QString::number(++n), m.type, m.code, m.name, m.unit, m.stock, m.minStock, "0",
                                    m.opStock, m.price}));
    FGrid->setRedraw(true);
}

void MedicineFinder::useFilter(Filter f) {
    if (quiet_) return;
    quiet_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{quiet_};
    // Each filter searches alone: the other three are emptied first.
    if (f != Filter::Head) CmbHead->setEditText(QString());
    if (f != Filter::Name) cmbItems->setEditText(QString());
    if (f != Filter::Type) CmbType->setEditText(QString());
    if (f != Filter::Code) txtItemCode->clear();
    switch (f) {
    case Filter::Head: return FndDetail(" and Item_Type = ?", {ui::ComboText(CmbHead)});
    case Filter::Name:
        // The typed text keeps the database's own pattern characters, as the search always did.
        return FndDetail(" and Item_Name like ?", {"%" + ui::ComboText(cmbItems) + "%"});
    case Filter::Type: return FndDetail(" and iTYPE = ?", {ui::ComboText(CmbType)});
    case Filter::Code: {
        const QString typed = txtItemCode->text().trimmed();
        // Only a whole number can be an item code; any other text finds nothing.
        bool ok = false;
        const qlonglong code = typed.toLongLong(&ok);
        if (!ok) return FndDetail(" and 1 = 0");
        return FndDetail(" and Item_Code = ?", {code});
    }
    }
}

void MedicineFinder::ClearItem() {
    for (QLineEdit* e : {txtCode, txtDescr, txtMinStock, txtReqStock, txtOpStock, txtCatagory, txtPrice}) e->clear();
    Combo4->setEditText(QString());
    ui::setListIndex(Combo4, -1);
}

void MedicineFinder::FndItem() {
    const int r = FGrid->Row();
    if (r < 1 || r >= FGrid->Rows()) return;
    txtCode->setText(FGrid->TextMatrix(r, 2));
    txtDescr->setText(FGrid->TextMatrix(r, 3));
    txtMinStock->setText(FGrid->TextMatrix(r, 6));
    txtReqStock->setText(FGrid->TextMatrix(r, 7));
    txtOpStock->setText(FGrid->TextMatrix(r, 8));
    txtCatagory->setText(FGrid->TextMatrix(r, 1));
    txtPrice->setText(FGrid->TextMatrix(r, 9));
    ui::SelectText(Combo4, FGrid->TextMatrix(r, 4));
}

void MedicineFinder::Update() {
    const QList<QLineEdit*> figures = {txtMinStock, txtReqStock, txtOpStock, txtPrice};
    bool refused = txtDescr->text().isEmpty() || txtCode->text().isEmpty();
    // Written as typed: "1,000" is no number here (it would be stored as its leading 1).
    for (QLineEdit* e : figures) refused = refused || e->text().isEmpty() || !rt::IsTypedNumber(e->text());
    if (refused) return notice("Plz check ur values");
    const QString name = txtDescr->text();
    if (!CorrectMedicine(txtCode->text().toLongLong(), name, rt::TypedValue(txtMinStock->text()),
                         rt::TypedValue(txtOpStock->text()), rt::TypedValue(txtPrice->text()), ui::ComboText(Combo4)))
        return refuseMedicineName(name);
    notice("Record is updated");
    quiet_ = true;
    {
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{quiet_};
        txtItemCode->clear();
        for (QComboBox* c : {CmbHead, cmbItems, CmbType}) c->setEditText(QString());
    }
    FndDetail(QString());
}
