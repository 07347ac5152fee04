#include "core/ErrorLog.h"

#include "core/Globals.h"
#include "core/ServerTime.h"
#include "platform/runtime/Error.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"

namespace core {

void SaveErrorLog(QString& description, const QString& procedureName, const QString& lineNo,
                  const QString& formName) {
    try {
        const QString comp = FndComputerName();
        const QString user = session().CurUser;
        const QString when = FndServerTime("");
        removeSpecialCharacters(description);
        MainConn.Execute(
            "insert into ErrorLog(Comp,Eby,Edate,Descr,ProfileID,SerialNoDrive,ProcedureName,LNo,FormName) "
            "values(?,?,?,?,?,?,?,?,?)",
            {comp, user, when, description, QString::number(qlonglong(session().SessionLogID)), QString(""), procedureName,
             lineNo, formName});
    } catch (const rt::RuntimeError& e) {
        ui::FormBase::showError(e);
    }
}

void logAndShow(const rt::RuntimeError& e, const QString& procedure, int line, const QString& rowObject,
                const QString& message) {
    QString description = e.description();
    SaveErrorLog(description, procedure, QString::number(line), rowObject);
    ui::MsgBox(message.arg(description), ui::vbOKOnly);
}

// Errors of the rollback are not the caller's: there may be no transaction to undo.
void RollbackCn() {
    try {
        MainConn.RollbackTrans();
    } catch (const std::exception&) {
    }
}
void RollbackMain() { RollbackCn(); }

}  // namespace core
