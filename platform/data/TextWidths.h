#pragma once
// What a statement would store in each column: the values bound to INSERT ... VALUES and UPDATE ...
// SET, matched to their columns, so a text longer than its column holds, or a number its column
// cannot hold, is refused before it is sent. The server's non-strict session would store it cut or
// clamped, with no more than a warning.
#include <QString>
#include <QVariant>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace data {

struct BoundColumns {
    QString database;        // as written before the table's name, else empty (the session's)
    QString table;           // empty: the statement stores no bound value in a named column
    std::vector<QString> at; // per bound value: the column it is stored in as it stands, else empty
    // Per bound value: its column in lower case (empty: none), the how-manieth value of that column it
    // is (a many-row insert sends one per row) and how many that column gets.
    std::vector<QString> lower;
    std::vector<int> row;
    std::vector<int> rowsOf;
};

// Whether the statement's first word is one of `words` (any letter case), after blanks and at most
// `parens` opening parentheses.
bool startsWithWord(const QString& sql, int parens, std::initializer_list<QLatin1StringView> words);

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

// A number column's range, from its declared type.
struct NumberRoom {
    enum Kind { None, Whole, Decimal, Float } kind = None;
    int bits = 0;           // whole numbers: 8, 16, 24, 32 or 64
    bool isUnsigned = false;
    int precision = 0;      // decimals: digits in all and after the point
    int scale = 0;
    // A column declared with no digits after the point (decimal(n,0), double(m,0)): it keeps no
    // fraction, though its kind would take one.
    bool noFraction = false;
};

// The room of a number column of the given information_schema DATA_TYPE, NUMERIC_PRECISION,
// NUMERIC_SCALE and COLUMN_TYPE; kind None for any other column.
NumberRoom numberRoom(const QString& dataType, int precision, int scale, const QString& columnType);

// What a column of a table holds: text of a width, or numbers of a range (or neither).
struct ColumnRoom {
    TextWidth text;
    NumberRoom number;
};

// Whether the server would store the value in the column as it was sent, as far as can be told
// before sending: not for a text that is no number (an empty or blank one is: it stores 0), nor for a
// number beyond the column's range, nor for a fraction in a column that keeps none (decimal(n,0),
// double(m,0), which would round it without a word). `why` is set to the refusal's words then.
enum class NumberFit { Fits, NotANumber, OutOfRange, NotWhole };
NumberFit numberFits(const NumberRoom& room, const QVariant& value, QString* why);

}  // namespace data
