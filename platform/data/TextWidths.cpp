#include "platform/data/TextWidths.h"

#include <QHash>
#include <QRegularExpression>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace data {

namespace {

// The end of the quoted text that starts at i (its closing quote), a doubled quote or a backslash
// escape taken as part of it.
qsizetype quoteEnd(const QString& s, qsizetype i) {
    const QChar q = s[i];
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        if (s[j] == '\\' && q != '`') {
            ++j;
        } else if (s[j] == q) {
            if (j + 1 < s.size() && s[j + 1] == q) ++j;
            else return j;
        }
    }
    return s.size() - 1;
}

bool isQuote(QChar c) { return c == '\'' || c == '"' || c == '`'; }

// What the server's statement reading takes for a blank and a digit (ASCII only).
bool isBlank(QChar c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(QChar c) { return c >= '0' && c <= '9'; }

// The closing parenthesis of the one at open.
qsizetype closing(const QString& s, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < s.size(); ++i) {
        if (isQuote(s[i])) i = quoteEnd(s, i);
        else if (s[i] == '(') ++depth;
        else if (s[i] == ')' && --depth == 0) return i;
    }
    return -1;
}

// The parts of s[from, to) between commas outside parentheses and quotes.
QStringList splitTop(const QString& s, qsizetype from, qsizetype to) {
    QStringList parts;
    int depth = 0;
    qsizetype start = from;
    for (qsizetype i = from; i < to; ++i) {
        if (isQuote(s[i])) i = quoteEnd(s, i);
        else if (s[i] == '(') ++depth;
        else if (s[i] == ')') --depth;
        else if (s[i] == ',' && depth == 0) {
            parts << s.mid(start, i - start);
            start = i + 1;
        }
    }
    parts << s.mid(start, to - start);
    return parts;
}

// The first place from `from` on, outside parentheses and quotes, where a word matching `word` starts;
// the end of s when there is none.
qsizetype topLevelWord(const QString& s, qsizetype from, const QRegularExpression& word) {
    int depth = 0;
    for (qsizetype i = from; i < s.size(); ++i) {
        if (isQuote(s[i])) i = quoteEnd(s, i);
        else if (s[i] == '(') ++depth;
        else if (s[i] == ')') --depth;
        else if (depth == 0 && s[i].isLetter() && (i == 0 || !(s[i - 1].isLetterOrNumber() || s[i - 1] == '_' || s[i - 1] == '.')) &&
                 word.match(QStringView(s).mid(i, 9)).hasMatch())
            return i;
    }
    return s.size();
}

int marks(const QString& s) {
    int n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (isQuote(s[i])) i = quoteEnd(s, i);
        else if (s[i] == '?') ++n;
    }
    return n;
}

QString bare(QString name) {
    name = name.trimmed();
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0) name = name.mid(dot + 1);
    name.remove('`');
    return name.trimmed();
}

void takeValue(const QString& part, const QString& column, BoundColumns& b) {
    if (part.trimmed() == "?") {
        b.at.push_back(column);
        return;
    }
    for (int n = marks(part); n > 0; --n) b.at.push_back(QString());
}

void splitName(const QString& name, BoundColumns& b) {
    const QStringList parts = name.split('.');
    b.table = bare(parts.last());
    if (parts.size() > 1) b.database = bare(parts.first());
}

}  // namespace

bool startsWithWord(const QString& sql, int parens, std::initializer_list<QLatin1StringView> words) {
    auto wordChar = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
    };
    qsizetype i = 0;
    const qsizetype n = sql.size();
    for (;;) {
        while (i < n && isBlank(sql[i])) ++i;
        if (i < n && sql[i] == '(' && parens > 0) {
            --parens;
            ++i;
        } else {
            break;
        }
    }
    qsizetype end = i;
    while (end < n && wordChar(sql[end])) ++end;
    const QStringView word = QStringView(sql).mid(i, end - i);
    for (QLatin1StringView w : words)
        if (word.compare(w, Qt::CaseInsensitive) == 0) return true;
    return false;
}

namespace {

BoundColumns readColumns(const QString& sql) {
    static const QString name = QStringLiteral("(`[^`]+`|[A-Za-z0-9_$]+)(\\s*\\.\\s*(`[^`]+`|[A-Za-z0-9_$]+))?");
    static const QRegularExpression insert(
        "^\\s*(INSERT|REPLACE)\\s+((LOW_PRIORITY|DELAYED|HIGH_PRIORITY|IGNORE)\\s+)*(INTO\\s+)?" + name + "\\s*\\(",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression values("\\G\\s*VALUES?\\s*", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression update(
        "^\\s*UPDATE\\s+((LOW_PRIORITY|IGNORE)\\s+)*" + name + "(\\s+(AS\\s+)?(?!SET\\b)[A-Za-z0-9_]+)?\\s+SET\\s+",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression setEnd("^(WHERE|ORDER|LIMIT)\\b", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression select("\\G\\s*\\(?\\s*SELECT\\s+((ALL|DISTINCT|DISTINCTROW|STRAIGHT_JOIN)\\s+)*",
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fromWord("^(FROM|WHERE|GROUP|HAVING|ORDER|LIMIT|UNION)\\b",
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression assignment("^\\s*(`[^`]+`|[A-Za-z0-9_$.]+)\\s*=\\s*\\?\\s*$");

    BoundColumns b;
    if (const QRegularExpressionMatch m = insert.match(sql); m.hasMatch()) {
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = closing(sql, open);
        if (close < 0) return {};
        QStringList columns;
        for (const QString& c : splitTop(sql, open + 1, close)) columns << bare(c);
        const QRegularExpressionMatch v = values.match(sql, close + 1, QRegularExpression::NormalMatch,
                                                       QRegularExpression::AnchorAtOffsetMatchOption);
        splitName(m.captured(5) + m.captured(6), b);
        if (!v.hasMatch()) {
            // INSERT ... SELECT: the select list's items go to the columns in turn, up to its FROM.
            const QRegularExpressionMatch s = select.match(sql, close + 1, QRegularExpression::NormalMatch,
                                                           QRegularExpression::AnchorAtOffsetMatchOption);
            if (!s.hasMatch()) return {};
            const qsizetype from = s.capturedEnd();
            const qsizetype to = topLevelWord(sql, from, fromWord);
            const QStringList parts = splitTop(sql, from, to);
            for (int k = 0; k < parts.size(); ++k) takeValue(parts[k], k < columns.size() ? columns[k] : QString(), b);
            return b;
        }
        qsizetype i = v.capturedEnd();
        while (i < sql.size() && sql[i] == '(') {
            const qsizetype end = closing(sql, i);
            if (end < 0) return {};
            const QStringList parts = splitTop(sql, i + 1, end);
            for (int k = 0; k < parts.size(); ++k) takeValue(parts[k], k < columns.size() ? columns[k] : QString(), b);
            i = end + 1;
            while (i < sql.size() && sql[i].isSpace()) ++i;
            if (i < sql.size() && sql[i] == ',') ++i;
            while (i < sql.size() && sql[i].isSpace()) ++i;
        }
        return b;
    }
    if (const QRegularExpressionMatch m = update.match(sql); m.hasMatch()) {
        splitName(m.captured(3) + m.captured(4), b);
        const qsizetype from = m.capturedEnd();
        // The SET list ends at the first WHERE, ORDER or LIMIT outside parentheses and quotes.
        const qsizetype to = topLevelWord(sql, from, setEnd);
        for (const QString& part : splitTop(sql, from, to)) {
            const QRegularExpressionMatch a = assignment.match(part);
            if (a.hasMatch()) b.at.push_back(bare(a.captured(1)));
            else takeValue(part, QString(), b);
        }
        return b;
    }
    return {};
}

}  // namespace

BoundColumns boundColumns(const QString& sql) {
    BoundColumns b = readColumns(sql);
    QHash<QString, int> rows;
    for (const QString& column : b.at) {
        b.lower.push_back(column.toLower());
        b.row.push_back(column.isEmpty() ? 0 : ++rows[b.lower.back()]);
    }
    for (const QString& column : b.lower) b.rowsOf.push_back(rows.value(column));
    return b;
}

bool fits(const TextWidth& w, const QString& text, qint64* length) {
    if (w.limit < 0) return true;
    // Most texts are short: counted exactly only when they could be too long.
    if (!w.bytes && text.size() <= w.limit) {
        if (length) *length = text.size();
        return true;
    }
    auto size = [&](const QString& t) { return w.bytes ? qint64(t.toUtf8().size()) : qint64(t.toUcs4().size()); };
    const qint64 n = size(text);
    if (length) *length = n;
    if (n <= w.limit) return true;
    // Blanks cut from the end lose nothing, and the server says nothing of them in any mode.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return end < text.size() && size(text.left(end)) <= w.limit;
}

NumberRoom numberRoom(const QString& dataType, int precision, int scale, const QString& columnType) {
    const QString t = dataType.toLower();
    NumberRoom r;
    r.isUnsigned = columnType.contains("unsigned", Qt::CaseInsensitive);
    static const QHash<QString, int> bits{{"tinyint", 8}, {"smallint", 16}, {"mediumint", 24},
                                          {"int", 32}, {"integer", 32}, {"bigint", 64}};
    if (const auto b = bits.constFind(t); b != bits.constEnd()) {
        r.kind = NumberRoom::Whole;
        r.bits = *b;
    } else if (t == "decimal" || t == "numeric") {
        r.kind = NumberRoom::Decimal;
        r.precision = precision;
        r.scale = scale;
        r.noFraction = scale == 0;
    } else if (t == "float" || t == "double" || t == "real") {
        r.kind = NumberRoom::Float;
        // Only a declared "(m,d)" fixes the digits after the point; a bare double keeps them all.
        const qsizetype open = columnType.indexOf('(');
        const qsizetype comma = columnType.indexOf(',', open);
        const qsizetype close = columnType.indexOf(')', comma);
        if (open >= 0 && comma > open && close > comma) {
            bool ok = false;
            const int digits = columnType.mid(comma + 1, close - comma - 1).trimmed().toInt(&ok);
            if (ok) {
                r.scale = digits;
                r.noFraction = digits == 0;
            }
        }
    }
    return r;
}

namespace {

// A number as the server reads one from a text: blanks around it, a sign, digits with one point,
// an exponent.
// Blanks, a sign, digits with at most one point (a digit on either side of it) and an exponent, blanks.
bool numberText(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i])) ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        const qsizetype from = i;
        while (i < n && isDigit(text[i])) ++i;
        if (i == from) return false;
    }
    while (i < n && isBlank(text[i])) ++i;
    return i == n;
}

QString shown(const QVariant& v) {
    const QString t = v.toString();
    return t.size() > 40 ? t.left(40) + "..." : t;
}

}  // namespace

NumberFit numberFits(const NumberRoom& room, const QVariant& value, QString* why) {
    if (room.kind == NumberRoom::None || value.isNull()) return NumberFit::Fits;
    const int type = value.typeId();
    const bool isText = type == QMetaType::QString || type == QMetaType::QByteArray;
    if (isText) {
        const QString text = value.toString();
        if (text.trimmed().isEmpty()) return NumberFit::Fits;  // an empty box: the server stores 0
        if (!numberText(text)) {
            *why = "the text \"" + shown(value) + "\" is not a number";
            return NumberFit::NotANumber;
        }
    } else if (type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime) {
        return NumberFit::Fits;  // the server's own reading of a date as a number: not judged here
    }
    if (room.kind == NumberRoom::Float && !room.noFraction) return NumberFit::Fits;
    // Whole numbers compared exactly; other values as the server rounds them.
    long double v = 0;
    bool exact = true;
    bool isNegative = false;
    qlonglong whole = 0;           // when negative
    qulonglong wholeUnsigned = 0;  // when not
    auto takeSigned = [&](qlonglong n) {
        isNegative = n < 0;
        whole = n;
        wholeUnsigned = isNegative ? 0 : qulonglong(n);
        v = static_cast<long double>(n);
    };
    auto takeUnsigned = [&](qulonglong n) {
        wholeUnsigned = n;
        v = static_cast<long double>(n);
    };
    bool ok = false;
    if (type == QMetaType::ULongLong || type == QMetaType::UInt || type == QMetaType::UShort ||
        type == QMetaType::UChar) {
        takeUnsigned(value.toULongLong());
    } else if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Short ||
               type == QMetaType::Char || type == QMetaType::SChar || type == QMetaType::Long ||
               type == QMetaType::Bool) {
        takeSigned(value.toLongLong());
    } else if (type == QMetaType::Double) {
        // Judged as its text would be, without writing it: a whole number that a double holds
        // exactly is compared exactly, any other as the server rounds it.
        const double d = value.toDouble();
        if (!std::isfinite(d)) return NumberFit::Fits;  // left to the server
        if (d == std::trunc(d) && std::fabs(d) < 9007199254740992.0) {
            takeSigned(qlonglong(d));
        } else {
            exact = false;
            v = d;
        }
    } else if (const QString text = value.toString().trimmed(); text.toLongLong(&ok), ok) {
        takeSigned(text.toLongLong());
    } else if (text.toULongLong(&ok), ok) {
        takeUnsigned(text.toULongLong());
    } else {
        exact = false;
        v = std::strtold(text.toLatin1().constData(), nullptr);
        if (!std::isfinite(v)) return NumberFit::Fits;  // left to the server
    }
    if (room.kind == NumberRoom::Whole) {
        const int b = room.bits;
        bool out;
        if (exact) {
            if (room.isUnsigned) {
                const qulonglong max = b == 64 ? ~0ULL : (1ULL << b) - 1;
                out = isNegative || wholeUnsigned > max;
            } else {
                const qlonglong max = b == 64 ? LLONG_MAX : (1LL << (b - 1)) - 1;
                const qlonglong min = b == 64 ? LLONG_MIN : -(1LL << (b - 1));
                out = isNegative ? whole < min : wholeUnsigned > qulonglong(max);
            }
        } else {
            // The server rounds a fraction to the nearest whole number first; the ends of a 64-bit
            // column are not told apart by a double: those are left to the server.
            const long double r = std::nearbyint(v);
            const long double max = room.isUnsigned ? std::ldexp(1.0L, b) - 1 : std::ldexp(1.0L, b - 1) - 1;
            const long double min = room.isUnsigned ? 0 : -std::ldexp(1.0L, b - 1);
            out = b < 64 ? (r > max || r < min) : (r > max * 1.001L || r < min * 1.001L - 1);
        }
        if (!out) return NumberFit::Fits;
        *why = "it holds whole numbers from " +
               (room.isUnsigned ? QString("0") : QString::number(b == 64 ? LLONG_MIN : -(1LL << (b - 1)))) + " to " +
               (room.isUnsigned ? QString::number(b == 64 ? ~0ULL : (1ULL << b) - 1)
                                : QString::number(b == 64 ? LLONG_MAX : (1LL << (b - 1)) - 1)) +
               " and the value sent is " + shown(value);
        return NumberFit::OutOfRange;
    }
    if (room.noFraction && !exact) {
        // What arithmetic leaves in the last digits of a whole number is no fraction anyone meant.
        const long double r = std::nearbyint(v);
        if (std::fabs(v - r) > 1e-9L * std::max(1.0L, std::fabs(r))) {
            *why = "it keeps no digits after the point and the value sent is " + shown(value);
            return NumberFit::NotWhole;
        }
    }
    if (room.kind == NumberRoom::Float) return NumberFit::Fits;
    // A decimal: only what lies past its digits before the point whatever the rounding, or below
    // 0 in an unsigned one.
    const long double limit = std::pow(10.0L, room.precision - room.scale);
    const long double step = std::pow(10.0L, -room.scale);
    if (std::fabs(v) < limit && !(room.isUnsigned && v <= -step)) return NumberFit::Fits;
    *why = "it holds numbers of " + QString::number(room.precision - room.scale) + " digits before the point" +
           (room.isUnsigned ? QString(" and none below 0") : QString()) + " and the value sent is " + shown(value);
    return NumberFit::OutOfRange;
}

}  // namespace data
