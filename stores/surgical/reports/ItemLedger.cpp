#include "stores/surgical/reports/ItemLedger.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/startup/Globals.h"
#include "stores/common/ItemFrame.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "platform/data/Transaction.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NumberBoxes.h"
#include "reports/stores/SurgicalStore.h"
#include "stores/surgical/reports/ItemLedgerStore.h"

namespace {

qint64 sessionId() { return qint64(core::session().SessionLogID); }

}  // namespace

ItemLedger::ItemLedger(QWidget* parent) : ui::FirstGenForm(parent, SaveButton | ExitButton) {
    setObjectName("Sg_Itm_Led");
    setFrameFill(true);
    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    auto* top = new QGridLayout;
    outer->addLayout(top);
    CmbItemType = new QComboBox(b);
    CmbItemType->setObjectName("CmbItemType");
    CmbItemType->setEditable(true);
    CmbItemType->setMinimumContentsLength(16);
    CmbDescption = new QComboBox(b);
    CmbDescption->setObjectName("CmbDescption");
    CmbDescption->setEditable(true);
    CmbDescption->setMinimumContentsLength(28);
    txtitmcode = new QLineEdit(b);
    txtitmcode->setObjectName("txtitmcode");
    txtitmcode->setMaximumWidth(90);
    top->addWidget(new QLabel("Item Type", b), 0, 0);
    top->addWidget(new QLabel("Descrition", b), 0, 1);
    top->addWidget(new QLabel("Code", b), 0, 2);
    top->addWidget(CmbItemType, 1, 0);
    top->addWidget(CmbDescption, 1, 1);
    top->addWidget(txtitmcode, 1, 2);
    top->setColumnStretch(3, 1);
    cmdSAVE->setText("Show Ledger");
    CRViewer1 = new report::ReportViewer(b);
    CRViewer1->setObjectName("CRViewer1");
    outer->addWidget(CRViewer1, 1);
    resize(1300, 700);

    connect(CmbItemType, &QComboBox::currentTextChanged, this, guarded([this] { CmbItemType_Change(); }));
    connect(CmbItemType, &QComboBox::activated, this, guarded([this] { CmbItemType_Change(); }));
    auto pick = guarded([this] { stores::FndItemByName(this, ui::ComboText(CmbDescption)); });
    connect(CmbDescption, &QComboBox::currentTextChanged, this, pick);
    connect(CmbDescption, &QComboBox::activated, this, pick);
}

ItemLedger::~ItemLedger() { CRViewer1->setReportSource(nullptr); }

void ItemLedger::Form_Load() {
    setCaption("Surgical Item Ledger");
    Clear();
}

void ItemLedger::Clear() {
    txtitmcode->clear();
    core::FillCombo(this, "CmbItemType", "b_medicinetype", "Item_Types", 1000, "");
}

void ItemLedger::CmbItemType_Change() {
    txtitmcode->clear();
    core::FillCombo(this, "CmbDescption", "items", "Item_Name", 1000, " where Item_Type=?", false,
                    {ui::ComboText(CmbItemType)});
}

void ItemLedger::ShowLedger() {
    // The ledger is of the item whose code the box holds: a text that is no code is refused naming it.
    if (ui::NumberRefused(txtitmcode, "Code", rt::kIntColumn, "Velkor")) return;
    try {
        BuildLedger();
    } catch (const std::exception& e) {
        ui::FormBase::showError(e);
        return;
    }
    PrintRpt();
}

// The session's rows of the item are rebuilt all or nothing: a failed step leaves the former ones.
void ItemLedger::BuildLedger() {
    data::Transaction t(core::MainConn);
    surgical::DeleteLedgerRows(sessionId(), txtitmcode->text());
    FndOpBalance();
    AddLedgerRows(surgical::kLedgerReceipts, "P");
    AddLedgerRows(surgical::kLedgerVouchers, "M");
    UpdBalance();
    t.commit();
}

void ItemLedger::FndOpBalance() {
    balance_ = 0;
    unit_.clear();
    surgical::FindOpeningStock(txtitmcode->text(), balance_, unit_);
}

void ItemLedger::AddLedgerRows(const QString& view, const QString& sign) {
    surgical::LedgerBuild b;
    b.session = sessionId();
    b.code = txtitmcode->text();
    b.type = ui::ComboText(CmbItemType);
    b.desc = ui::ComboText(CmbDescption);
    b.opening = balance_;
    b.unit = unit_;
    surgical::AddLedgerRows(b, view, sign);
}

void ItemLedger::UpdBalance() { surgical::NumberLedgerRows(sessionId(), txtitmcode->text(), balance_); }

void ItemLedger::PrintRpt() {
    try {
        const QString title = "Surgical Item Ledger - " + ui::ComboText(CmbDescption);
        setCaption(title);
        report::showList(CRViewer1, report::sharedDocument(reports::kSrg_LedgerItem),
                         surgical::LedgerRows(sessionId(), txtitmcode->text()), title);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e);
    }
}

void ItemLedger::cmdExit_Click() {
    if (core::MsgExit()) Unload();
}
