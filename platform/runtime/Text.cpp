#include "platform/runtime/Text.h"

#include <vector>

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/RuntimeInternal.h"

namespace rt {

using namespace detail;

namespace {

// ---------------------------------------------------------------------------------------------
// Format: pattern kinds and named formats

bool isDateLetter(QChar c)
{
    switch (c.toLower().unicode()) {
    case 'd': case 'm': case 'y': case 'h': case 'n': case 's': case 'w': case 'q': case 'c': case 't':
        return true;
    default: return false;
    }
}

enum class PatternKind { Number, Date, String, Literal };

PatternKind classify(const QString& pattern)
{
    bool date = false, str = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            i = end < 0 ? pattern.size() : end;
        } else if (c == u'\\') {
            ++i;
        } else if (c == u';') {
            break;  // the first section decides
        } else if (c == u'0' || c == u'#') {
            return PatternKind::Number;
        } else if (isDateLetter(c) || pattern.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0 ||
                   pattern.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
            date = true;
        } else if (c == u'@' || c == u'&' || c == u'<' || c == u'>' || c == u'!') {
            str = true;
        }
    }
    if (date) return PatternKind::Date;
    if (str) return PatternKind::String;
    return PatternKind::Literal;
}

// ---------------------------------------------------------------------------------------------
// Text patterns: @ (a character or a space), & (a character or nothing), < lower, > upper,
// ! fills from the left.

QString formatText(const QString& value, const QString& pattern)
{
    struct Tok {
        bool holder;
        bool space;
        QString text;
    };
    std::vector<Tok> tokens;
    bool lower = false, upper = false, leftToRight = false;
    int holders = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            tokens.push_back({false, false, pattern.mid(i + 1, stop - i - 1)});
            i = stop;
        } else if (c == u'\\') {
            if (i + 1 < pattern.size()) tokens.push_back({false, false, QString(pattern[++i])});
        } else if (c == u'@' || c == u'&') {
            tokens.push_back({true, c == u'@', QString()});
            ++holders;
        } else if (c == u'<') {
            lower = true;
        } else if (c == u'>') {
            upper = true;
        } else if (c == u'!') {
            leftToRight = true;
        } else {
            tokens.push_back({false, false, QString(c)});
        }
    }
    QString text = upper ? value.toUpper() : lower ? value.toLower() : value;
    if (holders == 0) {
        QString out;
        for (const Tok& t : tokens) out += t.text;
        return out.isEmpty() ? text : text + out;
    }
    std::vector<QString> fill(static_cast<std::size_t>(holders));
    const qsizetype len = text.size();
    for (int k = 0; k < holders; ++k) {
        qsizetype idx = leftToRight ? k : len - holders + k;
        if (idx >= 0 && idx < len) fill[std::size_t(k)] = text[idx];
    }
    if (len > holders) {  // extra characters go to the first (or last, from the left) placeholder
        if (leftToRight)
            fill.back() += text.mid(holders);
        else
            fill.front() = text.left(len - holders + 1);
    }
    QString out;
    int h = 0;
    for (const Tok& t : tokens) {
        if (!t.holder) {
            out += t.text;
            continue;
        }
        const QString& f = fill[std::size_t(h++)];
        out += f.isEmpty() ? (t.space ? QStringLiteral(" ") : QString()) : f;
    }
    return out;
}

}  // namespace

namespace detail {

QString namedFormatPattern(const QString& name, bool& isDate, bool& special)
{
    const QString n = name.trimmed().toLower();
    isDate = false;
    special = false;
    if (n == u"fixed") return QStringLiteral("0.00");
    if (n == u"standard") return QStringLiteral("#,##0.00");
    if (n == u"percent") return QStringLiteral("0.00%");
    if (n == u"scientific") return QStringLiteral("0.00E+00");
    if (n == u"currency") return QStringLiteral("$#,##0.00;($#,##0.00)");
    isDate = true;
    if (n == u"short date") return QStringLiteral("ddddd");
    if (n == u"long date") return QLatin1String(kLongDatePattern);
    if (n == u"medium date") return QStringLiteral("dd-mmm-yy");
    if (n == u"long time") return QStringLiteral("h:nn:ss AM/PM");
    if (n == u"medium time") return QStringLiteral("hh:nn AM/PM");
    if (n == u"short time") return QStringLiteral("hh:nn");
    if (n == u"general date") return QStringLiteral("c");
    isDate = false;
    special = n == u"general number" || n == u"yes/no" || n == u"true/false" || n == u"on/off";
    return special ? n : QString();
}

}  // namespace detail

namespace {

// Number of a value for Format, or false when it has none (a text that is no number nor date).
bool numberForFormat(const QVariant& value, Kind kind, Decimal& d)
{
    if (kind == Kind::Text) {
        double v;
        const ParseResult r = parseNumberText(textOf(value), v);
        if (r == ParseResult::Ok) {
            d = decimalOf(v, 15);
            return true;
        }
        QDateTime dt;
        if (parseDateText(textOf(value), dt)) {
            d = decimalOf(toSerial(dt), 15);
            return true;
        }
        return false;
    }
    if (kind == Kind::Other) return false;
    d = decimalOfVariant(value, kind);
    return true;
}

bool dateForFormat(const QVariant& value, Kind kind, QDateTime& dt)
{
    try {
        switch (kind) {
        case Kind::Date: dt = variantDate(value); return dt.isValid();
        case Kind::Text: {
            if (parseDateText(textOf(value), dt)) return true;
            double v;
            if (parseNumberText(textOf(value), v) != ParseResult::Ok) return false;
            dt = fromSerial(v);
            return true;
        }
        case Kind::Bool:
        case Kind::Integer:
        case Kind::Float:
        case Kind::Double: dt = fromSerial(CDbl(value)); return true;
        default: return false;
        }
    } catch (const RuntimeError&) {
        return false;  // a number outside the date range shows as the number
    }
}

}  // namespace

QString CStr(const QVariant& value)
{
    switch (kindOf(value)) {
    case Kind::Null: raise(err::InvalidUseOfNull);
    case Kind::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Integer: return value.toString();
    case Kind::Float: return numberText(double(value.toFloat()), 7);
    case Kind::Double: return numberText(value.toDouble(), 15);
    case Kind::Date: return dateText(variantDate(value));
    case Kind::Text: {
        // An empty text is "", never a null string (which a statement would bind as NULL).
        const QString text = textOf(value);
        return text.isNull() ? QStringLiteral("") : text;
    }
    default: return value.toString();
    }
}

QString Format(const QVariant& value, const QString& pattern)
{
    const Kind kind = kindOf(value);
    if (pattern.isEmpty()) return kind == Kind::Null ? QString() : CStr(value);

    bool namedDate = false, special = false;
    const QString named = namedFormatPattern(pattern, namedDate, special);

    if (special) {
        if (kind == Kind::Null) return QString();
        Decimal d;
        if (!numberForFormat(value, kind, d)) return CStr(value);
        double v = 0;
        if (!decimalToDouble(d, v)) return CStr(value);
        if (named == u"general number") return numberText(v, 15);
        const bool yes = v != 0;
        if (named == u"yes/no") return yes ? QStringLiteral("Yes") : QStringLiteral("No");
        if (named == u"true/false") return yes ? QStringLiteral("True") : QStringLiteral("False");
        return yes ? QStringLiteral("On") : QStringLiteral("Off");
    }

    const QString effective = named.isEmpty() ? pattern : named;
    const PatternKind pk = namedDate ? PatternKind::Date : classify(effective);

    switch (pk) {
    case PatternKind::Date: {
        if (kind == Kind::Null) return QString();
        QDateTime dt;
        if (!dateForFormat(value, kind, dt)) return CStr(value);
        return renderDate(dt, effective);
    }
    case PatternKind::String:
        if (kind == Kind::Null) return QString();
        return formatText(CStr(value), effective);
    case PatternKind::Number:
    case PatternKind::Literal: {
        if (kind == Kind::Null) return formatNullWithNumberPattern(effective);
        if (pk == PatternKind::Literal && kind == Kind::Text) return textOf(value);
        Decimal d;
        if (!numberForFormat(value, kind, d)) return CStr(value);  // a text that is no number
        return formatNumber(d, effective);
    }
    }
    return CStr(value);
}

// ---------------------------------------------------------------------------------------------
// Text helpers

QString Left(const QString& s, int n)
{
    if (n < 0) raise(err::InvalidCall);
    return s.left(n);
}

QString Right(const QString& s, int n)
{
    if (n < 0) raise(err::InvalidCall);
    return s.right(n);
}

QString Mid(const QString& s, int start, int length)
{
    if (start < 1 || length < -1) raise(err::InvalidCall);
    if (start > s.size()) return QStringLiteral("");  // "" as the old Mid gave, never a null string
    return length == -1 ? s.mid(start - 1) : s.mid(start - 1, length);
}

int InStr(const QString& haystack, const QString& needle)
{
    return InStr(1, haystack, needle);
}

int InStr(int start, const QString& haystack, const QString& needle)
{
    if (start < 1) raise(err::InvalidCall);
    if (haystack.isEmpty() || start > haystack.size()) return 0;
    if (needle.isEmpty()) return start;
    return int(haystack.indexOf(needle, start - 1)) + 1;
}

QString LTrim(const QString& s)
{
    qsizetype b = 0;
    while (b < s.size() && s[b] == u' ') ++b;
    return s.mid(b);
}

QString RTrim(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && s[e - 1] == u' ') --e;
    return s.left(e);
}

QString Trim(const QString& s)
{
    return LTrim(RTrim(s));
}

QString Space(int n)
{
    if (n < 0) raise(err::InvalidCall);
    return QString(n, u' ');
}

}  // namespace rt
