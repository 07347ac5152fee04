// The human-resources forms, registered by their form names (one line per form).
#include "hr/EmployeeRegister.h"
#include "platform/ui/FormRegistry.h"

void register_hr_forms() {
    ui::FormRegistry::add("HR_Employee", UI_FORM(EmployeeRegister));
}
