#include "stores/surgical/CurrentStockReport.h"

#include <QVBoxLayout>

#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "reports/stores/SurgicalStore.h"
#include "stores/surgical/SurgicalReportStore.h"

CurrentStockReport::CurrentStockReport(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Rpt_Srg_Curr_Stock");
    setFrameFill(true);
    auto* outer = new QVBoxLayout(body());
    cmdSAVE->setText("Show Report");
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    outer->addWidget(CRViewer1, 1);
    resize(1000, 700);
}

CurrentStockReport::~CurrentStockReport() { CRViewer1->setReportSource(nullptr); }

void CurrentStockReport::Form_Load() { setCaption("Current Stock"); }

void CurrentStockReport::PrintRpt() {
    try {
        const QString title = "Surgical Store - Current Stock Report";
        setCaption(title);
        report::showList(CRViewer1, report::sharedDocument(reports::kSrg_CurStock), surgical::CurrentStockRows(),
                         title);
    } catch (const std::exception& e) {
        ui::FormBase::showError(e);
    }
}
