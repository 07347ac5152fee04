#include <QApplication>
#include <QTimer>

#include "app/AreaForms.h"
#include "app/EmbeddedDefault.h"
#include "core/Globals.h"
#include "core/Startup.h"
#include "platform/report/Output.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/MsgBox.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Tavk");
    QApplication::setOrganizationName("Tavk");
    QApplication::setQuitOnLastWindowClosed(true);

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

    app::EmbeddedDefault embedded;
    const bool useEmbedded = settings::site().server.isEmpty() && settings::site().socket.isEmpty();
    if (useEmbedded) {
        QString error;
        if (!embedded.start(settings::site().localDataDir, &error)) {
            ui::MsgBox(error, ui::vbCritical);
            return 1;
        }
    }

    app::registerAllForms();
    core::Main();

    int rc = 0;
    if (!QApplication::topLevelWidgets().isEmpty()) rc = qapp.exec();

    core::MainConn.Close();
    core::OldConn0708.Close();
    if (useEmbedded) embedded.stopIfLast();
    return rc;
}
