#pragma once
// Conversions and text functions of the old language run time that the forms rely on, with the same
// results: Val, IsNumeric, IsDate, CDate, CDbl, CInt, CLng, Format with its patterns, Round with halves
// to even, and the workstation's date format (a setting, "dd/MM/yyyy" unless set).
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/runtime/Error.h"

namespace rt {

// The workstation's short date format as a Qt pattern; IsDate/CDate read typed dates with it.
void setWorkstationDateFormat(const QString& qtPattern);
QString workstationDateFormat();

double Val(const QString& text);          // leading number of a text, 0 when none; blanks ignored
bool IsNumeric(const QVariant& value);    // a number, or a text that reads whole as a number
bool IsDate(const QVariant& value);       // a date, or a text in the workstation's or ISO format
QDateTime CDate(const QVariant& value);   // throws RuntimeError 13 when not a date
double CDbl(const QVariant& value);       // throws 13 when not numeric (empty text too), 94 on NULL
int CInt(const QVariant& value);          // rounds halves to even; throws 6 outside -32768..32767
qint32 CLng(const QVariant& value);       // rounds halves to even; throws 6 outside the 32-bit range
QString CStr(const QVariant& value);      // numbers without trailing zeros, dates as the workstation shows them
double Round(double value, int digits = 0);  // halves to the even digit, as the old run time

// Format(value, pattern): date patterns (yyyy yy mmmm mmm mm m dd d hh h nn ss AM/PM, "mm" after an
// hour or before seconds is minutes), number patterns ("0", "00", "000000", "0.00", "#,##0.00", "#.##"),
// named formats ("General Number", "Fixed", "Standard", "Short Date", "Long Date"), and a plain
// text pass-through for anything else.
QString Format(const QVariant& value, const QString& pattern = QString());
QString FormatDate(const QDateTime& value, const QString& pattern);

// Text helpers with the old names and 1-based positions.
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
