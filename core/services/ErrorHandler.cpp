#include "core/services/ErrorHandler.h"

#include "core/services/ErrorLog.h"
#include "core/startup/Globals.h"
#include "platform/ui/MsgBox.h"

namespace core {

QString Proc::words() const {
    return " in procedure " + name_ + (kind_ == OwnerKind::Form ? " of Form " : " of Module ") + owner_;
}

namespace {
thread_local int t_depth = 0;
thread_local bool t_linkShown = false;
}  // namespace

Proc::Depth::Depth() { ++t_depth; }
Proc::Depth::~Depth() {
    if (--t_depth == 0) t_linkShown = false;
}

bool Proc::isLinkFailure(const rt::RuntimeError& e) {
    switch (e.number()) {
        case 2002: case 2003: case 2005: case 2006: case 2013: case 2055:  // cannot connect, gone, lost
        case 1053: case 1927: case 4031:                                    // shut down, killed, idle
        case data::ErrClosed:
            return true;
        default:
            return false;
    }
}

bool Proc::isOutage(const rt::RuntimeError& e) {
    return isLinkFailure(e) && e.number() != data::ErrClosed && MainConn.isOpen();
}

bool Proc::alreadyShown(const rt::RuntimeError& e) { return isLinkFailure(e) && t_linkShown; }

bool Proc::tellOnce(const rt::RuntimeError& e) {
    if (!isLinkFailure(e)) return true;
    if (t_linkShown) return false;
    // Outside any procedure there is no action for the mark to last through.
    if (t_depth > 0) t_linkShown = true;
    return true;
}

bool Proc::inCallersTransaction() { return MainConn.transactionPending(); }

// A handler without a rollback leaves the caller's work pending and may report the failure itself,
// unless that work is already gone.
bool Proc::passOn(bool rollback) { return rollback || MainConn.transactionLost(); }

void Proc::standard(const rt::RuntimeError& e, bool rollback) {
    // Taken before anything else runs, as the handler must report the failing statement.
    const int line = line_;
    QString description = e.description();
    // Any transaction still pending is this procedure's own. It is undone before logging, so the error
    // row is not undone with it; one the server lost is let go even where the procedure does not roll
    // back, or the row could not be written at all. Nothing is rolled back after the message: while it
    // is shown other work may have begun a transaction of its own.
    if (MainConn.transactionPending() && (rollback || MainConn.transactionLost())) RollbackCn();
    // Judged before the logger, whose own box of the same outage comes first.
    const bool quiet = alreadyShown(e);
    SaveErrorLog(description, name_, QString::number(line), owner_);
    if (quiet) return;
    tellOnce(e);
    ui::MsgBox(description + words(), ui::vbOKOnly);
}

void Proc::numbered(const rt::RuntimeError& e) {
    const bool quiet = alreadyShown(e);
    QString description = e.description();
    SaveErrorLog(description, name_, QString::number(line_), owner_);
    if (quiet) return;
    tellOnce(e);
    ui::MsgBox("Line No " + QString::number(line_) + "  " + description + words(), ui::vbOKOnly);
}

void Proc::shortMessage(const rt::RuntimeError& e) {
    if (!tellOnce(e)) return;
    ui::MsgBox("Error " + QString::number(e.number()) + " (" + e.description() + ")" + words(), ui::vbOKOnly);
}

}  // namespace core
