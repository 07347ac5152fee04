#pragma once
// Schema maintenance of a year database: table and column checks, the column upgrade list and the
// creation of the program's own tables. Run at the maintenance login.
#include <QString>

namespace schema {

bool TableExists(const QString& tableName);
void AddColumnIfMissing(const QString& tableName, const QString& columnName, const QString& typeText);
void UpgradeDbColumns();
void CreateDatabase();

}  // namespace schema
