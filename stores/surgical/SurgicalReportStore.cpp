#include "stores/surgical/SurgicalReportStore.h"

#include <cmath>

#include "core/startup/Globals.h"
#include "platform/data/Transaction.h"

namespace surgical {

namespace {

report::RowSet rowsOf(const QString& sql, const QVariantList& params) {
    data::Recordset rs = core::MainConn.Query(sql, params);
    return report::RowSet{rs.columns(), rs.rows()};
}

// A whole number as such; anything else matches no document, as its digits would.
QVariant wholeNumber(double n) {
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 9e15) return qint64(n);
    return n;
}

}  // namespace

report::RowSet GrnReceiptRows(double recptNo) {
    return rowsOf("Select * from v_grndetail where RecptNo=?", {wholeNumber(recptNo)});
}

report::RowSet GrnReportRows(const GrnReportFilter& f) {
    QString sql = "SELECT * FROM v_grndetail where date(Rdate) >= ? and date(Rdate) <= ?";
    QVariantList params{f.from, f.to};
    if (f.byItem) {
        sql += " and ItemDesc = ?";
        params << f.name;
    } else if (f.bySupplier) {
        sql += " and Supplier = ?";
        params << f.name;
    }
    return rowsOf(sql, params);
}

int RecountDemandReceipts() {
    data::Transaction t(core::MainConn);
    const int n = core::MainConn.Execute(
        "update demanddetail d left join (select DemandNo, ItemCode, sum(ItemQty) as Sqty from GRN_Detail "
        "group by DemandNo, ItemCode) r on r.DemandNo = d.D_MainID and r.ItemCode = d.ItemCode "
        "set d.PurcQty = ifnull(r.Sqty, 0)");
    t.commit();
    return n;
}

report::RowSet PendingDemandRows(const PendingDemandFilter* f) {
    QString sql =
        "SELECT demandmaster.Dno, demandmaster.Frm, demandmaster.Cmnents, demandmaster.dSrNo, "
        "demandmaster.Entery_Date, demanddetail.SrNo, demanddetail.ItemType, demanddetail.ItemDesc, "
        "demanddetail.ItemUnit, demanddetail.DmndQty, demanddetail.ItemQty, demanddetail.ItemCode, "
        "demanddetail.PurcQty FROM demandmaster INNER JOIN demanddetail ON demandmaster.Dno = demanddetail.D_MainID";
    QVariantList params;
    if (f) {
        sql += " where date(Entery_Date) >= ? and date(Entery_Date) <= ?";
        params << f->from << f->to;
        const std::pair<const char*, QString> terms[] = {
            {" and Frm = ?", f->dept}, {" and ItemType = ?", f->type}, {" and ItemDesc = ?", f->item},
            {" and cast(ItemCode as char) = ?", f->code}};
        for (const auto& [term, value] : terms)
            if (!value.isEmpty()) {
                sql += term;
                params << value;
            }
    }
    return rowsOf(sql, params);
}

report::RowSet TransReportRows(const TransReportFilter& f) {
    QString sql = "SELECT * FROM v_transdetail where date(Trans_Date) >= ? and date(Trans_Date) <= ? and VRTypes = ?";
    QVariantList params{f.from, f.to, f.kind};
    if (f.by == TransReportFilter::Item) sql += " and Descrption = ?";
    else if (f.by == TransReportFilter::Party) sql += " and ClientName = ?";
    if (f.by != TransReportFilter::All) params << f.name;
    return rowsOf(sql, params);
}

report::RowSet CurrentStockRows() { return rowsOf("SELECT * from items", {}); }

}  // namespace surgical
