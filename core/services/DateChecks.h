#pragma once
// Date texts and checks of the forms: the date-time text, a date box, the current time and the
// financial period.
#include <QString>
#include <QVariant>

class QWidget;

namespace core {

// "dd-mmm-yy hh:mm:ss" of a date or date-time.
QString FmtDateTime(const QVariant& value);
// Writes the text as "yyyy-mm-dd hh:mm:ss" into the named control when it is a date, else empties
// the control; returns empty when a date, 0 otherwise.
QVariant FormatDateBox(const QString& text, QWidget* form, const QString& controlName);
// Repairs a CurDateTime left at the epoch (after a message); always 1.
short ChkCurrentTime();
// 1 when the date lies in PeriodFrom..PeriodTo (both included); else a message and 0. 0 without a
// message when the test itself fails.
short ChkPeriodDate(const QVariant& d);

}  // namespace core
