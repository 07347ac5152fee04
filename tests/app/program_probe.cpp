// The real program, signed in through its login form when TAVK_PROBE_LOGIN is set to
// "name/password/venue/year". Once its first window is up it prints "signed in" or "login shown".
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "app/Program.h"
#include "core/MDIForm1.h"
#include "users/A_LogForm.h"

int main(int argc, char** argv) {
    return app::runProgram(argc, argv, [] {
        const QStringList login = qEnvironmentVariable("TAVK_PROBE_LOGIN").split('/');
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<A_LogForm*>(w);
            if (!form || login.size() != 4) continue;
            form->txtUsername->setText(login[0]);
            form->txtPassword->setText(login[1]);
            form->CmbSrvType->setCurrentIndex(form->CmbSrvType->findText(login[2]));
            form->CmbFinanYear->setCurrentIndex(form->CmbFinanYear->findText(login[3]));
            form->CmdLogin->click();
        }
        std::printf("%s\n", MDIForm1::instance() ? "signed in" : "login shown");
        std::fflush(stdout);
    });
}
