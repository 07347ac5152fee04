#include "platform/ui/Guard.h"

#include <QWidget>

#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"

namespace ui {

namespace {

thread_local int t_depth = 0;
HandlerEntryHook& entryHook() {
    static HandlerEntryHook hook;
    return hook;
}

struct Depth {
    Depth() { ++t_depth; }
    ~Depth() { --t_depth; }
};

}  // namespace

bool insideHandler() { return t_depth > 0; }

void setHandlerEntryHook(HandlerEntryHook hook) { entryHook() = std::move(hook); }

QWidget* formOf(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent())
        if (auto* form = qobject_cast<const FormBase*>(o)) return const_cast<FormBase*>(form);
    return nullptr;
}

bool runGuarded(const std::function<void()>& fn) {
    const Depth depth;
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        FormBase::showError(e);
    } catch (...) {
        MsgBox(QStringLiteral("Unknown error"));
    }
    return false;
}

void beforeHandler(const QObject* context, bool command) {
    if (t_depth > 0) return;
    const HandlerEntryHook& hook = entryHook();
    if (!hook) return;
    QWidget* form = formOf(context);
    if (!form) return;
    const Depth depth;  // what the hook sets off is not a handler of its own
    try {
        hook(form, command);
    } catch (...) {
    }
}

void runHandler(const QObject* context, bool command, const std::function<void()>& fn) {
    if (t_depth > 0) {
        const Depth depth;
        fn();
        return;
    }
    beforeHandler(context, command);
    runGuarded(fn);
}

}  // namespace ui
