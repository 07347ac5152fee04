#pragma once
// The keys typed into the laboratory's boxes: a laboratory number, a bill (token), a report id, a
// patient, a definition's ID. A key is the whole number the box holds; "1,000", "1,5", "2.5", "abc"
// and an empty box hold none and name no row, never the row of their leading digits. All of them
// are INT columns.
#include <QString>
#include <optional>

#include "platform/runtime/TypedNumber.h"

class QLineEdit;

namespace lab {

inline std::optional<qint64> TypedKey(const QString& text) { return rt::TypedWholeNumber(text, rt::kIntColumn); }

// The same for the laboratory report's look-ups, which take 0 for "none given" ("Invalid Report").
inline double KeyOrNone(const QString& text) {
    const std::optional<qint64> k = TypedKey(text);
    return k ? double(*k) : 0.0;
}

// A box's number that a print log keeps (0 for an empty box), read whole before anything is printed;
// nothing after the refusal "<caption> must be a whole number: "1,5" is not one. Nothing was
// printed.", shown once with the focus put back in the box.
std::optional<double> PrintedNumber(QLineEdit* box, const QString& caption);

}  // namespace lab
