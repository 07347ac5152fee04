#pragma once
// Date conversions of the old language run time: IsDate, CDate and date patterns, read and shown in
// the workstation's short date format (a setting, "dd/MM/yyyy" unless set).
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/runtime/Error.h"

namespace rt {

// The workstation's short date format as a Qt pattern; IsDate/CDate read typed dates with it.
void setWorkstationDateFormat(const QString& qtPattern);
QString workstationDateFormat();

bool IsDate(const QVariant& value);       // a date, or a text in the workstation's or ISO format
QDateTime CDate(const QVariant& value);   // throws RuntimeError 13 when not a date

// A date in a date pattern of Format (see Text.h) or a named date format.
QString FormatDate(const QDateTime& value, const QString& pattern);

}  // namespace rt
