// The program with one addition for walking its windows under a virtual X server: once the main
// window is up, Ctrl+Shift+F asks for a form name and opens that form through the form registry, as
// its menu item would (the windows of a hidden menu included). Built only on request:
//   cmake --build build-run --target tavk_walk
#include <QApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>

#include "app/Program.h"
#include "platform/ui/FormRegistry.h"

int main(int argc, char** argv) {
    return app::runProgram(argc, argv, [] {
        auto* wait = new QTimer;
        wait->setInterval(300);
        QObject::connect(wait, &QTimer::timeout, [wait] {
            QMdiArea* area = ui::FormRegistry::mdiArea();
            if (!area) return;
            QWidget* main = area->window();
            auto* key = new QShortcut(QKeySequence("Ctrl+Shift+F"), main);
            key->setContext(Qt::ApplicationShortcut);
            QObject::connect(key, &QShortcut::activated, main, [main] {
                bool ok = false;
                const QString name =
                    QInputDialog::getText(main, "Open form", "Form name", QLineEdit::Normal, QString(), &ok).trimmed();
                if (ok && !name.isEmpty() && !ui::FormRegistry::open(name))
                    QMessageBox::information(main, "Open form", "No form is registered as " + name);
            });
            wait->stop();
            wait->deleteLater();
        });
        wait->start();
    });
}
