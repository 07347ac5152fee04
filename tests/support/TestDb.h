#pragma once
// What every database test needs: the test server's connection settings, a year database of its
// own for the suite (made by the schema tool), and a few small helpers to read rows back.
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/data/Data.h"

namespace testdb {

data::ConnectionParams serverParams(const QString& database = QString());
QString suiteDatabase();   // this executable's own year database, created fresh at start
// Opens core::MainConn on the suite database the way the program's connect does.
void openMain();
// Empties the given tables of the suite database.
void truncate(const QStringList& tables);
// The first column of the first row of a query on a connection of its own (NULL when no row).
QVariant scalar(const QString& sql, const QVariantList& params = {});
int count(const QString& table, const QString& where = QString(), const QVariantList& params = {});
// Asks done() again every few milliseconds until it holds or timeoutMs have passed; whether it held.
// For a state the server or another connection reaches in its own time (a KILL taking effect, a wait
// on a lock). Safe on any thread as long as done() is.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 10000);
// Runs the event loop, as it runs for a window the user leaves alone (timers, sockets), until done()
// holds or timeoutMs have passed; whether it held. done() is asked on this thread between events.
bool idleUntil(const std::function<bool()>& done, int timeoutMs);

// Another workstation runs `insert` in a transaction of its own and commits only once this
// connection's statement starting with `awaited` is waiting on the rows it holds; `action` runs here
// meanwhile (a save). Whether the wait was seen.
bool whileAnotherHolds(const QString& insert, const QVariantList& params, const QString& awaited,
                       const std::function<void()>& action);
// Whether the server still lists a connection of this id (asked on the helper connection: main thread).
bool listed(qint64 id);

// While it lives, the table (or only its column, when one is named) goes by another name in the
// suite database, so every statement that names it fails on the server: an injected failure of a
// read. The name comes back when it goes.
class Renamed {
public:
    explicit Renamed(const QString& table, const QString& column = QString());
    ~Renamed();
    Renamed(const Renamed&) = delete;
    Renamed& operator=(const Renamed&) = delete;

private:
    QString table_;
    QString column_;
};

}  // namespace testdb
