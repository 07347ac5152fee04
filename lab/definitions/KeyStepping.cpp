#include "lab/definitions/KeyStepping.h"

#include "core/services/Lookups.h"
#include "platform/runtime/TypedNumber.h"

namespace lab {

KeyStep StepKey(const KeyColumn& c, const QString& shown, StepDirection direction, NoNumber noNumber) {
    const bool back = direction == StepDirection::Back;
    auto highest = [&] { return core::FndMaxValue(c.field, c.table, QString()); };
    auto lowest = [&] { return core::FndMinValue(c.field, c.table, QString()); };
    // "1,000" holds no number: never a step from 1.
    const rt::TypedNumber typed = rt::ReadTypedNumber(shown);
    if (!typed.ok()) return {back ? highest() : lowest(), noNumber == NoNumber::Load};
    const double n = typed.value;
    if (n == -1) return {back ? highest() : lowest(), true};
    if (back) return {core::FndMaxValue(c.field, c.table, " where  " + c.field + " < ?", {n}), true};
    return {core::FndMinValue(c.field, c.table, "  where " + c.field + " > ?", {n}), true};
}

}  // namespace lab
