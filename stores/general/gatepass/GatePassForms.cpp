// The gate pass, registered by its form name.
#include "platform/ui/FormRegistry.h"
#include "stores/general/gatepass/GatePass.h"

void register_gate_pass_forms() { ui::FormRegistry::add("Frm_STR_Gatepass", UI_FORM(GatePass)); }
