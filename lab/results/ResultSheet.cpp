#include "lab/results/ResultSheet.h"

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

// Blanks (spaces, tabs, line ends) anywhere do not count.
bool startsWithNumber(const QString& text) {
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    qsizetype i = 0;
    const auto skip = [&] {
        while (i < text.size() && blank(text[i])) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        ++i;
        skip();
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        skip();
    }
    return i < text.size() && text[i].isDigit();
}

}  // namespace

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
    if (!startsWithNumber(result)) return QStringLiteral("-");
    const double r = rt::Val(result), lo = rt::Val(low), hi = rt::Val(high);
    if (hi > 0 || (lo != 0 && hi != 0)) {
        if (lo > r) return QStringLiteral("L");
        if (r > hi) return QStringLiteral("H");
    }
    return QStringLiteral("-");
}

}  // namespace lab
