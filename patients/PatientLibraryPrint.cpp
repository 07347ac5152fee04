#include "patients/PatientLibraryPrint.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/startup/Session.h"
#include "masters/ReportControl.h"
#include "platform/ui/Controls.h"
#include "reports/patients/PatientLibrary.h"

PatientLibraryPrint::PatientLibraryPrint(QWidget* parent) : ui::FirstGenForm(parent, 0) {
    setObjectName("Pat_Library");
    QWidget* b = body();
    auto* row = new QHBoxLayout(b);
    row->setContentsMargins(0, 0, 0, 0);
    TXTpartid = new ui::TextBox(b);
    TXTpartid->setObjectName("TXTpartid");
    TXTpartid->setMinimumWidth(160);
    Command1 = new ui::AMButton("Show", b);
    Command1->setObjectName("Command1");
    row->addWidget(new QLabel("Patient Registration No", b));
    row->addWidget(TXTpartid);
    row->addWidget(Command1);
    rPTpATLib = new masters::ReportControl(this, "rPTpATLib");

    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
    onEnter(TXTpartid, [this] { Command1->click(); });
}

void PatientLibraryPrint::Form_Load() {
    setCaption("Patient Library");
    Clear();
}

void PatientLibraryPrint::Form_Activate() {
    run([this] {
        raise();
        if (mdiWindow()) Maximize();
    });
}

void PatientLibraryPrint::Clear() { TXTpartid->clear(); }

void PatientLibraryPrint::Command1_Click() {
    run([this] {
        masters::ReportControl& c = *rPTpATLib;
        c.Reset();
        c.DiscardSavedData = true;
        c.ReportTitle = "Library of All Patients";
        if (!TXTpartid->text().isEmpty()) {
            c.Selection = {{"PatID", report::Compare::Equal, "OPD-" + TXTpartid->text()}};
            c.ReportTitle = "Patient Library of History No " + TXTpartid->text();
        }
        c.ReportFileName = core::session().RptPath + reports::kPatientLibraryRpt;
        c.WindowState = 2;
        c.WindowShowPrintBtn = true;
        c.setAction(1);
    });
}
