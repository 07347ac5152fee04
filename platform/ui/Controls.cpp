#include "platform/ui/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStandardItemModel>
#include <algorithm>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Scheme.h"

namespace ui {

namespace {
constexpr int kInvalidPropertyValue = 380;

[[noreturn]] void invalidValue() {
    throw rt::RuntimeError(kInvalidPropertyValue, QStringLiteral("Invalid property value"));
}
}  // namespace

// ---- Texts taken from controls --------------------------------------------------------------

QString LabelText(const QLabel* l) { return TextOrEmpty(l->text()); }

// ---- Control arrays -------------------------------------------------------------------------

QString arrayName(const QString& array, int index) {
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

int arrayIndex(const QObject* member) {
    if (!member) return -1;
    const QVariant v = member->property("Index");
    return v.isValid() ? v.toInt() : -1;
}

// ---- Buttons --------------------------------------------------------------------------------

AMButton::AMButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void AMButton::applyScheme(const Scheme& s) {
    const QString back = s.buttonBack.name();
    const QString fore = s.buttonFore.name();
    setStyleSheet(QStringLiteral(
                      "QPushButton { background-color: %1; color: %2; border: 1px solid #8a8a8a;"
                      " border-radius: 4px; padding: 3px 12px; }"
                      "QPushButton:hover { background-color: %1; color: %2; border-color: #3d6fb4; }"
                      "QPushButton:pressed { background-color: %1; color: %2; border: 2px solid #3d6fb4; }"
                      "QPushButton:focus { border-color: #3d6fb4; }"
                      "QPushButton:disabled { background-color: %1; color: #9a9a9a; }")
                      .arg(back, fore));
    setCursor(s.handPointer ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ---- Text box -------------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
    setOffScreen(true);  // a new box is not on screen until it shows
}

void TextBox::setOffScreen(bool off) {
    if (off) {
        // Only a plain box: a password box keeps its own echo.
        if (echoMode() != QLineEdit::Normal) return;
        offScreen_ = true;
        setEchoMode(QLineEdit::NoEcho);
    } else if (std::exchange(offScreen_, false) && echoMode() == QLineEdit::NoEcho) {
        setEchoMode(QLineEdit::Normal);
    }
}

void TextBox::showEvent(QShowEvent* e) {
    setOffScreen(false);
    QLineEdit::showEvent(e);
}

void TextBox::hideEvent(QHideEvent* e) {
    QLineEdit::hideEvent(e);
    setOffScreen(true);
}

void TextBox::paintEvent(QPaintEvent* e) {
    setOffScreen(false);
    QLineEdit::paintEvent(e);
}

int TextBox::MaxLength() const {
    const int n = QLineEdit::maxLength();
    return n >= 32767 ? 0 : n;
}

void TextBox::setMaxLength(int n) {
    if (n < 0) invalidValue();
    QLineEdit::setMaxLength(n == 0 ? 32767 : n);
}

// ---- Date box -------------------------------------------------------------------------------

namespace {
// The picker's format letters that differ from Qt's: "tt" is the AM/PM marker.
QString toQtFormat(const QString& fmt) {
    QString f = fmt;
    f.replace(QStringLiteral("tt"), QStringLiteral("AP"));
    return f;
}
}  // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setMinimumDate(emptyMark());
    setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    quiet_ = true;
    setDate(QDate::currentDate());
    quiet_ = false;
    time_ = QTime(0, 0);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime&) {
        if (quiet_) return;
        if (checkBox_ && date() == emptyMark()) {
            if (!empty_) {
                setDisplayEmpty(true);
                emit Change();
            }
            return;
        }
        setDisplayEmpty(false);
        emit Change();
    });
}

// The lowest date the editor takes stands for "no date": its special text (a blank) is shown then.
QDate DateBox::emptyMark() const { return QDate(1752, 9, 14); }

void DateBox::setDisplayEmpty(bool empty) {
    empty_ = empty;
    if (empty) {
        quiet_ = true;
        setDate(emptyMark());
        quiet_ = false;
    }
}

bool DateBox::isEmpty() const { return checkBox_ && empty_; }

QDateTime DateBox::dateTimeValue() const {
    if (isEmpty()) return QDateTime();
    return QDateTime(date(), time_);
}

QVariant DateBox::Value() const {
    if (isEmpty()) return QVariant();
    return QVariant(dateTimeValue());
}

void DateBox::setValue(const QVariant& v) {
    if (!v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())) {
        setEmpty();
        return;
    }
    QDateTime dt;
    if (v.typeId() == QMetaType::QDate) dt = QDateTime(v.toDate(), QTime(0, 0));
    else if (v.typeId() == QMetaType::QDateTime) dt = v.toDateTime();
    else dt = rt::CDate(v);  // texts in the workstation's or ISO form; throws "Type mismatch" otherwise
    if (!dt.isValid() || dt.date() <= emptyMark()) invalidValue();
    const bool wasEmpty = isEmpty();
    const bool sameDate = !wasEmpty && date() == dt.date();
    const bool sameTime = time_ == dt.time();
    time_ = dt.time();
    empty_ = false;
    if (sameDate) {
        if (!sameTime) emit Change();  // only the kept time changed
        return;
    }
    setDate(dt.date());  // fires Change through dateTimeChanged
}

void DateBox::setEmpty() {
    if (!checkBox_) invalidValue();
    if (empty_) return;
    setDisplayEmpty(true);
    emit Change();
}

void DateBox::setCheckBox(bool on) {
    checkBox_ = on;
    setSpecialValueText(on ? QStringLiteral(" ") : QString());
    if (!on && empty_) {
        empty_ = false;
        quiet_ = true;
        setDate(QDate::currentDate());
        quiet_ = false;
    }
}

void DateBox::setCustomFormat(const QString& fmt) {
    customFormat_ = fmt;
    setDisplayFormat(toQtFormat(fmt));
}

void DateBox::fillToday() {
    if (!isEmpty()) return;
    empty_ = false;
    time_ = QTime(0, 0);
    setDate(QDate::currentDate());
}

void DateBox::mousePressEvent(QMouseEvent* e) {
    fillToday();
    QDateEdit::mousePressEvent(e);
}

void DateBox::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (checkBox_ && (k == Qt::Key_Delete || k == Qt::Key_Backspace) && !isEmpty()) {
        // a fully selected box emptied by the user
        const QString shown = text();
        if (!shown.isEmpty() && lineEdit()->selectedText() == shown) {
            setEmpty();
            e->accept();
            return;
        }
    }
    if (isEmpty()) {
        const bool digit = !e->text().isEmpty() && e->text().at(0).isDigit();
        if (digit || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
            fillToday();
            if (!digit) {
                e->accept();
                return;
            }
        }
    }
    QDateEdit::keyPressEvent(e);
}

void DateBox::stepBy(int steps) {
    if (isEmpty()) {
        fillToday();
        return;
    }
    QDateEdit::stepBy(steps);
}

// ---- Lists ----------------------------------------------------------------------------------

void AddItems(QComboBox* c, const QStringList& items, const QVariantList& data) {
    if (items.isEmpty()) return;
    auto* m = qobject_cast<QStandardItemModel*>(c->model());
    if (!m || c->rootModelIndex().isValid()) {
        const int first = c->count();
        c->addItems(items);
        for (qsizetype i = 0; i < data.size() && first + i < c->count(); ++i)
            if (data[i].isValid()) c->setItemData(first + int(i), data[i], Qt::UserRole);
        return;
    }
    // As QComboBox::addItems does for its own model, with the data set before the items go in.
    const qsizetype room = std::min<qsizetype>(items.size(), qsizetype(c->maxCount()) - c->count());
    QList<QStandardItem*> entries;
    entries.reserve(std::max<qsizetype>(room, 0));
    for (qsizetype i = 0; i < room; ++i) {
        auto* it = new QStandardItem(items[i]);
        if (i < data.size() && data[i].isValid()) it->setData(data[i], Qt::UserRole);
        entries << it;
    }
    if (!entries.isEmpty()) m->invisibleRootItem()->appendRows(entries);
}

int FindItem(const QComboBox* c, const QString& text, bool matchCase) {
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).compare(text, cs) == 0) return i;
    return -1;
}

int ListIndex(const QComboBox* c) { return c->currentIndex(); }

void setListIndex(QComboBox* c, int index) {
    if (index < -1 || index >= c->count()) invalidValue();
    c->setCurrentIndex(index);
    if (index == -1 && c->isEditable()) c->setEditText(QString());
}

bool SelectText(QComboBox* c, const QString& text) {
    const int i = FindItem(c, text);
    if (c->isEditable()) {
        if (i >= 0) c->setCurrentIndex(i);
        else c->setCurrentIndex(-1);
        c->setEditText(i >= 0 ? c->itemText(i) : text);
        return true;
    }
    if (i < 0) return false;
    c->setCurrentIndex(i);
    return true;
}

QString ComboText(const QComboBox* c) {
    if (c->isEditable()) return TextOrEmpty(c->currentText());
    return c->currentIndex() >= 0 ? TextOrEmpty(c->itemText(c->currentIndex())) : QStringLiteral("");
}

bool SetComboText(QComboBox* c, const QString& text) {
    if (SelectText(c, text)) return true;
    c->setCurrentIndex(-1);
    return false;
}

namespace {
// Marks the entries that hold a stored text rather than one of the list's own.
constexpr int kStoredTextRole = Qt::UserRole + 71;
}  // namespace

void ShowStoredText(QComboBox* c, const QString& text) {
    if (text.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    if (SelectText(c, text)) return;  // an entry of the list (an editable list shows any text)
    c->addItem(text);
    const int i = c->count() - 1;
    c->setItemData(i, true, kStoredTextRole);
    c->setCurrentIndex(i);
}

void DropStoredTexts(QComboBox* c) {
    for (int i = c->count() - 1; i >= 0; --i)
        if (c->itemData(i, kStoredTextRole).toBool()) c->removeItem(i);
}

void SortItems(QComboBox* c) {
    struct Entry {
        QString text;
        QVariant data;
        bool chosen;
    };
    std::vector<Entry> entries;
    entries.reserve(c->count());
    for (int i = 0; i < c->count(); ++i) entries.push_back({c->itemText(i), c->itemData(i), i == c->currentIndex()});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    const QSignalBlocker hold(c);
    const QString edited = c->isEditable() ? c->currentText() : QString();
    int chosen = -1;
    for (int i = 0; i < int(entries.size()); ++i) {
        c->setItemText(i, entries[i].text);
        c->setItemData(i, entries[i].data);
        if (entries[i].chosen) chosen = i;
    }
    c->setCurrentIndex(chosen);
    if (c->isEditable()) c->setEditText(edited);
}

void AddItems(QListWidget* l, const QStringList& items, const QVariantList& data) {
    const int first = l->count();
    l->addItems(items);
    // Entries inserted in this same step: nothing has shown them yet, so their data needs no change
    // signal of its own.
    const QSignalBlocker quiet(l->model());
    for (qsizetype i = 0; i < data.size() && first + i < l->count(); ++i)
        if (data[i].isValid()) l->item(first + int(i))->setData(Qt::UserRole, data[i]);
}

int FindItem(const QListWidget* l, const QString& text, bool matchCase) {
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().compare(text, cs) == 0) return i;
    return -1;
}

int ListIndex(const QListWidget* l) { return l->currentRow(); }

void setListIndex(QListWidget* l, int index) {
    if (index < -1 || index >= l->count()) invalidValue();
    if (index == -1) {
        l->clearSelection();
        l->setCurrentRow(-1);
    } else {
        l->setCurrentRow(index);
    }
}

// ---- Check boxes ----------------------------------------------------------------------------

int CheckValue(const QAbstractButton* b) {
    if (auto* cb = qobject_cast<const QCheckBox*>(b)) {
        switch (cb->checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        default: return 0;
        }
    }
    return b->isChecked() ? 1 : 0;
}

void setCheckValue(QAbstractButton* b, int value) {
    if (value < 0 || value > 2) invalidValue();
    if (auto* cb = qobject_cast<QCheckBox*>(b)) {
        if (value == 2) {
            cb->setTristate(true);
            cb->setCheckState(Qt::PartiallyChecked);
        } else {
            cb->setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
        }
        return;
    }
    b->setChecked(value == 1);
}

// ---- Text box width --------------------------------------------------------------------------

namespace {
// Room for text in a box of that width: less its frame, the box's own margin and the text margins.
int textRoom(const QLineEdit* box, int width) {
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins m = box->textMargins();
    return width - 2 * frame - 2 * 2 - m.left() - m.right();  // 2: the box's margin on either side of its text
}
}  // namespace

void fitWidest(QLineEdit* box, const QString& widest) {
    const int text = box->fontMetrics().horizontalAdvance(widest) + 1;  // the cursor after the last character
    const int width = box->width() - textRoom(box, box->width()) + text;
    box->setMinimumWidth(std::max(box->minimumWidth(), width));
    if (box->maximumWidth() < width) box->setMaximumWidth(width);
}

bool textCutOff(const QLineEdit* box) {
    return box->fontMetrics().horizontalAdvance(box->displayText()) + 1 > textRoom(box, box->width());
}

// ---- Option buttons -------------------------------------------------------------------------

void clearOptions(const QList<QAbstractButton*>& options) {
    // A group lets go of its choice only while it is not exclusive.
    for (QAbstractButton* o : options) {
        const QSignalBlocker hold(o);
        QButtonGroup* group = o->group();
        const bool groupExclusive = group && group->exclusive();
        const bool autoExclusive = o->autoExclusive();
        if (groupExclusive) group->setExclusive(false);
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(autoExclusive);
        if (groupExclusive) group->setExclusive(true);
    }
}

// ---- Layout helpers -------------------------------------------------------------------------

void centerForm(QWidget* form, QWidget* frame) {
    if (form) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
            QMdiArea* area = sub->mdiArea();
            if (area && !(sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
                const QSize room = area->viewport()->size();
                sub->move(std::max(0, (room.width() - sub->width()) / 2),
                          std::max(0, (room.height() - sub->height()) / 2));
            }
        } else if (form->isWindow() && !(form->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized |
                                                                   Qt::WindowFullScreen))) {
            QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
            if (screen) {
                const QRect room = screen->availableGeometry();
                const QSize outer = form->frameGeometry().size();
                form->move(room.left() + std::max(0, (room.width() - outer.width()) / 2),
                           room.top() + std::max(0, (room.height() - outer.height()) / 2));
            }
        }
    }
    if (frame && frame->parentWidget()) {
        const QSize room = frame->parentWidget()->size();
        frame->move(std::max(0, (room.width() - frame->width()) / 2),
                    std::max(0, (room.height() - frame->height()) / 2));
    }
}

namespace {
// The window's frame (title bar, borders): its own once it has one, else that of another window of the
// program shown now, as the desktop frames them all alike.
QMargins frameOf(const QWidget* window) {
    const auto margins = [](const QWidget* w) {
        const QRect outer = w->frameGeometry(), inner = w->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    if (window->frameGeometry() != window->geometry()) return margins(window);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) &&
            w->frameGeometry() != w->geometry())
            return margins(w);
    return {};
}
}  // namespace

void fitWindow(QWidget* window, QSize need) {
    if (!window || !window->isWindow()) return;
    if (!need.isValid()) need = window->sizeHint().expandedTo(window->minimumSizeHint());
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize most(room.width() - frame.left() - frame.right(), room.height() - frame.top() - frame.bottom());
    const QSize size = need.boundedTo(most).expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    window->resize(size);
    const QSize outer(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    window->move(room.left() + std::max(0, (room.width() - outer.width()) / 2),
                 room.top() + std::max(0, (room.height() - outer.height()) / 2));
}

void scrollLineDown(QWidget* w) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

}  // namespace ui
