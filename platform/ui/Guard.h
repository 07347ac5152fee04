#pragma once
// The error guard of the handlers. A handler that the event loop runs (a click, a key, a box's
// change) runs guarded: an error escaping it is shown as a message, the handler stops there and the
// program goes on with the form as it stands. A handler reached from inside another one (a box that a
// save writes into fires its change handler) is not caught on its own: its error goes on to the
// handler that runs it, which must stop as the step it called failed.
//
// Forms connect through FormBase::connect and other widgets through ui::connect, which put the slot
// under the guard; Application catches, as a last net, what still escapes an event's handler.
#include <QMetaObject>
#include <QObject>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace ui {

// Runs fn; an error escaping it is shown with its description (FormBase::showError) and false comes
// back. Inside it, handlers that its statements set off pass their errors on to it.
bool runGuarded(const std::function<void()>& fn);
// Runs fn as the handler of an event of the form that context belongs to: guarded when no handler is
// running yet, plainly inside another one. command: a click or a pick, not a keystroke in a text box.
void runHandler(const QObject* context, bool command, const std::function<void()>& fn);
// Whether a handler (or a guarded run) is under way on this thread.
bool insideHandler();
// What runHandler does first when no handler is running: tells the entry hook (below).
void beforeHandler(const QObject* context, bool command);

// Told before a handler of a form starts when no other one is running: the program's chance to bring
// the form up to date first (lists it could not fill while the server was away). Never raises.
using HandlerEntryHook = std::function<void(QWidget* form, bool command)>;
void setHandlerEntryHook(HandlerEntryHook hook);
// The form (a FormBase) that object lies in, or the top window's widget when none; may be null.
QWidget* formOf(const QObject* object);

namespace detail {

template <class F, class Tuple, std::size_t... I>
constexpr bool invocableWith(std::index_sequence<I...>) {
    return std::is_invocable_v<F, std::tuple_element_t<I, Tuple>...>;
}

// The most arguments of the signal, from the first, that the slot takes (as Qt counts them).
template <class F, class Tuple, std::size_t N>
constexpr std::size_t prefixArity() {
    if constexpr (invocableWith<F, Tuple>(std::make_index_sequence<N>{})) return N;
    else if constexpr (N == 0) static_assert(N != 0, "the slot cannot be called with the signal's arguments");
    else return prefixArity<F, Tuple, N - 1>();
}

template <class F, class... A>
void invokePrefix(F& f, A&... a) {
    using Tuple = std::tuple<A&...>;
    constexpr std::size_t n = prefixArity<F&, Tuple, sizeof...(A)>();
    Tuple t(a...);
    [&]<std::size_t... I>(std::index_sequence<I...>) { std::invoke(f, std::get<I>(t)...); }(std::make_index_sequence<n>{});
}

template <class M> struct MemberClass;
template <class R, class C> struct MemberClass<R C::*> { using type = C; };

// A slot as something to call: a member function bound to its receiver, or the callable itself.
template <class Slot>
auto callable(const QObject* receiver, Slot&& slot) {
    if constexpr (std::is_member_function_pointer_v<std::decay_t<Slot>>) {
        using C = typename MemberClass<std::decay_t<Slot>>::type;
        C* object = static_cast<C*>(const_cast<QObject*>(receiver));
        return [object, slot](auto&&... a) -> decltype(std::invoke(slot, object, std::forward<decltype(a)>(a)...)) {
            return std::invoke(slot, object, std::forward<decltype(a)>(a)...);
        };
    } else {
        return std::decay_t<Slot>(std::forward<Slot>(slot));
    }
}

template <class Sender>
constexpr bool typedInto() {
    return std::is_base_of_v<QLineEdit, Sender> || std::is_base_of_v<QTextEdit, Sender> ||
           std::is_base_of_v<QPlainTextEdit, Sender>;
}

}  // namespace detail

// The slot under the guard of the handlers, as a callable Qt can connect.
template <class Slot>
auto guardedSlot(const QObject* context, bool command, Slot&& slot) {
    return [context, command, f = detail::callable(context, std::forward<Slot>(slot))](auto&&... a) mutable -> void {
        runHandler(context, command, [&] { detail::invokePrefix(f, a...); });
    };
}

// QObject::connect with the slot (a callable, or a member function of context) under the guard.
template <class Sender, class Signal, class Slot>
QMetaObject::Connection connect(const Sender* sender, Signal signal, const QObject* context, Slot&& slot,
                                Qt::ConnectionType type = Qt::AutoConnection) {
    return QObject::connect(sender, signal, context,
                            guardedSlot(context, !detail::typedInto<Sender>(), std::forward<Slot>(slot)), type);
}
// Without a context object the sender is the context, as for QObject::connect.
template <class Sender, class Signal, class Slot>
    requires(!std::is_member_function_pointer_v<std::decay_t<Slot>>)
QMetaObject::Connection connect(const Sender* sender, Signal signal, Slot&& slot) {
    return connect(sender, signal, sender, std::forward<Slot>(slot));
}

}  // namespace ui
