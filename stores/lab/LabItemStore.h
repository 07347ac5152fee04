#pragma once
// The statements of the laboratory's inventory items (the laboratory columns of Items): the next item
// number, the duplicate look-ups, a new item by name, the search and load by the descriptive name
// ItmName, and the price update of listed items. All run on core::MainConn with bound values;
// failures are raised for the form's handler.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace labstock {

// The largest itmID plus one: 0 on an empty table. Only a forecast: the database numbers the row.
qlonglong NextItemNo();
// Whether a row holds that value in the column (BarCode, ItmCod or ItmName).
bool ItemValueTaken(const QString& column, const QString& value);
// A new item of that name, listed, by that login, at the server's time.
void AddItem(const QString& name, const QString& by);

struct ItemMatch {
    qlonglong id = 0;  // itmID
    QString name;      // ItmName
};
// The items whose ItmName contains the text, in the order the server returns them.
QList<ItemMatch> MatchItems(const QString& text);
// The first row of that ItmName, every column by name; none when no item has it.
std::optional<QHash<QString, QVariant>> LoadItem(const QString& name);
// Both purchase columns and the sale price of every item of these names, in one transaction.
void UpdateItemPrices(const QStringList& names, double purchase, double sale);

}  // namespace labstock
