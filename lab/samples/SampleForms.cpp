// Sample taking's forms, registered by their form names (one line per form).
#include "lab/samples/ReceptionWorksheet.h"
#include "lab/samples/SampleTaking.h"
#include "platform/ui/FormRegistry.h"

void register_lab_sample_forms() {
    ui::FormRegistry::add("frmSampleTaking", UI_FORM(SampleTaking));
    ui::FormRegistry::add("rpt_LabDept", UI_FORM(ReceptionWorksheet));
}
