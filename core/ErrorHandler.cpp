#include "core/ErrorHandler.h"

#include "core/ErrorLog.h"
#include "core/Globals.h"
#include "platform/ui/MsgBox.h"

namespace core {

QString Proc::words() const {
    return " in procedure " + name_ + (kind_ == OwnerKind::Form ? " of Form " : " of Module ") + owner_;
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
    SaveErrorLog(description, name_, QString::number(line), owner_);
    ui::MsgBox(description + words(), ui::vbOKOnly);
}

void Proc::numbered(const rt::RuntimeError& e) {
    logAndShow(e, name_, line_, owner_, "Line No " + QString::number(line_) + "  %1" + words());
}

void Proc::shortMessage(const rt::RuntimeError& e) {
    ui::MsgBox("Error " + QString::number(e.number()) + " (" + e.description() + ")" + words(), ui::vbOKOnly);
}

}  // namespace core
