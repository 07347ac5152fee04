#pragma once
// Start-up, the database connection, logs, patient history and password scrambling.
#include <QString>
#include <functional>

namespace core {

// Start-up and connection
void Main();
void DbConct(const QString& databaseName);
QVariant KillOldProcess();
QString FndRptLogon();
void ShowBroadcastMsg();
void LoadLastClosedMonth();
void SetCurrentTime();
int UpdCurrentTime();

// Logs and rollback
void SaveErrorLog(QString& description, const QString& procedureName, const QString& lineNo,
                  const QString& formName);
void cEvent(const QString& activity);
void RollbackCn();
void RollbackMain();
QString FndServerTime(const QString& value);
QString FndServerNow();
QString FndComputerName();

// Patient history
void InsertIntoPatHistory(const QString& patId, const QString& patName, const QString& descp,
                          const QString& doctor, const QString& enType, const QString& table,
                          const QString& srvName, const QString& srvType, const QString& recptNo);

// Stored-password scrambling
QString EncodePwd(const QString& text);
QString DecodePwd(const QString& text);

// The login form, shown by Main without waiting. The users area registers it at start.
void setLoginFormLauncher(std::function<void()> launcher);

// The main connection text for a database (the password is never shown or logged).
QString MainConnectionString(const QString& database);

namespace testhooks {
// When set, replaces the idle time the process list reports for a connection (by id).
extern std::function<double(qlonglong id, double time)> processTime;
}

}  // namespace core
