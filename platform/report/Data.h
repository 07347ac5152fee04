#pragma once
// What a report reads: a row source (column names and rows of values), a row view into it, and
// record selection as a predicate or as structured conditions with bound values, so that typed text
// is compared as a value and never becomes part of a formula.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

namespace report {

// Column names and rows, one QVariant per column; a null QVariant is a NULL of the database.
// The data layer's Recordset converts to it as RowSet{rs.columns(), rs.rows()}.
struct RowSet {
    QStringList columns;
    std::vector<QVariantList> rows;

    int indexOf(const QString& column) const;  // case-insensitive; -1 when absent
    int size() const { return int(rows.size()); }
};

// One row of a RowSet, read by column name (case-insensitive) or index. A default Row is empty:
// every value reads as null.
class Row {
public:
    Row() = default;
    Row(const RowSet* set, int index) : set_(set), index_(index) {}
    bool isValid() const { return set_ && index_ >= 0 && index_ < set_->size(); }
    int index() const { return index_; }
    const RowSet* rowSet() const { return set_; }
    QVariant value(int column) const;
    QVariant value(const QString& column) const;  // throws rt::RuntimeError when the source lacks it
    QVariant operator[](const QString& column) const { return value(column); }

private:
    const RowSet* set_ = nullptr;
    int index_ = -1;
};

using RowPredicate = std::function<bool(const Row&)>;

enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, StartsWith, Contains, IsNull, NotNull };

// One condition of a record selection: field <op> value. Texts compare without letter case by
// default, like the server's collation; numbers compare as numbers, dates as dates.
struct Condition {
    QString field;
    Compare op = Compare::Equal;
    QVariant value;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
};

RowPredicate allOf(const QList<Condition>& conditions);  // every condition holds
RowPredicate anyOf(const QList<Condition>& conditions);  // at least one holds

// Orders two values: nulls first, then numbers numerically, dates by time, texts by text.
int compareValues(const QVariant& a, const QVariant& b, Qt::CaseSensitivity cs = Qt::CaseSensitive);
bool isNullValue(const QVariant& v);  // invalid or null

}  // namespace report
