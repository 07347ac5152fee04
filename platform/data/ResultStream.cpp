#include "platform/data/ResultStream.h"

#include <QDate>
#include <QDateTime>
#include <mysql.h>

#include "platform/data/ServerWait.h"

namespace data {

namespace {

MYSQL* session(void* h) { return static_cast<MYSQL*>(h); }
MYSQL_RES* result(void* r) { return static_cast<MYSQL_RES*>(r); }

}  // namespace

int columnValueType(int type, unsigned flags) {
    const bool isUnsigned = flags & UNSIGNED_FLAG;
    switch (type) {
    case MYSQL_TYPE_TINY: return isUnsigned ? QMetaType::UChar : QMetaType::Char;
    case MYSQL_TYPE_SHORT: return isUnsigned ? QMetaType::UShort : QMetaType::Short;
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24: return isUnsigned ? QMetaType::UInt : QMetaType::Int;
    case MYSQL_TYPE_YEAR: return QMetaType::Int;
    case MYSQL_TYPE_LONGLONG: return isUnsigned ? QMetaType::ULongLong : QMetaType::LongLong;
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL: return QMetaType::Double;
    case MYSQL_TYPE_DATE: return QMetaType::QDate;
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP: return QMetaType::QDateTime;
    case MYSQL_TYPE_TIME:
    case MYSQL_TYPE_ENUM:
    case MYSQL_TYPE_SET:
    case MYSQL_TYPE_NULL: return QMetaType::QString;
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB: return (flags & BINARY_FLAG) ? QMetaType::QByteArray : QMetaType::QString;
    default: return -1;  // bits, geometry and what may come: left to the driver
    }
}

namespace {

int valueType(const MYSQL_FIELD& f) { return columnValueType(f.type, f.flags); }

QVariant value(int type, const char* text, unsigned long length) {
    const QByteArray raw = QByteArray::fromRawData(text, qsizetype(length));
    switch (type) {
    case QMetaType::LongLong: return QVariant(raw.toLongLong());
    case QMetaType::ULongLong: return QVariant(raw.toULongLong());
    case QMetaType::Char:
    case QMetaType::Short:
    case QMetaType::Int: return QVariant(raw.toInt());
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt: return QVariant(raw.toUInt());
    case QMetaType::Double: {
        bool ok = false;
        const double d = QString::fromLatin1(raw).toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    case QMetaType::QDate:
        return raw.isEmpty() ? QVariant(QDate()) : QVariant(QDate::fromString(QString::fromLatin1(raw), Qt::ISODate));
    case QMetaType::QDateTime:
        return raw.isEmpty() ? QVariant(QDateTime())
                             : QVariant(QDateTime::fromString(QString::fromLatin1(raw), Qt::ISODate));
    case QMetaType::QByteArray: return QVariant(QByteArray(text, qsizetype(length)));
    default: return QVariant(QString::fromUtf8(text, qsizetype(length)));
    }
}

}  // namespace

ResultStream::~ResultStream() { close(); }

void ResultStream::takeError() {
    errorNumber_ = int(mysql_errno(session(mysql_)));
    errorText_ = QString::fromUtf8(mysql_error(session(mysql_)));
}

bool ResultStream::send(const QByteArray& sql, ServerWait& wait) {
    MYSQL* m = session(mysql_);
    int failed = 0;
    const unsigned long length = static_cast<unsigned long>(sql.size());
    wait.run([&] { return mysql_real_query_start(&failed, m, sql.constData(), length); },
             [&](int events) { return mysql_real_query_cont(&failed, m, events); });
    if (failed == 0) return true;
    takeError();
    return false;
}

int ResultStream::rowCount() const {
    return result_ && stored_ ? int(mysql_num_rows(result(result_))) : -1;
}

bool ResultStream::open(ServerWait* wait) {
    MYSQL* m = session(mysql_);
    MYSQL_RES* r = nullptr;
    if (wait) {
        wait->run([&] { return mysql_store_result_start(&r, m); },
                  [&](int events) { return mysql_store_result_cont(&r, m, events); });
        stored_ = true;
    } else {
        r = mysql_use_result(m);
    }
    if (!r) {
        if (mysql_field_count(session(mysql_)) != 0) takeError();
        return false;
    }
    result_ = r;
    const unsigned n = mysql_num_fields(r);
    const MYSQL_FIELD* fields = mysql_fetch_fields(r);
    for (unsigned i = 0; i < n; ++i) {
        columns_ << QString::fromUtf8(fields[i].name, qsizetype(fields[i].name_length));
        const int t = valueType(fields[i]);
        supported_ = supported_ && t >= 0;
        types_ << t;
    }
    return true;
}

bool ResultStream::convertible() const { return supported_; }

void ResultStream::convertAll() {
    for (int& t : types_)
        if (t < 0) t = QMetaType::QString;
    supported_ = true;
}

qint64 ResultStream::affectedRows() const { return qint64(mysql_affected_rows(session(mysql_))); }
quint64 ResultStream::insertId() const { return mysql_insert_id(session(mysql_)); }

bool ResultStream::fetch(QVariantList& row) {
    if (!result_) return false;
    MYSQL_ROW r = mysql_fetch_row(result(result_));
    if (!r) {
        takeError();
        mysql_free_result(result(result_));
        result_ = nullptr;
        return false;
    }
    const unsigned long* lengths = mysql_fetch_lengths(result(result_));
    row.clear();
    row.reserve(types_.size());
    for (qsizetype i = 0; i < types_.size(); ++i)
        row << (r[i] ? value(types_[i], r[i], lengths[i]) : QVariant(QMetaType(types_[i])));
    return true;
}

bool ResultStream::next(QVariantList& row) {
    if (drainedAt_ < drained_.size()) {
        row = std::move(drained_[drainedAt_]);
        if (++drainedAt_ == drained_.size()) {
            drained_.clear();
            drainedAt_ = 0;
        }
        return true;
    }
    return fetch(row);
}

void ResultStream::drain() {
    QVariantList row;
    while (fetch(row)) drained_.append(std::move(row));
}

void ResultStream::close() {
    if (!result_) return;
    mysql_free_result(result(result_));  // reads the rest of the result and drops it
    result_ = nullptr;
}

}  // namespace data
