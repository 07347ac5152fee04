#include "stores/surgical/SurgicalReportStore.h"

#include <cmath>

#include "core/Globals.h"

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

}  // namespace surgical
