#include "patients/ExaminedPatients.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"

ExaminedPatients::ExaminedPatients(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Dr_Rpt_Checked");
    setFrameFill(true);
    QWidget* b = body();
    auto* g = new QGridLayout(b);
    g->setContentsMargins(0, 0, 0, 0);
    auto* txtPatID = new ui::TextBox(b);
    txtPatID->setObjectName("txtPatID");
    auto* CmbLogin = new QComboBox(b);
    CmbLogin->setObjectName("CmbLogin");
    CmbLogin->setMinimumContentsLength(14);
    auto* CmbDoctor = new QComboBox(b);
    CmbDoctor->setObjectName("CmbDoctor");
    CmbDoctor->setMinimumContentsLength(18);
    auto* DtpFrom = new ui::DateBox(b);
    DtpFrom->setObjectName("DtpFrom");
    auto* DtpTo = new ui::DateBox(b);
    DtpTo->setObjectName("DtpTo");
    auto* AMButton1 = new ui::AMButton("Show", b);
    AMButton1->setObjectName("AMButton1");
    auto* AMButton2 = new ui::AMButton("Print", b);
    AMButton2->setObjectName("AMButton2");
    g->addWidget(new QLabel("Patient ID", b), 0, 0);
    g->addWidget(txtPatID, 0, 1);
    g->addWidget(new QLabel("Login", b), 0, 2);
    g->addWidget(CmbLogin, 0, 3);
    g->addWidget(new QLabel("Doctor", b), 0, 4);
    g->addWidget(CmbDoctor, 0, 5);
    g->addWidget(new QLabel("From", b), 1, 0);
    g->addWidget(DtpFrom, 1, 1);
    g->addWidget(new QLabel("To", b), 1, 2);
    g->addWidget(DtpTo, 1, 3);
    g->addWidget(AMButton1, 1, 4);
    g->addWidget(AMButton2, 1, 5);
    auto* CRViewer1 = new report::ReportViewer(b);
    CRViewer1->setObjectName("CRViewer1");
    // Nothing is ever shown in it, so there is nothing to print or export.
    CRViewer1->setPrintButtonVisible(false);
    CRViewer1->setExportButtonVisible(false);
    g->addWidget(CRViewer1, 2, 0, 1, 7);
    g->setRowStretch(2, 1);
    g->setColumnStretch(6, 1);
}

void ExaminedPatients::Form_Load() { setCaption("Examined Patient"); }
