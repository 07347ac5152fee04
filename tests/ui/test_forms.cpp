// The two generations of entry forms as a user meets them: Enter moving through the fields, the
// standard buttons, the save button's Save/Update modes, Esc, the button array, the scheme's button
// style and gradient, the MDI window's life; and the small controls: date box, lists, check boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "core/services/FormControls.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FirstGenForm.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Scheme.h"
#include "platform/ui/SecondGenForm.h"
#include "platform/ui/TimeBox.h"

namespace drive = ui::drive;

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

int errorNumber(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

template <class T>
T* field(QWidget* parent, QFormLayout* lay, const char* name) {
    auto* w = new T(parent);
    w->setObjectName(name);
    lay->addRow(name, w);
    return w;
}

// A master form as the first generation builds one.
class MasterForm : public ui::FirstGenForm {
public:
    explicit MasterForm(int buttons = StandardButtons) : FirstGenForm(nullptr, buttons) {
        auto* lay = new QFormLayout(body());
        txtCode = field<QLineEdit>(body(), lay, "txtCode");
        CmbCat = field<QComboBox>(body(), lay, "CmbCat");
        CmbCat->addItems({"Indoor", "Outdoor"});
        chkDsable = field<QCheckBox>(body(), lay, "chkDsable");
        txtHidden = field<QLineEdit>(body(), lay, "txtHidden");
        txtHidden->hide();
        txtOff = field<QLineEdit>(body(), lay, "txtOff");
        txtOff->setEnabled(false);
        txtName = field<QLineEdit>(body(), lay, "txtName");
        txtSearch = field<QLineEdit>(body(), lay, "txtSearch");
        lay->addRow(makeGrid());
        onEnter(txtSearch, [this] { ++searches; });
    }
    void Form_Load() override {
        ++loads;
        setCaption("Disease");
        Clear();
    }
    void Form_Activate() override {
        ++activations;
        FirstGenForm::Form_Activate();
    }
    void Clear() override {
        ++clears;
        txtName->clear();
        showSaveMode();
    }
    void SaveValues() override {
        ++saves;
        if (failSave) throw rt::RuntimeError(1062, "Duplicate entry '1000' for key 'PRIMARY'");
    }
    void FndNavMain(const QVariant& key) override {
        txtCode->setText(key.toString());
        showUpdateMode();
    }
    void Form_Unload(int& Cancel) override { Cancel = refuse ? 1 : 0; }
    // What the base gives its subclasses (tests reach the controls by objectName).
    const ui::FlexGrid* baseGrid() const { return FGrid; }
    const ui::AMButton* baseExit() const { return cmdExit; }

    QLineEdit *txtCode, *txtHidden, *txtOff, *txtName, *txtSearch;
    QComboBox* CmbCat;
    QCheckBox* chkDsable;
    int loads = 0, activations = 0, clears = 0, saves = 0, searches = 0;
    bool failSave = false, refuse = false;
};

// A laboratory definition form of the second generation.
class LabForm : public ui::SecondGenForm {
public:
    LabForm() {
        auto* lay = new QFormLayout(body());
        txtDesc = field<QLineEdit>(body(), lay, "txtDesc");
        txtUnit = field<QLineEdit>(body(), lay, "txtUnit");
        cmdPlain = field<QPushButton>(body(), lay, "cmdPlain");
        addButton(1, "&SAVE");
        addButton(0, "CLEA&R");
        addButton(2, "&EXIT");
    }
    void Clear() override {
        ++clears;
        showSaveMode();
    }
    void SaveValues() override { ++saves; }
    QLineEdit *txtDesc, *txtUnit;
    QPushButton* cmdPlain;
    int clears = 0, saves = 0;
};

// A report form: button 1 shows instead of saving.
class ReportForm : public ui::SecondGenForm {
public:
    ReportForm() {
        addButton(0, "CLEAR");
        addButton(1, "Search");
        addButton(2, "EXIT");
    }
    void ShowRpt(const QString& condition) override { shown << condition; }
    QStringList shown;

protected:
    void AMButton_Click(int Index) override {
        if (Index == 1) ShowRpt(" where SrNo = 5");
        else SecondGenForm::AMButton_Click(Index);
    }
};

class Forms : public ::testing::Test {
protected:
    void SetUp() override {
        ui::script::clear();
        ui::resetScheme();
    }
    void TearDown() override {
        ui::script::clear();
        ui::resetScheme();
        settle();
    }
};

QWidget* focused(QWidget* form) { return form->window()->focusWidget(); }

// An error of a type derived from the run-time's, as the data layer raises.
struct DerivedError : rt::RuntimeError {
    using rt::RuntimeError::RuntimeError;
};
DerivedError dataError() { return DerivedError(1146, "Table 'hos1718.printlog' doesn't exist"); }

}  // namespace

// ---- first generation ----------------------------------------------------------------------

TEST_F(Forms, FirstGenLoadsOnceAndShowsItsCaption) {
    MasterForm f;
    EXPECT_EQ(f.loads, 0) << "nothing runs before the form is shown";
    f.show();
    f.hide();
    f.show();
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.windowTitle(), "Disease");
    EXPECT_EQ(drive::text(&f, "txtFomCaption"), "Disease");
    EXPECT_EQ(f.baseGrid(), drive::find<ui::FlexGrid>(&f, "FGrid"));
    EXPECT_EQ(drive::text(&f, "cmdSAVE"), "&Save");
    EXPECT_EQ(drive::text(&f, "cmdClear"), "&Clear");
    EXPECT_EQ(drive::text(&f, "cmdExit"), "E&xit");
}

TEST_F(Forms, FirstGenEnterMovesToTheNextFieldItCanTake) {
    MasterForm f;
    f.show();
    drive::pressEnter(&f, "txtCode");
    EXPECT_EQ(focused(&f), f.CmbCat);
    drive::pressEnter(&f, "CmbCat");
    EXPECT_EQ(focused(&f), f.chkDsable);
    drive::pressEnter(&f, "chkDsable");
    EXPECT_EQ(focused(&f), f.txtName) << "hidden and disabled boxes are passed over";
    EXPECT_FALSE(f.chkDsable->isChecked()) << "Enter on a check box moves on, it does not tick";

    // a field with a handler of its own: the handler runs, the focus stays
    drive::pressEnter(&f, "txtSearch");
    EXPECT_EQ(f.searches, 1);
    EXPECT_EQ(focused(&f), f.txtSearch);

    drive::pressEnter(&f, "txtName");
    EXPECT_EQ(focused(&f), f.txtSearch);
    // after the last field (the grid) come the buttons; Enter on a button presses it
    f.moveNext(drive::grid(&f, "FGrid"));
    EXPECT_EQ(focused(&f), drive::find(&f, "cmdSAVE"));
    drive::pressEnter(&f, "cmdSAVE");
    EXPECT_EQ(f.saves, 1);
}

TEST_F(Forms, FirstGenExplicitEnterOrderAndFormsWithoutEnterMoves) {
    MasterForm f;
    f.setEnterOrder({f.txtName, f.txtCode});
    f.show();
    drive::pressEnter(&f, "txtName");
    EXPECT_EQ(focused(&f), f.txtCode);

    // the one-table masters: Enter does not move (only Tab does); handlers still run
    f.setEnterMovesFocus(false);
    drive::pressEnter(&f, "txtCode");
    EXPECT_EQ(focused(&f), f.txtCode);
    drive::pressEnter(&f, "txtSearch");
    EXPECT_EQ(f.searches, 1);
}

TEST_F(Forms, FirstGenSaveButtonCaptionIsTheMode) {
    MasterForm f;
    f.show();
    EXPECT_FALSE(f.isUpdateMode());
    f.FndNavMain(1005);
    EXPECT_EQ(drive::text(&f, "cmdSAVE"), "Update");
    EXPECT_TRUE(f.isUpdateMode());
    EXPECT_EQ(drive::text(&f, "txtCode"), "1005");
    drive::click(&f, "cmdClear");
    EXPECT_EQ(drive::text(&f, "cmdSAVE"), "&Save");
    EXPECT_FALSE(f.isUpdateMode());

    // a form whose new-record caption is "Save"
    f.setSaveButton(drive::need<QAbstractButton>(&f, "cmdSAVE"), "Save");
    EXPECT_EQ(drive::text(&f, "cmdSAVE"), "Save");
    f.showUpdateMode();
    f.showSaveMode();
    EXPECT_EQ(drive::text(&f, "cmdSAVE"), "Save");
}

TEST_F(Forms, FirstGenButtonsAndAnErrorInTheSave) {
    MasterForm f;
    f.show();
    drive::type(&f, "txtName", "Malaria");
    f.failSave = true;
    drive::click(&f, "cmdSAVE");
    EXPECT_EQ(f.saves, 1);
    ASSERT_EQ(ui::script::texts(), QStringList({"Duplicate entry '1000' for key 'PRIMARY'"}));
    EXPECT_EQ(ui::script::shown().front().title, ui::AppTitle()) << "no title of its own: the program's";
    EXPECT_EQ(drive::text(&f, "txtName"), "Malaria") << "the form stays as it was";
    EXPECT_TRUE(f.isVisible());

    const int clearsBefore = f.clears;
    drive::click(&f, "cmdClear");
    EXPECT_EQ(f.clears, clearsBefore + 1);
    EXPECT_EQ(drive::text(&f, "txtName"), "");
}

TEST_F(Forms, ShowErrorGivesTheDescriptionInTheBoxAsked) {
    ui::FormBase::showError(rt::RuntimeError(1062, "Duplicate entry '1000' for key 'PRIMARY'"));
    ui::FormBase::showError(dataError(), ui::vbInformation, "Print Status");
    ui::FormBase::showError(std::runtime_error("no such report"), ui::vbInformation | ui::vbOKOnly, "Velkor");
    const auto& shown = ui::script::shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Duplicate entry '1000' for key 'PRIMARY'") << "the description, not the number";
    EXPECT_EQ(shown[0].style, ui::vbOKOnly);
    EXPECT_EQ(shown[0].title, ui::AppTitle());
    EXPECT_EQ(shown[1].text, "Table 'hos1718.printlog' doesn't exist");
    EXPECT_EQ(shown[1].icon(), ui::vbInformation);
    EXPECT_EQ(shown[1].title, "Print Status");
    EXPECT_EQ(shown[2].text, "no such report") << "any other error shows its own text";
    EXPECT_EQ(shown[2].title, "Velkor");
}

TEST_F(Forms, FirstGenExitClosesWithoutAskingUnlessTheFormRefuses) {
    MasterForm f;
    f.show();
    f.refuse = true;
    drive::click(&f, "cmdExit");
    EXPECT_TRUE(f.isVisible());
    f.refuse = false;
    bool unloaded = false;
    QObject::connect(&f, &ui::FormBase::unloaded, [&] { unloaded = true; });
    drive::click(&f, "cmdExit");
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(ui::script::shown().empty()) << "the base asks nothing";

    // Esc is no key of the first generation
    MasterForm g;
    g.show();
    drive::pressEsc(&g, "txtName");
    EXPECT_TRUE(g.isVisible());
}

TEST_F(Forms, FirstGenWithoutSomeStandardButtons) {
    MasterForm f(ui::FirstGenForm::SaveButton | ui::FirstGenForm::ClearButton);
    EXPECT_EQ(f.baseExit(), nullptr);
    EXPECT_EQ(drive::find(&f, "cmdExit"), nullptr);
    EXPECT_NE(drive::find(&f, "cmdSAVE"), nullptr);
}

TEST_F(Forms, FirstGenFrameStaysInTheMiddle) {
    MasterForm f;
    f.resize(1000, 800);
    f.show();
    settle();
    QFrame* frame = drive::need<QFrame>(&f, "Frame1");
    auto* host = frame->parentWidget();
    const QPoint hostCentre = host->rect().center();
    const QPoint frameCentre = frame->geometry().center();
    EXPECT_LE(std::abs(hostCentre.x() - frameCentre.x()), 1);
    EXPECT_LE(std::abs(hostCentre.y() - frameCentre.y()), 1);
    EXPECT_LT(frame->width(), host->width()) << "the frame keeps its own size";

    f.resize(1200, 900);
    settle();
    EXPECT_LE(std::abs(host->rect().center().x() - frame->geometry().center().x()), 1);
}

TEST_F(Forms, FirstGenInTheMainWindowIsMaximisedAndExitClosesItsWindow) {
    QMdiArea area;
    area.resize(1024, 768);
    area.show();
    auto* f = new MasterForm;
    f->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> sub = area.addSubWindow(f);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    area.setActiveSubWindow(sub);
    settle();
    EXPECT_EQ(f->loads, 1);
    EXPECT_GE(f->activations, 1);
    EXPECT_TRUE(sub->isMaximized());

    drive::click(f, "cmdExit");
    settle();
    EXPECT_TRUE(sub.isNull()) << "the MDI window goes with the form";
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(Forms, ALoadedHiddenFormIsWrittenIntoAndShownInItsWindowLater) {
    QMdiArea area;
    area.resize(1024, 768);
    area.show();
    ui::FormRegistry::setMdiArea(&area);
    struct Reset {
        ~Reset() { ui::FormRegistry::setMdiArea(nullptr); }
    } reset;
    ui::FormRegistry::add("frmLoadedHidden", [] { return new MasterForm; });
    ui::FormRegistry::add("frmModalOne", [] { return new MasterForm; }, /*modal=*/true);
    EXPECT_EQ(ui::FormRegistry::load("frmModalOne"), nullptr) << "a modal form only runs when opened";
    EXPECT_EQ(ui::FormRegistry::load("frmNotThere"), nullptr);

    auto* f = static_cast<MasterForm*>(ui::FormRegistry::load("frmLoadedHidden"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->loads, 1) << "its Form_Load has run";
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(ui::FormRegistry::instance("frmLoadedHidden"), f);
    EXPECT_EQ(ui::FormRegistry::load("frmLoadedHidden"), f) << "one instance";
    f->txtName->setText("written while hidden");

    EXPECT_EQ(ui::FormRegistry::open("frmLoadedHidden"), f);
    settle();
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList()[0]->widget(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(area.activeSubWindow(), area.subWindowList()[0]);
    EXPECT_TRUE(area.subWindowList()[0]->isMaximized()) << "its window behaves as any other form's";
    EXPECT_EQ(f->loads, 1) << "showing does not load it again";
    EXPECT_EQ(f->txtName->text(), "written while hidden");
    EXPECT_EQ(ui::FormRegistry::open("frmLoadedHidden"), f);
    settle();
    EXPECT_EQ(area.subWindowList().size(), 1) << "no second window";

    QPointer<MasterForm> gone = f;
    drive::click(f, "cmdExit");
    settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(ui::FormRegistry::instance("frmLoadedHidden"), nullptr);
}

TEST_F(Forms, TheFormThatOpenedAReportIsActiveAgainWhenTheReportCloses) {
    QMdiArea area;
    area.resize(1024, 768);
    area.show();
    ui::FormRegistry::setMdiArea(&area);
    struct Reset {
        ~Reset() {
            ui::FormRegistry::closeAll();
            ui::FormRegistry::setMdiArea(nullptr);
        }
    } reset;
    ui::FormRegistry::add("frmOpenedFirst", [] { return new MasterForm; });
    ui::FormRegistry::add("frmOpenedSecond", [] { return new MasterForm; });
    ui::FormRegistry::add("rptFromSecond", [] { return new MasterForm; });
    ui::FormRegistry::add("dlgFromSecond", [] {
        auto* d = new QDialog;
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    }, /*modal=*/true);
    auto subOf = [](const char* name) { return qobject_cast<QMdiSubWindow*>(ui::FormRegistry::instance(name)->parentWidget()); };

    ui::FormRegistry::open("frmOpenedFirst");
    settle();
    ui::FormRegistry::open("frmOpenedSecond");
    settle();
    QMdiSubWindow* second = subOf("frmOpenedSecond");
    ASSERT_EQ(area.activeSubWindow(), second);

    // A report window shown from the second form, closed by its exit button and by Esc.
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "exit button");
        auto* report = static_cast<MasterForm*>(ui::FormRegistry::open("rptFromSecond"));
        settle();
        EXPECT_EQ(area.activeSubWindow(), subOf("rptFromSecond"));
        if (esc) {
            report->setCloseOnEsc(true);
            drive::pressEsc(report, "txtCode");
        } else {
            drive::click(report, "cmdExit");
        }
        settle();
        EXPECT_EQ(ui::FormRegistry::instance("rptFromSecond"), nullptr);
        EXPECT_EQ(area.activeSubWindow(), second) << "not the form opened first";
    }

    // A modal window run from the second form.
    ui::FormRegistry::open("dlgFromSecond");
    settle();
    EXPECT_EQ(area.activeSubWindow(), second);
}

// ---- second generation ---------------------------------------------------------------------

TEST_F(Forms, SecondGenButtonArrayByIndex) {
    LabForm f;
    f.show();
    for (int i : {0, 1, 2}) {
        ui::AMButton* b = f.button(i);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->objectName(), QStringLiteral("AMButton(%1)").arg(i));
        EXPECT_EQ(ui::arrayIndex(b), i);
        EXPECT_EQ(drive::find<QPushButton>(&f, ui::arrayName("AMButton", i)), b);
    }
    EXPECT_EQ(f.button(3), nullptr);
    EXPECT_EQ(f.button(1)->text(), "&SAVE");

    drive::click(&f, "AMButton(0)");
    drive::click(&f, "AMButton(1)");
    EXPECT_EQ(f.clears, 1);
    EXPECT_EQ(f.saves, 1);
    f.showUpdateMode();
    EXPECT_EQ(f.button(1)->text(), "Update");
    EXPECT_TRUE(f.isUpdateMode());
    drive::click(&f, "AMButton(0)");
    EXPECT_EQ(f.button(1)->text(), "&SAVE");

    drive::click(&f, "AMButton(2)");
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(ui::script::shown().empty()) << "no question on any of the three";

    ReportForm r;
    r.show();
    drive::click(&r, "AMButton(1)");
    EXPECT_EQ(r.shown, QStringList({" where SrNo = 5"}));
}

TEST_F(Forms, SecondGenEscCloses) {
    struct Case {
        const char* what;
        bool keyPreview, closeOnEsc;
        bool escInBox, escOnForm;  // whether the form closes
    } cases[] = {
        {"key preview on: Esc anywhere", true, true, true, true},
        {"key preview off: only the form itself", false, true, false, true},
        {"no Esc handling", true, false, false, false},
    };
    for (const Case& c : cases) {
        LabForm inBox;
        inBox.setKeyPreview(c.keyPreview);
        inBox.setCloseOnEsc(c.closeOnEsc);
        inBox.show();
        drive::pressEsc(&inBox, "txtUnit");
        EXPECT_EQ(!inBox.isVisible(), c.escInBox) << c.what;

        LabForm onForm;
        onForm.setKeyPreview(c.keyPreview);
        onForm.setCloseOnEsc(c.closeOnEsc);
        onForm.show();
        onForm.setFocus();
        drive::sendKey(&onForm, Qt::Key_Escape, QString(QChar(27)));
        EXPECT_EQ(!onForm.isVisible(), c.escOnForm) << c.what;
    }

    // Enter is nothing to the frame
    LabForm f;
    f.show();
    drive::pressEnter(&f, "txtDesc");
    EXPECT_EQ(focused(&f), f.txtDesc);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Forms, SecondGenStylesItsArrayButtonsFromTheScheme) {
    ui::Scheme s;
    s.buttonBack = QColor(250, 240, 200);
    s.buttonFore = QColor(10, 20, 30);
    ui::setScheme(s);
    LabForm f;
    EXPECT_TRUE(f.button(1)->styleSheet().isEmpty()) << "styled when loaded, not before";
    f.show();
    for (int i : {0, 1, 2}) {
        EXPECT_TRUE(f.button(i)->styleSheet().contains("#faf0c8")) << i;
        EXPECT_TRUE(f.button(i)->styleSheet().contains("#0a141e")) << i;
        EXPECT_EQ(f.button(i)->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_TRUE(f.cmdPlain->styleSheet().isEmpty()) << "buttons of another kind are left alone";
}

TEST(Scheme, GradientLineColours) {
    ui::Scheme def;  // light cyan to white
    struct Case {
        const char* what;
        QColor start, end;
        double y, height;
        QColor expected;
    } cases[] = {
        {"top line has the start colour", def.start, def.end, 0, 120, QColor(188, 255, 255)},
        {"line at a whole-millimetre height has the end colour", def.start, def.end, 120, 120, QColor(255, 255, 255)},
        {"a quarter down: 188 * 191.25 / 255 + 63.75 = 204.75", def.start, def.end, 25, 100, QColor(205, 255, 255)},
        {"equal colours paint one colour", QColor(10, 20, 30), QColor(10, 20, 30), 37, 100.6, QColor(10, 20, 30)},
        {"last line of a fractional height falls short of the end", QColor(0, 0, 0), QColor(255, 255, 255), 100, 100.6,
         QColor(253, 253, 253)},
    };
    for (const Case& c : cases) {
        ui::Scheme s;
        s.start = c.start;
        s.end = c.end;
        EXPECT_EQ(ui::gradientColor(s, c.y, c.height), c.expected) << c.what;
    }
    EXPECT_EQ(ui::vbColor(16777152), QColor(192, 255, 255));
    EXPECT_EQ(ui::vbColor(QStringLiteral("16777215")), QColor(255, 255, 255));
    EXPECT_FALSE(ui::vbColor(QStringLiteral("white")).isValid());
    EXPECT_EQ(ui::vbColorValue(QColor(0, 0xC0, 0)), 0xC000);
}

TEST_F(Forms, SecondGenPaintsTheGradientBehindItsControls) {
    ui::Scheme s;
    s.start = QColor(0, 0, 255);
    s.end = QColor(255, 0, 0);
    ui::setScheme(s);
    LabForm f;
    f.resize(400, 500);
    f.show();
    settle();
    const QImage img = f.grab().toImage();
    EXPECT_EQ(img.pixelColor(1, 0), QColor(0, 0, 255)) << "the top line";
    const QColor bottom = img.pixelColor(1, img.height() - 1);
    EXPECT_GE(bottom.red(), 250);
    EXPECT_LE(bottom.blue(), 5);
    f.setGradient(false);
    EXPECT_NE(f.grab().toImage().pixelColor(1, 0), QColor(0, 0, 255));
}

TEST_F(Forms, SecondGenStaysMaximisedInTheMainWindowAndEscClosesIt) {
    QMdiArea area;
    area.resize(1024, 768);
    area.show();
    auto* f = new LabForm;
    f->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> sub = area.addSubWindow(f);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    settle();
    EXPECT_TRUE(sub->isMaximized());
    sub->showNormal();
    settle();
    EXPECT_TRUE(sub->isMaximized()) << "whatever changes its state, it ends maximised";

    // Another window opened over it comes to the front and stays there.
    auto* other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> otherSub = area.addSubWindow(other);
    otherSub->show();
    area.setActiveSubWindow(otherSub);
    settle();
    EXPECT_EQ(area.activeSubWindow(), otherSub.data());
    EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), otherSub.data());
    area.setActiveSubWindow(sub);
    settle();
    EXPECT_TRUE(sub->isMaximized()) << "back at the front, maximised again";
    otherSub->close();
    settle();

    drive::pressEsc(f, "txtDesc");
    settle();
    EXPECT_TRUE(sub.isNull());
}

// ---- the driver refuses what a user cannot do -------------------------------------------------

TEST_F(Forms, DriverRefusesControlsAUserCannotUse) {
    MasterForm f;
    f.show();
    EXPECT_THROW(drive::type(&f, "txtOff", "x"), std::runtime_error) << "disabled";
    EXPECT_THROW(drive::type(&f, "txtHidden", "x"), std::runtime_error) << "hidden";
    EXPECT_THROW(drive::click(&f, "cmdNothing"), std::runtime_error) << "missing";
    EXPECT_THROW(drive::pick(&f, "CmbCat", "Emergency"), std::runtime_error) << "no such entry";
    f.txtName->setReadOnly(true);
    EXPECT_THROW(drive::type(&f, "txtName", "x"), std::runtime_error) << "locked";
    drive::pick(&f, "CmbCat", "outdoor");
    EXPECT_EQ(drive::text(&f, "CmbCat"), "Outdoor");
}

TEST_F(Forms, DriverReadsWhatTheFormShowsByName) {
    MasterForm f;
    f.setObjectName("MasterForm");
    f.show();
    EXPECT_EQ(drive::items(&f, "CmbCat"), QStringList({"Indoor", "Outdoor"}));
    EXPECT_THROW(drive::items(&f, "txtName"), std::runtime_error) << "no list";
    EXPECT_FALSE(drive::enabled(&f, "txtOff"));
    EXPECT_TRUE(drive::enabled(&f, "txtName"));
    EXPECT_FALSE(drive::shown(&f, "txtHidden"));
    EXPECT_TRUE(drive::shown(&f, "txtName"));
    f.body()->hide();
    EXPECT_FALSE(drive::shown(&f, "txtName")) << "inside a hidden frame";
    f.body()->show();
    drive::click(&f, "chkDsable");
    EXPECT_TRUE(drive::checked(&f, "chkDsable"));

    QPalette box = f.txtName->palette();
    box.setColor(QPalette::Base, Qt::yellow);
    box.setColor(QPalette::Text, Qt::red);
    f.txtName->setPalette(box);
    QPalette form = f.palette();
    form.setColor(QPalette::Window, QColor(0, 0xC0, 0));
    f.setPalette(form);
    EXPECT_EQ(drive::backColour(&f, "txtName"), QColor(Qt::yellow));
    EXPECT_EQ(drive::foreColour(&f, "txtName"), QColor(Qt::red));
    EXPECT_EQ(drive::backColour(&f, "MasterForm"), QColor(0, 0xC0, 0)) << "the form by its own name";

    drive::grid(&f, "FGrid")->setHeadings({{"Sr #", 500, ui::FlexGrid::flexAlignCenterCenter}, {"Name", 2000, ui::FlexGrid::flexAlignLeftCenter}});
    EXPECT_EQ(drive::rows(&f, "FGrid"), 1) << "an empty list: the heading row";
    drive::grid(&f, "FGrid")->AddItem("1\tMalaria");
    drive::grid(&f, "FGrid")->AddItem("2\tTyphoid");
    drive::grid(&f, "FGrid")->setCellBackColor(2, 1, Qt::cyan);
    EXPECT_EQ(drive::rows(&f, "FGrid"), 3);
    EXPECT_EQ(drive::cell(&f, "FGrid", 0, 1), "Name");
    EXPECT_EQ(drive::cell(&f, "FGrid", 2, 1), "Typhoid");
    EXPECT_EQ(drive::rowTexts(&f, "FGrid", 1), QStringList({"1", "Malaria"}));
    EXPECT_EQ(drive::cellBackColour(&f, "FGrid", 2, 1), QColor(Qt::cyan));
    EXPECT_THROW(drive::cell(&f, "FGrid", 3, 0), std::runtime_error) << "no such row";
    EXPECT_THROW(drive::cell(&f, "FGrid", 1, 2), std::runtime_error) << "no such column";
    EXPECT_THROW(drive::rows(&f, "CmbCat"), std::runtime_error) << "no grid";
    drive::clickRow(&f, "FGrid", 2);
    EXPECT_EQ(drive::grid(&f, "FGrid")->Row(), 2);
}

// ---- small controls ------------------------------------------------------------------------

TEST(DateBox, ValueKeepsTheTimeAndShowsTheWorkstationFormat) {
    ui::DateBox d;
    const QDateTime t(QDate(2021, 3, 4), QTime(10, 11, 12));
    d.setValue(t);
    EXPECT_EQ(d.text(), "04/03/2021");
    EXPECT_EQ(d.Value().toDateTime(), t);
    d.setCurrentSection(QDateTimeEdit::DaySection);
    d.stepBy(1);  // the user moves the day on
    EXPECT_EQ(d.Value().toDateTime(), QDateTime(QDate(2021, 3, 5), QTime(10, 11, 12)));

    d.setCustomFormat("dd-MMM-yyyy");
    EXPECT_EQ(d.text(), "05-Mar-2021");
    d.setValue(QStringLiteral("25/12/2020"));
    EXPECT_EQ(d.Value().toDateTime().date(), QDate(2020, 12, 25));
    EXPECT_EQ(errorNumber([&] { d.setValue(QStringLiteral("soon")); }), 13);
    EXPECT_EQ(errorNumber([&] { d.setValue(QVariant()); }), 380) << "a box without CheckBox is never empty";
    EXPECT_FALSE(d.Value().isNull());
}

TEST(DateBox, CheckBoxAllowsAnEmptyValue) {
    ui::DateBox d;
    d.setObjectName("dtpDOB");
    d.setCheckBox(true);
    int changes = 0;
    QObject::connect(&d, &ui::DateBox::Change, [&] { ++changes; });
    d.setValue(QVariant());
    EXPECT_TRUE(d.isEmpty());
    EXPECT_TRUE(d.Value().isNull());
    EXPECT_EQ(d.text().trimmed(), "");
    EXPECT_EQ(changes, 1);
    d.setValue(QVariant());
    EXPECT_EQ(changes, 1) << "emptying an empty box changes nothing";

    d.setValue(QDateTime(QDate(1990, 6, 1), QTime(8, 0)));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(d.Value().toDateTime().date(), QDate(1990, 6, 1));

    // an arrow key in an empty box fills in today
    d.setEmpty();
    drive::press(&d, "dtpDOB", Qt::Key_Up);
    EXPECT_FALSE(d.isEmpty());
    EXPECT_EQ(d.Value().toDateTime().date(), QDate::currentDate());
}

TEST(TimeBox, ValueKeepsTheDateAndTakesTimeTexts) {
    ui::TimeBox t;
    int changes = 0;
    QObject::connect(&t, &ui::TimeBox::Change, [&] { ++changes; });
    t.setValue(QDateTime(QDate(2021, 3, 4), QTime(10, 11, 12)));
    EXPECT_EQ(t.text(), "10:11:12 AM");
    EXPECT_EQ(changes, 1);
    t.setValue(QStringLiteral("14:30"));
    EXPECT_EQ(t.Value().toDateTime(), QDateTime(QDate(2021, 3, 4), QTime(14, 30)));
    EXPECT_EQ(changes, 2);
    t.setValue(QTime(14, 30));
    EXPECT_EQ(changes, 2) << "the same time changes nothing";
    t.setCustomFormat("HH:mm");
    EXPECT_EQ(t.text(), "14:30");
    EXPECT_EQ(errorNumber([&] { t.setValue(QStringLiteral("noon")); }), 380);
    EXPECT_EQ(t.time(), QTime(14, 30));
}

TEST(Lists, SelectingByTextAndListIndex) {
    QComboBox pickOnly;
    ui::AddItems(&pickOnly, {"INDOOR", "OUTDOOR"});
    EXPECT_EQ(ui::ListIndex(&pickOnly), 0);
    ui::setListIndex(&pickOnly, -1);
    EXPECT_EQ(ui::ListIndex(&pickOnly), -1);
    EXPECT_EQ(ui::ComboText(&pickOnly), "");
    EXPECT_TRUE(ui::SelectText(&pickOnly, "outdoor")) << "entries are found regardless of case";
    EXPECT_EQ(ui::ListIndex(&pickOnly), 1);
    EXPECT_FALSE(ui::SelectText(&pickOnly, "Emergency"));
    EXPECT_EQ(ui::ListIndex(&pickOnly), 1) << "a text that is no entry leaves the list as it was";
    EXPECT_EQ(ui::FindItem(&pickOnly, "outdoor", true), -1);
    EXPECT_EQ(errorNumber([&] { ui::setListIndex(&pickOnly, 2); }), 380);

    QComboBox editable;
    editable.setEditable(true);
    ui::AddItems(&editable, {"Blood", "Urine"});
    EXPECT_TRUE(ui::SelectText(&editable, "Stool"));
    EXPECT_EQ(ui::ComboText(&editable), "Stool");
    EXPECT_EQ(ui::ListIndex(&editable), -1);
    EXPECT_TRUE(ui::SelectText(&editable, "urine"));
    EXPECT_EQ(ui::ListIndex(&editable), 1);
    ui::setListIndex(&editable, -1);
    EXPECT_EQ(ui::ComboText(&editable), "");

    QCheckBox chk;
    EXPECT_EQ(ui::CheckValue(&chk), 0);
    ui::setCheckValue(&chk, 1);
    EXPECT_TRUE(chk.isChecked());
    ui::setCheckValue(&chk, 2);
    EXPECT_EQ(ui::CheckValue(&chk), 2);
    EXPECT_EQ(errorNumber([&] { ui::setCheckValue(&chk, 3); }), 380);

    ui::TextBox t;
    EXPECT_EQ(t.MaxLength(), 0);
    t.setMaxLength(2);
    t.setText("123");
    EXPECT_EQ(t.text(), "12");
    t.setLocked(true);
    EXPECT_TRUE(t.isReadOnly());
}

TEST(Lists, SettingATextThatIsNoEntryLeavesNoChoice) {
    QComboBox pickOnly;
    ui::AddItems(&pickOnly, {"NON", "ASIF RAZA"});
    ui::setListIndex(&pickOnly, -1);
    int changes = 0;
    QObject::connect(&pickOnly, &QComboBox::currentIndexChanged, [&] { ++changes; });
    EXPECT_TRUE(ui::SetComboText(&pickOnly, "non"));
    EXPECT_EQ(ui::ComboText(&pickOnly), "NON");
    EXPECT_FALSE(ui::SetComboText(&pickOnly, "Left Officer"));
    EXPECT_EQ(ui::ListIndex(&pickOnly), -1) << "the earlier choice does not stand for a text that did not take";
    EXPECT_EQ(changes, 2) << "both sets change the choice and fire the change";

    QComboBox editable;
    editable.setEditable(true);
    ui::AddItems(&editable, {"Blood"});
    EXPECT_TRUE(ui::SetComboText(&editable, "Stool"));
    EXPECT_EQ(ui::ComboText(&editable), "Stool");
}

TEST(Lists, SortingIgnoresCaseAndKeepsDataAndTheChoice) {
    QComboBox c;
    c.addItem("OPD WARD", 3);
    c.addItem("N/A");
    c.addItem("medical ward", 2);
    c.addItem("EMERGENCY", 1);
    ui::setListIndex(&c, 0);
    int changes = 0;
    QObject::connect(&c, &QComboBox::currentIndexChanged, [&] { ++changes; });
    ui::SortItems(&c);
    QStringList texts;
    for (int i = 0; i < c.count(); ++i) texts << c.itemText(i);
    EXPECT_EQ(texts, (QStringList{"EMERGENCY", "medical ward", "N/A", "OPD WARD"}));
    EXPECT_EQ(c.itemData(0).toInt(), 1);
    EXPECT_EQ(c.itemData(1).toInt(), 2);
    EXPECT_FALSE(c.itemData(2).isValid()) << "an entry without data gains none";
    EXPECT_EQ(ui::ComboText(&c), "OPD WARD");
    EXPECT_EQ(c.itemData(c.currentIndex()).toInt(), 3);
    EXPECT_EQ(changes, 0);

    ui::setListIndex(&c, -1);
    ui::SortItems(&c);
    EXPECT_EQ(ui::ListIndex(&c), -1) << "a list without a choice stays without one";
}

// Option buttons of one group, by their parent or in a button group: a click on the one that is on
// leaves it on, a click on another moves the choice; switched all off by the program, they still are
// one group, and doing so runs no handler.
TEST(Options, AClickNeverSwitchesAnOptionOffAndClearingKeepsThemOneGroup) {
    for (const bool inGroup : {false, true}) {
        SCOPED_TRACE(inGroup ? "button group" : "by parent");
        QWidget parent;
        auto* a = new QRadioButton("Inward", &parent);
        auto* b = new QRadioButton("Outward", &parent);
        QButtonGroup group;
        if (inGroup) {
            group.addButton(a);
            group.addButton(b);
        }
        parent.show();
        int toggles = 0;
        for (QRadioButton* o : {a, b}) QObject::connect(o, &QRadioButton::toggled, [&] { ++toggles; });
        b->click();
        b->click();
        EXPECT_TRUE(b->isChecked()) << "a click on the option that is on leaves it on";
        a->click();
        EXPECT_TRUE(a->isChecked());
        EXPECT_FALSE(b->isChecked());
        toggles = 0;
        ui::clearOptions({a, b});
        EXPECT_FALSE(a->isChecked());
        EXPECT_FALSE(b->isChecked());
        EXPECT_EQ(toggles, 0);
        b->click();
        b->click();
        EXPECT_TRUE(b->isChecked());
        a->click();
        EXPECT_FALSE(b->isChecked()) << "still one group after the clearing";
        EXPECT_EQ(inGroup ? group.exclusive() : a->autoExclusive(), true);
    }
}

// A control with nothing in it gives "", never a null string: a statement binds a null string as
// NULL, so every text taken from a control must be an empty text to be stored as one.
TEST(ControlTexts, AControlWithNothingInItGivesAnEmptyTextNeverANullOne) {
    QComboBox pickOnly;
    ui::AddItems(&pickOnly, {"INDOOR", "OUTDOOR"});
    ui::setListIndex(&pickOnly, -1);
    QComboBox emptyList;
    QComboBox blankEntry;  // an entry whose text is a null string, chosen
    blankEntry.addItem(QString());
    QComboBox editable;
    editable.setEditable(true);
    ui::AddItems(&editable, {"Blood"});
    ui::setListIndex(&editable, -1);
    QLabel label;
    QLabel emptied("Ward A");
    emptied.setText(QString());
    QLineEdit box;
    QPlainTextEdit plain;
    QTextEdit rich;
    QPushButton button;
    ui::FlexGrid grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.AddItem(QStringList{"1"});  // row 3: the first cell only
    grid.setTextMatrix(1, 1, "x");
    grid.setTextMatrix(1, 1, QString());
    grid.setRow(2);
    grid.setCol(1);

    const std::pair<const char*, std::function<QString()>> cases[] = {
        {"a pick-only list with no choice", [&] { return ui::ComboText(&pickOnly); }},
        {"a list without entries", [&] { return ui::ComboText(&emptyList); }},
        {"a chosen entry without a text", [&] { return ui::ComboText(&blankEntry); }},
        {"an editable list with nothing typed", [&] { return ui::ComboText(&editable); }},
        {"a label never given a text", [&] { return ui::LabelText(&label); }},
        {"a label emptied", [&] { return ui::LabelText(&emptied); }},
        {"a grid's heading cell", [&] { return grid.TextMatrix(0, 2); }},
        {"a grid cell never written", [&] { return grid.TextMatrix(2, 2); }},
        {"a grid cell past a row's last text", [&] { return grid.TextMatrix(3, 2); }},
        {"a grid cell emptied", [&] { return grid.TextMatrix(1, 1); }},
        {"the grid's current cell", [&] { return grid.Text(); }},
        {"by name: a pick-only list", [&] { return core::ControlText(&pickOnly); }},
        {"by name: an editable list", [&] { return core::ControlText(&editable); }},
        {"by name: a label", [&] { return core::ControlText(&label); }},
        {"by name: a text box", [&] { return core::ControlText(&box); }},
        {"by name: a multi-line box", [&] { return core::ControlText(&plain); }},
        {"by name: a rich text box", [&] { return core::ControlText(&rich); }},
        {"by name: a button without a caption", [&] { return core::ControlText(&button); }},
    };
    for (const auto& [what, read] : cases) {
        SCOPED_TRACE(what);
        const QString text = read();
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(text.isNull());
    }
    // A text that is there is given as it stands.
    ui::setListIndex(&pickOnly, 1);
    EXPECT_EQ(ui::ComboText(&pickOnly), "OUTDOOR");
    EXPECT_EQ(grid.TextMatrix(3, 0), "1");
}

// Entries go into a list in one step with their data, and an empty list takes its first entry as
// current once, as entries added one by one made it; a list with entries keeps its choice.
TEST(Lists, EntriesGoInAtOnceWithTheirData) {
    QComboBox editable;
    editable.setEditable(true);
    QComboBox pickOnly;
    QListWidget box;
    QHash<QAbstractItemModel*, int> insertions;
    for (QAbstractItemModel* m : {editable.model(), pickOnly.model(), box.model()})
        QObject::connect(m, &QAbstractItemModel::rowsInserted, m, [&insertions, m] { ++insertions[m]; });
    QStringList changes;
    QObject::connect(&pickOnly, &QComboBox::currentIndexChanged, [&](int i) { changes << QString::number(i); });
    QObject::connect(&editable, &QComboBox::editTextChanged, [&](const QString& t) { changes << t; });
    const QStringList names{"CBC", "ESR", "LFT", "RFT"};
    const QVariantList ids{10, QVariant(), 30, 40};
    ui::AddItems(&pickOnly, names, ids);
    ui::AddItems(&editable, names, ids);
    ui::AddItems(&box, names, ids);
    EXPECT_EQ(changes, (QStringList{"0", "CBC"})) << "the first entry became current once in each list";
    for (QAbstractItemModel* m : {editable.model(), pickOnly.model(), box.model()})
        EXPECT_EQ(insertions.value(m), 1) << "one insertion for the whole list";
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(pickOnly.itemText(i), names[i]);
        EXPECT_EQ(pickOnly.itemData(i), ids[i]) << i;
        EXPECT_EQ(editable.itemData(i), ids[i]) << i;
        EXPECT_EQ(box.item(i)->text(), names[i]);
        EXPECT_EQ(box.item(i)->data(Qt::UserRole), ids[i]) << i;
    }
    ui::setListIndex(&pickOnly, 2);
    changes.clear();
    ui::AddItems(&pickOnly, {"XRAY"}, {50});
    EXPECT_EQ(ui::ComboText(&pickOnly), "LFT") << "a list with a choice keeps it";
    EXPECT_EQ(pickOnly.itemData(4), QVariant(50));
    EXPECT_TRUE(changes.isEmpty());
    pickOnly.setMaxCount(6);
    ui::AddItems(&pickOnly, {"A", "B", "C"}, {1, 2, 3});
    EXPECT_EQ(pickOnly.count(), 6) << "no more than the list's room";
    EXPECT_EQ(pickOnly.itemText(5), "A");
    EXPECT_EQ(pickOnly.itemData(5), QVariant(1));
}

// A box off screen lays no text out: it shows whatever it was given when it shows, or when a grab
// paints it; a password box keeps its own echo throughout.
TEST(TextBox, ABoxOffScreenShowsItsTextWhenItShowsOrIsPainted) {
    struct Window {
        QWidget window;
        QWidget* frame = new QWidget(&window);
        ui::TextBox* plain = new ui::TextBox(frame);
        ui::TextBox* secret = new ui::TextBox(frame);
        explicit Window(const QString& text) {
            window.resize(300, 80);
            frame->setGeometry(0, 0, 300, 80);
            plain->setGeometry(5, 5, 200, 24);
            secret->setGeometry(5, 40, 200, 24);
            secret->setEchoMode(QLineEdit::Password);
            plain->setText(text);
            secret->setText("abc");
        }
    };
    // A grab of a window never shown paints the text.
    Window w("first"), blank("");
    EXPECT_FALSE(w.window.grab().toImage() == blank.window.grab().toImage());
    EXPECT_EQ(w.plain->displayText(), "first");

    w.window.show();
    QApplication::processEvents();
    EXPECT_EQ(w.plain->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(w.plain->displayText(), "first");

    w.frame->hide();
    w.plain->setText("written");
    w.plain->setText("while hidden");
    w.secret->setText("abcd");
    EXPECT_EQ(w.plain->text(), "while hidden");
    w.frame->show();
    EXPECT_EQ(w.plain->displayText(), "while hidden");
    EXPECT_EQ(w.secret->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.secret->displayText().size(), 4);
    EXPECT_NE(w.secret->displayText(), "abcd");

    // The form's own echo, set while the box is hidden, stands.
    w.frame->hide();
    w.secret->setEchoMode(QLineEdit::Normal);
    w.frame->show();
    EXPECT_EQ(w.secret->displayText(), "abcd");
    w.frame->hide();
    w.secret->setEchoMode(QLineEdit::Password);
    w.frame->show();
    EXPECT_EQ(w.secret->echoMode(), QLineEdit::Password);
    EXPECT_NE(w.secret->displayText(), "abcd");
}
