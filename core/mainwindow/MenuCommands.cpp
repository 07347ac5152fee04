#include "core/mainwindow/MenuCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <vector>

#include "core/services/ErrorHandler.h"
#include "core/services/ErrorLog.h"
#include "core/services/Lookups.h"
#include "core/mainwindow/MenuTable.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "core/mainwindow/UpdateDownload.h"
#include "core/mainwindow/WindowHelpers.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MsgBox.h"

namespace core {

namespace {

void applyRow(QAction* a, const MenuEntry& e) {
    a->setObjectName(e.controlName());
    a->setVisible(e.visible);
    a->setEnabled(e.enabled);
}

QMdiSubWindow* subWindowOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

void maximise(QWidget* w) {
    if (QMdiSubWindow* sub = subWindowOf(w))
        sub->showMaximized();
    else
        w->showMaximized();
}

void bringToFront(QWidget* w) {
    if (QMdiSubWindow* sub = subWindowOf(w)) {
        sub->raise();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    } else {
        w->raise();
        w->activateWindow();
    }
}

void callClear(QWidget* w) {
    if (!QMetaObject::invokeMethod(w, "Clear", Qt::DirectConnection))
        qWarning("form %s offers no invokable Clear()", qPrintable(w->objectName()));
}

void openForm(const MenuEntry& e) {
    const QString name = e.formName();
    if (!ui::FormRegistry::has(name)) {
        tellFormNotAvailable(name, e.captionText());
        return;
    }
    // A modal form may be gone once it has closed; the pointer then reads null.
    QPointer<QWidget> w = ui::FormRegistry::open(name);
    if (!w) return;
    switch (e.how) {
        case OpenHow::Show:
        case OpenHow::Dialog:
        case OpenHow::QuietDialog: break;
        case OpenHow::Maximise: maximise(w); break;
        case OpenHow::Reset:
            maximise(w);
            bringToFront(w);
            callClear(w);
            break;
        case OpenHow::ShowClear: callClear(w); break;
        case OpenHow::DialogClear:
            if (w) callClear(w);
            break;
    }
}

void perform(QMainWindow* window, const MenuEntry& e) {
    switch (e.action) {
        case MenuAction::None: break;
        case MenuAction::OpenForm: openForm(e); break;
        case MenuAction::Exit:
            // The program ends at once: none of the window's closing steps runs.
            if (MsgExit()) EndProgram(0);
            break;
        case MenuAction::GetUpdate: getUpdate_Click(window); break;
        case MenuAction::ToggleToolbar: ToolBaR_Click(window); break;
    }
}

}  // namespace

void buildMenusFromTable(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();
    std::vector<QMenu*> open;  // open[level] = the menu that takes entries of level + 1
    for (const MenuEntry& e : menuTable()) {
        const QString control = e.controlName();
        if (e.kind == MenuKind::TopMenu) {
            QMenu* m = new QMenu(e.captionText(), window);
            m->setObjectName(control);
            bar->addMenu(m);
            applyRow(m->menuAction(), e);
            open.assign(1, m);
            continue;
        }
        if (e.level < 1 || int(open.size()) < e.level) {
            qWarning("menu row %s has no parent menu", e.control);
            continue;
        }
        QMenu* parent = open[e.level - 1];
        switch (e.kind) {
            case MenuKind::SubMenu: {
                QMenu* m = new QMenu(e.captionText(), parent);
                m->setObjectName(control);
                parent->addMenu(m);
                applyRow(m->menuAction(), e);
                open.resize(e.level);
                open.push_back(m);
                break;
            }
            case MenuKind::Separator: applyRow(parent->addSeparator(), e); break;
            case MenuKind::Item: {
                QAction* a = parent->addAction(e.captionText());
                applyRow(a, e);
                if (*e.shortcut) a->setShortcut(QKeySequence(QString::fromUtf8(e.shortcut)));
                ui::connect(a, &QAction::triggered, window,
                                 [window, control] { runMenuCommand(window, control); });
                break;
            }
            case MenuKind::TopMenu: break;
        }
    }
}

QAction* menuItem(QWidget* window, const QString& control) {
    return window ? window->findChild<QAction*>(control) : nullptr;
}

bool ChkServiceRight(const QString& caption) {
    // The caption as the database compares texts (letter case aside). A look-up that fails (the
    // server gone, the table missing) is no right: it refuses like a missing row, and only its error
    // row tells of it.
    QString srNo = QStringLiteral("0");
    try {
        srNo = FndValue("SrNo", "login_system_rights", " WHERE ComputerID = ? AND Service = ?",
                        {session().WorkstationID, caption});
    } catch (const std::exception& e) {
        const auto* re = dynamic_cast<const rt::RuntimeError*>(&e);
        SaveErrorLogQuietly(re ? re->description() : QString::fromLocal8Bit(e.what()), "ChkServiceRight", "0",
                            "MDIForm1");
    }
    if (rt::Val(srNo) != 0) return true;
    ui::MsgBox(noServiceRightText(), ui::vbOKOnly | ui::vbInformation, noServiceRightTitle());
    return false;
}

bool ChkServiceRight(const QAction* item) { return ChkServiceRight(item ? item->text() : QString()); }

void runMenuCommand(QMainWindow* window, const QString& control) {
    const MenuEntry* e = menuEntry(control);
    if (!e || e->kind != MenuKind::Item) return;
    Proc p(control + "_Click", "MDIForm1", OwnerKind::Form);
    auto body = [&] {
        p.at(10);
        QAction* item = menuItem(window, control);
        if (e->guards & GuardServiceRight) {
            if (!(item ? ChkServiceRight(item) : ChkServiceRight(e->captionText()))) return;
        }
        p.at(20);
        if (e->guards & (GuardEnabled | GuardEnabledTold)) {
            // A command without its item on the window has no menu right to show for it.
            if (!item || !item->isEnabled()) {
                if (e->guards & GuardEnabledTold)
                    ui::MsgBox(noAuthorityText(), ui::vbOKOnly | ui::vbInformation,
                               QString::fromUtf8(e->refusalTitle));
                return;
            }
        }
        p.at(30);
        perform(window, *e);
    };
    switch (e->onError) {
        case OnError::Short: p.runShort(body); break;
        case OnError::Logged: p.run(body); break;
        case OnError::Quiet: p.runSilent(body); break;
    }
}

QString formCaption(const QString& form, const QString& caption) {
    QString text = caption;
    if (text.isEmpty()) {
        for (const MenuEntry& e : menuTable()) {
            if (e.action == MenuAction::OpenForm && e.formName() == form) {
                text = e.captionText();
                break;
            }
        }
    }
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove('&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.trimmed();
}

QString formNotAvailableText(const QString& caption) {
    if (caption.isEmpty()) return "This window is not available in this version of the program.";
    return "The form " + caption + " is not available in this version of the program.";
}

void tellFormNotAvailable(const QString& form, const QString& caption) {
    qInfo("form %s is not registered in this build", qPrintable(form));
    ui::MsgBox(formNotAvailableText(formCaption(form, caption)), ui::vbOKOnly | ui::vbInformation);
}

void ToolBaR_Click(QMainWindow* window) {
    if (!window) return;
    if (QToolBar* strip = window->findChild<QToolBar*>("Picture1")) strip->setHidden(!strip->isHidden());
}

}  // namespace core
