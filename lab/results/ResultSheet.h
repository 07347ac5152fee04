#pragma once
// The rules of the result sheet that do not touch the database: the reference text of a range and
// the choice of the range row among several for one parameter, test and sex.
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "lab/results/ResultStore.h"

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

// The number a result (or a limit) states: a plain number, alone or before its unit ("12", "-0.5",
// "1e3", "5 mg", "12g/dl", "50 %"). None for a text that starts with no number ("Positive", "",
// "<0.5") and for one whose leading digits are only part of what was written ("1,000", "1,5",
// "1 000", "2-4", "1/320", "1.2.3", "1e400"): those are texts, never the number of their first digits.
std::optional<double> ResultNumber(const QString& text);
// The high/low flag of a result against its limits: "L" below the low limit, "H" above the high one,
// "-" inside or when the range gives nothing to compare (high 0, or high negative with low 0). A
// result that states no number (a word, an empty cell, "<0.5", "1,000") gets "-": it cannot be
// compared with a numeric range. A limit that states none counts as 0.
QString HighLowFlag(const QString& result, const QString& low, const QString& high);

// A stored value as a sheet's cell shows it: numbers in their shortest ordinary form (3, 2.5), texts as
// stored, NULL empty.
QString CellText(const QVariant& v);

}  // namespace lab
