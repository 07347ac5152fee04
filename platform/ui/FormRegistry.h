#pragma once
// Every form exists once per run: opening it creates it the first time and brings the open one
// forward after that. Areas register their forms by name at start (register_<area>_forms()).
// Modeless forms open as children of the main window's MDI area when there is one.
// An area registers a form with UI_FORM(Class, constructor arguments...), which also notes the
// class and its header (Class.h beside the registering file) for docs/forms.md (tools/formsmap).
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class QMdiArea;

namespace ui {

// What UI_FORM gives the registry: how to make the form, and where its class lives.
struct FormSpec {
    std::function<QWidget*()> factory;
    QString className;  // as written at the registration, namespace included
    QString header;     // the registering file's folder + the class's own name + ".h"
};

class FormRegistry {
public:
    using Factory = std::function<QWidget*()>;

    static void add(const QString& name, Factory factory, bool modal = false);
    static void add(const QString& name, FormSpec spec, bool modal = false);
    static bool has(const QString& name);
    static bool isModal(const QString& name);
    static QStringList names();
    // Class and header of a form registered through UI_FORM; empty for a bare factory.
    static QString className(const QString& name);
    static QString header(const QString& name);

    // Opens the form's single instance: a modal one runs until it closes (and then is gone), a
    // modeless one is shown, or brought forward when it is open. Returns nullptr when the name is not
    // registered.
    static QWidget* open(const QString& name);
    // The modeless form's single instance loaded (its Form_Load run) without showing it, so that
    // another form can write into it before it is shown; open() shows it later in its own window.
    // The open instance when there is one; nullptr for a name not registered or a modal form.
    static QWidget* load(const QString& name);
    // The open instance, or nullptr.
    static QWidget* instance(const QString& name);
    static QStringList openForms();
    static void closeAll();  // unloads every open form

    static void setMdiArea(QMdiArea* area);
    static QMdiArea* mdiArea();
};

namespace detail {
QString headerBeside(const char* registeringFile, const char* className);
}

}  // namespace ui

#define UI_FORM(Class, ...)                                                              \
    ::ui::FormSpec{[=]() -> QWidget* { return new Class(__VA_ARGS__); }, QStringLiteral(#Class), \
                   ::ui::detail::headerBeside(__FILE__, #Class)}
