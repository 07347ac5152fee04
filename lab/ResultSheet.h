#pragma once
// The rules of the result sheet that do not touch the database: the reference text of a range and
// the choice of the range row among several for one parameter, test and sex.
#include <QString>
#include <optional>
#include <vector>

#include "lab/ResultStore.h"

namespace lab {

// The "Ref Value" text: empty for the range 0 to 0, "low - high" for a numeric low end, "low high"
// for one in words (Negative and an empty high end give "Negative ").
QString RefValueText(const QString& low, const QString& high);
// An age in days from a number and its unit (Minute, Hours, Days, Month(s), Year(s); no unit or
// another word counts as years).
double AgeInDays(double age, const QString& unit);
// The range that applies: the first (lowest AutoID) whose age band, from its lower to its upper end
// both included, holds the patient's age; when none holds it, the first stored; none without rows.
std::optional<RangeCandidate> ChooseRange(const std::vector<RangeCandidate>& rows, double age, const QString& ageUnit);

}  // namespace lab
