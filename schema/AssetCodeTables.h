#pragma once
// The ten asset code tables (0_Location, 0_AccountHead and the eight levels 1_UNIT to 8_AssetType),
// made from one frame: AID first, the table's own columns, then Dsable, Eby and Edate, one index ID on
// AID, MyISAM in latin1. A level table holds its own code and name pair, then the pairs of the levels
// above it, nearest first, the unit last; a kind table's place pairs default to an empty text. The
// maintenance's creators and the year database's DDL both take the tables from here.
#include <QString>
#include <QStringList>

namespace schema {

// The ten table names, in the order the maintenance creates them.
const QStringList& assetCodeTables();
// The column and key definitions of one of them, in table order ("AID int(11) NOT NULL
// auto_increment", ..., "KEY ID (`AID`)"); empty for any other name.
QStringList assetCodeDefinitions(const QString& table);
// The ten place columns (room up to unit) that a kind table (6_AssetCategory, 7_AssetClass,
// 8_AssetType) repeats, each defaulting to an empty text; empty for any other table.
QStringList assetPlaceColumns(const QString& table);
// Its CREATE TABLE statement on one line, ending in the table options and a semicolon.
QString assetCodeTableStatement(const QString& table);
// Its CREATE TABLE IF NOT EXISTS statement as the DDL files write one: a definition a line.
QString assetCodeTableDdl(const QString& table);

}  // namespace schema
