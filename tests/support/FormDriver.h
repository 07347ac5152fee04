#pragma once
// Drives a form the way a user does and reads what it shows, for the tests, reaching every control by
// its objectName only (never through a form's members). `root` is the form (or any widget above the
// control); the form itself answers to its own objectName.
//
// Acting (a control that is missing, hidden, disabled or of the wrong kind is an error,
// std::runtime_error naming the control, since a user could not use it either):
//   type(root, name, text)        replaces the text of a text box, editable list, multi-line or date box
//   press / pressEnter / pressEsc  a key in a control, which gets the focus first
//   click(root, name)             a push button, check box or option button
//   tick(root, name, on)          a check box to that state
//   pick(root, name, entry)       the entry of that text (case ignored) in a list
//   clickRow / dblClickRow(root, grid, row), dblClickCell(root, grid, row, col),
//   dblClickEmpty(root, grid)     the mouse on a grid
//   keys(root, name, text)        characters one key at a time (a grid's own key handling)
//   clickOn(root, name)           the mouse on any control
//
// Reading (a missing control is an error; hidden and disabled ones can be read):
//   text(root, name)              what a text box, list, label, button or date box shows
//   items(root, name)             the entries of a list (combo box or list box), in order
//   enabled / shown / checked(root, name)   shown: it would be seen with its window (nothing above it hidden)
//   backColour / foreColour(root, name)     the colours it is painted in (for a text box or list its
//                                 editing area and text, for a button its face and caption, else its
//                                 background and text)
//   cell(root, grid, row, col)    a grid cell's text; row 0 is the heading row, data rows start at 1
//   rows(root, grid)              the grid's rows with the heading row, as Rows(): 1 for an empty list
//   rowTexts(root, grid, row)     every cell of a row, hidden columns included
//   cellBackColour(root, grid, row, col)
//   state(root, name, property)   a state a form or object shows by name (its Qt property), as
//                                 state(&form, "Form1", "LineCount")
//   cutTexts(root)                the text boxes in sight whose value the box shows cut ("name "text"")
// For anything else, need<T>(root, name) gives the control itself (grid(root, name) a grid); it
// finds any named object of the form, as a counter's "VoucherLines".
//
//   using namespace ui::drive;
//   type(&form, "txtDName", "Malaria");
//   click(&form, "cmdSAVE");
//   pick(&form, "CmbSrvType", "LABORATORY");
//   EXPECT_EQ(cell(&form, "FGrid", 1, 2), "Malaria");
//   dblClickRow(&form, "FGrid", 1);
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QVariant>
#include <stdexcept>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"

namespace ui::drive {

[[noreturn]] inline void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// The control named `name` under root (root itself when it has that name), or nullptr.
template <class T = QWidget>
T* find(QWidget* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name)
        if (auto* self = qobject_cast<T*>(root)) return self;
    return root->findChild<T*>(name);
}

// As find, but a missing control is an error.
template <class T = QWidget>
T* need(QWidget* root, const QString& name) {
    T* w = find<T>(root, name);
    if (!w) {
        if (find<QWidget>(root, name)) fail(QStringLiteral("control %1 is not of the expected kind").arg(name));
        fail(QStringLiteral("no control named %1").arg(name));
    }
    return w;
}

// A control a user can reach: shown (when its form is shown) and enabled.
inline void requireUsable(QWidget* w, const QString& name) {
    if (w->window()->isVisible() && !w->isVisible()) fail(QStringLiteral("control %1 is hidden").arg(name));
    if (!w->isEnabled()) fail(QStringLiteral("control %1 is disabled").arg(name));
}

inline void sendKey(QWidget* w, int key, const QString& text = QString(),
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

inline void focus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

// Replaces the text of a text box, editable list, multi-line box or date box as typing would: the
// control gets the focus, its text is selected and the new text typed over it (a typed change fires
// the same signals as a user's). A locked (read-only) box cannot be typed into.
inline void type(QWidget* root, const QString& name, const QString& text) {
    QWidget* w = need<QWidget>(root, name);
    requireUsable(w, name);
    focus(w);
    if (auto* d = qobject_cast<DateBox*>(w)) {
        d->setValue(text.isEmpty() ? QVariant() : QVariant(text));
        return;
    }
    QLineEdit* le = qobject_cast<QLineEdit*>(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (!c->isEditable()) fail(QStringLiteral("list %1 takes no typing; pick an entry").arg(name));
        le = c->lineEdit();
    }
    if (le) {
        if (le->isReadOnly()) fail(QStringLiteral("text box %1 is locked").arg(name));
        le->selectAll();
        if (text.isEmpty()) le->del();
        else le->insert(text);
        return;
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        if (p->isReadOnly()) fail(QStringLiteral("text box %1 is locked").arg(name));
        p->selectAll();
        p->insertPlainText(text);
        return;
    }
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        if (t->isReadOnly()) fail(QStringLiteral("text box %1 is locked").arg(name));
        t->selectAll();
        t->insertPlainText(text);
        return;
    }
    fail(QStringLiteral("control %1 takes no text").arg(name));
}

// Presses a key in a control (it gets the focus first), e.g. Qt::Key_Return.
inline void press(QWidget* root, const QString& name, int key) {
    QWidget* w = need<QWidget>(root, name);
    focus(w);
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape) text = QString(QChar(27));
    sendKey(w, key, text);
}
inline void pressEnter(QWidget* root, const QString& name) { press(root, name, Qt::Key_Return); }
inline void pressEsc(QWidget* root, const QString& name) { press(root, name, Qt::Key_Escape); }

// Clicks a button (push button, check box, option button).
inline void click(QWidget* root, const QString& name) {
    auto* b = need<QAbstractButton>(root, name);
    requireUsable(b, name);
    b->click();
}

// Picks the entry of that text (case ignored) in a list; an absent entry is an error.
inline void pick(QWidget* root, const QString& name, const QString& text) {
    QWidget* w = need<QWidget>(root, name);
    requireUsable(w, name);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        const int i = FindItem(c, text);
        if (i < 0) fail(QStringLiteral("list %1 has no entry %2").arg(name, text));
        focus(c);
        c->setCurrentIndex(i);
        emit c->activated(i);  // a user's pick, as the old Click event
        emit c->textActivated(c->itemText(i));
        return;
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        const int i = FindItem(l, text);
        if (i < 0) fail(QStringLiteral("list %1 has no entry %2").arg(name, text));
        focus(l);
        l->setCurrentRow(i);
        emit l->itemClicked(l->item(i));
        return;
    }
    fail(QStringLiteral("control %1 is no list").arg(name));
}

// Ticks or unticks a check box by clicking it when needed.
inline void tick(QWidget* root, const QString& name, bool on = true) {
    auto* b = need<QAbstractButton>(root, name);
    requireUsable(b, name);
    if (b->isChecked() != on) b->click();
}

// The text a control shows: text boxes, lists, labels, buttons, date boxes (workstation format).
inline QString text(QWidget* root, const QString& name) {
    QWidget* w = need<QWidget>(root, name);
    if (auto* le = qobject_cast<QLineEdit*>(w)) return le->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return ComboText(c);
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* d = qobject_cast<QDateTimeEdit*>(w)) return d->text();
    const QVariant v = w->property("text");
    return v.isValid() ? v.toString() : QString();
}

// The entries of a list box or a combo box, in order.
inline QStringList items(QWidget* root, const QString& name) {
    QWidget* w = need<QWidget>(root, name);
    QStringList out;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    fail(QStringLiteral("control %1 is no list").arg(name));
}

// A state shown by name: the Qt property of that name of the control or object; an unknown one is an
// error.
inline QVariant state(QWidget* root, const QString& name, const char* property) {
    QObject* o = need<QObject>(root, name);
    const QVariant v = o->property(property);
    if (!v.isValid()) fail(QStringLiteral("%1 shows no %2").arg(name, QString::fromLatin1(property)));
    return v;
}

inline bool enabled(QWidget* root, const QString& name) { return need<QWidget>(root, name)->isEnabled(); }

// Seen when its window is: neither it nor anything between it and its window is hidden.
inline bool shown(QWidget* root, const QString& name) {
    QWidget* w = need<QWidget>(root, name);
    return w->isVisibleTo(w->window());
}

inline bool checked(QWidget* root, const QString& name) { return need<QAbstractButton>(root, name)->isChecked(); }

// The text boxes (of lists too) seen with the form whose value does not fit the box.
inline QStringList cutTexts(QWidget* root) {
    QStringList cut;
    for (QLineEdit* e : root->findChildren<QLineEdit*>())
        if (e->isVisibleTo(root->window()) && !e->text().isEmpty() && textCutOff(e))
            cut << e->objectName() + " \"" + e->text() + "\"";
    return cut;
}

namespace detail {
inline bool isTextEntry(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QTextEdit*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<QAbstractSpinBox*>(w);
}
}  // namespace detail

inline QColor backColour(QWidget* root, const QString& name) {
    QWidget* w = need<QWidget>(root, name);
    if (detail::isTextEntry(w)) return w->palette().color(QPalette::Base);
    if (qobject_cast<QAbstractButton*>(w)) return w->palette().color(QPalette::Button);
    return w->palette().color(QPalette::Window);
}

inline QColor foreColour(QWidget* root, const QString& name) {
    QWidget* w = need<QWidget>(root, name);
    if (detail::isTextEntry(w)) return w->palette().color(QPalette::Text);
    if (qobject_cast<QAbstractButton*>(w)) return w->palette().color(QPalette::ButtonText);
    return w->palette().color(QPalette::WindowText);
}

// ---- grids ----

namespace detail {
inline QPoint cellCentre(FlexGrid* g, int row, int col = -1) {
    if (row < g->FixedRows() || row >= g->Rows()) fail(QStringLiteral("grid %1 has no row %2").arg(g->objectName()).arg(row));
    if (col < 0) {
        col = 0;
        while (col < g->Cols() && g->isColumnHidden(col)) ++col;
    } else if (col < g->Cols() && g->isColumnHidden(col)) {
        fail(QStringLiteral("column %1 of grid %2 is hidden").arg(col).arg(g->objectName()));
    }
    if (col >= g->Cols()) fail(QStringLiteral("grid %1 shows no column").arg(g->objectName()));
    const QModelIndex idx = g->model()->index(row - g->FixedRows(), col);
    g->scrollTo(idx);
    return g->visualRect(idx).center();
}
inline void mouse(QWidget* w, QEvent::Type type, QPoint pos) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}  // namespace detail

// Clicks a data row of a grid with the mouse (the grid must be shown).
inline void clickRow(FlexGrid* g, int row) {
    if (!g->isVisible()) fail(QStringLiteral("grid %1 is not shown").arg(g->objectName()));
    const QPoint p = detail::cellCentre(g, row);
    detail::mouse(g->viewport(), QEvent::MouseButtonPress, p);
    detail::mouse(g->viewport(), QEvent::MouseButtonRelease, p);
}

// Clicks one cell of a data row with the mouse (the grid must be shown, the column not hidden).
inline void clickCell(FlexGrid* g, int row, int col) {
    if (!g->isVisible()) fail(QStringLiteral("grid %1 is not shown").arg(g->objectName()));
    if (row < g->FixedRows() || row >= g->Rows() || col < 0 || col >= g->Cols() || g->isColumnHidden(col))
        fail(QStringLiteral("grid %1 shows no cell %2, %3").arg(g->objectName()).arg(row).arg(col));
    const QModelIndex idx = g->model()->index(row - g->FixedRows(), col);
    g->scrollTo(idx);
    const QPoint p = g->visualRect(idx).center();
    detail::mouse(g->viewport(), QEvent::MouseButtonPress, p);
    detail::mouse(g->viewport(), QEvent::MouseButtonRelease, p);
}

// Double-clicks a data row of a grid with the mouse (the grid must be shown).
inline void dblClickRow(FlexGrid* g, int row) {
    clickRow(g, row);
    const QPoint p = detail::cellCentre(g, row);
    detail::mouse(g->viewport(), QEvent::MouseButtonDblClick, p);
    detail::mouse(g->viewport(), QEvent::MouseButtonRelease, p);
}

// Double-clicks one cell of a data row (the column must be shown).
inline void dblClickCell(FlexGrid* g, int row, int col) {
    if (!g->isVisible()) fail(QStringLiteral("grid %1 is not shown").arg(g->objectName()));
    const QPoint p = detail::cellCentre(g, row, col);
    detail::mouse(g->viewport(), QEvent::MouseButtonPress, p);
    detail::mouse(g->viewport(), QEvent::MouseButtonRelease, p);
    detail::mouse(g->viewport(), QEvent::MouseButtonDblClick, p);
    detail::mouse(g->viewport(), QEvent::MouseButtonRelease, p);
}

// Double-clicks the grid's empty area below its rows (or anywhere when it has no row).
inline void dblClickEmpty(FlexGrid* g) {
    if (!g->isVisible()) fail(QStringLiteral("grid %1 is not shown").arg(g->objectName()));
    const QPoint p(2, g->viewport()->height() - 2);
    detail::mouse(g->viewport(), QEvent::MouseButtonPress, p);
    detail::mouse(g->viewport(), QEvent::MouseButtonRelease, p);
    detail::mouse(g->viewport(), QEvent::MouseButtonDblClick, p);
    detail::mouse(g->viewport(), QEvent::MouseButtonRelease, p);
}

// ---- grids by name ----

inline FlexGrid* grid(QWidget* root, const QString& name) { return need<FlexGrid>(root, name); }

namespace detail {
inline void checkCell(FlexGrid* g, int row, int col) {
    if (row < 0 || row >= g->Rows()) fail(QStringLiteral("grid %1 has no row %2").arg(g->objectName()).arg(row));
    if (col < 0 || col >= g->Cols()) fail(QStringLiteral("grid %1 has no column %2").arg(g->objectName()).arg(col));
}
}  // namespace detail

inline QString cell(QWidget* root, const QString& gridName, int row, int col) {
    FlexGrid* g = grid(root, gridName);
    detail::checkCell(g, row, col);
    return g->TextMatrix(row, col);
}

inline int rows(QWidget* root, const QString& gridName) { return grid(root, gridName)->Rows(); }

inline QStringList rowTexts(QWidget* root, const QString& gridName, int row) {
    FlexGrid* g = grid(root, gridName);
    detail::checkCell(g, row, 0);
    QStringList out;
    for (int c = 0; c < g->Cols(); ++c) out << g->TextMatrix(row, c);
    return out;
}

inline QColor cellBackColour(QWidget* root, const QString& gridName, int row, int col) {
    FlexGrid* g = grid(root, gridName);
    detail::checkCell(g, row, col);
    return g->CellBackColor(row, col);
}

inline void clickRow(QWidget* root, const QString& gridName, int row) { clickRow(grid(root, gridName), row); }
inline void dblClickRow(QWidget* root, const QString& gridName, int row) { dblClickRow(grid(root, gridName), row); }
inline void dblClickEmpty(QWidget* root, const QString& gridName) { dblClickEmpty(grid(root, gridName)); }
inline void dblClickCell(QWidget* root, const QString& gridName, int row, int col) {
    dblClickCell(grid(root, gridName), row, col);
}

// Types characters into a control one key at a time (it gets the focus first), as keys reach it:
// for a grid's own key handling, where type() would replace a text.
inline void keys(QWidget* root, const QString& name, const QString& text) {
    QWidget* w = need<QWidget>(root, name);
    focus(w);
    for (QChar ch : text) {
        const int key = ch == ' ' ? int(Qt::Key_Space) : ch.isDigit() ? int(Qt::Key_0) + ch.digitValue() : int(ch.toUpper().unicode());
        sendKey(w, key, QString(ch));
    }
}

// A mouse click on any control (a text box that reacts to being clicked, say).
inline void clickOn(QWidget* root, const QString& name) {
    QWidget* w = need<QWidget>(root, name);
    requireUsable(w, name);
    const QPoint p = w->rect().center();
    detail::mouse(w, QEvent::MouseButtonPress, p);
    detail::mouse(w, QEvent::MouseButtonRelease, p);
}

}  // namespace ui::drive
