#include "stores/reports/StoreLedger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "core/services/Lookups.h"
#include "core/startup/Session.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "reports/stores/GeneralStore.h"
#include "stores/common/StoreFormKit.h"
#include "stores/reports/ItemLinks.h"
#include "stores/reports/StoreReportStore.h"

StoreLedger::StoreLedger(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("RPT_STR_Ledger");
    setFrameFill(true);
    setEnterMovesFocus(false);
    auto* v = new QVBoxLayout(body());
    auto* g = new QGridLayout;
    v->addLayout(g);
    CmbItemType = stores::editableList(body(), "CmbItemType");
    cmbItems = stores::editableList(body(), "cmbItems", 300);
    txtItemCode = stores::textBox(body(), "txtItemCode");
    chkAverage = new QCheckBox("Show Average Weight", body());
    chkAverage->setObjectName("chkAverage");
    lblstatus = new QLabel(body());
    lblstatus->setObjectName("lblstatus");
    auto* Label1 = new QLabel("Item Type", body());
    Label1->setObjectName("Label1");
    auto* Label9 = new QLabel("Item Code", body());
    Label9->setObjectName("Label9");
    g->addWidget(Label1, 0, 0);
    g->addWidget(CmbItemType, 0, 1);
    g->addWidget(cmbItems, 0, 2);
    g->addWidget(Label9, 0, 3);
    g->addWidget(txtItemCode, 0, 4);
    g->addWidget(chkAverage, 0, 5);
    g->addWidget(cmdSAVE, 0, 6);
    g->addWidget(lblstatus, 1, 0, 1, 7);
    cmdSAVE->setText("Show Ledger");
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    v->addWidget(CRViewer1, 1);
    resize(1100, 700);

    stores::onListChange(CmbItemType, this, [this] { CmbItemType_Change(); });
    stores::onListChange(cmbItems, this, [this] { txtItemCode->clear(); });
    // A code typed takes the place of a picked item; errors here are ignored.
    connect(txtItemCode, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.isEmpty()) {
            const QSignalBlocker quiet(cmbItems);
            cmbItems->setCurrentIndex(-1);
            cmbItems->setEditText(QString());
        }
    });
    onEnter(CmbItemType, [this] {
        LdSelStrItems();
        cmbItems->setFocus();
    });
    onEnter(cmbItems, [this] { ShowRpt(); });
    onEnter(txtItemCode, [this] { ShowRpt(); });
}

StoreLedger::~StoreLedger() { CRViewer1->setReportSource(nullptr); }

void StoreLedger::Form_Load() {
    run([this] {
        setCaption("Ledger - " + core::session().CurLoginTo);
        core::FillCombo(this, "CmbItemType", "str_itemtypes", "Hname", 0, " where Dsable= 0");
        txtItemCode->clear();
        lblstatus->clear();
    });
}

void StoreLedger::CmbItemType_Change() {
    cmbItems->clear();
    cmbItems->setEditText(QString());
}

void StoreLedger::LdSelStrItems() {
    run([this] {
        cmbItems->clear();
        cmbItems->addItems(stores::StoreItemNamesOfType(ui::ComboText(CmbItemType), core::session().CurLoginTo));

        cmbItems->setCurrentIndex(-1);
    });
}

void StoreLedger::UpdateSrNos() {
    lblstatus->setText("Please Wait");
    QString code = txtItemCode->text();
    if (code.isEmpty())
        code = core::FndValue("ItmCod", "str_subitems", " where ItmDES = ? and ItmType = ?",
                              {ui::ComboText(cmbItems), ui::ComboText(CmbItemType)});
    stores::RelinkItemCode(code);
    lblstatus->clear();
}

void StoreLedger::ShowRpt() {
    if (txtItemCode->text().isEmpty() && ui::ComboText(cmbItems).isEmpty()) {
        ui::MsgBox("Enter Code or Select Item", ui::vbInformation, "Velkor");
        return;
    }
    run([this] {
        UpdateSrNos();
        report::RowSet rows = stores::LedgerRows(core::session().CurLoginTo.toUpper(), txtItemCode->text(),
                                                 ui::ComboText(cmbItems));
        report::Document* doc = &report::sharedDocument(reports::kSTR_Ledger);
        if (chkAverage->isChecked()) {
            if (!averageDoc_) averageDoc_ = report::openDocument(reports::kStr_LedgerAVG);
            doc = averageDoc_.get();
        }
        report::showList(CRViewer1, *doc, std::move(rows), " ** " + core::session().CurFYear + " ** ");
    });
}
