#include "masters/OneTableStore.h"

#include "core/startup/Globals.h"
#include "masters/OneTableMaster.h"
#include "platform/data/Data.h"

namespace masters {

void InsertMasterRow(const MasterDef& def, const QStringList& columns, const QVariantList& values) {
    core::MainConn.Execute(QString("insert into ") + def.table + " (" + columns.join(',') + ") values ( " +
                               data::Placeholders(columns.size()) + " )",
                           values);
}

}  // namespace masters
