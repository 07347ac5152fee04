#pragma once
// What the run time's number, date and text parts share among themselves; callers use Numbers.h,
// Dates.h and Text.h. NULL is a QVariant that is invalid or isNull() (what QSqlQuery gives for a
// NULL column).
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <string>

namespace rt::detail {

inline bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

inline QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

inline bool isNullVariant(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

enum class Kind { Null, Bool, Integer, Float, Double, Date, Text, Other };

inline Kind kindOf(const QVariant& v)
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

inline QString textOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

// ---------------------------------------------------------------------------------------------
// Numbers (Numbers.cpp)

// Decimal text of a number: value = 0.DIGITS x 10^point; digits have no leading or trailing
// zeros, empty digits mean zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool isZero() const { return digits.empty(); }
};

Decimal decimalOf(double v, int significant);  // significant == 0: the shortest text that reads back
Decimal decimalOfVariant(const QVariant& v, Kind kind);
bool decimalToDouble(const Decimal& d, double& out);  // false on overflow

enum class ParseResult { Ok, NotNumber, Overflow };
ParseResult parseNumberText(const QString& text, double& out);  // a typed number, whole
QString numberText(double v, int precision);                    // CStr of a number
QString formatNumber(Decimal d, const QString& pattern);
QString formatNullWithNumberPattern(const QString& pattern);

// ---------------------------------------------------------------------------------------------
// Dates (Dates.cpp)

inline constexpr const char* kLongDatePattern = "dddd, mmmm d, yyyy";

QDateTime variantDate(const QVariant& v);
double toSerial(const QDateTime& dt);
QDateTime fromSerial(double serial);  // raises Overflow outside the old date range
bool parseDateText(const QString& text, QDateTime& out);
QString dateText(const QDateTime& dt);  // CStr of a date
QString renderDate(const QDateTime& dt, const QString& pattern);

// ---------------------------------------------------------------------------------------------
// Text (Text.cpp)

// The pattern of a named format ("Fixed", "Short Date", ...); isDate for the date ones, special for
// those that are no pattern ("General Number", "Yes/No", ...), empty for a name it does not know.
QString namedFormatPattern(const QString& name, bool& isDate, bool& special);

}  // namespace rt::detail
