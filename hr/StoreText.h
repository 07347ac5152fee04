#pragma once
// A text as the HR tables store it: an empty box is an empty text, never NULL (the readers test the
// marks and codes for an empty text).
#include <QString>
#include <QVariant>

namespace hr {

inline QVariant stored(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

}  // namespace hr
