#include "lab/definitions/TestParameters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/runtime/WholeNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"

using namespace lab;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGrey(224, 224, 224);

QColor background(const QLineEdit* box) { return box->palette().color(QPalette::Base); }
void setBackground(QLineEdit* box, const QColor& c) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, c);
    box->setPalette(p);
}

}  // namespace

TestParameters::TestParameters(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName("frmLabTestParameters");
    setFrameSetting(ui::FrameSetting::Early);

    auto* outer = new QVBoxLayout(body());
    lblTitle = new QLabel("TEST PARAMETERS", body());
    lblTitle->setObjectName("lblTitle");
    QFont tf = lblTitle->font();
    tf.setPointSize(16);
    tf.setBold(true);
    lblTitle->setFont(tf);
    lblTitle->setAlignment(Qt::AlignCenter);
    outer->addWidget(lblTitle);

    auto* grid = new QGridLayout();
    outer->addLayout(grid);
    auto named = [this](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    auto box = [&](const char* name) { return named(new QLineEdit(body()), name); };
    auto pickList = [&](const char* name) {
        auto* c = named(new QComboBox(body()), name);
        c->setEditable(false);
        c->setMinimumWidth(160);
        return c;
    };
    auto put = [&](const QString& label, QWidget* w, int row, int col, int span = 1) {
        if (!label.isEmpty()) grid->addWidget(new QLabel(label, body()), row, col);
        grid->addWidget(w, row, col + 1, 1, span);
    };

    txtitemid = box("txtitemid");
    txtitemid->setMaximumWidth(100);
    cmbServiceType = pickList("cmbServiceType");
    CmbTests = pickList("CmbTests");
    CmbTests->setMinimumWidth(260);
    cmbServiceType->setMinimumWidth(240);
    cmbServiceType->setMaximumWidth(300);
    txtParticluar = box("txtParticluar");
    txtPriority = box("txtPriority");
    txtPriorityHead = box("txtPriorityHead");
    txtHead = box("txtHead");
    cmbUnit = named(new QComboBox(body()), "cmbUnit");
    cmbUnit->setEditable(true);
    cmbUnit->setMinimumWidth(160);
    txtResults = box("txtResults");
    txtSubHeadingNo = box("txtSubHeadingNo");
    txtSubHeading = box("txtSubHeading");
    CmbComboID = pickList("CmbComboID");
    CmbComboID->setMinimumWidth(80);
    for (QLineEdit* b : {txtPriority, txtPriorityHead, txtSubHeadingNo}) b->setMaximumWidth(80);

    put("ID", txtitemid, 0, 0);
    put("", cmbServiceType, 0, 2);
    put("Test", CmbTests, 0, 4, 3);
    put("Parameter", txtParticluar, 1, 0, 3);
    put("Priority", txtPriority, 1, 4);
    put("Main Head No", txtPriorityHead, 2, 0);
    put("", txtHead, 2, 2, 3);
    put("Unit", cmbUnit, 2, 6);
    put("Default Result Value", txtResults, 3, 0, 3);
    put("ComboId", CmbComboID, 3, 4);
    put("Sub Heading No", txtSubHeadingNo, 4, 0);
    put("", txtSubHeading, 4, 2, 3);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    auto* ticks = new QHBoxLayout();
    outer->addLayout(ticks);
    auto tick = [&](const char* name, const QString& caption) {
        auto* c = named(new QCheckBox(caption, body()), name);
        ticks->addWidget(c);
        return c;
    };
    chkBold = tick("chkBold", "Bold");
    chkReferRngOnNxtLine = tick("chkReferRngOnNxtLine", "Show Reference Range in Next Line");
    chkLabReceptionPrint = tick("chkLabReceptionPrint", "Stop Lab Reception Print");
    chk100PerCalc = tick("chk100PerCalc", "Include in 100% Calculation");
    ticks->addStretch(1);

    // The boxes that only carry a loaded row's values into an update, and defaults into a new row.
    const struct {
        QLineEdit** box;
        const char* name;
    } hidden[] = {{&txtHeadNo, "txtHeadNo"},   {&txtSuperSc, "txtSuperSc"}, {&txtMale, "txtMale"},
                  {&txtFemale, "txtFemale"},   {&txtChildren, "txtChildren"}, {&txtNewBorn, "txtNewBorn"},
                  {&txtRemarks, "txtRemarks"}};
    for (const auto& h : hidden) {
        *h.box = box(h.name);
        (*h.box)->hide();
    }

    auto* buttons = new QHBoxLayout();
    outer->addLayout(buttons);
    setSaveButton(addNamedButton("cmdSAVE", "&Save", [this] { cmdSAVE_Click(); }, buttons), "&Save", "&Update");
    addNamedButton("AMButton1", "&Clear", [this] { Clear(); }, buttons);
    addNamedButton("AMButton2", "&<<", [this] { Step(StepDirection::Back); }, buttons);
    addNamedButton("AMButton3", ">&>", [this] { Step(StepDirection::Forward); }, buttons);
    buttons->addSpacing(40);
    buttons->addWidget(new QLabel("Find Particular", body()));
    txtFindParticular = box("txtFindParticular");
    txtFindParticular->setMinimumWidth(220);
    buttons->addWidget(txtFindParticular);
    addNamedButton("AMButton4", "&Find", [this] { Find(); }, buttons);
    buttons->addStretch(1);

    outer->addWidget(makeGrid(), 1);
    txtComboDetail = named(new QPlainTextEdit(FGrid), "txtComboDetail");
    txtComboDetail->setReadOnly(true);
    txtComboDetail->setGeometry(0, 0, 353, 337);
    txtComboDetail->setStyleSheet("QPlainTextEdit { background-color: #ffffc0; color: #ff0000; }");
    txtComboDetail->hide();
    txtComboDetail->installEventFilter(this);
    txtComboDetail->viewport()->installEventFilter(this);

    auto* bottom = new QHBoxLayout();
    outer->addLayout(bottom);
    addNamedButton("AMButton5", "&Update All", [this] { UpdateAll(); }, bottom);
    bottom->addStretch(1);

    // Both keep boxes open in the window's colour, which is not white: kept.
    for (QLineEdit* b : {txtHead, txtSubHeading}) {
        setBackground(b, palette().color(QPalette::Window));
        b->installEventFilter(this);
    }
    CmbComboID->installEventFilter(this);

    connect(txtitemid, &QLineEdit::textChanged, this, guarded([this] { txtitemid_Change(); }));
    onEnter(txtitemid, [this] { txtitemid_Enter(); });
    onEnter(txtFindParticular, [this] { Find(); });
    connect(cmbServiceType, &QComboBox::activated, this, guarded([this] { cmbServiceType_Click(); }));
    connect(CmbTests, &QComboBox::activated, this, guarded([this] { CmbTests_Click(); }));
    connect(CmbComboID, &QComboBox::activated, this, guarded([this] { CmbComboID_Click(); }));
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] { FGrid_DblClick(); }));
    connect(FGrid, &ui::FlexGrid::KeyPress, this, [this](int k) { run([&] { FGrid_KeyPress(k); }); });
    GridHead();
}

void TestParameters::Form_Load() {
    setCaption("Test Parameters");
    Clear();
    LoadUnits();
    core::FillNumCombo(this, "CmbComboID");
    for (QLineEdit* b : {txtHeadNo, txtHead, txtPriorityHead, txtSubHeadingNo, txtSubHeading}) b->clear();
}

void TestParameters::LoadUnits() { ParameterStore::FillUnits(this, "cmbUnit"); }

void TestParameters::Clear() {
    // The ID box is written first; ClearSub follows below anyway.
    setIdQuietly(QString());
    run([this] { setIdQuietly(QString::number(qint64(ParameterStore::MaxTestId()) + 1)); });
    showSaveMode();
    ParameterStore::FillServiceTypes(this, "cmbServiceType");
    ClearSub();
    txtitemid->setReadOnly(true);
    LoadGrid();
    if (!kept(txtSubHeading)) {
        txtSubHeadingNo->clear();
        txtSubHeading->clear();
    }
}

void TestParameters::ClearSub() {
    for (QLineEdit* b : {txtParticluar, txtRemarks, txtResults, txtMale, txtFemale, txtSuperSc, txtChildren,
                         txtNewBorn, txtFindParticular})
        b->clear();
    if (!kept(txtHead)) {
        txtHeadNo->clear();
        txtHead->clear();
        txtPriorityHead->clear();
    }
    txtPriority->clear();
    ParameterStore::FillTests(this, "CmbTests", ui::ComboText(cmbServiceType), true);
    txtComboDetail->hide();
    for (QCheckBox* c : {chkReferRngOnNxtLine, chkLabReceptionPrint, chk100PerCalc}) c->setChecked(false);
}

// ---- keep states ----

bool TestParameters::kept(const QLineEdit* box) const { return background(box) != kWhite; }

void TestParameters::toggleKeep(QLineEdit* box) { setBackground(box, kept(box) ? kWhite : kGrey); }

bool TestParameters::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::MouseButtonPress) {
        if (obj == txtHead || obj == txtSubHeading) toggleKeep(static_cast<QLineEdit*>(obj));
        else if (obj == txtComboDetail || obj == txtComboDetail->viewport()) txtComboDetail->hide();
    } else if (ev->type() == QEvent::FocusOut && obj == CmbComboID) {
        txtComboDetail->hide();
    }
    return ui::SecondGenForm::eventFilter(obj, ev);
}

// ---- lists ----

void TestParameters::cmbServiceType_Click() {
    ParameterStore::FillTests(this, "CmbTests", ui::ComboText(cmbServiceType), false);
}

void TestParameters::CmbTests_Click() {
    if (ui::ListIndex(CmbTests) < 0) return;
    LoadGrid({ParameterFilter::OfTest, ui::ComboText(CmbTests)});
}

void TestParameters::CmbComboID_Click() {
    if (ui::ListIndex(CmbComboID) >= 0) ComboDetail(rt::Val(ui::ComboText(CmbComboID)));
}

void TestParameters::chooseServiceType(const QString& type) {
    {
        const QSignalBlocker hold(cmbServiceType);
        ui::SetComboText(cmbServiceType, type);
    }
    cmbServiceType_Click();
}

void TestParameters::chooseTest(const QString& test) {
    bool found;
    {
        const QSignalBlocker hold(CmbTests);
        found = ui::SetComboText(CmbTests, test);
    }
    if (found) CmbTests_Click();
}

// ---- the ID box ----

void TestParameters::setIdQuietly(const QString& text) {
    holdIdChange_ = true;
    txtitemid->setText(text);
    shownId_ = text;
    holdIdChange_ = false;
}

void TestParameters::txtitemid_Change() {
    if (holdIdChange_ || txtitemid->text() == shownId_) return;
    shownId_ = txtitemid->text();
    ClearSub();
}

void TestParameters::txtitemid_Enter() {
    // "1,000" is no number here: never the parameter of key 1.
    if (!rt::IsTypedNumber(txtitemid->text())) {
        ui::MsgBox("Enter a valid ID", ui::vbInformation, "Velkor");
        return;
    }
    loadById(rt::TypedValue(txtitemid->text()));
}

void TestParameters::Step(StepDirection d) {
    const KeyStep s = StepKey({"lab_Parameters", "TestID"}, txtitemid->text(), d);
    txtitemid->setText(QString::number(qint64(s.key)));
    loadById(s.key);
}

void TestParameters::loadById(double key) {
    // An update writes every field, so only a row really loaded may be updated.
    // A key that is no whole number ("2.5") names no row, never that of its whole part.
    const std::optional<qint64> id = rt::wholeNumber(key);
    std::optional<ParameterRow> r = id ? ParameterStore::Find(*id) : std::nullopt;
    if (!r) {
        showSaveMode();
        return;
    }
    fillFrom(cellsOf(*r), r->FEMALE);
    showUpdateMode();
}
