#include "platform/report/Progress.h"

#include <QApplication>
#include <QProgressDialog>

namespace report {

namespace {

std::function<bool(const QString&)>& cancelHook() {
    static std::function<bool(const QString&)> hook;
    return hook;
}

constexpr qint64 kShowAfterMs = 1000;
constexpr qint64 kLookEveryMs = 100;

}  // namespace

void Progress::setCancelHook(std::function<bool(const QString&)> hook) { cancelHook() = std::move(hook); }

Progress::Progress(const QString& title) : title_(title) { clock_.start(); }

Progress::~Progress() = default;

void Progress::step(const QString& text, int done, int total) {
    if (cancelHook() && cancelHook()(text)) throw Cancelled();
    const qint64 now = clock_.elapsed();
    if (now < kShowAfterMs || now - lastLook_ < kLookEveryMs) return;
    lastLook_ = now;
    if (!dialog_) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        dialog_ = std::make_unique<QProgressDialog>(QApplication::activeWindow());
        dialog_->setObjectName(QStringLiteral("reportProgress"));
        dialog_->setWindowTitle(title_);
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
    }
    dialog_->setLabelText(text);
    dialog_->setRange(0, total > 0 ? total : 0);
    if (total > 0) dialog_->setValue(std::min(done, total));
    dialog_->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QCoreApplication::processEvents();  // the Cancel button
    if (dialog_->wasCanceled()) throw Cancelled();
}

}  // namespace report
