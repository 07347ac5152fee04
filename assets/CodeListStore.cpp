#include "assets/CodeListStore.h"

#include <QComboBox>

#include "core/startup/Globals.h"
#include "core/services/Lists.h"
#include "core/services/Lookups.h"
#include "core/services/SqlDialect.h"
#include "platform/data/Data.h"
#include "platform/ui/Controls.h"

namespace assets {

const Level& unitLevel() {
    static const Level l{"1_unit", "UnitHospital", "UnitCode", false};
    return l;
}
const Level& siteLevel() {
    static const Level l{"2_sites", "Site", "SiteCode", false};
    return l;
}
const Level& deptLevel() {
    static const Level l{"3_depts", "Department", "DeptCode", true};
    return l;
}
const Level& floorLevel() {
    static const Level l{"4_floor", "FloorName", "FloorCode", true};
    return l;
}
const Level& categoryLevel() {
    static const Level l{"6_assetcategory", "AssetCategory", "AssetCategoryCode", false};
    return l;
}
const Level& classLevel() {
    static const Level l{"7_assetclass", "AssetClass", "ClassCode", false};
    return l;
}

const Level& roomLevel() {
    static const Level l{"5_room", "RoomName", "RoomCode", true};
    return l;
}
const Level& typeLevel() {
    static const Level l{"8_assettype", "AssetType", "TypeCode", true};
    return l;
}

QString CodeOf(const Level& level, const QString& name, qint64 aid) {
    if (level.byAid) return core::FndValue(level.codeColumn, level.table, " WHERE AID = ?", {aid});
    return core::FndValue(level.codeColumn, level.table, QString(" WHERE ") + level.nameColumn + " = ?", {name});
}

void FillLevelList(QWidget* form, const QString& list, const Level& level, const std::vector<Pick>& above) {
    QString condition = " where Dsable= 0";
    QVariantList params;
    for (const Pick& p : above) {
        condition += QString(" AND ") + p.level->nameColumn + " = ?";
        params << p.name;
    }
    core::FillCombo(form, list, level.table, level.nameColumn, 0, condition, false, params);
    if (auto* c = form->findChild<QComboBox*>(list)) {
        ui::SortItems(c);
        ui::setListIndex(c, -1);
    }
}

void AddRow(const QString& table, QStringList columns, QVariantList values, bool kindRow, const QString& by,
            const QString& when) {
    static const char* const placeColumns[] = {"RoomCode", "RoomName", "FloorCode", "FloorName", "DeptCode",
                                               "Department", "SiteCode", "Site",     "UnitCode",  "UnitHospital"};
    if (kindRow)
        for (const char* c : placeColumns) {
            columns << c;
            values << QStringLiteral("");
        }
    columns << "Dsable" << "Eby" << "Edate";
    values << 0 << by << when;
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << "?";
    core::MainConn.Execute("insert into " + table + " (" + columns.join(", ") + ") values (" + marks.join(", ") + ")",
                           values);
}

void ActiveRows(const QString& table, const std::vector<Pick>& parents, const QString& nameColumn,
                const QString& nameLike, const QString& orderBy,
                const std::function<void(const std::function<QString(const QString&)>&)>& fn) {
    QString sql = "select * from " + table + " where " + core::SqlIfNull("Dsable", 0, QString()) + "  = 0 ";
    QVariantList params;
    if (!nameLike.isNull()) {
        sql += " AND " + nameColumn + " LIKE ?";
        params << data::LikeContains(nameLike);
    }
    for (const Pick& p : parents) {
        if (p.name.isEmpty()) continue;
        sql += QString(" AND ") + p.level->nameColumn + " = ?";
        params << p.name;
    }
    sql += " Order by " + orderBy;
    data::Recordset rs;
    rs.Open(sql, core::MainConn, params);
    for (; !rs.eof(); rs.MoveNext()) fn([&](const QString& c) { return rs.Fields(c).toString(); });
}

qint64 NextAid(const QString& table) { return qint64(core::FndMaxValue("AID", table, QString())) + 1; }

}  // namespace assets
