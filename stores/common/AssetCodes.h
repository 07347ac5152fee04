#pragma once
// The fixed-asset code tables as pick lists: the location tree (unit, site, department, floor, room)
// and the classification tree (category, class, type). Each level's list holds the names of its rows
// in use under the names chosen above it, with AID as item data; a chosen entry's code is read from
// its row. Shared by the store forms and the fixed-asset definitions.
#include <QString>
#include <QStringList>

class QWidget;

namespace stores {

enum class AssetLevel { Unit, Site, Dept, Floor, Room, Category, Class, Type };

// Fills the named list with the entries of the level under `above`, the names chosen at the levels
// above it in its tree, top first (none for Unit and Category). Upper-cased, AID as item data.
void FillAssetList(QWidget* form, const QString& list, AssetLevel level, const QStringList& above = {});
// The code of the chosen entry: by its name (first row of that name) for unit, site, category and
// class, by its AID for department, floor, room and type; "0" when no row matches. A failed read
// is raised.
QString AssetCode(AssetLevel level, const QString& name, qint32 aid);

}  // namespace stores
