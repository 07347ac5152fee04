#include "stores/lab/LabItemStore.h"

#include "core/startup/Globals.h"
#include "core/services/Lookups.h"
#include "core/services/ServerTime.h"
#include "platform/data/Data.h"
#include "platform/data/Transaction.h"

namespace labstock {

using core::MainConn;

qlonglong NextItemNo() { return qlonglong(core::FndMaxValue("itmID", "items", "")) + 1; }

bool ItemValueTaken(const QString& column, const QString& value) {
    return core::RowExists("Items", " Where " + column + " = ?", {value});
}

void AddItem(const QString& name, const QString& by) {
    MainConn.Execute("insert into Items (ItemName, Eby, Dsable, Edate) values (?, ?, 0, ?)",
                     {name, by, core::FndServerTime(QString())});
}

QList<ItemMatch> MatchItems(const QString& text) {
    data::Recordset rs = MainConn.Query("SELECT itmID, ItmName FROM items WHERE ItmName LIKE concat('%', ?, '%')", {text});
    QList<ItemMatch> out;
    for (; !rs.eof(); rs.MoveNext()) out.append({rs.Fields(0).toLongLong(), rs.Fields(1).toString()});
    return out;
}

std::optional<QHash<QString, QVariant>> LoadItem(const QString& name) {
    data::Recordset rs = MainConn.Query("select * from Items WHERE ItmName = ? limit 1", {name});
    if (rs.eof()) return std::nullopt;
    QHash<QString, QVariant> row;
    for (int c = 0; c < rs.FieldCount(); ++c) row.insert(rs.FieldName(c), rs.Fields(c));
    return row;
}

void UpdateItemPrices(const QStringList& names, double purchase, double sale) {
    data::Transaction t(MainConn);
    for (const QString& n : names) {
        MainConn.Execute("UPDATE Items SET PurPriceBPerComtoUS = ? WHERE itmName = ?", {purchase, n});
        MainConn.Execute("UPDATE Items SET PurpRICE = ? WHERE itmName = ?", {purchase, n});
        MainConn.Execute("UPDATE Items SET SalePrice = ? WHERE itmName = ?", {sale, n});
    }
    t.commit();
}

}  // namespace labstock
