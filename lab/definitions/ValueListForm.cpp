#include "lab/definitions/ValueListForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"

namespace lab {

namespace {
using H = ui::FlexGrid;
}

const ValueListDef& valueList(const QString& form) {
    static const std::vector<ValueListDef> defs = {
        {"frmLabDefineCombo", "Define Combo", "DEFINE COMBO / LIST", "Description", comboValues(),
         {{"Sr #", 600, H::flexAlignCenterCenter},
          {"Cmobo ID", 1000, H::flexAlignLeftCenter},
          {"Description", 3000, H::flexAlignLeftCenter},
          {"Dsable", 0, H::flexAlignLeftCenter},
          {"ID", 0, H::flexAlignLeftCenter}},
         4, 2, 1, "Lab_Combo Saved - ", "Lab_Combo Updated - "},
        {"frmLabUnits", "Define Units", "UNITS", "Unit", unitValues(),
         {{"Sr #", 600, H::flexAlignCenterCenter},
          {"ID", 0, H::flexAlignLeftCenter},
          {"units", 4000, H::flexAlignLeftCenter},
          {"Dsable", 0, H::flexAlignLeftCenter},
          {"ComboID", 0, H::flexAlignLeftCenter}},
         1, 2, -1, "lab_units Saved - ", "lab_units Updated - "},
    };
    for (const ValueListDef& d : defs)
        if (form == QLatin1String(d.form)) return d;
    throw std::invalid_argument("no value list form " + form.toStdString());
}

}  // namespace lab

using namespace lab;

namespace {
constexpr int kTextWidth = 150;  // the width of the value's column
}

ValueListForm::ValueListForm(const ValueListDef& def, QWidget* parent)
    : ui::SecondGenForm(parent), def_(def), store_(def.table) {
    setObjectName(def.form);
    setFrameSetting(ui::FrameSetting::Early);

    auto* outer = new QVBoxLayout(body());
    lblHeading = new QLabel(def.heading, body());
    lblHeading->setObjectName("lblHeading");
    QFont hf = lblHeading->font();
    hf.setPointSize(16);
    hf.setBold(true);
    lblHeading->setFont(hf);
    lblHeading->setAlignment(Qt::AlignCenter);
    outer->addWidget(lblHeading);

    auto* fields = new QGridLayout();
    outer->addLayout(fields);
    int row = 0;
    auto label = [&](const QString& text) {
        auto* l = new QLabel(text, body());
        fields->addWidget(l, row, 0);
        return l;
    };
    label("ID");
    txtItemID = new QLineEdit(body());
    txtItemID->setObjectName("txtItemID");
    txtItemID->setReadOnly(true);
    txtItemID->setFocusPolicy(Qt::NoFocus);
    txtItemID->setMaximumWidth(120);
    fields->addWidget(txtItemID, row++, 1, Qt::AlignLeft);
    if (def.table.hasComboId) {
        label("Combo ID");
        CmbComboID = new QComboBox(body());
        CmbComboID->setObjectName("CmbComboID");
        CmbComboID->setEditable(false);
        CmbComboID->setMinimumWidth(120);
        fields->addWidget(CmbComboID, row++, 1, Qt::AlignLeft);
        connect(CmbComboID, &QComboBox::activated, this, guarded([this] { CmbComboID_Click(); }));
    }
    label(def.textLabel);
    txtDesc = new QLineEdit(body());
    txtDesc->setObjectName("txtDesc");
    txtDesc->setMaxLength(kTextWidth);
    txtDesc->setMinimumWidth(400);
    fields->addWidget(txtDesc, row++, 1);
    fields->setColumnStretch(2, 1);
    if (def.table.hasComboId)
        onEnter(txtDesc, [this] { LoadGrid({ValueFilter::TextContains, 0, txtDesc->text()}); });

    auto* buttons = new QHBoxLayout();
    outer->addLayout(buttons);
    ui::AMButton* save = addNamedButton("cmdSAVE", "&Save", [this] { cmdSAVE_Click(); }, buttons);
    setSaveButton(save, "&Save", "&Update");
    addNamedButton("AMButton1", "&Clear", [this] { Clear(); }, buttons);
    addNamedButton("AMButton2", "&<<", [this] { Step(StepDirection::Back); }, buttons);
    addNamedButton("AMButton3", ">&>", [this] { Step(StepDirection::Forward); }, buttons);
    buttons->addStretch(1);

    outer->addWidget(makeGrid(), 1);
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { FGrid_DblClick(); }));
    GridHead();
}

void ValueListForm::Form_Load() {
    setCaption(def_.caption);
    Clear();
    if (CmbComboID) core::FillNumCombo(this, "CmbComboID");
}

void ValueListForm::Clear() {
    // A failed read leaves the box empty rather than showing a key nobody can trust.
    txtItemID->clear();
    run([this] { txtItemID->setText(QString::number(qint64(store_.MaxId()) + 1)); });
    showSaveMode();
    run([this] { ClearSub(); });
}

void ValueListForm::ClearSub() {
    txtDesc->clear();
    LoadGrid();
}

void ValueListForm::GridHead() {
    FGrid->setHeadings(def_.columns);
    lines_.clear();
}

void ValueListForm::LoadGrid(const ValueFilter& filter) {
    GridHead();
    const std::vector<ListValue> values = store_.Enabled(filter);
    FGrid->setRedraw(false);
    for (const ListValue& v : values) {
        QStringList cells(int(def_.columns.size()));
        cells[0] = QString::number(lines_.size() + 1);
        cells[def_.idCol] = QString::number(v.id);
        cells[def_.textCol] = v.text;
        if (def_.comboCol >= 0) cells[def_.comboCol] = v.comboId.toString();
        else cells[4] = QString::number(v.dsable);
        FGrid->AddItem(cells);
        lines_.push_back(v);
    }
    if (def_.comboCol >= 0) {
        FGrid->setMergeCells(ui::FlexGrid::flexMergeRestrictColumns);
        FGrid->setMergeCol(def_.comboCol, true);
    }
    FGrid->setRedraw(true);
}

QVariant ValueListForm::chosenComboId() const {
    if (!CmbComboID || ui::ListIndex(CmbComboID) < 0) return QVariant();
    return ui::ComboText(CmbComboID).toInt();
}

bool ValueListForm::chooseComboId(const QVariant& comboId) {
    if (!CmbComboID) return false;
    const int i = ui::FindItem(CmbComboID, comboId.toString());
    if (comboId.isNull() || i < 0) return false;
    {
        const QSignalBlocker hold(CmbComboID);
        CmbComboID->setCurrentIndex(i);
    }
    CmbComboID_Click();
    return true;
}

void ValueListForm::CmbComboID_Click() {
    const QVariant chosen = chosenComboId();
    if (chosen.isNull()) return;
    LoadGrid({ValueFilter::OneList, chosen.toInt(), QString()});
}

void ValueListForm::cmdSAVE_Click() {
    if (txtDesc->text().isEmpty()) {
        ui::MsgBox("Invalid Service Type", ui::vbInformation, "Velkor");
        return;
    }
    // Right after opening no list is chosen; a value stored under no list is offered nowhere.
    if (def_.table.hasComboId && chosenComboId().isNull()) {
        ui::MsgBox("Please select the Combo ID of the value", ui::vbInformation, "Velkor");
        return;
    }
    if (saveButton()->text() != QLatin1String("&Save")) {
        // The box is the program's (read-only): the chosen row's ID.
        if (const std::optional<double> id = ui::SavedNumber(txtItemID, "ID", rt::kIntColumn))
            UpdateItemTypes(qint64(*id));
        return;
    }
    ListValue v;
    v.text = txtDesc->text();
    v.comboId = chosenComboId();
    try {
        store_.Insert(v, core::session().CurUser, WorkstationTime());
    } catch (const std::exception& e) {
        showError(e);
        return;
    }
    ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
    core::cEvent(def_.savedLine + v.text);
    Clear();
}

void ValueListForm::UpdateItemTypes(qint64 id) {
    ListValue v;
    v.text = txtDesc->text();
    v.comboId = chosenComboId();
    try {
        store_.Update(id, v, core::session().CurUser, WorkstationTime());
    } catch (const std::exception& e) {
        showError(e);
        return;
    }
    ui::MsgBox("Record is Updated", ui::vbInformation, "Velkor");
    core::cEvent(def_.updatedLine + v.text);
    Clear();
}

void ValueListForm::FndNavMain(const QVariant& id) {
    // Each step goes on when the one before it failed, without a word.
    core::resumeNext([this] { ClearSub(); });
    std::optional<ListValue> v;
    core::resumeNext([&] { v = store_.Find(id.toLongLong()); });
    if (v) {
        txtItemID->setText(QString::number(v->id));
        txtDesc->setText(v->text);
        core::resumeNext([&] { chooseComboId(v->comboId); });
    }
    showUpdateMode();
}

void ValueListForm::Step(StepDirection d) {
    const KeyStep s = StepKey({def_.table.table, "ID"}, txtItemID->text(), d);
    txtItemID->setText(QString::number(qint64(s.key)));
    if (s.load) FndNavMain(s.key);
}

void ValueListForm::FGrid_DblClick() {
    const int row = FGrid->Row();
    if (row < 1 || row > int(lines_.size())) return;  // the heading, or no data row
    const ListValue v = lines_[size_t(row - 1)];
    txtDesc->setText(v.text);
    chooseComboId(v.comboId);
    txtItemID->setText(QString::number(v.id));
    showUpdateMode();
}
