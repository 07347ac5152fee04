#pragma once
// The items a store holds (str_subitems) as the store documents' item picker reads them: the
// descriptions of one type and the row of one item, by its code or by type and description, always
// within one store. Disabled items are listed and found like the others. Bound values on
// core::MainConn; failures are raised for the form's handler.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace stores {

struct StoreItemRow {
    QString code, type, description, unit;
    QVariant saleRate, perPack, purchaseRate, opStock, presentStock;
};
QStringList StoreItemDescriptions(const QString& type, const QString& store);
// By code when one is given, else by type and description; the first row.
std::optional<StoreItemRow> FindStoreItem(const QString& store, const QString& code, const QString& type,
                                          const QString& description);

}  // namespace stores
