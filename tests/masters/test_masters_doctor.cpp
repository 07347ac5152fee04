// The doctors form, driven as a user would against the real server.
#include <gtest/gtest.h>

#include <memory>

#include "core/startup/Globals.h"
#include "masters/DoctorDefinition.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/MastersFixture.h"
#include "tests/support/TestDb.h"

// Readable failures: texts as texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "[\"" << l.join("\", \"").toStdString() << "\"]";
}
QT_END_NAMESPACE

using namespace core;
using namespace ui::drive;

namespace {

const QString kRefusal = "Please Fill All Information";

data::Connection& side() {
    static data::Connection* c = [] {
        auto* conn = new data::Connection;
        conn->Open(testdb::serverParams(testdb::suiteDatabase()));
        return conn;
    }();
    return *c;
}

QStringList entries(QWidget* form, const QString& name) {
    QStringList out;
    if (auto* l = find<QListWidget>(form, name))
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    if (auto* c = find<QComboBox>(form, name))
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    out.sort();
    return out;
}

class DoctorTest : public mastersfx::MastersTest {
protected:
    void SetUp() override {
        start({"b_doctors", "b_depts", "b_specailization", "loginprofile", "ErrorLog"},
              {.CurUser = "clerk", .SessionLogID = 4, .CurDateTime = "2026-02-01 09:00:00"});
        side().Execute("INSERT INTO b_depts (Dept_ID,Dept_Name,Dsable) VALUES (1,'ent',0),(2,'Eye',0),(3,'Closed',1)");
        side().Execute("INSERT INTO b_specailization (Sp_ID,Sp_Name,Dsable) VALUES (1,'Surgeon',0),(2,'Old',1)");
    }
    void TearDown() override {
        form.reset();
        MastersTest::TearDown();
    }
    void open() {
        form = std::make_unique<DoctorDefinition>();
        form->show();
    }
    // A complete new doctor in the boxes.
    void typeDoctor(const QString& name = "Dr. O'Hara") {
        type(form.get(), "txtdrname", name);
        type(form.get(), "txtFName", "");
        type(form.get(), "txtAdress", "");
        type(form.get(), "txtPhone1", "0300");
        type(form.get(), "txtPhone2", "");
        pick(form.get(), "cmbDrSpecilization", "SURGEON");
        pick(form.get(), "CmbDrDept", "ENT");
        type(form.get(), "txtconsultionFee", "500");
        type(form.get(), "txtComission", "10");
    }
    void save(int answer = ui::vbYes) {
        ui::script::answer(answer);
        click(form.get(), "cmdSAVE");
    }
    static void seedDoctor(int id, const QString& name, const QString& dept, double coms, int disabled = 0) {
        side().Execute("INSERT INTO b_doctors (Dr_Id,Dr_Name,Dr_Phone1,Dr_Special,Dr_Dept,Dr_ConsltFee,Dr_Comission,"
                       "Dr_Edate,Dr_Eby,Dsable) VALUES (?,?,'111','SURGEON',?,300,?,'2025-01-01 00:00:00','admin',?)",
                       {id, name, dept, coms, disabled});
    }
    std::unique_ptr<DoctorDefinition> form;
};

TEST_F(DoctorTest, ANewDoctorIsSavedWithKey1000FromUpperCasedListsOfEnabledRows) {
    open();
    EXPECT_EQ(form->windowTitle(), "Doctor's Information");
    EXPECT_EQ(text(form.get(), "txtDrId"), "1000");
    EXPECT_EQ(text(form.get(), "cmdSAVE"), "&Save");
    EXPECT_EQ(entries(form.get(), "CmbDrDept"), QStringList({"ENT", "EYE"}));
    EXPECT_EQ(entries(form.get(), "cmbDrSpecilization"), QStringList({"SURGEON"}));

    typeDoctor();
    save();

    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "         Record is saved"}));
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|',Dr_Id,Dr_Name,Dr_Fname,Dr_Adress,Dr_Phone1,Dr_Phone2,Dr_Special,"
                             "Dr_Dept,Dr_ConsltFee,Dr_Comission,DATE_FORMAT(Dr_Edate,'%Y-%m-%d %H:%i:%s'),Dr_Eby,Dsable) "
                             "FROM b_doctors")
                  .toString(),
              "1000|Dr. O'Hara|||0300||SURGEON|ENT|500|10|2026-02-01 09:00:00|clerk|0");
    EXPECT_EQ(testdb::scalar("SELECT Operations FROM loginprofile").toString(), "Saved - New Doctor - Dr. O'Hara");
    EXPECT_EQ(text(form.get(), "txtDrId"), "1001");
    EXPECT_EQ(text(form.get(), "txtdrname"), "");
    // Listed when the form is next loaded, not before.
    EXPECT_TRUE(entries(form.get(), "lstDesc").isEmpty());
    form.reset();
    open();
    EXPECT_EQ(entries(form.get(), "lstDesc"), QStringList({"DR. O'HARA"}));
}

TEST_F(DoctorTest, NextKeyFollowsTheLargestKeyOfAllDoctors) {
    seedDoctor(1012, "Disabled", "ENT", 5, 1);
    seedDoctor(1003, "Doc A", "ENT", 5);
    open();
    EXPECT_EQ(text(form.get(), "txtDrId"), "1013");
    EXPECT_EQ(entries(form.get(), "lstDesc"), QStringList({"DOC A"}));
}

TEST_F(DoctorTest, IncompleteOrNonNumericEntriesAreRefused) {
    struct Case {
        const char* what;
        const char* box;  // emptied, or given value
        const char* value;
    } const cases[] = {
        {"no name", "txtdrname", ""},          {"no phone 1", "txtPhone1", ""},
        {"no fee", "txtconsultionFee", ""},    {"no commission", "txtComission", ""},
        {"fee in letters", "txtconsultionFee", "abc"}, {"commission in letters", "txtComission", "ab"},
        {"no specialisation", "cmbDrSpecilization", nullptr}, {"no department", "CmbDrDept", nullptr},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        typeDoctor();
        if (c.value) type(form.get(), c.box, c.value);
        else ui::setListIndex(find<QComboBox>(form.get(), c.box), -1);
        click(form.get(), "cmdSAVE");
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(ui::script::shown()[0].text, kRefusal);
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(testdb::count("b_doctors"), 0);
    }
    // The commission takes two characters at most.
    type(form.get(), "txtComission", "123");
    EXPECT_EQ(text(form.get(), "txtComission"), "12");
}

TEST_F(DoctorTest, NoAtTheQuestionAndAFailedInsertKeepTheBoxes) {
    open();
    typeDoctor("Dr. Kept");
    save(ui::vbNo);
    EXPECT_EQ(testdb::count("b_doctors"), 0);
    EXPECT_EQ(text(form.get(), "txtdrname"), "Dr. Kept");
    EXPECT_EQ(text(form.get(), "txtDrId"), "1000");

    seedDoctor(1000, "Elsewhere", "ENT", 1);  // another workstation took the shown key
    ui::script::clear();
    save();
    ASSERT_EQ(ui::script::shown().size(), 2u);
    EXPECT_TRUE(ui::script::shown()[1].text.contains("Duplicate entry"));
    EXPECT_EQ(text(form.get(), "txtdrname"), "Dr. Kept");
    EXPECT_EQ(text(form.get(), "txtDrId"), "1001");
    EXPECT_EQ(testdb::count("loginprofile"), 0);
    save();
    EXPECT_EQ(testdb::count("b_doctors", "Dr_Id = 1001 AND Dr_Name = 'Dr. Kept'"), 1);
}

TEST_F(DoctorTest, UpdateWritesEveryColumnIncludingTheCommission) {
    seedDoctor(1003, "Doc A", "ENT", 10);  // father's name, address and phone 2 left NULL
    open();
    pick(form.get(), "lstDesc", "DOC A");
    EXPECT_EQ(ui::script::texts(), QStringList());
    EXPECT_EQ(text(form.get(), "cmdSAVE"), "Update");
    EXPECT_EQ(text(form.get(), "txtDrId"), "1003");
    EXPECT_EQ(text(form.get(), "txtdrname"), "Doc A");
    EXPECT_EQ(text(form.get(), "txtComission"), "10");
    EXPECT_EQ(text(form.get(), "txtconsultionFee"), "300");
    EXPECT_EQ(text(form.get(), "CmbDrDept"), "ENT");
    EXPECT_EQ(text(form.get(), "cmbDrSpecilization"), "SURGEON");
    EXPECT_EQ(ui::drive::state(form.get(), "B_Doctor", "OldValues").toString(), "Doc A_10_ENT");

    type(form.get(), "txtdrname", "Doc B");
    type(form.get(), "txtconsultionFee", "500");
    type(form.get(), "txtComission", "15");
    pick(form.get(), "CmbDrDept", "EYE");
    ui::script::clear();
    click(form.get(), "cmdSAVE");  // no question on an update

    const QString activity = "Update Dr_1003 N Nm Doc B OName DOC A From Doc A_10_ENT_NewComs_15";
    EXPECT_EQ(ui::script::texts(), QStringList({"Record is Updated", activity}));
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|',Dr_Name,Dr_Dept,Dr_ConsltFee,Dr_Comission,Dr_Eby,"
                             "DATE_FORMAT(Dr_Edate,'%Y'),Dsable) FROM b_doctors WHERE Dr_Id = 1003")
                  .toString(),
              "Doc B|EYE|500|15|admin|2025|0");
    EXPECT_EQ(testdb::scalar("SELECT Operations FROM loginprofile").toString(), activity);
    EXPECT_EQ(entries(form.get(), "lstDesc"), QStringList({"DOC B"}));

    // The boxes are empty and the form still updates: a new doctor cannot be saved before Clear.
    EXPECT_EQ(text(form.get(), "txtDrId"), "");
    EXPECT_EQ(text(form.get(), "cmdSAVE"), "Update");
    typeDoctor("Dr. New");
    ui::script::clear();
    click(form.get(), "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({kRefusal}));
    ui::script::answer(ui::vbYes);
    click(form.get(), "cmdClear");
    EXPECT_EQ(text(form.get(), "cmdSAVE"), "&Save");
    EXPECT_EQ(text(form.get(), "txtDrId"), "1004");
    typeDoctor("Dr. New");
    save();
    EXPECT_EQ(testdb::count("b_doctors", "Dr_Id = 1004"), 1);
}

TEST_F(DoctorTest, ADoctorOfADisabledDepartmentShowsItAndIsUpdatedWithItKept) {
    side().Execute("INSERT INTO b_doctors (Dr_Id,Dr_Name,Dr_Phone1,Dr_Special,Dr_Dept,Dr_ConsltFee,Dr_Comission,"
                   "Dr_Edate,Dr_Eby,Dsable) VALUES (1005,'Doc C','111','Old','Closed',300,10,'2025-01-01 00:00:00','admin',0)");
    seedDoctor(1006, "Doc D", "ENT", 5);
    open();
    pick(form.get(), "lstDesc", "DOC C");
    EXPECT_EQ(text(form.get(), "CmbDrDept"), "Closed");
    EXPECT_EQ(text(form.get(), "cmbDrSpecilization"), "Old");
    type(form.get(), "txtconsultionFee", "400");
    ui::script::clear();
    click(form.get(), "cmdSAVE");
    ASSERT_FALSE(ui::script::texts().isEmpty());
    EXPECT_EQ(ui::script::texts()[0], "Record is Updated");
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|',Dr_Special,Dr_Dept,Dr_ConsltFee,Dsable) FROM b_doctors WHERE Dr_Id = 1005")
                  .toString(),
              "Old|Closed|400|0");

    // The stored texts are offered to no other doctor; picking stays as it was.
    EXPECT_EQ(entries(form.get(), "CmbDrDept"), QStringList({"ENT", "EYE"}));
    pick(form.get(), "lstDesc", "DOC C");
    ASSERT_EQ(text(form.get(), "CmbDrDept"), "Closed");
    pick(form.get(), "lstDesc", "DOC D");
    EXPECT_EQ(text(form.get(), "CmbDrDept"), "ENT");
    EXPECT_EQ(entries(form.get(), "CmbDrDept"), QStringList({"ENT", "EYE"}));
    EXPECT_EQ(entries(form.get(), "cmbDrSpecilization"), QStringList({"SURGEON"}));
    pick(form.get(), "lstDesc", "DOC C");
    pick(form.get(), "CmbDrDept", "EYE");
    click(form.get(), "cmdSAVE");
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|',Dr_Special,Dr_Dept) FROM b_doctors WHERE Dr_Id = 1005").toString(),
              "Old|EYE");
}

TEST_F(DoctorTest, ADisabledDoctorLeavesEveryList) {
    seedDoctor(1001, "Doc A", "ENT", 5);
    seedDoctor(1002, "Doc B", "ENT", 5);
    open();
    pick(form.get(), "lstDesc", "DOC A");
    tick(form.get(), "chkdisable");
    click(form.get(), "cmdSAVE");

    EXPECT_EQ(testdb::scalar("SELECT Dsable FROM b_doctors WHERE Dr_Id = 1001").toInt(), 1);
    EXPECT_EQ(entries(form.get(), "lstDesc"), QStringList({"DOC B"}));
    // The doctor lists of the counters read the enabled doctors of a department.
    EXPECT_EQ(testdb::count("b_doctors", "Dsable = 0 and Dr_Dept = 'ENT'"), 1);
    // A reloaded form does not offer it either.
    form.reset();
    open();
    EXPECT_EQ(entries(form.get(), "lstDesc"), QStringList({"DOC B"}));
}

}  // namespace
