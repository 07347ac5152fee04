#pragma once
// Menu rights of a window: its menu controls (QMenu and QAction children with an objectName) are the
// old menu controls, each with a name and a caption. Items named "MNU..."/"RPT..." (any letter case)
// are under the rights: disabled at the start, enabled when a rights row of the login names their
// caption exactly (same letters, case and blanks). Works on whatever items the window carries.
#include <QList>
#include <QString>

class QObject;
class QWidget;

namespace core {

struct MenuControl {
    QObject* object = nullptr;  // a QMenu (sub-menu or top menu) or a QAction
    QString name;               // its objectName
    QString caption;            // QMenu::title() or QAction::text()
    bool isSeparator = false;
};

// The window's menu controls in menu order (menu bar first, depth first; then any other named
// action of the window). A menu's own menuAction is not listed apart from the menu.
QList<MenuControl> menuControls(QWidget* window);
// The control of that objectName, or an empty one.
MenuControl findMenuControl(QWidget* window, const QString& name);
// Names beginning "MNU" or "RPT", letters compared without case.
bool isRightsControl(const QString& name);
bool isEnabled(const MenuControl& control);
void setEnabled(const MenuControl& control, bool enabled);

// Disables every rights control, then enables "Reports", "Change Password" and "Exit" (RptReports,
// mnuChangPassword, mnuExit) and, for the built-in login, "Logins" (mnuNewLogin). Errors are ignored.
void DisablAllMenu(QWidget* window, const QString& loginName);
// Enables every rights control whose caption a LoginRights row of the login names. Errors are ignored
// (a failed read leaves everything as it was).
void LoadRights(QWidget* window, const QString& loginName);
// The built-in login (the site's maintenance name, any letter case) that always gets "Logins".
bool IsBuiltInLogin(const QString& loginName);

}  // namespace core
