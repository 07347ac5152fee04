#include "masters/Locations.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TickDelegate.h"



// ---- the form ----

using namespace masters;

namespace {

const QString kUnticked = ui::TickDelegate::Unticked();
const QString kTicked = ui::TickDelegate::Ticked();

}  // namespace

Locations::Locations(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName("frmLocations");
    setCloseOnEsc(false);
    setGradient(false);

    auto* outer = new QVBoxLayout(body());
    auto* title = new QLabel("LOCATIONS", body());
    title->setObjectName("lblTitle");
    QFont tf = title->font();
    tf.setPointSize(16);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    outer->addWidget(title);

    auto* top = new QHBoxLayout();
    outer->addLayout(top);
    auto* fields = new QGridLayout();
    top->addLayout(fields);
    int row = 0;
    auto box = [&](const char* name, const QString& label, int maxLength) {
        auto* l = new QLabel(label, body());
        auto* b = new QLineEdit(body());
        b->setObjectName(name);
        if (maxLength > 0) b->setMaxLength(maxLength);
        fields->addWidget(l, row, 0);
        fields->addWidget(b, row, 1);
        ++row;
        return b;
    };
    // The key box is only shown; a length limit would cut a large key short.
    txtSrID = box("txtSrID", "ID", 0);
    txtSrID->setReadOnly(true);
    txtSrID->setFocusPolicy(Qt::NoFocus);
    txtAcName = box("txtAcName", "Account Name", 40);
    txtPhone = box("txtPhone", "Phone", 10);
    lblAcType = new QLabel("Type", body());
    lblAcType->setObjectName("lblAcType");
    CmbAcType = new QComboBox(body());
    CmbAcType->setObjectName("CmbAcType");
    fields->addWidget(lblAcType, row, 0);
    fields->addWidget(CmbAcType, row, 1);
    lblAcType->hide();
    CmbAcType->hide();

    frmMerger = new QGroupBox("Merger", body());
    frmMerger->setObjectName("frmMerger");
    auto* merge = new QGridLayout(frmMerger);
    merge->addWidget(new QLabel("New Name", frmMerger), 0, 0);
    txtMergeIn = new QLineEdit(frmMerger);
    txtMergeIn->setObjectName("txtMergeIn");
    txtMergeIn->setMaxLength(40);
    merge->addWidget(txtMergeIn, 0, 1);
    cmdMerge = new QPushButton("Merge", frmMerger);
    cmdMerge->setObjectName("cmdMerge");
    merge->addWidget(cmdMerge, 1, 1);
    lblWait = new QLabel("Please Wait", frmMerger);
    lblWait->setObjectName("lblWait");
    lblWait->hide();
    merge->addWidget(lblWait, 2, 0, 1, 2);
    top->addWidget(frmMerger);
    top->addStretch(1);

    makeGrid();
    FGrid->setItemDelegateForColumn(TickCol, new ui::TickDelegate(FGrid));
    outer->addWidget(FGrid, 1);

    addButton(1, "SAVE");
    addButton(0, "CLEAR");
    addButton(2, "EXIT");

    onEnter(txtAcName, [this] { Search(); });
    connect(FGrid, &ui::FlexGrid::Click, this, guarded([this] {
                FGrid->setCol(TickCol);
                ToggleTick(FGrid->Row());
            }));
    connect(cmdMerge, &QPushButton::clicked, this, guarded([this] { Merge(); }));
}

void Locations::Form_Load() {
    setCaption("Clients / Depts / Purchaser Entery");
    Clear();
}

void Locations::Form_Activate() { raise(); }

void Locations::AMButton_Click(int Index) {
    switch (Index) {
    case 0: Clear(); break;
    case 1: SaveLocation(); break;
    case 2: Unload(); break;
    default: break;
    }
}

void Locations::Clear() {
    CmbAcType->clear();
    CmbAcType->addItem("Dept");
    CmbAcType->setCurrentIndex(0);
    FillGird(QString());
    txtAcName->clear();
    txtPhone->clear();
    CmbAcType->setCurrentIndex(-1);
    GenID();
    txtMergeIn->clear();
}

void Locations::GenID() {
    txtSrID->clear();
    txtSrID->setText(QString::number(NextLocationID()));
}

void Locations::GridHead() {
    using G = ui::FlexGrid;
    FGrid->setHeadings({{"Sr #", 500, G::flexAlignCenterCenter},
                        {"AutoID", 2000, G::flexAlignLeftCenter},
                        {"CName", 3000, G::flexAlignLeftCenter},
                        {"Ph", 1000, G::flexAlignLeftTop},
                        {"SEL", 500, G::flexAlignCenterCenter}});
    TickCol = 4;
}

void Locations::FillGird(const QString& nameLike) {
    GridHead();
    try {
        const std::vector<Location> rows = ListLocations(nameLike);
        int n = 0;
        for (const Location& l : rows) {
            ++n;
            FGrid->setRows(n + 1);
            FGrid->setTextMatrix(n, 0, QString::number(n));
            FGrid->setTextMatrix(n, 1, l.id);
            FGrid->setTextMatrix(n, 2, l.name);
            FGrid->setTextMatrix(n, 3, l.phone);
            FGrid->setTextMatrix(n, TickCol, kUnticked);
        }
    } catch (const std::exception& e) {
        showError(e);
    }
}

void Locations::Search() {
    FillGird(data::LikeContains(txtAcName->text().toUpper()));
}

void Locations::ToggleTick(int row) {
    if (row < 1 || row >= FGrid->Rows()) return;
    if (FGrid->TextMatrix(row, TickCol) == kUnticked) {
        FGrid->setTextMatrix(row, TickCol, kTicked);
        FGrid->setCellBackColor(row, TickCol, QColor(255, 255, 255));
    } else {
        FGrid->setTextMatrix(row, TickCol, kUnticked);
        FGrid->setCellBackColor(row, TickCol, QColor(128, 255, 255));
    }
    FGrid->setRow(row);
    FGrid->setCol(TickCol);
}

void Locations::SaveLocation() {
    if (!core::MsgSave()) return;
    const QString name = txtAcName->text();
    try {
        GenID();
        InsertLocation(txtSrID->text().toLongLong(), name, txtPhone->text(), core::session().CurUser, core::session().CurLoginTo);
    } catch (const std::exception& e) {
        return showError(e);
    }
    ui::MsgBox("Record is Saved", ui::vbOKOnly | ui::vbInformation, "Velkor");
    core::cEvent("New Client - " + core::session().CurLoginTo + " - " + name);
    Clear();
}

void Locations::ShowStep(const QString& caption) {
    lblWait->setText(caption);
    lblWait->repaint();
}

void Locations::Merge() {
    const QString target = txtMergeIn->text();
    // An empty name would blank the department of every merged document.
    if (rt::Trim(target).isEmpty()) {
        ui::MsgBox("Please enter the New Name", ui::vbOKOnly | ui::vbInformation, "Velkor");
        return;
    }
    QStringList merged;
    for (int r = 1; r < FGrid->Rows(); ++r)
        if (FGrid->TextMatrix(r, TickCol) == kTicked) merged << FGrid->TextMatrix(r, 2);

    lblWait->setText("Please Wait");
    lblWait->show();
    lblWait->repaint();
    try {
        MergeLocations(target, merged, [this](const QString& caption) { ShowStep(caption); });
    } catch (const LocationMergeError& e) {
        lblWait->hide();
        ui::MsgBox("Error " + QString::number(e.number()) + " (" + e.description() + ") in procedure " +
                   e.procedure() + " of Form frmLocations");
        return;
    }
    lblWait->hide();
    ui::MsgBox("Updated");
    Clear();
}
