#include "core/CoreForms.h"

#include "core/Misc_AgeCal.h"
#include "core/Misc_NoConv.h"
#include "platform/ui/FormRegistry.h"

void registerCoreForms() {
    // Both are opened from the Misc menu and wait until they are closed.
    ui::FormRegistry::add("Misc_NoConv", UI_FORM(Misc_NoConv), true);
    ui::FormRegistry::add("Misc_AgeCal", UI_FORM(Misc_AgeCal), true);
}
