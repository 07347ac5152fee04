// The forms of the users area, and the login form as the first form of a run.
#include "core/BasicMod.h"
#include "platform/ui/FormRegistry.h"
#include "users/A_LogForm.h"
#include "users/L_ChangePassword.h"
#include "users/L_LoginSpRight.h"
#include "users/L_Logins.h"
#include "users/L_LoginsComputer.h"
#include "users/L_Logins_To_Upd.h"

void register_users_forms() {
    ui::FormRegistry::add("A_LogForm", [] { return new A_LogForm; });
    ui::FormRegistry::add("L_ChangePassword", [] { return new L_ChangePassword; }, true);
    ui::FormRegistry::add("L_Logins", [] { return new L_Logins; });
    ui::FormRegistry::add("L_Logins_To_Upd", [] { return new L_Logins_To_Upd; }, true);
    ui::FormRegistry::add("L_LoginSpRight", [] { return new L_LoginSpRight; }, true);
    ui::FormRegistry::add("L_LoginsComputer", [] { return new L_LoginsComputer; }, true);
    core::setLoginFormLauncher([] { ui::FormRegistry::open("A_LogForm"); });
}
