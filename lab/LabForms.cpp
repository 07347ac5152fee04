// The laboratory's forms, registered by their form names (one line per form).
#include "lab/Antibiotics.h"
#include "lab/ConsultantApproval.h"
#include "lab/LabCountReport.h"
#include "lab/LabProgressReport.h"
#include "lab/LabReport.h"
#include "lab/LabReportMicro.h"
#include "lab/MailDialog.h"
#include "lab/Organisms.h"
#include "lab/ReceptionWorksheet.h"
#include "lab/ReferenceRanges.h"
#include "lab/ReportPrinting.h"
#include "lab/ReportStatus.h"
#include "lab/ResultEntry.h"
#include "lab/ResultsReport.h"
#include "lab/SampleTakenReport.h"
#include "lab/SampleTaking.h"
#include "lab/TestParameters.h"
#include "lab/TestSpecForm.h"
#include "lab/ValueListForm.h"
#include "platform/ui/FormRegistry.h"

void register_lab_forms() {
    ui::FormRegistry::add("rpt_LabReport", UI_FORM(LabReport));
    ui::FormRegistry::add("frmLabDefineCombo", UI_FORM(ValueListForm, lab::valueList("frmLabDefineCombo")));
    ui::FormRegistry::add("frmLabUnits", UI_FORM(ValueListForm, lab::valueList("frmLabUnits")));
    ui::FormRegistry::add("frmLabTestSpec", UI_FORM(TestSpecForm, lab::testSpecForm("frmLabTestSpec")));
    ui::FormRegistry::add("FrmLabSrvTypes", UI_FORM(TestSpecForm, lab::testSpecForm("FrmLabSrvTypes")));
    ui::FormRegistry::add("frmLabOrg", UI_FORM(Organisms));
    ui::FormRegistry::add("frmLabAntibio", UI_FORM(Antibiotics));
    ui::FormRegistry::add("frmLabTestParameters", UI_FORM(TestParameters));
    ui::FormRegistry::add("frmLabTestPRefRanges", UI_FORM(ReferenceRanges), true);
    ui::FormRegistry::add("frmLabReport", UI_FORM(ResultEntry));
    ui::FormRegistry::add("frmLabReportMicro", UI_FORM(LabReportMicro));
    ui::FormRegistry::add("rpt_Lab_SampleTaken", UI_FORM(SampleTakenReport));
    ui::FormRegistry::add("rpt_LabProgress", UI_FORM(LabProgressReport));
    ui::FormRegistry::add("rpt_Lab_Results", UI_FORM(ResultsReport));
    ui::FormRegistry::add("rpt_LabCount", UI_FORM(LabCountReport));
    ui::FormRegistry::add("frmEmail", UI_FORM(MailDialog), /*modal=*/true);
    ui::FormRegistry::add("frmSampleTaking", UI_FORM(SampleTaking));
    ui::FormRegistry::add("rpt_LabDept", UI_FORM(ReceptionWorksheet));
    ui::FormRegistry::add("frmLabReportApp", UI_FORM(ConsultantApproval));
    ui::FormRegistry::add("frmLabReportPrinting", UI_FORM(ReportPrinting));
    ui::FormRegistry::add("frmLabReportStatus", UI_FORM(ReportStatus), /*modal=*/true);
}
