// Every window of the registry, typed into as a careless or hostile user would: a number past any
// double ("1e400"), letters ("abc") and a grouped or decimal-comma number ("1,5"), key by key through
// the event loop, into each text box it shows. Whatever the form's handlers make of it, the program
// goes on and the form stays usable: every error is caught by the form's own guard (none reaches the
// application's last net), and the form is still open and takes the next key.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "platform/ui/Application.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/GeneralStoreFixture.h"

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The boxes of the window a user can type into (a list's own box among them), in sight and open.
QList<QPointer<QWidget>> typingBoxes(QWidget* window) {
    QList<QPointer<QWidget>> boxes;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != window->window()) continue;
        bool inSpinBox = false;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QAbstractSpinBox*>(p)) inSpinBox = true;
        if (inSpinBox) continue;  // a date box's own text
        if (auto* le = qobject_cast<QLineEdit*>(w)) {
            if (!le->isReadOnly()) boxes << w;
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            if (!p->isReadOnly()) boxes << w;
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            if (!t->isReadOnly()) boxes << w;
        }
    }
    return boxes;
}

QString nameOf(QWidget* w) {
    QString n = w->objectName();
    if (n.isEmpty() && w->parentWidget()) n = w->parentWidget()->objectName() + "'s box";
    return n;
}

// The text typed over what the box holds, one key event after another, each taken from the queue.
void typeKeys(QWidget* box, const QString& text) {
    box->setFocus(Qt::OtherFocusReason);
    if (auto* le = qobject_cast<QLineEdit*>(box)) le->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(box)) p->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(box)) t->selectAll();
    for (QChar ch : text) {
        if (!box) return;
        const int key = ch.isDigit() ? int(Qt::Key_0) + ch.digitValue() : int(ch.toUpper().unicode());
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(ch)));
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch)));
        settle();
    }
}

QString boxText(QWidget* box) {
    if (auto* le = qobject_cast<QLineEdit*>(box)) return le->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(box)) return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(box)) return t->toPlainText();
    return QString();
}

class HostileTyping : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        main.resize(1366, 768);
        area = new QMdiArea;
        main.setCentralWidget(area);
        ui::FormRegistry::setMdiArea(area);
        main.show();
        // A window that a handler opens over the one typed into (a finder, a report) is closed again.
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != typedInto) {
                if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
                else modal->close();
            }
        });
        watchdog.start(50);
    }
    void TearDown() override {
        watchdog.stop();
        ui::FormRegistry::closeAll();
        ui::FormRegistry::setMdiArea(nullptr);
        StoreTest::TearDown();
    }

    // Types the hostile texts into every box of the window; a failure names the box and the text.
    void typeEverywhere(const QString& form, QWidget* window) {
        typedInto = window;
        QPointer<QWidget> guard(window);
        const QList<QPointer<QWidget>> boxes = typingBoxes(window);
        for (const QPointer<QWidget>& box : boxes) {
            for (const QString& text : {QStringLiteral("1e400"), QStringLiteral("abc"), QStringLiteral("1,5")}) {
                if (!guard || !box || !box->isVisible() || !box->isEnabled()) break;
                const QString name = nameOf(box);
                const int escaped = ui::Application::escapedErrors();
                typeKeys(box, text);
                EXPECT_EQ(ui::Application::escapedErrors(), escaped)
                    << form.toStdString() << ": typing \"" << text.toStdString() << "\" into " << name.toStdString()
                    << " raised an error past the form's handlers";
                ASSERT_TRUE(guard && guard->isVisible())
                    << form.toStdString() << " closed on typing \"" << text.toStdString() << "\" into "
                    << name.toStdString();
                ++typed;
            }
        }
        // Still usable: the first box that is still open takes one more key.
        for (const QPointer<QWidget>& box : boxes) {
            if (!box || !box->isVisible() || !box->isEnabled()) continue;
            typeKeys(box, "7");
            if (box) {
                EXPECT_TRUE(boxText(box).contains('7')) << form.toStdString() << ": " << nameOf(box).toStdString();
            }
            break;
        }
        typedInto = nullptr;
    }

    QMainWindow main;
    QMdiArea* area = nullptr;
    QTimer watchdog;
    QPointer<QWidget> typedInto;
    int typed = 0;
};

TEST_F(HostileTyping, NoTypedTextEndsTheProgramOrAFormOnAnyWindow) {
    int windows = 0;
    for (const QString& form : ui::FormRegistry::names()) {
        SCOPED_TRACE(form.toStdString());
        // The referral opens only over a doctor's desk with a patient.
        if (form == "Frm_Ref_to_Othr") continue;
        ui::script::clear();
        if (ui::FormRegistry::isModal(form)) {
            bool seen = false;
            std::function<void()> look;
            int looks = 0;
            look = [&] {
                QWidget* w = QApplication::activeModalWidget();
                if (!w) {
                    if (++looks < 20) QTimer::singleShot(0, &main, look);
                    return;
                }
                seen = true;
                QPointer<QWidget> window(w->window());
                typeEverywhere(form, window);
                if (auto* d = qobject_cast<QDialog*>(window.data())) d->reject();
                else if (window) window->close();
            };
            QTimer::singleShot(0, &main, look);
            ui::FormRegistry::open(form);
            settle();
            if (seen) ++windows;
        } else {
            QWidget* f = ui::FormRegistry::open(form);
            settle();
            if (!f || !ui::FormRegistry::instance(form) || !f->isVisible()) continue;  // closed itself as it opened
            ++windows;
            typeEverywhere(form, f->window() == &main ? f : f->window());
        }
        ui::FormRegistry::closeAll();
        settle();
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(windows, 150);
    EXPECT_GT(typed, 1000);
}

}  // namespace
