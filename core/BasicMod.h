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

// Where the idle time of a server connection comes from when not from the process list itself: a
// test sets one, since it cannot wait minutes for a connection to go idle.
class IdleClock {
public:
    virtual ~IdleClock() = default;
    // The seconds connection `id` has been idle; `listed` is what the process list says.
    virtual double idleSeconds(qlonglong id, double listed) = 0;
};
// The clock KillOldProcess and the process list read, nullptr (the start) for the list's own times.
// The caller keeps it alive while it is set.
void setIdleClock(IdleClock* clock);
IdleClock* idleClock();

}  // namespace core
