#pragma once
// Number conversions of the old language run time, with the same results: Val, IsNumeric, CDbl,
// CInt, CLng, and Round with halves to even.
#include <QString>
#include <QVariant>

#include "platform/runtime/Error.h"

namespace rt {

double Val(const QString& text);          // leading number of a text, 0 when none; blanks ignored
bool IsNumeric(const QVariant& value);    // a number, or a text that reads whole as a number
double CDbl(const QVariant& value);       // throws 13 when not numeric (empty text too), 94 on NULL
int CInt(const QVariant& value);          // rounds halves to even; throws 6 outside -32768..32767
qint32 CLng(const QVariant& value);       // rounds halves to even; throws 6 outside the 32-bit range
double Round(double value, int digits = 0);  // halves to the even digit, as the old run time
// QString::number(value, 'g', 15), a whole number of up to 15 digits written without the long way round.
QString Digits15(double value);
// The value rounded to 15 significant digits: the number its text above reads back as. An amount
// computed from typed figures is stored so, as the form shows it: 0.1 * 3 is 0.3, not
// 0.30000000000000004, and a sum over the column carries no such noise.
double Rounded15(double value);

}  // namespace rt
