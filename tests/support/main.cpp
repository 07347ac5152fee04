// The main of every test executable: a widget application on the offscreen platform, scripted
// message boxes, settings that point at the test server, and registry values in a private folder.
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/report/Output.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

int main(int argc, char** argv) {
    // A suite may ask for a workstation's screen (TAVK_TEST_SCREEN=1366x768): the offscreen platform's
    // one screen is then of that size rather than its own 800 x 600.
    QByteArray platform = "offscreen";
    QTemporaryDir screenDir;
    const QList<QByteArray> screen = qgetenv("TAVK_TEST_SCREEN").split('x');
    if (screen.size() == 2 && screenDir.isValid()) {
        QFile config(screenDir.filePath("screen.json"));
        if (config.open(QIODevice::WriteOnly)) {
            config.write("{\"screens\": [{\"name\": \"Workstation\", \"x\": 0, \"y\": 0, \"width\": " + screen[0] +
                         ", \"height\": " + screen[1] + ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
            config.close();
            platform += ":configfile=" + QFile::encodeName(config.fileName());
        }
    }
    qputenv("QT_QPA_PLATFORM", platform);
    ui::Application app(argc, argv);
    QTemporaryDir registry;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, registry.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, registry.path());
    ui::script::enable();
    QTemporaryDir spool;  // every printed copy lands here as a PDF
    report::PrintTarget target;
    target.kind = report::PrintTarget::Folder;
    target.folder = spool.path();
    report::setPrintTarget(target);

    settings::Site s;
    s.server = "localhost";
    s.socket = testdb::serverParams().socket;
    s.printTarget = "folder";
    settings::setSite(s);
    rt::setWorkstationDateFormat(s.dateFormat);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
