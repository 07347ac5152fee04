#include "lab/samples/ReceptionWorksheet.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/services/ErrorHandler.h"
#include "lab/samples/SampleStore.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "reports/lab/ReceptionWorksheet.h"

namespace {
constexpr const char* kForm = "rpt_LabDept";
}

ReceptionWorksheet::ReceptionWorksheet(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    auto* top = new QVBoxLayout(body());
    top->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    top->addLayout(row);
    Label4 = ui::bannerLabel(body(), "Label4", "LAB RECPTION ");
    row->addWidget(Label4);
    row->addStretch(1);
    addButton(1, "Search", row);
    addButton(0, "CLEAR", row);
    addButton(2, "EXIT", row);
    ui::addRule(top, body());

    // Over the form, below the heading: the frame sizes it, not the layout.
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    ui::placeFittedViewer(this, CRViewer1, top);
    resize(1000, 650);
}

ReceptionWorksheet::~ReceptionWorksheet() { CRViewer1->setReportSource(nullptr); }

void ReceptionWorksheet::Form_Load() {
    setCaption("Lab Reception");
    Clear();
}

void ReceptionWorksheet::AMButton_Click(int Index) {
    if (Index == 0) Clear();
    if (Index == 2) Unload();
}

ReceptionWorksheet* ReceptionWorksheet::open() {
    return qobject_cast<ReceptionWorksheet*>(ui::FormRegistry::open(kForm));
}

void ReceptionWorksheet::ShowRpt(double labNo, int printFlag) {
    core::Proc p("ShowRpt", kForm, core::OwnerKind::Form);
    p.run(
        [&] {
            const qint64 n = qint64(labNo);
            p.at(10);
            const QString ward = lab::WorksheetWard(n);
            p.at(20);
            report::RowSet rows = lab::WorksheetRows(n, ward);
            p.at(30);
            if (!report_) report_ = report::openDocument(reports::kCr_LabDept);
            report_->setDataSource(std::move(rows));
            report_->discardSavedData();
            CRViewer1->setReportSource(report_.get());
            report_->setTitle(QString());
            if (printFlag == -1) {
                p.at(40);
                report::printOut(*report_, 1);
                Unload();
                return;
            }
            p.at(50);
            CRViewer1->setZoom(110);
            CRViewer1->viewReport();
        },
        false);
}
