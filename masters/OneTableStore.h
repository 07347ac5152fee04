#pragma once
// The one-table masters' statement: one new row of a short master list, on core::MainConn with bound
// values; a failure is raised as rt::RuntimeError for the form's handler.
#include <QStringList>
#include <QVariantList>

namespace masters {

struct MasterDef;

// Inserts the row of `values` under `columns` (the key first) into the definition's table.
void InsertMasterRow(const MasterDef& def, const QStringList& columns, const QVariantList& values);

}  // namespace masters
