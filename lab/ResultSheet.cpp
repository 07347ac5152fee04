#include "lab/ResultSheet.h"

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

}  // namespace lab
