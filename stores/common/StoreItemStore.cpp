#include "stores/common/StoreItemStore.h"

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "stores/common/StoreFormKit.h"

namespace stores {

using core::MainConn;

QStringList StoreItemDescriptions(const QString& type, const QString& store) {
    data::Recordset rs = MainConn.Query("Select ItmDES FROM str_subitems where ItmType = ? and StRType = ? order by srno",
                                        {type, store});
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) out << stores::cellText(rs.Fields(0));
    return out;
}

std::optional<StoreItemRow> FindStoreItem(const QString& store, const QString& code, const QString& type,
                                          const QString& description) {
    data::Recordset rs =
        code.isEmpty()
            ? MainConn.Query("Select * FROM str_subitems where StRType = ? and ItmType = ? and ItmDES = ? order by srno limit 1",
                             {store, type, description})
            : MainConn.Query("Select * FROM str_subitems where StRType = ? and ItmCod = ? order by srno limit 1",
                             {store, code});
    if (rs.eof()) return std::nullopt;
    StoreItemRow r;
    r.code = stores::cellText(rs.Fields("ItmCod"));
    r.type = stores::cellText(rs.Fields("ItmType"));
    r.description = stores::cellText(rs.Fields("ItmDES"));
    r.unit = stores::cellText(rs.Fields("Unt"));
    r.saleRate = rs.Fields("SaleRate");
    r.perPack = rs.Fields("PrPk");
    r.purchaseRate = rs.Fields("PurchaseRate");
    r.opStock = rs.Fields("opStk");
    r.presentStock = rs.Fields("PrcStk");
    return r;
}

}  // namespace stores
