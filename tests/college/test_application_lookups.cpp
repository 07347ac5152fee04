// Applications found again by serial and by form number, stepped through, and corrected by excluding
// the shown row and saving the form as a new application, against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QPointer>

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

// Stored applications: 0 and 2 included, 1 excluded (form 500's old row; 2 is its correction), 3
// included with every field, 4 excluded. Form 800 carries only the excluded 4.
void loadApplications() {
    sideExec("INSERT INTO Clg_Applications (SrNo, FrmNo, Program, Candidate, SO, NameSo, DOB, PrcAge, NIC, Domicile, "
             "PTCL, Mobile, Fax, EMail, Present, Permanent, Hobby1, Hobby2, Hobby3, FullName, Dae1, FullNameAp, "
             "ParentGurdName, FrnType, `Date`, Eby, FSC, MCAT, IncList) VALUES "
             "(0,400,'BDS','Zara','D/O','Imran',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,"
             "NULL,NULL,NULL,NULL,'Local',NULL,'clerk',0,0,1),"
             "(1,500,'MBBS','Old Name','S/O','Akram','2000-01-02','1-2-17','N1','Multan','P1','M1','F1','e@x',"
             "'Pres','Perm','h1','h2','h3','Old Name','2017-06-01','Old Name','Akram','Local','2017-06-01','clerk',"
             "630,240,0),"
             "(2,500,'MBBS','New Name','S/O','Akram','2000-01-02','1-2-17','N1','Multan','P1','M1','F1','e@x',"
             "'Pres','Perm','h1','h2','h3','New Name','2017-06-01','New Name','Akram','Local','2017-06-01','clerk',"
             "630,240,1),"
             "(3,600,'MBBS','Sana Tariq','D/O','Tariq Mehmood','1999-05-20','5-3-18','35202-7','Lahore','042-111',"
             "'0300-1','042-222','sana@x.pk','12 Mall Road','Village Kot','Reading','Hockey','Chess','Sana T.',"
             "'2017-06-10','Sana Tariq','Tariq M.','Oversease','2017-06-11','clerk',630,240,1),"
             "(4,800,'MBBS','Gone','S/O','X',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,"
             "NULL,NULL,NULL,'Local',NULL,'clerk',0,0,0)");
    // Application 3's lines, stored out of order and numbered 5 and 9; 1 keeps its own.
    sideExec("INSERT INTO clg_applicationsqual (SrNo, FormID, Qual, RollNo, RegNo, `Year`, Inst, Ttl, Obtain, PrAge) "
             "VALUES (9,3,'MCAT','R2','G2',2017,'UHS',1100,800,72.7272727272727),"
             "(5,3,'f.sc','R1','G1',0,'Govt. College',1100,900,81.8181818181818),"
             "(1,1,'F.Sc','R0','G0',2016,'Old',1100,900,81.8181818181818),"
             "(1,2,'F.Sc','R0','G0',2016,'Old',1100,900,81.8181818181818)");
}

class Lookups : public collegefx::CollegeTest {
protected:
    void SetUp() override {
        CollegeTest::SetUp();
        loadApplications();
        f = ui::FormRegistry::open("Clg_FrmEntery");
        ASSERT_TRUE(f);
        f->resize(1366, 700);
        QApplication::processEvents();
        ui::script::clear();
    }
    void findSerial(const QString& serial) {
        type(f, "Text1", serial);
        pressEnter(f, "Text1");
    }
    QStringList column(int col) {
        QStringList out;
        for (int r = 1; r < rows(f, "FGrid"); ++r) out << cell(f, "FGrid", r, col);
        return out;
    }
    QPointer<QWidget> f;
};

TEST_F(Lookups, BySerial) {
    findSerial("3");
    const struct {
        const char* control;
        const char* shows;
    } fields[] = {{"Text26", "600"},          {"Text2", "Sana Tariq"},   {"Text3", "Tariq Mehmood"},
                  {"Text7", "35202-7"},       {"CmbDomcile", "Lahore"},  {"Text8", "042-111"},
                  {"Text9", "0300-1"},        {"Text10", "042-222"},     {"Text11", "sana@x.pk"},
                  {"Text12", "12 Mall Road"}, {"Text13", "Village Kot"}, {"CmbProg", "MBBS"},
                  {"cmbso", "D/O"},           {"CmbFormType", "Oversease"}, {"Text20", "Reading"},
                  {"Text21", "Hockey"},       {"Text22", "Chess"},       {"Text23", "Sana T."},
                  {"Text24", "Sana Tariq"},   {"Text25", "Tariq M."},    {"Text4", "5"},
                  {"Text5", "3"},             {"Text6", "18"},           {"txtReason", ""}};
    for (const auto& c : fields) EXPECT_EQ(text(f, c.control), c.shows) << c.control;
    EXPECT_EQ(need<ui::DateBox>(f, "DTPBRTH")->dateTimeValue().date(), QDate(1999, 5, 20));
    EXPECT_EQ(need<ui::DateBox>(f, "DTPd1")->dateTimeValue().date(), QDate(2017, 6, 10));
    EXPECT_EQ(need<ui::DateBox>(f, "DTPd2")->dateTimeValue().date(), QDate(2017, 6, 11));
    EXPECT_EQ(column(0), QStringList({"1", "2"}));
    EXPECT_EQ(rowTexts(f, "FGrid", 1),
              QStringList({"1", "f.sc", "R1", "G1", "0", "Govt. College", "1100", "900", "81.8181818181818"}));
    EXPECT_EQ(column(1), QStringList({"f.sc", "MCAT"}));
    EXPECT_EQ(text(f, "Label5"), "");  // not recomputed by the load
    EXPECT_TRUE(shown(f, "fraNotInclude"));
    // A stored line in other letter case still meets a new one.
    pick(f, "CmbQual", "F.Sc");
    type(f, "Text18", "950");
    pressEnter(f, "Text18");
    EXPECT_EQ(ui::script::texts(), QStringList{"F.Sc is already entered on sr no 1"});

    // One key typed into "Sr No" empties the form and the grid at once.
    keys(f, "Text1", "7");
    EXPECT_EQ(text(f, "Text2"), "");
    EXPECT_EQ(text(f, "Text26"), "");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_FALSE(shown(f, "fraNotInclude"));

    struct Case {
        const char* serial;
        const char* candidate;
        int lines;
    } cases[] = {{"1", "", 1} /* an excluded row: its lines only */, {"9", "", 0}, {"0", "Zara", 0},
                 {"2", "New Name", 1}, {"2.0", "New Name", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        findSerial(c.serial);
        EXPECT_EQ(text(f, "Text2"), c.candidate);
        EXPECT_EQ(rows(f, "FGrid") - 1, c.lines);
        EXPECT_TRUE(shown(f, "fraNotInclude"));
    }
    // A serial that is no whole number as typed (never serial 2 for "2,0") finds nothing and is
    // refused naming the box.
    for (const char* typed : {"abc", "2,0", "2.5"}) {
        SCOPED_TRACE(typed);
        ui::script::clear();
        findSerial(typed);
        EXPECT_EQ(ui::script::texts(),
                  QStringList{QString("Sr No must be a whole number: \"%1\" is not one.").arg(typed)});
        EXPECT_EQ(text(f, "Text2"), "");
        EXPECT_EQ(rows(f, "FGrid"), 1);
        EXPECT_TRUE(shown(f, "fraNotInclude"));
    }
}

TEST_F(Lookups, ByFormNumber) {
    struct Case {
        const char* formNo;
        const char* serial;     // "Sr No" after Enter
        const char* candidate;  // "" for an empty form
        const char* formBox;
    } cases[] = {{"500", "2", "New Name", "500"}, {"800", "4", "", ""}, {"999", "-1", "", ""},
                 {"600", "3", "Sana Tariq", "600"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formNo);
        type(f, "Text26", c.formNo);
        pressEnter(f, "Text26");
        EXPECT_EQ(text(f, "Text1"), c.serial);
        EXPECT_EQ(text(f, "Text2"), c.candidate);
        EXPECT_EQ(text(f, "Text26"), c.formBox);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "Text26");
    }
    // A form number that is no whole number (never form 500 for "500,5") finds none, as a number no
    // row carries, and is refused naming the box.
    for (const char* typed : {"5x", "500,5"}) {
        SCOPED_TRACE(typed);
        ui::script::clear();
        type(f, "Text26", typed);
        pressEnter(f, "Text26");
        EXPECT_EQ(ui::script::texts(),
                  QStringList{QString("Form No must be a whole number: \"%1\" is not one.").arg(typed)});
        EXPECT_EQ(text(f, "Text1"), "-1");
        EXPECT_EQ(text(f, "Text2"), "");
        EXPECT_EQ(text(f, "Text26"), "");
    }
    type(f, "Text26", "600");
    pressEnter(f, "Text26");
    ui::script::clear();
    // Saving a looked-up application unchanged is refused.
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Form is already entered"});
}

TEST_F(Lookups, Stepping) {
    struct Case {
        const char* start;   // "Sr No" before the press
        const char* button;  // AMButton1 "<<", AMButton2 ">>"
        const char* shows;
        const char* candidate;
    } cases[] = {
        {"3", "AMButton1", "2", "New Name"},   // over nothing
        {"2", "AMButton1", "0", "Zara"},       // over the excluded 1
        {"0", "AMButton1", "-1", ""},          // before the first
        {"-1", "AMButton1", "3", "Sana Tariq"},  // -1: the last
        {"", "AMButton1", "3", "Sana Tariq"},    // empty: the last
        {"3", "AMButton2", "0", "Zara"},       // after the last: 0, which is included
        {"0", "AMButton2", "2", "New Name"},
        {"-1", "AMButton2", "0", "Zara"},      // -1: the first
        {"", "AMButton2", "0", "Zara"},
        {"2.5", "AMButton2", "0", "Zara"},     // no whole number finds nothing: 0, shown as row 0
        {"3,5", "AMButton1", "-1", ""},        // nor does "3,5": never the row before 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from '" + c.start + "'");
        need<QLineEdit>(f, "Text1")->setText(c.start);
        click(f, c.button);
        EXPECT_EQ(text(f, "Text1"), c.shows);
        EXPECT_EQ(text(f, "Text2"), c.candidate);
    }
    // With 0 excluded, ">>" from the last shows 0 and an empty form.
    sideExec("UPDATE Clg_Applications SET IncList = 0 WHERE SrNo = 0");
    need<QLineEdit>(f, "Text1")->setText("3");
    click(f, "AMButton2");
    EXPECT_EQ(text(f, "Text1"), "0");
    EXPECT_EQ(text(f, "Text2"), "");
    click(f, "AMButton2");
    EXPECT_EQ(text(f, "Text1"), "2");
    // A failed read is shown; nothing is loaded.
    findSerial("3");
    {
        testdb::Renamed away("Clg_Applications", "IncList");
        ui::script::clear();
        click(f, "AMButton1");
    }
    EXPECT_EQ(ui::script::texts().size(), 1u);
    EXPECT_EQ(text(f, "Text2"), "Sana Tariq");
}

TEST_F(Lookups, Correction) {
    findSerial("3");
    click(f, "AMButton5");
    EXPECT_EQ(ui::script::texts(), QStringList{"Enter Reason "});
    EXPECT_EQ(testdb::count("Clg_Applications", "IncList = 1"), 3);

    ui::script::clear();
    type(f, "txtReason", "Name misspelt");
    type(f, "Text2", "Sana Tariq Khan");
    click(f, "AMButton5");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    data::Recordset rs;
    rs.Open("SELECT IncList, Rson, UpdBy, UpdDate FROM Clg_Applications WHERE SrNo = 3", collegefx::side());
    EXPECT_EQ(rs["IncList"].toInt(), 0);
    EXPECT_EQ(rs["Rson"].toString(), "Name misspelt");
    EXPECT_EQ(rs["UpdBy"].toString(), collegefx::kUser);
    EXPECT_FALSE(rs["UpdDate"].isNull());
    rs.Open("SELECT * FROM Clg_Applications WHERE SrNo = 5", collegefx::side());
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["IncList"].toInt(), 1);
    EXPECT_EQ(rs["FrmNo"].toInt(), 600);
    EXPECT_EQ(rs["Candidate"].toString(), "Sana Tariq Khan");
    EXPECT_EQ(rs["Hobby2"].toString(), "Hockey");
    EXPECT_EQ(rs["FullName"].toString(), "Sana Tariq Khan");  // follows the candidate as typed
    EXPECT_EQ(rs["ParentGurdName"].toString(), "Tariq M.");
    EXPECT_EQ(rs["Dae1"].toDate(), QDate(2017, 6, 10));
    EXPECT_EQ(rs["PrcAge"].toString(), "5-3-18");
    EXPECT_TRUE(rs["Rson"].isNull());
    EXPECT_EQ(testdb::count("clg_applicationsqual", "FormID = 3"), 2);
    EXPECT_EQ(testdb::count("clg_applicationsqual", "FormID = 5"), 2);
}

TEST_F(Lookups, StoppedOrFailedCorrectionKeepsTheOldRow) {
    findSerial("3");
    type(f, "txtReason", "Wrong marks");
    dblClickRow(f, "FGrid", 1);
    click(f, "AMButton5");
    EXPECT_EQ(ui::script::texts(), QStringList{"Add / Remove edited row"});
    EXPECT_EQ(testdb::scalar("SELECT IncList FROM Clg_Applications WHERE SrNo = 3").toInt(), 1);
    EXPECT_EQ(testdb::count("Clg_Applications"), 5);

    pressEnter(f, "Text18");
    ui::script::clear();
    {
        outdoorfx::FailingInserts fail("Clg_Applications");
        click(f, "AMButton5");
    }
    EXPECT_EQ(ui::script::texts(), QStringList{"injected failure"});
    EXPECT_EQ(testdb::scalar("SELECT IncList FROM Clg_Applications WHERE SrNo = 3").toInt(), 1);
    EXPECT_TRUE(testdb::scalar("SELECT Rson FROM Clg_Applications WHERE SrNo = 3").isNull());
    EXPECT_EQ(testdb::count("Clg_Applications"), 5);
}

}  // namespace
