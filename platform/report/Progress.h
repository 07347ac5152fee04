#pragma once
// How a long report job (reading rows, laying out, printing, exporting) shows how far it has come:
// after a second a window tells what is done and offers a Cancel button; a press makes the job's
// next step throw Cancelled, and the job undoes what it started (a file half written is removed).
// Nothing is shown without a widget application.
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>

#include "platform/runtime/Error.h"

class QProgressDialog;

namespace report {

namespace err {
constexpr int Cancelled = 20530;  // the user stopped a report job
}

class Cancelled : public rt::RuntimeError {
public:
    Cancelled() : rt::RuntimeError(err::Cancelled, QStringLiteral("The report was cancelled.")) {}
};

class Progress {
public:
    explicit Progress(const QString& title);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // done of total (total < 1: not known). Throws Cancelled once the user has cancelled.
    void step(const QString& text, int done, int total);

    // For tests: asked at every step; true cancels as the button would.
    static void setCancelHook(std::function<bool(const QString& text)> hook);

private:
    QString title_;
    QElapsedTimer clock_;
    qint64 lastLook_ = 0;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace report
