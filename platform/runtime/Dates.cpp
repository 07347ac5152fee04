#include "platform/runtime/Dates.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <mutex>
#include <vector>

#include "platform/runtime/Numbers.h"
#include "platform/runtime/RuntimeInternal.h"

// Dates are the old run time's serials when a number is needed: days since 1899-12-30, the time
// of day as the fraction (its absolute value for dates before the base).

namespace rt {

using namespace detail;

namespace {

// Without TZ the C library looks at /etc/localtime again (a stat of the file) on every local-time
// conversion, and every date read, compared or shown makes some: naming the same zone once lets it
// keep what it read. A TZ the user set stays as it is.
const bool localZonePinned = [] {
    if (!qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", ":/etc/localtime");
        tzset();
    }
    return true;
}();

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

}  // namespace

namespace detail {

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

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Dates typed as text

namespace {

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

}  // namespace

namespace detail {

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

QString dateText(const QDateTime& dt)
{
    if (!dt.isValid()) return QString();
    const QTime t = dt.time();
    const bool hasTime = t.msecsSinceStartOfDay() != 0;
    // "hh:mm:ss", written by hand: it is asked for on every row of a list.
    auto time = [&t] {
        QString out(8, u':');
        auto two = [&out](qsizetype at, int v) {
            out[at] = QChar(u'0' + v / 10);
            out[at + 1] = QChar(u'0' + v % 10);
        };
        two(0, t.hour());
        two(3, t.minute());
        two(6, t.second());
        return out;
    };
    if (dt.date() == kSerialBase && hasTime) return time();
    const QString date = dt.date().toString(workstationDateFormat());
    return hasTime ? date + u' ' + time() : date;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Date patterns

namespace {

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

}  // namespace

namespace detail {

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

}  // namespace detail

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

QString FormatDate(const QDateTime& value, const QString& pattern)
{
    if (!value.isValid()) return QString();
    if (pattern.isEmpty()) return dateText(value);
    bool isDate = false, special = false;
    const QString named = namedFormatPattern(pattern, isDate, special);
    if (isDate) return renderDate(value, named);
    return renderDate(value, pattern);
}

}  // namespace rt
