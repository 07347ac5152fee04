#include "masters/Rpt_PatientsList.h"

#include <QVBoxLayout>

#include "masters/ReportControl.h"
#include "platform/ui/Controls.h"

Rpt_PatientsList::Rpt_PatientsList(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Rpt_PatientsList");
    setEnterMovesFocus(false);
    auto* box = new QVBoxLayout(body());
    AMButton1 = new ui::AMButton(QString(19, '.') + "Show Report" + QString(19, '.'), body());
    AMButton1->setObjectName("AMButton1");
    box->addWidget(AMButton1);
    Patients = new masters::ReportControl(this, "Patients");
    resize(520, 220);

    connect(AMButton1, &QPushButton::clicked, this, guarded([this] { ShwRpt("Patients.rpt", "", "List of Patients"); }));
}

void Rpt_PatientsList::Form_Load() {
    run([this] { setCaption("Patient's Report"); });
}

void Rpt_PatientsList::ShwRpt(const QString& RptName, const QString& RptCondition, const QString& RptTitle) {
    masters::ShowFileReport(*Patients, RptName, RptCondition, RptTitle);
}
