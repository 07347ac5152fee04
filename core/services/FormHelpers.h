#pragma once
// Small helpers of the forms: the period test, digits, backgrounds, date boxes, the version, text
// selection, the accounts finder hand-over, the discount switch and split, placement, scrolling and
// the pause between printed copies.
#include <QList>
#include <QString>
#include <utility>
#include <QVariant>
#include <QVariantList>

class QWidget;

class QLineEdit;

namespace core {

// Each named text box of the form takes no more than its column of the table holds (the widths read
// from the server once per table, as every save is held to them). A box whose column has no limit,
// or a width that cannot be read, is left as it is: the save still refuses an over-long text.
void LimitToColumns(QWidget* form, const QString& table, const QList<std::pair<QString, QString>>& boxColumns);

// 1 when the date lies in PeriodFrom..PeriodTo, else 0 (no message; the caller shows its own).
short ChkDateInPeriod(const QVariant& d);
QString KeepDigits(const QString& text);
void SetWhiteBack(QWidget* form, QWidget* frame);
// Today and now in the named date box, shown "dd-MMM-yyyy".
void SetDatePicker(QWidget* form, const QString& controlName);
// major.minor.revision of the program, without leading zeros.
QString FndVersion();
void SelAllText(QWidget* textBox);
// Each time the box gets the focus its whole text is selected, so the next key replaces it.
void SelAllOnFocus(QLineEdit* box);
// Hands the chosen account to the open accounts voucher entry (AcEntryForm), hides Ac_Fnd_Party.
void PutAcInVcEntry(const QString& mainId, const QString& controlId, const QString& subId, const QString& mainDesc,
                    const QString& controlDesc, const QString& subDesc);
// Reloads DiscForAllValue from the TempDiscForAll switch of mislenousN.
void FndDiscForAll();

// Centres the form on the screen (in its MDI area when it is a child window) and the frame in the
// form; a form that cannot be moved (maximised) stays where it is. Never fails.
void CenterForm(QWidget* form, QWidget* frame);
// One line down in a grid or list.
void ScrollDown(QWidget* control);
// amount / count rounded to 2 places, halves to even; 0 after a message when it cannot be split.
double SplitDiscount(short amount, short count);
// A pause too short to notice, between two printed copies.
void WaitLoop();

}  // namespace core
