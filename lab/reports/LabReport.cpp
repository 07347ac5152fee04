#include "lab/reports/LabReport.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/startup/Session.h"
#include "lab/reports/LabReportMail.h"
#include "lab/reports/LabReportShow.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"

namespace {
constexpr const char* kForm = "rpt_LabReport";
}  // namespace

LabReport::LabReport(QWidget* parent) : ui::SecondGenForm(parent) {
    setObjectName(kForm);
    auto* top = new QVBoxLayout(body());
    top->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    top->addLayout(row);
    Label4 = ui::bannerLabel(body(), "Label4", "LAB REPORT");
    row->addWidget(Label4);
    row->addStretch(1);
    cmdEmail = addNamedButton("cmdEmail", "Email", [this] { cmdEmail_Click(); }, row);
    addButton(1, "Search", row);
    addButton(0, "CLEAR", row);
    addButton(2, "EXIT", row);
    ui::addRule(top, body());

    // Over the form, below the heading: the frame sizes it to the window, not the layout.
    CRViewer1 = new report::ReportViewer(this);
    CRViewer1->setObjectName("CRViewer1");
    ui::placeFittedViewer(this, CRViewer1, top);
    resize(1000, 650);
}

LabReport::~LabReport() { CRViewer1->setReportSource(nullptr); }

void LabReport::Form_Load() {
    setCaption("Item Ledger");
    SetScheme();
    Clear();
}

void LabReport::Clear() {
    const core::Session& s = core::session();
    CRViewer1->setExportButtonVisible(s.RightLabExport);
    CRViewer1->setPrintButtonVisible(s.RightLabPrint);
    cmdEmail->setVisible(s.RightLabEmail);
}

void LabReport::AMButton_Click(int Index) {
    if (Index == 0) Clear();
    if (Index == 2) Unload();
}

// The report on show (the culture document when MicroShown) exported and mailed through the mail window.
void LabReport::cmdEmail_Click() {
    lab::LabReportShow& s = state();
    lab::EmailLabReport(s.ordinary(), s.culture(), s.microShown());
}

lab::LabReportShow& LabReport::state() {
    static lab::LabReportShow s({kForm, true});
    return s;
}

LabReport* LabReport::open() { return qobject_cast<LabReport*>(ui::FormRegistry::open(kForm)); }

lab::ShowOutcome LabReport::Show(const lab::LabReportRequest& request) {
    return state().show(
        request, [] { return open()->viewer(); },
        [] {
            if (auto* w = qobject_cast<LabReport*>(ui::FormRegistry::instance(kForm))) w->Unload();
        });
}

bool LabReport::ShowRpt(double billNo, double reportId, double patientId, double labNo, int printFlag,
                        const QString& department, int includeUnapproved, int showDept) {
    return Show({billNo, reportId, patientId, labNo, printFlag, department, includeUnapproved, showDept}) ==
           lab::ShowOutcome::Printed;
}
