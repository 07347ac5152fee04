#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <cstdio>
#include <deque>

namespace ui {

namespace {
struct State {
    bool scripted = false;
    std::deque<int> answers;
    std::deque<QString> texts;
    std::vector<ShownMessage> shown;
    std::function<void(const ShownMessage&)> onShown;
};
State& st() {
    static State s;
    return s;
}

int defaultAnswer(int style) {
    const int b = style & 0x7;
    const int which = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    static const int table[6][3] = {
        {vbOK, vbOK, vbOK},           {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel},      {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
    };
    return b < 6 ? table[b][which] : vbOK;
}

int showReal(const QString& prompt, int style, const QString& title, const QString& details) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(prompt));
        if (!details.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(details));
        return defaultAnswer(style);
    }
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(prompt);
    if (!details.isEmpty()) box.setDetailedText(details);
    switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon);
    }
    struct B { QMessageBox::StandardButton qt; int vb; };
    std::vector<B> buttons;
    switch (style & 0x7) {
        case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore: buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}}; break;
        case vbYesNoCancel: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: buttons = {{QMessageBox::Ok, vbOK}};
    }
    QMessageBox::StandardButtons all;
    for (const B& b : buttons) all |= b.qt;
    box.setStandardButtons(all);
    const int def = defaultAnswer(style);
    for (const B& b : buttons)
        if (b.vb == def) box.setDefaultButton(b.qt);
    const int r = box.exec();
    for (const B& b : buttons)
        if (b.qt == r) return b.vb;
    // Closed with Esc or the window's close box: the old boxes answered Cancel, or No, or OK.
    for (int fallback : {vbCancel, vbNo, vbOK})
        for (const B& b : buttons)
            if (b.vb == fallback) return fallback;
    return def;
}
}  // namespace

QString AppTitle() { return QStringLiteral("Velkor"); }

int MsgBox(const QString& prompt, int style, const QString& title, const QString& details) {
    const QString t = title.isEmpty() ? AppTitle() : title;
    State& s = st();
    int answer;
    if (s.scripted) {
        if (!s.answers.empty()) {
            answer = s.answers.front();
            s.answers.pop_front();
        } else {
            answer = defaultAnswer(style);
        }
    } else {
        answer = showReal(prompt, style, t, details);
    }
    s.shown.push_back({prompt, style, t, answer, details});
    if (s.scripted && s.onShown) {
        const ShownMessage m = s.shown.back();
        s.onShown(m);
    }
    return answer;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    const QString t = title.isEmpty() ? AppTitle() : title;
    State& s = st();
    QString result = defaultText;
    if (s.scripted) {
        if (!s.texts.empty()) {
            result = s.texts.front();
            s.texts.pop_front();
        }
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        bool ok = false;
        result = QInputDialog::getText(nullptr, t, prompt, QLineEdit::Normal, defaultText, &ok);
        if (!ok) result.clear();
    }
    s.shown.push_back({prompt, -1, t, 0, QString()});
    return result;
}

namespace script {
void enable(bool on) { st().scripted = on; }
bool enabled() { return st().scripted; }
void answer(int result) { st().answers.push_back(result); }
void answerText(const QString& text) { st().texts.push_back(text); }
const std::vector<ShownMessage>& shown() { return st().shown; }
QStringList texts() {
    QStringList l;
    for (const ShownMessage& m : st().shown) l << m.text;
    return l;
}
void onShown(std::function<void(const ShownMessage&)> fn) { st().onShown = std::move(fn); }
void clear() {
    st().shown.clear();
    st().answers.clear();
    st().texts.clear();
}
}  // namespace script

}  // namespace ui
