// The laboratory's definition forms, registered by their form names (one line per form).
#include "lab/definitions/Antibiotics.h"
#include "lab/definitions/Organisms.h"
#include "lab/definitions/ReferenceRanges.h"
#include "lab/definitions/TestParameters.h"
#include "lab/definitions/TestSpecForm.h"
#include "lab/definitions/ValueListForm.h"
#include "platform/ui/FormRegistry.h"

void register_lab_definition_forms() {
    ui::FormRegistry::add("frmLabDefineCombo", UI_FORM(ValueListForm, lab::valueList("frmLabDefineCombo")));
    ui::FormRegistry::add("frmLabUnits", UI_FORM(ValueListForm, lab::valueList("frmLabUnits")));
    ui::FormRegistry::add("frmLabTestSpec", UI_FORM(TestSpecForm, lab::testSpecForm("frmLabTestSpec")));
    ui::FormRegistry::add("FrmLabSrvTypes", UI_FORM(TestSpecForm, lab::testSpecForm("FrmLabSrvTypes")));
    ui::FormRegistry::add("frmLabOrg", UI_FORM(Organisms));
    ui::FormRegistry::add("frmLabAntibio", UI_FORM(Antibiotics));
    ui::FormRegistry::add("frmLabTestParameters", UI_FORM(TestParameters));
    ui::FormRegistry::add("frmLabTestPRefRanges", UI_FORM(ReferenceRanges), true);
}
