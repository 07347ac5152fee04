// The forms of the users area, and the login form as the first form of a run.
#include "core/BasicMod.h"
#include "platform/ui/FormRegistry.h"
#include "users/A_LogForm.h"
#include "users/L_ChangePassword.h"

void register_users_forms() {
    ui::FormRegistry::add("A_LogForm", [] { return new A_LogForm; });
    ui::FormRegistry::add("L_ChangePassword", [] { return new L_ChangePassword; }, true);
    core::setLoginFormLauncher([] { ui::FormRegistry::open("A_LogForm"); });
}
