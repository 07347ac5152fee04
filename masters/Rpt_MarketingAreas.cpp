#include "masters/Rpt_MarketingAreas.h"

#include <QVBoxLayout>

#include "masters/ReportControl.h"
#include "platform/ui/Controls.h"

Rpt_MarketingAreas::Rpt_MarketingAreas(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Rpt_MarketingAreas");
    setEnterMovesFocus(false);
    auto* box = new QVBoxLayout(body());
    AMButton1 = new ui::AMButton(QString(19, '.') + "Show Report" + QString(19, '.'), body());
    AMButton1->setObjectName("AMButton1");
    box->addWidget(AMButton1);
    Marea = new masters::ReportControl(this, "Marea");
    resize(520, 220);

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { ShwRpt("MarketingAreas.rpt", "", "Marketing Areas"); }));
}

void Rpt_MarketingAreas::Form_Load() {
    run([this] { setCaption("Marketing Areas"); });
}

void Rpt_MarketingAreas::ShwRpt(const QString& RptName, const QString& RptCondition, const QString& RptTitle) {
    masters::ShowFileReport(*Marea, RptName, RptCondition, RptTitle);
}
