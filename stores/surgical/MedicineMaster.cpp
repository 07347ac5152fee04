#include "stores/surgical/MedicineMaster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/surgical/MedicineStore.h"
#include "stores/surgical/SurgicalNotices.h"
#include "stores/surgical/SurgicalValues.h"

using namespace surgical;

namespace {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Prices and stocks are written as typed: "1,000" or "1,5" is no number here.
bool isNumber(const QLineEdit* box) { return rt::IsTypedNumber(box->text()); }

}  // namespace

MedicineMaster::MedicineMaster(QWidget* parent) : ui::FirstGenForm(parent) {
    setObjectName("Srg_Medicine");
    setEnterMovesFocus(false);

    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    auto* fields = new QGridLayout;
    outer->addLayout(fields);
    int row = 0;
    auto put = [&](const QString& label, QWidget* w, const QString& after = QString()) {
        fields->addWidget(new QLabel(label, b), row, 0);
        fields->addWidget(w, row, 1);
        if (!after.isEmpty()) fields->addWidget(new QLabel(after, b), row, 2);
        ++row;
    };
    auto box = [&](const char* name) { return named(new QLineEdit(b), name); };

    txtCode = box("txtCode");
    txtCode->setReadOnly(true);
    txtCode->setFocusPolicy(Qt::NoFocus);
    txtCode->setMaximumWidth(120);
    put("Code", txtCode);
    // The name box and the name list share one place; the mode shows one of them.
    txtName = box("txtName");
    txtName->setMaxLength(49);
    txtName->setMinimumWidth(320);
    cmbItems = named(new QComboBox(b), "cmbItems");
    cmbItems->setEditable(false);
    fields->addWidget(cmbItems, row, 1);
    put("Description", txtName);
    CmbType = named(new QComboBox(b), "CmbType");
    put("Type", CmbType);
    cmbUnit = named(new QComboBox(b), "cmbUnit");
    put("Packing Unit", cmbUnit);
    txtPrice = box("txtPrice");
    put("Purchase Price ", txtPrice, "Rs");
    txtSalePrice = box("txtSalePrice");
    put("Voucher Price", txtSalePrice, "Rs");
    TxtRackNo = box("TxtRackNo");
    put("Minimum Stock", TxtRackNo);
    txtOpStock = box("txtOpStock");
    put("Opening Stock", txtOpStock);
    TxtCurStock = box("TxtCurStock");
    TxtCurStock->setReadOnly(true);
    TxtCurStock->setFocusPolicy(Qt::NoFocus);
    put("Current Stock", TxtCurStock);
    fields->setColumnStretch(1, 1);

    // The rename panel.
    Frame2 = named(new QFrame(b), "Frame2");
    Frame2->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(Frame2);
    auto* panel = new QGridLayout(Frame2);
    txtFndCode = named(new QLineEdit(Frame2), "txtFndCode");
    txtFndCode->setMaximumWidth(120);
    TxtOldDesc = named(new QLineEdit(Frame2), "TxtOldDesc");
    TxtOldDesc->setReadOnly(true);
    TxtOldDesc->setFocusPolicy(Qt::NoFocus);
    txtNewDesc = named(new QLineEdit(Frame2), "txtNewDesc");
    txtNewDesc->setMaxLength(49);
    AMButton1 = named(new ui::AMButton("Update", Frame2), "AMButton1");
    panel->addWidget(new QLabel("Code", Frame2), 0, 0);
    panel->addWidget(txtFndCode, 0, 1, Qt::AlignLeft);
    panel->addWidget(new QLabel("Description", Frame2), 1, 0);
    panel->addWidget(TxtOldDesc, 1, 1);
    panel->addWidget(new QLabel("New Desc", Frame2), 2, 0);
    panel->addWidget(txtNewDesc, 2, 1);
    panel->addWidget(AMButton1, 2, 2);
    panel->setColumnStretch(1, 1);

    ChkNavigation = named(new QCheckBox("N&avigation", Frame1), "ChkNavigation");
    buttonRow()->insertWidget(0, ChkNavigation);
    setSaveButton(cmdSAVE, "Save", "Update");

    setTabOrder(txtName, CmbType);
    setTabOrder(CmbType, cmbUnit);
    setTabOrder(cmbUnit, txtPrice);
    setTabOrder(txtPrice, txtSalePrice);
    setTabOrder(txtSalePrice, TxtRackNo);
    setTabOrder(TxtRackNo, txtOpStock);

    connect(ChkNavigation, &QCheckBox::toggled, this, [this](bool on) { run([&] { ChkNavigation_Toggled(on); }); });
    connect(cmbItems, &QComboBox::activated, this, guarded([this] { NavigateItem(); }));
    connect(AMButton1, &QAbstractButton::clicked, this, guarded([this] { AMButton1_Click(); }));
    onEnter(txtFndCode, [this] { txtFndCode_Enter(); });

    cmbItems->hide();
}

void MedicineMaster::Form_Load() {
    setCaption("Medicine Information");
    Clear();
}

void MedicineMaster::Clear() {
    for (QLineEdit* e : {txtCode, txtName, txtPrice, txtSalePrice, txtOpStock, TxtCurStock, TxtRackNo}) e->clear();
    cmbItems->hide();
    txtName->show();
    {
        // Switching off here is the clearing itself.
        const QSignalBlocker hold(ChkNavigation);
        ChkNavigation->setChecked(false);
    }
    FillLists();
    showSaveMode();
    GenerateID();
}

void MedicineMaster::FillLists() {
    core::FillCombo(this, "cmbItems", "items", "Item_Name", 1000, " where Item_Code is not null");
    core::FillCombo(this, "cmbUnit", "b_unit", "Unit_Name", 1000, "");
    core::FillCombo(this, "CmbType", "b_medicinetype", "Item_Types", 1000, "");
}

void MedicineMaster::GenerateID() {
    // A number read from a failed query would repeat an existing one: the box stays empty instead.
    txtCode->clear();
    txtCode->setText(QString::number(NextMedicineCode()));
}

void MedicineMaster::ChkNavigation_Toggled(bool on) {
    if (on) {
        core::FillCombo(this, "cmbItems", "items", "Item_Name", 1000, " where Item_Code is not null");
        txtName->hide();
        cmbItems->show();
        showUpdateMode();
        cmbItems->setFocus();
        return;
    }
    Clear();
    txtName->setFocus();
}

void MedicineMaster::ClearItems() {
    ui::setListIndex(CmbType, -1);
    ui::setListIndex(cmbUnit, -1);
    for (QLineEdit* e : {txtPrice, txtSalePrice, txtOpStock, TxtCurStock, TxtRackNo}) e->clear();
}

void MedicineMaster::NavigateItem() {
    ClearItems();
    std::optional<Medicine> m;
    core::resumeNext([&] { m = FindMedicineByName(ui::ComboText(cmbItems)); });
    if (!m) return;
    txtCode->setText(storedText(m->code));
    ui::SetComboText(CmbType, m->type);
    ui::SetComboText(cmbUnit, m->unit);
    txtPrice->setText(storedText(m->purchasePrice));
    txtSalePrice->setText(storedText(m->salePrice));
    txtOpStock->setText(storedText(m->openingStock));
    TxtCurStock->setText(storedText(m->currentStock));
    TxtRackNo->setText(storedText(m->minimumStock));
}

int MedicineMaster::ChkEntry() {
    const bool refused = txtName->text().isEmpty() || txtPrice->text().isEmpty() || txtOpStock->text().isEmpty() ||
                         txtSalePrice->text().isEmpty() || ui::ComboText(CmbType).isEmpty() ||
                         ui::ComboText(cmbUnit).isEmpty() || !isNumber(txtPrice) || !isNumber(txtSalePrice) ||
                         !isNumber(txtOpStock);
    if (!refused) return 0;
    surgical::notice("Please Enter all Information");
    return 1;
}

void MedicineMaster::refuseNameInUse(const QString& name) {
    surgical::refuseMedicineName(name);
}

void MedicineMaster::cmdSAVE_Click() {
    if (isUpdateMode()) return UpdateItem();
    SaveNew();
}

// The minimum stock no other check covers: the session is not strict, so the server would store an
// empty or bad one as 0. Refused naming its box.
std::optional<double> MedicineMaster::minimumStock() {
    return ui::SavedNumber(TxtRackNo, "Minimum Stock", rt::kDoubleColumn, std::nullopt, "Velkor");
}

void MedicineMaster::SaveNew() {
    if (ChkEntry() == 1) return;
    const std::optional<double> minimum = minimumStock();
    if (!minimum) return;
    const QString name = txtName->text();
    if (MedicineNameInUse(name)) return refuseNameInUse(name);
    if (!core::MsgSave()) return;
    GenerateID();
    Medicine m;
    m.name = name;
    m.type = ui::ComboText(CmbType);
    m.unit = ui::ComboText(cmbUnit);
    m.purchasePrice = rt::TypedValue(txtPrice->text());
    m.salePrice = rt::TypedValue(txtSalePrice->text());
    m.openingStock = rt::TypedValue(txtOpStock->text());
    m.minimumStock = *minimum;
    const std::optional<qint64> code = InsertMedicine(m, core::session().CurUser, workstationTime());
    if (!code) return refuseNameInUse(name);
    txtCode->setText(QString::number(*code));
    core::cEvent("Save Nw Med " + name + " PURPr " + txtPrice->text() + " VcPr " + txtSalePrice->text() + " OpStk " +
                 txtOpStock->text() + " Lgn " + core::session().CurUser);
    core::MsgSaved();
    Clear();
}

void MedicineMaster::UpdateItem() {
    const QString name = ui::ComboText(cmbItems);
    if (name.isEmpty() || txtPrice->text().isEmpty() || txtOpStock->text().isEmpty() ||
        txtSalePrice->text().isEmpty() || ui::ComboText(CmbType).isEmpty() || ui::ComboText(cmbUnit).isEmpty() ||
        !isNumber(txtPrice) || !isNumber(txtSalePrice) || !isNumber(txtOpStock)) {
        surgical::notice("Plz Fill all Form");
        return;
    }
    const std::optional<double> minimum = minimumStock();
    if (!minimum) return;
    // The type and the unit are chosen but not written: a medicine keeps those it was defined with.
    UpdateMedicineFigures(name, rt::TypedValue(txtPrice->text()), rt::TypedValue(txtSalePrice->text()),
                          rt::TypedValue(txtOpStock->text()), *minimum);
    core::cEvent("Item Updated -  " + name + " PURPr " + txtPrice->text() + " VcPr " + txtSalePrice->text() +
                 " OpStk " + txtOpStock->text() + " Lgn " + core::session().CurUser);
    surgical::notice("Record is Updated");
    cmbItems->setFocus();
}

void MedicineMaster::txtFndCode_Enter() {
    TxtOldDesc->clear();
    txtNewDesc->clear();
    // Only a whole number is a code: "1,5" finds no medicine (never medicine 1, to be renamed), and is
    // refused naming the box.
    if (ui::NumberRefused(txtFndCode, "Code", rt::kIntColumn, "Velkor")) return;
    const std::optional<qint64> code = rt::TypedWholeNumber(txtFndCode->text(), rt::kIntColumn);
    if (!code) return;
    QString name;
    core::resumeNext([&] { name = MedicineNameByCode(*code); });
    TxtOldDesc->setText(name);
    txtNewDesc->setText(name);
}

void MedicineMaster::AMButton1_Click() {
    const QString oldName = TxtOldDesc->text();
    const QString newName = txtNewDesc->text();
    if (oldName.isEmpty() || newName.isEmpty()) {
        surgical::notice("Please Enter all Information");
        return;
    }
    if (!RenameMedicine(oldName, newName)) return refuseNameInUse(newName);
    surgical::notice("Record is Updated in Item - GRN - Transcation");
}

void MedicineMaster::cmdClear_Click() {
    if (core::MsgClear()) Clear();
}

void MedicineMaster::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}
