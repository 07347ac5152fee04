#include "platform/data/Transaction.h"

#include <QAtomicInteger>

namespace data {

namespace {
QAtomicInteger<quint64> g_savepoints;
}

Transaction::Transaction(Connection& conn) : conn_(conn) {
    // A transaction the server lost is still its owner's until rolled back: nest, so this
    // statement fails instead of starting afresh under the owner's feet.
    if (!conn_.transactionPending()) {
        conn_.BeginTrans();
        return;
    }
    savepoint_ = "tavk_sp" + QString::number(g_savepoints.fetchAndAddRelaxed(1) + 1);
    conn_.Execute("SAVEPOINT " + savepoint_);
}

Transaction::~Transaction() {
    if (done_) return;
    try {
        rollback();
    } catch (...) {
        // Nothing left to undo on the server (the connection went, or the owner ended it).
    }
}

void Transaction::commit() {
    if (done_) throw DbError(-1, "No transaction is active.");
    if (nested()) conn_.Execute("RELEASE SAVEPOINT " + savepoint_);
    else conn_.CommitTrans();
    done_ = true;
}

void Transaction::rollback() {
    if (done_) return;
    done_ = true;
    if (nested()) {
        if (conn_.inTransaction()) conn_.Execute("ROLLBACK TO SAVEPOINT " + savepoint_);
    } else if (conn_.transactionPending()) {
        conn_.RollbackTrans();
    }
}

namespace {
constexpr int kDeadlock = 1213;
}

bool isDeadlock(const std::exception& e) {
    const auto* re = dynamic_cast<const rt::RuntimeError*>(&e);
    return re && re->number() == kDeadlock;
}

void runTransaction(Connection& conn, const std::function<void(Transaction&)>& unit) {
    const bool callers = conn.transactionPending();
    for (int attempt = 1;; ++attempt) {
        try {
            Transaction t(conn);
            unit(t);
            if (!t.finished()) t.commit();
            return;
        } catch (const std::exception& e) {
            // The guard has rolled the victim back; a caller's transaction is the caller's to run again.
            if (callers || attempt > 1 || !isDeadlock(e)) throw;
        }
    }
}

void runTransaction(Connection& conn, const std::function<void()>& unit) {
    runTransaction(conn, [&unit](Transaction&) { unit(); });
}

int executeUnit(Connection& conn, const QString& sql, const QVariantList& params) {
    const bool callers = conn.transactionPending();
    try {
        return conn.Execute(sql, params);
    } catch (const std::exception& e) {
        if (callers || !isDeadlock(e)) throw;
    }
    return conn.Execute(sql, params);
}

ServerLock::ServerLock(Connection& conn, const QString& name, int waitSeconds) : conn_(conn), name_(name) {
    Recordset rs = conn_.Query("SELECT GET_LOCK(?, ?)", {name_, waitSeconds});
    if (rs.eof() || rs.Fields(0).isNull() || rs.Fields(0).toInt() != 1)
        throw DbError(-1, "The lock " + name_ + " could not be taken: another workstation holds it.");
    conn_.heldLock(name_);
}

ServerLock::~ServerLock() {
    // The session that held it is gone, and the lock with it: nothing to let go.
    if (!conn_.droppedLock(name_)) return;
    try {
        conn_.Query("SELECT RELEASE_LOCK(?)", {name_});
    } catch (...) {
    }
}

}  // namespace data
