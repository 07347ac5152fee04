#include "core/mainwindow/MainToolbar.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QSizePolicy>
#include <QToolBar>
#include <QToolButton>

#include "core/mainwindow/MenuCommands.h"
#include "platform/ui/Guard.h"

namespace core {

const std::vector<ToolbarButton>& toolbarButtons() {
    static const std::vector<ToolbarButton> buttons = {
        {0, "PATIENT", "mnuPatient"},
        {1, "Find A/C", "mnuAcFindAc"},
        {2, "Admission", "mnuSummarySheet"},
        {3, "PAT SEARCH", "mnuPatientSearch"},
        {4, "RECEIPT", "mnuToken"},
        {5, "GEN REPORT", "mnuGenerateReport"},
        {6, "LEDGER", "mnuLedgerAc"},
        {7, "FIND VC", "mnuFindVoucher"},
        {8, "VOUCHER", "mnuACVoucherEntery"},
        {9, "FREE PAT", "mnuPatientPackage"},
        {10, "LOCATIONS", "mnuLocations"},
    };
    return buttons;
}

void buildToolbar(QMainWindow* window) {
    // A window that designs its own strip also decides when it shows.
    QToolBar* strip = window->findChild<QToolBar*>("Picture1");
    if (!strip) {
        strip = new QToolBar(window);
        strip->setObjectName("Picture1");
        window->addToolBar(Qt::TopToolBarArea, strip);
        strip->show();
    }
    strip->setMovable(false);
    strip->setFloatable(false);
    // Only the "Toolbar" command hides the strip.
    strip->setContextMenuPolicy(Qt::PreventContextMenu);
    strip->toggleViewAction()->setVisible(false);

    // Buttons go in front of whatever the strip already holds (the year label stays at the end).
    QAction* before = strip->actions().isEmpty() ? nullptr : strip->actions().first();
    auto add = [&](const QString& name, const QString& caption) {
        auto* b = new QToolButton(strip);
        b->setObjectName(name);
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(false);
        strip->insertWidget(before, b);
        return b;
    };
    for (const ToolbarButton& tb : toolbarButtons()) {
        QToolButton* b = add(QString("AMButton_%1").arg(tb.index), QString::fromUtf8(tb.caption));
        const QString control = QString::fromUtf8(tb.control);
        ui::connect(b, &QToolButton::clicked, window, [window, control] { runMenuCommand(window, control); });
    }
    add("AMButton5", "Operation");  // designed without a command

    if (!strip->findChild<QLabel*>("lblYear")) {
        auto* gap = new QWidget(strip);
        gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        strip->addWidget(gap);
        auto* year = new QLabel(strip);
        year->setObjectName("lblYear");
        year->setAlignment(Qt::AlignCenter);
        strip->addWidget(year);
    }
}

}  // namespace core
