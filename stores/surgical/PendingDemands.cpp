#include "stores/surgical/PendingDemands.h"

#include "stores/surgical/PendingDemandDetail.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "reports/stores/SurgicalStore.h"

PendingDemands::PendingDemands(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Srg_Pndng_Dmnd");
    setFrameFill(true);
    QWidget* b = body();
    auto* outer = new QVBoxLayout(b);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    cmdSAVE->setText("Update && Show All Report");
    AMButton1 = new ui::AMButton("Show Report", b);
    AMButton1->setObjectName("AMButton1");
    AMButton2 = new ui::AMButton("Show Detail", b);
    AMButton2->setObjectName("AMButton2");
    Label1 = new QLabel(b);
    Label1->setObjectName("Label1");
    top->addWidget(AMButton1);
    top->addWidget(AMButton2);
    top->addWidget(Label1);
    top->addStretch(1);
    CRViewer1 = new report::ReportViewer(b);
    CRViewer1->setObjectName("CRViewer1");
    outer->addWidget(CRViewer1, 1);
    resize(1300, 700);
    connect(AMButton1, &QAbstractButton::clicked, this, guarded([this] { SelVc(); }));
    connect(AMButton2, &QAbstractButton::clicked, this, guarded([] { ui::FormRegistry::open("Srg_Pndng_Dmnd_Detail"); }));
}

PendingDemands::~PendingDemands() { CRViewer1->setReportSource(nullptr); }

void PendingDemands::Form_Load() {
    setCaption("Pending Demand Detail");
    Clear();
}

void PendingDemands::Clear() { Label1->clear(); }

// One statement recounts every line: nothing walks the lines meanwhile, and a failure leaves the
// former figures.
void PendingDemands::cmdSAVE_Click() {
    Label1->setText("0");
    try {
        Label1->setText(QString::number(surgical::RecountDemandReceipts()));
    } catch (const std::exception& e) {
        Label1->clear();
        ui::FormBase::showError(e);
        return;
    }
    SelVc();
    Label1->clear();
}

void PendingDemands::SelVc() {
    try {
        surgical::showPendingDemands(this, CRViewer1, surgical::PendingDemandRows(), "Surgical Store - Pending Demand Detail");
    } catch (const std::exception& e) {
        ui::FormBase::showError(e);
    }
}
