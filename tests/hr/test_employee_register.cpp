// The employee register (HR_Employee) driven as the HR clerk would against the real server: the save
// and its refusals, every column of a saved row, the photo, the department list, the designation
// kept, paging with key 0 and both ends of the list, a shown employee that cannot be changed, and two
// workstations taking one key.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "core/startup/Session.h"
#include "hr/EmployeeRegister.h"
#include "hr/EmployeeStore.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/HrFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

QString rowOf(int id, const QString& columns) {
    return testdb::scalar("SELECT CONCAT_WS('|', " + columns + ") FROM HR_Employee WHERE EmpID = ?", {id}).toString();
}

class EmployeeRegisterTest : public hrfx::HrTest {
protected:
    void TearDown() override {
        form.reset();
        HrTest::TearDown();
    }
    QWidget* open() {
        form = std::make_unique<EmployeeRegister>();
        form->show();
        ui::script::clear();
        return form.get();
    }
    QWidget* f() { return form.get(); }
    void fillMinimal(const QString& name = "Ali", const QString& salary = "25000", const QString& hours = "8") {
        type(f(), "txtEname", name);
        type(f(), "txtSalary", salary);
        type(f(), "txtDutyHrs", hours);
    }
    QStringList save(int answer = ui::vbYes) {
        ui::script::clear();
        ui::script::answer(answer);
        click(f(), "AMButton1");
        return ui::script::texts();
    }
    // A small picture file of the photo's kind.
    QString picture(const QString& name) {
        const QString path = dir.filePath(name);
        QImage img(40, 50, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        if (!img.save(path, "JPG")) img.save(path, "PNG");
        return path;
    }
    QTemporaryDir dir;
    std::unique_ptr<EmployeeRegister> form;
};

TEST_F(EmployeeRegisterTest, SalaryAndDutyHoursMustBeNumbers) {
    struct Case {
        const char* salary;
        const char* hours;
        bool saved;
    };
    const Case cases[] = {{"", "8", false},      {"25000", "", false},     {"abc", "8", false},
                          {"25000", "8h", false}, {"25000", "8", true},     {"1.5E3", " 7.5 ", true},
                          {"-100", "0", true},
                          // No number as this workstation types one: "1,5" is 15 or 1.5.
                          {"25,000", "8", false},    {"25000", "7,5", false}, {"1e400", "8", false}};
    open();
    EXPECT_EQ(text(f(), "txtEmpIDS"), "0");
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.salary) + " / " + c.hours);
        fillMinimal("Ali", c.salary, c.hours);
        const QStringList shown = save();
        if (c.saved) {
            EXPECT_EQ(shown, (QStringList{"         Are You sure to save  record", "Record is Saved"}));
            EXPECT_EQ(ui::script::shown().back().title, "VELKOR");
            EXPECT_EQ(rowOf(saved, "Salary, DutyHrs"), QString(c.salary) + "|" + c.hours);
            ++saved;
            EXPECT_EQ(text(f(), "txtEmpIDS"), QString::number(saved));
            EXPECT_EQ(text(f(), "txtEname"), "");
        } else {
            EXPECT_EQ(shown, (QStringList{"         Are You sure to save  record", "Invalid Salary or Duty Hours"}));
            EXPECT_EQ(ui::script::shown().back().title, "Velkor");
            EXPECT_EQ(text(f(), "txtEname"), "Ali");
        }
        EXPECT_EQ(testdb::count("HR_Employee"), saved);
    }
}

TEST_F(EmployeeRegisterTest, NoAtThePromptWritesNothing) {
    open();
    fillMinimal();
    EXPECT_EQ(save(ui::vbNo), QStringList{"         Are You sure to save  record"});
    EXPECT_EQ(ui::script::shown()[0].title, "Save");
    EXPECT_EQ(testdb::count("HR_Employee"), 0);
    EXPECT_EQ(text(f(), "txtEname"), "Ali");
}

TEST_F(EmployeeRegisterTest, EveryColumnOfASavedEmployee) {
    hrfx::employee({.id = 4, .code = "104", .name = "Earlier"});
    open();
    EXPECT_EQ(text(f(), "txtEmpIDS"), "5");
    EXPECT_EQ(items(f(), "Cmbsodo"), (QStringList{"SO", "DO", "FO", "WO"}));
    EXPECT_EQ(items(f(), "CmbCont"), (QStringList{"Tempraroy", "Permanent", "Daily Wages"}));
    EXPECT_EQ(items(f(), "CmbTrans"), (QStringList{"Company", "Individual", "OWN", "None"}));
    EXPECT_EQ(items(f(), "CmbGend"), (QStringList{"MALE", "FEMALE"}));
    for (const char* code : {"cmbCs", "CmbErn", "CmbSic"}) EXPECT_EQ(items(f(), code), (QStringList{"F", "L", "N/A"}));
    for (const char* list : {"Cmbsodo", "CmbCont", "CmbTrans", "CmbGend", "cmbCs", "CmbDept"})
        EXPECT_EQ(text(f(), list), "") << list;

    type(f(), "txtEmpCode", "105");
    type(f(), "txtEname", "Zahid O'Brien");
    pick(f(), "Cmbsodo", "SO");
    type(f(), "txtFat", "Karim");
    type(f(), "txtPhone", "042-111");
    type(f(), "txtMob", "0300-1234567");
    type(f(), "txtNIC", "35202-1");
    type(f(), "txtAdd", "Street 5");
    type(f(), "DOJ", "2016-03-01");
    type(f(), "CmbCont", "Visiting");  // typed, no entry
    pick(f(), "CmbDept", "MEDICAL WARD");
    type(f(), "CmbDesig", "Staff Nurse");
    type(f(), "txtSalary", "30000");
    type(f(), "txtDutyHrs", "8");
    tick(f(), "ckovtime");
    tick(f(), "chksift");
    type(f(), "TXTcSL", "10");
    type(f(), "TxtErnLv", "20");
    type(f(), "txtSkL", "8");
    pick(f(), "cmbCs", "F");
    pick(f(), "CmbErn", "L");
    type(f(), "CmbSic", "Half");
    pick(f(), "CmbTrans", "OWN");
    pick(f(), "CmbGend", "MALE");
    const QString pic = picture("zahid.jpg");
    ui::script::answerFile(pic);
    clickOn(f(), "Image1");
    ASSERT_EQ(ui::script::filesAsked().size(), 1u);
    EXPECT_EQ(ui::script::filesAsked()[0].filter.description, "Graphic Files (*.jpg)");
    EXPECT_EQ(ui::script::filesAsked()[0].filter.pattern, "*.jpg");
    EXPECT_EQ(ui::script::filesAsked()[0].defaultExt, ".jpg");
    EXPECT_TRUE(state(f(), "Image1", "hasPhoto").toBool());

    // Another workstation adds an employee meanwhile: the key is read at the save.
    hrfx::employee({.id = 5, .code = "x", .name = "Meanwhile"});
    ASSERT_EQ(save(), (QStringList{"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(rowOf(6, "EmpCode, EmpName, SODO, FATHER, Phone, Mobile, NIC, ADDRS, DOJ, CNTTYPE, DEPT, DESG, Eby, "
                       "Edate, Salary, DutyHrs, Pic, OvrTm, CONCAT('[', Exect, ']'), ShftWrkr, CsLv, ErnLc, SkLv, "
                       "CsFl, ErnFL, SkFl, Trnsprt, gEND"),
              "105|Zahid O'Brien|SO|Karim|042-111|0300-1234567|35202-1|Street 5|2016-03-01|Visiting|MEDICAL WARD|"
              "Staff Nurse|hrclerk|2017-05-04 10:11:12|30000|8|" +
                  pic + "|ckovtime|[]|chksift|10|20|8|F|L|Half|OWN|MALE");
    EXPECT_EQ(text(f(), "txtEmpIDS"), "7");
    EXPECT_FALSE(state(f(), "Image1", "hasPhoto").toBool());
    EXPECT_EQ(text(f(), "CmbDesig"), "Staff Nurse");
    EXPECT_EQ(text(f(), "CmbCont"), "");
}

TEST_F(EmployeeRegisterTest, ClearForgetsThePhotoAndKeepsTheDesignation) {
    open();
    EXPECT_EQ(items(f(), "CmbDept"), hrfx::kDeptList);
    ui::script::answerFile(picture("one.jpg"));
    clickOn(f(), "Image1");
    type(f(), "CmbDesig", "Ward Boy");
    click(f(), "AMButton2");
    EXPECT_FALSE(state(f(), "Image1", "hasPhoto").toBool());
    fillMinimal("Second");
    ASSERT_EQ(save().back(), "Record is Saved");
    fillMinimal("Third");
    // A cancelled dialog keeps what was there: nothing.
    clickOn(f(), "Image1");
    ASSERT_EQ(save().back(), "Record is Saved");
    EXPECT_EQ(rowOf(0, "EmpName, CONCAT('[', Pic, ']'), DESG"), "Second|[]|Ward Boy");
    EXPECT_EQ(rowOf(1, "EmpName, CONCAT('[', Pic, ']'), DESG"), "Third|[]|Ward Boy");
    // A department renamed or disabled later: the employee keeps the old text.
    hrfx::sideExec("UPDATE str_clients SET Dsable = 1 WHERE SrNo = 2");
    click(f(), "AMButton2");
    EXPECT_EQ(items(f(), "CmbDept"), (QStringList{"OPD WARD", "O'NEIL BLOCK"}));
}

// The shared stepping table with the end of the list past the last key; the name shows the row.
class EmployeeStepping : public steppingfx::SteppingForm {
public:
    explicit EmployeeStepping(QWidget* form) : f_(form) {}
    void seed(const std::vector<int>& keys) override {
        testdb::truncate({"HR_Employee"});
        for (int key : keys) hrfx::employee({.id = key, .code = QString::number(100 + key), .name = rowText(key)});
    }
    void start(const QString& key) override {
        if (need<QLineEdit>(f_, "txtEmpIDS")->isReadOnly()) click(f_, "AMButton3");
        type(f_, "txtEmpIDS", key);
        type(f_, "txtEname", untouchedText());
    }
    void step(steppingfx::Step s) override { click(f_, s == steppingfx::Step::Previous ? "AMButton3" : "AMButton4"); }
    QString keyBox() override { return text(f_, "txtEmpIDS"); }
    QString shownValue() override { return text(f_, "txtEname"); }

private:
    QWidget* f_;
};

TEST_F(EmployeeRegisterTest, PagingReachesKeyZeroAndEndsTheList) {
    EmployeeStepping stepping(open());
    steppingfx::checkStepping(stepping, hrfx::endOfListCases());
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(EmployeeRegisterTest, PagingFromAFreshFormAroundBothEnds) {
    for (int k : {0, 1, 2}) hrfx::employee({.id = k, .name = "E" + QString::number(k)});
    open();
    struct Press {
        const char* button;
        const char* box;
        const char* name;
        const char* save;
    };
    const Press presses[] = {
        {"AMButton3", "2", "E2", "Update"}, {"AMButton3", "1", "E1", "Update"}, {"AMButton3", "0", "E0", "Update"},
        {"AMButton3", "-1", "", "Update"},  {"AMButton3", "2", "E2", "Update"}, {"AMButton4", "", "", "Save"},
        {"AMButton4", "0", "", "Save"},     {"AMButton4", "1", "E1", "Update"}, {"AMButton4", "2", "E2", "Update"},
    };
    for (const Press& p : presses) {
        click(f(), p.button);
        SCOPED_TRACE(p.box);
        EXPECT_EQ(text(f(), "txtEmpIDS"), p.box);
        EXPECT_EQ(text(f(), "txtEname"), p.name);
        EXPECT_EQ(text(f(), "AMButton1"), p.save);
    }
}

TEST_F(EmployeeRegisterTest, AShownEmployeeCannotBeChanged) {
    const QString pic = picture("shown.jpg");
    hrfx::employee({.id = 0, .code = "100", .name = "Nadia", .desig = "Clerk", .casual = "12", .pic = pic});
    hrfx::sideExec("UPDATE HR_Employee SET SODO='WO', DEPT='OPD WARD', CNTTYPE='Permanent', OvrTm='ckovtime', "
                   "Exect='chkexec', ShftWrkr='', DOJ='2015-07-09', CsFl='N/A', gEND='FEMALE' WHERE EmpID = 0");
    hrfx::employee({.id = 1, .code = "101", .name = "Old Drive", .pic = "D:\\Photos\\old.jpg"});
    open();
    // A path of an older workstation: no photo, no message, the path kept.
    click(f(), "AMButton3");
    EXPECT_EQ(text(f(), "txtEmpIDS"), "1");
    EXPECT_EQ(text(f(), "txtEname"), "Old Drive");
    EXPECT_FALSE(state(f(), "Image1", "hasPhoto").toBool());
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(rowOf(1, "Pic"), "D:\\Photos\\old.jpg");

    click(f(), "AMButton3");
    EXPECT_EQ(text(f(), "txtEmpIDS"), "0");
    EXPECT_EQ(text(f(), "txtEmpCode"), "100");
    EXPECT_EQ(text(f(), "txtEname"), "Nadia");
    EXPECT_EQ(text(f(), "Cmbsodo"), "WO");
    EXPECT_EQ(text(f(), "CmbDept"), "OPD WARD");
    EXPECT_EQ(text(f(), "CmbDesig"), "Clerk");
    EXPECT_EQ(text(f(), "CmbCont"), "Permanent");
    EXPECT_EQ(text(f(), "TXTcSL"), "12");
    EXPECT_EQ(text(f(), "cmbCs"), "N/A");
    EXPECT_EQ(text(f(), "CmbGend"), "FEMALE");
    EXPECT_EQ(need<ui::DateBox>(f(), "DOJ")->dateTimeValue().date(), QDate(2015, 7, 9));
    EXPECT_TRUE(checked(f(), "ckovtime"));
    EXPECT_TRUE(checked(f(), "chkexec"));
    EXPECT_FALSE(checked(f(), "chksift"));
    EXPECT_TRUE(state(f(), "Image1", "hasPhoto").toBool());
    EXPECT_EQ(text(f(), "AMButton1"), "Update");

    EXPECT_EQ(save(), QStringList{" Can not Update "});
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(testdb::count("HR_Employee"), 2);

    click(f(), "AMButton2");
    EXPECT_EQ(text(f(), "AMButton1"), "Save");
    fillMinimal("After Clear");
    EXPECT_EQ(save().back(), "Record is Saved");
    EXPECT_EQ(rowOf(2, "EmpName"), "After Clear");
}

TEST_F(EmployeeRegisterTest, EnterInTheKeyBox) {
    hrfx::employee({.id = 0, .name = "Zero"});
    hrfx::employee({.id = 3, .name = "Three"});
    open();
    // Locked on a fresh form: the key press empties the typed fields all the same.
    type(f(), "txtEname", "typed");
    pressEnter(f(), "txtEmpIDS");
    EXPECT_EQ(text(f(), "txtEname"), "");
    EXPECT_EQ(text(f(), "AMButton1"), "Update");  // key 4 has no row: an empty form that cannot be saved

    type(f(), "txtEmpIDS", "3");
    pressEnter(f(), "txtEmpIDS");
    EXPECT_EQ(text(f(), "txtEname"), "Three");
    type(f(), "txtEmpIDS", "0");
    pressEnter(f(), "txtEmpIDS");
    EXPECT_EQ(text(f(), "txtEname"), "Zero");

    // Letters or nothing: the key press empties the form, Enter looks nothing up, the form stays usable.
    // So does a key that is no whole number as typed: "3,0" and "3.5" are not employee 3. Any text
    // but nothing is refused naming the box.
    for (const char* box : {"abc", "", "3,0", "3.5"}) {
        SCOPED_TRACE(box);
        ui::script::clear();
        type(f(), "txtEmpIDS", box);
        pressEnter(f(), "txtEmpIDS");
        EXPECT_EQ(text(f(), "txtEname"), "");
        EXPECT_EQ(text(f(), "AMButton1"), "Save");
        EXPECT_EQ(ui::script::texts(),
                  *box ? QStringList{QString("Emp ID must be a whole number: \"%1\" is not one.").arg(box)}
                       : QStringList());
    }
    ui::script::clear();
    fillMinimal("Typed After");
    EXPECT_EQ(save().back(), "Record is Saved");
    EXPECT_EQ(rowOf(4, "EmpName"), "Typed After");
}

TEST_F(EmployeeRegisterTest, TwoWorkstationsNeverShareAKey) {
    // Both read the same next key; the server refuses the second insert.
    hr::EmployeeStore store;
    const qint64 key = qint64(store.MaxId()) + 1;
    hrfx::sideExec("INSERT INTO HR_Employee (EmpID, EmpName) VALUES (?, 'Other Desk')", {key});
    hr::Employee e;
    e.name = "This Desk";
    EXPECT_THROW(store.Insert(e, key), std::exception);
    EXPECT_EQ(testdb::count("HR_Employee", "EmpID = ?", {key}), 1);

    // Through the form: the refusal shows the server's description alone, the entries stay, and the
    // next save takes a fresh key.
    open();
    fillMinimal("Kept Entry");
    {
        hrfx::Failing refuse("HR_Employee", hrfx::Failing::Insert);
        const QStringList shown = save();
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(shown[1].contains("injected failure")) << shown[1].toStdString();
        EXPECT_EQ(ui::script::shown()[1].title, "Velkor");
    }
    EXPECT_EQ(text(f(), "txtEname"), "Kept Entry");
    EXPECT_EQ(testdb::count("HR_Employee"), 1);
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
    EXPECT_EQ(save().back(), "Record is Saved");
    EXPECT_EQ(rowOf(1, "EmpName"), "Kept Entry");
}

}  // namespace
