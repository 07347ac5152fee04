#include "platform/data/ServerWarnings.h"

#include <QRegularExpression>
#include <climits>
#include <mysql.h>

#include "platform/data/ServerWait.h"

namespace data {

namespace {

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

// A text value that was sent, as the server quotes it: cut to 128 characters with "..." after.
bool quotes(const QString& quoted, const QVariant& sent) {
    if (sent.typeId() != QMetaType::QString && sent.typeId() != QMetaType::QByteArray) return false;
    const QString text = sent.toString();
    if (quoted == text) return true;
    return quoted.endsWith("...") && quoted.size() > 3 && text.startsWith(quoted.chopped(3));
}

// The value the statement sent for the column at the row the warning names, when the statement
// tells it: one value per row of an INSERT ... VALUES, or the one of an UPDATE's SET.
const QVariant* sentFor(const QString& column, int row, const QVariantList& params, const BoundColumns& columns) {
    std::vector<qsizetype> at;
    for (size_t i = 0; i < columns.at.size() && qsizetype(i) < params.size(); ++i)
        if (columns.at[i].compare(column, Qt::CaseInsensitive) == 0) at.push_back(qsizetype(i));
    if (at.size() == 1) return &params[at.front()];
    if (row >= 1 && size_t(row) <= at.size()) return &params[at[size_t(row) - 1]];
    return nullptr;
}

}  // namespace

QString warningColumn(const QString& message) {
    // "for column 'Name' at row 1", or "for column `db`.`table`.`Name` at row 1"
    static const QRegularExpression plain("for column '([^']*)'");
    static const QRegularExpression full("for column (`[^`]*`\\.)*`([^`]*)`");
    if (const QRegularExpressionMatch m = full.match(message); m.hasMatch()) return m.captured(2);
    if (const QRegularExpressionMatch m = plain.match(message); m.hasMatch()) return m.captured(1);
    // "NULL supplied to NOT NULL column 'Name' at row 1", "Column 'Name' cannot be null"
    static const QRegularExpression other("[Cc]olumn '([^']*)'");
    if (const QRegularExpressionMatch m = other.match(message); m.hasMatch()) return m.captured(1);
    return QString();
}

int warningRow(const QString& message) {
    static const QRegularExpression row("\\bat row (\\d+)");
    const QRegularExpressionMatch m = row.match(message);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString warningValue(const QString& message, bool* quoted) {
    // "... value: 'x' for column ...", "... value: 'x' for function ...", "Truncated incorrect ... value: 'x'"
    const qsizetype start = message.indexOf("value: '");
    if (quoted) *quoted = start >= 0;
    if (start < 0) return QString();
    const qsizetype from = start + 8;
    qsizetype end = message.lastIndexOf("' for ");
    if (end < from) end = message.endsWith('\'') ? message.size() - 1 : -1;
    if (end < from) {
        if (quoted) *quoted = false;
        return QString();
    }
    return message.mid(from, end - from);
}

unsigned warningCount(void* mysql) { return mysql_warning_count(static_cast<MYSQL*>(mysql)); }

bool readWarnings(ServerWait& wait, std::vector<ServerWarning>& out, int* error, QString* text) {
    MYSQL* mysql = static_cast<MYSQL*>(wait.session());
    static const char show[] = "SHOW WARNINGS";
    int failed = 0;
    wait.run([&] { return mysql_real_query_start(&failed, mysql, show, sizeof show - 1); },
             [&](int events) { return mysql_real_query_cont(&failed, mysql, events); });
    MYSQL_RES* r = nullptr;
    if (failed == 0)
        wait.run([&] { return mysql_store_result_start(&r, mysql); },
                 [&](int events) { return mysql_store_result_cont(&r, mysql, events); });
    if (failed != 0 || !r) {
        *error = int(mysql_errno(mysql));
        *text = QString::fromUtf8(mysql_error(mysql));
        return false;
    }
    while (MYSQL_ROW row = mysql_fetch_row(r)) {
        const unsigned long* lengths = mysql_fetch_lengths(r);
        auto at = [&](int i) { return row[i] ? QString::fromUtf8(row[i], qsizetype(lengths[i])) : QString(); };
        out.push_back({at(0), at(1).toInt(), at(2)});
    }
    mysql_free_result(r);
    return true;
}

bool writesRows(const QString& sql) {
    using namespace Qt::Literals::StringLiterals;
    return startsWithWord(sql, INT_MAX, {"INSERT"_L1, "UPDATE"_L1, "DELETE"_L1, "REPLACE"_L1, "LOAD"_L1});
}

bool changesValue(const ServerWarning& w, const QVariantList& params, const BoundColumns& columns) {
    switch (w.code) {
    case 1264:  // out of range: the number stored is the column's end
    case 1406:  // data too long
    case 1262:  // a row of a file had more values than columns
    case 1260:  // a GROUP_CONCAT cut short
    case 1301:  // a result longer than the largest packet: stored as NULL
    case 1916:  // a number too large for its conversion
    case 1441:  // a date computed past the calendar: stored as NULL
    case 1300:  // a text that is not of its character set
        return true;
    case 1265: {
        // As a note: only blanks at the end, digits past a decimal column's scale or the time of a
        // date were dropped, the value as meant (a computed amount is rounded to its column).
        if (w.level.compare("Note", Qt::CaseInsensitive) == 0) return false;
        // An empty box into a date, time or list column stores its empty value, as into a number.
        const QVariant* sent = sentFor(warningColumn(w.message), warningRow(w.message), params, columns);
        return !(sent && (sent->isNull() || ((sent->typeId() == QMetaType::QString) && blank(sent->toString()))));
    }
    case 1366: {
        // An empty box stored as 0 (or the empty year) is what it meant; any other text was not a
        // number, or held letters the column's character set has not.
        bool quoted = false;
        const QString v = warningValue(w.message, &quoted);
        return !(quoted && blank(v));
    }
    case 1292:    // a text read as a number or a date in an expression or a comparison
    case 1411: {  // a text a function could not read (STR_TO_DATE)
        bool quoted = false;
        const QString v = warningValue(w.message, &quoted);
        if (!quoted || blank(v)) return false;
        if (w.message.contains(" for column ")) return true;
        // Only a value the statement was sent: a stored text compared with a number in a WHERE
        // (another row's data) changes nothing that is written.
        for (const QVariant& p : params)
            if (quotes(v, p)) return true;
        return false;
    }
    default:
        // 1048/1263 NULL into a NOT NULL column and 1364 a column left out (their defaults), 1287
        // deprecations, 1062 duplicates an INSERT IGNORE skipped, notes of what exists already.
        return false;
    }
}

}  // namespace data
