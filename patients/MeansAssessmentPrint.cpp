#include "patients/MeansAssessmentPrint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "core/services/ErrorHandler.h"
#include "patients/MeansAssessmentStore.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/MsgBox.h"
#include "reports/patients/FreePatientAssessment.h"

MeansAssessmentPrint::MeansAssessmentPrint(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kName);

    auto* outer = new QVBoxLayout(body());
    outer->setContentsMargins(4, 4, 4, 4);
    auto* heading = new QLabel("MEANS ASSESSMENT PRINT", body());
    heading->setObjectName("lblHeading");
    QFont hf = heading->font();
    hf.setPointSize(hf.pointSize() + 4);
    hf.setBold(true);
    heading->setFont(hf);
    outer->addWidget(heading);

    auto* row = new QHBoxLayout();
    row->addWidget(new QLabel("Bill No", body()));
    txtBillNo = new QLineEdit(body());
    txtBillNo->setObjectName("txtBillNo");
    txtBillNo->setFixedWidth(120);
    row->addWidget(txtBillNo);
    addButton(1, "Search", row);
    addButton(0, "CLEAR", row);
    addButton(2, "EXIT", row);
    row->addStretch(1);
    outer->addLayout(row);

    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    outer->addWidget(CRViewer1, 1);

    onEnter(txtBillNo, [this] { search(); });
}

MeansAssessmentPrint::~MeansAssessmentPrint() { CRViewer1->setReportSource(nullptr); }

void MeansAssessmentPrint::Form_Load() {
    core::Proc p("Form_Load", kName, core::OwnerKind::Form);
    p.runSilent([&] {
        setCaption("Bill Report");
        Clear();
    });
}

void MeansAssessmentPrint::Form_Activate() {
    core::Proc p("Form_Activate", kName, core::OwnerKind::Form);
    p.runSilent([&] { bringToFront(); });
}

void MeansAssessmentPrint::bringToFront() {
    Maximize();
    if (QMdiSubWindow* sub = mdiWindow()) {
        sub->raise();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    } else {
        raise();
        activateWindow();
    }
}

void MeansAssessmentPrint::Clear() { txtBillNo->clear(); }

void MeansAssessmentPrint::refuseNumber(const rt::RuntimeError& e) {
    core::Proc("AMButton_Click", kName, core::OwnerKind::Form).shortMessage(e);
}

void MeansAssessmentPrint::search() {
    double aid = 0;
    try {
        aid = rt::TypedValue(txtBillNo->text());  // as typed: "1,5" is no assessment 15
    } catch (const rt::RuntimeError& e) {
        return refuseNumber(e);
    }
    ShwReport(aid);
}

void MeansAssessmentPrint::AMButton_Click(int Index) {
    core::Proc p("AMButton_Click", kName, core::OwnerKind::Form);
    p.runShort([&] {
        switch (Index) {
            case 1: search(); break;
            case 0: Clear(); break;
            case 2: Unload(); break;
            default: break;
        }
    });
}

void MeansAssessmentPrint::ShwReport(double AID) {
    try {
        report::RowSet rows = patients::AssessmentPrintRows(AID);
        if (!report_) report_ = reports::make_FreePatientAssessment();
        report_->setDataSource(std::move(rows));
        report_->discardSavedData();
        report_->setTitle(QString());
        CRViewer1->setReportSource(report_.get());
        CRViewer1->setPrintButtonVisible(true);
        CRViewer1->setExportButtonVisible(true);
        CRViewer1->setZoom(100);
        CRViewer1->viewReport();
    } catch (const std::exception& e) {
        // The description alone; the viewer keeps what it showed when the selection failed.
        const auto* re = dynamic_cast<const rt::RuntimeError*>(&e);
        ui::MsgBox(re ? re->description() : QString::fromLocal8Bit(e.what()));
    }
}
