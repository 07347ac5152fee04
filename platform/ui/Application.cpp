#include "platform/ui/Application.h"

#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        FormBase::showError(e);
    } catch (...) {
        MsgBox(QStringLiteral("Unknown error"));
    }
    return false;
}

}  // namespace ui
