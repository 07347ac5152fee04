#include "platform/report/Data.h"

#include <QDateTime>
#include <algorithm>
#include <cstring>
#include <malloc.h>
#include <utility>

#include "platform/report/Document.h"

namespace report {

namespace {

bool plainInteger(int type) {
    switch (type) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

qint64 integerBits(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: return *static_cast<const int*>(v.constData());
    case QMetaType::UInt: return *static_cast<const uint*>(v.constData());
    case QMetaType::LongLong: return *static_cast<const qlonglong*>(v.constData());
    case QMetaType::ULongLong: return qint64(*static_cast<const qulonglong*>(v.constData()));
    case QMetaType::Bool: return *static_cast<const bool*>(v.constData()) ? 1 : 0;
    default: return 0;
    }
}

// A local wall-clock time packs into one number: the day above, the milliseconds of the day below.
constexpr int kMsBits = 27;

bool packableTime(const QDateTime& t) {
    return t.isValid() && t.timeSpec() == Qt::LocalTime && t.date().toJulianDay() >= 0 &&
           t.date().toJulianDay() < (qint64(1) << 35);
}

}  // namespace

RowSet::RowSet(QStringList names, std::vector<QVariantList> rows) : columns(std::move(names)) {
    reserve(int(rows.size()));
    for (QVariantList& r : rows) {
        append(r);
        r = QVariantList();
    }
}

RowSet::RowSet(RowSet&& other) noexcept
    : columns(std::move(other.columns)), cols_(std::move(other.cols_)), rows_(std::exchange(other.rows_, 0)),
      reserved_(std::exchange(other.reserved_, 0)) {
    other.cols_.clear();
}

RowSet& RowSet::operator=(RowSet&& other) noexcept {
    if (this != &other) {
        RowSet gone(std::move(*this));
        columns = std::move(other.columns);
        cols_ = std::move(other.cols_);
        other.cols_.clear();
        rows_ = std::exchange(other.rows_, 0);
        reserved_ = std::exchange(other.reserved_, 0);
        indexed_ = QStringList();
        exact_.clear();
        folded_.clear();
    }
    return *this;
}

RowSet::~RowSet() {
    // Freed texts stay with the process's heap unless it is told to give them back.
    constexpr int kBig = 20000;
    if (rows_ >= kBig) {
        cols_.clear();
        cols_.shrink_to_fit();
        malloc_trim(0);
    }
}

int RowSet::indexOf(const QString& column) const {
    if (indexed_.constData() != columns.constData() || indexed_.size() != columns.size()) {
        indexed_ = columns;
        exact_.clear();
        folded_.clear();
        // Both give the leftmost of the names equal without letter case, as a search from the left.
        for (int i = columns.size() - 1; i >= 0; --i) folded_.insert(columns[i].toCaseFolded(), i);
        for (int i = columns.size() - 1; i >= 0; --i) exact_.insert(columns[i], folded_.value(columns[i].toCaseFolded()));
    }
    if (const auto it = exact_.constFind(column); it != exact_.constEnd()) return *it;
    return folded_.value(column.toCaseFolded(), -1);
}

void RowSet::reserve(int rows) {
    reserved_ = std::max(reserved_, rows);
    for (Column& c : cols_) c.reserve(size_t(reserved_));
}

void RowSet::squeeze() {
    for (Column& c : cols_) c.squeeze();
}

void RowSet::append(const QVariantList& row) {
    if (cols_.size() < size_t(row.size())) {
        const size_t had = cols_.size();
        cols_.resize(size_t(row.size()));
        // A new column is null (invalid) in the rows before.
        for (size_t c = had; c < cols_.size(); ++c)
            for (int r = 0; r < rows_; ++r) cols_[c].push(QVariant(), r, reserved_);
    }
    for (size_t c = 0; c < cols_.size(); ++c)
        cols_[c].push(c < size_t(row.size()) ? row[qsizetype(c)] : QVariant(), rows_, reserved_);
    ++rows_;
}

void RowSet::clear() {
    cols_.clear();
    cols_.shrink_to_fit();
    rows_ = 0;
    reserved_ = 0;
}

QVariant RowSet::value(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || size_t(column) >= cols_.size()) return {};
    return cols_[size_t(column)].value(row);
}

QVariantList RowSet::row(int index) const {
    QVariantList out;
    if (index < 0 || index >= rows_) return out;
    out.reserve(qsizetype(cols_.size()));
    for (const Column& c : cols_) out.append(c.value(index));
    return out;
}

qint64 RowSet::bytes() const {
    qint64 n = 0;
    for (const Column& c : cols_) n += c.bytes();
    return n;
}

QVariant RowSet::Column::null() const {
    return nullType > 0 ? QVariant(QMetaType(nullType)) : QVariant();
}

bool RowSet::Column::fits(const QVariant& v) const {
    if (v.typeId() != type) return false;
    return kind != DateTime || packableTime(*static_cast<const QDateTime*>(v.constData()));
}

void RowSet::Column::reserve(size_t rows) {
    switch (kind) {
    case Empty: break;
    case Text: ids.reserve(rows); break;
    case Any: any.reserve(rows); break;
    default: numbers.reserve(rows); nulls.reserve(rows); break;
    }
}

void RowSet::Column::squeeze() {
    ids.shrink_to_fit();
    numbers.shrink_to_fit();
    nulls.shrink_to_fit();
    any.shrink_to_fit();
    texts.shrink_to_fit();
}

void RowSet::Column::start(const QVariant& v, int rows, int hint) {
    type = v.typeId();
    if (type == QMetaType::QString) kind = Text;
    else if (plainInteger(type)) kind = Integer;
    else if (type == QMetaType::Double) kind = Real;
    else if (type == QMetaType::QDate) kind = Date;
    else if (type == QMetaType::QDateTime && packableTime(*static_cast<const QDateTime*>(v.constData()))) kind = DateTime;
    else kind = Any;
    switch (kind) {
    case Text:
        texts.emplace_back();  // index 0: null
        ids.assign(size_t(rows), 0);
        break;
    case Any:
        any.assign(size_t(rows), null());
        break;
    default:
        numbers.assign(size_t(rows), 0);
        nulls.assign(size_t(rows), true);
        break;
    }
    reserve(size_t(std::max(rows, hint)));
}

void RowSet::Column::becomeAny(int rows) {
    std::vector<QVariant> all;
    all.reserve(size_t(rows) + 1);
    for (int r = 0; r < rows; ++r) all.push_back(value(r));
    ids = {};
    texts = {};
    probe = {};
    numbers = {};
    nulls = {};
    any = std::move(all);
    kind = Any;
}

quint32 RowSet::Column::intern(const QString& s) {
    if (probe.size() < texts.size() * 2 + 2) {
        std::vector<quint32> grown(std::max<size_t>(64, probe.size() * 2), 0);
        const size_t mask = grown.size() - 1;
        for (size_t i = 1; i < texts.size(); ++i) {
            size_t h = qHash(texts[i]) & mask;
            while (grown[h]) h = (h + 1) & mask;
            grown[h] = quint32(i);
        }
        probe.swap(grown);
    }
    const size_t mask = probe.size() - 1;
    size_t h = qHash(s) & mask;
    while (const quint32 id = probe[h]) {
        if (texts[id] == s) return id;
        h = (h + 1) & mask;
    }
    texts.push_back(s);
    texts.back().squeeze();
    probe[h] = quint32(texts.size() - 1);
    return probe[h];
}

void RowSet::Column::push(const QVariant& v, int rows, int hint) {
    if (v.isNull()) {
        const int t = v.isValid() ? v.typeId() : 0;
        if (nullType < 0) nullType = t;
        else if (nullType != t && kind != Any) becomeAny(rows);
        switch (kind) {
        case Empty: break;
        case Text: ids.push_back(0); break;
        case Any: any.push_back(v); break;
        default: numbers.push_back(0); nulls.push_back(true); break;
        }
        return;
    }
    if (kind == Empty) start(v, rows, hint);
    else if (kind != Any && !fits(v)) becomeAny(rows);
    switch (kind) {
    case Empty: break;
    case Text: {
        // A list's lines of one voucher or one patient repeat the text of the line before.
        const QString& t = *static_cast<const QString*>(v.constData());
        ids.push_back(!ids.empty() && ids.back() && texts[ids.back()] == t ? ids.back() : intern(t));
        break;
    }
    case Integer: numbers.push_back(integerBits(v)); nulls.push_back(false); break;
    case Real: {
        const double d = *static_cast<const double*>(v.constData());
        qint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        numbers.push_back(bits);
        nulls.push_back(false);
        break;
    }
    case Date: numbers.push_back(static_cast<const QDate*>(v.constData())->toJulianDay()); nulls.push_back(false); break;
    case DateTime: {
        const QDateTime& t = *static_cast<const QDateTime*>(v.constData());
        numbers.push_back((t.date().toJulianDay() << kMsBits) | t.time().msecsSinceStartOfDay());
        nulls.push_back(false);
        break;
    }
    case Any: any.push_back(v); break;
    }
}

QVariant RowSet::Column::value(int row) const {
    const size_t r = size_t(row);
    switch (kind) {
    case Empty: return null();
    case Text: return ids[r] ? QVariant(texts[ids[r]]) : null();
    case Any: return any[r];
    default: break;
    }
    if (nulls[r]) return null();
    const qint64 n = numbers[r];
    switch (kind) {
    case Integer:
        switch (type) {
        case QMetaType::Int: return QVariant(int(n));
        case QMetaType::UInt: return QVariant(uint(n));
        case QMetaType::LongLong: return QVariant(qlonglong(n));
        case QMetaType::ULongLong: return QVariant(qulonglong(n));
        default: return QVariant(n != 0);
        }
    case Real: {
        double d;
        std::memcpy(&d, &n, sizeof d);
        return QVariant(d);
    }
    case Date: return QVariant(QDate::fromJulianDay(n));
    case DateTime:
        // Making a local time looks up the zone: the lines of one voucher share theirs.
        if (!lastTime.isValid() || lastTimeKey != n) {
            lastTime = QDateTime(QDate::fromJulianDay(n >> kMsBits),
                                 QTime::fromMSecsSinceStartOfDay(int(n & ((qint64(1) << kMsBits) - 1))));
            lastTimeKey = n;
        }
        return QVariant(lastTime);
    default: return {};
    }
}

qint64 RowSet::Column::bytes() const {
    qint64 n = qint64(ids.capacity()) * 4 + qint64(probe.capacity()) * 4 + qint64(numbers.capacity()) * 8 +
               qint64(nulls.capacity()) / 8 + qint64(any.capacity()) * qint64(sizeof(QVariant));
    for (const QString& t : texts) n += qint64(sizeof(QString)) + 32 + 2 * t.capacity();
    return n;
}

QVariant Row::value(int column) const {
    if (!isValid() || column < 0) return {};
    return set_->value(index_, column);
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
