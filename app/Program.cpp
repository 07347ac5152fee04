#include "app/Program.h"

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "app/AreaForms.h"
#include "app/EmbeddedDefault.h"
#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "core/startup/Startup.h"
#include "core/mainwindow/WindowHelpers.h"
#include "platform/report/Output.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"

namespace app {

namespace {

int g_signalPipe[2] = {-1, -1};
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onEndSignal(int sig) {
    const int saved = errno;
    const unsigned char b = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &b, 1);
    errno = saved;
}

void endSession() {
    // A second signal is not caught: it ends the program at once if these steps hang.
    for (int sig : kEndSignals) std::signal(sig, SIG_DFL);
    MainWindow* main = MainWindow::instance();
    if (main && main->isVisible()) main->close();  // the closing steps, then the end of the program
    else core::EndProgram(0);
}

}  // namespace

void endOnSignals() {
    if (g_signalPipe[0] >= 0) return;
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        unsigned char b;
        while (::read(g_signalPipe[0], &b, 1) == 1) {}
        notifier->setEnabled(false);
        endSession();
    });
    struct sigaction sa {};
    sa.sa_handler = onEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kEndSignals) sigaction(sig, &sa, nullptr);
}

QString displayProblem(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0) return QString();
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return QString();
    return "Tavk needs a desktop session: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"
           "Start it from a terminal of a desktop session, or under a virtual X server:\n"
           "  xvfb-run -a ./run          (Debian package xvfb)\n";
}

int runProgram(int argc, char** argv, const std::function<void()>& afterStart) {
    const QString problem = displayProblem(argc, argv);
    if (!problem.isEmpty()) {
        std::fputs(problem.toLocal8Bit().constData(), stderr);
        return 1;
    }
    ui::Application qapp(argc, argv);
    QApplication::setApplicationName("Tavk");
    QApplication::setOrganizationName("Tavk");
    QApplication::setQuitOnLastWindowClosed(true);
    endOnSignals();

    settings::setSite(settings::load());
    rt::setWorkstationDateFormat(settings::site().dateFormat);
    {
        const settings::Site& s = settings::site();
        report::PrintTarget target;
        target.kind = s.printTarget.compare("folder", Qt::CaseInsensitive) == 0 ? report::PrintTarget::Folder
                                                                              : report::PrintTarget::Printer;
        target.folder = s.printFolder;
        target.printerName = s.printerName;
        report::setPrintTarget(target);
    }

    EmbeddedDefault embedded;
    const bool useEmbedded = settings::site().server.isEmpty() && settings::site().socket.isEmpty();
    if (useEmbedded) {
        QString error;
        if (!embedded.start(settings::site().localDataDir, &error)) {
            ui::MsgBox(error, ui::vbCritical);
            return 1;
        }
    }

    registerAllForms();
    core::Main();
    if (afterStart) afterStart();

    int rc = 0;
    if (!QApplication::topLevelWidgets().isEmpty()) rc = qapp.exec();

    core::MainConn.Close();
    core::OldConn0708.Close();
    core::OldConn0809.Close();
    if (useEmbedded) embedded.stopIfLast();
    return rc;
}

}  // namespace app
