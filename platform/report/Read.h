#pragma once
// A query's rows straight into a report's RowSet: each row is stored as the driver hands it over,
// with no list of values per row kept in between.
#include <QString>
#include <QVariantList>

#include "platform/data/Data.h"
#include "platform/report/Data.h"

namespace report {

RowSet readRows(data::Connection& conn, const QString& sql, const QVariantList& params = {});

}  // namespace report
