#pragma once
// The three ways procedures handle their errors, as one mechanism:
//   standard - an error row (SaveErrorLog), the cleaned description followed by " in procedure X of
//              Form Y" (or "of Module Y"), a rollback when the procedure writes, then the procedure ends;
//   short    - "Error n (description) in procedure X of Form Y", no row and no rollback;
//   numbered - an error row, then "Line No n  description in procedure X of Form Y", no rollback;
//   silent   - the procedure just ends (or, with resumeNext, one statement is skipped).
// A procedure numbers its statements with at(10), at(20), ... so the row carries the line reached.
// Inside a transaction that a caller opened, a standard handler that would roll back does nothing
// itself: the failure goes on to the caller, whose own handler rolls back, logs and tells the user,
// once. So does any standard handler when the server has lost that transaction.
//
//   core::Proc p("DbConct", "BasicMod");
//   p.run([&] { p.at(10); ...; p.at(20); ... });
#include <QString>
#include <exception>

#include "platform/runtime/Error.h"

namespace core {

enum class OwnerKind { Form, Module };

class Proc {
public:
    Proc(QString name, QString owner, OwnerKind kind = OwnerKind::Module)
        : name_(std::move(name)), owner_(std::move(owner)), kind_(kind) {}

    void at(int line) { line_ = line; }
    int line() const { return line_; }
    const QString& name() const { return name_; }
    const QString& owner() const { return owner_; }
    // " in procedure DbConct of Module BasicMod"
    QString words() const;

    template <class F> bool run(F&& body, bool rollback = true) {
        const bool callers = inCallersTransaction();
        const Depth depth;
        try {
            body();
            return true;
        } catch (const rt::RuntimeError& e) {
            if (callers && passOn(rollback)) throw;
            standard(e, rollback);
        } catch (const std::exception& e) {
            if (callers && passOn(rollback)) throw;
            standard(rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())), rollback);
        }
        return false;
    }
    template <class F> bool runShort(F&& body) {
        const Depth depth;
        try {
            body();
            return true;
        } catch (const rt::RuntimeError& e) {
            shortMessage(e);
        } catch (const std::exception& e) {
            shortMessage(rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())));
        }
        return false;
    }
    template <class F> bool runNumbered(F&& body) {
        const Depth depth;
        try {
            body();
            return true;
        } catch (const rt::RuntimeError& e) {
            numbered(e);
        } catch (const std::exception& e) {
            numbered(rt::RuntimeError(-1, QString::fromLocal8Bit(e.what())));
        }
        return false;
    }
    template <class F> bool runSilent(F&& body) {
        try {
            body();
            return true;
        } catch (const std::exception&) {
        }
        return false;
    }

    // One step the procedure can do without while the server cannot be reached (a proposal that is
    // made again later): that failure is reported as the standard handler reports it (its row, its
    // message once per action) and the procedure goes on; any other failure is raised as ever.
    template <class F> bool runOrSkipWhileAway(F&& step) {
        const Depth depth;
        try {
            step();
            return true;
        } catch (const rt::RuntimeError& e) {
            if (!isOutage(e)) throw;
            standard(e, false);
        }
        return false;
    }

    void standard(const rt::RuntimeError& e, bool rollback);
    void shortMessage(const rt::RuntimeError& e);
    void numbered(const rt::RuntimeError& e);

    // Whether the failure is the server's being out of reach (a lost or closed connection): within
    // one outermost procedure (one action of the user) that is shown once, however many of the
    // procedures it calls meet it; their rows go to the error log as ever.
    static bool isLinkFailure(const rt::RuntimeError& e);
    // A link failure of the open main connection: the server is out of reach (not a connection the
    // program never opened or has closed).
    static bool isOutage(const rt::RuntimeError& e);
    // Whether a box about to tell of this failure is to be shown: not for a link failure that the
    // current action has shown already; one shown now counts as shown for the rest of the action.
    static bool tellOnce(const rt::RuntimeError& e);

private:
    // The procedures running on this thread, the outermost first; the mark of a link failure shown
    // lasts until the outermost one ends.
    struct Depth {
        Depth();
        ~Depth();
    };
    // A link failure already shown in the current action (to be logged only); nothing is marked.
    static bool alreadyShown(const rt::RuntimeError& e);
    // A transaction of the main connection is open (or lost and not yet rolled back) on entry.
    static bool inCallersTransaction();
    // Whether a failure inside the caller's transaction is the caller's to handle.
    static bool passOn(bool rollback);

    QString name_;
    QString owner_;
    OwnerKind kind_;
    int line_ = 0;
};

// One statement whose failure is ignored, the rest of the procedure going on.
template <class F> void resumeNext(F&& statement) {
    try {
        statement();
    } catch (const std::exception&) {
    }
}

}  // namespace core
