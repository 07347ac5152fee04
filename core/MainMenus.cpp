#include "core/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "core/MDIForm1.h"
#include "platform/ui/FormRegistry.h"

namespace {

// A first set of the menu tree (control name, caption, nesting); the full tree replaces it.
struct Item {
    int level;  // 0 top menu, 1 its entries, 2 entries of a sub-menu
    bool menu;  // holds items
    const char* name;
    const char* caption;  // "-" makes a separator
};

const Item kItems[] = {
    {0, true, "MainmnuFile", "File"},
    {1, false, "mnuNewLogin", "Logins"},
    {1, false, "mnuChangPassword", "Change Password"},
    {1, false, "SmnuLoginSp", "-"},
    {1, false, "mnuDateClosing", "Date Closing"},
    {1, false, "SmnuDateClsp", "-"},
    {1, false, "mnuExit", "Exit"},
    {0, true, "mnuLabortaroy", "Lab"},
    {1, false, "mnuSampleTaking", "Phlebotomy"},
    {1, true, "LabDefinations", "Lab Definations"},
    {2, false, "mnuTestSpecs", "Test Specs"},
    {0, true, "MainMnuDefinations", "Definations"},
    {1, true, "GeneralDefinations", "General Definations"},
    {2, false, "MnuMarketingOfficers", "Marketing Officers"},
    {2, false, "mnuDoctors", "Doctors"},
    {1, false, "mnuToken", "Vouchers"},
    {1, false, "mnuVCSp", "-"},
    {0, true, "hrmain", "HR"},
    {1, true, "mnuSetup", "Setup"},
    {2, false, "mnuShiftTiming", "Shift Timing"},
    {0, true, "RptReports", "Reports"},
    {1, true, "ReportGeneral", "Report General"},
    {2, false, "RptMarketingOfficers", "Marketing Officers"},
    {2, false, "RptDoctors", "Doctors"},
    {1, true, "AccountRpt", "Accounts Rpt"},
    {2, false, "mnuLedgerAc", "A/c Ledger "},
};

}  // namespace

void buildMainMenus(MDIForm1* window) {
    QMenuBar* bar = window->menuBar();
    QMenu* parents[3] = {nullptr, nullptr, nullptr};
    for (const Item& it : kItems) {
        QWidget* owner = it.level == 0 ? static_cast<QWidget*>(bar) : parents[it.level - 1];
        if (it.menu) {
            auto* m = new QMenu(QString::fromUtf8(it.caption), owner);
            m->setObjectName(it.name);
            if (it.level == 0)
                bar->addMenu(m);
            else
                parents[it.level - 1]->addMenu(m);
            parents[it.level] = m;
            continue;
        }
        QMenu* parent = parents[it.level - 1];
        QAction* a = nullptr;
        if (QString(it.caption) == "-") {
            a = parent->addSeparator();
        } else {
            a = parent->addAction(QString::fromUtf8(it.caption));
        }
        a->setObjectName(it.name);
    }
    if (QAction* pw = window->findChild<QAction*>("mnuChangPassword"))
        QObject::connect(pw, &QAction::triggered, window, [] { ui::FormRegistry::open("L_ChangePassword"); });
    if (QAction* ex = window->findChild<QAction*>("mnuExit"))
        QObject::connect(ex, &QAction::triggered, window, [window] { window->ExitCommand(); });
}
