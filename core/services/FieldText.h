#pragma once
// How the shared procedures read a field and bind a number.
#include <QString>
#include <QVariant>
#include <cmath>

#include "platform/runtime/Runtime.h"

namespace core::detail {

// Whole numbers come out exactly (keys beyond 15 digits too); others as the run time shows them.
// NULL raises, as reading a NULL as text does.
inline QString valueText(const QVariant& v) {
    if (!v.isNull() && (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e18) return QString::number(qlonglong(d));
    }
    return rt::CStr(v);
}

// A number as a statement value: whole numbers as integers, so they are written without a point.
inline QVariant numberParam(double d) {
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e18) return qlonglong(d);
    return d;
}

// A joined text where NULL counts as empty.
inline QString textOrEmpty(const QVariant& v) { return v.isNull() ? QStringLiteral("") : rt::CStr(v); }

}  // namespace core::detail
