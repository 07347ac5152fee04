#include "stores/reports/MinimumStock.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/startup/Session.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "reports/stores/GeneralStore.h"
#include "stores/reports/StoreReportStore.h"

MinimumStock::MinimumStock(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("STR_RPT_MinStk");
    setFrameFill(true);
    auto* v = new QVBoxLayout(body());
    auto* row = new QHBoxLayout;
    Check1 = new QCheckBox("Show All Min Stock", body());
    Check1->setObjectName("Check1");
    auto* AMButton2 = new ui::AMButton("Show Report", body());
    AMButton2->setObjectName("AMButton2");
    row->addWidget(Check1);
    row->addWidget(AMButton2);
    row->addStretch(1);
    v->addLayout(row);
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    v->addWidget(CRViewer1, 1);
    resize(1000, 700);
    connect(AMButton2, &QPushButton::clicked, this, [this] { ShowRpt(); });
}

MinimumStock::~MinimumStock() { CRViewer1->setReportSource(nullptr); }

void MinimumStock::Form_Load() {
    run([this] {
        setCaption("Store Demand");
        ShowRpt();
    });
}

void MinimumStock::ShowRpt(const QString&) {
    run([this] {
        const QString u = core::session().CurLoginTo.toUpper();
        const bool all = Check1->isChecked();
        const QString t = all ? u + " - Demand ( ALL ITEMS )" : u + " - Demand ";
        report::RowSet rows = stores::MinimumStockRows(u, all);
        setCaption(t);
        report::showList(CRViewer1, report::sharedDocument(reports::kSTR_MinStk), std::move(rows), t);
    });
}
