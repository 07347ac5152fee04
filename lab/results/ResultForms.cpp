// The result forms, registered by their form names (one line per form).
#include "lab/results/ConsultantApproval.h"
#include "lab/results/LabReportMicro.h"
#include "lab/results/ResultEntry.h"
#include "platform/ui/FormRegistry.h"

void register_lab_result_forms() {
    ui::FormRegistry::add("frmLabReport", UI_FORM(ResultEntry));
    ui::FormRegistry::add("frmLabReportMicro", UI_FORM(LabReportMicro));
    ui::FormRegistry::add("frmLabReportApp", UI_FORM(ConsultantApproval));
}
