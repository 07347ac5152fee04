#pragma once
// Every form exists once per run: opening it creates it the first time and brings the open one
// forward after that. Areas register their forms by name at start (register_<area>_forms()).
// Modeless forms open as children of the main window's MDI area when there is one.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class QMdiArea;

namespace ui {

class FormRegistry {
public:
    using Factory = std::function<QWidget*()>;

    static void add(const QString& name, Factory factory, bool modal = false);
    static bool has(const QString& name);
    static bool isModal(const QString& name);
    static QStringList names();

    // Opens the form's single instance: a modal one runs until it closes (and then is gone), a
    // modeless one is shown, or brought forward when it is open. Returns nullptr when the name is not
    // registered.
    static QWidget* open(const QString& name);
    // The open instance, or nullptr.
    static QWidget* instance(const QString& name);
    static QStringList openForms();
    static void closeAll();  // unloads every open form

    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();
};

}  // namespace ui
