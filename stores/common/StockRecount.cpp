#include "stores/common/StockRecount.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace stores {

using core::MainConn;

namespace {
// The balance of every code in every store (or in one store) summed once into a session table of the
// connection, then written to the store items of the scope through its key: one pass over the lines
// and one indexed join, so the cost follows the number of lines.
int recount(const QString& scope, const QVariantList& scopeParams, const QString& linesOf, const QVariantList& lineParams) {
    data::Transaction t(MainConn);
    MainConn.Execute("DROP TEMPORARY TABLE IF EXISTS str_recount_sums");
    MainConn.Execute("CREATE TEMPORARY TABLE str_recount_sums (Code VARCHAR(50), Strtyp VARCHAR(100), bal DOUBLE, "
                     "KEY (Code, Strtyp)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");
    MainConn.Execute("INSERT INTO str_recount_sums SELECT Code, Strtyp, sum(case when IOT = 'I' then AcpQty "
                     "when IOT = 'O' then -AcpQty else 0 end) FROM v_str_transcations " + linesOf + " GROUP BY Code, Strtyp",
                     lineParams);
    const int n = MainConn.Execute("update str_subitems s left join str_recount_sums b on b.Code = s.ItmCod and "
                                   "b.Strtyp = s.StRType set s.PrcStk = ifnull(b.bal, 0) where " + scope,
                                   scopeParams);
    MainConn.Execute("DROP TEMPORARY TABLE str_recount_sums");
    t.commit();
    return n;
}
}  // namespace

int RecountItem(const QString& store, const QString& description) {
    return recount("s.ItmDES = ? and s.StRType = ?", {description, store}, "where Strtyp = ?", {store});
}

int RecountStore(const QString& store) {
    if (store.isEmpty()) return recount("1 = 1", {}, QString(), {});
    return recount("s.StRType = ?", {store}, "where Strtyp = ?", {store});
}

int RepairLineDescriptions(const QString& storeUpper, const QString& code) {
    data::Transaction t(MainConn);
    const int n = MainConn.Execute("update str_transcations_detail d inner join str_subitems s on d.sUBitmSrNo = s.srno "
                                   "set d.itemDesc = s.ItmDES where ucase(s.StRType) = ? and s.ItmCod = ?",
                                   {storeUpper, code});
    t.commit();
    return n;
}

}  // namespace stores
