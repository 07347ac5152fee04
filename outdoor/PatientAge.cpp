#include "outdoor/PatientAge.h"

#include <cmath>

namespace outdoor {

QDateTime DobFromAge(double age, const QString& unit, const QDateTime& now) {
    constexpr double kDay = 86400.0;
    const double whole = std::trunc(age);
    const double part = age - whole;
    if (unit == "Minute") return now.addSecs(-qint64(std::llround(age * 60.0)));
    if (unit == "Hours") return now.addSecs(-qint64(std::llround(age * 3600.0)));
    if (unit == "Days") return now.addSecs(-qint64(std::llround(age * kDay)));
    if (unit == "Month")
        return now.addMonths(-int(whole)).addSecs(-qint64(std::llround(part * 30.436875 * kDay)));
    return now.addYears(-int(whole)).addSecs(-qint64(std::llround(part * 365.2425 * kDay)));
}

}  // namespace outdoor
