// The main of every test executable: a widget application on the offscreen platform, scripted
// message boxes, settings that point at the test server, and registry values in a private folder.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/report/Output.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
