#pragma once
// The main window's menu bar and toolbar strip, built in one place from the menu data.
class QMainWindow;

// Adds every menu, sub-menu and item (objectName = control name, text = caption) to the window.
void buildMainMenus(QMainWindow* window);
