#pragma once
// The statements of the application entry: serials, the already-entered test, the save of an
// application with its qualification lines, the look-ups and the exclusion of a corrected row. All run
// on core::MainConn with bound values; failures are raised as rt::RuntimeError for the form's handler.
#include <QList>
#include <QString>
#include <optional>

#include "college/ApplicationRecords.h"

namespace college {

// The highest serial of any row, -1 when the table is empty.
double MaxApplicationSerial();
// Whether an included row (IncList = 1) carries that form number.
bool FormEntered(qint64 frmNo);
// The application row and one row per line (FormID its serial) in one transaction: all or nothing. A
// serial taken meanwhile by another desk is refused by the table's key with the server's message.
void SaveApplication(const Application& app, const QList<QualificationLine>& lines);

// ---- look-ups ----
// The included row (IncList other than 0) of that serial; none for a serial that is not a whole number.
std::optional<StoredApplication> IncludedApplication(const QString& serial);
// The stored lines of that application in their saved order, numbered 1..n.
QList<QualificationLine> ApplicationLines(const QString& serial);
// The newest serial carrying the form number, included or not; -1 when none (or no whole number).
double NewestSerialOfForm(const QString& frmNo);
// The included serial just below (-1 when none) or just above (0 when none) a whole number; the last
// or the first included serial.
double PreviousIncludedSerial(qint64 serial);
double NextIncludedSerial(qint64 serial);
double LastIncludedSerial();
double FirstIncludedSerial();

// ---- correction ----
// Excludes the row from the merit list with the reason, the user and the time, in one statement.
void ExcludeApplication(qint64 serial, const QString& reason, const QString& user, const QString& when);

}  // namespace college
