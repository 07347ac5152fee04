#include "accounts/archived/PeriodTrialBalanceStore.h"

#include <QDateTime>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"

namespace accounts {

namespace {

// From the first date at midnight to before the day after the last.
QVariantList range(const QDate& from, const QDate& to) {
    return {QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))};
}

const char* const kAccountJoin =
    " left join tblsubcode s on s.MAINCODE = t.MAINCODE and s.CONTROLCODE = t.CTRLCODE and s.SUBCODE = t.SUBCODE"
    " where t.VDATE >= ? and t.VDATE < ?";

}  // namespace

QList<PeriodGroup> PeriodGroups(const QDate& from, const QDate& to) {
    data::Recordset rs = core::OldConn0809.Query(
        QStringLiteral("select t.MAINCODE, t.CTRLCODE, t.SUBCODE, t.VDATE, max(s.MndES), max(s.CntrlDesc), "
                       "max(s.SUBCODEDESC) from tbltransaction t") +
            kAccountJoin + " group by t.MAINCODE, t.CTRLCODE, t.SUBCODE, t.VDATE",
        range(from, to));
    QList<PeriodGroup> out;
    auto s = [&](int i) { return rs.Fields(i).isNull() ? QString() : rs.Fields(i).toString(); };
    for (; !rs.eof(); rs.MoveNext()) out.append({s(0), s(1), s(2), rs.Fields(3), s(4), s(5), s(6)});
    return out;
}

report::RowSet PeriodTrialBalanceRows(const QDate& from, const QDate& to) {
    data::Recordset rs = core::OldConn0809.Query(
        QStringLiteral("select t.MAINCODE, t.CTRLCODE as CONTROLCODE, t.SUBCODE, max(s.SUBCODEDESC) as SUBCODEDESC, "
                       "max(s.MndES) as MndES, max(s.CntrlDesc) as CntrlDesc, sum(t.DEBIT) as Debit, "
                       "sum(t.CREDIT) as Credit, sum(t.DEBIT) - sum(t.CREDIT) as CurBal from tbltransaction t") +
            kAccountJoin + " group by t.MAINCODE, t.CTRLCODE, t.SUBCODE having CurBal <> 0 "
                           "order by t.MAINCODE, t.CTRLCODE, t.SUBCODE",
        range(from, to));
    return report::RowSet{rs.columns(), rs.rows()};
}

}  // namespace accounts
