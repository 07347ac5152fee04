#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/runtime/RuntimeInternal.h"
#include "platform/runtime/WholeNumber.h"

// - Numbers are rounded and formatted on their decimal text, never on the binary value, so that
//   2.125 is a true half. Round reads the shortest text that gives the double back; Format reads
//   15 significant digits, as the old run time did when it turned a Double into text.
// - All number/text conversions are locale independent (std::to_chars / strtod without a '.'),
//   since QCoreApplication sets the C library locale from the environment.

namespace rt {

using namespace detail;

namespace {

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

}  // namespace

namespace detail {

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

}  // namespace detail

namespace {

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

}  // namespace

namespace detail {

// A text that reads whole as a number, the way the old run time read typed numbers in the en-US
// locale: blanks around, a sign, a '$', thousands separators after a digit, a decimal point, an
// exponent with E or D, parentheses for a negative, or &H / &O notation.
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

QString numberText(double v, int precision)
{
    if (v == 0) return QStringLiteral("0");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    return QString::fromLatin1(buf, res.ptr - buf).toUpper();  // 1e+15 -> 1E+15, as the old run time
}

}  // namespace detail

namespace {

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

}  // namespace

namespace detail {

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

}  // namespace detail

namespace {

double bankersRound(double x)
{
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace

double Val(const QString& text)
{
    // Most texts are a few digits with at most one point: read at once, the digits as a whole
    // number below 2^53 divided by a power of ten, both exact, so rounded once as in the long way.
    if (const qsizetype n = text.size(); n > 0 && n <= 16) {
        static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        quint64 digits = 0;
        int count = 0, after = -1;
        qsizetype k = 0;
        for (; k < n; ++k) {
            const char16_t c = text[k].unicode();
            if (c >= u'0' && c <= u'9') {
                digits = digits * 10 + (c - u'0');
                ++count;
                if (after >= 0) ++after;
            } else if (c == u'.' && after < 0) {
                after = 0;
            } else {
                break;
            }
        }
        if (k == n && count > 0 && count <= 15) return after > 0 ? double(digits) / kTens[after] : double(digits);
    }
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

QString Digits15(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15 && !(value == 0 && std::signbit(value)))
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

double Rounded15(double value)
{
    if (!std::isfinite(value) || value == 0) return value;
    const double r = QString::number(value, 'g', 15).toDouble();
    return r == 0 ? 0.0 : r;
}

std::optional<qint64> wholeNumber(const QString& text)
{
    // The key as typed, whole: never the key of its leading digits ("1,000") or of a grouping.
    return TypedWholeNumber(text);
}

std::optional<qint64> wholeNumber(double v)
{
    if (v != std::floor(v) || std::fabs(v) > 9e15) return std::nullopt;
    return qint64(v);
}

}  // namespace rt
