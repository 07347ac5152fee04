#include "platform/ui/Application.h"

#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"

namespace ui {

namespace {
int g_escaped = 0;
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

int Application::escapedErrors() { return g_escaped; }

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ++g_escaped;
        FormBase::showError(e);
    } catch (...) {
        ++g_escaped;
        MsgBox(QStringLiteral("Unknown error"));
    }
    return false;
}

}  // namespace ui
