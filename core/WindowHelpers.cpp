#include "core/WindowHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>

#include "core/BasicMod.h"
#include "core/ErrorHandler.h"
#include "platform/ui/FormRegistry.h"

namespace core {

namespace {
ProgramExit* g_programExit = nullptr;
}

void setProgramExit(ProgramExit* exit) { g_programExit = exit; }

void EmptyFolder(const QString& folder) {
    resumeNext([&] {
        if (folder.isEmpty()) return;
        QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) QFile::remove(dir.filePath(name));
    });
}

void CheckFolder(const QString& folder, bool create) {
    int line = 0;
    try {
        line = 10;
        if (!QDir(folder).exists() && create) {
            line = 20;
            if (!QDir().mkdir(folder)) throw rt::RuntimeError(76, "Path not found");
        }
    } catch (const rt::RuntimeError& e) {
        // A row, no message: the callers go on without the folder.
        QString text = e.description();
        SaveErrorLog(text, "CheckFolder", QString::number(line), "rpt_LabReport");
    }
}

void UnloadAllForms(const QString& keep) {
    Proc p("UnloadAllForms", "FormFuction");
    p.run([&] {
        p.at(10);
        for (const QString& name : ui::FormRegistry::openForms()) {
            if (name == keep) continue;
            p.at(20);
            if (QWidget* w = ui::FormRegistry::instance(name)) {
                if (QWidget* frame = w->parentWidget()) frame->close();
                w->close();
            }
        }
    }, false);
}

void EndProgram(int exitCode) {
    if (g_programExit) {
        g_programExit->exitProgram(exitCode);
        return;
    }
    if (!QCoreApplication::instance()) return;
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    // Queued: works from inside a handler and also before the event loop has started.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

}  // namespace core
