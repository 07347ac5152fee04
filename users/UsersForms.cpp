// The forms of the users area, and the login form as the first form of a run.
#include "core/startup/Startup.h"
#include "platform/ui/FormRegistry.h"
#include "users/LoginForm.h"
#include "users/ChangePassword.h"
#include "users/LoginSpecialRights.h"
#include "users/LoginAccounts.h"
#include "users/WorkstationRights.h"
#include "users/LoginVenues.h"

void register_users_forms() {
    ui::FormRegistry::add("A_LogForm", UI_FORM(LoginForm));
    ui::FormRegistry::add("L_ChangePassword", UI_FORM(ChangePassword), true);
    ui::FormRegistry::add("L_Logins", UI_FORM(LoginAccounts));
    ui::FormRegistry::add("L_Logins_To_Upd", UI_FORM(LoginVenues), true);
    ui::FormRegistry::add("L_LoginSpRight", UI_FORM(LoginSpecialRights), true);
    ui::FormRegistry::add("L_LoginsComputer", UI_FORM(WorkstationRights), true);
    core::setLoginFormLauncher([] { ui::FormRegistry::open("A_LogForm"); });
}
