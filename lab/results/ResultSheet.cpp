#include "lab/results/ResultSheet.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "platform/runtime/Numbers.h"

namespace lab {

QString RefValueText(const QString& low, const QString& high) {
    if (rt::IsNumeric(low)) {
        if (rt::Val(low) == 0 && rt::IsNumeric(high) && rt::Val(high) == 0) return QString();
        return low + " - " + high;
    }
    return low + " " + high;
}

double AgeInDays(double age, const QString& unit) {
    const QString u = unit.trimmed().toLower();
    if (u.startsWith("minute")) return age / 1440.0;
    if (u.startsWith("hour")) return age / 24.0;
    if (u.startsWith("day")) return age;
    if (u.startsWith("month")) return age * 30.436875;
    return age * 365.2425;
}

std::optional<RangeCandidate> ChooseRange(const std::vector<RangeCandidate>& rows, double age, const QString& ageUnit) {
    if (rows.empty()) return std::nullopt;
    const double days = AgeInDays(age, ageUnit);
    const RangeCandidate* first = &rows.front();
    for (const RangeCandidate& r : rows) {
        if (r.autoId < first->autoId) first = &r;
    }
    const RangeCandidate* best = nullptr;
    for (const RangeCandidate& r : rows) {
        const double from = AgeInDays(rt::Val(r.ageFrom), r.ageIn), to = AgeInDays(rt::Val(r.ageTo), r.ageIn);
        if (days >= from && days <= to && (!best || r.autoId < best->autoId)) best = &r;
    }
    return best ? *best : *first;
}

namespace {

bool blank(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }
bool digit(QChar c) { return c >= u'0' && c <= u'9'; }
// What may go on a number written without a blank: "1,000", "1.2.3", "2-4", "1/320", "1:80", "2+".
bool joins(QChar c) {
    return c == u'.' || c == u',' || c == u'+' || c == u'-' || c == u'/' || c == u':' || c == u'^' || c == u'*';
}

}  // namespace

std::optional<double> ResultNumber(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && blank(text[i])) ++i;
    const qsizetype from = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (i < n && digit(text[i])) ++i, ++digits;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;  // words, an empty cell, "<0.5"
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        if (j < n && digit(text[j])) {
            while (j < n && digit(text[j])) ++j;
            i = j;
        }
    }
    // What follows must end the number: a blank, a unit ("5 mg", "12g/dl", "50 %"), or nothing.
    if (i < n) {
        const QChar next = text[i];
        if (joins(next)) return std::nullopt;
        // An exponent the reading does not take ("1D2", "1e+"): never the 1 of it.
        if ((next == u'e' || next == u'E' || next == u'd' || next == u'D') && i + 1 < n &&
            (digit(text[i + 1]) || text[i + 1] == u'+' || text[i + 1] == u'-'))
            return std::nullopt;
        if (blank(next)) {
            qsizetype j = i;
            while (j < n && blank(text[j])) ++j;
            // "1 000", "5 - 10": another number goes on after the blank.
            if (j < n && joins(text[j])) {
                ++j;
                while (j < n && blank(text[j])) ++j;
            }
            if (j < n && digit(text[j])) return std::nullopt;
        }
    }
    // Up to 15 digits without an exponent: the digits as a whole number divided by a power of ten,
    // both exact, so rounded once as the full reading rounds it (the sheet's usual results).
    if (const qsizetype len = i - from; len <= 17) {
        static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        quint64 whole = 0;
        int count = 0, after = -1;
        bool negative = false, plain = true;
        for (qsizetype j = from; j < i && plain; ++j) {
            const QChar c = text[j];
            if (digit(c)) {
                whole = whole * 10 + (c.unicode() - u'0');
                ++count;
                if (after >= 0) ++after;
            } else if (c == u'.') {
                after = 0;
            } else if (c == u'-' || c == u'+') {
                negative = c == u'-';
            } else {
                plain = false;  // an exponent
            }
        }
        if (plain && count <= 15) {
            const double v = after > 0 ? double(whole) / kTens[after] : double(whole);
            return negative && v != 0 ? -v : v;
        }
    }
    // The number's own characters are plain ASCII: read exactly, as the typed numbers are.
    char buf[64];
    std::string longer;
    const qsizetype len = i - from;
    char* p = buf;
    if (len >= qsizetype(sizeof buf)) {
        longer.resize(size_t(len));
        p = longer.data();
    }
    qsizetype k = 0;
    for (qsizetype j = from; j < i; ++j)
        if (text[j] != u'+') p[k++] = char(text[j].unicode());
    double v = 0;
    const auto [end, ec] = std::from_chars(p, p + k, v);
    if (ec != std::errc() || end != p + k || !std::isfinite(v)) return std::nullopt;  // "1e400"
    return v == 0 ? 0.0 : v;
}

QString CellText(const QVariant& v) {
    if (v.isNull()) return QString();
    // A text stays as stored: only a value the server sent as a number is written as one.
    if (v.typeId() == QMetaType::QString) return v.toString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok) return rt::Digits15(d);
    return v.toString();
}

QString HighLowFlag(const QString& result, const QString& low, const QString& high) {
    const std::optional<double> r = ResultNumber(result);
    if (!r) return QStringLiteral("-");
    // A limit that states no number counts as 0, as a range in words does.
    const double lo = ResultNumber(low).value_or(0), hi = ResultNumber(high).value_or(0);
    if (hi > 0 || (lo != 0 && hi != 0)) {
        if (lo > *r) return QStringLiteral("L");
        if (*r > hi) return QStringLiteral("H");
    }
    return QStringLiteral("-");
}

}  // namespace lab
