#include "stores/common/AssetCodes.h"

#include <QVariantList>

#include "core/services/Lists.h"
#include "core/services/Lookups.h"

namespace stores {

namespace {

struct LevelDef {
    const char* table;
    const char* nameColumn;
    const char* codeColumn;
    bool codeByAid;
    QStringList aboveColumns;  // the columns naming the levels above, top first
};

const LevelDef& def(AssetLevel level) {
    static const LevelDef defs[] = {
        {"1_unit", "UnitHospital", "UnitCode", false, {}},
        {"2_sites", "Site", "SiteCode", false, {"UnitHospital"}},
        {"3_depts", "Department", "DeptCode", true, {"UnitHospital", "Site"}},
        {"4_floor", "FloorName", "FloorCode", true, {"UnitHospital", "Site", "Department"}},
        {"5_room", "RoomName", "RoomCode", true, {"UnitHospital", "Site", "Department", "FloorName"}},
        {"6_assetcategory", "AssetCategory", "AssetCategoryCode", false, {}},
        {"7_assetclass", "AssetClass", "ClassCode", false, {"AssetCategory"}},
        {"8_assettype", "AssetType", "TypeCode", true, {"AssetCategory", "AssetClass"}},
    };
    return defs[int(level)];
}

}  // namespace

void FillAssetList(QWidget* form, const QString& list, AssetLevel level, const QStringList& above) {
    const LevelDef& d = def(level);
    QString condition = " where Dsable = 0";
    QVariantList params;
    for (int i = 0; i < d.aboveColumns.size(); ++i) {
        condition += " and " + d.aboveColumns[i] + " = ?";
        params << above.value(i);
    }
    core::FillCombo(form, list, d.table, d.nameColumn, 0, condition + " order by AID", false, params);
}

QString AssetCode(AssetLevel level, const QString& name, qint32 aid) {
    const LevelDef& d = def(level);
    if (d.codeByAid) return core::FndValue(d.codeColumn, d.table, " where AID = ?", {aid});
    return core::FndValue(d.codeColumn, d.table, QString(" where ") + d.nameColumn + " = ? order by AID", {name});
}

}  // namespace stores
