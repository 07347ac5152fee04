#include "core/mainwindow/MenuRights.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QWidget>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "platform/settings/SiteSettings.h"

namespace core {

namespace {

void walk(QMenu* menu, QList<MenuControl>& out, QSet<QObject*>& seen);

void addAction(QAction* a, QList<MenuControl>& out, QSet<QObject*>& seen) {
    if (QMenu* sub = a->menu()) {
        walk(sub, out, seen);
        return;
    }
    if (seen.contains(a)) return;
    seen.insert(a);
    // A separator line's caption is "-", as the menu lists keep it.
    if (!a->objectName().isEmpty())
        out.append({a, a->objectName(), a->isSeparator() ? QStringLiteral("-") : a->text(), a->isSeparator()});
}

void walk(QMenu* menu, QList<MenuControl>& out, QSet<QObject*>& seen) {
    if (seen.contains(menu)) return;
    seen.insert(menu);
    seen.insert(menu->menuAction());
    if (!menu->objectName().isEmpty()) out.append({menu, menu->objectName(), menu->title(), false});
    for (QAction* a : menu->actions()) addAction(a, out, seen);
}

}  // namespace

QList<MenuControl> menuControls(QWidget* window) {
    QList<MenuControl> out;
    if (!window) return out;
    QSet<QObject*> seen;
    if (QMenuBar* bar = window->findChild<QMenuBar*>()) {
        for (QAction* a : bar->actions()) addAction(a, out, seen);
    }
    for (QMenu* m : window->findChildren<QMenu*>()) walk(m, out, seen);
    for (QAction* a : window->findChildren<QAction*>()) {
        if (seen.contains(a)) continue;
        bool isMenuAction = false;
        for (QMenu* m : window->findChildren<QMenu*>())
            if (m->menuAction() == a) isMenuAction = true;
        if (!isMenuAction) addAction(a, out, seen);
    }
    return out;
}

MenuControl findMenuControl(QWidget* window, const QString& name) {
    for (const MenuControl& c : menuControls(window))
        if (c.name == name) return c;
    return {};
}

bool isRightsControl(const QString& name) {
    const QString up = name.left(3).toUpper();
    return up == "MNU" || up == "RPT";
}

bool isEnabled(const MenuControl& control) {
    if (auto* m = qobject_cast<QMenu*>(control.object)) return m->menuAction()->isEnabled();
    if (auto* a = qobject_cast<QAction*>(control.object)) return a->isEnabled();
    return false;
}

void setEnabled(const MenuControl& control, bool enabled) {
    // A menu is switched through its entry in the parent (or the menu bar), as the old menus were:
    // its own items keep their states, they are only out of reach.
    if (auto* m = qobject_cast<QMenu*>(control.object)) {
        m->menuAction()->setEnabled(enabled);
    } else if (auto* a = qobject_cast<QAction*>(control.object)) {
        a->setEnabled(enabled);
    }
}

bool IsBuiltInLogin(const QString& loginName) {
    return loginName.toUpper() == settings::site().maintenanceUser.toUpper();
}

void DisablAllMenu(QWidget* window, const QString& loginName) {
    QList<MenuControl> controls;
    resumeNext([&] { controls = menuControls(window); });
    for (const MenuControl& c : controls)
        if (isRightsControl(c.name)) resumeNext([&] { setEnabled(c, false); });
    auto enable = [&](const QString& name) {
        for (const MenuControl& c : controls)
            if (c.name == name) resumeNext([&] { setEnabled(c, true); });
    };
    enable("RptReports");
    enable("mnuChangPassword");
    enable("mnuExit");
    if (IsBuiltInLogin(loginName)) enable("mnuNewLogin");
}

void LoadRights(QWidget* window, const QString& loginName) {
    resumeNext([&] {
        data::Recordset rs;
        rs.Open("select * from loginrights where updLogin=?", MainConn, {loginName});
        QSet<QString> captions;
        while (!rs.eof()) {
            captions.insert(rs.Fields("DisplayMnu").toString());
            rs.MoveNext();
        }
        rs.Close();
        for (const MenuControl& c : menuControls(window))
            if (isRightsControl(c.name) && captions.contains(c.caption)) setEnabled(c, true);
    });
}

}  // namespace core
