// The human-resources forms, registered by their form names (one line per form).
#include "hr/EmployeeCategories.h"
#include "hr/EmployeeRegister.h"
#include "hr/LeaveAdjustment.h"
#include "hr/LeaveApproval.h"
#include "platform/ui/FormRegistry.h"

void register_hr_forms() {
    ui::FormRegistry::add("HR_EmpCat", UI_FORM(EmployeeCategories));
    ui::FormRegistry::add("HR_Employee", UI_FORM(EmployeeRegister));
    ui::FormRegistry::add("HR_LeaveAdjust", UI_FORM(LeaveAdjustment));
    // Opened by the approval desk of the director of administration (its "Leave Status").
    ui::FormRegistry::add("FrmDaAppr", UI_FORM(LeaveApproval));
}
