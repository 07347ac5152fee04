#include "core/services/ErrorLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/services/ErrorHandler.h"
#include "core/startup/Globals.h"
#include "core/services/ServerTime.h"
#include "platform/runtime/Error.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/MsgBox.h"

namespace core {

namespace {
// The row itself; false, with the server's words in why, when it could not be written.
bool writeErrorRow(QString& description, const QString& procedureName, const QString& lineNo,
                   const QString& formName, rt::RuntimeError* why) {
    try {
        // The row must not hold the user up beyond the failure it records: with no session up (a
        // statement has just lost it) one short try at most, and the local log when that fails.
        const data::Connection::Brief brief(MainConn);
        const QString comp = FndComputerName();
        const QString user = session().CurUser;
        const QString when = FndServerTime("");
        removeSpecialCharacters(description);
        MainConn.Execute(
            "insert into ErrorLog(Comp,Eby,Edate,Descr,ProfileID,SerialNoDrive,ProcedureName,LNo,FormName) "
            "values(?,?,?,?,?,?,?,?,?)",
            {comp, user, when, description, QString::number(qlonglong(session().SessionLogID)), QString(""), procedureName,
             lineNo, formName});
        return true;
    } catch (const rt::RuntimeError& e) {
        // The row that could not be written goes to this workstation's own log, so nothing of it is lost.
        WriteLocalErrorLog(description, procedureName, lineNo, formName, e.description());
        *why = e;
        return false;
    }
}
}  // namespace

void SaveErrorLog(QString& description, const QString& procedureName, const QString& lineNo,
                  const QString& formName) {
    rt::RuntimeError why(0, QString());
    // The logger's own failure, alone, before the caller's message. A server out of reach that this
    // action has already shown is not shown again.
    if (!writeErrorRow(description, procedureName, lineNo, formName, &why) && Proc::tellOnce(why))
        ui::MsgBox(why.description(), ui::vbOKOnly);
}

void SaveErrorLogQuietly(QString description, const QString& procedureName, const QString& lineNo,
                         const QString& formName) {
    rt::RuntimeError why(0, QString());
    writeErrorRow(description, procedureName, lineNo, formName, &why);
}

namespace {
QString localLogPath(const QString& name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Tavk/" + name;
}

// One tab-separated line: the workstation's time, computer and login first.
void appendLocalLine(const QString& path, QStringList fields) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    fields.prepend(session().CurUser);
    fields.prepend(FndComputerName());
    fields.prepend(QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"));
    QString line = fields.join('\t');
    line.replace('\n', ' ').replace('\r', ' ');
    f.write(line.toUtf8() + "\n");
}
}  // namespace

QString LocalErrorLogPath() { return localLogPath("error.log"); }

void WriteLocalErrorLog(const QString& description, const QString& procedureName, const QString& lineNo,
                        const QString& formName, const QString& why) {
    appendLocalLine(LocalErrorLogPath(),
                    {formName, procedureName, lineNo, description, "(not in ErrorLog: " + why + ")"});
}

QString LocalActivityLogPath() { return localLogPath("activity.log"); }

void WriteLocalActivityLog(const QString& sessionId, const QString& activity, const QString& why) {
    appendLocalLine(LocalActivityLogPath(), {sessionId, activity, "(not in loginprofile: " + why + ")"});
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
