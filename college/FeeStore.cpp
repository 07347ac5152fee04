#include "college/FeeStore.h"

#include <QVariantList>

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"

namespace college {

namespace {
QVariant text(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }
}  // namespace

double NextVoucherTypeKey() { return core::FndMaxValue("atid", "ac_vouchertypes", QString()) + 1; }

bool FeeHeadExists(const QString& description) {
    return core::RowExists("ac_vouchertypes", "  where VDESC = ? AND Vtp = 'ChallanPay'", {description});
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
        values << h.cid << l.srNo.toInt() << text(l.venue) << text(l.desc) << rt::TypedValue(l.amount);
    conn.Execute("insert into Clg_ChlDet (MainNo, SrNo, Vnu, Descr, amnt) values " + data::PlaceholderRows(lines.size(), 5),
                 values);
    t.commit();
}

double ChallanBefore(qint64 number) { return core::FndMaxValue("CiD", "clg_chlmst", " where CiD < ?", {number}); }

double ChallanAfter(qint64 number) { return core::FndMinValue("CiD", "clg_chlmst", " where CiD > ?", {number}); }

double NewestChallan() { return core::FndMaxValue("CiD", "clg_chlmst", QString()); }

double FirstChallan() { return core::FndMinValue("CiD", "clg_chlmst", QString()); }

namespace {
// A number that is no whole number is bound as NULL, which no row carries.
QVariant challanKey(const QString& number) {
    const std::optional<qint64> n = rt::TypedWholeNumber(number);
    return n ? QVariant(*n) : QVariant();
}
}  // namespace

std::optional<StoredChallan> SavedChallan(const QString& number) {
    data::Recordset rs;
    rs.Open("select * from clg_chlmst where CiD = ?", core::MainConn, {challanKey(number)});
    if (rs.eof()) return std::nullopt;
    StoredChallan c;
    c.bank = rs.Fields("BA").toString();
    c.name = rs.Fields("sTNm").toString();
    c.course = rs.Fields("Crs").toString();
    c.year = rs.Fields("YR").toString();
    c.rollNo = rs.Fields("RNO").toString();
    c.session = rs.Fields("Sssn").toString();
    c.dueDate = rs.Fields("dUEdT").toDateTime();
    c.total = rs.Fields("TtlAmnt").isNull() ? QString() : rt::CStr(rs.Fields("TtlAmnt"));
    return c;
}

QList<ChallanLine> SavedChallanLines(const QString& number) {
    data::Recordset rs;
    rs.Open("select * from clg_chldet where MainNo = ? order by SrNo", core::MainConn, {challanKey(number)});
    QList<ChallanLine> out;
    for (; !rs.eof(); rs.MoveNext()) {
        const QVariant amount = rs.Fields("amnt");
        out.append({QString::number(out.size() + 1), rs.Fields("Vnu").toString(), rs.Fields("Descr").toString(),
                    amount.isNull() ? QString() : rt::CStr(amount)});
    }
    return out;
}

report::RowSet ChallanPrintRows(const QString& number) {
    data::Recordset rs;
    rs.Open(" SELECT clg_chlmst.CiD, clg_chlmst.BA, clg_chlmst.sTNm, clg_chlmst.Crs, clg_chlmst.YR, clg_chlmst.RNO, "
            "clg_chlmst.Sssn, clg_chlmst.dUEdT, clg_chlmst.Eby, clg_chlmst.edate, clg_chldet.SrNo, clg_chldet.Vnu, "
            "clg_chldet.Descr, clg_chldet.amnt  FROM clg_chlmst INNER JOIN clg_chldet ON clg_chlmst.CiD = "
            "clg_chldet.MainNo where CiD = ? order by clg_chldet.SrNo",
            core::MainConn, {challanKey(number)});
    return report::RowSet{rs.columns(), rs.rows()};
}

}  // namespace college
