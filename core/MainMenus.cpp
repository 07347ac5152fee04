#include "core/MainMenus.h"

#include "core/CoreForms.h"
#include "core/MainToolbar.h"
#include "core/MenuCommands.h"

// The menu tree and the toolbar come from the menu table; every item and button runs its command
// through the same guards.
void buildMainMenus(QMainWindow* window) {
    registerCoreForms();  // the Misc dialogs of the core, which no area registers
    core::buildMenusFromTable(window);
    core::buildToolbar(window);
}
