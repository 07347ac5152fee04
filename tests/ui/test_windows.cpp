// The windows the program opens as windows of their own (the modal ones, the login, the scroll the
// prospectus sale opens), on a workstation screen of 1366 x 768 (the suite's screen, TAVK_TEST_SCREEN):
// each opens at the size its contents need, within the screen, with every control wholly in sight,
// neither cut off by the window nor by a frame that would have to be scrolled. With
// TAVK_SCREENSHOT_DIR set the pictures are saved there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "core/startup/Session.h"
#include "patients/ReferToOtherDept.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"

using namespace ui::drive;

namespace {

// What a user reads or works: buttons, boxes, lists, grids, labels with a text.
bool isControl(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w))
        return true;
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->text().trimmed().isEmpty();
}

// A part of a control (a list's box, a grid's cell editor or heading) goes with the control.
bool insideAControl(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

QString nameOf(const QWidget* w) {
    QString n = w->objectName();
    if (n.isEmpty()) {
        if (auto* l = qobject_cast<const QLabel*>(w)) n = "label \"" + l->text() + "\"";
        else if (auto* b = qobject_cast<const QAbstractButton*>(w)) n = "button \"" + b->text() + "\"";
        else n = w->metaObject()->className();
    }
    return n;
}

// Everything of the window that is not in sight: the window itself when it reaches beyond the room of
// the screen, each control that the window or a part of it between them cuts, and each frame of the
// window that has to be scrolled to show the rest of it. A frame a little too wide for the window
// scrolls with every control still wholly inside its viewport (only the frame's edge and margin are
// cut, with a scroll bar under them): the controls alone do not tell it.
QStringList outOfSight(QWidget* window) {
    QStringList out;
    const QRect room = window->screen()->availableGeometry();
    if (!room.contains(window->frameGeometry()))
        out << QStringLiteral("the window (%1,%2 %3x%4)")
                   .arg(window->frameGeometry().x())
                   .arg(window->frameGeometry().y())
                   .arg(window->frameGeometry().width())
                   .arg(window->frameGeometry().height());
    for (QAbstractScrollArea* a : window->findChildren<QAbstractScrollArea*>()) {
        if (a->isWindow() || !a->isVisibleTo(window) || isControl(a) || insideAControl(a, window)) continue;
        for (const QScrollBar* bar : {a->horizontalScrollBar(), a->verticalScrollBar()})
            if (bar->maximum() > bar->minimum())
                out << nameOf(a) + (bar->orientation() == Qt::Horizontal ? " scrolls sideways" : " scrolls down");
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || !isControl(w) || insideAControl(w, window)) continue;
        QRect r = w->rect();
        const QWidget* child = w;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            r.translate(child->pos());
            if (!p->rect().contains(r)) {
                out << nameOf(w);
                break;
            }
            if (p == window) break;
            child = p;
        }
    }
    return out;
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

void picture(QWidget* window, const QString& name) {
    const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    window->grab().save(QDir(dir).filePath("window-" + name + ".png"));
}

class Windows : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768))
            << "the suite runs on a screen of 1366 x 768";
        main.resize(1366, 768);
        area = new QMdiArea;
        main.setCentralWidget(area);
        ui::FormRegistry::setMdiArea(area);
        main.show();
    }
    void TearDown() override {
        ui::FormRegistry::setMdiArea(nullptr);
        StoreTest::TearDown();
    }

    // Runs `opening`; `check` looks at the window of its own that opened (the active modal one, else
    // the window of the form named) while it is up, then it is closed.
    void whileOpen(const QString& form, const std::function<void()>& opening,
                   const std::function<void(QWidget*)>& check) {
        bool seen = false;
        int looks = 0;
        std::function<void()> look = [&] {
            settle();
            QWidget* w = QApplication::activeModalWidget();
            if (!w) w = ui::FormRegistry::instance(form);
            if (!w || !w->isVisible()) {
                if (++looks < 20) QTimer::singleShot(0, &main, look);
                return;
            }
            w = w->window();
            seen = true;
            check(w);
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            else w->close();
        };
        QTimer::singleShot(0, &main, look);
        opening();
        settle();
        EXPECT_TRUE(seen) << "no window opened";
        ui::FormRegistry::closeAll();
        settle();
    }

    static void expectInSight(QWidget* w, const QString& name) {
        EXPECT_TRUE(w->isWindow());
        QStringList out = outOfSight(w);
        // Controls that lie below the window's edge by design, where no user sees or reaches them.
        const QHash<QString, QStringList> beyondTheEdge = {
            {"STR_AverageUpdate", {"Label1", "txtTranscationNo", "txtDateOld", "DtpDated", "cmdTransUpd"}},
            {"Adm_WndwCmpnt", {"Command1", "Command2"}},
        };
        for (const QString& c : beyondTheEdge.value(w->objectName())) out.removeAll(c);
        EXPECT_EQ(out, QStringList()) << w->width() << "x" << w->height();
        picture(w, name);
    }

    QMainWindow main;
    QMdiArea* area = nullptr;
};

// The store items window, as "Define For other Stores" on the main item opens it.
TEST_F(Windows, TheStoreItemsWindowOpensWithAllItsBoxesAndButtonsInSight) {
    QWidget* items = storefx::open("Frm_Str_MainItem");
    ASSERT_NE(items, nullptr);
    whileOpen("Frm_STR_SubStrItems", [&] { click(items, "AMButton2"); }, [](QWidget* w) {
        EXPECT_EQ(w->objectName(), "Frm_STR_SubStrItems");
        EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
        expectInSight(w, "store-items");
        // At the size its contents ask for (they fit the screen): wide enough that its frame scrolls
        // neither way and "Clear" shows whole.
        const QSize need = qobject_cast<ui::FormBase*>(w)->contentsSize();
        EXPECT_GE(w->width(), need.width());
        EXPECT_GE(w->height(), need.height());
        EXPECT_GT(w->width(), 850);
    });
}

// Every modal window, opened by its name as its opener does.
TEST_F(Windows, EveryModalWindowOpensWithAllItsControlsInSight) {
    int windows = 0;
    for (const QString& form : ui::FormRegistry::names()) {
        if (!ui::FormRegistry::isModal(form)) continue;
        SCOPED_TRACE(form.toStdString());
        ++windows;
        // The referral opens only over a doctor's desk with a patient (below).
        if (form == "Frm_Ref_to_Othr") continue;
        whileOpen(form, [&] { ui::FormRegistry::open(form); }, [&](QWidget* w) { expectInSight(w, form); });
        ui::script::clear();
    }
    EXPECT_GT(windows, 30);

    // Shown as the registry shows it, without the desk it fills itself from.
    ReferToOtherDept referral;
    ui::fitWindow(&referral);
    referral.show();
    settle();
    expectInSight(&referral, "Frm_Ref_to_Othr");
}

// A report's preview window, as a report control opens it.
TEST_F(Windows, AReportPreviewOpensWithItsButtonsInSight) {
    report::ViewerDialog preview(&main);
    preview.showNormal();
    settle();
    expectInSight(&preview, "report-preview");
}

// The windows of their own that a form opens in its own way.
TEST_F(Windows, TheLoginAndTheProspectusScrollOpenWithAllTheirControlsInSight) {
    ui::FormRegistry::setMdiArea(nullptr);
    whileOpen("A_LogForm", [] { ui::FormRegistry::open("A_LogForm"); },
              [](QWidget* w) { expectInSight(w, "A_LogForm"); });
    ui::FormRegistry::setMdiArea(area);
    QWidget* sale = storefx::open("Clg_PrsSale");
    ASSERT_NE(sale, nullptr);
    whileOpen("Clg_PrsScroll", [&] { click(sale, "AMButton2"); },
              [](QWidget* w) { expectInSight(w, "Clg_PrsScroll"); });
}

}  // namespace
