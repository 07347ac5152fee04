#include "schema/AssetCodeTables.h"

#include <array>

#include "platform/data/Identifier.h"

namespace schema {

namespace {

constexpr const char* kOptions = "ENGINE=MyISAM DEFAULT CHARSET=latin1";

struct Level {
    const char* table;
    const char* code;
    const char* name;
};
// From the unit down to the asset type.
constexpr std::array<Level, 8> kLevels{{
    {"1_UNIT", "UnitCode", "UnitHospital"},
    {"2_sites", "SiteCode", "Site"},
    {"3_Depts", "DeptCode", "Department"},
    {"4_Floor", "FloorCode", "FloorName"},
    {"5_Room", "RoomCode", "RoomName"},
    {"6_AssetCategory", "AssetCategoryCode", "AssetCategory"},
    {"7_AssetClass", "ClassCode", "AssetClass"},
    {"8_AssetType", "TypeCode", "AssetType"},
}};

// The first kind level (asset category): it and the levels below it name what an asset is, the
// levels above it where it stands.
constexpr int kFirstKindLevel = 5;

int levelOf(const QString& table) {
    for (int level = 0; level < int(kLevels.size()); ++level)
        if (table.compare(kLevels[level].table, Qt::CaseInsensitive) == 0) return level;
    return -1;
}

// The table's own columns, between AID and the three bookkeeping columns.
QStringList middleColumns(const QString& table) {
    if (table == "0_Location") return {"Location varchar(100) NOT NULL"};
    if (table == "0_AccountHead") return {"AccountHead varchar(100) NOT NULL"};
    // The unit table's own pair is wider than the unit pair the lower levels repeat.
    if (table == "1_UNIT") return {"UnitCode varchar(50) NOT NULL", "UnitHospital varchar(50) NOT NULL"};
    for (int level = 1; level < int(kLevels.size()); ++level) {
        if (table != kLevels[level].table) continue;
        QStringList out;
        for (int l = level; l >= 0; --l) {
            // A kind row saved through its form leaves its place out: an empty text, not a refusal.
            const QString def = level >= kFirstKindLevel && l < kFirstKindLevel ? " default ''" : "";
            out << QString(kLevels[l].code) + " varchar(10) NOT NULL" + def
                << QString(kLevels[l].name) + " varchar(100) NOT NULL" + def;
        }
        return out;
    }
    return {};
}

}  // namespace

const QStringList& assetCodeTables() {
    static const QStringList tables{"0_Location", "0_AccountHead", "8_AssetType", "7_AssetClass", "6_AssetCategory",
                                    "5_Room",     "4_Floor",       "3_Depts",     "2_sites",      "1_UNIT"};
    return tables;
}

QStringList assetCodeDefinitions(const QString& table) {
    const QStringList middle = middleColumns(table);
    if (middle.isEmpty()) return {};
    return QStringList{"AID int(11) NOT NULL auto_increment"} + middle +
           QStringList{"Dsable double default '0'", "Eby varchar(50) default NULL", "Edate datetime default NULL",
                       "KEY ID (`AID`)"};
}

QStringList assetPlaceColumns(const QString& table) {
    const int level = levelOf(table);
    if (level < kFirstKindLevel) return {};
    QStringList out;
    for (int l = kFirstKindLevel - 1; l >= 0; --l) out << kLevels[l].code << kLevels[l].name;
    return out;
}

QString assetCodeTableStatement(const QString& table) {
    return "CREATE TABLE " + data::QuoteIdentifier(table) + " (" + assetCodeDefinitions(table).join(", ") + ") " +
           kOptions + ";";
}

QString assetCodeTableDdl(const QString& table) {
    return "CREATE TABLE IF NOT EXISTS " + data::QuoteIdentifier(table) + " (\n  " +
           assetCodeDefinitions(table).join(",\n  ") + "\n) " + kOptions;
}

}  // namespace schema
