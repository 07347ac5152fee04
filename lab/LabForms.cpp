// The laboratory's forms, registered by their form names (one line per form).
#include "lab/LabCountReport.h"
#include "lab/LabProgressReport.h"
#include "lab/ResultsReport.h"
#include "lab/MailDialog.h"
#include "lab/ReferenceRanges.h"
#include "lab/SampleTakenReport.h"
#include "lab/TestParameters.h"
#include "lab/ValueListForm.h"
#include "lab/SampleTaking.h"
#include "lab/ReceptionWorksheet.h"
#include "platform/ui/FormRegistry.h"

void register_lab_forms() {
    ui::FormRegistry::add("frmLabDefineCombo", UI_FORM(ValueListForm, lab::valueList("frmLabDefineCombo")));
    ui::FormRegistry::add("frmLabUnits", UI_FORM(ValueListForm, lab::valueList("frmLabUnits")));
    ui::FormRegistry::add("frmLabTestParameters", UI_FORM(TestParameters));
    ui::FormRegistry::add("frmLabTestPRefRanges", UI_FORM(ReferenceRanges), true);
    ui::FormRegistry::add("rpt_Lab_SampleTaken", UI_FORM(SampleTakenReport));
    ui::FormRegistry::add("rpt_LabProgress", UI_FORM(LabProgressReport));
    ui::FormRegistry::add("rpt_Lab_Results", UI_FORM(ResultsReport));
    ui::FormRegistry::add("rpt_LabCount", UI_FORM(LabCountReport));
    ui::FormRegistry::add("frmEmail", UI_FORM(MailDialog), /*modal=*/true);
    ui::FormRegistry::add("frmSampleTaking", UI_FORM(SampleTaking));
    ui::FormRegistry::add("rpt_LabDept", UI_FORM(ReceptionWorksheet));
}
