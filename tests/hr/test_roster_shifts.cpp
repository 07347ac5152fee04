// The master roster (Hr_MstrRoster) and the shift timings (HR_ShiftTiming) driven as the HR clerk
// would against the real server: the 28 day cells and their columns, the employee look-up and its
// refusals, the refusal to change a shown roster, the twenty shift fields and their columns, a save
// while a shift is shown, and paging both past their ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTime>
#include <memory>

#include "hr/MasterRoster.h"
#include "hr/ShiftTimings.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TimeBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/HrFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

template <class Form>
class HrFormTest : public hrfx::HrTest {
protected:
    void TearDown() override {
        form.reset();
        HrTest::TearDown();
    }
    QWidget* open() {
        form = std::make_unique<Form>();
        form->show();
        ui::script::clear();
        return form.get();
    }
    QWidget* f() { return form.get(); }
    QStringList save() {
        ui::script::clear();
        click(f(), "AMButton1");
        return ui::script::texts();
    }
    std::unique_ptr<Form> form;
};

QString dayBox(int w, int d) { return QString("txtW%1%2").arg(w).arg(d); }

void roster(int id, const QString& w11) {
    hrfx::sideExec("INSERT INTO HR_MasterRoster (AutoID, EmpCode, W11) VALUES (?, '7', ?)", {id, w11});
}

using Roster = HrFormTest<MasterRoster>;

TEST_F(Roster, EveryDayCellInItsOwnColumn) {
    hrfx::employee({.id = 3, .code = "7", .name = "Rubina O'Hara", .desig = "Staff Nurse"});
    open();
    EXPECT_EQ(text(f(), "txtAutoIDS"), "0");
    type(f(), "txtempcode", "7");
    pressEnter(f(), "txtempcode");
    EXPECT_EQ(text(f(), "txtempname"), "Rubina O'Hara");
    EXPECT_EQ(text(f(), "txtdesig"), "Staff Nurse");
    EXPECT_EQ(text(f(), "txtEmpAutoID"), "3");
    for (int w = 1; w <= 4; ++w)
        for (int d = 1; d <= 7; ++d) type(f(), dayBox(w, d), QString("M%1-%2").arg(w).arg(d));
    type(f(), "txtW47", "Night's off");
    ASSERT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(ui::script::shown()[0].title, "VELKOR");
    for (int w = 1; w <= 4; ++w)
        for (int d = 1; d <= 7; ++d) {
            const QString column = QString("W%1%2").arg(w).arg(d);
            EXPECT_EQ(testdb::scalar("SELECT " + column + " FROM HR_MasterRoster WHERE AutoID = 0").toString(),
                      w == 4 && d == 7 ? "Night's off" : QString("M%1-%2").arg(w).arg(d))
                << column.toStdString();
        }
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', EmpCode, EmpName, Desig, EmpAutoID) FROM HR_MasterRoster").toString(),
              "7|Rubina O'Hara|Staff Nurse|3");
    EXPECT_EQ(text(f(), "txtAutoIDS"), "1");
    EXPECT_EQ(text(f(), "txtW11"), "");
    EXPECT_EQ(text(f(), "txtempcode"), "");

    // The tab order runs week by week, Monday to Sunday.
    f()->activateWindow();
    QApplication::processEvents();
    for (auto [from, to] : {std::pair{"txtW17", "txtW21"}, std::pair{"txtW21", "txtW22"}, std::pair{"txtW37", "txtW41"}}) {
        pressEnter(f(), from);
        EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f(), to)) << from;
    }

    // Shown again under the same boxes; a shown roster cannot be changed.
    click(f(), "AMButton3");
    EXPECT_EQ(text(f(), "txtW23"), "M2-3");
    EXPECT_EQ(text(f(), "txtW47"), "Night's off");
    EXPECT_EQ(text(f(), "txtempname"), "Rubina O'Hara");
    EXPECT_EQ(save(), QStringList{"Can not Update"});
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(testdb::count("HR_MasterRoster"), 1);
}

TEST_F(Roster, TheEmployeeLookUp) {
    open();
    type(f(), "txtempcode", "404");
    pressEnter(f(), "txtempcode");
    EXPECT_EQ(text(f(), "txtempname"), "0");
    EXPECT_EQ(text(f(), "txtdesig"), "0");
    EXPECT_EQ(text(f(), "txtEmpAutoID"), "0");
    // A roster for nobody is refused.
    EXPECT_EQ(save(), QStringList{"Invalid Employee Code"});
    EXPECT_EQ(testdb::count("HR_MasterRoster"), 0);

    for (const char* code : {"", "7b", "9,0", "9.5"}) {
        SCOPED_TRACE(code);
        ui::script::clear();
        type(f(), "txtempcode", code);
        pressEnter(f(), "txtempcode");
        EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Employee Code"});
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(text(f(), "txtempname"), "");
    }
    {
        // A failed look-up fills nothing, so no "0" is saved for it.
        hrfx::employee({.id = 1, .code = "9", .name = "Nine"});
        testdb::Renamed gone("HR_Employee", "DESG");
        ui::script::clear();
        type(f(), "txtempcode", "9");
        pressEnter(f(), "txtempcode");
        EXPECT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(text(f(), "txtempname"), "");
        EXPECT_EQ(text(f(), "txtEmpAutoID"), "");
    }
    // A key in the code box forgets the employee found.
    type(f(), "txtempcode", "9");
    pressEnter(f(), "txtempcode");
    EXPECT_EQ(text(f(), "txtempname"), "Nine");
    press(f(), "txtempcode", Qt::Key_End);
    EXPECT_EQ(text(f(), "txtempname"), "");
    EXPECT_EQ(text(f(), "txtEmpAutoID"), "");
}

TEST_F(Roster, ARosterIsSavedOnlyForTheEmployeeItsCodeNames) {
    // Employee 1000 exists, and so does employee 1: "1,000" and "1,5" were saved for employee 1; "2.5",
    // "abc" and an empty code for no employee.
    hrfx::employee({.id = 5, .code = "1000", .name = "Thousand", .desig = "Clerk"});
    hrfx::employee({.id = 6, .code = "1", .name = "One", .desig = "Driver"});
    struct Case {
        const char* code;
        bool enter;
        const char* stored;  // EmpCode|EmpName|Desig|EmpAutoID|W11; nullptr: "Invalid Employee Code"
    };
    const Case cases[] = {
        {"1,000", true, nullptr}, {"1,5", true, nullptr},  {"2.5", true, nullptr},
        {"abc", true, nullptr},   {"", false, nullptr},    {"404", true, nullptr},
        {"1000", true, "1000|Thousand|Clerk|5|Morning"},
        {"1000", false, "1000|Thousand|Clerk|5|Morning"},  // the employee found at the save
    };
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.code + "]" + (c.enter ? " Enter" : ""));
        open();
        type(f(), "txtempcode", c.code);
        if (c.enter) pressEnter(f(), "txtempcode");
        type(f(), "txtW11", "Morning");
        const QStringList said = save();
        if (!c.stored) {
            EXPECT_EQ(said, QStringList{"Invalid Employee Code"});
            EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
            EXPECT_EQ(text(f(), "txtW11"), "Morning") << "the form stays as it stood";
        } else {
            ASSERT_EQ(said, QStringList{"Record is Saved"});
            EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', EmpCode, EmpName, Desig, EmpAutoID, W11) FROM "
                                     "HR_MasterRoster WHERE AutoID = ?",
                                     {saved})
                          .toString(),
                      c.stored);
            ++saved;
        }
        EXPECT_EQ(testdb::count("HR_MasterRoster"), saved);
    }
}

TEST_F(Roster, NoChangeAfterPagingEvenWithoutARow) {
    roster(0, "zero");
    roster(1, "one");
    open();
    struct Press {
        const char* button;
        const char* box;
        const char* w11;
    };
    const Press presses[] = {{"AMButton4", "0", "zero"}, {"AMButton3", "-1", ""}, {"AMButton3", "1", "one"},
                             {"AMButton4", "0", "zero"}, {"AMButton4", "1", "one"}, {"AMButton4", "0", "zero"}};
    for (const Press& p : presses) {
        click(f(), p.button);
        SCOPED_TRACE(p.box);
        EXPECT_EQ(text(f(), "txtAutoIDS"), p.box);
        EXPECT_EQ(text(f(), "txtW11"), p.w11);
        EXPECT_EQ(text(f(), "AMButton1"), "Update");
    }
    click(f(), "AMButton3");
    EXPECT_EQ(text(f(), "txtAutoIDS"), "-1");
    EXPECT_EQ(save(), QStringList{"Can not Update"});
    EXPECT_EQ(testdb::count("HR_MasterRoster"), 2);
    click(f(), "AMButton2");
    EXPECT_EQ(text(f(), "txtAutoIDS"), "2");
    hrfx::employee({.id = 3, .code = "7", .name = "Rubina"});  // a roster is some employee's
    type(f(), "txtempcode", "7");
    EXPECT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::count("HR_MasterRoster"), 3);
}

class RosterStepping : public steppingfx::SteppingForm {
public:
    explicit RosterStepping(QWidget* form) : f_(form) {}
    void seed(const std::vector<int>& keys) override {
        testdb::truncate({"HR_MasterRoster"});
        for (int key : keys) roster(key, rowText(key));
    }
    void start(const QString& key) override {
        need<QLineEdit>(f_, "txtAutoIDS")->setText(key);  // the key box is never typed into
        type(f_, "txtW11", untouchedText());
    }
    void step(steppingfx::Step s) override { click(f_, s == steppingfx::Step::Previous ? "AMButton3" : "AMButton4"); }
    QString keyBox() override { return text(f_, "txtAutoIDS"); }
    QString shownValue() override { return text(f_, "txtW11"); }

private:
    QWidget* f_;
};

TEST_F(Roster, PagingGoesOnToKeyZero) {
    RosterStepping stepping(open());
    steppingfx::checkStepping(stepping);
    EXPECT_TRUE(ui::script::shown().empty());
}

using Shifts = HrFormTest<ShiftTimings>;

// Each field under its caption and the column it is stored in.
struct ShiftField {
    const char* caption;
    const char* control;
    const char* column;
    const char* value;  // a time for D1..D10
};
const ShiftField kShiftFields[] = {
    {"Shift", "txtShift", "Shift", "Morning"},
    {"Half Day Based on", "T7", "HlfShftBsOn", "Hours"},
    {"Shift Start Time", "D1", "SST", "08:00:00"},
    {"Shift End Time", "D6", "OST", "14:00:00"},
    {"Arrival Allow Time", "D2", "SETM", "08:15:00"},
    {"Arrival Finish", "D7", "BST", "08:30:00"},
    {"Shift Late Time", "D3", "AAT", "08:45:00"},
    {"Over Time Start", "D8", "BET", "14:30:00"},
    {"Break Start Time", "D4", "AFT", "11:00:00"},
    {"Break End", "D9", "HDST", "11:30:00"},
    {"Half Day Start", "D5", "SLT", "10:00:00"},
    {"Half Day End Time", "D10", "HDET", "12:00:00"},
    {"Half Day Max Hours", "T1", "HDMH", "4"},
    {"Half Day Min Hours", "T4", "TH", "8"},
    {"Early O.T Min Hours", "T2", "HDMinH", "5"},
    {"Total Hours", "T5", "BD", "1"},
    {"Break Deduct", "T3", "EOTMH", "6"},
    {"Nights", "T6", "NGHT", "2"},
    {"Remark", "TxtDesc", "Remarks", "Ward's day shift"},
};

void setField(QWidget* f, const ShiftField& s) {
    if (s.control[0] == 'D') need<ui::TimeBox>(f, s.control)->setValue(QTime::fromString(s.value, "HH:mm:ss"));
    else type(f, s.control, s.value);
}

QString fieldText(QWidget* f, const ShiftField& s) {
    if (s.control[0] == 'D') return need<ui::TimeBox>(f, s.control)->time().toString("HH:mm:ss");
    return text(f, s.control);
}

TEST_F(Shifts, EveryFieldInItsColumnAndBackUnderItsCaption) {
    open();
    EXPECT_EQ(text(f(), "txtAutoIDS"), "0");
    for (const ShiftField& s : kShiftFields) setField(f(), s);
    ASSERT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(ui::script::shown()[0].title, "VELKOR");
    for (const ShiftField& s : kShiftFields)
        EXPECT_EQ(testdb::scalar(QString("SELECT %1 FROM HR_ShiftTiming WHERE AutoID = 0").arg(s.column)).toString(),
                  s.value)
            << s.caption;
    EXPECT_EQ(text(f(), "txtAutoIDS"), "1");
    click(f(), "AMButton3");  // "<<" on a fresh form: the largest key
    EXPECT_EQ(text(f(), "txtAutoIDS"), "0");
    for (const ShiftField& s : kShiftFields) EXPECT_EQ(fieldText(f(), s), s.value) << s.caption;
    EXPECT_EQ(text(f(), "AMButton1"), "Update");
}

TEST_F(Shifts, AShiftWithOnlyItsName) {
    open();
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(text(f(), QString("T%1").arg(i)), "0");
    EXPECT_EQ(text(f(), "TxtDesc"), "");
    const QString shown = need<ui::TimeBox>(f(), "D3")->time().toString("HH:mm:ss");
    type(f(), "txtShift", "Evening");
    ASSERT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', Shift, HDMH, HDMinH, EOTMH, TH, BD, NGHT, HlfShftBsOn, "
                             "CONCAT('[', Remarks, ']'), AAT) FROM HR_ShiftTiming WHERE AutoID = 0")
                  .toString(),
              "Evening|0|0|0|0|0|0|0|[]|" + shown);
    EXPECT_EQ(testdb::count("HR_ShiftTiming", "SST IS NOT NULL AND HDET IS NOT NULL"), 1);
}

TEST_F(Shifts, ASaveWhileAShiftIsShownTakesAFreshKey) {
    hrfx::sideExec("INSERT INTO HR_ShiftTiming (AutoID, Shift) VALUES (0, 'Zero'), (4, 'Four')");
    open();
    EXPECT_EQ(text(f(), "txtAutoIDS"), "5");
    click(f(), "AMButton3");
    EXPECT_EQ(text(f(), "txtShift"), "Four");
    click(f(), "AMButton3");
    EXPECT_EQ(text(f(), "txtAutoIDS"), "0");
    EXPECT_EQ(text(f(), "txtShift"), "Zero");
    ASSERT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(AutoID ORDER BY AutoID) FROM HR_ShiftTiming").toString(), "0,4,5");
    EXPECT_EQ(testdb::scalar("SELECT Shift FROM HR_ShiftTiming WHERE AutoID = 5").toString(), "Zero");
    // Passing the first (-1) and passing the last (empty box): each save still a fresh key.
    click(f(), "AMButton3");
    click(f(), "AMButton3");
    click(f(), "AMButton3");
    click(f(), "AMButton3");
    EXPECT_EQ(text(f(), "txtAutoIDS"), "-1");
    ASSERT_EQ(save(), QStringList{"Record is Saved"});
    click(f(), "AMButton4");
    EXPECT_EQ(text(f(), "txtAutoIDS"), "");
    ASSERT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(AutoID ORDER BY AutoID) FROM HR_ShiftTiming").toString(), "0,4,5,6,7");
    // "Clear" offers a new shift under the next key.
    click(f(), "AMButton2");
    EXPECT_EQ(text(f(), "txtAutoIDS"), "8");
    EXPECT_EQ(text(f(), "txtShift"), "");
}

class ShiftStepping : public steppingfx::SteppingForm {
public:
    explicit ShiftStepping(QWidget* form) : f_(form) {}
    void seed(const std::vector<int>& keys) override {
        testdb::truncate({"HR_ShiftTiming"});
        for (int key : keys) hrfx::sideExec("INSERT INTO HR_ShiftTiming (AutoID, Shift) VALUES (?, ?)", {key, rowText(key)});
    }
    void start(const QString& key) override {
        need<QLineEdit>(f_, "txtAutoIDS")->setText(key);
        type(f_, "txtShift", untouchedText());
    }
    void step(steppingfx::Step s) override { click(f_, s == steppingfx::Step::Previous ? "AMButton3" : "AMButton4"); }
    QString keyBox() override { return text(f_, "txtAutoIDS"); }
    QString shownValue() override { return text(f_, "txtShift"); }

private:
    QWidget* f_;
};

TEST_F(Shifts, PagingReachesKeyZeroAndEndsTheList) {
    ShiftStepping stepping(open());
    steppingfx::checkStepping(stepping, hrfx::endOfListCases());
    EXPECT_TRUE(ui::script::shown().empty());
}

}  // namespace
