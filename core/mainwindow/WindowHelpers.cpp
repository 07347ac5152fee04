#include "core/mainwindow/WindowHelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"
#include "platform/settings/SiteSettings.h"
#include "platform/system/System.h"
#include "platform/ui/FormRegistry.h"

namespace core {

namespace {
ProgramExit* g_programExit = nullptr;
}

namespace {

bool markFolder(const QString& folder) {
    QFile mark(QDir(folder).filePath(kWorkFolderMark));
    return mark.exists() || mark.open(QIODevice::WriteOnly);
}

// The folders never emptied, whatever they hold.
QString forbiddenFolder(const QString& folder) {
    if (folder.trimmed().isEmpty()) return "no folder is named";
    if (QDir::isRelativePath(folder)) return "it is not a full path";
    const QFileInfo info(folder);
    if (!info.isDir()) return "there is no such folder";
    // Links and "..": what counts is the folder itself.
    const QString real = info.canonicalFilePath();
    if (real == "/") return "it is the root folder";
    auto holds = [&](const QString& other) {
        const QString o = QFileInfo(other).canonicalFilePath();
        return !o.isEmpty() && (o == real || o.startsWith(real + "/"));
    };
    if (holds(QDir::homePath())) return "it is the home folder or holds it";
    if (holds(sys::programFolder())) return "it is the program's folder or holds it";
    return QString();
}

}  // namespace

void MakeWorkFolder(const QString& folder) {
    resumeNext([&] {
        if (folder.isEmpty() || QDir::isRelativePath(folder)) return;
        const bool made = !QFileInfo::exists(folder);
        if (made && !QDir().mkpath(folder)) return;
        const bool builtIn = QDir::cleanPath(folder) == QDir::cleanPath(settings::defaultWorkFolder());
        if ((made || builtIn) && forbiddenFolder(folder).isEmpty()) markFolder(folder);
    });
}

QString EmptyFolderRefusal(const QString& folder) {
    const QString why = forbiddenFolder(folder);
    if (!why.isEmpty()) return why;
    if (!QFileInfo(QDir(folder).filePath(kWorkFolderMark)).isFile()) return "the program did not make it for its work files";
    return QString();
}

void setProgramExit(ProgramExit* exit) { g_programExit = exit; }

void EmptyFolder(const QString& folder) {
    resumeNext([&] {
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
        const QString refusal = EmptyFolderRefusal(folder);
        if (!refusal.isEmpty()) {
            static bool told = false;  // once is enough to show a site its mis-set folder
            if (!told) qWarning("The folder %s is not emptied: %s.", qPrintable(folder), qPrintable(refusal));
            told = true;
            return;
        }
        QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (name != QLatin1String(kWorkFolderMark)) QFile::remove(dir.filePath(name));
    });
}

void CheckFolder(const QString& folder, bool create) {
    int line = 0;
    try {
        line = 10;
        if (!QDir(folder).exists() && create) {
            line = 20;
            if (!QDir().mkdir(folder)) throw rt::RuntimeError(76, "Path not found");
            markFolder(folder);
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

void PurgeTempFiles() {
    resumeNext([] {
        QDir dir(sys::programFolder());
        for (const QString& name : dir.entryList({"*.tmp"}, QDir::Files | QDir::Hidden)) {
            if (!QFile::remove(dir.filePath(name))) return;  // one that will not go ends the clean-up
        }
    });
}

}  // namespace core
