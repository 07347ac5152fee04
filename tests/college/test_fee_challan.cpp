// The fee challan (Accounts > College A/c > "Challan Form") against the real server: the lists, the
// fee lines and their refusals, taking lines back and deleting them, the total, the scroll, and the
// save of a challan with its lines in one transaction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "core/startup/Globals.h"
#include "core/services/AmountInWords.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/BeepLog.h"
#include "tests/support/CollegeFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using collegefx::sideExec;

namespace {

class Challan : public collegefx::CollegeTest {
protected:
    void SetUp() override {
        CollegeTest::SetUp();
        collegefx::loadAccounts();
        testdb::truncate({"Clg_ChlMst", "Clg_ChlDet", "loginprofile"});
        // Fee heads: Hostel: Room Rent 5000, Mess 3000, a disabled Old Rent; College: Tuition 20000,
        // Lab 1500, Library 700, Sports 300, Exam 1000, Transport 2500; one without a category.
        sideExec("INSERT INTO ac_vouchertypes (atid, VDESC, Vtp, Rate, Cata, Dsable) VALUES "
                 "(20,'Room Rent','ChallanPay',5000,'Hostel',0),(21,'Mess','ChallanPay',3000,'Hostel',0),"
                 "(22,'Old Rent','ChallanPay',100,'Hostel',1),(23,'Tuition','ChallanPay',20000,'College',0),"
                 "(24,'Lab','ChallanPay',1500,'College',0),(25,'Library','ChallanPay',700,'College',0),"
                 "(26,'Sports','ChallanPay',300,'College',0),(27,'Exam','ChallanPay',1000,'College',0),"
                 "(28,'Transport','ChallanPay',2500,'College',0),(29,'Loose','ChallanPay',10,'',0)");
        core::session().CurLoginTo = "College";
        f = ui::FormRegistry::open("Clg_ChallanForm");
        ASSERT_TRUE(f);
        QApplication::processEvents();
        ui::script::clear();
    }
    void line(const QString& venue, const QString& fee, const char* amount = nullptr) {
        pick(f, "CmbVenu", venue);
        pick(f, "CmbFee", fee);
        if (amount) type(f, "txtAmount", amount);
        pressEnter(f, "txtAmount");
    }
    void header() {
        pick(f, "CmbBankAc", "COLLEGE BANK");
        type(f, "txtStName", "Hamza O'Brien");
        pick(f, "cmbCourse", "MBBS");
        pick(f, "cmbYear", "II Year");
        type(f, "txtRlNo", "0042");
        pick(f, "CmbSsson", "2017-2018");
    }
    QStringList column(int col) {
        QStringList out;
        for (int r = 1; r < rows(f, "FGrid"); ++r) out << cell(f, "FGrid", r, col);
        return out;
    }
    int state(const char* p) { return ui::drive::state(f, "Clg_ChallanForm", p).toInt(); }

    BeepLog beeps;
    QPointer<QWidget> f;
};

TEST_F(Challan, Lists) {
    EXPECT_EQ(items(f, "CmbBankAc"), QStringList{"COLLEGE BANK"});  // the login venue's, head 16, in use
    EXPECT_EQ(items(f, "cmbCourse"), QStringList({"MBBS", "BDS"}));
    EXPECT_EQ(items(f, "CmbSsson"), QStringList({"2017-2018", "2018-2019"}));
    EXPECT_EQ(items(f, "cmbYear"),
              QStringList({"I Year", "II Year", "III Year", "IV Year", "V Year", "VI Year", "VII Year"}));
    EXPECT_EQ(items(f, "CmbVenu"), QStringList({"Hostel", "College"}));
    pick(f, "CmbVenu", "Hostel");
    EXPECT_EQ(items(f, "CmbFee"), QStringList({"ROOM RENT", "MESS"}));
    pick(f, "CmbVenu", "College");
    EXPECT_EQ(items(f, "CmbFee").size(), 6);
    pick(f, "CmbFee", "LAB");
    EXPECT_EQ(text(f, "txtAmount"), "1500");
    EXPECT_EQ(text(f, "txtChalNo"), "0");
    EXPECT_EQ(text(f, "txtFomCaption"), "Challan Form");
}

TEST_F(Challan, LineEntries) {
    line("Hostel", "ROOM RENT");
    ASSERT_EQ(rows(f, "FGrid"), 2);
    EXPECT_EQ(beeps.requests(), (std::vector<sys::BeepRequest>{{350, 60}}));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "CmbVenu");
    struct Case {
        const char* what;
        const char *venue, *fee, *amount;
        const char* message;  // nullptr: the line is added
    } cases[] = {
        {"amount not a number", "College", "LAB", "12a", "Invalid Voucher No"},
        {"amount empty", "College", "LAB", "", "Invalid Voucher No"},
        {"amount 0", "College", "LAB", "0", "Invalid Entery"},
        {"a head already on the challan", "Hostel", "ROOM RENT", "10", "Duplicate Entery"},
        {"a negative amount", "College", "LAB", "-150", nullptr},
        {"a changed rate", "College", "TUITION", "19000", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        const int before = rows(f, "FGrid");
        line(c.venue, c.fee, c.amount);
        EXPECT_EQ(ui::script::texts(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(rows(f, "FGrid"), before + (c.message ? 0 : 1));
    }
    EXPECT_EQ(text(f, "txtTtlAmount"), "23850");
    // No venue, or no head.
    ui::script::clear();
    ui::setListIndex(need<QComboBox>(f, "CmbFee"), -1);
    type(f, "txtAmount", "5");
    pressEnter(f, "txtAmount");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Entery"});
    EXPECT_EQ(rowTexts(f, "FGrid", 3), QStringList({"3", "College", "TUITION", "19000"}));
}

TEST_F(Challan, TakingBackAndDeleting) {
    line("Hostel", "ROOM RENT");
    line("College", "LAB");
    line("College", "LIBRARY");
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(state("EditFlag"), 1);
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "", "", "0"}));  // its amount counts 0
    EXPECT_EQ(text(f, "txtTtlAmount"), "5700");
    EXPECT_EQ(text(f, "CmbFee"), "LAB");
    ui::script::clear();
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(ui::script::texts(), QStringList{"Can not Edit Row"});
    type(f, "txtAmount", "1600");
    pressEnter(f, "txtAmount");  // replaced with its own head
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "College", "LAB", "1600"}));
    EXPECT_EQ(text(f, "txtTtlAmount"), "7300");

    ui::script::clear();
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select Row Firstly"});
    dblClickRow(f, "FGrid", 1);
    click(f, "AMButton1");
    EXPECT_EQ(column(0), QStringList({"1", "2"}));
    EXPECT_EQ(column(2), QStringList({"LAB", "LIBRARY"}));
    EXPECT_EQ(text(f, "txtTtlAmount"), "2300");
    EXPECT_EQ(state("LineCount"), 2);

    // A head no longer among its venue's: the taking back stops quietly.
    sideExec("UPDATE ac_vouchertypes SET Dsable = 1 WHERE VDESC = 'Library'");
    pick(f, "CmbVenu", "Hostel");
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(state("EditFlag"), 0);
    EXPECT_EQ(cell(f, "FGrid", 2, 2), "LIBRARY");
}

TEST_F(Challan, ScrollFromTheSeventhLine) {
    auto* g = grid(f, "FGrid");
    g->setFixedHeight(90);
    QApplication::processEvents();
    const char* fees[] = {"TUITION", "LAB", "LIBRARY", "SPORTS", "EXAM", "TRANSPORT"};
    int n = 0;
    for (const char* fee : fees) {
        line("College", fee);
        EXPECT_EQ(g->TopRow(), 1) << ++n;
    }
    line("Hostel", "MESS");
    EXPECT_EQ(g->TopRow(), 2);
}

TEST_F(Challan, SaveChecksAndTheSavedChallan) {
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Entery "});
    header();
    ui::script::clear();
    click(f, "cmdSAVE");  // no line
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Entery "});
    line("Hostel", "ROOM RENT");
    line("College", "LAB");
    line("College", "TUITION", "-100");
    dblClickRow(f, "FGrid", 3);
    ui::script::clear();
    click(f, "cmdSAVE");  // a line taken back
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Entery "});
    type(f, "txtAmount", "20000");
    pressEnter(f, "txtAmount");
    // Each header field missing in turn.
    const char* boxes[] = {"txtStName", "txtRlNo"};
    for (const char* b : boxes) {
        SCOPED_TRACE(b);
        const QString kept = text(f, b);
        type(f, b, "");
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Entery "});
        type(f, b, kept);
    }
    const char* lists[] = {"CmbBankAc", "cmbCourse", "cmbYear", "CmbSsson"};
    for (const char* l : lists) {
        SCOPED_TRACE(l);
        auto* c = need<QComboBox>(f, l);
        const int kept = c->currentIndex();
        ui::setListIndex(c, -1);
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Entery "});
        ui::setListIndex(c, kept);
    }
    EXPECT_EQ(testdb::count("Clg_ChlMst"), 0);

    ui::script::clear();
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    data::Recordset rs;
    rs.Open("SELECT * FROM Clg_ChlMst", collegefx::side());
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["CiD"].toInt(), 0);
    EXPECT_EQ(rs["BA"].toString(), "COLLEGE BANK");
    EXPECT_EQ(rs["sTNm"].toString(), "Hamza O'Brien");
    EXPECT_EQ(rs["Crs"].toString(), "MBBS");
    EXPECT_EQ(rs["YR"].toString(), "II Year");
    EXPECT_EQ(rs["RNO"].toString(), "0042");
    EXPECT_EQ(rs["Sssn"].toString(), "2017-2018");
    EXPECT_EQ(rs["dUEdT"].toDateTime().date(), QDate::currentDate());
    EXPECT_EQ(rs["Eby"].toString(), collegefx::kUser);
    EXPECT_FALSE(rs["edate"].isNull());
    EXPECT_DOUBLE_EQ(rs["TtlAmnt"].toDouble(), 26500);
    EXPECT_EQ(rs["AmntWrd"].toString(), core::NumToWords(26500));
    rs.Open("SELECT SrNo, Vnu, Descr, amnt FROM Clg_ChlDet WHERE MainNo = 0 ORDER BY SrNo", collegefx::side());
    QStringList lines;
    for (; !rs.eof(); rs.MoveNext())
        lines << QStringList{rs[0].toString(), rs[1].toString(), rs[2].toString(), rs[3].toString()}.join('|');
    EXPECT_EQ(lines, QStringList({"1|Hostel|ROOM RENT|5000", "2|College|LAB|1500", "3|College|TUITION|20000"}));
    EXPECT_EQ(testdb::scalar("SELECT Operations FROM loginprofile").toString(),
              "Challan Form Saved # 0 Bank A/c COLLEGE BANK --> Hamza O'Brien --> MBBS - II Year - ");
    EXPECT_EQ(text(f, "txtChalNo"), "1");
    EXPECT_EQ(rows(f, "FGrid"), 1);
}

TEST_F(Challan, NegativeTotalAndFailures) {
    header();
    line("College", "LAB", "-150");
    ui::script::clear();
    {
        outdoorfx::FailingInserts fail("Clg_ChlDet");
        click(f, "cmdSAVE");
    }
    EXPECT_EQ(ui::script::texts().last(), "injected failure");
    EXPECT_EQ(testdb::count("Clg_ChlMst"), 0);
    EXPECT_EQ(text(f, "txtStName"), "Hamza O'Brien");
    EXPECT_EQ(text(f, "txtChalNo"), "0");

    ui::script::clear();
    click(f, "cmdSAVE");  // the range message of the words, then the notice
    EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(testdb::scalar("SELECT AmntWrd FROM Clg_ChlMst").toString(), "");
    EXPECT_DOUBLE_EQ(testdb::scalar("SELECT TtlAmnt FROM Clg_ChlMst").toDouble(), -150);
}

// A second desk holds challan 1 in an open transaction: this desk's insert waits and is refused by
// the key; no two challans share a number.
TEST_F(Challan, TwoDesksNeverShareANumber) {
    sideExec("INSERT INTO Clg_ChlMst (CiD, sTNm) VALUES (0, 'first')");
    header();
    line("College", "LAB");
    ASSERT_TRUE(testdb::whileAnotherHolds("INSERT INTO Clg_ChlMst (CiD, sTNm) VALUES (1, 'other desk')", {},
                                          "insert into Clg_ChlMst", [&] { click(f, "cmdSAVE"); }));
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts().front().contains("Duplicate", Qt::CaseInsensitive));
    EXPECT_EQ(testdb::count("Clg_ChlMst", "CiD = 1"), 1);
    EXPECT_EQ(testdb::count("Clg_ChlDet"), 0);
    EXPECT_EQ(text(f, "txtChalNo"), "1");  // the number tried
}

}  // namespace
