#pragma once
// Small pieces the store document forms share: a handler when a control loses the focus, the date
// boxes rewritten through the server's clock, and numbers read from the texts of boxes and cells.
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace ui {
class FormBase;
}

namespace stores {

// fn runs (under the form's guard) each time w loses the focus.
void onLeave(ui::FormBase* form, QWidget* w, std::function<void()> fn);
// The widest stored time a date box shows whole.
inline const QString kStoredTimeSample = QStringLiteral("0000-00-00 00:00:00");
// The date box is rewritten through FndServerTime when it is left: a date becomes
// "yyyy-mm-dd hh:mm:ss", an empty box the server's time, any other text stays. It is wide enough for it.
void serverDateOnLeave(ui::FormBase* form, QLineEdit* box);
// The number a cell or box holds, bound as such; NULL for an empty text, and for one that is no
// typed number (a grouped "1,000" or a decimal-comma "1,5" included: never another number).
QVariant boundNumber(const QString& text);
// A number typed as a key (a document, demand or batch number): the whole number it is; nothing
// for an empty box or any other text ("1,000", "1,5", "2.5"), which then names no row at all, never
// the row of its leading digits.
std::optional<qlonglong> typedKey(const QString& text);
// True after the refusal naming the box (caption) when the text typed into it to find or step from a
// document, a demand or a batch is no whole number ("1,5", "2x"); an empty box is no refusal.
bool keyRefused(const QString& text, QLineEdit* box, const QString& caption);
// The serial a document is written under. A replaced document keeps the one its box shows, which may
// have been typed over: a whole number, else refused naming the box (caption) and nothing comes back.
// A new one takes the serial the form proposed into the box.
std::optional<qlonglong> documentSerial(QLineEdit* box, const QString& caption, bool replacing);
// A text box of the form by its name; a locked one is read only and takes no focus.
QLineEdit* textBox(QWidget* parent, const char* name, bool locked = false, int minWidth = 0);
// fn runs when the list's text changes, typed, picked or set by the program; a pick of the text it
// already shows (an editable list reports one as it loses the focus) changes nothing.
void onListChange(QComboBox* list, QObject* context, std::function<void()> fn);
// A list of the form by its name that also takes typing; a typed text stays as typed (it is not
// replaced by an entry that differs only in letter case when the list loses the focus).
QComboBox* editableList(QWidget* parent, const char* name, int minWidth = 220);
// Each control under its caption, in rows `row` and `row` + 1 of g from column 0; the next free column.
int labelledRow(QWidget* parent, QGridLayout* g, int row, std::initializer_list<std::pair<const char*, QWidget*>> controls);
// A pick list of the form by its name.
QComboBox* pickList(QWidget* parent, const char* name, int minWidth = 220);
// Chooses the entry of that text (letter case ignored); a text the list no longer offers (its row
// disabled since) is shown as an entry of its own, so a stored name is shown and kept, never another.
void showStoredEntry(QComboBox* list, const QString& text);
// Removes the entries showStoredEntry added.
void dropStoredEntries(QComboBox* list);
// A button of the form by its name, added to a row of buttons.
QPushButton* rowButton(QWidget* parent, QHBoxLayout* row, const char* name, const QString& caption);
// The form's background red: the login may only view.
void paintViewOnly(QWidget* form);
// A computed number as plain decimal text, unrounded.
QString plainNumber(double d);
// A column's value as text, empty for NULL.
QString cellText(const QVariant& v);
// A plain decimal number ("12", "-3.5"), which a number column takes exactly.
bool isPlainNumber(const QString& text);

}  // namespace stores
