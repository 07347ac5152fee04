#pragma once
// The archived accounts books: two databases of the accounting package that kept the books of
// 2007-08 and 2008-09, each reached only through its own connection (core::OldConn0708,
// core::OldConn0809), never through the year database's. A book is named by its tag: "0708" is the
// 2007-08 book, any other value the 2008-09 book. A book whose connection is not open refuses every
// statement with the data layer's closed-connection error before anything is sent.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/report/Data.h"

namespace data {
class Connection;
class ServerLock;
}  // namespace data

namespace accounts {

inline constexpr const char* kFirstBookTag = "0708";
inline constexpr const char* kSecondBookTag = "0809";

bool isFirstBook(const QString& tag);
data::Connection& bookConnection(const QString& tag);

// "Trial Balance form BACKUP 2007 - 2008" or "... 2008 - 2009", by tag.
QString archivedTrialBalanceTitle(const QString& tag);

// Shown when another workstation runs a ledger or trial balance of the same book.
inline constexpr const char* kBookInUse = "This book is in use on another workstation; try again";

struct ArchivedAccount {
    QString main, control, sub, name;
};

// What a trial-balance run handled in each of its steps.
struct TrialBalanceCounts {
    int accounts = 0, mainCodes = 0, controlCodes = 0;
};

class ArchivedBookStore {
public:
    explicit ArchivedBookStore(const QString& tag) : tag_(tag) {}
    data::Connection& connection() const { return bookConnection(tag_); }

    // Every row of the book's ledger scratch table, as the last ledger run left it.
    report::RowSet ledgerRows() const;
    // The book's accounts with a balance other than 0.
    report::RowSet balanceRows() const;

    // The accounts whose name holds `part` ("%" and "_" in it act as wildcards; empty lists all).
    QList<ArchivedAccount> findAccounts(const QString& part) const;

    // The two runs, each one transaction on the book under the book's run lock (see RunLock). The
    // ledger: LedgerMaster emptied and filled with the account's lines, each stamped with the code,
    // the account's name and opening (NULL when there is no such account) and status 1; the number of
    // lines. The trial balance: CurBal of every account from its opening and lines (debit positive),
    // the main and control descriptions copied, Stus 1 on every row.
    int buildLedger(const QString& main, const QString& control, const QString& sub) const;
    TrialBalanceCounts runTrialBalance() const;
    // Their statements: the ledger's insert (bound: the three codes three times over) and the trial
    // balance's updates in order.
    static QString ledgerStatement();
    static QStringList trialBalanceStatements();

    // The book's run lock, taken without waiting: one ledger or trial-balance run per book at a time
    // across workstations. Held by another connection, it raises BookInUse.
    class RunLock;
    struct BookInUse {};

private:
    QString tag_;
};

class ArchivedBookStore::RunLock {
public:
    explicit RunLock(const ArchivedBookStore& book);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

private:
    std::unique_ptr<data::ServerLock> lock_;
};

}  // namespace accounts
