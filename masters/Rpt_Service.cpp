#include "masters/Rpt_Service.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Globals.h"
#include "core/Lists.h"
#include "platform/report/Registry.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"

Rpt_Service::Rpt_Service(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Rpt_Service");
    setEnterMovesFocus(false);
    setFrameFill(true);
    auto* box = new QVBoxLayout(body());
    auto* top = new QHBoxLayout;
    box->addLayout(top);
    auto* pick = new QVBoxLayout;
    top->addLayout(pick);
    pick->addWidget(new QLabel("Service Type", body()));
    CmbSrvType = new QComboBox(body());
    CmbSrvType->setObjectName("CmbSrvType");
    CmbSrvType->setEditable(false);
    CmbSrvType->setMinimumContentsLength(24);
    pick->addWidget(CmbSrvType);
    AMButton1 = new ui::AMButton("Show Report", body());
    AMButton1->setObjectName("AMButton1");
    top->addWidget(AMButton1, 0, Qt::AlignBottom);
    top->addStretch(1);
    CRViewer = new report::ReportViewer(body());
    CRViewer->setObjectName("CRViewer");
    box->addWidget(CRViewer, 1);
    resize(900, 700);

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { ShowRpt(); }));
}

Rpt_Service::~Rpt_Service() { CRViewer->setReportSource(nullptr); }

void Rpt_Service::Form_Load() {
    run([this] {
        setCaption("Service Scroll");
        Clear();
    });
}

void Rpt_Service::Clear() {
    core::FillCombo(this, "CmbSrvType", "b_servicetype", "St_Name", 0, " where Dsable= 0 ");
    ShowRpt();
}

void Rpt_Service::ShowRpt(const QString&) {
    run([this] {
        // The type as the list shows it (upper case); the server compares it without letter case.
        const QString type = ui::ComboText(CmbSrvType);
        QString condition;
        QVariantList params;
        if (!type.isEmpty()) {
            condition = " AND SrvType =?";
            params << type;
        }
        core::MainRs.Open("Select * from b_service where dsable = 0 " + condition, core::MainConn, params);
        report::Document& doc = report::sharedDocument("Cr_Services");
        doc.setDataSource(report::RowSet{core::MainRs.columns(), core::MainRs.rows()});
        doc.discardSavedData();
        CRViewer->setReportSource(&doc);
        doc.setTitle("Service Scroll");
        CRViewer->setZoom(110);
        CRViewer->viewReport();
    });
}
