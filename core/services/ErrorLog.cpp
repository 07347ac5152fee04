#include "core/services/ErrorLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/startup/Globals.h"
#include "core/services/ServerTime.h"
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
        // The failure itself is shown by the caller, once; the row that could not be written goes to
        // this workstation's own log, so nothing of it is lost.
        WriteLocalErrorLog(description, procedureName, lineNo, formName, e.description());
    }
}

QString LocalErrorLogPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Tavk/error.log";
}

void WriteLocalErrorLog(const QString& description, const QString& procedureName, const QString& lineNo,
                        const QString& formName, const QString& why) {
    const QString path = LocalErrorLogPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    QString line = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss") + "\t" + FndComputerName() + "\t" +
                   session().CurUser + "\t" + formName + "\t" + procedureName + "\t" + lineNo + "\t" + description +
                   "\t(not in ErrorLog: " + why + ")";
    line.replace('\n', ' ').replace('\r', ' ');
    f.write(line.toUtf8() + "\n");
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
