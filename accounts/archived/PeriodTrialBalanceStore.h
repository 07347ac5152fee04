#pragma once
// The 2008-09 book's figures for a period: the accounts with voucher lines in it (one group per
// account and line date, with the account's descriptions), and the period's trial balance. Both read
// the book's connection only, the dates bound; the last date includes its whole day.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/report/Data.h"

namespace accounts {

struct PeriodGroup {
    QString main, control, sub;
    QVariant date;                                 // VDATE of the group
    QString mainDesc, controlDesc, accountName;    // empty when the account has no tblsubcode row
};

// The groups of the period in the book's order; none when the first date is after the last.
QList<PeriodGroup> PeriodGroups(const QDate& from, const QDate& to);

// Per account with lines in the period: MAINCODE, CONTROLCODE, SUBCODE, SUBCODEDESC, MndES, CntrlDesc,
// Debit and Credit (the period's sums) and CurBal (their difference, debit positive); only the
// accounts whose difference is not 0.
report::RowSet PeriodTrialBalanceRows(const QDate& from, const QDate& to);

}  // namespace accounts
