#include "lab/definitions/TestSpecForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "lab/TypedKeys.h"
#include "lab/definitions/ValueListStore.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

namespace lab {

namespace {
using H = ui::FlexGrid;
}

const TestSpecDef& testSpecForm(const QString& form) {
    static const std::vector<TestSpecDef> defs = {
        {"frmLabTestSpec", "Test Specs", "TEST SPECIFICATIONS", "ID", "Value", "&Clear", "&<<", ">&>", testSpecs(),
         {{"Sr #", 600, H::flexAlignCenterCenter},
          {"ID", 0, H::flexAlignLeftCenter},
          {"Value", 3000, H::flexAlignLeftCenter},
          {"Catagory", 3000, H::flexAlignLeftCenter},
          {"Disable", 700, H::flexAlignCenterCenter}},
         -1, "Lab_TestSpec Saved - ", true},
        {"FrmLabSrvTypes", "Service Types", "TEST GROUPS", "Type ID", "Type", "CLEAR", "PRV", "NEXT", testGroups(),
         {{"Sr #", 600, H::flexAlignCenterCenter},
          {"ID", 0, H::flexAlignLeftCenter},
          {"Type", 6000, H::flexAlignLeftCenter},
          {"", 0, H::flexAlignCenterCenter},
          {"Disable", 700, H::flexAlignCenterCenter}},
         3, "ItemTypes Saved - ", false},
    };
    for (const TestSpecDef& d : defs)
        if (form == QLatin1String(d.form)) return d;
    throw std::invalid_argument("not a test list form: " + form.toStdString());
}

}  // namespace lab

using namespace lab;

namespace {
constexpr int kTextWidth = 150;  // the width of ItemType
const QString kAppTitle = "Velkor";
}  // namespace

TestSpecForm::TestSpecForm(const TestSpecDef& def, QWidget* parent)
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
    auto label = [&](const QString& text) { fields->addWidget(new QLabel(text, body()), row, 0); };
    label(def.idLabel);
    txtItemID = new QLineEdit(body());
    txtItemID->setObjectName("txtItemID");
    txtItemID->setReadOnly(true);
    txtItemID->setMaximumWidth(120);
    fields->addWidget(txtItemID, row++, 1, Qt::AlignLeft);
    label(def.textLabel);
    txtDesc = new QLineEdit(body());
    txtDesc->setObjectName("txtDesc");
    txtDesc->setMaxLength(kTextWidth);
    txtDesc->setMinimumWidth(400);
    fields->addWidget(txtDesc, row++, 1);
    if (def.table.hasCategory) {
        label("Catagory");
        CmbTestCat = new QComboBox(body());
        CmbTestCat->setObjectName("CmbTestCat");
        CmbTestCat->setEditable(false);
        CmbTestCat->setMinimumWidth(200);
        fields->addWidget(CmbTestCat, row++, 1, Qt::AlignLeft);
    }
    ChkDsable = new QCheckBox("Disable", body());
    ChkDsable->setObjectName("ChkDsable");
    fields->addWidget(ChkDsable, row++, 1);
    // Loaded from the row and written back; nobody changes it here.
    chkEmergencySlip = new QCheckBox("Apply Emergency Slip Format", body());
    chkEmergencySlip->setObjectName("chkEmergencySlip");
    chkEmergencySlip->hide();
    fields->addWidget(chkEmergencySlip, row++, 1);
    fields->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout();
    outer->addLayout(buttons);
    ui::AMButton* save = addNamedButton("cmdSAVE", "&Save", [this] { cmdSAVE_Click(); }, buttons);
    setSaveButton(save, "&Save", "&Update");
    addNamedButton("AMButton1", def.clearCaption, [this] { Clear(); }, buttons);
    addNamedButton("AMButton2", def.backCaption, [this] { Step(StepDirection::Back); }, buttons);
    addNamedButton("AMButton3", def.forwardCaption, [this] { Step(StepDirection::Forward); }, buttons);
    buttons->addStretch(1);

    outer->addWidget(makeGrid(), 1);
    connect(FGrid, &ui::FlexGrid::DblClick, this, [this] { core::resumeNext([this] { FGrid_DblClick(); }); });
    // Whatever changes the ID, the fields shown no longer belong to it.
    connect(txtItemID, &QLineEdit::textChanged, this, guarded([this] { ClearSub(); }));
    onEnter(txtItemID, [this] { core::resumeNext([this] { txtItemID_Enter(); }); });
    GridHead();
}

void TestSpecForm::Form_Load() {
    setCaption(def_.caption);
    Clear();
}

void TestSpecForm::Form_Activate() {
    raise();
    Maximize();
}

void TestSpecForm::Clear() {
    // A failed read leaves the box empty rather than showing a key nobody can trust.
    txtItemID->clear();
    run([this] { txtItemID->setText(QString::number(qint64(store_.MaxId()) + 1)); });
    showSaveMode();
    ClearSub();
    txtItemID->setReadOnly(true);
    run([this] { LoadGrid(); });
}

void TestSpecForm::ClearSub() {
    txtDesc->clear();
    ChkDsable->setChecked(false);
    chkEmergencySlip->setChecked(false);
    if (CmbTestCat) {
        core::FillLabSpecTypes(this, "CmbTestCat");
        ui::SortItems(CmbTestCat);  // a sorted list: letter case aside
        CmbTestCat->setCurrentIndex(-1);
    }
}

void TestSpecForm::GridHead() {
    FGrid->setHeadings(def_.columns);
    lines_.clear();
}

void TestSpecForm::LoadGrid() {
    GridHead();
    const std::vector<SpecValue> values = store_.All();
    FGrid->setRedraw(false);
    for (const SpecValue& v : values) {
        QStringList cells(int(def_.columns.size()));
        cells[0] = QString::number(lines_.size() + 1);
        cells[1] = QString::number(v.id);
        cells[2] = v.text;
        if (def_.table.hasCategory) cells[3] = v.category;
        if (def_.emergencyCol >= 0) cells[def_.emergencyCol] = v.emergencySlip == 1 ? "Yes" : "";
        cells[4] = v.dsable == 1 ? "Yes" : "";
        FGrid->AddItem(cells);
        lines_.push_back(v);
    }
    FGrid->setRedraw(true);
}

void TestSpecForm::FndNavMain(const QVariant& id) {
    // Each step goes on when the one before it failed, without a word.
    core::resumeNext([this] { ClearSub(); });
    std::optional<SpecValue> v;
    core::resumeNext([&] { v = store_.Find(id.toDouble()); });
    if (v) {
        core::resumeNext([&] {
            txtItemID->setText(QString::number(v->id));
            txtDesc->setText(v->text);
            if (CmbTestCat) CmbTestCat->setCurrentIndex(CmbTestCat->findText(v->category));
            ChkDsable->setChecked(v->dsable == 1);
            chkEmergencySlip->setChecked(v->emergencySlip == 1);
        });
    }
    showUpdateMode();
    txtItemID->setReadOnly(false);
}

void TestSpecForm::Step(StepDirection d) {
    const KeyStep s = store_.Step(txtItemID->text(), d);
    txtItemID->setText(QString::number(qint64(s.key)));
    if (s.load) FndNavMain(s.key);
}

void TestSpecForm::txtItemID_Enter() {
    const QString typed = txtItemID->text();
    // "1,000" is no number here: never the value of ID 1.
    if (!rt::IsTypedNumber(typed)) {
        ui::MsgBox("Enter a valid ID", ui::vbInformation, kAppTitle);
        return;
    }
    FndNavMain(rt::TypedValue(typed));
}

void TestSpecForm::FGrid_DblClick() {
    const int row = FGrid->Row();
    if (row < 1 || row > int(lines_.size())) {
        ui::MsgBox("Enter a valid ID", ui::vbInformation, kAppTitle);
        return;
    }
    FndNavMain(double(lines_[size_t(row - 1)].id));
}

SpecValue TestSpecForm::shown() const {
    SpecValue v;
    v.text = txtDesc->text();
    if (CmbTestCat && ui::ListIndex(CmbTestCat) >= 0) v.category = ui::ComboText(CmbTestCat);
    v.dsable = ChkDsable->isChecked() ? 1 : 0;
    v.emergencySlip = chkEmergencySlip->isChecked() ? 1 : 0;
    return v;
}

void TestSpecForm::cmdSAVE_Click() {
    if (txtDesc->text().isEmpty()) {
        ui::MsgBox("Invalid Service Type", ui::vbInformation, kAppTitle);
        return;
    }
    if (CmbTestCat && ui::ListIndex(CmbTestCat) < 0) {
        ui::MsgBox("Select Catagory");
        return;
    }
    if (saveButton()->text() != QLatin1String("&Save")) {
        UpdateItemTypes();
        return;
    }
    const SpecValue v = shown();
    try {
        store_.Insert(v, core::session().CurUser, WorkstationTime());
    } catch (const std::exception& e) {
        showError(e);  // the key taken meanwhile, or the server gone: the fields stay for another try
        return;
    }
    ui::MsgBox("Record is Saved", ui::vbInformation, "VELKOR");
    core::cEvent(def_.savedLine + v.text);
    Clear();
    if (def_.focusValueAfterInsert) txtDesc->setFocus();
}

void TestSpecForm::UpdateItemTypes() {
    const QString typed = txtItemID->text();
    const SpecValue v = shown();
    bool found = false;
    try {
        // An ID that is no whole number names no row ("1,000" never ID 1); nor does one whose row
        // was never stored.
        const std::optional<qint64> id = TypedKey(typed);
        found = id && store_.Update(double(*id), v);
    } catch (const std::exception& e) {
        showError(e);
        return;
    }
    if (!found) {
        ui::MsgBox("Enter a valid ID", ui::vbInformation, kAppTitle);
        return;
    }
    core::cEvent("Service Type Updated : " + v.text + " Dsable : " + QString::number(v.dsable) +
                 " Apply Emerg format " + QString::number(v.emergencySlip));
    ui::MsgBox("Record is Updated", ui::vbInformation, kAppTitle);
}
