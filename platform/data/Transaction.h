#pragma once
// A transaction that only its owner ends: begun when the guard is made, kept by commit(), rolled back
// when the guard goes out of scope without it (a statement that raised, an early return).
//
//   data::Transaction t(conn);
//   conn.Execute(...);
//   conn.Execute(...);
//   t.commit();
//
// Made while a transaction is already open on the connection, the guard marks a savepoint instead:
// its rollback undoes only the work done since, and its commit leaves the outer transaction pending,
// so a helper never ends a transaction it did not begin.
#include <QString>
#include <functional>

#include "platform/data/Data.h"

namespace data {

class Transaction {
public:
    explicit Transaction(Connection& conn);
    ~Transaction();  // rolls back when not committed; never throws
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    // Undoes the work now rather than at the end of the scope.
    void rollback();
    bool nested() const { return !savepoint_.isEmpty(); }
    bool finished() const { return done_; }  // committed or rolled back

private:
    Connection& conn_;
    QString savepoint_;  // empty for the outermost guard
    bool done_ = false;
};

// A unit of work that writes, run as one transaction of its own: begun, then committed when `unit`
// returns (unless the unit rolled it back itself, having found a reason to write nothing). When the
// server undoes the transaction as a deadlock's victim (1213), the whole unit runs once more from its
// start, in a new transaction: so a unit reads again inside itself whatever it writes from (the next
// number, a stock) and leaves its results to the caller only when it returns. A second deadlock, and
// every other failure, is raised with nothing of the unit kept.
//
//   data::ServerLock lock(conn, numberLock);
//   data::runTransaction(conn, [&] { n = next(); write(n); });
//
// Run inside a transaction the caller opened, the unit runs once under a savepoint: a deadlock undoes
// the caller's whole transaction, which only its owner can run again.
void runTransaction(Connection& conn, const std::function<void(Transaction&)>& unit);
void runTransaction(Connection& conn, const std::function<void()>& unit);
// One statement that is a unit of its own (no transaction open: the server runs it alone), sent once
// more when the server chose it as a deadlock's victim. Returns the rows it changed.
int executeUnit(Connection& conn, const QString& sql, const QVariantList& params = {});
// Whether the failure is the server's choosing this session as a deadlock's victim.
bool isDeadlock(const std::exception& e);

// A named lock of the server (GET_LOCK), held by the connection's session while the guard lives.
// Made before the transaction whose commit it must outlive, it makes a second workstation wait for
// that commit, e.g. before it reads the next number of a table that no key can guard:
//
//   data::ServerLock lock(conn, "LAB_SAMPLES.LabNo");
//   data::Transaction t(conn);
//   ... read the largest number, write under it ...
//   t.commit();
//
// A lock not got within waitSeconds (or a failed request) is raised; nothing is held then.
class ServerLock {
public:
    ServerLock(Connection& conn, const QString& name, int waitSeconds = 30);
    ~ServerLock();  // lets the lock go; never throws
    ServerLock(const ServerLock&) = delete;
    ServerLock& operator=(const ServerLock&) = delete;

private:
    Connection& conn_;
    QString name_;
};

}  // namespace data
