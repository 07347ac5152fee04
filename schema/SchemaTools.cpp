#include "schema/SchemaTools.h"

// Placeholder bodies until the maintenance procedures are written.
namespace schema {
bool TableExists(const QString&) { return false; }
void AddColumnIfMissing(const QString&, const QString&, const QString&) {}
void UpgradeDbColumns() {}
void CreateDatabase() {}
}  // namespace schema
