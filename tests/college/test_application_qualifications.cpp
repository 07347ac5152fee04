// The qualification block of the application entry driven as the admission clerk keys it in: preset
// totals and percentages, the line refusals, correction and removal of lines, the aggregate parts,
// the grid's scrolling; beside it the age from the date of birth, the copied names and the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QPointer>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/CollegeFixture.h"
#include "tests/support/FormDriver.h"

using namespace ui::drive;

namespace {

class Qualifications : public collegefx::CollegeTest {
protected:
    void SetUp() override {
        CollegeTest::SetUp();
        f = ui::FormRegistry::open("Clg_FrmEntery");
        ASSERT_TRUE(f);
        f->resize(1366, 700);
        QApplication::processEvents();
        ui::script::clear();
    }

    // A line as the clerk enters it: the qualification, a total when given, the obtained marks, Enter.
    void addLine(const QString& qual, const QString& obtained, const char* total = nullptr) {
        if (!qual.isEmpty()) pick(f, "CmbQual", qual);
        if (total) type(f, "Text17", total);
        type(f, "Text18", obtained);
        pressEnter(f, "Text18");
    }
    QStringList column(int col) {
        QStringList out;
        for (int r = 1; r < rows(f, "FGrid"); ++r) out << cell(f, "FGrid", r, col);
        return out;
    }
    int state(const char* p) { return ui::drive::state(f, "Clg_FrmEntery", p).toInt(); }

    QPointer<QWidget> f;
};

TEST_F(Qualifications, PresetTotalAndPercentage) {
    type(f, "Text18", "550");
    struct Case {
        const char* qual;
        const char* total;
        const char* percent;  // NTS leaves no total: the box keeps the last percentage
    } cases[] = {{"Matric", "1100", "50"},        {"O Level", "900", "61.1111111111111"}, {"F.Sc", "1100", "50"},
                 {"A Level", "1100", "50"},       {"MCAT", "1100", "50"},    {"SAT II", "2400", "22.9166666666667"},
                 {"EITEA", "800", "68.75"},       {"NTS", "", "68.75"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qual);
        pick(f, "CmbQual", c.qual);
        EXPECT_EQ(text(f, "Text17"), c.total);
        EXPECT_EQ(text(f, "Text19"), c.percent);
    }
    EXPECT_EQ(items(f, "Text17"), QStringList({"2400", "1100", "1050", "1000", "950", "900", "850", "800"}));
    EXPECT_EQ(items(f, "CmbQual"),
              QStringList({"A Level", "EITEA", "F.Sc", "Matric", "MCAT", "NTS", "O Level", "SAT II"}));
    type(f, "Text17", "1100");
    type(f, "Text18", "900");
    EXPECT_EQ(text(f, "Text19"), "81.8181818181818");
    EXPECT_EQ(need<QLineEdit>(f, "Text18")->maxLength(), 4);
}

TEST_F(Qualifications, LineEntriesAndTheirRefusals) {
    addLine("F.Sc", "900");
    ASSERT_EQ(rows(f, "FGrid"), 2);
    ui::script::clear();
    struct Case {
        const char* what;
        const char* qual;
        const char* total;
        const char* obtained;
        QStringList messages;
        int rowsAfter;
    } cases[] = {
        {"total not a number", "MCAT", "abc", "800", {"Invalid Number in marks"}, 2},
        {"total empty", "MCAT", "", "800", {"Invalid Number in marks"}, 2},
        {"obtained empty", "MCAT", "1100", "", {}, 2},
        {"obtained not a number", "MCAT", "1100", "8x", {}, 2},
        {"a duplicate", "F.Sc", "1100", "950", {"F.Sc is already entered on sr no 1"}, 2},
        {"a valid line", "MCAT", "1100", "800", {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        addLine(c.qual, c.obtained, c.total);
        EXPECT_EQ(ui::script::texts(), c.messages);
        EXPECT_EQ(rows(f, "FGrid"), c.rowsAfter);
    }
    EXPECT_EQ(rowTexts(f, "FGrid", 2),
              QStringList({"2", "MCAT", "", "", "", "", "1100", "800", "72.7272727272727"}));
    EXPECT_EQ(text(f, "Label5"), "FSC 630   MCAT 240");
    // The entry line keeps its values for the next line.
    EXPECT_EQ(text(f, "Text18"), "800");
    // Two lines without a qualification meet in the duplicate test.
    ui::setListIndex(need<QComboBox>(f, "CmbQual"), -1);
    addLine("", "10", "100");
    addLine("", "20", "100");
    EXPECT_EQ(ui::script::texts().last(), " is already entered on sr no 3");
    EXPECT_EQ(rows(f, "FGrid"), 4);
}

TEST_F(Qualifications, TakingALineOutAndPuttingItBack) {
    addLine("Matric", "900");
    pick(f, "cmbYear", "2012");
    type(f, "Text14", "R-77");
    type(f, "Text16", "Govt. College, Lahore");
    addLine("F.Sc", "900");
    addLine("MCAT", "800");
    const QStringList second = rowTexts(f, "FGrid", 2);
    EXPECT_EQ(second, QStringList({"2", "F.Sc", "R-77", "", "2012", "Govt. College, Lahore", "1100", "900",
                                   "81.8181818181818"}));
    EXPECT_EQ(text(f, "Label5"), "FSC 630   MCAT 240");

    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(text(f, "CmbQual"), "F.Sc");
    EXPECT_EQ(text(f, "Text17"), "1100");
    EXPECT_EQ(text(f, "Text18"), "900");
    EXPECT_EQ(text(f, "cmbYear"), "2012");
    EXPECT_EQ(state("RowEdited"), 1);
    EXPECT_EQ(state("EditedRow"), 2);
    EXPECT_EQ(text(f, "Label5"), "FSC 0   MCAT 240");

    ui::script::clear();
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(ui::script::texts(), QStringList{"Row is already edited"});

    pressEnter(f, "Text18");  // back unchanged
    EXPECT_EQ(rowTexts(f, "FGrid", 2), second);
    EXPECT_EQ(state("RowEdited"), 0);
    EXPECT_EQ(text(f, "Label5"), "FSC 630   MCAT 240");

    dblClickRow(f, "FGrid", 2);
    type(f, "Text18", "1000");
    pressEnter(f, "Text18");  // back changed
    EXPECT_EQ(cell(f, "FGrid", 2, 7), "1000");
    EXPECT_EQ(cell(f, "FGrid", 2, 8), "90.9090909090909");
    EXPECT_EQ(rows(f, "FGrid"), 4);
    EXPECT_EQ(text(f, "Label5"), "FSC 700   MCAT 240");
}

TEST_F(Qualifications, RemovingLines) {
    click(f, "CmdDeleteRow");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select row firstly"});

    addLine("F.Sc", "900");
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");  // the only line
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "Label5"), "FSC 0   MCAT 0");
    EXPECT_EQ(state("QualRowCount"), 0);
    EXPECT_EQ(state("RowEdited"), 0);

    addLine("Matric", "700");
    addLine("F.Sc", "900");
    addLine("MCAT", "800");
    dblClickRow(f, "FGrid", 2);
    click(f, "CmdDeleteRow");  // the middle one
    EXPECT_EQ(column(0), QStringList({"1", "2"}));
    EXPECT_EQ(column(1), QStringList({"Matric", "MCAT"}));
    EXPECT_EQ(text(f, "Label5"), "FSC 0   MCAT 240");
    EXPECT_EQ(text(f, "Text18"), "900");  // the removed line stays in the entry line
    addLine("F.Sc", "1000");
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(text(f, "Label5"), "FSC 700   MCAT 240");
}

TEST_F(Qualifications, TheGridScrollsFromTheSixthLine) {
    auto* g = need<ui::FlexGrid>(f, "FGrid");
    g->setFixedHeight(90);  // room for about two lines
    QApplication::processEvents();
    const char* quals[] = {"Matric", "O Level", "F.Sc", "A Level", "MCAT", "SAT II", "EITEA"};
    int n = 0;
    for (const char* q : quals) {
        ++n;
        addLine(q, "500");
        EXPECT_EQ(g->TopRow(), n <= 5 ? 1 : n - 4) << "one line down per line from the sixth on, at line " << n;
    }
}

TEST_F(Qualifications, AgeNamesAndKeys) {
    const QDate born = QDate::currentDate().addYears(-19);
    type(f, "DTPBRTH", born.toString("yyyy-MM-dd"));
    EXPECT_EQ(text(f, "Text6"), "");  // not yet: the age follows keys and leaving the picker
    keys(f, "DTPBRTH", "1");          // the age of the date before the key
    EXPECT_EQ(text(f, "Text6"), "19");
    type(f, "DTPBRTH", born.addMonths(-2).addDays(-0).toString("yyyy-MM-dd"));
    focus(need<QWidget>(f, "Text7"));
    EXPECT_EQ(QStringList({text(f, "Text4"), text(f, "Text5"), text(f, "Text6")}), QStringList({"0", "2", "19"}));

    type(f, "Text2", "Ayesha Noor");
    type(f, "Text3", "Noor Ahmed");
    EXPECT_EQ(text(f, "Text23"), "Ayesha Noor");
    EXPECT_EQ(text(f, "Text24"), "Ayesha Noor");
    EXPECT_EQ(text(f, "Text25"), "Noor Ahmed");

    struct Move {
        const char* from;
        const char* to;  // where Enter leaves the focus
    } moves[] = {{"CmbProg", "Text2"},  {"Text2", "cmbso"},  {"Text3", "DTPBRTH"}, {"DTPBRTH", "DTPBRTH"},
                 {"Text7", "CmbDomcile"}, {"Text11", "Text11"}, {"Text12", "Text12"}, {"Text13", "Text13"},
                 {"CmbQual", "CmbQual"}, {"Text14", "Text15"}, {"Text16", "Text17"}, {"Text17", "Text18"},
                 {"Text22", "Text23"}, {"Text24", "Text25"}, {"Text25", "Text25"}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.from);
        pressEnter(f, m.from);
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), m.to);
    }
    struct CtrlL {
        const char* from;
        const char* to;
    } ctrl[] = {{"Text12", "Text13"}, {"Text13", "CmbQual"}, {"CmbQual", "Text14"}};
    for (const CtrlL& m : ctrl) {
        SCOPED_TRACE(m.from);
        QWidget* w = need<QWidget>(f, m.from);
        focus(w);
        sendKey(w, Qt::Key_L, QStringLiteral("\x0c"), Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), m.to);
    }
    EXPECT_FALSE(shown(f, "fraNotInclude"));
    EXPECT_EQ(f->windowTitle(), "Applications Entry");
}

}  // namespace
