#include "platform/report/Data.h"

#include <QDateTime>

#include "platform/report/Document.h"

namespace report {

int RowSet::indexOf(const QString& column) const {
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant Row::value(int column) const {
    if (!isValid() || column < 0) return {};
    const QVariantList& r = set_->rows[size_t(index_)];
    return column < r.size() ? r[column] : QVariant();
}

QVariant Row::value(const QString& column) const {
    if (!set_ || set_->columns.isEmpty()) return {};
    const int i = set_->indexOf(column);
    if (i < 0)
        throw rt::RuntimeError(err::NoSuchField, QStringLiteral("The report's data has no field named %1.").arg(column));
    return value(i);
}

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

namespace {

bool isNumberType(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isDateType(const QVariant& v) {
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

bool toNumber(const QVariant& v, double& out) {
    if (isNumberType(v)) { out = v.toDouble(); return true; }
    bool ok = false;
    out = v.toString().trimmed().toDouble(&ok);
    return ok;
}

bool toDateTime(const QVariant& v, QDateTime& out) {
    if (v.typeId() == QMetaType::QDateTime) { out = v.toDateTime(); return true; }
    if (v.typeId() == QMetaType::QDate) { out = v.toDate().startOfDay(); return true; }
    const QString s = v.toString().trimmed();
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd", "dd/MM/yyyy"}) {
        out = QDateTime::fromString(s, QString::fromLatin1(f));
        if (out.isValid()) return true;
    }
    return false;
}

template <typename T>
int sign(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }

bool holds(const Condition& c, const QVariant& v) {
    switch (c.op) {
    case Compare::IsNull: return isNullValue(v);
    case Compare::NotNull: return !isNullValue(v);
    case Compare::StartsWith: return !isNullValue(v) && v.toString().startsWith(c.value.toString(), c.caseSensitivity);
    case Compare::Contains: return !isNullValue(v) && v.toString().contains(c.value.toString(), c.caseSensitivity);
    default: break;
    }
    // A NULL column matches no comparison, as in SQL.
    if (isNullValue(v) || isNullValue(c.value)) return false;
    const int r = compareValues(v, c.value, c.caseSensitivity);
    switch (c.op) {
    case Compare::Equal: return r == 0;
    case Compare::NotEqual: return r != 0;
    case Compare::Less: return r < 0;
    case Compare::LessOrEqual: return r <= 0;
    case Compare::Greater: return r > 0;
    case Compare::GreaterOrEqual: return r >= 0;
    default: return false;
    }
}

// Resolves each condition's column once per row source.
struct Matcher {
    QList<Condition> conditions;
    mutable const RowSet* set = nullptr;
    mutable QList<int> index;

    const QList<int>& columnsFor(const Row& row) const {
        if (row.rowSet() != set) {
            set = row.rowSet();
            index.clear();
            for (const Condition& c : conditions) {
                const int i = set ? set->indexOf(c.field) : -1;
                if (i < 0 && set && !set->columns.isEmpty())
                    throw rt::RuntimeError(err::NoSuchField,
                                           QStringLiteral("The report's data has no field named %1.").arg(c.field));
                index.append(i);
            }
        }
        return index;
    }
};

}  // namespace

int compareValues(const QVariant& a, const QVariant& b, Qt::CaseSensitivity cs) {
    const bool an = isNullValue(a), bn = isNullValue(b);
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    if (isNumberType(a) || isNumberType(b)) {
        double x, y;
        if (toNumber(a, x) && toNumber(b, y)) return sign(x, y);
    }
    if (isDateType(a) || isDateType(b)) {
        QDateTime x, y;
        if (toDateTime(a, x) && toDateTime(b, y)) return sign(x, y);
    }
    const int r = a.toString().compare(b.toString(), cs);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

RowPredicate allOf(const QList<Condition>& conditions) {
    auto m = std::make_shared<Matcher>();
    m->conditions = conditions;
    return [m](const Row& row) {
        const QList<int>& idx = m->columnsFor(row);
        for (int i = 0; i < m->conditions.size(); ++i)
            if (!holds(m->conditions[i], row.value(idx[i]))) return false;
        return true;
    };
}

RowPredicate anyOf(const QList<Condition>& conditions) {
    auto m = std::make_shared<Matcher>();
    m->conditions = conditions;
    return [m](const Row& row) {
        const QList<int>& idx = m->columnsFor(row);
        for (int i = 0; i < m->conditions.size(); ++i)
            if (holds(m->conditions[i], row.value(idx[i]))) return true;
        return false;
    };
}

}  // namespace report
