#pragma once
// One-line reads and new keys. The caller writes the field, table and condition texts; values that a
// user typed or picked go into the condition as "?" with their values in params, never into the text.
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace data {
class Connection;
}

namespace core {

// Largest value of field in table under condition, -1 when there is none. A failed statement is not
// "none": it is raised to the caller, whose handler reports it, so no key is ever taken from a failure.
double FndMaxValue(const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params = {});
// The same on a connection of the caller's (a save that runs on its own connection).
double FndMaxValue(data::Connection& conn, const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params = {});
// Smallest value, 0 when there is none or it is no number. A failed statement is raised, as above.
double FndMinValue(const QString& field, const QString& table, const QString& condition,
                   const QVariantList& params = {});
// The value of the column named field in the first row, as text; "0" when there is no row or the
// value is NULL. A failed statement, or a field that names no column of the result, is raised to
// the caller's handler: a rate or a right that could not be read is never taken for "0".
QString FndValue(const QString& field, const QString& table, const QString& condition,
                 const QVariantList& params = {});
// Whether table holds a row under condition (empty or beginning with a blank). For an exists-test:
// FndValue's "0" is also a stored value. A failed statement is raised, as above.
bool RowExists(const QString& table, const QString& condition, const QVariantList& params = {});
// One UPDATE; a failure shows the server's text and the caller goes on.
void UpdTable(const QString& table, const QString& setList, const QString& condition,
              const QVariantList& params = {});

}  // namespace core
