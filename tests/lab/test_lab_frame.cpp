// The laboratory form frame in its two settings: the early one (double-precision step, buttons by
// name, restyled after every painting) and the later one (single-precision step, button array,
// styled once at load).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/runtime/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Scheme.h"
#include "platform/ui/SecondGenForm.h"
#include "tests/support/FormDriver.h"

namespace drive = ui::drive;

namespace {

class EarlyForm : public ui::SecondGenForm {
public:
    explicit EarlyForm(QWidget* parent = nullptr) : SecondGenForm(parent) {
        setFrameSetting(ui::FrameSetting::Early);
        auto* box = new QLineEdit(body());
        box->setObjectName("txtDesc");
        auto* save = addNamedButton("cmdSAVE", "&Save", [this] { ++saves; });
        setSaveButton(save, "&Save", "&Update");
        addNamedButton("AMButton1", "&Clear", [] { throw rt::RuntimeError(5, "Invalid procedure call"); });
    }
    int saves = 0;
};

class LaterForm : public ui::SecondGenForm {
public:
    explicit LaterForm(QWidget* parent = nullptr) : SecondGenForm(parent) {
        addButton(1, "&SAVE");
        addButton(0, "CLEA&R");
    }
};

bool styledWith(const QPushButton* b, const char* hex) { return b->styleSheet().contains(hex); }

ui::Scheme buttons(QColor back) {
    ui::Scheme s;
    s.buttonBack = back;
    return s;
}

void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class LabFrame : public ::testing::Test {
protected:
    void SetUp() override {
        ui::script::clear();
        ui::resetScheme();
    }
    void TearDown() override {
        ui::script::clear();
        ui::resetScheme();
    }
};

}  // namespace

TEST(LabFrameGradient, EachSettingKeepsItsStepInItsOwnPrecision) {
    // Black to white: a line's component is its t. At half of 128 mm t is exactly 127.5 in double
    // precision (half to even: 128); the single-precision step makes it 127.49999 (127).
    struct Case {
        const char* what;
        QColor start, end;
        double y, height;
        QColor single, dbl;
    } cases[] = {
        {"top line: the start colour", QColor(188, 255, 255), QColor(255, 255, 255), 0, 150.3,
         QColor(188, 255, 255), QColor(188, 255, 255)},
        {"bottom of a whole-millimetre height: the end colour", QColor(188, 255, 255), QColor(255, 255, 255), 150,
         150, QColor(255, 255, 255), QColor(255, 255, 255)},
        {"flat scheme", QColor(40, 80, 120), QColor(40, 80, 120), 77, 150.3, QColor(40, 80, 120),
         QColor(40, 80, 120)},
        {"a half that the two precisions round apart", QColor(0, 0, 0), QColor(255, 255, 255), 64, 128,
         QColor(127, 127, 127), QColor(128, 128, 128)},
    };
    for (const Case& c : cases) {
        ui::Scheme s;
        s.start = c.start;
        s.end = c.end;
        EXPECT_EQ(ui::gradientColor(s, c.y, c.height, ui::GradientStep::Single), c.single) << c.what;
        EXPECT_EQ(ui::gradientColor(s, c.y, c.height, ui::GradientStep::Double), c.dbl) << c.what;
    }
}

TEST_F(LabFrame, TheEarlyFormRestylesAfterEveryResizeTheLaterOnlyAtLoad) {
    ui::setScheme(buttons(QColor(250, 240, 200)));
    QWidget host;  // a child form may be given any inner size, 0 included
    host.resize(900, 700);
    auto* early = new EarlyForm(&host);
    auto* later = new LaterForm(&host);
    early->setGeometry(0, 0, 400, 300);
    later->setGeometry(400, 0, 400, 300);
    host.show();
    settle();
    QPushButton* earlySave = drive::need<QPushButton>(early, "cmdSAVE");
    QPushButton* laterSave = later->button(1);
    EXPECT_TRUE(styledWith(earlySave, "#faf0c8")) << "both are styled once loaded";
    EXPECT_TRUE(styledWith(laterSave, "#faf0c8"));

    ui::setScheme(buttons(QColor(10, 20, 30)));
    early->resize(420, 0);  // minimised for a moment: nothing painted, nothing restyled
    settle();
    EXPECT_TRUE(styledWith(earlySave, "#faf0c8"));
    early->resize(420, 320);
    later->resize(420, 320);
    settle();
    EXPECT_TRUE(styledWith(earlySave, "#0a141e"));
    EXPECT_TRUE(styledWith(drive::need<QPushButton>(early, "AMButton1"), "#0a141e"));
    EXPECT_TRUE(styledWith(laterSave, "#faf0c8")) << "the later setting styles only at load";
}

TEST_F(LabFrame, NamedButtonsClickUnderTheFormsGuardAndEscStillCloses) {
    EarlyForm f;
    f.show();
    drive::click(&f, "cmdSAVE");
    EXPECT_EQ(f.saves, 1);
    EXPECT_EQ(drive::text(&f, "cmdSAVE"), "&Save");
    f.showUpdateMode();
    EXPECT_EQ(drive::text(&f, "cmdSAVE"), "&Update");

    drive::click(&f, "AMButton1");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Invalid procedure call");
    EXPECT_TRUE(f.isVisible()) << "an error in a handler leaves the form open";

    drive::pressEsc(&f, "txtDesc");
    EXPECT_FALSE(f.isVisible());
}
