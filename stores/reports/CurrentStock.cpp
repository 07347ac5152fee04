#include "stores/reports/CurrentStock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/ListExport.h"
#include "core/services/Lists.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/startup/Session.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "reports/stores/GeneralStore.h"
#include "stores/common/StoreFormKit.h"
#include "stores/general/MainItemStore.h"
#include "stores/reports/StoreReportStore.h"

namespace {
using stores::editableList;
void empty(QComboBox* c) {
    c->clear();
    c->clearEditText();
}
QPushButton* amButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new ui::AMButton(caption, parent);
    b->setObjectName(name);
    return b;
}
}  // namespace

CurrentStock::CurrentStock(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("STR_RPT_CURSTK");
    setFrameFill(true);
    setEnterMovesFocus(false);
    auto* v = new QVBoxLayout(body());
    auto* Frame2 = new QWidget(body());
    Frame2->setObjectName("Frame2");
    auto* g = new QGridLayout(Frame2);
    g->setContentsMargins(0, 0, 0, 0);
    CmbStore = editableList(Frame2, "CmbStore");
    CmbItmType = editableList(Frame2, "CmbItmType");
    cmbItems = editableList(Frame2, "cmbItems", 280);
    txtitmcode = stores::textBox(Frame2, "txtitmcode");
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Store", CmbStore}, {"Item Head", CmbItmType}, {"Item Name", cmbItems}, {"Item Code", txtitmcode}};
    int col = 0;
    for (const auto& [caption, w] : boxes) {
        g->addWidget(new QLabel(caption, Frame2), 0, col);
        g->addWidget(w, 1, col++);
    }
    chkShowDetail = new QCheckBox("Show Detail Avg", Frame2);
    chkShowDetail->setObjectName("chkShowDetail");
    g->addWidget(chkShowDetail, 1, col++);
    auto* buttons = new QHBoxLayout;
    cmdSAVE->setText("Show Report");
    auto* AMButton1 = amButton(Frame2, "AMButton1", "Clear");
    auto* AMButton2 = amButton(Frame2, "AMButton2", "Store Demand");
    auto* cmdStockDateWise = amButton(Frame2, "cmdStockDateWise", "Stock Date Wise");
    auto* Command1 = new QPushButton("Export ot Excel", Frame2);
    Command1->setObjectName("Command1");
    for (QWidget* b : {static_cast<QWidget*>(cmdSAVE), static_cast<QWidget*>(AMButton1), static_cast<QWidget*>(AMButton2),
                       static_cast<QWidget*>(cmdStockDateWise), static_cast<QWidget*>(Command1)})
        buttons->addWidget(b);
    buttons->addStretch(1);
    g->addLayout(buttons, 2, 0, 1, col);
    v->addWidget(Frame2);
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    v->addWidget(CRViewer1, 1);
    resize(1200, 720);

    auto clearTypes = [this] {
        empty(CmbItmType);
        empty(cmbItems);
    };
    stores::onListChange(CmbStore, this, clearTypes);
    stores::onListChange(CmbItmType, this, [this] { empty(cmbItems); });
    onEnter(CmbStore, [this] {
        core::FillCombo(this, "CmbItmType", "str_itemtypes", "Hname", 0, " where Dsable= 0");
        CmbItmType->addItem(QString());
        CmbItmType->setCurrentIndex(-1);
    });
    onEnter(CmbItmType, [this] {
        LdSelStrItems();
        cmbItems->setFocus();
    });
    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { ClearFilters(); }));
    connect(AMButton2, &QPushButton::clicked, this, guarded([] { ui::FormRegistry::open("STR_RPT_MinStk"); }));
    connect(cmdStockDateWise, &QPushButton::clicked, this, guarded([] {
                const QString form = QStringLiteral("STR_RPT_CurStockDateWise");
                if (ui::FormRegistry::has(form)) ui::FormRegistry::open(form);
                else core::tellFormNotAvailable(form);
            }));
    connect(Command1, &QPushButton::clicked, this, guarded([this] { Export(); }));
}

CurrentStock::~CurrentStock() { CRViewer1->setReportSource(nullptr); }

void CurrentStock::Form_Load() {
    run([this] {
        setCaption("Cuurent Stock Report");
        core::FillCombo(this, "CmbStore", "loginto", "vENU", 0, " where Dsable= 0 and VnuType='Store'");
        CmbStore->addItem(stores::kAllStores);
        txtitmcode->clear();
        CmbStore->setEditText(core::session().CurLoginTo);
    });
}

void CurrentStock::cmdSAVE_Click() {
    if (chkShowDetail->isChecked()) ShowRptAvg();
    else ShowRpt();
}

stores::StockChoice CurrentStock::choice() const {
    stores::StockChoice c;
    c.store = ui::ComboText(CmbStore);
    c.type = ui::ComboText(CmbItmType);
    c.typePicked = CmbItmType->currentIndex() != -1 && !c.type.isEmpty();
    c.item = ui::ComboText(cmbItems);
    c.code = txtitmcode->text();
    return c;
}

QString CurrentStock::title() const {
    const stores::StockChoice c = choice();
    QString t = c.store + " - Current Stock Report";
    for (const QString& part : {c.type, c.item, c.code})
        if (!part.isEmpty()) t += " --> " + part;
    return t;
}

void CurrentStock::ShowRpt(const QString&) {
    run([this] {
        const QString t = title();
        report::RowSet rows = stores::CurrentStockRows(choice());
        setCaption(t);
        report::showList(CRViewer1, report::sharedDocument(reports::kStR_CurStock), std::move(rows),
                         " ** " + core::session().CurFYear + " ** " + t);
    });
}

void CurrentStock::ShowRptAvg() {
    run([this] {
        const stores::StockChoice c = choice();
        // Only a picked head narrows the detail, so only a picked head goes into its title.
        QString t = c.store + " - Current Stock Report";
        for (const QString& part : {c.typePicked ? c.type : QString(), c.item, c.code})
            if (!part.isEmpty()) t += " --> " + part;
        report::RowSet rows = stores::CurrentStockDetailRows(c);
        setCaption(t);
        report::showList(CRViewer1, report::sharedDocument(reports::kStR_CurStockDetail), std::move(rows),
                         " ** " + core::session().CurFYear + " ** " + t);
    });
}

void CurrentStock::LdSelStrItems() {
    run([this] {
        cmbItems->clear();
        cmbItems->addItems(stores::StoreItemsOfMainType(ui::ComboText(CmbItmType), ui::ComboText(CmbStore)));
        cmbItems->addItem(QString());
        cmbItems->setCurrentIndex(-1);
    });
}

void CurrentStock::ClearFilters() {
    CmbStore->setCurrentIndex(-1);
    CmbStore->setEditText(QString());
    empty(CmbItmType);
    empty(cmbItems);
    txtitmcode->clear();
}

void CurrentStock::Export() {
    core::ExportShownList(report::sharedDocument(reports::kStR_CurStock),
                          "StockReport " + core::session().CurLoginTo + ".xlsx");
}
