#include "core/mainwindow/MainMenus.h"

#include "core/mainwindow/CoreForms.h"
#include "core/mainwindow/MainToolbar.h"
#include "core/mainwindow/MenuCommands.h"

// The menu tree and the toolbar come from the menu table; every item and button runs its command
// through the same guards.
void buildMainMenus(QMainWindow* window) {
    registerCoreForms();  // the Misc dialogs of the core, which no area registers
    core::buildMenusFromTable(window);
    core::buildToolbar(window);
}
