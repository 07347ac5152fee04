#pragma once
// What a statement would store in each text column: the values bound to INSERT ... VALUES and
// UPDATE ... SET, matched to their columns, so a text longer than its column holds is refused before
// it is sent. The server's non-strict session would cut it short without a word.
#include <QString>
#include <QStringList>
#include <vector>

namespace data {

struct BoundColumns {
    QString database;        // as written before the table's name, else empty (the session's)
    QString table;           // empty: the statement stores no bound value in a named column
    std::vector<QString> at; // per bound value: the column it is stored in as it stands, else empty
};

// Reads INSERT/REPLACE INTO t (cols) VALUES (...)[, (...)] and UPDATE t SET col = ?, ...: a value
// that is a lone "?" is matched to its column; any other expression is not (its "?"s only counted).
BoundColumns boundColumns(const QString& sql);

// A column's room for text: characters for CHAR and VARCHAR, bytes (UTF-8) for the TEXT types.
struct TextWidth {
    qint64 limit = -1;  // -1: no limit known
    bool bytes = false;
};

// Whether the text fits; `length` is set to its size as the limit counts it.
bool fits(const TextWidth& w, const QString& text, qint64* length = nullptr);

}  // namespace data
