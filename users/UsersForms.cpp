// The forms of the users area, and the login form as the first form of a run.
#include "core/Startup.h"
#include "platform/ui/FormRegistry.h"
#include "users/A_LogForm.h"
#include "users/L_ChangePassword.h"
#include "users/L_LoginSpRight.h"
#include "users/L_Logins.h"
#include "users/L_LoginsComputer.h"
#include "users/L_Logins_To_Upd.h"

void register_users_forms() {
    ui::FormRegistry::add("A_LogForm", UI_FORM(A_LogForm));
    ui::FormRegistry::add("L_ChangePassword", UI_FORM(L_ChangePassword), true);
    ui::FormRegistry::add("L_Logins", UI_FORM(L_Logins));
    ui::FormRegistry::add("L_Logins_To_Upd", UI_FORM(L_Logins_To_Upd), true);
    ui::FormRegistry::add("L_LoginSpRight", UI_FORM(L_LoginSpRight), true);
    ui::FormRegistry::add("L_LoginsComputer", UI_FORM(L_LoginsComputer), true);
    core::setLoginFormLauncher([] { ui::FormRegistry::open("A_LogForm"); });
}
