#include "platform/ui/FormRegistry.h"

#include <QDialog>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "platform/ui/Controls.h"
#include "platform/ui/FormBase.h"

namespace ui {

namespace {
struct Entry {
    FormRegistry::Factory factory;
    bool modal = false;
    QString className;
    QString header;
    QPointer<QWidget> instance;
    QPointer<QMdiSubWindow> sub;
};
QMap<QString, Entry>& entries() {
    static QMap<QString, Entry> m;
    return m;
}
QPointer<QMdiArea>& area() {
    static QPointer<QMdiArea> a;
    return a;
}
// A window of its own opens at the size its contents need, within the screen; an entry form does so
// by itself, as does a window whose own code chose its size.
void placeWindow(QWidget* w) {
    if (!qobject_cast<FormBase*>(w) && !w->testAttribute(Qt::WA_Resized)) fitWindow(w);
}
}  // namespace

void FormRegistry::add(const QString& name, Factory factory, bool modal) {
    Entry& e = entries()[name];
    e.factory = std::move(factory);
    e.modal = modal;
    e.className.clear();
    e.header.clear();
}

void FormRegistry::add(const QString& name, FormSpec spec, bool modal) {
    add(name, std::move(spec.factory), modal);
    Entry& e = entries()[name];
    e.className = spec.className;
    e.header = spec.header;
}

QString FormRegistry::className(const QString& name) { return entries().value(name).className; }
QString FormRegistry::header(const QString& name) { return entries().value(name).header; }

bool FormRegistry::has(const QString& name) { return entries().contains(name); }
bool FormRegistry::isModal(const QString& name) { return entries().value(name).modal; }
QStringList FormRegistry::names() { return entries().keys(); }

QWidget* FormRegistry::instance(const QString& name) {
    auto it = entries().find(name);
    return it == entries().end() ? nullptr : it->instance.data();
}

QStringList FormRegistry::openForms() {
    QStringList l;
    for (auto it = entries().begin(); it != entries().end(); ++it)
        if (it->instance) l << it.key();
    return l;
}

QWidget* FormRegistry::open(const QString& name) {
    auto it = entries().find(name);
    if (it == entries().end()) return nullptr;
    Entry& e = *it;
    if (e.instance) {
        if (!e.sub && area() && !e.modal && !e.instance->parentWidget()) {
            // Loaded hidden: it takes its window in the frame now.
            e.sub = area()->addSubWindow(e.instance);
            e.sub->setAttribute(Qt::WA_DeleteOnClose);
            e.instance->show();
            e.sub->show();
            area()->setActiveSubWindow(e.sub);
            return e.instance;
        }
        if (e.sub) {
            // A form hidden while loaded (as a finder hides itself) comes back with its window.
            if (e.instance->isHidden()) e.instance->show();
            e.sub->showNormal();
            if (area()) area()->setActiveSubWindow(e.sub);
        } else {
            e.instance->show();
            e.instance->raise();
            e.instance->activateWindow();
        }
        return e.instance;
    }
    QWidget* w = e.factory();
    if (!w) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->objectName().isEmpty()) w->setObjectName(name);
    e.instance = w;
    if (e.modal) {
        // The form in use when the window opened is the one in use when it closes.
        QPointer<QMdiSubWindow> opener = area() ? area()->activeSubWindow() : nullptr;
        QPointer<QMdiArea> frame = area();
        auto giveBack = [opener, frame] {
            if (opener && frame && frame->activeSubWindow() != opener) frame->setActiveSubWindow(opener);
        };
        placeWindow(w);
        if (auto* d = qobject_cast<QDialog*>(w)) {
            d->setModal(true);
            d->exec();
            giveBack();
        } else {
            w->setWindowModality(Qt::ApplicationModal);
            if (frame) QObject::connect(w, &QObject::destroyed, frame, giveBack);
            w->show();
        }
        return e.instance;
    }
    if (area()) {
        e.sub = area()->addSubWindow(w);
        e.sub->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        e.sub->show();
    } else {
        placeWindow(w);
        w->show();
    }
    return w;
}

QWidget* FormRegistry::load(const QString& name) {
    auto it = entries().find(name);
    if (it == entries().end() || it->modal) return nullptr;
    Entry& e = *it;
    if (e.instance) return e.instance;
    QWidget* w = e.factory();
    if (!w) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->objectName().isEmpty()) w->setObjectName(name);
    e.instance = w;
    if (auto* f = qobject_cast<FormBase*>(w)) f->Load();
    return w;
}

void FormRegistry::closeAll() {
    for (auto it = entries().begin(); it != entries().end(); ++it) {
        if (it->sub) it->sub->close();
        if (it->instance) it->instance->close();
        if (it->instance) delete it->instance.data();
    }
}

namespace detail {
QString headerBeside(const char* registeringFile, const char* className) {
    QString file = QString::fromUtf8(registeringFile);
    file.replace('\\', '/');
    const QString folder = file.left(file.lastIndexOf('/') + 1);
    const QString cls = QString::fromUtf8(className);
    const int scope = cls.lastIndexOf("::");
    return folder + (scope < 0 ? cls : cls.mid(scope + 2)) + ".h";
}
}  // namespace detail

void FormRegistry::setMdiArea(QMdiArea* a) {
    area() = a;
    // A window that closes (a report, a worksheet) hands the frame back to the one active before it,
    // not to the first one opened in the session.
    if (a) a->setActivationOrder(QMdiArea::ActivationHistoryOrder);
}
QMdiArea* FormRegistry::mdiArea() { return area(); }

}  // namespace ui
