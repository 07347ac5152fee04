#pragma once
// How the surgical store's grids and boxes meet stored values: a cell read as a number for a
// statement, a stored value shown as text, a stored time as "yyyy-mm-dd hh:mm:ss".
#include <QString>
#include <QVariant>

namespace surgical {

// A text as a statement writes it: an empty one is '' (never NULL), as the forms always wrote it.
inline QVariant text(const QString& s) { return s.isNull() ? QString(QLatin1String("")) : s; }
// A cell as a number; an empty one stays NULL, one that is no typed number (plain decimal) is
// refused with an error.
QVariant cellNumber(const QString& text);
// A stored value as a box shows it (empty for NULL; times as storedTime).
QString storedText(const QVariant& v);
QString storedTime(const QVariant& v);

}  // namespace surgical
