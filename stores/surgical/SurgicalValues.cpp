#include "stores/surgical/SurgicalValues.h"

#include <QDateTime>

#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"

namespace surgical {

QVariant cellNumber(const QString& text) {
    if (text.trimmed().isEmpty()) return QVariant();
    // Never the leading digits of a text: "1,000" would be stored (and move the stock) as 1.
    const rt::TypedNumber n = rt::ReadTypedNumber(text);
    if (!n.ok())
        throw rt::RuntimeError(rt::err::TypeMismatch,
                               QStringLiteral("\"%1\" is not a number. Nothing was saved.").arg(text));
    return n.value;
}

QString storedTime(const QVariant& v) {
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString("yyyy-MM-dd") + " 00:00:00";
    return v.toString();
}

QString storedText(const QVariant& v) {
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) return storedTime(v);
    return rt::CStr(v);
}

}  // namespace surgical
