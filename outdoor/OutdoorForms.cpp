// The forms of the outdoor counters, registered by their form names (one line per form).
#include "outdoor/VoucherCounter.h"
#include "outdoor/PatientRegistration.h"
#include "outdoor/VoucherPreview.h"
#include "platform/ui/FormRegistry.h"

namespace outdoor {
void registerCancellationForms();  // CancellationForms.cpp
}

void register_outdoor_forms() {
    ui::FormRegistry::add("Form1", UI_FORM(VoucherCounter));
    ui::FormRegistry::add("Form2", UI_FORM(PatientRegistration));
    ui::FormRegistry::add("Rpt_Voucher", UI_FORM(VoucherPreview));
    outdoor::registerCancellationForms();
}
