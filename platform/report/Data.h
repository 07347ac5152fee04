#pragma once
// What a report reads: a row source (column names and rows of values), a row view into it, and
// record selection as a predicate or as structured conditions with bound values, so that typed text
// is compared as a value and never becomes part of a formula.
#include <QString>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

namespace report {

// Column names and rows; a null QVariant is a NULL of the database. The rows are held once and
// by column: numbers and dates as numbers, texts as indexes into the column's distinct texts (a
// doctor's or a service's name is held once however many rows carry it). A cell reads back as the
// QVariant it was given, of the same type; a column whose values are not all of one plain type
// keeps QVariants. A store builds one row by row (append), or through report::readRows.
class RowSet {
public:
    RowSet() = default;
    // Takes the rows over, letting each go as it is stored.
    RowSet(QStringList columns, std::vector<QVariantList> rows);
    RowSet(const RowSet&) = default;
    RowSet& operator=(const RowSet&) = default;
    RowSet(RowSet&& other) noexcept;
    RowSet& operator=(RowSet&& other) noexcept;
    ~RowSet();  // a year's list gives its memory back to the system as it goes

    QStringList columns;

    int indexOf(const QString& column) const;  // case-insensitive; -1 when absent
    int size() const { return rows_; }
    bool empty() const { return rows_ == 0; }
    void reserve(int rows);
    // A row shorter than the others reads null (an invalid QVariant) where it has no value.
    void append(const QVariantList& row);
    void squeeze();  // gives back what growing left unused
    void clear();  // the rows and their texts; the column names stay
    QVariant value(int row, int column) const;  // null off the set
    QVariantList row(int index) const;          // one row's values, for callers that want a list
    // Memory the rows take, about: what the benchmarks print.
    qint64 bytes() const;

private:
    struct Column {
        enum Kind : quint8 { Empty, Text, Integer, Real, Date, DateTime, Any };
        Kind kind = Empty;
        int type = 0;          // the values' QMetaType (Integer: which integer type)
        int nullType = -1;     // the QMetaType of its nulls, 0 for invalid ones, -1 before the first
        std::vector<quint32> ids;      // Text: index into texts, 0 for null
        std::vector<QString> texts;    // Text: the distinct texts; texts[0] unused
        std::vector<quint32> probe;    // Text: open hash of the distinct texts (their index, 0 empty)
        std::vector<qint64> numbers;   // Integer, Real (bits), Date (Julian day), DateTime (day, ms)
        std::vector<bool> nulls;       // Integer, Real, Date, DateTime
        std::vector<QVariant> any;     // Any
        mutable QDateTime lastTime;    // DateTime: the value read last
        mutable qint64 lastTimeKey = 0;

        void push(const QVariant& v, int rows, int hint);
        QVariant value(int row) const;
        QVariant null() const;
        void becomeAny(int rows);
        void start(const QVariant& v, int rows, int hint);
        void reserve(size_t rows);
        void squeeze();
        bool fits(const QVariant& v) const;
        quint32 intern(const QString& s);
        qint64 bytes() const;
    };
    std::vector<Column> cols_;
    int rows_ = 0;
    int reserved_ = 0;
    mutable QStringList indexed_;       // the names the index below was built from
    mutable QHash<QString, int> exact_;   // column names as written
    mutable QHash<QString, int> folded_;  // and without letter case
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
