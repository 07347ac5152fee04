#pragma once
// The main connection to a database, and the clean-up of idle server connections it runs on connecting.
#include <QString>
#include <QVariant>

namespace core {

void DbConct(const QString& databaseName);
// Ends every server connection idle for more than five minutes.
QVariant KillOldProcess();
// The logon text of the report engine.
QString FndRptLogon();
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
