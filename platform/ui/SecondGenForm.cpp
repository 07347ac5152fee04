#include "platform/ui/SecondGenForm.h"

#include <QBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QTimer>

#include "platform/ui/Controls.h"
#include "platform/ui/Scheme.h"

namespace ui {

SecondGenForm::SecondGenForm(QWidget* parent) : FormBase(parent) {
    setCloseOnEsc(true);
    setKeyPreview(true);
    setEnterMovesFocus(false);

    auto* outer = new QVBoxLayout(this);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    outer->addWidget(body_, 1);
    buttonRow_ = new QHBoxLayout();
    buttonRow_->addStretch(1);
    outer->addLayout(buttonRow_);
}

AMButton* SecondGenForm::addButton(int index, const QString& caption, QBoxLayout* into) {
    if (AMButton* old = buttons_.value(index)) delete old;  // a member replaced
    auto* b = new AMButton(caption, this);
    b->setObjectName(arrayName(QStringLiteral("AMButton"), index));
    b->setProperty("Index", index);
    (into ? into : static_cast<QBoxLayout*>(buttonRow_))->addWidget(b);
    buttons_.insert(index, b);
    connect(b, &QPushButton::clicked, this, guarded([this, index] { AMButton_Click(index); }));
    if (index == 1) setSaveButton(b, caption);
    if (isLoaded()) {
        b->installEventFilter(this);
        b->applyScheme(scheme());
    }
    return b;
}

AMButton* SecondGenForm::addNamedButton(const QString& name, const QString& caption, std::function<void()> onClick,
                                        QBoxLayout* into) {
    auto* b = new AMButton(caption, this);
    b->setObjectName(name);
    (into ? into : static_cast<QBoxLayout*>(buttonRow_))->addWidget(b);
    if (onClick) connect(b, &QPushButton::clicked, this, guarded(std::move(onClick)));
    if (isLoaded()) {
        b->installEventFilter(this);
        b->applyScheme(scheme());
    }
    return b;
}

AMButton* SecondGenForm::button(int index) const { return buttons_.value(index).data(); }

QList<int> SecondGenForm::buttonIndexes() const {
    QList<int> l;
    for (auto it = buttons_.begin(); it != buttons_.end(); ++it)
        if (it.value()) l << it.key();
    return l;
}

void SecondGenForm::AMButton_Click(int Index) {
    switch (Index) {
    case 0: Clear(); break;
    case 1: SaveValues(); break;
    case 2: Unload(); break;
    default: break;
    }
}

void SecondGenForm::setGradient(bool on) {
    gradient_ = on;
    background_ = QPixmap();
    update();
}

void SecondGenForm::afterLoad() {
    // The early setting styles at its first painting, which follows the load at the form's size.
    if (setting_ == FrameSetting::Later || (width() > 0 && height() > 0)) SetScheme();
}

void SecondGenForm::onShownInMdi(QMdiSubWindow* sub) {
    // The frame keeps the form maximised: whatever changes its window state, it ends maximised again.
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub](Qt::WindowStates, Qt::WindowStates now) {
        if (!keepMaximised_ || (now & Qt::WindowMaximized)) return;
        QTimer::singleShot(0, sub, [sub] {
            // A window another one has just displaced stays behind it: maximising it would take the front back.
            QMdiArea* area = sub->mdiArea();
            if (area && area->activeSubWindow() && area->activeSubWindow() != sub) return;
            sub->showMaximized();
        });
    });
    // ... and takes the maximised state back when it comes to the front again.
    connect(sub, &QMdiSubWindow::aboutToActivate, this, [this, sub] {
        if (keepMaximised_ && !sub->isMaximized()) QTimer::singleShot(0, sub, [sub] { sub->showMaximized(); });
    });
    if (keepMaximised_) QTimer::singleShot(0, sub, [sub] { sub->showMaximized(); });
    // A form that is not kept maximised keeps its own size, even when the area maximised it for
    // opening over a maximised window.
    else QTimer::singleShot(0, sub, [sub] { if (sub->isMaximized()) sub->showNormal(); });
}

void SecondGenForm::setFittedViewer(QWidget* viewer) {
    viewer_ = viewer;
    fitViewer();
}

void SecondGenForm::fitViewer() {
    if (!viewer_) return;
    const QWidget* outer = mdiWindow() ? static_cast<QWidget*>(mdiWindow()) : window();
    const QSize o = outer->frameGeometry().size();
    const int marginX = qRound(200.0 * logicalDpiX() / 1440.0), marginY = qRound(200.0 * logicalDpiY() / 1440.0);
    viewer_->resize(qMax(0, o.width() - marginX), qMax(0, o.height() - viewer_->y() - marginY));
}

void SecondGenForm::resizeEvent(QResizeEvent* e) {
    background_ = QPixmap();  // painted afresh at the new size
    FormBase::resizeEvent(e);
    fitViewer();
    // The early setting restyles its buttons after every painting; a form with no inner size
    // (minimised) paints nothing and so restyles nothing.
    if (setting_ == FrameSetting::Early && isLoaded() && width() > 0 && height() > 0) SetScheme();
}

void SecondGenForm::paintEvent(QPaintEvent* e) {
    if (!gradient_) {
        FormBase::paintEvent(e);
        return;
    }
    if (background_.size() != size() && width() > 0 && height() > 0) {
        background_ = QPixmap(size());
        QPainter bp(&background_);
        paintGradient(bp, width(), height(), logicalDpiY() / 25.4, scheme(),
                      setting_ == FrameSetting::Early ? GradientStep::Double : GradientStep::Single);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

}  // namespace ui
