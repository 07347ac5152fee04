#include "core/mainwindow/CoreForms.h"

#include "core/mainwindow/AgeCalculator.h"
#include "core/mainwindow/NumberConversion.h"
#include "platform/ui/FormRegistry.h"

void registerCoreForms() {
    // Both are opened from the Misc menu and wait until they are closed.
    ui::FormRegistry::add("Misc_NoConv", UI_FORM(NumberConversion), true);
    ui::FormRegistry::add("Misc_AgeCal", UI_FORM(AgeCalculator), true);
}
