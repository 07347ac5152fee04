#include "stores/reports/StoreReportStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace stores {

using core::MainConn;

namespace {
report::RowSet rowsOf(const QString& sql, const QVariantList& params) {
    data::Recordset rs = MainConn.Query(sql, params);
    return report::RowSet{rs.columns(), rs.rows()};
}
}  // namespace

report::RowSet LedgerRows(const QString& storeUpper, const QString& code, const QString& description) {
    QString sql = "select v_str_transcations.*, v_str_transcations.AcpQty * v_str_transcations.AvgPrice as AmountAvg "
                  "from v_str_transcations where ucase(Strtyp) = ?";
    QVariantList params{storeUpper};
    if (!code.isEmpty()) {
        sql += " and Code = ?";
        params << code;
    }
    if (!description.isEmpty()) {
        sql += " and itemDesc = ?";
        params << description;
    }
    return rowsOf(sql, params);
}

QStringList StoreItemNamesOfType(const QString& type, const QString& store) {
    QStringList names;
    data::Recordset rs = MainConn.Query("select ItmDES from str_subitems where ItmType = ? and StRType = ?", {type, store});
    for (const QVariantList& r : rs.rows()) names << r[0].toString();
    return names;
}


namespace {
// " where a and b ..." of the conditions, empty for none.
QString whereOf(const QStringList& conds) { return conds.isEmpty() ? QString() : " where " + conds.join(" and "); }
}  // namespace

report::RowSet CurrentStockRows(const StockChoice& c) {
    QStringList conds;
    QVariantList params;
    if (!c.code.isEmpty()) {
        conds << "ItmCod = ?";
        params << c.code;
    } else {
        if (c.store != kAllStores) {
            conds << "StRType = ?";
            params << c.store;
        }
        if (!c.type.isEmpty()) {
            conds << "ItmType = ?";
            params << c.type;
        }
        if (!c.item.isEmpty()) {
            conds << "ItmDES = ?";
            params << c.item;
        }
    }
    return rowsOf("select * from str_subitems" + whereOf(conds), params);
}

report::RowSet CurrentStockDetailRows(const StockChoice& c) {
    const bool all = c.store == kAllStores;
    QStringList conds;
    QVariantList params;
    if (!all) params << c.store;  // the lines' store
    if (!all) {
        conds << "I.StRType = ?";
        params << c.store;
    }
    if (c.typePicked) {
        conds << "I.ItmType = ?";
        params << c.type;
    }
    if (!c.item.isEmpty()) {
        conds << "I.ItmDES = ?";
        params << c.item;
    }
    if (!c.code.isEmpty()) {
        conds << "I.ItmCod = ?";
        params << c.code;
    }
    // The lines summed once by item link and mark, then joined to the item rows.
    const QString sums = QString(
        "select D.sUBitmSrNo, sum(case when D.IOT = 'I' then D.AcpQty end) as grn, "
        "sum(case when D.IOT = 'I' then D.Amnt end) as PurPriceSum, sum(case when D.IOT = 'O' then D.AcpQty end) as OutQty "
        "from STR_Transcations T inner join str_transcations_detail D on T.TMN = D.MnTrans ") +
        (all ? "" : "where T.Strtyp = ? ") + "group by D.sUBitmSrNo";
    return rowsOf("select s.grn, s.PurPriceSum, s.OutQty, "
                  "ifnull(I.opStk, 0) + ifnull(s.grn, 0) - ifnull(s.OutQty, 0) as CurStock, I.opStk, I.ItmCod, I.ItmDES, "
                  "I.AvgPrice, I.PurchaseRate, I.OpRate from str_subitems I left join (" + sums +
                      ") s on s.sUBitmSrNo = I.srno" + whereOf(conds),
                  params);
}

report::RowSet MinimumStockRows(const QString& storeUpper, bool all) {
    return rowsOf(all ? QString("select * from str_subitems where ucase(StRType) = ? and Dsable = 0")
                      : QString("select * from str_subitems where ucase(StRType) = ? and "
                                "MinStk - (ifnull(opStk, 0) + ifnull(PrcStk, 0)) >= 0 and Dsable = 0 and MinStk > 0"),
                  {storeUpper});
}


report::RowSet PeriodStockRows(const QString& store, const QDate& from, const QDate& to) {
    // One pass over the store's lines from the year's start to the day after `to`, summed by item and
    // by before/within the range; days as ranges on TDT so the store-and-date key serves.
    const QDateTime start(from, QTime(0, 0)), after(to.addDays(1), QTime(0, 0));
    const QString sums =
        "select D.sUBitmSrNo, "
        "sum(case when M.TDT < ? then (case when D.IOT = 'I' then D.AcpQty else -D.AcpQty end) else 0 end) as preQty, "
        "sum(case when M.TDT < ? then (case when D.IOT = 'I' then D.Amnt else -D.Amnt end) else 0 end) as preVal, "
        "sum(case when M.TDT >= ? and M.TDT < ? and D.IOT = 'I' then D.AcpQty else 0 end) as inQty, "
        "sum(case when M.TDT >= ? and M.TDT < ? and D.IOT = 'O' then D.AcpQty else 0 end) as outQty, "
        "sum(case when M.TDT >= ? and M.TDT < ? and D.IOT = 'I' then D.Amnt else 0 end) as inVal, "
        "sum(case when M.TDT >= ? and M.TDT < ? and D.IOT = 'O' then D.Amnt else 0 end) as outVal "
        "from STR_Transcations M inner join str_transcations_detail D on M.TMN = D.MnTrans "
        "where M.Strtyp = ? and D.IOT in ('I', 'O') and M.TDT < ? group by D.sUBitmSrNo";
    const QString sql =
        "select * from (select I.srno, I.ItmType, I.ItmCod, I.ItmDES, "
        "ifnull(I.opStk, 0) + ifnull(s.preQty, 0) as opStk, ifnull(s.inQty, 0) as QTYIN, ifnull(s.outQty, 0) as QTYOUT, "
        "ifnull(I.opStk, 0) * ifnull(I.OpRate, 0) + ifnull(s.preVal, 0) as opStkVAL, ifnull(s.inVal, 0) as QTYINVAL, "
        "ifnull(s.outVal, 0) as QTYOUTVAL from str_subitems I left join (" + sums +
        ") s on s.sUBitmSrNo = I.srno where I.srno <> -1 and I.StRType = ?) as AAA "
        "where opStk <> 0 or QTYIN <> 0 or QTYOUT <> 0";
    return rowsOf(sql, {start, start, start, after, start, after, start, after, start, after, store,
                        std::max(start, after), store});
}


namespace {
// The demand lines chosen, as a condition on the header (h) and line (l) columns, with its values.
QString demandCondition(const DemandChoice& c, const QString& h, const QString& l, QVariantList& params) {
    const QDateTime from(c.from, QTime(0, 0)), after(c.to.addDays(1), QTime(0, 0));
    QStringList conds;
    auto storeAndDates = [&] {
        conds << h + "StrType = ?" << h + "Dat >= ?" << h + "Dat < ?";
        params << c.store << from << after;
    };
    if (!c.like.isEmpty()) {
        conds << l + "ItmD like ?";
        params << data::LikeContains(c.like);
        storeAndDates();
        return conds.join(" and ");
    }
    if (c.demandNo) {
        conds << h + "DmNo = ?";
        params << *c.demandNo;
    } else {
        storeAndDates();
    }
    const std::pair<QString, QString> narrow[] = {
        {h + "Frm", c.party}, {l + "ItmType", c.type}, {l + "ItmD", c.item}, {l + "Code", c.code}};
    for (const auto& [column, value] : narrow)
        if (!value.isEmpty()) {
            conds << column + " = ?";
            params << value;
        }
    return conds.join(" and ");
}
}  // namespace

int RecomputeReceived(const DemandChoice& c) {
    data::Transaction t(MainConn);
    QVariantList params{c.store};
    const QString cond = demandCondition(c, "m.", "d.", params);
    MainConn.Execute("update str_dmnddetail d inner join Str_DmndMstr m on m.DmNo = d.MnDNo left join "
                     "(select DmndNo, Code, sum(AcpQty) as q from v_str_transcations where Strtyp = ? and DmndNo is not null "
                     "group by DmndNo, Code) g on g.DmndNo = d.MnDNo and g.Code = d.Code "
                     "set d.PrByGRN = ifnull(g.q, 0) where " + cond,
                     params);
    QVariantList countParams;
    const QString countCond = demandCondition(c, "", "", countParams);
    const int n = MainConn.Query("select count(*) from v_str_demand where " + countCond, countParams).Fields(0).toInt();
    t.commit();
    return n;
}

report::RowSet PendingDemandRows(const DemandChoice& c) {
    QVariantList params;
    const QString cond = demandCondition(c, "", "", params);
    return rowsOf("select * from v_str_demand where " + cond, params);
}


namespace {
QString transactionCondition(const TransactionChoice& c, QVariantList& params) {
    const QDateTime from(c.from, QTime(0, 0)), after(c.to.addDays(1), QTime(0, 0));
    QStringList conds;
    if (!c.like.isEmpty()) {
        conds << "itemDesc like ?";
        params << data::LikeContains(c.like);
    }
    conds << "Strtyp = ?" << "TDT >= ?" << "TDT < ?";
    params << c.store << from << after;
    if (!c.like.isEmpty()) return conds.join(" and ");
    conds << "Ttype = ?";
    params << c.type;
    const std::pair<const char*, QString> narrow[] = {
        {"Supplier", c.supplier}, {"ItmTyp", c.itemType}, {"VcType", c.vcType}, {"itemDesc", c.item}, {"Code", c.code}};
    for (const auto& [column, value] : narrow)
        if (!value.isEmpty()) {
            conds << QString(column) + " = ?";
            params << value;
        }
    if (c.zeroAverage) conds << "ifnull(AvgPrice, 0) = 0";
    if (!c.vcLike.isEmpty()) {
        conds << "vSrNo like ?";
        params << data::LikeContains(c.vcLike);
    }
    return conds.join(" and ");
}

const char* kHeaderColumns =
    "select h.TMN, h.TSR, h.Ttype, h.Strtyp, h.TDT, h.Supplier, h.IGPNO, h.BlNo, ";
const char* kLineColumns =
    "d.DmndNo, d.Code, d.ItmTyp, d.itemDesc, d.AcpQty, d.RATE, d.Amnt, d.Unt, d.AvgPrice, d.AcpQty * d.AvgPrice as AmountAvg ";
const char* kAmounts = ", h.TtlAmnt, h.Tax, h.Disc, h.NtAmnt, h.Frg, h.Lbr ";
const char* kJoined = "from STR_Transcations h inner join str_transcations_detail d on h.TMN = d.MnTrans ";
}  // namespace

report::RowSet TransactionRows(const TransactionChoice& c, bool perDocument) {
    QVariantList params;
    const QString cond = transactionCondition(c, params);
    if (perDocument)
        return rowsOf(QString(kHeaderColumns) +
                          "0 as DmndNo, 0 as Code, '0' as ItmTyp, '0' as itemDesc, 0 as AcpQty, 0 as RATE, 0 as Amnt, "
                          "'0' as Unt, 0 as AvgPrice, 0 * 0 as AmountAvg " +
                          kAmounts + "from STR_Transcations h where " + cond,
                      params);
    return rowsOf(QString(kHeaderColumns) + kLineColumns + kAmounts + kJoined + "where " + cond, params);
}

report::RowSet TransactionSummaryRows(const TransactionChoice& c) { return TransactionRows(c, false); }

}  // namespace stores
