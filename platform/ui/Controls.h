#pragma once
// The small controls of the entry forms and the helpers that give them the old controls' semantics:
// the styled button, a text box with MaxLength/Locked, the date box standing for the date picker,
// list selection by text (ListIndex: -1 is no choice), check box values 0/1, control-array names,
// centring a form and its content frame, and scrolling a grid or list one line down.
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <QVariant>

class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidget;

namespace ui {

struct Scheme;

// ---- Texts taken from controls --------------------------------------------------------------
// A text the program takes from a control is never a null string: a list with no choice, an empty
// label or an empty grid cell gives "", as the old controls' texts did. A statement binds a null
// string as NULL, so "" is what keeps such a text an empty text in the rows it writes or compares.
inline QString TextOrEmpty(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }
QString LabelText(const QLabel* l);  // "" for a label that shows nothing

// ---- Control arrays -------------------------------------------------------------------------
// A member of a control array is named "<array>(<index>)", e.g. "AMButton(1)", and carries its index
// in the property "Index".
QString arrayName(const QString& array, int index);
int arrayIndex(const QObject* member);  // -1 when the object is no array member

// ---- Buttons --------------------------------------------------------------------------------
// The button control of the forms. SetScheme (Scheme.h) styles every AMButton of a form; plain
// QPushButtons stay as they are.
class AMButton : public QPushButton {
    Q_OBJECT
public:
    explicit AMButton(const QString& caption = QString(), QWidget* parent = nullptr);
    void applyScheme(const Scheme& s);  // back and caption colours (the same under the mouse), hand pointer
};

// ---- Text box -------------------------------------------------------------------------------
// A one-line text box with the old property names. MaxLength 0 means no limit; Locked keeps the
// text readable and selectable but not typed into. Change fires on every change of the text, also
// when the program sets it (the old Change event did the same).
//
// A plain box (echo mode Normal) that is not on screen lays out no text: while it is hidden it
// echoes nothing (NoEcho), and takes its echo back, laying its text out once, when it shows or is
// painted (a grab of a form never shown). Its text, signals and everything else stay as they are.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    int MaxLength() const;
    void setMaxLength(int n);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }
signals:
    void Change();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void setOffScreen(bool off);
    bool offScreen_ = false;  // the box echoes nothing until it shows
};

// A box that must show the whole of its longest value (a stored time "yyyy-mm-dd hh:mm:ss"): never
// narrower than that text needs in the box's font, whatever its layout or a width limit would allow.
void fitWidest(QLineEdit* box, const QString& widest);
// The text of the box does not fit the part of it in sight (the box shows it cut, or scrolled).
bool textCutOff(const QLineEdit* box);

// ---- Date box -------------------------------------------------------------------------------
// Stands for the date picker. Value() is the date together with the time of day it was given (the
// display shows the date only unless the format has time sections); the time is kept when the user
// changes the date. With CheckBox on the box may be empty: Value() is then a null QVariant. An empty
// box shows nothing; clicking into it or typing a digit or an arrow key fills in today, Delete or
// Backspace on a fully selected box empties it.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    QVariant Value() const;              // QDateTime, or null while empty
    void setValue(const QVariant& v);    // QDate, QDateTime, a date text (workstation or ISO) or null
    QDateTime dateTimeValue() const;     // invalid while empty
    bool isEmpty() const;
    void setEmpty();                     // only with CheckBox on; otherwise throws (invalid property value)

    bool CheckBox() const { return checkBox_; }
    void setCheckBox(bool on);

    // The display format in the picker's letters (d dd ddd dddd M MM MMM MMMM yy yyyy h hh H HH m mm
    // s ss tt); "dd/MM/yyyy" unless set.
    QString CustomFormat() const { return customFormat_; }
    void setCustomFormat(const QString& fmt);

    void stepBy(int steps) override;  // the arrows: on an empty box they fill in today

signals:
    void Change();  // the value changed, by the user or the program (to empty included)

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void fillToday();
    void setDisplayEmpty(bool empty);
    QDate emptyMark() const;
    QTime time_;
    bool checkBox_ = false;
    bool empty_ = false;
    bool quiet_ = false;
    QString customFormat_;
};

// ---- Lists ----------------------------------------------------------------------------------
// Pick-only and editable combo boxes and list boxes. The comparisons of texts ignore case by default,
// as the old lists found their entries.
//
// AddItems puts the entries in at once, each with its item data (Qt::UserRole) where `data` gives a
// valid one: the list and its model hear of one insertion, not of one entry and one item data at a
// time. An empty list takes its first entry as current as single additions did (that choice and its
// change signal once).
void AddItems(QComboBox* c, const QStringList& items, const QVariantList& data = {});
int FindItem(const QComboBox* c, const QString& text, bool matchCase = false);  // -1 when absent
int ListIndex(const QComboBox* c);                                              // -1: no choice
void setListIndex(QComboBox* c, int index);  // -1 clears the choice; other values out of range throw
// Putting a text into a list: a pick-only list selects the entry of that text and, when there is
// none, stays as it was (returns false); an editable list shows the text and selects the entry of
// that text if there is one (no choice otherwise).
bool SelectText(QComboBox* c, const QString& text);
// The shown text: "" (never a null string) with no choice in a pick-only list or nothing typed.
QString ComboText(const QComboBox* c);
// The program setting a list's text where a text that is no entry must not leave the old choice
// standing: a pick-only list selects the entry of that text (true) or is left with no choice
// (false); an editable list behaves as SelectText.
bool SetComboText(QComboBox* c, const QString& text);
// A stored text that a pick-only list shows though it may be no entry of it (a name disabled since
// it was stored), so that what was stored can be written back as it stands: the entry of that text
// is chosen when there is one (as SelectText); otherwise the text becomes an entry of its own, last,
// marked as the stored one, and is chosen. An empty text leaves no choice. The user's picking is
// unchanged.
void ShowStoredText(QComboBox* c, const QString& text);
// Takes out the entries ShowStoredText added, leaving the list's own; a choice of one goes with it.
void DropStoredTexts(QComboBox* c);
// Sorts the entries alphabetically without regard to case, as a sorted list shows them; each entry
// keeps its item data and the chosen entry stays chosen. Fires no change.
void SortItems(QComboBox* c);

void AddItems(QListWidget* l, const QStringList& items, const QVariantList& data = {});
int FindItem(const QListWidget* l, const QString& text, bool matchCase = false);
int ListIndex(const QListWidget* l);
void setListIndex(QListWidget* l, int index);

// ---- Check boxes ----------------------------------------------------------------------------
int CheckValue(const QAbstractButton* b);  // 0 unticked, 1 ticked, 2 greyed (tristate check boxes)
void setCheckValue(QAbstractButton* b, int value);  // values other than 0, 1, 2 throw

// ---- Option buttons -------------------------------------------------------------------------
// Option buttons stay one group (auto-exclusive by their parent, or in an exclusive QButtonGroup), so a
// click on the one that is on leaves it on and a click on another moves the choice, as the old option
// buttons did. clearOptions switches every one of them off (no choice yet), which a group otherwise
// refuses, and leaves them a group; like setting an option's value to False it runs no handler.
void clearOptions(const QList<QAbstractButton*>& options);

// ---- Layout helpers -------------------------------------------------------------------------
// CenterForm: a window that is not maximised is put in the middle of its screen (an MDI child in the
// middle of its area); `frame`, when given, in the middle of its parent. Either part is skipped where
// it cannot move (a maximised form stays where it is). Sizes larger than the room give position 0.
void centerForm(QWidget* form, QWidget* frame = nullptr);
// ScrollDown: scrolls a grid, list or any scroll area one line down.
void scrollLineDown(QWidget* w);
// A window of its own opens at the size its contents need (`need`, the window's own size hint when
// empty), within the room of its screen less the window's frame, in the middle of that room.
void fitWindow(QWidget* window, QSize need = QSize());

}  // namespace ui
