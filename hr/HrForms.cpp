// The human-resources forms, registered by their form names (one line per form).
#include "hr/EmployeeCategories.h"
#include "hr/EmployeeRegister.h"
#include "hr/LeaveAdjustment.h"
#include "hr/LeaveApproval.h"
#include "hr/MasterRoster.h"
#include "hr/ShiftTimings.h"
#include "platform/ui/FormRegistry.h"

void register_hr_forms() {
    ui::FormRegistry::add("HR_EmpCat", UI_FORM(EmployeeCategories));
    ui::FormRegistry::add("HR_Employee", UI_FORM(EmployeeRegister));
    ui::FormRegistry::add("HR_LeaveAdjust", UI_FORM(LeaveAdjustment));
    ui::FormRegistry::add("HR_ShiftTiming", UI_FORM(ShiftTimings));
    ui::FormRegistry::add("Hr_MstrRoster", UI_FORM(MasterRoster));
    // Opened by the approval desk of the director of administration (its "Leave Status").
    ui::FormRegistry::add("FrmDaAppr", UI_FORM(LeaveApproval));
}
