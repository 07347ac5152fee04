#include "platform/ui/FormBase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "platform/runtime/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Scheme.h"

namespace ui {

FormBase::FormBase(QWidget* parent) : QWidget(parent) {}

FormBase::~FormBase() = default;

// ---- loading ----

void FormBase::Load() {
    if (loaded_) return;
    loaded_ = true;
    run([this] { Form_Load(); });
    afterLoad();
    watchKeys();
    emit loaded();
}

QMdiSubWindow* FormBase::mdiWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void FormBase::Unload() {
    if (QMdiSubWindow* sub = mdiWindow()) sub->close();
    else close();
}

QSize FormBase::contentsSize() const { return sizeHint().expandedTo(minimumSizeHint()); }

void FormBase::setVisible(bool visible) {
    const bool first = visible && isWindow() && !placed_;
    QWidget::setVisible(visible);
    // The first showing of a window of its own, once loaded (the lists it fills count in its size): a
    // size its opener chose stays, and so does a form that closed itself while it loaded.
    if (!first) return;
    placed_ = true;
    if (isVisible() && !testAttribute(Qt::WA_Resized)) fitWindow(this, contentsSize());
}

void FormBase::showEvent(QShowEvent* e) {
    Load();
    watchKeys();
    connectMdi();
    QWidget::showEvent(e);
    if (!mdiWindow() && isWindow() && isActiveWindow()) becameActive();
}

void FormBase::connectMdi() {
    QMdiSubWindow* sub = mdiWindow();
    if (!sub || mdiConnected_ || !sub->mdiArea()) return;
    mdiConnected_ = true;
    QMdiArea* area = sub->mdiArea();
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (w && w == mdiWindow()) becameActive();
        else active_ = false;
    });
    onShownInMdi(sub);
    // The window may already be the active one by the time the form shows.
    QTimer::singleShot(0, this, [this] {
        QMdiSubWindow* s = mdiWindow();
        if (s && s->mdiArea() && s->mdiArea()->activeSubWindow() == s) becameActive();
    });
}

void FormBase::becameActive() {
    if (active_) return;
    active_ = true;
    run([this] { Form_Activate(); });
    emit activated();
}

bool FormBase::event(QEvent* ev) {
    if (ev->type() == QEvent::WindowActivate && isWindow()) becameActive();
    else if (ev->type() == QEvent::WindowDeactivate && isWindow()) active_ = false;
    return QWidget::event(ev);
}

void FormBase::closeEvent(QCloseEvent* e) {
    int cancel = 0;
    run([&] { Form_Unload(cancel); });
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
    emit unloaded();
}

void FormBase::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (loaded_) run([this] { Form_Resize(); });
}

// ---- caption and placement ----

void FormBase::setCaption(const QString& text) { setWindowTitle(text); }

void FormBase::CenterForm() { centerForm(this, contentFrame()); }

void FormBase::Maximize() {
    if (QMdiSubWindow* sub = mdiWindow()) sub->showMaximized();
    else if (isWindow()) showMaximized();
}

void FormBase::SetScheme() { ui::SetScheme(this); }

// ---- the save button's modes ----

void FormBase::setSaveButton(QAbstractButton* b, const QString& newCaption, const QString& updateCaption) {
    saveButton_ = b;
    newCaption_ = newCaption;
    updateCaption_ = updateCaption;
    if (b) b->setText(newCaption);
}

void FormBase::showSaveMode() {
    if (saveButton_) saveButton_->setText(newCaption_);
}

void FormBase::showUpdateMode() {
    if (saveButton_) saveButton_->setText(updateCaption_);
}

bool FormBase::isUpdateMode() const { return saveButton_ && saveButton_->text() == updateCaption_; }

// ---- keys ----

void FormBase::setEnterOrder(const QList<QWidget*>& fields) {
    enterOrder_.clear();
    for (QWidget* w : fields) enterOrder_ << QPointer<QWidget>(w);
    for (int i = 0; i + 1 < fields.size(); ++i) QWidget::setTabOrder(fields[i], fields[i + 1]);
    for (QWidget* w : fields)
        if (w) w->installEventFilter(this);
}

void FormBase::onEnter(QWidget* control, std::function<void()> fn) {
    if (!control) return;
    for (auto& h : enterHandlers_) {
        if (h.first == control) {
            h.second = std::move(fn);
            return;
        }
    }
    enterHandlers_.append({QPointer<QWidget>(control), std::move(fn)});
    control->installEventFilter(this);
}

namespace {
bool canTakeFocus(const QWidget* w, const QWidget* form) {
    return w && w != form && form->isAncestorOf(w) && !w->focusProxy() && w->isEnabled() &&
           w->isVisibleTo(form) && (w->focusPolicy() & Qt::TabFocus);
}
}  // namespace

void FormBase::moveNext(QWidget* from) {
    if (!from) from = focusWidget();
    if (!from) from = this;
    // an explicit successor first
    for (int i = 0; i + 1 < enterOrder_.size(); ++i) {
        if (enterOrder_[i] != from) continue;
        for (int j = i + 1; j < enterOrder_.size(); ++j) {
            if (canTakeFocus(enterOrder_[j], this)) {
                enterOrder_[j]->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        break;
    }
    // else the tab order
    QWidget* w = from->nextInFocusChain();
    for (int guard = 0; w && w != from && guard < 10000; ++guard, w = w->nextInFocusChain()) {
        if (canTakeFocus(w, this) && insideForm(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool FormBase::insideForm(QWidget* w) const {
    // Popups (a list's drop-down, the calendar) are windows of their own: their keys are theirs.
    for (QWidget* p = w; p && p != this; p = p->parentWidget())
        if (p->isWindow()) return false;
    return w == this || isAncestorOf(w);
}

void FormBase::watchKeys() {
    const QList<QWidget*> all = findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (w->focusPolicy() == Qt::NoFocus || w->focusProxy() || !insideForm(w)) continue;
        w->installEventFilter(this);
    }
}

bool FormBase::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() != QEvent::KeyPress || !obj->isWidgetType()) return QWidget::eventFilter(obj, ev);
    auto* w = static_cast<QWidget*>(obj);
    if (!insideForm(w)) return false;
    return handleKey(w, static_cast<QKeyEvent*>(ev));
}

bool FormBase::handleKey(QWidget* w, QKeyEvent* ke) {
    const int key = ke->key();
    if (key == Qt::Key_Escape) {
        if (escHandler_ && (keyPreview_ || w == this)) {
            const std::function<void()> fn = escHandler_;
            run(fn);
            return true;
        }
        if (closeOnEsc_ && (keyPreview_ || w == this)) {
            Unload();
            return true;
        }
        return false;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (ke->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return false;  // Shift+Enter etc.

    for (const auto& h : enterHandlers_) {
        if (h.first == w) {
            const std::function<void()> fn = h.second;  // a copy: the handler may replace itself
            run(fn);
            return true;
        }
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w);
        b && !qobject_cast<QCheckBox*>(w) && !qobject_cast<QRadioButton*>(w)) {
        if (b->isEnabled()) b->click();
        return true;
    }
    if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
        return false;
    if (enterMoves_) {
        moveNext(w == this ? nullptr : w);
        return true;
    }
    return false;
}

void FormBase::keyPressEvent(QKeyEvent* e) {
    // A key that reached the form came from the form itself or from a control that let it pass;
    // the control with the focus tells which.
    QWidget* origin = window()->focusWidget();
    if (!origin || !(origin == this || isAncestorOf(origin)) || !insideForm(origin)) origin = this;
    const bool esc = e->key() == Qt::Key_Escape;
    if (esc && origin != this && !keyPreview_) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (handleKey(esc ? this : origin, e)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// ---- grid ----

FlexGrid* FormBase::makeGrid(const QString& name, QWidget* parent) {
    auto* g = new FlexGrid(parent ? parent : (body_ ? body_ : this));
    g->setObjectName(name);
    if (name == QLatin1String("FGrid")) FGrid = g;
    if (loaded_) g->installEventFilter(this);
    return g;
}

// ---- errors ----

bool FormBase::run(const std::function<void()>& fn) {
    beforeHandler(this, true);
    return runGuarded(fn);
}

void FormBase::showError(const std::exception& e, int style, const QString& title) {
    if (auto* r = dynamic_cast<const rt::RuntimeError*>(&e)) MsgBox(r->description(), style, title);
    else MsgBox(QString::fromUtf8(e.what()), style, title);
}

}  // namespace ui
