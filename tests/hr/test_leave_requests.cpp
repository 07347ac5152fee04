// The employee categories (HR_EmpCat) and the leave requests (HR_LeaveAdjust) driven as the HR clerk
// would against the real server: the category refusals, keys and grid; the leave figures after Enter
// (entitlement, approved days of each type, balance), the refusals of a code, the day count, the saved
// request, and paging the requests past both ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QLineEdit>
#include <memory>

#include "hr/EmployeeCategories.h"
#include "hr/LeaveAdjustment.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/HrFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

void listRow(int id, const QString& desc, const QVariant& type, int dsable = 0) {
    hrfx::sideExec("INSERT INTO HR_Misc (AutoID, Catag, Descrp, desType, Dsable) VALUES (?, '', ?, ?, ?)",
                   {id, desc, type, dsable});
}

void request(int id, const QString& code, const QString& type, int days, const QString& status) {
    hrfx::sideExec("INSERT INTO Hr_LeaveAdjust (AutoID, EmpCode, LvType, NfDys, Status, Remarks, DFrm, DTo) "
                   "VALUES (?,?,?,?,?,?, '2017-01-01', '2017-01-01')",
                   {id, code, type, days, status, "row " + QString::number(id)});
}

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

using Categories = HrFormTest<EmployeeCategories>;

TEST_F(Categories, BothBoxesMustBeFilled) {
    struct Case {
        const char* category;
        const char* description;
        bool saved;
    };
    const Case cases[] = {{"", "Doctors", false}, {"Medical", "", false}, {"", "", false}, {"  ", " ", true}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.category + "][" + c.description + "]");
        type(f(), "txtCat", c.category);
        type(f(), "TxtDesc", c.description);
        const QStringList shown = save();
        EXPECT_EQ(shown, QStringList{c.saved ? "Record is Saved" : "Fill Form Completly"});
        EXPECT_EQ(ui::script::shown()[0].title, c.saved ? "VELKOR" : "Velkor");
        EXPECT_EQ(testdb::count("HR_Misc"), c.saved ? 1 : 0);
    }
}

TEST_F(Categories, KeysAndTheGridOfEveryRow) {
    open();
    EXPECT_EQ(text(f(), "txtEmpIDS"), "0");
    EXPECT_EQ(rows(f(), "FGrid"), 1);
    EXPECT_EQ(rowTexts(f(), "FGrid", 0), (QStringList{"Sr #", "Catg", "Description"}));
    for (int i = 0; i < 2; ++i) {
        type(f(), "txtCat", "Nursing");
        type(f(), "TxtDesc", "Ward staff O'Hara");
        ASSERT_EQ(save(), QStringList{"Record is Saved"});
        EXPECT_EQ(text(f(), "txtEmpIDS"), QString::number(i + 1));
        EXPECT_EQ(text(f(), "txtCat"), "");
    }
    EXPECT_EQ(testdb::count("HR_Misc", "Catag = 'Nursing' AND Descrp = ? AND desType IS NULL AND Dsable = 0",
                            {"Ward staff O'Hara"}),
              2);
    EXPECT_EQ(testdb::scalar("SELECT GROUP_CONCAT(AutoID ORDER BY AutoID) FROM HR_Misc").toString(), "0,1");
    // Rows of the leave lists entered outside, disabled ones too, are listed beside the categories.
    listRow(7, "Sick", "LeaveTypes", 1);
    click(f(), "AMButton2");
    EXPECT_EQ(text(f(), "txtEmpIDS"), "8");
    ASSERT_EQ(rows(f(), "FGrid"), 4);
    EXPECT_EQ(rowTexts(f(), "FGrid", 2), (QStringList{"2", "Nursing", "Ward staff O'Hara"}));
    EXPECT_EQ(rowTexts(f(), "FGrid", 3), (QStringList{"3", "", "Sick"}));
    // "<<" and ">>" do nothing here.
    ui::script::clear();
    click(f(), "AMButton3");
    click(f(), "AMButton4");
    EXPECT_EQ(text(f(), "txtEmpIDS"), "8");
    EXPECT_TRUE(ui::script::shown().empty());
}

class Leave : public HrFormTest<LeaveAdjustment> {
protected:
    void SetUp() override {
        HrFormTest::SetUp();
        hrfx::employee({.id = 3, .code = "7", .name = "Rubina", .desig = "Staff Nurse", .casual = "10", .sick = "5",
                        .earned = "20"});
        hrfx::employee({.id = 4, .code = "8", .name = "Other", .casual = "x"});
        listRow(0, "Casual Leave", "LeaveTypes");
        listRow(1, "Sick", "LeaveTypes");
        listRow(2, "Old Type", "LeaveTypes", 1);
        listRow(3, "Encashment", "LeaveAdjType");
        listRow(4, "Earned", "LeaveTypes");
        listRow(5, "Category Row", QVariant());
    }
    void enterCode(const QString& code) {
        type(f(), "txtempcode", code);
        pressEnter(f(), "txtempcode");
    }
    QStringList figures() {
        QStringList out;
        for (const char* b : {"txtCsEnt", "txtCsAv", "txtCsBal", "txtSkEn", "txtSkAv", "txtSkBl", "txtErEn", "txtAvEr",
                              "txtErBal"})
            out << text(f(), b);
        return out;
    }
    void leave(const char* picker) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(need<QWidget>(f(), picker), &out);
    }
};

TEST_F(Leave, FiguresAfterEnter) {
    request(0, "7", "Casual Leave", 2, "Approve");
    request(1, "7", "CASUAL LEAVE", 3, "Approve");   // the list's own upper-cased text
    request(2, "7", "CASUAL LEAVE", 4, "Forward");
    request(3, "7", "CASUAL LEAVE", 5, "NOT Approve");
    request(4, "7", "SICK", 1, "Approve");
    request(5, "7", "ANNUAL", 6, "Approve");         // counted nowhere
    request(6, "8", "CASUAL LEAVE", 9, "Approve");   // another employee's
    request(7, "07", "EARNED", 4, "Approve");        // the code compared as a number
    open();
    EXPECT_EQ(items(f(), "CmbLeavType"), (QStringList{"CASUAL LEAVE", "SICK", "EARNED"}));
    EXPECT_EQ(items(f(), "CmbAdjType"), QStringList{"ENCASHMENT"});
    EXPECT_EQ(items(f(), "cmbYear").size(), 61);
    EXPECT_EQ(items(f(), "cmbYear").front(), "1990");
    EXPECT_EQ(text(f(), "cmbYear"), "");
    EXPECT_EQ(text(f(), "txtDays"), "0");

    f()->activateWindow();
    QApplication::processEvents();
    enterCode("7");
    EXPECT_EQ(text(f(), "txtempname"), "Rubina");
    EXPECT_EQ(text(f(), "txtdesig"), "Staff Nurse");
    EXPECT_EQ(text(f(), "txtEmpAutoID"), "3");
    EXPECT_EQ(figures(), (QStringList{"10", "5", "5", "5", "1", "4", "20", "4", "16"}));
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f(), "cmbYear"));
    EXPECT_TRUE(ui::script::shown().empty());

    // A key in the code box forgets the employee; a change of the code the figures.
    press(f(), "txtempcode", Qt::Key_Right);
    EXPECT_EQ(text(f(), "txtempname"), "");
    EXPECT_EQ(text(f(), "txtCsEnt"), "10");
    type(f(), "txtempcode", "70");
    EXPECT_EQ(figures(), QStringList(9, ""));

    // An entitlement that is no number counts 0; one never entered (NULL) reads "0".
    enterCode("8");
    EXPECT_EQ(figures(), (QStringList{"x", "9", "-9", "0", "0", "0", "0", "0", "0"}));

    // No employee of that code: "0" everywhere.
    enterCode("99");
    EXPECT_EQ(text(f(), "txtempname"), "0");
    EXPECT_EQ(text(f(), "txtdesig"), "0");
    EXPECT_EQ(text(f(), "txtEmpAutoID"), "0");
    EXPECT_EQ(figures(), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(Leave, ACodeThatIsNoNumberIsRefused) {
    open();
    // Nor is one that is no whole number as typed: never the employee of its leading digits.
    for (const char* code : {"", "7a", "abc", "7,0", "7.5", "0,7"}) {
        SCOPED_TRACE(code);
        ui::script::clear();
        enterCode(code);
        EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Employee Code"});
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        EXPECT_EQ(text(f(), "txtempname"), "");
        EXPECT_EQ(figures(), QStringList(9, ""));
    }
}

TEST_F(Leave, FailedReads) {
    request(0, "7", "Casual Leave", 2, "Approve");
    open();
    {
        // A look-up that fails fills nothing: no "0" stands for the failure.
        testdb::Renamed gone("HR_Employee", "DESG");
        enterCode("7");
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(text(f(), "txtempname"), "");
        EXPECT_EQ(text(f(), "txtCsEnt"), "");
    }
    {
        // A sum that fails counts 0, without a word: the figures are only shown.
        ui::script::clear();
        testdb::Renamed gone("Hr_LeaveAdjust", "NfDys");
        enterCode("7");
        EXPECT_TRUE(ui::script::shown().empty());
        EXPECT_EQ(figures(), (QStringList{"10", "0", "10", "5", "0", "5", "20", "0", "20"}));
    }
}

TEST_F(Leave, DayCountAndTheSavedRequest) {
    open();
    EXPECT_EQ(text(f(), "txtAutoIDS"), "0");
    type(f(), "df", "2017-05-01");
    type(f(), "DT", "2017-05-03");
    leave("DT");
    EXPECT_EQ(text(f(), "txtDays"), "2");
    type(f(), "DT", "2017-05-01");
    leave("df");
    EXPECT_EQ(text(f(), "txtDays"), "0");
    type(f(), "DT", "2017-04-29");
    leave("DT");
    EXPECT_EQ(text(f(), "txtDays"), "-2");
    EXPECT_EQ(save(), QStringList{"Invalid Date Selection "});
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(testdb::count("Hr_LeaveAdjust"), 0);

    request(4, "1", "SICK", 1, "Approve");  // another workstation's request meanwhile
    enterCode("007");
    type(f(), "DT", "2017-05-04");
    leave("DT");
    type(f(), "txtRemark", "Wedding of O'Brien");
    type(f(), "DAP", "2017-04-20");
    const QDateTime before = testdb::scalar("SELECT NOW()").toDateTime();
    ASSERT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(ui::script::shown()[0].title, "VELKOR");
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', EmpCode, EmpName, EmpDesig, EmpAutoID, CONCAT('[', Year, ']'), "
                             "CONCAT('[', AdjType, ']'), DFrm, DTo, NfDys, CONCAT('[', LvType, ']'), ApDate, Remarks, "
                             "Status, Eby, IFNULL(DARMRK, 'no remark'), IFNULL(DADATE, 'no date')) FROM Hr_LeaveAdjust WHERE AutoID = 5")
                  .toString(),
              "007|Rubina|Staff Nurse|3|[]|[]|2017-05-01|2017-05-04|3|[]|2017-04-20|Wedding of O'Brien|Forward|hrclerk|no remark|no date");
    const QDateTime edate = testdb::scalar("SELECT Edate FROM Hr_LeaveAdjust WHERE AutoID = 5").toDateTime();
    EXPECT_GE(edate, before.addSecs(-1));
    EXPECT_LE(edate, before.addSecs(5));
    EXPECT_EQ(text(f(), "txtAutoIDS"), "6");
    EXPECT_EQ(text(f(), "txtempcode"), "");

    // Picked lists and year are saved as shown; a request saved while one is shown is a new request.
    click(f(), "AMButton3");
    EXPECT_EQ(text(f(), "txtAutoIDS"), "5");
    EXPECT_EQ(text(f(), "AMButton1"), "Update");
    pick(f(), "cmbYear", "2017");
    pick(f(), "CmbAdjType", "ENCASHMENT");
    pick(f(), "CmbLeavType", "SICK");
    ASSERT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', EmpCode, Year, AdjType, LvType, Status) FROM Hr_LeaveAdjust "
                             "WHERE AutoID = 6")
                  .toString(),
              "007|2017|ENCASHMENT|SICK|Forward");
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', Year, LvType) FROM Hr_LeaveAdjust WHERE AutoID = 5").toString(), "|");
}

TEST_F(Leave, ARequestIsSavedOnlyForTheEmployeeItsCodeNames) {
    // Employee 1000 exists, and so does employee 1: "1,000" and "1,5" were saved for employee 1; "2.5",
    // "abc", an empty code and a code of nobody were saved for no employee (name "0" or empty).
    hrfx::employee({.id = 5, .code = "1000", .name = "Thousand", .desig = "Clerk"});
    hrfx::employee({.id = 6, .code = "1", .name = "One", .desig = "Driver"});
    struct Case {
        const char* code;
        bool enter;          // Enter pressed in the code box before the save
        const char* stored;  // EmpCode|EmpName|EmpDesig|EmpAutoID; nullptr: "Invalid Employee Code"
    };
    const Case cases[] = {
        {"1,000", true, nullptr}, {"1,5", true, nullptr}, {"2.5", true, nullptr}, {"abc", true, nullptr},
        {"", false, nullptr},     {"404", true, nullptr}, {"1,000", false, nullptr},
        {"1000", true, "1000|Thousand|Clerk|5"},
        {" 1000 ", false, " 1000 |Thousand|Clerk|5"},  // the code as typed; the employee found at the save
        {"1E3", true, "1E3|Thousand|Clerk|5"},
    };
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.code + "]" + (c.enter ? " Enter" : ""));
        open();
        type(f(), "txtempcode", c.code);
        if (c.enter) pressEnter(f(), "txtempcode");
        const QStringList said = save();
        if (!c.stored) {
            EXPECT_EQ(said, QStringList{"Invalid Employee Code"});
            EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
            EXPECT_EQ(text(f(), "txtempcode"), c.code) << "the form stays as it stood";
        } else {
            ASSERT_EQ(said, QStringList{"Record is Saved"});
            EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', EmpCode, EmpName, EmpDesig, EmpAutoID) FROM Hr_LeaveAdjust "
                                     "WHERE AutoID = ?",
                                     {saved})
                          .toString(),
                      c.stored);
            ++saved;
        }
        EXPECT_EQ(testdb::count("Hr_LeaveAdjust"), saved);
    }
}

TEST_F(Leave, AShownRequest) {
    hrfx::sideExec("INSERT INTO Hr_LeaveAdjust (AutoID, EmpCode, EmpName, EmpDesig, EmpAutoID, Year, AdjType, DFrm, "
                   "DTo, NfDys, LvType, ApDate, Remarks, Status) VALUES (0, '7', 'Rubina', 'Staff Nurse', '3', '2017', "
                   "'ENCASHMENT', '2017-03-01', '2017-03-05', 4, 'SICK', '2017-02-01', 'Fever', 'Approve')");
    open();
    click(f(), "AMButton4");  // from the next key 1 nothing lies above: on to key 0
    EXPECT_EQ(text(f(), "txtAutoIDS"), "0");
    EXPECT_EQ(text(f(), "txtempcode"), "7");
    EXPECT_EQ(text(f(), "txtempname"), "Rubina");
    EXPECT_EQ(text(f(), "txtdesig"), "Staff Nurse");
    EXPECT_EQ(text(f(), "txtEmpAutoID"), "3");
    EXPECT_EQ(text(f(), "cmbYear"), "2017");
    EXPECT_EQ(text(f(), "CmbAdjType"), "ENCASHMENT");
    EXPECT_EQ(text(f(), "CmbLeavType"), "SICK");
    EXPECT_EQ(text(f(), "TXTstatus"), "Approve");
    EXPECT_EQ(need<ui::DateBox>(f(), "df")->dateTimeValue().date(), QDate(2017, 3, 1));
    EXPECT_EQ(need<ui::DateBox>(f(), "DT")->dateTimeValue().date(), QDate(2017, 3, 5));
    EXPECT_EQ(need<ui::DateBox>(f(), "DAP")->dateTimeValue().date(), QDate::currentDate());  // not read back
    EXPECT_EQ(text(f(), "txtDays"), "4");
    EXPECT_EQ(text(f(), "txtRemark"), "Fever");
    EXPECT_EQ(figures(), QStringList(9, ""));  // until Enter
    EXPECT_EQ(text(f(), "AMButton1"), "Update");
}

// The shared stepping table: past the last request the look-up goes on to key 0.
class LeaveStepping : public steppingfx::SteppingForm {
public:
    explicit LeaveStepping(QWidget* form) : f_(form) {}
    void seed(const std::vector<int>& keys) override {
        testdb::truncate({"Hr_LeaveAdjust"});
        for (int key : keys) request(key, "7", "SICK", 1, "Forward");
    }
    void start(const QString& key) override {
        need<QLineEdit>(f_, "txtAutoIDS")->setText(key);  // the key box is never typed into
        type(f_, "txtRemark", untouchedText());
    }
    void step(steppingfx::Step s) override { click(f_, s == steppingfx::Step::Previous ? "AMButton3" : "AMButton4"); }
    QString keyBox() override { return text(f_, "txtAutoIDS"); }
    QString shownValue() override { return text(f_, "txtRemark"); }

private:
    QWidget* f_;
};

TEST_F(Leave, PagingGoesOnToKeyZero) {
    LeaveStepping stepping(open());
    steppingfx::checkStepping(stepping);
    EXPECT_TRUE(ui::script::shown().empty());
}

}  // namespace
