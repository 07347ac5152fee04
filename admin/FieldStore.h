#pragma once
// The statements of the duplicate-value search and of the field-definition files: a typed table and
// column of the year database, always quoted as identifiers, and a typed query that is only described,
// never run to change anything. On core::MainConn.
#include <QString>
#include <QVariant>
#include <vector>

#include "platform/report/FieldDefinitions.h"

namespace admin {

// One row's value with the number of rows of the table holding an equal value (the column's own
// comparison); in the order a plain read of the table gives the rows.
struct ValueCount {
    QVariant value;  // null for an empty value
    qlonglong count = 0;
};
std::vector<ValueCount> ValuesWithCounts(const QString& table, const QString& column);
// How many rows of the table hold a value equal to `value` in the column.
qlonglong ValueCountOf(const QString& table, const QString& column, const QString& value);

// The columns of every row of the table, or of the typed query's result, with their types. The query
// is read inside a read-only transaction and returns no row; a text that is no query is refused with
// the server's error.
std::vector<report::FieldDefinition> TableFields(const QString& table);
std::vector<report::FieldDefinition> QueryFields(const QString& query);

}  // namespace admin
