#pragma once
// The main connection to a database, and the clean-up of idle server connections it runs on connecting.
#include <QString>
#include <QVariant>

#include "platform/data/Data.h"

namespace core {

void DbConct(const QString& databaseName);
// Ends every server connection idle for more than five minutes.
QVariant KillOldProcess();
// The logon text of the report engine.
QString FndRptLogon();
// The main connection's settings for a database (the password is never shown or logged).
data::ConnectionParams MainConnectionParams(const QString& database);
// Opens the main connection on a database; refused (and left closed) on a server whose table names
// are compared with letter case.
void OpenMainConnection(const QString& database);
// Why the program cannot work on this connection's server, or empty: the site's statements spell
// their table names in any letter case, so the server must compare them without it.
QString TableNameCaseRefusal(data::Connection& conn);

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
