#include "stores/reports/StoreRepairTool.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/ErrorHandler.h"
#include "core/services/Lookups.h"
#include "core/startup/Session.h"
#include "stores/common/StoreStock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StockRecount.h"
#include "stores/common/StoreFormKit.h"
#include "stores/reports/AverageStore.h"
#include "stores/reports/ItemLinks.h"

namespace {
const QString kForm = QStringLiteral("STRTEMUPD");

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new ui::AMButton(caption, parent);
    b->setObjectName(name);
    return b;
}
QLabel* label(QWidget* parent, const char* name, const QString& caption = QString()) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}
QString storeUpper() { return core::session().CurLoginTo.toUpper(); }
}  // namespace

StoreRepairTool::StoreRepairTool(QWidget* parent) : ui::FormBase(parent) {
    setObjectName(kForm);
    setEnterMovesFocus(false);
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    txtitmcode = stores::textBox(this, "txtitmcode");
    txtItem = stores::textBox(this, "txtItem", false, 260);
    g->addWidget(label(this, "Label2", "Item Code"), 0, 0);
    g->addWidget(txtitmcode, 0, 1);
    g->addWidget(txtItem, 0, 2, 1, 3);
    auto* Command1 = button(this, "Command1", "Update");
    auto* Command2 = button(this, "Command2", "Update All");
    auto* Command3 = button(this, "Command3", "LG+STK");
    auto* Command4 = button(this, "Command4", "LD");
    g->addWidget(Command1, 1, 1);
    g->addWidget(Command2, 1, 2);
    g->addWidget(Command3, 1, 3);
    g->addWidget(Command4, 1, 4);

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    auto* fg = new QGridLayout(Frame1);
    txOldOp = stores::textBox(Frame1, "txOldOp");
    txtNewOp = stores::textBox(Frame1, "txtNewOp");
    auto* Command5 = button(Frame1, "Command5", "Update");
    fg->addWidget(label(Frame1, "Label3", "Opening"), 0, 0);
    fg->addWidget(label(Frame1, "Label4", "New Op"), 0, 1);
    fg->addWidget(txOldOp, 1, 0);
    fg->addWidget(txtNewOp, 1, 1);
    fg->addWidget(Command5, 1, 2);
    g->addWidget(Frame1, 2, 0, 1, 5);

    Label5 = label(this, "Label5", "New Name");
    txtitemnew = stores::textBox(this, "txtitemnew", false, 260);
    auto* Command6 = button(this, "Command6", "Update");
    g->addWidget(Label5, 3, 0);
    g->addWidget(txtitemnew, 3, 1, 1, 3);
    g->addWidget(Command6, 3, 4);
    lblstatus = label(this, "lblstatus");
    Label1 = label(this, "Label1");
    v->addWidget(lblstatus);
    v->addWidget(Label1);
    setFixedSize(620, 280);

    connect(txtitmcode, &QLineEdit::textChanged, this, [this] { txtItem->clear(); });
    onEnter(txtitmcode, [this] { LoadItem(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { CheckSrNos(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
}

void StoreRepairTool::setVisible(bool visible) {
    // A year closed for entry: the message, and the window goes before it is ever shown.
    if (visible && !isLoaded()) Load();
    if (visible && refused_) {
        close();
        return;
    }
    ui::FormBase::setVisible(visible);
}

void StoreRepairTool::Form_Load() {
    if (core::session().YearOpen == 0) {
        ui::MsgBox("Can not Update in Backup", ui::vbInformation, "Velkor");
        refused_ = true;
        return;
    }
    txtitmcode->clear();
    setCaption("Update");
    Label1->clear();
    Clear();
}

void StoreRepairTool::Clear() {
    lblstatus->clear();
    txtNewOp->clear();
    txOldOp->setText("N");
}

bool StoreRepairTool::itemLoaded() const { return !txtItem->text().isEmpty() && txtItem->text() != "0"; }

void StoreRepairTool::LoadItem() {
    run([this] {
        Clear();
        const QString cond = " where ucase(StRType) = ? and ItmCod = ?";
        const QVariantList params{storeUpper(), txtitmcode->text()};
        txtItem->setText(core::FndValue("ItmDES", "str_subitems", cond, params));
        txOldOp->setText(core::FndValue("opStk", "str_subitems", cond, params));
        txtitemnew->setText(txtItem->text());
    });
}

void StoreRepairTool::Command1_Click() {
    if (txtItem->text().isEmpty()) {
        ui::MsgBox("Select Code ", ui::vbInformation);
        return;
    }
    stores::UpdStock(txtitmcode->text(), 0, "P");
    ui::MsgBox("Done");
}

void StoreRepairTool::Command2_Click() {
    core::Proc p("Command2_Click", kForm, core::OwnerKind::Form);
    const bool done = p.run([&] {
        p.at(10);
        Label1->setText("0");
        QCoreApplication::processEvents();
        p.at(20);
        stores::RecountStore(core::session().CurLoginTo);
        Label1->setText(QString::number(stores::StoreItemCount(storeUpper())));
    });
    if (!done) return;
    CheckSrNos();
    ui::MsgBox("Done");
}

void StoreRepairTool::Command3_Click() {
    if (txtItem->text().isEmpty()) {
        ui::MsgBox("Select Code ", ui::vbInformation);
        return;
    }
    const bool done = run([this] {
        Label5->setText("0");
        const QString code = txtitmcode->text();
        const int rows = stores::StoreRowsOfCode(storeUpper(), code);
        stores::RepairLineDescriptions(storeUpper(), code);
        Label5->setText(QString::number(rows));
        ui::MsgBox("Done");
    });
    if (done) Command1_Click();
}

void StoreRepairTool::CheckSrNos() {
    run([this] {
        Label1->setText("0");
        Label1->setText(QString::number(stores::MarkStoreLinks(core::session().CurLoginTo)));
        ui::MsgBox("Done");
    });
}

void StoreRepairTool::Command5_Click() {
    if (!itemLoaded()) {
        ui::MsgBox("Select Code ", ui::vbInformation);
        return;
    }
    if (!stores::isPlainNumber(txtNewOp->text().trimmed())) {
        ui::MsgBox("Invalid Entery", ui::vbInformation, "Velkor");
        return;
    }
    run([this] {
        const QString code = txtitmcode->text();
        stores::SetOpeningStock(storeUpper(), code, txtNewOp->text().trimmed().toDouble(),
                                "OP Update --> " + code + " - " + txtItem->text() + " From " + txOldOp->text() +
                                    " -- > " + txtNewOp->text() + " - " + storeUpper());
        ui::MsgBox("Record is Updated", ui::vbInformation, "Velkor");
        Clear();
        txtitmcode->setFocus();
        txtitmcode->clear();
        txtItem->clear();
    });
}

void StoreRepairTool::Command6_Click() {
    if (!itemLoaded()) {
        ui::MsgBox("Select Code ", ui::vbInformation);
        return;
    }
    if (txtitemnew->text().trimmed().isEmpty()) {
        ui::MsgBox("Invalid Entery", ui::vbInformation, "Velkor");
        return;
    }
    core::Proc p("Command6_Click", kForm, core::OwnerKind::Form);
    p.runShort([&] {
        lblstatus->setText("Please wait....");
        const QString code = txtitmcode->text(), newName = txtitemnew->text();
        stores::RenameItem(code, newName, "Item Updated " + txtItem->text() + " --> " + newName + " --> " + code);
        ui::MsgBox("Updated");
        Clear();
    });
}
