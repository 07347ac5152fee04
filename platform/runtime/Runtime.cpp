#include "platform/runtime/Runtime.h"

#include <QDate>
#include <QMetaType>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

// Notes on representation
// - NULL is a QVariant that is invalid or isNull() (what QSqlQuery gives for a NULL column).
// - Numbers are rounded and formatted on their decimal text, never on the binary value, so that
//   2.125 is a true half. Round reads the shortest text that gives the double back; Format reads
//   15 significant digits, as the old run time did when it turned a Double into text.
// - All number/text conversions are locale independent (std::to_chars / strtod without a '.'),
//   since QCoreApplication sets the C library locale from the environment.
// - Dates are the old run time's serials when a number is needed: days since 1899-12-30, the time
//   of day as the fraction (its absolute value for dates before the base).

namespace rt {

namespace {

// ---------------------------------------------------------------------------------------------
// Workstation date format

std::mutex& formatMutex()
{
    static std::mutex m;
    return m;
}

QString& formatStorage()
{
    static QString pattern = QStringLiteral("dd/MM/yyyy");
    return pattern;
}

// ---------------------------------------------------------------------------------------------
// Small helpers

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

bool isNullVariant(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

enum class Kind { Null, Bool, Integer, Float, Double, Date, Text, Other };

Kind kindOf(const QVariant& v)
{
    if (isNullVariant(v)) return Kind::Null;
    switch (v.typeId()) {
    case QMetaType::Bool: return Kind::Bool;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return Kind::Integer;
    case QMetaType::Float: return Kind::Float;
    case QMetaType::Double: return Kind::Double;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: return Kind::Date;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar: return Kind::Text;
    default: return Kind::Other;
    }
}

const QDate kSerialBase(1899, 12, 30);

// A local date-time of a wall-clock date and time. A time that the local zone skips (a
// daylight-saving gap) is taken as that many seconds after the gap began, as Qt's parser does.
QDateTime localDateTime(const QDate& d, const QTime& t)
{
    QDateTime dt(d, t);
    if (dt.isValid() || !d.isValid() || !t.isValid()) return dt;
    const qint64 offset = QDateTime(d.addDays(-1), t).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(QDateTime(d, t, Qt::UTC).toMSecsSinceEpoch() - offset * 1000);
}

QDateTime variantDate(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return d.isValid() ? localDateTime(d, QTime(0, 0)) : QDateTime();
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        return t.isValid() ? localDateTime(kSerialBase, t) : QDateTime();
    }
    default: return v.toDateTime();
    }
}

double toSerial(const QDateTime& dt)
{
    const double days = double(kSerialBase.daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    return days >= 0 ? days + frac : days - frac;
}

QDateTime fromSerial(double serial)
{
    // The old run time's date range: 1 January 100 to 31 December 9999.
    if (!(serial >= -657434.0 && serial < 2958466.0)) raise(err::Overflow);
    double days = std::trunc(serial);
    qint64 ms = std::llround(std::fabs(serial - days) * 86400000.0);
    if (ms >= 86400000) {
        ms -= 86400000;
        days += serial < 0 ? -1 : 1;
    }
    return localDateTime(kSerialBase.addDays(qint64(days)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// ---------------------------------------------------------------------------------------------
// Decimal text of a number: value = 0.DIGITS x 10^point; digits have no leading or trailing
// zeros, empty digits mean zero.

struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool isZero() const { return digits.empty(); }
};

void normalize(Decimal& d)
{
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.point -= int(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) {
        d.point = 0;
        d.negative = false;
    }
}

// significant == 0: the shortest text that reads back as the same double.
Decimal decimalOf(double v, int significant)
{
    Decimal d;
    if (v == 0 || !std::isfinite(v)) return d;
    char buf[64];
    const double a = std::fabs(v);
    const auto res = significant == 0
                         ? std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific)
                         : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific,
                                         significant - 1);
    const std::string s(buf, res.ptr);
    const auto e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    d.point = std::atoi(s.c_str() + e + 1) + 1;
    d.negative = v < 0;
    normalize(d);
    return d;
}

Decimal decimalOfInteger(const QVariant& v)
{
    Decimal d;
    QString text = v.toString();
    if (text.startsWith(u'-')) {
        d.negative = true;
        text.remove(0, 1);
    }
    d.digits = text.toStdString();
    d.point = int(d.digits.size());
    normalize(d);
    return d;
}

// Keeps `frac` digits after the point; halves go to the even digit or away from zero.
void roundDecimal(Decimal& d, int frac, bool halfEven)
{
    const int keep = d.point + frac;
    if (int(d.digits.size()) <= keep) return;
    if (keep < 0) {
        d.digits.clear();
        normalize(d);
        return;
    }
    const char first = d.digits[std::size_t(keep)];
    const bool more = int(d.digits.size()) > keep + 1;  // no trailing zeros: anything more is > 0
    bool up;
    if (first != '5') {
        up = first > '5';
    } else if (more || !halfEven) {
        up = true;
    } else {
        const int prev = keep > 0 ? d.digits[std::size_t(keep - 1)] - '0' : 0;
        up = prev % 2 == 1;
    }
    d.digits.resize(std::size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[std::size_t(i)] == '9') d.digits[std::size_t(i--)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.point += 1;
        } else {
            ++d.digits[std::size_t(i)];
        }
    }
    normalize(d);
}

// Returns false on overflow; underflow gives 0.
bool decimalToDouble(const Decimal& d, double& out)
{
    if (d.isZero()) {
        out = 0;
        return true;
    }
    // No decimal point in the text, so strtod's locale does not matter.
    const long long exp = (long long)d.point - (long long)d.digits.size();
    if (exp > 400 - (long long)d.digits.size()) return false;
    if (exp < -400 - (long long)d.digits.size()) {
        out = 0;
        return true;
    }
    const std::string s = d.digits + "e" + std::to_string(exp);
    const double v = std::strtod(s.c_str(), nullptr);
    if (std::isinf(v)) return false;
    out = d.negative ? -v : v;
    return true;
}

// Gathers the digits of a number as they are read (integer part, fraction, exponent).
struct MantissaReader {
    Decimal d;
    int exponent = 0;
    bool anyDigit = false;

    void intDigit(char c)
    {
        d.digits += c;
        d.point += 1;
        anyDigit = true;
    }
    void fracDigit(char c)
    {
        d.digits += c;
        anyDigit = true;
    }
    void addExponentDigit(char c)
    {
        if (exponent < 100000) exponent = exponent * 10 + (c - '0');
    }
    Decimal finish(bool negative, bool expNegative)
    {
        d.negative = negative;
        const long long p = (long long)d.point + (expNegative ? -exponent : exponent);
        d.point = int(std::clamp<long long>(p, -1000000, 1000000));
        normalize(d);
        return d;
    }
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9') return c.unicode() - '0';
    if (c >= u'a' && c <= u'f') return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - 'A' + 10;
    return -1;
}

// "&H1F", "&O17", "&17": the old run time reads up to 16 bits as an Integer (so &HFFFF is -1),
// up to 32 bits as a Long; a trailing '&' (Val only) forces Long. pos is after the '&'.
enum class HexResult { None, Ok, Overflow };

HexResult readHexOct(const QString& s, qsizetype& pos, bool allowLongSuffix, double& out)
{
    int base = 8;
    if (pos < s.size() && (s[pos] == u'h' || s[pos] == u'H')) {
        base = 16;
        ++pos;
    } else if (pos < s.size() && (s[pos] == u'o' || s[pos] == u'O')) {
        ++pos;
    }
    std::uint64_t v = 0;
    int count = 0;
    bool overflow = false;
    while (pos < s.size()) {
        const int digit = hexValue(s[pos]);
        if (digit < 0 || digit >= base) break;
        v = v * std::uint64_t(base) + std::uint64_t(digit);
        if (v > 0xFFFFFFFFull) overflow = true, v = 0xFFFFFFFFull + 1;
        ++count;
        ++pos;
    }
    bool forceLong = false;
    if (allowLongSuffix && pos < s.size() && s[pos] == u'&') {
        forceLong = true;
        ++pos;
    }
    if (count == 0) {
        out = 0;
        return HexResult::None;
    }
    if (overflow) return HexResult::Overflow;
    if (!forceLong && v <= 0xFFFF)
        out = double(std::int16_t(std::uint16_t(v)));
    else
        out = double(std::int32_t(std::uint32_t(v)));
    return HexResult::Ok;
}

// A text that reads whole as a number, the way the old run time read typed numbers in the en-US
// locale: blanks around, a sign, a '$', thousands separators after a digit, a decimal point, an
// exponent with E or D, parentheses for a negative, or &H / &O notation.
enum class ParseResult { Ok, NotNumber, Overflow };

ParseResult parseNumberText(const QString& text, double& out)
{
    QString s = trimBlanks(text);
    if (s.isEmpty()) return ParseResult::NotNumber;

    if (s[0] == u'&') {
        qsizetype pos = 1;
        const HexResult r = readHexOct(s, pos, false, out);
        if (r == HexResult::Overflow) return ParseResult::Overflow;
        return r == HexResult::Ok && pos == s.size() ? ParseResult::Ok : ParseResult::NotNumber;
    }

    bool parens = false;
    if (s.size() >= 2 && s.front() == u'(' && s.back() == u')') {
        parens = true;
        s = trimBlanks(s.mid(1, s.size() - 2));
    }

    qsizetype i = 0;
    bool negative = false, signSeen = false, currencySeen = false;
    for (int k = 0; k < 2 && i < s.size(); ++k) {
        if (!signSeen && (s[i] == u'+' || s[i] == u'-')) {
            signSeen = true;
            negative = s[i] == u'-';
            ++i;
        } else if (!currencySeen && s[i] == u'$') {
            currencySeen = true;
            ++i;
        }
    }
    if (parens && signSeen) return ParseResult::NotNumber;

    MantissaReader m;
    while (i < s.size()) {
        if (isDigit(s[i]))
            m.intDigit(char(s[i].unicode()));
        else if (s[i] == u',' && m.anyDigit)
            ;  // thousands separator
        else
            break;
        ++i;
    }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) m.fracDigit(char(s[i++].unicode()));
    }
    if (!m.anyDigit) return ParseResult::NotNumber;
    bool expNegative = false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) expNegative = s[i++] == u'-';
        if (i >= s.size() || !isDigit(s[i])) return ParseResult::NotNumber;
        while (i < s.size() && isDigit(s[i])) m.addExponentDigit(char(s[i++].unicode()));
    }
    if (i != s.size()) return ParseResult::NotNumber;
    const Decimal d = m.finish(negative || parens, expNegative);
    return decimalToDouble(d, out) ? ParseResult::Ok : ParseResult::Overflow;
}

QString textOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

// ---------------------------------------------------------------------------------------------
// Dates typed as text

// Qt pattern with "dd"/"MM"/"hh"/"HH" loosened to "d"/"M"/"h"/"H" (one or two digits accepted).
QString relaxPattern(const QString& p)
{
    QString out;
    qsizetype i = 0;
    while (i < p.size()) {
        const QChar c = p[i];
        if (c == u'\'') {  // quoted literal in a Qt pattern
            const qsizetype end = p.indexOf(u'\'', i + 1);
            const qsizetype stop = end < 0 ? p.size() : end + 1;
            out += p.mid(i, stop - i);
            i = stop;
            continue;
        }
        qsizetype j = i;
        while (j < p.size() && p[j] == c) ++j;
        const qsizetype run = j - i;
        if (run == 2 && (c == u'd' || c == u'M' || c == u'h' || c == u'H'))
            out += c;
        else
            out += p.mid(i, run);
        i = j;
    }
    return out;
}

QString shortYearPattern(const QString& p)
{
    QString q = p;
    q.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    return q;
}

struct DatePattern {
    QString pattern;
    bool shortYear;
};

bool parseDatePart(const QString& text, const DatePattern& p, QDate& out)
{
    QDate d = QDate::fromString(text, p.pattern);
    if (!d.isValid()) return false;
    // Two-digit years as the old run time: 00-29 are 2000-2029, 30-99 are 1930-1999.
    if (p.shortYear && d.year() < 1930) d = d.addYears(100);
    out = d;
    return true;
}

bool parseTimePart(const QString& text, QTime& out)
{
    for (const char* t : {"h:mm:ss", "h:mm", "h:mm:ss AP", "h:mm AP", "h:mm:ss.zzz"}) {
        const QTime time = QTime::fromString(text, QLatin1String(t));
        if (time.isValid()) {
            out = time;
            return true;
        }
    }
    return false;
}

// The date and the time are read apart and joined as a local date-time, so that a time in a
// daylight-saving gap still reads (Qt's date-time parser rejects it).
bool parseDateText(const QString& text, QDateTime& out)
{
    const QString s = trimBlanks(text);
    if (s.isEmpty()) return false;

    const QString workstation = workstationDateFormat();
    std::vector<DatePattern> dates;
    dates.push_back({relaxPattern(workstation), false});
    if (workstation.contains(QStringLiteral("yyyy")))
        dates.push_back({relaxPattern(shortYearPattern(workstation)), true});
    dates.push_back({QStringLiteral("yyyy-M-d"), false});
    dates.push_back({QStringLiteral("d-MMM-yyyy"), false});
    dates.push_back({QStringLiteral("d-MMM-yy"), true});
    dates.push_back({QStringLiteral("dddd, MMMM d, yyyy"), false});

    QDate date;
    QTime time;
    for (const DatePattern& p : dates) {
        if (parseDatePart(s, p, date)) {
            out = localDateTime(date, QTime(0, 0));
            return true;
        }
        // A date, a blank, a time ("14:07", "2:07 PM"): the time starts at one of the last two blanks.
        qsizetype cut = s.lastIndexOf(u' ');
        for (int tries = 0; cut > 0 && tries < 2; ++tries, cut = s.lastIndexOf(u' ', cut - 1)) {
            if (parseTimePart(s.mid(cut + 1), time) && parseDatePart(trimBlanks(s.left(cut)), p, date)) {
                out = localDateTime(date, time);
                return true;
            }
        }
    }
    const qsizetype t = s.indexOf(u'T');  // ISO 8601 "yyyy-MM-ddThh:mm:ss"
    if (t > 0 && parseDatePart(s.left(t), {QStringLiteral("yyyy-M-d"), false}, date) &&
        parseTimePart(s.mid(t + 1), time)) {
        out = localDateTime(date, time);
        return true;
    }
    // A time alone is a time on the base date, as in the old run time.
    if (parseTimePart(s, time)) {
        out = localDateTime(kSerialBase, time);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// CStr of numbers

QString numberText(double v, int precision)
{
    if (v == 0) return QStringLiteral("0");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    return QString::fromLatin1(buf, res.ptr - buf).toUpper();  // 1e+15 -> 1E+15, as the old run time
}

QString dateText(const QDateTime& dt)
{
    if (!dt.isValid()) return QString();
    const bool hasTime = dt.time().msecsSinceStartOfDay() != 0;
    const QString time = dt.time().toString(QStringLiteral("hh:mm:ss"));
    if (dt.date() == kSerialBase && hasTime) return time;
    const QString date = dt.date().toString(workstationDateFormat());
    return hasTime ? date + u' ' + time : date;
}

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
// Number patterns

struct NumToken {
    enum Type { Literal, Zero, Hash, Point, Comma, Percent, Exponent } type;
    QString text;
    bool expPlus = false;
};

std::vector<QString> splitSections(const QString& pattern)
{
    std::vector<QString> sections;
    QString current;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end + 1;
            current += pattern.mid(i, stop - i);
            i = stop - 1;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            current += c;
            current += pattern[++i];
        } else if (c == u';') {
            sections.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    sections.push_back(current);
    return sections;
}

std::vector<NumToken> tokenizeNumber(const QString& section)
{
    std::vector<NumToken> tokens;
    bool pointSeen = false, digitSeen = false;
    auto literal = [&](const QString& text) {
        if (!tokens.empty() && tokens.back().type == NumToken::Literal)
            tokens.back().text += text;
        else
            tokens.push_back({NumToken::Literal, text});
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            literal(section.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == u'\\') {
            if (i + 1 < section.size()) literal(QString(section[++i]));
        } else if (c == u'0' || c == u'#') {
            tokens.push_back({c == u'0' ? NumToken::Zero : NumToken::Hash, QString()});
            digitSeen = true;
        } else if (c == u'.' && !pointSeen) {
            tokens.push_back({NumToken::Point, QString()});
            pointSeen = true;
        } else if (c == u',') {
            tokens.push_back({NumToken::Comma, QString()});
        } else if (c == u'%') {
            tokens.push_back({NumToken::Percent, QString()});
        } else if ((c == u'e' || c == u'E') && digitSeen && i + 2 < section.size() &&
                   (section[i + 1] == u'+' || section[i + 1] == u'-') &&
                   (section[i + 2] == u'0' || section[i + 2] == u'#')) {
            NumToken t{NumToken::Exponent, QString(c)};
            t.expPlus = section[i + 1] == u'+';
            tokens.push_back(t);
            ++i;
        } else {
            literal(QString(c));
        }
    }
    return tokens;
}

bool isDigitToken(const NumToken& t)
{
    return t.type == NumToken::Zero || t.type == NumToken::Hash;
}

// Puts `digits` on the placeholders [first, last) right-aligned: the first placeholder takes any
// extra digits, '0' placeholders (and all to their right) show a zero when there is no digit.
std::vector<QString> assignDigits(const std::vector<NumToken>& tokens, const std::vector<std::size_t>& holders,
                                  std::string digits)
{
    std::vector<QString> out(holders.size());
    if (holders.empty()) return out;
    std::size_t firstZero = holders.size();
    for (std::size_t k = 0; k < holders.size(); ++k)
        if (tokens[holders[k]].type == NumToken::Zero) {
            firstZero = k;
            break;
        }
    const std::size_t minLen = holders.size() - firstZero;
    if (digits.size() < minLen) digits.insert(0, minLen - digits.size(), '0');
    std::ptrdiff_t pos = std::ptrdiff_t(digits.size());
    for (std::size_t k = holders.size(); k-- > 0;) {
        if (k == 0) {
            out[0] = QString::fromLatin1(digits.data(), pos);
        } else if (pos > 0) {
            out[k] = QChar(digits[std::size_t(--pos)]);
        }
    }
    return out;
}

QString formatNumberSection(const QString& section, Decimal d, bool withSign)
{
    const std::vector<NumToken> tokens = tokenizeNumber(section);
    const std::size_t n = tokens.size();
    std::size_t pointIdx = n, expIdx = n;
    for (std::size_t k = 0; k < n; ++k) {
        if (tokens[k].type == NumToken::Point && pointIdx == n) pointIdx = k;
        if (tokens[k].type == NumToken::Exponent && expIdx == n) expIdx = k;
    }
    const std::size_t intEnd = std::min(pointIdx, expIdx);
    const std::size_t fracEnd = expIdx;

    std::vector<std::size_t> intHolders, fracHolders, expHolders;
    for (std::size_t k = 0; k < n; ++k) {
        if (!isDigitToken(tokens[k])) continue;
        if (k < intEnd)
            intHolders.push_back(k);
        else if (k < fracEnd)
            fracHolders.push_back(k);
        else
            expHolders.push_back(k);
    }

    // Commas: between placeholders they group thousands; after the last integer placeholder
    // each one divides by a thousand; elsewhere they are literal.
    enum class CommaRole { Group, Scale, Literal, Ignore };
    std::vector<CommaRole> commaRole(n, CommaRole::Ignore);
    bool grouping = false;
    int scale = 0, percent = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (tokens[k].type == NumToken::Percent) ++percent;
        if (tokens[k].type != NumToken::Comma) continue;
        if (k >= intEnd) continue;  // ignored after the decimal point
        const bool before = !intHolders.empty() && intHolders.front() < k;
        const bool after = !intHolders.empty() && intHolders.back() > k;
        if (after) {
            commaRole[k] = CommaRole::Group;
            grouping = true;
        } else if (before) {
            commaRole[k] = CommaRole::Scale;
            ++scale;
        } else {
            commaRole[k] = CommaRole::Literal;
        }
    }
    if (!d.isZero()) d.point += 2 * percent - 3 * scale;

    const int fracCount = int(fracHolders.size());
    int exponent = 0;
    if (expIdx < n) {
        const int lead = std::max<int>(1, int(intHolders.size()));
        if (!d.isZero()) {
            exponent = d.point - lead;
            d.point = lead;
            roundDecimal(d, fracCount, false);
            if (d.point > lead) {  // 9.99 -> 10.0
                exponent += d.point - lead;
                d.point = lead;
            }
        }
    } else {
        roundDecimal(d, fracCount, false);
    }

    std::string intDigits;
    if (d.point > 0) {
        intDigits = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), std::size_t(d.point)));
        if (int(intDigits.size()) < d.point) intDigits.append(std::size_t(d.point) - intDigits.size(), '0');
    }
    std::string fracDigits;
    for (int k = 0; k < fracCount; ++k) {
        const int idx = d.point + k;
        fracDigits += idx >= 0 && idx < int(d.digits.size()) ? d.digits[std::size_t(idx)] : '0';
    }
    int fracLimit = -1;  // last fraction placeholder that shows
    for (int k = 0; k < fracCount; ++k)
        if (tokens[fracHolders[std::size_t(k)]].type == NumToken::Zero || fracDigits[std::size_t(k)] != '0')
            fracLimit = k;

    const std::vector<QString> intOut = assignDigits(tokens, intHolders, intDigits);
    const std::vector<QString> expOut = assignDigits(tokens, expHolders, std::to_string(std::abs(exponent)));
    std::size_t totalInt = 0;
    for (const QString& s : intOut) totalInt += std::size_t(s.size());

    QString out;
    if (withSign && !d.isZero()) out += u'-';
    std::size_t intSeen = 0, fracSeen = 0, expSeen = 0, intEmitted = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const NumToken& t = tokens[k];
        switch (t.type) {
        case NumToken::Literal: out += t.text; break;
        case NumToken::Point: out += u'.'; break;
        case NumToken::Percent: out += u'%'; break;
        case NumToken::Comma:
            if (commaRole[k] == CommaRole::Literal) out += u',';
            break;
        case NumToken::Exponent:
            out += t.text;
            if (exponent < 0)
                out += u'-';
            else if (t.expPlus)
                out += u'+';
            break;
        case NumToken::Zero:
        case NumToken::Hash:
            if (k < intEnd) {
                for (QChar c : intOut[intSeen]) {
                    out += c;
                    ++intEmitted;
                    if (grouping && intEmitted < totalInt && (totalInt - intEmitted) % 3 == 0) out += u',';
                }
                ++intSeen;
            } else if (k < fracEnd) {
                if (int(fracSeen) <= fracLimit) out += QChar(fracDigits[fracSeen]);
                ++fracSeen;
            } else {
                out += expOut[expSeen++];
            }
            break;
        }
    }
    return out;
}

QString formatNumber(Decimal d, const QString& pattern)
{
    const std::vector<QString> sections = splitSections(pattern);
    if (d.isZero() && sections.size() >= 3 && !sections[2].isEmpty())
        return formatNumberSection(sections[2], d, false);
    if (d.negative && sections.size() >= 2 && !sections[1].isEmpty()) {
        d.negative = false;
        return formatNumberSection(sections[1], d, false);
    }
    const bool sign = d.negative;
    d.negative = false;
    return formatNumberSection(sections[0], d, sign);
}

QString formatNullWithNumberPattern(const QString& pattern)
{
    const std::vector<QString> sections = splitSections(pattern);
    if (sections.size() < 4) return QString();
    // The fourth section is shown for NULL: only its literal text.
    QString out;
    for (const NumToken& t : tokenizeNumber(sections[3]))
        if (t.type == NumToken::Literal) out += t.text;
    return out;
}

// ---------------------------------------------------------------------------------------------
// Date patterns

enum class DT {
    Literal, Day, Day2, DayAbbr, DayName, ShortDate, LongDate, Weekday, Week, Month, Month2, MonthAbbr,
    MonthName, Minute, Minute2, Quarter, DayOfYear, Year2, Year4, Hour, Hour2, Second, Second2,
    AmPm, AP, AmPmLocale, GeneralDate, Time
};

struct DateToken {
    DT type;
    QString text;  // literal text, or the pattern text of an AM/PM token (for its case)
};

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

std::vector<DateToken> tokenizeDate(const QString& p)
{
    std::vector<DateToken> tokens;
    auto literal = [&](const QString& text) {
        if (!tokens.empty() && tokens.back().type == DT::Literal)
            tokens.back().text += text;
        else
            tokens.push_back({DT::Literal, text});
    };
    qsizetype i = 0;
    while (i < p.size()) {
        const QChar c = p[i];
        if (c == u'"') {
            const qsizetype end = p.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? p.size() : end;
            literal(p.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < p.size()) literal(QString(p[i + 1]));
            i += 2;
            continue;
        }
        if (p.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({DT::AmPm, p.mid(i, 5)});
            i += 5;
            continue;
        }
        if (p.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({DT::AP, p.mid(i, 3)});
            i += 3;
            continue;
        }
        if (p.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
            tokens.push_back({DT::AmPmLocale, QString()});
            i += 4;
            continue;
        }
        const char lc = char(c.toLower().unicode() < 128 ? c.toLower().unicode() : 0);
        qsizetype j = i;
        while (j < p.size() && p[j].toLower() == c.toLower()) ++j;
        int run = int(j - i);
        auto push = [&](DT t) { tokens.push_back({t, QString()}); };
        switch (lc) {
        case 'd':
            while (run > 0) {
                const int take = std::min(run, 6);
                static const DT kinds[] = {DT::Day, DT::Day2, DT::DayAbbr, DT::DayName, DT::ShortDate, DT::LongDate};
                push(kinds[take - 1]);
                run -= take;
            }
            break;
        case 'm':
            while (run > 0) {
                const int take = std::min(run, 4);
                static const DT kinds[] = {DT::Month, DT::Month2, DT::MonthAbbr, DT::MonthName};
                push(kinds[take - 1]);
                run -= take;
            }
            break;
        case 'y':
            while (run > 0) {
                if (run >= 4) {
                    push(DT::Year4);
                    run -= 4;
                } else if (run >= 2) {
                    push(DT::Year2);
                    run -= 2;
                } else {
                    push(DT::DayOfYear);
                    run -= 1;
                }
            }
            break;
        case 'h':
        case 'n':
        case 's':
        case 'w':
            while (run > 0) {
                const bool two = run >= 2;
                DT t;
                if (lc == 'h') t = two ? DT::Hour2 : DT::Hour;
                else if (lc == 'n') t = two ? DT::Minute2 : DT::Minute;
                else if (lc == 's') t = two ? DT::Second2 : DT::Second;
                else t = two ? DT::Week : DT::Weekday;
                push(t);
                run -= two ? 2 : 1;
            }
            break;
        case 'q':
            for (int k = 0; k < run; ++k) push(DT::Quarter);
            break;
        case 'c':
            for (int k = 0; k < run; ++k) push(DT::GeneralDate);
            break;
        case 't':
            if (run == 5)
                push(DT::Time);
            else
                literal(p.mid(i, run));
            break;
        default: literal(p.mid(i, run)); break;
        }
        i = j;
    }

    // "m"/"mm" right after an hour or right before seconds are minutes.
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].type != DT::Month && tokens[k].type != DT::Month2) continue;
        bool minute = false;
        for (std::size_t b = k; b-- > 0;) {
            if (tokens[b].type == DT::Literal) continue;
            minute = tokens[b].type == DT::Hour || tokens[b].type == DT::Hour2;
            break;
        }
        if (!minute) {
            for (std::size_t a = k + 1; a < tokens.size(); ++a) {
                if (tokens[a].type == DT::Literal) continue;
                minute = tokens[a].type == DT::Second || tokens[a].type == DT::Second2;
                break;
            }
        }
        if (minute) tokens[k].type = tokens[k].type == DT::Month ? DT::Minute : DT::Minute2;
    }
    return tokens;
}

QString two(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

const char* const kLongDatePattern = "dddd, mmmm d, yyyy";

QString renderDate(const QDateTime& dt, const QString& pattern)
{
    const std::vector<DateToken> tokens = tokenizeDate(pattern);
    bool twelve = false;
    for (const DateToken& t : tokens)
        if (t.type == DT::AmPm || t.type == DT::AP || t.type == DT::AmPmLocale) twelve = true;

    const QDate date = dt.date();
    const QTime time = dt.time();
    const bool pm = time.hour() >= 12;
    int hour = time.hour();
    if (twelve) {
        hour %= 12;
        if (hour == 0) hour = 12;
    }
    QString out;
    for (const DateToken& t : tokens) {
        switch (t.type) {
        case DT::Literal: out += t.text; break;
        case DT::Day: out += QString::number(date.day()); break;
        case DT::Day2: out += two(date.day()); break;
        case DT::DayAbbr: out += QLatin1String(kDayNames[date.dayOfWeek() - 1]).left(3); break;
        case DT::DayName: out += QLatin1String(kDayNames[date.dayOfWeek() - 1]); break;
        case DT::ShortDate: out += date.toString(workstationDateFormat()); break;
        case DT::LongDate: out += renderDate(dt, QLatin1String(kLongDatePattern)); break;
        case DT::Weekday: out += QString::number(date.dayOfWeek() % 7 + 1); break;  // Sunday is 1
        case DT::Week: {
            const int offset = QDate(date.year(), 1, 1).dayOfWeek() % 7;  // week 1 holds 1 January
            out += QString::number((date.dayOfYear() - 1 + offset) / 7 + 1);
            break;
        }
        case DT::Month: out += QString::number(date.month()); break;
        case DT::Month2: out += two(date.month()); break;
        case DT::MonthAbbr: out += QLatin1String(kMonthNames[date.month() - 1]).left(3); break;
        case DT::MonthName: out += QLatin1String(kMonthNames[date.month() - 1]); break;
        case DT::Minute: out += QString::number(time.minute()); break;
        case DT::Minute2: out += two(time.minute()); break;
        case DT::Quarter: out += QString::number((date.month() - 1) / 3 + 1); break;
        case DT::DayOfYear: out += QString::number(date.dayOfYear()); break;
        case DT::Year2: out += two(date.year() % 100); break;
        case DT::Year4: out += QString::number(date.year()).rightJustified(4, u'0'); break;
        case DT::Hour: out += QString::number(hour); break;
        case DT::Hour2: out += two(hour); break;
        case DT::Second: out += QString::number(time.second()); break;
        case DT::Second2: out += two(time.second()); break;
        case DT::AmPm: {
            const QChar letter = pm ? t.text[3] : t.text[0];
            out += letter.isUpper() ? QString(pm ? "PM" : "AM") : QString(pm ? "pm" : "am");
            break;
        }
        case DT::AP: {
            const QChar letter = pm ? t.text[2] : t.text[0];
            out += letter.isUpper() ? QString(pm ? "P" : "A") : QString(pm ? "p" : "a");
            break;
        }
        case DT::AmPmLocale: out += pm ? QStringLiteral("PM") : QStringLiteral("AM"); break;
        case DT::GeneralDate: out += dateText(dt); break;
        case DT::Time: out += time.toString(QStringLiteral("hh:mm:ss")); break;
        }
    }
    return out;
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

// ---------------------------------------------------------------------------------------------

Decimal decimalOfVariant(const QVariant& v, Kind kind)
{
    switch (kind) {
    case Kind::Integer: return decimalOfInteger(v);
    case Kind::Float: return decimalOf(double(v.toFloat()), 7);
    case Kind::Bool: return decimalOf(v.toBool() ? -1.0 : 0.0, 15);
    case Kind::Date: return decimalOf(toSerial(variantDate(v)), 15);
    default: return decimalOf(v.toDouble(), 15);
    }
}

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

double bankersRound(double x)
{
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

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

// ---------------------------------------------------------------------------------------------

void setWorkstationDateFormat(const QString& qtPattern)
{
    std::lock_guard<std::mutex> lock(formatMutex());
    formatStorage() = qtPattern.isEmpty() ? QStringLiteral("dd/MM/yyyy") : qtPattern;
}

QString workstationDateFormat()
{
    std::lock_guard<std::mutex> lock(formatMutex());
    return formatStorage();
}

double Val(const QString& text)
{
    // Blanks (spaces, tabs, line feeds) are ignored anywhere; reading stops at the first
    // character that cannot continue the number.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c)) s += c;

    if (s.startsWith(u'&')) {
        qsizetype pos = 1;
        double out = 0;
        if (readHexOct(s, pos, true, out) == HexResult::Overflow) raise(err::Overflow);
        return out;
    }

    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    MantissaReader m;
    while (i < s.size() && isDigit(s[i])) m.intDigit(char(s[i++].unicode()));
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) m.fracDigit(char(s[i++].unicode()));
    }
    if (!m.anyDigit) return 0;
    bool expNegative = false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        bool neg = false;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) neg = s[j++] == u'-';
        if (j < s.size() && isDigit(s[j])) {
            expNegative = neg;
            while (j < s.size() && isDigit(s[j])) m.addExponentDigit(char(s[j++].unicode()));
        }
    }
    double out = 0;
    if (!decimalToDouble(m.finish(negative, expNegative), out)) raise(err::Overflow);
    return out;
}

bool IsNumeric(const QVariant& value)
{
    switch (kindOf(value)) {
    case Kind::Bool:
    case Kind::Integer:
    case Kind::Float:
    case Kind::Double: return true;
    case Kind::Text: {
        double v;
        return parseNumberText(textOf(value), v) == ParseResult::Ok;
    }
    default: return false;
    }
}

bool IsDate(const QVariant& value)
{
    switch (kindOf(value)) {
    case Kind::Date: return variantDate(value).isValid();
    case Kind::Text: {
        QDateTime dt;
        return parseDateText(textOf(value), dt);
    }
    default: return false;
    }
}

QDateTime CDate(const QVariant& value)
{
    switch (kindOf(value)) {
    case Kind::Null: raise(err::InvalidUseOfNull);
    case Kind::Date: {
        const QDateTime dt = variantDate(value);
        if (!dt.isValid()) raise(err::TypeMismatch);
        return dt;
    }
    case Kind::Text: {
        QDateTime dt;
        if (!parseDateText(textOf(value), dt)) raise(err::TypeMismatch);
        return dt;
    }
    case Kind::Bool:
    case Kind::Integer:
    case Kind::Float:
    case Kind::Double: return fromSerial(CDbl(value));
    default: raise(err::TypeMismatch);
    }
}

double CDbl(const QVariant& value)
{
    switch (kindOf(value)) {
    case Kind::Null: raise(err::InvalidUseOfNull);
    case Kind::Bool: return value.toBool() ? -1.0 : 0.0;  // True is -1 in the old run time
    case Kind::Integer:
    case Kind::Float:
    case Kind::Double: return value.toDouble();
    case Kind::Date: {
        const QDateTime dt = variantDate(value);
        if (!dt.isValid()) raise(err::TypeMismatch);
        return toSerial(dt);
    }
    case Kind::Text: {
        double v = 0;
        switch (parseNumberText(textOf(value), v)) {
        case ParseResult::Ok: return v;
        case ParseResult::Overflow: raise(err::Overflow);
        case ParseResult::NotNumber: raise(err::TypeMismatch);
        }
        raise(err::TypeMismatch);
    }
    default: raise(err::TypeMismatch);
    }
}

int CInt(const QVariant& value)
{
    const double r = bankersRound(CDbl(value));
    if (!(r >= -32768.0 && r <= 32767.0)) raise(err::Overflow);
    return int(r);
}

qint32 CLng(const QVariant& value)
{
    const double r = bankersRound(CDbl(value));
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) raise(err::Overflow);
    return qint32(r);
}

QString CStr(const QVariant& value)
{
    switch (kindOf(value)) {
    case Kind::Null: raise(err::InvalidUseOfNull);
    case Kind::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Integer: return value.toString();
    case Kind::Float: return numberText(double(value.toFloat()), 7);
    case Kind::Double: return numberText(value.toDouble(), 15);
    case Kind::Date: return dateText(variantDate(value));
    case Kind::Text: return textOf(value);
    default: return value.toString();
    }
}

double Round(double value, int digits)
{
    if (digits < 0) raise(err::InvalidCall);
    if (!std::isfinite(value) || value == 0) return value;
    Decimal d = decimalOf(value, 0);  // the shortest text: 2.125 is a true half, 1.005 too
    roundDecimal(d, digits, true);
    double out = 0;
    if (!decimalToDouble(d, out)) raise(err::Overflow);
    return out == 0 ? 0.0 : out;
}

QString FormatDate(const QDateTime& value, const QString& pattern)
{
    if (!value.isValid()) return QString();
    if (pattern.isEmpty()) return dateText(value);
    bool isDate = false, special = false;
    const QString named = namedFormatPattern(pattern, isDate, special);
    if (isDate) return renderDate(value, named);
    return renderDate(value, pattern);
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
    if (start > s.size()) return QString();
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
