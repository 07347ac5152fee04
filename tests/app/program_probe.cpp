// The real program, signed in through its login form when TAVK_PROBE_LOGIN is set to
// "name/password/venue/year". Once its first window is up it prints "signed in" or "login shown".
// With TAVK_PROBE_EXIT set as well, a line on its stdin then chooses File > Exit and answers Yes.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "app/Program.h"
#include "core/mainwindow/MainWindow.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "users/LoginForm.h"

int main(int argc, char** argv) {
    return app::runProgram(argc, argv, [] {
        const QStringList login = qEnvironmentVariable("TAVK_PROBE_LOGIN").split('/');
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<LoginForm*>(w);
            if (!form || login.size() != 4) continue;
            using namespace ui::drive;
            type(form, "txtUsername", login[0]);
            type(form, "txtPassword", login[1]);
            pick(form, "CmbSrvType", login[2]);
            pick(form, "CmbFinanYear", login[3]);
            click(form, "CmdLogin");
        }
        std::printf("%s\n", MainWindow::instance() ? "signed in" : "login shown");
        std::fflush(stdout);
        // With TAVK_PROBE_EXIT set: once a line comes on stdin, File > Exit answered Yes.
        if (!qEnvironmentVariableIsSet("TAVK_PROBE_EXIT") || !MainWindow::instance()) return;
        char line[16];
        if (!std::fgets(line, sizeof line, stdin)) return;
        ui::script::enable();
        ui::script::answer(ui::vbYes);
        if (QAction* exit = MainWindow::instance()->findChild<QAction*>("mnuExit")) exit->trigger();
    });
}
