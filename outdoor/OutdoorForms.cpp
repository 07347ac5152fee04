// The forms of the outdoor counters, registered by their form names (one line per form).
#include "outdoor/Form1.h"
#include "outdoor/Form2.h"
#include "outdoor/Rpt_Voucher.h"
#include "platform/ui/FormRegistry.h"

void register_outdoor_forms() {
    ui::FormRegistry::add("Form1", UI_FORM(Form1));
    ui::FormRegistry::add("Form2", UI_FORM(Form2));
    ui::FormRegistry::add("Rpt_Voucher", UI_FORM(Rpt_Voucher));
}
