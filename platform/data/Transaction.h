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

private:
    Connection& conn_;
    QString savepoint_;  // empty for the outermost guard
    bool done_ = false;
};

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
