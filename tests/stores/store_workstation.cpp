// One workstation of a busy store, a program of its own so that several run at once, each with its
// own connection: signs in to the general store of the given year database, opens one store form and,
// from the moment the start file appears, saves documents one after another without a pause, each of
// one line, through the form as a storekeeper would. It prints "ready" once the form is open, then one
// line per save: "ok", or "refused" followed by what was shown.
//
//   store_workstation <database> <form> <saves> <start file>
//   form: Frm_STR_Requisiton (requisitions), Frm_STR_SRN (return notes), Frm_STR_Gatepass (gate passes)
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Application.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

void requisition(QWidget* f) {
    type(f, "txtitmcode", "STN-0002");
    pressEnter(f, "txtitmcode");
    type(f, "txtQty", "1");
    pressEnter(f, "txtQty");
    pressEnter(f, "txtSerialNo");
    pressEnter(f, "txtRemark");
    pick(f, "CmbDepts", "WARD 3");
}

void returnNote(QWidget* f) {
    type(f, "txtitmcode", "STN-0002");
    pressEnter(f, "txtitmcode");
    pressEnter(f, "txtPurcPrice");
    type(f, "txtQty", "1");
    pressEnter(f, "txtQty");
    pick(f, "cmbStatus", "Serviceable");
    pressEnter(f, "txtSerialNo");
    pressEnter(f, "txtRemark");
    pick(f, "CmbDepts", "WARD 3");
}

void gatePass(QWidget* f) {
    type(f, "cmbItems", "A4 Paper");
    pick(f, "cmbUnit", "NOS");
    type(f, "txtQty", "2");
    pick(f, "cmbStatus", "NEW");
    pressEnter(f, "txtRemark");
    type(f, "txtpriod", "1");
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "store_workstation <database> <form> <saves> <start file>\n");
        return 2;
    }
    const QString database = argv[1], form = argv[2], start = argv[4];
    const int saves = QString(argv[3]).toInt();
    QTemporaryDir registry;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, registry.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, registry.path());
    ui::script::enable();
    settings::Site site;
    site.server = "localhost";
    site.socket = testdb::serverParams().socket;
    site.printTarget = "folder";
    settings::setSite(site);
    rt::setWorkstationDateFormat(site.dateFormat);

    try {
        core::MainConn.Open(testdb::serverParams(database));
        app::registerAllForms();
        core::resetSession();
        storefx::signIn();
        core::session().CurDbName = database;
        QWidget* f = storefx::open(form);
        if (!f) throw std::runtime_error("the form did not open");
        void (*enter)(QWidget*) = form == "Frm_STR_Requisiton" ? requisition : form == "Frm_STR_SRN" ? returnNote : gatePass;
        std::printf("ready\n");
        std::fflush(stdout);
        while (!QFile::exists(start)) QThread::msleep(2);
        for (int i = 0; i < saves; ++i) {
            enter(f);
            ui::script::clear();
            ui::script::answer(ui::vbYes);
            click(f, "cmdSAVE");
            QStringList other;
            bool saved = false;
            for (const QString& t : ui::script::texts()) {
                if (t.trimmed().compare("Record is Saved", Qt::CaseInsensitive) == 0) saved = true;
                else if (!t.contains("Are You sure to save")) other << QString(t).replace('\n', ' ');
            }
            std::printf("%s %s\n", saved && other.isEmpty() ? "ok" : "refused", qPrintable(other.join(" / ")));
        }
    } catch (const std::exception& e) {
        std::printf("failed %s\n", e.what());
        std::fflush(stdout);
        return 1;
    }
    std::fflush(stdout);
    ui::FormRegistry::closeAll();
    core::MainConn.Close();
    return 0;
}
