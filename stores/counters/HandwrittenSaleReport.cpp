#include "stores/counters/HandwrittenSaleReport.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/services/Lists.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "reports/outdoor/HandwrittenSales.h"
#include "stores/common/StoreFormKit.h"
#include "stores/counters/HandwrittenSaleStore.h"

HandwrittenSaleReport::HandwrittenSaleReport(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName("Ac_Sale_Rpt");
    setFrameFill(true);
    setSaveButton(cmdSAVE, "&Show Report");
    auto* box = new QVBoxLayout(body());
    auto* Frame2 = new QFrame(body());
    Frame2->setObjectName("Frame2");
    auto* top = new QHBoxLayout(Frame2);
    D1 = new ui::DateBox(Frame2);
    D1->setObjectName("D1");
    D2 = new ui::DateBox(Frame2);
    D2->setObjectName("D2");
    CmbVenu = stores::pickList(Frame2, "CmbVenu", 220);
    top->addWidget(D1);
    top->addWidget(new QLabel("To", Frame2));
    top->addWidget(D2);
    top->addWidget(new QLabel("Venu", Frame2));
    top->addWidget(CmbVenu);
    top->addStretch(1);
    box->addWidget(Frame2);
    CRViewer1 = new report::ReportViewer(body());
    CRViewer1->setObjectName("CRViewer1");
    box->addWidget(CRViewer1, 1);
    resize(1200, 700);
}

HandwrittenSaleReport::~HandwrittenSaleReport() { CRViewer1->setReportSource(nullptr); }

void HandwrittenSaleReport::Form_Load() {
    setCaption("Voucher Report");
    Clear();
}

void HandwrittenSaleReport::Clear() {
    D1->setValue(QDate::currentDate());
    D2->setValue(QDate::currentDate());
    core::FillCombo(this, "CmbVenu", "ac_vouchertypes", "VDESC", 0, " where Dsable= 0 and Vtp='vnu'");
    CmbVenu->addItem(QString());
}

void HandwrittenSaleReport::ShwReport() {
    const QDate from = D1->dateTimeValue().date(), to = D2->dateTimeValue().date();
    const QString venue = ui::ComboText(CmbVenu);
    report::RowSet rows = stores::SaleRows(from, to, venue);
    if (!report_) report_ = report::openDocument(reports::kAc_Rpt_Sale);
    const QString title = " Voucher Report (Manual) From - " + from.toString("dd-MMM-yyyy") + " To " +
                          to.toString("dd-MMM-yyyy") + " - " + venue;
    report::showList(CRViewer1, *report_, std::move(rows), title);
    CRViewer1->setZoom(100);
}
