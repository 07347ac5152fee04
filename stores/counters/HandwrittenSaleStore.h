#pragma once
// The hand-written sale vouchers of the venues (table sale): the batch numbers, a saved batch's rows,
// the save of a batch, and the rows of a date range for the report. All on core::MainConn with bound
// values; failures are raised as rt::RuntimeError for the caller's handler.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/report/Data.h"

namespace stores {

// One voucher of a batch as the grid holds it.
struct SaleVoucher {
    int line = 0;  // sr, from 1
    QString venue;
    qint64 number = 0;  // the hand-written voucher's number
    QDate date;
    QString service;
    double gross = 0, discount = 0, net = 0, rate = 0;
};

// A saved voucher as the browsing shows it, values as stored.
struct SavedSaleVoucher {
    QVariant line, venue, number, date, service, gross, discount, net;
};

// The largest batch number, -1 when there is none.
double LastSaleBatch();
// The smallest batch number, 0 when there is none.
double FirstSaleBatch();
// The largest batch number below / the smallest above `batch`: -1 / 0 when there is none.
double SaleBatchBefore(double batch);
double SaleBatchAfter(double batch);
// The batch's rows by line.
QList<SavedSaleVoucher> SaleBatch(double batch);

// Told the batch number a save has just taken, before its insert (a test stands in for a second
// workstation there).
class SaleBatchListener {
public:
    virtual ~SaleBatchListener() = default;
    virtual void batchTaken(qint64 batch) = 0;
};
void setSaleBatchListener(SaleBatchListener* listener);

// Writes the batch in one transaction, one row per voucher under the next batch number (the largest
// plus one, 0 for the first), each row with the comments, the total, the recorder and the server's
// time. Returns the number written. Another batch stored under that number at the same moment makes
// the key refuse the insert: raised, nothing written.
qint64 SaveSaleBatch(const QList<SaleVoucher>& vouchers, const QString& comments, double total, const QString& by);

// The vouchers dated from `from` to `to` (every time of the last day), of one venue or of all (empty),
// by date and venue.
report::RowSet SaleRows(const QDate& from, const QDate& to, const QString& venue);

}  // namespace stores
