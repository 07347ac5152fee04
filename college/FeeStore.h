#pragma once
// The statements of the fee heads ('ChallanPay' rows of ac_vouchertypes) and the fee challans
// (Clg_ChlMst with its lines in Clg_ChlDet). All run on core::MainConn with bound values; failures are
// raised for the form's handler.
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "platform/report/Data.h"

namespace college {

// ---- fee heads ----
// The next key of ac_vouchertypes, over every list kind: the highest plus one (0 for an empty table).
double NextVoucherTypeKey();
// Whether a fee head of that description exists, whatever its category.
bool FeeHeadExists(const QString& description);
void InsertFeeHead(qint64 key, const QString& description, double rate, const QString& category);
// The rate of the fee head of that description, as text; "0" when none.
QString FeeHeadRate(const QString& description);

// ---- challans ----
struct ChallanHeader {
    qint64 cid = 0;
    QString bank, name, course, year, rollNo, session;
    QDateTime dueDate;
    QString eby;
    QString edate;  // the server's time, "yyyy-mm-dd hh:mm:ss"
    double total = 0;
    QString words;
};
struct ChallanLine {
    QString srNo, venue, desc, amount;
};

// The next challan number: the highest plus one (0 for an empty table).
double NextChallanNo();
// The header and its lines in one transaction: all or nothing.
void SaveChallan(const ChallanHeader& h, const QList<ChallanLine>& lines);

// ---- saved challans ----
// The challan number just below (-1 when none) or just above (0 when none) a number; the newest and
// the first of all (-1 and 0 for an empty table).
double ChallanBefore(qint64 number);
double ChallanAfter(qint64 number);
double NewestChallan();
double FirstChallan();
// The header of a saved challan; none when there is no such number (or the text is no whole number).
struct StoredChallan {
    QString bank, name, course, year, rollNo, session;
    QDateTime dueDate;
    QString total;
};
std::optional<StoredChallan> SavedChallan(const QString& number);
// Its lines in serial order, numbered 1..n.
QList<ChallanLine> SavedChallanLines(const QString& number);
// The print's rows: one per line of the challan, the header's columns on each, in serial order.
report::RowSet ChallanPrintRows(const QString& number);

}  // namespace college
