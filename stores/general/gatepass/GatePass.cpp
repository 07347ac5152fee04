#include "stores/general/gatepass/GatePass.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "core/services/FormHelpers.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreFormKit.h"
#include "stores/general/gatepass/GatePassStore.h"

namespace {
const char* const kInward = "Inward Gatepass";
const char* const kOutward = "Outward Gatepass";

QComboBox* editableList(QWidget* parent, const char* name, int width) {
    QComboBox* c = stores::pickList(parent, name, width);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Shows the entry of exactly that text; a list-only list without it shows nothing.
void showEntry(QComboBox* c, const QString& text) {
    if (c->isEditable()) c->setCurrentText(text);
    else c->setCurrentIndex(c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void info(const char* text) { ui::MsgBox(text, ui::vbInformation, "Velkor"); }
}  // namespace

GatePass::GatePass(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Frm_STR_Gatepass");
    state_ = new GatePassLineState(this);
    state_->setObjectName("GatePassLines");
    auto* v = new QVBoxLayout(body());
    buildHeader(body());
    buildLines(body());
    v->addWidget(new QLabel("Comments", body()));
    txtComments = stores::textBox(body(), "txtComments");
    txtComments->setMaxLength(200);
    v->addWidget(txtComments);

    setSaveButton(cmdSAVE, "&Save", "&Save");
    auto make = [this](const char* name, const QString& caption) {
        auto* b = new ui::AMButton(caption, Frame1);
        b->setObjectName(name);
        return b;
    };
    auto* AMButton2 = make("AMButton2", "<<");
    auto* AMButton3 = make("AMButton3", ">>");
    auto* AMButton1 = make("AMButton1", "&Clear");
    auto* AMButton5 = make("AMButton5", "&Print");
    auto* AMButton6 = make("AMButton6", "&Exit");
    const int at = buttonRow()->indexOf(cmdSAVE);
    buttonRow()->insertWidget(at, AMButton3);
    buttonRow()->insertWidget(at, AMButton2);
    buttonRow()->addWidget(AMButton1);
    buttonRow()->addWidget(AMButton5);
    buttonRow()->addWidget(AMButton6);
    connect(AMButton2, &QPushButton::clicked, this, guarded([this] { PreviousRecord(); }));
    connect(AMButton3, &QPushButton::clicked, this, guarded([this] { NextRecord(); }));
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { Clear(); }));
    connect(AMButton6, &QPushButton::clicked, this, [this] { Unload(); });

    onEnter(cmbItems, [this] { cmbUnit->setFocus(); });
    onEnter(cmbUnit, [this] { txtQty->setFocus(); });
    onEnter(txtQty, [this] { cmbStatus->setFocus(); });
    onEnter(cmbStatus, [this] { txtRemark->setFocus(); });
    onEnter(txtRemark, [this] { GridEntery(); });
}

void GatePass::buildHeader(QWidget* parent) {
    auto* v = static_cast<QVBoxLayout*>(parent->layout());
    auto* dir = new QHBoxLayout;
    Option1 = new QRadioButton(kInward, parent);
    Option1->setObjectName("Option1");
    Option2 = new QRadioButton(kOutward, parent);
    Option2->setObjectName("Option2");
    dir->addWidget(Option1);
    dir->addWidget(Option2);
    dir->addStretch();
    v->addLayout(dir);

    auto* g = new QGridLayout;
    v->addLayout(g);
    txtSrNo = stores::textBox(parent, "txtSrNo");
    CmbType = stores::pickList(parent, "CmbType", 180);
    txtMainSr = stores::textBox(parent, "txtMainSr", true);
    txtMr = stores::textBox(parent, "txtMr", false, 220);
    CmbVenu = stores::pickList(parent, "CmbVenu", 220);
    CmbFor = stores::pickList(parent, "CmbFor", 180);
    CmbTo = editableList(parent, "CmbTo", 220);
    txtpriod = stores::textBox(parent, "txtpriod");
    txtpriod->setMaximumWidth(80);
    CmbPeriod = stores::pickList(parent, "CmbPeriod", 110);
    auto label = [&](const char* t, int r, int c) { g->addWidget(new QLabel(t, parent), r, c); };
    label("Sr No", 0, 0);
    g->addWidget(txtSrNo, 0, 1);
    label("Type", 0, 2);
    g->addWidget(CmbType, 0, 3);
    label("Main ID", 0, 4);
    g->addWidget(txtMainSr, 0, 5);
    label("Mr", 1, 0);
    g->addWidget(txtMr, 1, 1);
    label("Dept", 1, 2);
    g->addWidget(CmbVenu, 1, 3);
    label("For", 1, 4);
    g->addWidget(CmbFor, 1, 5);
    label("To", 2, 0);
    g->addWidget(CmbTo, 2, 1);
    label("Period", 2, 2);
    auto* period = new QHBoxLayout;
    period->addWidget(txtpriod);
    period->addWidget(CmbPeriod);
    g->addLayout(period, 2, 3);
}

void GatePass::buildLines(QWidget* parent) {
    auto* v = static_cast<QVBoxLayout*>(parent->layout());
    auto* g = new QGridLayout;
    v->addLayout(g);
    cmbItems = editableList(parent, "cmbItems", 300);
    cmbUnit = stores::pickList(parent, "cmbUnit", 110);
    txtQty = stores::textBox(parent, "txtQty");
    txtQty->setMaximumWidth(90);
    cmbStatus = stores::pickList(parent, "cmbStatus", 90);
    txtRemark = stores::textBox(parent, "txtRemark", false, 200);
    const char* captions[] = {"Particulars", "Unit", "Quantity", "Status", "Remarks"};
    QWidget* fields[] = {cmbItems, cmbUnit, txtQty, cmbStatus, txtRemark};
    for (int c = 0; c < 5; ++c) {
        g->addWidget(new QLabel(captions[c], parent), 0, c);
        g->addWidget(fields[c], 1, c);
    }
    auto* AMButton4 = new ui::AMButton("X", parent);
    AMButton4->setObjectName("AMButton4");
    g->addWidget(AMButton4, 1, 5);
    connect(AMButton4, &QPushButton::clicked, this, guarded([this] { DelRow(); }));

    makeGrid("FGrid", parent);
    // Six lines in sight: the grid scrolls from the seventh on.
    FGrid->setMinimumWidth(680);
    FGrid->setFixedHeight(FGrid->horizontalHeader()->sizeHint().height() + 6 * FGrid->verticalHeader()->defaultSectionSize() +
                          2 * FGrid->frameWidth() + 2);
    v->addWidget(FGrid);
    // Taking a line out leaves silently when it fails.
    connect(FGrid, &ui::FlexGrid::DblClick, this, [this] {
        if (state_->EditMode == 1) return info("Can not Edit Row");
        try {
            EditSelRow();
        } catch (const std::exception&) {
        }
    });
}

void GatePass::Form_Load() {
    setCaption("Gatepass");
    Clear();
    if (core::session().RightViewOnly) stores::paintViewOnly(this);
}

void GatePass::Clear() {
    ClearSub();
    cmdSAVE->setEnabled(true);
    GenID();
}

void GatePass::fillFixedLists() {
    const std::pair<QComboBox*, QStringList> lists[] = {
        {CmbType, {"Returnable", "NON Returnable"}},
        {CmbFor, {"Repariing", "Changing", "Other"}},
        {CmbPeriod, {"HOURS", "DAYS", "WEEK", "MONTH", "YEAR"}},
        {cmbStatus, {"NEW", "OLD"}},
    };
    for (const auto& [c, entries] : lists) {
        c->clear();
        c->addItems(entries);
        c->setCurrentIndex(-1);
    }
}

void GatePass::ClearSub() {
    for (QLineEdit* b : {txtSrNo, txtpriod, txtMr, txtQty, txtRemark, txtComments}) b->clear();
    core::FillCombo(this, "CmbVenu", "str_clients", "CName", 0, " where Dsable= 0");
    core::FillCombo(this, "CmbTo", "str_clients", "CName", 0, " where Dsable= 0");
    core::FillCombo(this, "cmbUnit", "str_itmunits", "ItmUnit", 0, " where Dsable= 0");
    for (QComboBox* c : {CmbVenu, CmbTo, cmbUnit}) c->setCurrentIndex(-1);
    CmbTo->setCurrentText(QString());
    fillFixedLists();
    GridHead();
    LdSelStrItems();
    ui::clearOptions({Option1, Option2});
}

QString GatePass::direction() const { return Option1->isChecked() ? kInward : kOutward; }

void GatePass::GenID() {
    if (!Option1->isChecked()) Option2->setChecked(true);
    txtSrNo->setText(QString::number(stores::NextGatePassNo(direction())));
    txtMainSr->setText(QString::number(stores::NextGatePassSerial()));
}

void GatePass::LdSelStrItems() {
    cmbItems->clear();
    cmbItems->addItems(stores::GatePassItems());
    cmbItems->setCurrentIndex(-1);
    cmbItems->setCurrentText(QString());
}

void GatePass::GridHead() {
    FGrid->setHeadings({{"Sr #", 700, ui::FlexGrid::flexAlignCenterCenter},
                        {"PARTICULARS", 4000, ui::FlexGrid::flexAlignLeftCenter},
                        {"UNIT", 1100, ui::FlexGrid::flexAlignLeftCenter},
                        {"QTY", 1100, ui::FlexGrid::flexAlignLeftCenter},
                        {"STATUS", 1100, ui::FlexGrid::flexAlignLeftCenter},
                        {"REMARKS", 2000, ui::FlexGrid::flexAlignLeftCenter}});
    state_->LineCount = state_->EditRowNo = state_->EditMode = 0;
}

void GatePass::showLine(int row) {
    FGrid->setTextMatrix(row, 0, QString::number(row));
    FGrid->setTextMatrix(row, 1, ui::ComboText(cmbItems));
    FGrid->setTextMatrix(row, 2, ui::ComboText(cmbUnit));
    FGrid->setTextMatrix(row, 3, txtQty->text());
    FGrid->setTextMatrix(row, 4, ui::ComboText(cmbStatus));
    FGrid->setTextMatrix(row, 5, txtRemark->text());
}

void GatePass::GridEntery() {
    if (txtRemark->text().isEmpty()) txtRemark->setText("-");
    if (ui::ComboText(cmbItems).isEmpty() || ui::ComboText(cmbUnit).isEmpty() || txtQty->text().isEmpty() ||
        ui::ComboText(cmbStatus).isEmpty() || txtRemark->text().isEmpty())
        return info("Can not add row");
    if (state_->EditMode == 0) Add2Grid();
    else AddEditedRow();
    sys::Beep(350, 60);
    if (state_->LineCount > 6) {
        // The new row counts in the scroll range before the line down, so the newest line stays in sight.
        FGrid->doItemsLayout();
        FGrid->ScrollDown();
    }
    cmbItems->setFocus();
}

void GatePass::Add2Grid() {
    state_->LineCount += 1;
    FGrid->setRows(state_->LineCount + 1);
    showLine(state_->LineCount);
}

void GatePass::AddEditedRow() {
    showLine(state_->EditRowNo);
    state_->EditMode = 0;
}

void GatePass::EditSelRow() {
    const int row = FGrid->Row();
    if (row < 1 || row > state_->LineCount) return;  // the heading row
    state_->EditRowNo = row;
    showEntry(cmbItems, FGrid->TextMatrix(row, 1));
    showEntry(cmbUnit, FGrid->TextMatrix(row, 2));
    txtQty->setText(FGrid->TextMatrix(row, 3));
    showEntry(cmbStatus, FGrid->TextMatrix(row, 4));
    txtRemark->setText(FGrid->TextMatrix(row, 5));
    for (int c = 1; c <= 5; ++c) FGrid->setTextMatrix(row, c, QString());
    state_->EditMode = 1;
}

void GatePass::DelRow() {
    if (state_->EditMode == 0) return info("Select Row Firstly");
    if (state_->LineCount <= 1) {
        GridHead();
    } else {
        FGrid->RemoveItem(state_->EditRowNo);
        state_->LineCount -= 1;
        state_->EditMode = 0;
        for (int r = 1; r <= state_->LineCount; ++r) FGrid->setTextMatrix(r, 0, QString::number(r));
    }
    sys::Beep(500, 60);
}

void GatePass::cmdSAVE_Click() {
    if (core::session().RightViewOnly) {
        ui::MsgBox("You have view only rights", ui::vbCritical, "Norvex");
        return;
    }
    if (state_->LineCount < 1 || state_->EditMode == 1) return info("Nothing to Save");
    if (!Option1->isChecked() && !Option2->isChecked()) return info("Select Gatepass type");
    if (txtComments->text().isEmpty()) txtComments->setText("-");
    GenID();

    stores::GatePassHeader h;
    h.mainSerial = txtMainSr->text().toLongLong();
    h.passNo = txtSrNo->text().toLongLong();
    h.direction = direction();
    h.returnable = ui::ComboText(CmbType);
    h.person = txtMr->text();
    h.department = ui::ComboText(CmbVenu);
    h.purpose = ui::ComboText(CmbFor);
    h.destination = ui::ComboText(CmbTo);
    h.period = txtpriod->text();
    h.periodUnit = ui::ComboText(CmbPeriod);
    h.comments = txtComments->text();
    QList<stores::GatePassLine> lines;
    for (int r = 1; r <= state_->LineCount; ++r) {
        stores::GatePassLine l;
        for (int c = 1; c <= 5; ++c) l << FGrid->TextMatrix(r, c);
        lines << l;
    }
    stores::SaveGatePass(h, lines, core::session().CurUser, core::session().CurLoginTo);
    core::MsgSaved();
    Clear();
}

void GatePass::FndNavMain(const QVariant& key) {
    // Each step runs on when the one before it failed.
    auto step = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception&) {
        }
    };
    cmdSAVE->setEnabled(false);
    step([this] { ClearSub(); });
    step([this] { GridHead(); });
    step([&] {
        const auto h = stores::FindGatePass(key.toDouble());
        if (!h) return;
        txtSrNo->setText(QString::number(h->passNo));
        txtpriod->setText(h->period);
        txtMr->setText(h->person);
        showEntry(CmbVenu, h->department);
        showEntry(CmbTo, h->destination);
        showEntry(CmbType, h->returnable);
        showEntry(CmbFor, h->purpose);
        showEntry(CmbPeriod, h->periodUnit);
        txtComments->setText(h->comments);
        if (h->direction == kOutward) Option2->setChecked(true);
        else Option1->setChecked(true);
    });
    step([this] { AddGridRows(rt::Val(txtMainSr->text())); });
}

void GatePass::AddGridRows(double mainSerial) {
    const QList<stores::GatePassLine> lines = stores::GatePassLines(mainSerial);
    FGrid->setRows(int(lines.size()) + 1);
    for (int r = 1; r <= lines.size(); ++r) {
        FGrid->setTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c <= 5; ++c) FGrid->setTextMatrix(r, c, lines[r - 1].value(c - 1));
    }
    state_->LineCount = FGrid->Rows() - 1;
}

void GatePass::PreviousRecord() { Step(true); }
void GatePass::NextRecord() { Step(false); }

void GatePass::Step(bool previous) {
    const QString shown = txtMainSr->text().trimmed();
    std::optional<double> from;
    if (!shown.isEmpty() && shown != "-1" && rt::IsNumeric(shown)) from = rt::Val(shown);
    double key = 0;
    try {
        key = previous ? stores::PreviousGatePass(from) : stores::NextGatePass(from);
    } catch (const std::exception&) {
        // A failed step shows the table's end it was heading from, and loads nothing.
        try {
            txtMainSr->setText(QString::number(qlonglong(previous ? stores::PreviousGatePass(std::nullopt)
                                                                  : stores::NextGatePass(std::nullopt))));
        } catch (const std::exception&) {
        }
        return;
    }
    txtMainSr->setText(QString::number(qlonglong(key)));
    FndNavMain(key);
}
