#pragma once
// Message boxes with the old button/icon codes and results. Every box of the program goes through
// here, so tests can script the answers and read back every text and title that was shown.
#include <QString>
#include <functional>
#include <vector>

namespace ui {

enum MsgStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

QString AppTitle();  // "Velkor": the title of every box that names none

// Shows a box; an empty title means the application title. Details, when given, are a log the user
// can unfold under the text (the box's "Show Details...").
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString(),
           const QString& details = QString());
// A one-line question; returns the typed text, or "" on Cancel.
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

struct ShownMessage {
    QString text;
    int style = 0;
    QString title;
    int answer = 0;
    QString details;
    int icon() const { return style & 0x70; }
    int buttons() const { return style & 0x7; }
};

// The scripted mode of the tests: nothing is shown on screen; queued answers are taken in order and,
// when none is queued, the box's default button is the answer.
namespace script {
void enable(bool on = true);
bool enabled();
void answer(int result);                 // queue an answer for the next box
void answerText(const QString& text);    // queue a text for the next InputBox
const std::vector<ShownMessage>& shown();
QStringList texts();                     // the texts of every box shown, in order
void clear();                            // forget shown boxes and queued answers
// Told of each box as it is shown, its answer taken: what the user does meanwhile (the network
// drops while "saved" is on the screen). Empty: nothing. Kept by clear().
void onShown(std::function<void(const ShownMessage&)> fn);
}  // namespace script

}  // namespace ui
