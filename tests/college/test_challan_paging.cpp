// Saved fee challans paged through on the challan form and printed from the print form, against the
// real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "core/services/AmountInWords.h"
#include "core/startup/Session.h"
#include "platform/report/Output.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/CollegeFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using collegefx::sideExec;

namespace {

// Challans 0, 1 and 3 (a gap at 2): 0 of Amna with two lines, 1 of Bilal with one, 3 of Chand with
// three stored out of order, on a bank account and a session no longer offered.
void loadChallans() {
    sideExec("INSERT INTO Clg_ChlMst (CiD, BA, sTNm, Crs, YR, RNO, Sssn, dUEdT, Eby, edate, TtlAmnt, AmntWrd) VALUES "
             "(0,'COLLEGE BANK','Amna','MBBS','I Year','11','2017-2018','2017-08-01 00:00:00','clerk',"
             "'2017-07-20 10:00:00',6500,'w'),"
             "(1,'COLLEGE BANK','Bilal','BDS','II Year','12','2018-2019','2017-08-02 00:00:00','clerk',"
             "'2017-07-21 10:00:00',700,'w'),"
             "(3,'OLD BANK','Chand','MBBS','III Year','13','2010-2011','2017-08-03 00:00:00','clerk',"
             "'2017-07-22 10:00:00',999,'w')");
    sideExec("INSERT INTO Clg_ChlDet (MainNo, SrNo, Vnu, Descr, amnt) VALUES (0,1,'Hostel','ROOM RENT',5000),"
             "(0,2,'College','LAB',1500),(1,1,'College','LIBRARY',700),(3,3,'College','EXAM',1000),"
             "(3,1,'Hostel','MESS',3000),(3,2,'College','LAB',1500)");
}

class Paging : public collegefx::CollegeTest {
protected:
    void SetUp() override {
        CollegeTest::SetUp();
        collegefx::loadAccounts();
        testdb::truncate({"Clg_ChlMst", "Clg_ChlDet"});
        core::session().CurLoginTo = "College";
        f = ui::FormRegistry::open("Clg_ChallanForm");
        ASSERT_TRUE(f);
        QApplication::processEvents();
        ui::script::clear();
    }
    QStringList column(int col) {
        QStringList out;
        for (int r = 1; r < rows(f, "FGrid"); ++r) out << cell(f, "FGrid", r, col);
        return out;
    }
    QStringList printed() {
        auto* w = ui::FormRegistry::instance("Clg_Rpt_Chalan");
        if (!w) return {};
        QStringList t;
        for (const report::Page& p : need<report::ReportViewer>(w, "CRViewer1")->pages()) t << p.texts();
        return t;
    }
    QPointer<QWidget> f;
};

TEST_F(Paging, StepsThroughTheSavedChallans) {
    loadChallans();
    click(f, "cmdClear");
    EXPECT_EQ(text(f, "txtChalNo"), "4");
    struct Case {
        const char* start;  // "Challan No" before the press; nullptr: as the last press left it
        const char* button;  // AMButton3 "<<", AMButton4 ">>"
        const char* shows;
        const char* name;
        QStringList descs;
        const char* total;
    } cases[] = {
        {nullptr, "AMButton3", "3", "Chand", {"MESS", "LAB", "EXAM"}, "5500"},  // from the forecast: below it
        {nullptr, "AMButton3", "1", "Bilal", {"LIBRARY"}, "700"},              // over the gap
        {nullptr, "AMButton3", "0", "Amna", {"ROOM RENT", "LAB"}, "6500"},
        {nullptr, "AMButton3", "3", "Chand", {"MESS", "LAB", "EXAM"}, "5500"},  // "0" counts as none: the newest
        {nullptr, "AMButton4", "0", "Amna", {"ROOM RENT", "LAB"}, "6500"},      // after the newest: 0
        {nullptr, "AMButton4", "0", "Amna", {"ROOM RENT", "LAB"}, "6500"},      // from 0: the first again
        {"1", "AMButton4", "3", "Chand", {"MESS", "LAB", "EXAM"}, "5500"},
        {"", "AMButton3", "3", "Chand", {"MESS", "LAB", "EXAM"}, "5500"},
        {"-1", "AMButton4", "0", "Amna", {"ROOM RENT", "LAB"}, "6500"},
        {"x", "AMButton3", "-1", "", {}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " to " + c.shows);
        if (c.start) need<QLineEdit>(f, "txtChalNo")->setText(c.start);
        click(f, c.button);
        EXPECT_EQ(text(f, "txtChalNo"), c.shows);
        EXPECT_EQ(text(f, "txtStName"), c.name);
        EXPECT_EQ(column(2), c.descs);
        EXPECT_EQ(text(f, "txtTtlAmount"), c.total);  // the lines' sum
        EXPECT_FALSE(enabled(f, "cmdSAVE"));
    }
    // Challan 3's bank account and session are no longer offered: those lists stay empty.
    need<QLineEdit>(f, "txtChalNo")->setText("");
    click(f, "AMButton3");
    EXPECT_EQ(text(f, "CmbBankAc"), "");
    EXPECT_EQ(text(f, "CmbSsson"), "");
    EXPECT_EQ(text(f, "cmbCourse"), "MBBS");
    EXPECT_EQ(text(f, "cmbYear"), "III Year");
    EXPECT_EQ(text(f, "txtRlNo"), "13");
    EXPECT_EQ(column(0), QStringList({"1", "2", "3"}));
    // Changes on a shown challan cannot be saved; "&Clear" returns to a new one.
    sideExec("INSERT INTO ac_vouchertypes (atid, VDESC, Vtp, Rate, Cata) VALUES (30,'Mess','ChallanPay',3000,'Hostel')");
    dblClickRow(f, "FGrid", 1);
    click(f, "AMButton1");
    EXPECT_EQ(rows(f, "FGrid"), 3);
    EXPECT_FALSE(enabled(f, "cmdSAVE"));
    click(f, "cmdClear");
    EXPECT_TRUE(enabled(f, "cmdSAVE"));
    EXPECT_EQ(text(f, "txtChalNo"), "4");
    EXPECT_EQ(testdb::count("Clg_ChlDet", "MainNo = 3"), 3);
}

TEST_F(Paging, EmptyTable) {
    click(f, "AMButton3");
    EXPECT_EQ(text(f, "txtChalNo"), "-1");
    EXPECT_FALSE(enabled(f, "cmdSAVE"));
    click(f, "AMButton4");
    EXPECT_EQ(text(f, "txtChalNo"), "0");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_TRUE(ui::script::texts().isEmpty());
}

TEST_F(Paging, Print) {
    loadChallans();
    need<QLineEdit>(f, "txtChalNo")->setText("");
    click(f, "AMButton3");  // challan 3
    click(f, "AMButton2");
    QStringList t = printed();
    EXPECT_TRUE(t.contains("Chand"));
    EXPECT_TRUE(t.contains("OLD BANK"));
    EXPECT_EQ(t.filter("MESS").size(), 1);
    EXPECT_TRUE(t.contains("5,500.00"));
    EXPECT_TRUE(t.contains(core::NumToWords(5500)));
    EXPECT_LT(t.indexOf("MESS"), t.indexOf("EXAM"));  // serial order
    auto* w = ui::FormRegistry::instance("Clg_Rpt_Chalan");
    ASSERT_TRUE(w);
    auto* viewer = need<report::ReportViewer>(w, "CRViewer1");
    EXPECT_EQ(viewer->zoom(), 110);
    EXPECT_EQ(viewer->reportSource()->data().size(), 3);  // one row per line, the header's on each
    EXPECT_EQ(viewer->reportSource()->data().indexOf("sTNm") >= 0, true);
    EXPECT_EQ(viewer->reportSource()->data().indexOf("TtlAmnt"), -1);

    // A second print replaces the first in the one print form.
    click(f, "AMButton3");  // challan 1
    click(f, "AMButton2");
    t = printed();
    EXPECT_TRUE(t.contains("Bilal"));
    EXPECT_FALSE(t.contains("Chand"));
    EXPECT_EQ(ui::FormRegistry::instance("Clg_Rpt_Chalan"), w);

    // The forecast number: an empty report.
    click(f, "cmdClear");
    click(f, "AMButton2");
    EXPECT_FALSE(printed().contains("Bilal"));
    EXPECT_EQ(viewer->reportSource()->data().size(), 0);

    // Printed from the viewer to the spool folder: one copy.
    click(f, "AMButton3");
    click(f, "AMButton2");
    report::clearPrintLog();
    click(w, "printButton");
    const report::PrintJob job = report::lastPrint();
    EXPECT_EQ(job.document, "Clg_CHALAN");
    EXPECT_EQ(job.files.size(), 1);
}

}  // namespace
