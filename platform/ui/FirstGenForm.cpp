#include "platform/ui/FirstGenForm.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <QVBoxLayout>

#include "platform/ui/Controls.h"

namespace ui {

FirstGenForm::FirstGenForm(QWidget* parent, int buttons) : FormBase(parent) {
    setEnterMovesFocus(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    txtFomCaption = new QLineEdit(this);
    txtFomCaption->setObjectName(QStringLiteral("txtFomCaption"));
    txtFomCaption->setReadOnly(true);
    txtFomCaption->setFocusPolicy(Qt::NoFocus);
    txtFomCaption->setAlignment(Qt::AlignCenter);
    txtFomCaption->setFrame(false);
    QFont f = txtFomCaption->font();
    f.setPointSize(18);
    f.setWeight(QFont::Black);
    txtFomCaption->setFont(f);
    txtFomCaption->setStyleSheet(QStringLiteral("QLineEdit { background-color: #000080; color: #ffffff; }"));
    outer->addWidget(txtFomCaption);

    // A frame taller or wider than the window (a small screen) scrolls inside it rather than being
    // cut off.
    frameHost_ = new QScrollArea(this);
    frameHost_->setObjectName(QStringLiteral("frameHost"));
    frameHost_->setFrameShape(QFrame::NoFrame);
    frameHost_->setFocusPolicy(Qt::NoFocus);  // Enter and Tab go from field to field, never to it
    frameHost_->setWidgetResizable(false);
    frameRoom_ = new QWidget;
    frameRoom_->setObjectName(QStringLiteral("frameRoom"));
    frameHost_->setWidget(frameRoom_);
    // Around the frame the form's own background shows (the counter colours it by its discount).
    frameHost_->viewport()->setAutoFillBackground(false);
    frameRoom_->setAutoFillBackground(false);
    outer->addWidget(frameHost_, 1);
    frameHost_->viewport()->installEventFilter(this);

    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        focusWatch_ = connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { showFocused(now); });

    Frame1 = new QFrame(frameRoom_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setAutoFillBackground(true);
    QPalette pal = Frame1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Frame1->setPalette(pal);
    Frame1->installEventFilter(this);

    auto* frameLayout = new QVBoxLayout(Frame1);
    body_ = new QWidget(Frame1);
    body_->setObjectName(QStringLiteral("body"));
    frameLayout->addWidget(body_, 1);
    buttonRow_ = new QHBoxLayout();
    buttonRow_->addStretch(1);
    frameLayout->addLayout(buttonRow_);

    if (buttons & SaveButton) {
        cmdSAVE = new AMButton(QString(), Frame1);
        cmdSAVE->setObjectName(QStringLiteral("cmdSAVE"));
        buttonRow_->addWidget(cmdSAVE);
        setSaveButton(cmdSAVE, QStringLiteral("&Save"));
        connect(cmdSAVE, &QPushButton::clicked, this, guarded([this] { cmdSAVE_Click(); }));
    }
    if (buttons & ClearButton) {
        cmdClear = new AMButton(QStringLiteral("&Clear"), Frame1);
        cmdClear->setObjectName(QStringLiteral("cmdClear"));
        buttonRow_->addWidget(cmdClear);
        connect(cmdClear, &QPushButton::clicked, this, guarded([this] { cmdClear_Click(); }));
    }
    if (buttons & ExitButton) {
        cmdExit = new AMButton(QStringLiteral("E&xit"), Frame1);
        cmdExit->setObjectName(QStringLiteral("cmdExit"));
        buttonRow_->addWidget(cmdExit);
        connect(cmdExit, &QPushButton::clicked, this, guarded([this] { cmdExit_Click(); }));
    }
}

// The focus moves while the widgets are taken down: nothing of this form may answer it then.
FirstGenForm::~FirstGenForm() { disconnect(focusWatch_); }

QWidget* FirstGenForm::contentFrame() const { return Frame1; }

QSize FirstGenForm::contentsSize() const {
    const QSize frame = Frame1->sizeHint().expandedTo(Frame1->minimumSizeHint());
    const int margin = 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    return QSize(std::max(frame.width() + margin, txtFomCaption->minimumSizeHint().width()),
                 txtFomCaption->sizeHint().height() + frame.height() + margin);
}

void FirstGenForm::setCaption(const QString& text) {
    FormBase::setCaption(text);
    // Set again on every clearing, mostly to what it shows already: laid out again only when it changes.
    if (txtFomCaption->text() != text) txtFomCaption->setText(text);
}

void FirstGenForm::Form_Activate() {
    raise();
    if (mdiWindow()) Maximize();  // inside the main window; a window of its own keeps its size
    fitFrame();
    CenterForm();
}

void FirstGenForm::setFrameFill(bool on) {
    frameFill_ = on;
    fitFrame();
}

void FirstGenForm::fitFrame() {
    const QSize room = frameHost_->viewport()->size();
    QSize size;
    if (frameFill_) {
        size = room;
    } else {
        size = Frame1->sizeHint().expandedTo(Frame1->minimumSizeHint());
        size = size.boundedTo(room).expandedTo(Frame1->minimumSizeHint());
    }
    if (Frame1->size() != size) Frame1->resize(size);
    const QSize roomSize = size.expandedTo(room);
    if (frameRoom_->size() != roomSize) frameRoom_->resize(roomSize);
    centerForm(nullptr, Frame1);
}

void FirstGenForm::showFocused(QWidget* w) {
    // Enter and Tab may move to a field outside the part of the frame in sight.
    if (w && w != Frame1 && Frame1->isAncestorOf(w)) frameHost_->ensureWidgetVisible(w, 8, 8);
}

bool FirstGenForm::eventFilter(QObject* obj, QEvent* ev) {
    if ((obj == Frame1 && ev->type() == QEvent::LayoutRequest) ||
        (obj == frameHost_->viewport() && ev->type() == QEvent::Resize))
        fitFrame();
    return FormBase::eventFilter(obj, ev);
}

void FirstGenForm::resizeEvent(QResizeEvent* e) {
    FormBase::resizeEvent(e);
    fitFrame();
}

}  // namespace ui
