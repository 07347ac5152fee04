#include "stores/counters/HandwrittenSaleStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/services/ServerTime.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/report/Read.h"

namespace stores {

using core::MainConn;

namespace {
SaleBatchListener* batchListener = nullptr;
}  // namespace

double LastSaleBatch() { return core::FndMaxValue("SrNO", "Sale", ""); }
double FirstSaleBatch() { return core::FndMinValue("SrNO", "Sale", ""); }
double SaleBatchBefore(double batch) { return core::FndMaxValue("SrNO", "Sale", " where SrNO < ?", {batch}); }
double SaleBatchAfter(double batch) { return core::FndMinValue("SrNO", "Sale", " where SrNO > ?", {batch}); }

QList<SavedSaleVoucher> SaleBatch(double batch) {
    data::Recordset rs = MainConn.Query("select sr, Venu, VNo, Dtd, Detl, Grs, Dis, NtAmnt from SALE where srno = ? "
                                        "order by sr Asc",
                                        {batch});
    QList<SavedSaleVoucher> out;
    for (; !rs.eof(); rs.MoveNext())
        out.append({rs.Fields(0), rs.Fields(1), rs.Fields(2), rs.Fields(3), rs.Fields(4), rs.Fields(5), rs.Fields(6),
                    rs.Fields(7)});
    return out;
}

void setSaleBatchListener(SaleBatchListener* listener) { batchListener = listener; }

qint64 SaveSaleBatch(const QList<SaleVoucher>& vouchers, const QString& comments, double total, const QString& by) {
    // The number is read under the lock every workstation takes it under, inside the transaction that
    // writes it: no other save reads the same largest before this commit.
    data::ServerLock lock(MainConn, MainConn.DefaultDatabase() + ".Sale.SrNO");
    qint64 batch = 0;
    data::runTransaction(MainConn, [&] {
        batch = qint64(LastSaleBatch()) + 1;
        if (batchListener) batchListener->batchTaken(batch);
        QVariantList values;
        for (const SaleVoucher& v : vouchers) {
            values << batch << v.venue << v.number << v.date.toString("yyyy-MM-dd") + " 00:00:00" << v.service
                   << v.gross << v.discount << v.net << v.line << by << core::FndServerNow() << comments << total
                   << v.rate;
        }
        MainConn.Execute("insert into sale (SrNO,Venu,VNo,Dtd,Detl,Grs,Dis,NtAmnt,sr,Eby,Edate,Nrtn,NtTtl,OrgRate) "
                         "values " + data::PlaceholderRows(vouchers.size(), 14),
                         values);
    });
    return batch;
}

report::RowSet SaleRows(const QDate& from, const QDate& to, const QString& venue) {
    QString sql = "SELECT * FROM Sale where Dtd >= ? AND Dtd < ?";
    QVariantList params{QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))};
    if (!venue.isEmpty()) {
        sql += " and vEnu = ?";
        params << venue;
    }
    return report::readRows(MainConn, sql + " order by Dtd, Venu, SrNO, sr", params);
}

}  // namespace stores
