#pragma once
// Age in whole years, months and days, left in AgeYears, AgeMonths and AgeDays.
#include <QDate>
#include <QVariant>

namespace core {

// The distance between the birth date and today (workstation clock), without a sign; the time of
// day is dropped. Raises when the value is not a date.
void CalcAge(const QVariant& birth);
// The same against a given day (the college form's picker, tests).
void CalcAge(const QVariant& birth, const QDate& today);

}  // namespace core
