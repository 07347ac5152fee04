#include "core/services/AgeCalculation.h"

#include "core/startup/Globals.h"
#include "platform/runtime/Runtime.h"

namespace core {

void CalcAge(const QVariant& birth) { CalcAge(birth, QDate::currentDate()); }

void CalcAge(const QVariant& birth, const QDate& today) {
    const QDate born = rt::CDate(birth).date();
    if (!today.isValid()) rt::raise(rt::err::TypeMismatch);
    const QDate earlier = born < today ? born : today;
    const QDate later = born < today ? today : born;
    int months = (later.year() - earlier.year()) * 12 + (later.month() - earlier.month());
    // addMonths keeps to the last day of a shorter month, as the old date arithmetic did.
    qint64 days = earlier.addMonths(months).daysTo(later);
    if (days < 0) {
        --months;
        days = earlier.addMonths(months).daysTo(later);
    }
    if (months > 32767) rt::raise(rt::err::Overflow);  // the old 16-bit month count
    session().AgeYears = months / 12;
    session().AgeMonths = months % 12;
    session().AgeDays = double(days);
}

}  // namespace core
