#pragma once
// SQL text helpers. Only MySQL text is produced: the dialect switch is never set.
#include <QString>

namespace core {

QString SqlCaseExpr(QString& expression);  // removes [ and ] from the caller's text too
QString SqlIfNull(const QString& expression, short number, const QString& text);
// Backslash doubled, comma to dash, apostrophe to blank; the caller's text is replaced as well.
QString SqlRemoveSpecailCharacters(QString& text);

}  // namespace core
