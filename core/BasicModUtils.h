#pragma once
// Small shared helpers of BasicMod: form centring, date and time texts, the rights check boxes of
// the login administration, the drive serial, grid scrolling, the discount split, the period test,
// temporary files and a short pause.
#include <QDate>
#include <QString>
#include <QVariant>

class QWidget;

namespace core {

// Centres the form on the screen (in its MDI area when it is a child window) and the frame in the
// form; a form that cannot be moved (maximised) stays where it is. Never fails.
void CenterForm(QWidget* form, QWidget* frame);
// "dd-mmm-yy hh:mm:ss" of a date or date-time.
QString FmtDateTime(const QVariant& value);
// Ticks every check box of the form whose caption is a rights row's DisplayMnu for the login.
// Errors are ignored; nothing is ticked when the read fails.
QVariant TickLoginRights(const QString& login, QWidget* form);
// Ticks every check box of the form whose caption equals caption exactly.
QVariant TickRightCheckBox(const QString& caption, QWidget* form);
// The serial number of a drive as upper-case hex without leading zeros. Drives are mapped to
// folders: "D" is the export folder of the site settings, every other letter the root "/".
// Raises when the serial cannot be read.
QString FndDriveSerial(const QString& drive);
QString DriveFolder(const QString& drive);
// Writes the text as "yyyy-mm-dd hh:mm:ss" into the named control when it is a date, else empties
// the control; returns empty when a date, 0 otherwise.
QVariant FormatDateBox(const QString& text, QWidget* form, const QString& controlName);
// Repairs a CurDateTime left at the epoch (after a message); always 1.
short ChkCurrentTime();
// One line down in a grid or list.
void ScrollDown(QWidget* control);
// amount / count rounded to 2 places, halves to even; 0 after a message when it cannot be split.
double SplitDiscount(short amount, short count);
// 1 when the date lies in PeriodFrom..PeriodTo (both included); else a message and 0. 0 without a
// message when the test itself fails.
short ChkPeriodDate(const QVariant& d);
// Deletes the *.tmp files of the program folder (not its sub-folders); errors end it silently.
void PurgeTempFiles();
// A pause too short to notice, between two printed copies.
void WaitLoop();

}  // namespace core
