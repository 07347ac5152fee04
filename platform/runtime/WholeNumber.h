#pragma once
// The typed keys bound as whole numbers (laboratory number, bill, token).
#include <QString>
#include <optional>

namespace rt {

// A typed number that is whole, read strictly as TypedWholeNumber reads it; nothing for any other text
// ("1,000", "&H1F"), a fraction, or a size beyond 9e15 (past which a double no longer holds every whole
// number).
std::optional<qint64> wholeNumber(const QString& text);
// The same for a number handed over: nothing for a fraction or a size beyond 9e15.
std::optional<qint64> wholeNumber(double v);

}  // namespace rt
