#pragma once
// The date of birth that an age in one of the registration's age units gives.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace outdoor {

// The age units of the registration form, in their list order.
inline const QStringList& AgeUnits() {
    static const QStringList units = {"Minute", "Hours", "Days", "Month", "Year"};
    return units;
}

// `now` less `age` of the unit ("Minute", "Hours", "Days", "Month", "Year"; any other text counts as
// years). Whole months and years are calendar steps; a fraction is taken in the next finer measure
// (a month of 30.436875 days, a year of 365.2425 days).
QDateTime DobFromAge(double age, const QString& unit, const QDateTime& now);

}  // namespace outdoor
