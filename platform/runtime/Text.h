#pragma once
// Values as text, as the old language run time gave them: CStr, Format with its patterns, and the
// text helpers with the old names and 1-based positions.
#include <QString>
#include <QVariant>

#include "platform/runtime/Error.h"

namespace rt {

QString CStr(const QVariant& value);      // numbers without trailing zeros, dates as the workstation shows them

// Format(value, pattern): date patterns (yyyy yy mmmm mmm mm m dd d hh h nn ss AM/PM, "mm" after an
// hour or before seconds is minutes), number patterns ("0", "00", "000000", "0.00", "#,##0.00", "#.##"),
// named formats ("General Number", "Fixed", "Standard", "Short Date", "Long Date"), and a plain
// text pass-through for anything else.
QString Format(const QVariant& value, const QString& pattern = QString());

QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start, int length = -1);
int InStr(const QString& haystack, const QString& needle);           // 1-based, 0 when absent
int InStr(int start, const QString& haystack, const QString& needle);
QString Trim(const QString& s);   // blanks only, as the old Trim
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString Space(int n);

}  // namespace rt
