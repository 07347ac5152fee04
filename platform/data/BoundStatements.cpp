#include "platform/data/BoundStatements.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QUuid>
#include <algorithm>
#include <mysql.h>
#include <vector>

#include "platform/data/ResultStream.h"
#include "platform/data/ServerWait.h"

namespace data {

namespace {

MYSQL_STMT* statement(void* s) { return static_cast<MYSQL_STMT*>(s); }

// A value the SQL driver sends as NULL: no value, or a null text, bytes, date, time or key.
bool isNullValue(const QVariant& v) {
    if (v.isNull()) return true;
    switch (v.typeId()) {
    case QMetaType::QString: return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(v.constData())->isNull();
    case QMetaType::QDate: return static_cast<const QDate*>(v.constData())->isNull();
    case QMetaType::QTime: return !static_cast<const QTime*>(v.constData())->isValid();
    case QMetaType::QDateTime: return !static_cast<const QDateTime*>(v.constData())->isValid();
    case QMetaType::QUuid: return static_cast<const QUuid*>(v.constData())->isNull();
    default: return false;
    }
}

// One bound value and the room its buffer points into, alive until the execution is done.
struct Slot {
    union {
        int i;
        long long ll;
        double d;
        char b;
    } n{};
    MYSQL_TIME time{};
    QByteArray bytes;
    my_bool isNull = 0;
};

// The value as the SQL driver binds it: whole numbers, floating point and dates in the binary
// protocol's types, bytes as a blob, everything else as its text in UTF-8.
void bind(const QVariant& v, Slot& slot, MYSQL_BIND& b) {
    b = MYSQL_BIND{};
    b.is_null = &slot.isNull;
    if (isNullValue(v)) {
        slot.isNull = 1;
        b.buffer_type = MYSQL_TYPE_NULL;
        return;
    }
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        slot.bytes = v.toByteArray();
        b.buffer_type = MYSQL_TYPE_BLOB;
        b.buffer = const_cast<char*>(slot.bytes.constData());
        b.buffer_length = static_cast<unsigned long>(slot.bytes.size());
        return;
    case QMetaType::QTime:
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const int type = v.typeId();
        // The wall-clock date and time as given: the server keeps no zone for DATETIME.
        const QDateTime dt = type == QMetaType::QDateTime ? v.toDateTime() : QDateTime();
        const QDate date = type == QMetaType::QDate ? v.toDate() : dt.date();
        const QTime time = type == QMetaType::QTime ? v.toTime() : dt.time();
        MYSQL_TIME& t = slot.time;
        if (type != QMetaType::QDate) {
            t.hour = unsigned(time.hour());
            t.minute = unsigned(time.minute());
            t.second = unsigned(time.second());
            t.second_part = unsigned(time.msec()) * 1000;
        }
        if (type != QMetaType::QTime) {
            t.year = unsigned(date.year());
            t.month = unsigned(date.month());
            t.day = unsigned(date.day());
        }
        t.time_type = type == QMetaType::QTime   ? MYSQL_TIMESTAMP_TIME
                      : type == QMetaType::QDate ? MYSQL_TIMESTAMP_DATE
                                                 : MYSQL_TIMESTAMP_DATETIME;
        b.buffer_type = type == QMetaType::QTime   ? MYSQL_TYPE_TIME
                        : type == QMetaType::QDate ? MYSQL_TYPE_DATE
                                                   : MYSQL_TYPE_DATETIME;
        b.buffer = &t;
        b.buffer_length = sizeof(MYSQL_TIME);
        return;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
        slot.n.i = v.typeId() == QMetaType::Int ? v.toInt() : int(v.toUInt());
        b.buffer_type = MYSQL_TYPE_LONG;
        b.buffer = &slot.n.i;
        b.buffer_length = sizeof(int);
        b.is_unsigned = v.typeId() == QMetaType::UInt;
        return;
    case QMetaType::Bool:
        slot.n.b = v.toBool() ? 1 : 0;
        b.buffer_type = MYSQL_TYPE_TINY;
        b.buffer = &slot.n.b;
        b.buffer_length = 1;
        return;
    case QMetaType::Double:
        slot.n.d = v.toDouble();
        b.buffer_type = MYSQL_TYPE_DOUBLE;
        b.buffer = &slot.n.d;
        b.buffer_length = sizeof(double);
        return;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        slot.n.ll = v.typeId() == QMetaType::LongLong ? v.toLongLong() : (long long)(v.toULongLong());
        b.buffer_type = MYSQL_TYPE_LONGLONG;
        b.buffer = &slot.n.ll;
        b.buffer_length = sizeof(long long);
        b.is_unsigned = v.typeId() == QMetaType::ULongLong;
        return;
    default:
        slot.bytes = v.toString().toUtf8();
        b.buffer_type = MYSQL_TYPE_STRING;
        b.buffer = const_cast<char*>(slot.bytes.constData());
        b.buffer_length = static_cast<unsigned long>(slot.bytes.size());
        return;
    }
}

void takeError(MYSQL_STMT* s, BoundStatements::Outcome& o, const char* otherwise) {
    o.error = int(mysql_stmt_errno(s));
    o.text = QString::fromUtf8(mysql_stmt_error(s));
    if (o.text.isEmpty()) o.text = QString::fromLatin1(otherwise);
}

}  // namespace

BoundStatements::~BoundStatements() { clear(); }

void BoundStatements::clear() {
    // The one whose rows are being handed over is closed when they have been.
    for (void* s : std::as_const(statements_))
        if (s == busy_) orphan_ = s;
        else mysql_stmt_close(statement(s));
    statements_.clear();
    session_ = nullptr;
}

void* BoundStatements::prepared(ServerWait& wait, const QString& sql, Outcome& o) {
    void* const handle = wait.session();
    if (handle != session_) {
        clear();
        session_ = handle;
    }
    if (void* s = statements_.value(sql)) return s;
    if (statements_.size() >= 256) {
        clear();
        session_ = handle;
    }
    MYSQL* mysql = static_cast<MYSQL*>(handle);
    o.failedAtPrepare = true;
    MYSQL_STMT* s = mysql_stmt_init(mysql);
    if (!s) {
        o.error = int(mysql_errno(mysql));
        o.text = QString::fromUtf8(mysql_error(mysql));
        return nullptr;
    }
    o.prepared = true;
    const QByteArray text = sql.toUtf8();
    int failed = 0;
    const unsigned long length = static_cast<unsigned long>(text.size());
    wait.run([&] { return mysql_stmt_prepare_start(&failed, s, text.constData(), length); },
             [&](int events) { return mysql_stmt_prepare_cont(&failed, s, events); });
    if (failed != 0) {
        takeError(s, o, "Unable to prepare statement");
        mysql_stmt_close(s);
        return nullptr;
    }
    o.failedAtPrepare = false;
    statements_.insert(sql, s);
    return s;
}

void BoundStatements::drop(const QString& sql) {
    if (void* s = statements_.take(sql)) mysql_stmt_close(statement(s));
}

bool BoundStatements::run(ServerWait& wait, void* stmt, const QString& sql, const QVariantList& params, Outcome& o) {
    MYSQL_STMT* s = statement(stmt);
    // Bound only when every marker has its value, as the driver does; else the library refuses it.
    const unsigned long count = mysql_stmt_param_count(s);
    std::vector<Slot> held;
    std::vector<MYSQL_BIND> binds;
    if (count > 0 && count == static_cast<unsigned long>(params.size())) {
        held.resize(count);
        binds.resize(count);
        for (unsigned long i = 0; i < count; ++i) bind(params[qsizetype(i)], held[i], binds[i]);
        if (mysql_stmt_bind_param(s, binds.data()) != 0) {
            takeError(s, o, "Unable to bind value");
            o.failedAtPrepare = true;
            drop(sql);
            return false;
        }
    }
    int failed = 0;
    wait.run([&] { return mysql_stmt_execute_start(&failed, s); },
             [&](int events) { return mysql_stmt_execute_cont(&failed, s, events); });
    if (failed != 0) {
        takeError(s, o, "Unable to execute statement");
        drop(sql);
        return false;
    }
    return true;
}

bool BoundStatements::store(ServerWait& wait, void* stmt, const QString& sql, Outcome& o) {
    MYSQL_STMT* s = statement(stmt);
    int failed = 0;
    wait.run([&] { return mysql_stmt_store_result_start(&failed, s); },
             [&](int events) { return mysql_stmt_store_result_cont(&failed, s, events); });
    if (failed == 0) return true;
    takeError(s, o, "Unable to store statement results");
    drop(sql);
    return false;
}

BoundStatements::Outcome BoundStatements::execute(ServerWait& wait, const QString& sql, const QVariantList& params) {
    Outcome o;
    if (busy_ && busy_ == statements_.value(sql)) {
        o.unsupported = true;
        return o;
    }
    MYSQL_STMT* s = statement(prepared(wait, sql, o));
    if (!s || !run(wait, s, sql, params, o)) return o;
    if (mysql_stmt_field_count(s) > 0) {
        // Rows nobody asked for: read and let go, so that the session is free for the next statement.
        if (!store(wait, s, sql, o)) return o;
        mysql_stmt_free_result(s);
    } else {
        o.affected = qint64(mysql_stmt_affected_rows(s));
    }
    o.insertId = mysql_stmt_insert_id(s);
    o.ok = true;
    return o;
}

namespace {

// A column's value out of the binary result, typed as the text result types it (columnValueType):
// whole numbers and dates in the protocol's types, everything else (floating point and decimals
// too) as the text the client library makes of it, as the SQL driver reads them.
struct Column {
    int type = 0;             // the QMetaType of its values
    enum_field_types wire{};  // the column's type on the server
    std::vector<char> text;
    MYSQL_TIME time{};
    long long whole = 0;
    unsigned long length = 0;
    my_bool isNull = 0;
    my_bool error = 0;
};

void bindColumn(Column& c, const MYSQL_FIELD& f, MYSQL_BIND& b) {
    b = MYSQL_BIND{};
    b.is_null = &c.isNull;
    b.length = &c.length;
    b.error = &c.error;
    c.wire = f.type;
    switch (f.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_YEAR:
    case MYSQL_TYPE_LONGLONG:
        b.buffer_type = MYSQL_TYPE_LONGLONG;
        b.buffer = &c.whole;
        b.buffer_length = sizeof c.whole;
        b.is_unsigned = (f.flags & UNSIGNED_FLAG) != 0;
        return;
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        b.buffer_type = f.type;
        b.buffer = &c.time;
        b.buffer_length = sizeof c.time;
        return;
    default: {
        // The widest value is known from the stored result; a number's text from its type's width.
        const bool numeric = c.type == QMetaType::Double;
        const unsigned long width = numeric ? std::max<unsigned long>(64, std::max(f.length, f.max_length)) : f.max_length;
        c.text.resize(width + 1);
        b.buffer_type = MYSQL_TYPE_STRING;
        b.buffer = c.text.data();
        b.buffer_length = static_cast<unsigned long>(c.text.size());
        return;
    }
    }
}

QVariant columnValue(const Column& c, const char* text, unsigned long length) {
    if (c.isNull) return QVariant(QMetaType(c.type));
    switch (c.wire) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_YEAR:
    case MYSQL_TYPE_LONGLONG:
        switch (c.type) {
        case QMetaType::LongLong: return QVariant(qlonglong(c.whole));
        case QMetaType::ULongLong: return QVariant(qulonglong(c.whole));
        case QMetaType::UChar:
        case QMetaType::UShort:
        case QMetaType::UInt: return QVariant(uint(c.whole));
        default: return QVariant(int(c.whole));
        }
    case MYSQL_TYPE_DATE: {
        const QDate d(int(c.time.year), int(c.time.month), int(c.time.day));
        return QVariant(d.isValid() ? d : QDate());
    }
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP: {
        // The wall-clock time the server shows.
        const QDate d(int(c.time.year), int(c.time.month), int(c.time.day));
        if (!d.isValid()) return QVariant(QDateTime());
        return QVariant(QDateTime(d, QTime(int(c.time.hour), int(c.time.minute), int(c.time.second),
                                           int(c.time.second_part / 1000))));
    }
    default: {
        const qsizetype n = qsizetype(length);
        if (c.type == QMetaType::QByteArray) return QVariant(QByteArray(text, n));
        if (c.type == QMetaType::Double) {
            bool ok = false;
            const double d = QString::fromLatin1(text, n).toDouble(&ok);
            return ok ? QVariant(d) : QVariant();
        }
        return QVariant(QString::fromUtf8(text, n));
    }
    }
}

}  // namespace

BoundStatements::Outcome BoundStatements::query(ServerWait& wait, const QString& sql, const QVariantList& params,
                                                const std::function<void(const QStringList&, int)>& begin,
                                                const std::function<void(QVariantList&)>& row) {
    Outcome o;
    // A statement run while this one hands its rows over (a timer's) takes another way.
    if (busy_ && busy_ == statements_.value(sql)) {
        o.unsupported = true;
        return o;
    }
    MYSQL_STMT* s = statement(prepared(wait, sql, o));
    if (!s || !run(wait, s, sql, params, o)) return o;
    const unsigned n = mysql_stmt_field_count(s);
    if (n > 0) {
        // The widest value of each column is known once the result is in: buffers that hold them all.
        const my_bool widths = 1;
        mysql_stmt_attr_set(s, STMT_ATTR_UPDATE_MAX_LENGTH, &widths);
        if (!store(wait, s, sql, o)) return o;
    }
    if (n == 0) {
        o.affected = qint64(mysql_stmt_affected_rows(s));
        o.insertId = mysql_stmt_insert_id(s);
        o.ok = true;
        return o;
    }
    struct Free {
        MYSQL_STMT* s;
        MYSQL_RES* meta;
        void*& busy;
        void*& orphan;
        ~Free() {
            busy = nullptr;
            if (meta) mysql_free_result(meta);
            mysql_stmt_free_result(s);
            if (orphan == s) {
                mysql_stmt_close(s);
                orphan = nullptr;
            }
        }
    } done{s, mysql_stmt_result_metadata(s), busy_, orphan_};
    if (!done.meta || mysql_num_fields(done.meta) != n) {
        o.unsupported = true;
        return o;
    }
    const MYSQL_FIELD* fields = mysql_fetch_fields(done.meta);
    std::vector<Column> columns(n);
    std::vector<MYSQL_BIND> binds(n);
    QStringList names;
    for (unsigned i = 0; i < n; ++i) {
        columns[i].type = columnValueType(fields[i].type, fields[i].flags);
        if (columns[i].type < 0) {
            o.unsupported = true;
            return o;
        }
        bindColumn(columns[i], fields[i], binds[i]);
        names << QString::fromUtf8(fields[i].name, qsizetype(fields[i].name_length));
    }
    if (mysql_stmt_bind_result(s, binds.data()) != 0) {
        takeError(s, o, "Unable to bind outvalues");
        return o;
    }
    done.busy = s;
    o.insertId = mysql_stmt_insert_id(s);
    begin(names, int(mysql_stmt_num_rows(s)));
    QVariantList values;
    for (;;) {
        const int r = mysql_stmt_fetch(s);
        if (r == MYSQL_NO_DATA) break;
        if (r == 1) {
            takeError(s, o, "Unable to fetch data");
            return o;
        }
        values.clear();
        values.reserve(n);
        for (unsigned i = 0; i < n; ++i) {
            const Column& c = columns[i];
            if (!c.isNull && !c.text.empty() && c.length > binds[i].buffer_length) {
                // Wider than its buffer (the widths were not told): this value read again whole.
                std::vector<char> whole(c.length);
                MYSQL_BIND b = binds[i];
                b.buffer = whole.data();
                b.buffer_length = c.length;
                unsigned long length = 0;
                b.length = &length;
                if (mysql_stmt_fetch_column(s, &b, i, 0) != 0) {
                    takeError(s, o, "Unable to fetch data");
                    return o;
                }
                values << columnValue(c, whole.data(), std::min<unsigned long>(length, c.length));
                continue;
            }
            values << columnValue(c, c.text.data(), std::min<unsigned long>(c.length, c.text.size()));
        }
        row(values);
    }
    o.ok = true;
    return o;
}

}  // namespace data
