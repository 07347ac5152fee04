#include "lab/definitions/KeyStepping.h"

#include "core/services/Lookups.h"
#include "platform/runtime/Numbers.h"

namespace lab {

KeyStep StepKey(const KeyColumn& c, const QString& shown, StepDirection direction, NoNumber noNumber) {
    const bool back = direction == StepDirection::Back;
    auto highest = [&] { return core::FndMaxValue(c.field, c.table, QString()); };
    auto lowest = [&] { return core::FndMinValue(c.field, c.table, QString()); };
    if (!rt::IsNumeric(shown)) return {back ? highest() : lowest(), noNumber == NoNumber::Load};
    const double n = rt::Val(shown);
    if (n == -1) return {back ? highest() : lowest(), true};
    if (back) return {core::FndMaxValue(c.field, c.table, " where  " + c.field + " < ?", {n}), true};
    return {core::FndMinValue(c.field, c.table, "  where " + c.field + " > ?", {n}), true};
}

}  // namespace lab
