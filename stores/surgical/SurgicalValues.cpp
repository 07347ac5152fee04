#include "stores/surgical/SurgicalValues.h"

#include <QDateTime>

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

namespace surgical {

QVariant cellNumber(const QString& text) {
    if (text.trimmed().isEmpty()) return QVariant();
    return rt::Val(text);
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
