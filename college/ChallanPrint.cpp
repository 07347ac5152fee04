#include "college/ChallanPrint.h"

#include <QVBoxLayout>

#include "college/FeeStore.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "reports/college/FeeChallan.h"

ChallanPrint::ChallanPrint(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Clg_Rpt_Chalan");
    setFrameFill(true);
    auto* box = new QVBoxLayout(body());
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    box->addWidget(CRViewer1, 1);
    resize(1000, 680);
}

ChallanPrint::~ChallanPrint() { CRViewer1->setReportSource(nullptr); }

void ChallanPrint::Form_Activate() { raise(); }

void ChallanPrint::ShowRpt(const QString& number) {
    try {
        if (!doc_) doc_ = report::openDocument(reports::kClg_CHALAN);
        doc_->setDataSource(college::ChallanPrintRows(number));
        doc_->discardSavedData();
        doc_->setTitle(QString());
        CRViewer1->setReportSource(doc_.get());
        CRViewer1->setZoom(110);
        CRViewer1->viewReport();
    } catch (const std::exception& e) {
        showError(e);
    }
}
