#include "college/FeeStore.h"

#include <QVariantList>

#include "core/Globals.h"
#include "core/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Numbers.h"

namespace college {

namespace {
QVariant text(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }
}  // namespace

double NextVoucherTypeKey() { return core::FndMaxValue("atid", "ac_vouchertypes", QString()) + 1; }

bool FeeHeadExists(const QString& description) {
    return core::FndValue("VDESC", "ac_vouchertypes", "  where VDESC = ? AND Vtp = 'ChallanPay'", {description}) !=
           QLatin1String("0");
}

void InsertFeeHead(qint64 key, const QString& description, double rate, const QString& category) {
    core::MainConn.Execute("insert into ac_vouchertypes (atid, VDESC, Vtp, Rate, Cata) values (?, ?, 'ChallanPay', ?, ?)",
                           {key, text(description), rate, text(category)});
}

QString FeeHeadRate(const QString& description) {
    return core::FndValue("Rate", "ac_vouchertypes", " where VDESC = ? and Vtp = 'ChallanPay'", {description});
}

double NextChallanNo() { return core::FndMaxValue("CiD", "Clg_ChlMst", QString()) + 1; }

void SaveChallan(const ChallanHeader& h, const QList<ChallanLine>& lines) {
    data::Connection& conn = core::MainConn;
    data::Transaction t(conn);
    conn.Execute("insert into Clg_ChlMst (CiD, BA, sTNm, Crs, YR, RNO, Sssn, dUEdT, Eby, edate, TtlAmnt, AmntWrd) values " +
                     data::PlaceholderRows(1, 12),
                 {h.cid, text(h.bank), text(h.name), text(h.course), text(h.year), text(h.rollNo), text(h.session),
                  h.dueDate, text(h.eby), h.edate, h.total, text(h.words)});
    QVariantList values;
    for (const ChallanLine& l : lines)
        values << h.cid << l.srNo.toInt() << text(l.venue) << text(l.desc) << rt::CDbl(l.amount);
    conn.Execute("insert into Clg_ChlDet (MainNo, SrNo, Vnu, Descr, amnt) values " + data::PlaceholderRows(lines.size(), 5),
                 values);
    t.commit();
}

}  // namespace college
