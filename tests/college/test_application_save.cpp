// Saving an application from the entry form against the real server: the checks in order, the stored
// row and its qualification rows, the form number already entered, and failures that must leave
// nothing half-written, also with a second desk saving at the same moment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QPointer>

#include "core/startup/Globals.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/CollegeFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using collegefx::sideExec;

namespace {

class ApplicationSave : public collegefx::CollegeTest {
protected:
    void SetUp() override {
        CollegeTest::SetUp();
        f = ui::FormRegistry::open("Clg_FrmEntery");
        ASSERT_TRUE(f);
        f->resize(1366, 700);
        QApplication::processEvents();
        ui::script::clear();
    }

    void addLine(const QString& qual, const QString& obtained) {
        pick(f, "CmbQual", qual);
        type(f, "Text18", obtained);
        pressEnter(f, "Text18");
    }
    // A complete application of form number `formNo`.
    void fill(const QString& formNo = "1201", bool leavePicker = true) {
        type(f, "Text26", formNo);
        pick(f, "CmbProg", "MBBS");
        type(f, "Text2", "Ayesha O'Neil");
        pick(f, "cmbso", "D/O");
        type(f, "Text3", "Noor Ahmed");
        if (leavePicker) {
            type(f, "DTPBRTH", "1998-03-14");
            focus(need<QWidget>(f, "Text7"));
        }
        type(f, "Text7", "35202-1234567-8");
        type(f, "CmbDomcile", "Lahore");
        type(f, "Text9", "0300-1234567");
        type(f, "Text12", "12 Mall Road");
        type(f, "Text13", "Village Kot");
        type(f, "Text20", "Reading");
        addLine("Matric", "950");
        addLine("F.Sc", "900");
        pick(f, "cmbYear", "2016");
        addLine("MCAT", "800");
        pick(f, "CmbFormType", "Local");
        if (!leavePicker) type(f, "DTPBRTH", "1998-03-14");  // still in the picker: no age shown
    }
    int applications() { return testdb::count("Clg_Applications"); }
    int qualRows() { return testdb::count("clg_applicationsqual"); }

    QPointer<QWidget> f;
};

TEST_F(ApplicationSave, ChecksInOrderWriteNothing) {
    sideExec("INSERT INTO Clg_Applications (SrNo, FrmNo, Candidate) VALUES (0, 55, 'Earlier')");
    type(f, "Text26", "55");
    struct Step {
        const char* message;
        const char* focus;  // nullptr: the focus is not moved
        std::function<void()> mend;
    } steps[] = {
        {"No Qualificataion entered", nullptr, [&] { addLine("F.Sc", "900"); dblClickRow(f, "FGrid", 1); }},
        {"Add / Remove edited row", nullptr, [&] { pressEnter(f, "Text18"); }},
        {"Please select Type", nullptr, [&] { pick(f, "CmbFormType", "Oversease"); }},
        {"Enter Name", "Text2", [&] { type(f, "Text2", "Bilal"); }},
        {"Enter Name of ", "cmbso", [&] { pick(f, "cmbso", "S/O"); }},
        {"Please Select a program", nullptr, [&] { pick(f, "CmbProg", "BDS"); }},
        {"Enter Name of S/O", "Text3", [&] { type(f, "Text3", "Aslam"); }},
        {"Form is already entered", nullptr, [&] {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.message);
        focus(need<QWidget>(f, "Text20"));
        ui::script::clear();
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::texts(), QStringList{s.message});
        EXPECT_EQ(ui::script::shown().front().style, ui::vbInformation);
        EXPECT_EQ(ui::script::shown().front().title, "Velkor");
        EXPECT_EQ(QApplication::focusWidget()->objectName(), s.focus ? s.focus : "Text20");
        EXPECT_EQ(applications(), 1);
        EXPECT_EQ(qualRows(), 0);
        s.mend();
    }
}

TEST_F(ApplicationSave, StoredRowAndItsLines) {
    EXPECT_EQ(text(f, "Text1"), "0");  // the first of an empty table
    fill();
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(ui::script::shown().front().style, ui::vbInformation);

    data::Recordset rs;
    rs.Open("SELECT * FROM Clg_Applications", collegefx::side());
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["SrNo"].toInt(), 0);
    EXPECT_EQ(rs["FrmNo"].toInt(), 1201);
    EXPECT_EQ(rs["Program"].toString(), "MBBS");
    EXPECT_EQ(rs["Candidate"].toString(), "Ayesha O'Neil");
    EXPECT_EQ(rs["SO"].toString(), "D/O");
    EXPECT_EQ(rs["NameSo"].toString(), "Noor Ahmed");
    EXPECT_EQ(rs["DOB"].toDate(), QDate(1998, 3, 14));
    EXPECT_EQ(rs["FullName"].toString(), "Ayesha O'Neil");
    EXPECT_EQ(rs["FullNameAp"].toString(), "Ayesha O'Neil");
    EXPECT_EQ(rs["ParentGurdName"].toString(), "Noor Ahmed");
    EXPECT_EQ(rs["Domicile"].toString(), "Lahore");
    EXPECT_EQ(rs["Hobby1"].toString(), "Reading");
    EXPECT_EQ(rs["FrnType"].toString(), "Local");
    EXPECT_EQ(rs["Dae1"].toDate(), QDate::currentDate());
    EXPECT_EQ(rs["Date"].toDate(), QDate::currentDate());
    EXPECT_EQ(rs["Eby"].toString(), collegefx::kUser);
    EXPECT_DOUBLE_EQ(rs["FSC"].toDouble(), 630);
    EXPECT_DOUBLE_EQ(rs["MCAT"].toDouble(), 240);
    EXPECT_EQ(rs["IncList"].toInt(), 1);
    EXPECT_TRUE(rs["Rson"].isNull());
    const QStringList age = rs["PrcAge"].toString().split('-');
    ASSERT_EQ(age.size(), 3);
    EXPECT_FALSE(age[2].isEmpty());

    rs.Open("SELECT SrNo, FormID, Qual, `Year`, Ttl, Obtain, PrAge FROM clg_applicationsqual ORDER BY SrNo",
            collegefx::side());
    QStringList lines;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList l;
        for (int i = 0; i < 7; ++i) l << rs.Fields(i).toString();
        lines << l.join('|');
    }
    EXPECT_EQ(lines, QStringList({"1|0|Matric|0|1100|950|86.3636363636364", "2|0|F.Sc|0|1100|900|81.8181818181818",
                                  "3|0|MCAT|2016|1100|800|72.7272727272727"}));

    // The cleared form shows the next serial; a row saved elsewhere meanwhile moves the save on.
    EXPECT_EQ(text(f, "Text1"), "1");
    EXPECT_EQ(text(f, "Text2"), "");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    sideExec("INSERT INTO Clg_Applications (SrNo, FrmNo, IncList) VALUES (1, 999, 0)");
    fill("1202");
    ui::script::clear();
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::scalar("SELECT FrmNo FROM Clg_Applications WHERE SrNo = 2").toInt(), 1202);
    EXPECT_EQ(testdb::count("clg_applicationsqual", "FormID = 2"), 3);
}

TEST_F(ApplicationSave, EmptyAgeAndFormNumber) {
    fill("", /*leavePicker=*/false);  // the date set without leaving the picker: no age shown
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::scalar("SELECT FrmNo FROM Clg_Applications").toInt(), 0);
    EXPECT_EQ(testdb::scalar("SELECT PrcAge FROM Clg_Applications").toString(), "--");
    EXPECT_EQ(testdb::scalar("SELECT DOB FROM Clg_Applications").toDate(), QDate(1998, 3, 14));
}

TEST_F(ApplicationSave, AFormNumberIsStoredAndCheckedAsTypedOrRefusedNamingTheBox) {
    // "1,000", "1,5", "2.5" and "abc" were stored as 1, 1, 3 and 0, each after a test of that number.
    sideExec("INSERT INTO Clg_Applications (SrNo, FrmNo, IncList) VALUES (0, 1000, 1)");
    const QString whole = "Form No must be a whole number: \"%1\" is not one. Nothing was saved.";
    struct Case {
        QString typed;
        QString said;
        qint64 stored;  // with "Record is Saved"
    };
    const Case cases[] = {
        {"1,000", whole.arg("1,000"), 0},
        {"1,5", whole.arg("1,5"), 0},
        {"2.5", whole.arg("2.5"), 0},
        {"abc", whole.arg("abc"), 0},
        {"1e400", "Form No must be a whole number from -9000000000000000 to 9000000000000000: \"1e400\" is not one. "
                  "Nothing was saved.", 0},
        {"1E3", "Form is already entered", 0},  // the test reads the number that would be stored
        {" 1201 ", "Record is Saved", 1201},
        {"1202.0", "Record is Saved", 1202},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ui::FormRegistry::closeAll();
        collegefx::settle();
        f = ui::FormRegistry::open("Clg_FrmEntery");
        ASSERT_TRUE(f);
        QApplication::processEvents();
        const int before = applications();
        fill(c.typed);
        ui::script::clear();
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::texts(), QStringList{c.said});
        EXPECT_EQ(ui::script::shown().front().title, "Velkor");
        if (c.stored) {
            EXPECT_EQ(applications(), before + 1);
            EXPECT_EQ(testdb::count("Clg_Applications", "FrmNo = " + QString::number(c.stored)), 1);
        } else {
            EXPECT_EQ(applications(), before);
            EXPECT_EQ(text(f, "Text26"), c.typed) << "the form keeps what was typed";
            EXPECT_EQ(text(f, "Text2"), "Ayesha O'Neil");
        }
    }
    EXPECT_EQ(qualRows(), 6);
    EXPECT_EQ(testdb::count("Clg_Applications", "FrmNo IN (0, 1, 3)"), 0);
}

TEST_F(ApplicationSave, FormNumberAlreadyEntered) {
    sideExec("INSERT INTO Clg_Applications (SrNo, FrmNo, IncList) VALUES (0, 1201, 1), (1, 1300, 0)");
    fill("1201");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Form is already entered"});
    EXPECT_EQ(applications(), 2);

    ui::script::clear();
    type(f, "Text26", "1300");  // only an excluded row carries it
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::count("Clg_Applications", "FrmNo = 1300"), 2);

    ui::script::clear();
    fill("1400");
    {
        testdb::Renamed away("Clg_Applications", "IncList");
        click(f, "cmdSAVE");
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_NE(ui::script::texts().front(), "Record is Saved");
    EXPECT_EQ(applications(), 3);
    EXPECT_EQ(text(f, "Text2"), "Ayesha O'Neil");  // the form keeps its content
}

TEST_F(ApplicationSave, AFailedLineLeavesNothing) {
    fill();
    {
        outdoorfx::FailingInserts fail("clg_applicationsqual", "NEW.SrNo = 2");
        click(f, "cmdSAVE");
    }
    EXPECT_EQ(ui::script::texts(), QStringList{"injected failure"});
    EXPECT_EQ(applications(), 0);
    EXPECT_EQ(qualRows(), 0);
    EXPECT_EQ(text(f, "Text2"), "Ayesha O'Neil");
    EXPECT_EQ(rows(f, "FGrid"), 4);

    ui::script::clear();
    click(f, "cmdSAVE");  // the same form saves once the failure is gone
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(qualRows(), 3);
}

// A second desk takes serial 0 in a transaction still open while this desk saves: this desk's insert
// waits for it and is then refused by the key, its form kept; the next save takes serial 1.
TEST_F(ApplicationSave, TwoDesksNeverShareASerial) {
    fill();
    ASSERT_TRUE(testdb::whileAnotherHolds(
        "INSERT INTO Clg_Applications (SrNo, FrmNo, Candidate) VALUES (0, 777, 'Other desk')", {},
        "insert into Clg_Applications", [&] { click(f, "cmdSAVE"); }));
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts().front().contains("Duplicate", Qt::CaseInsensitive)) << ui::script::texts().front().toStdString();
    EXPECT_EQ(testdb::count("Clg_Applications", "SrNo = 0"), 1);
    EXPECT_EQ(qualRows(), 0);
    EXPECT_EQ(text(f, "Text2"), "Ayesha O'Neil");

    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::count("clg_applicationsqual", "FormID = 1"), 3);
}

}  // namespace
