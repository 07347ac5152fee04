#pragma once
// The program's application object: the last net under every event's handler. An error that escapes
// a handler anyway is shown as a guarded handler's would be, and the program goes on.
#include <QApplication>

namespace ui {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    // The errors that got past every handler's own guard to this net since the start.
    static int escapedErrors();
};

}  // namespace ui
