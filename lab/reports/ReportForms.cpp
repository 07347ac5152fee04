// The laboratory's report, printing and list forms, registered by their form names (one line per form).
#include "lab/reports/LabCountReport.h"
#include "lab/reports/LabProgressReport.h"
#include "lab/reports/LabReport.h"
#include "lab/reports/MailDialog.h"
#include "lab/reports/ReportPrinting.h"
#include "lab/reports/ReportStatus.h"
#include "lab/reports/ResultsReport.h"
#include "lab/reports/SampleTakenReport.h"
#include "platform/ui/FormRegistry.h"

void register_lab_report_forms() {
    ui::FormRegistry::add("rpt_LabReport", UI_FORM(LabReport));
    ui::FormRegistry::add("rpt_Lab_SampleTaken", UI_FORM(SampleTakenReport));
    ui::FormRegistry::add("rpt_LabProgress", UI_FORM(LabProgressReport));
    ui::FormRegistry::add("rpt_Lab_Results", UI_FORM(ResultsReport));
    ui::FormRegistry::add("rpt_LabCount", UI_FORM(LabCountReport));
    ui::FormRegistry::add("frmEmail", UI_FORM(MailDialog), /*modal=*/true);
    ui::FormRegistry::add("frmLabReportPrinting", UI_FORM(ReportPrinting));
    ui::FormRegistry::add("frmLabReportStatus", UI_FORM(ReportStatus), /*modal=*/true);
}
