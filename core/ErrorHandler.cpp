#include "core/ErrorHandler.h"

#include "core/BasicMod.h"
#include "core/Globals.h"
#include "platform/ui/MsgBox.h"

namespace core {

QString Proc::words() const {
    return " in procedure " + name_ + (kind_ == OwnerKind::Form ? " of Form " : " of Module ") + owner_;
}

void Proc::standard(const rt::RuntimeError& e, bool rollback) {
    // Taken before anything else runs, as the handler must report the failing statement.
    const int line = line_;
    QString description = e.description();
    // Undo the failed work before logging, so the error row is not undone with it.
    if (rollback && MainConn.inTransaction()) RollbackCn();
    SaveErrorLog(description, name_, QString::number(line), owner_);
    ui::MsgBox(description + words(), ui::vbOKOnly);
    if (rollback) RollbackCn();
}

void Proc::shortMessage(const rt::RuntimeError& e) {
    ui::MsgBox("Error " + QString::number(e.number()) + " (" + e.description() + ")" + words(), ui::vbOKOnly);
}

}  // namespace core
