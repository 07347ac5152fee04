// The fee heads (Accounts > College A/c > "Challan Description") against the real server: the save's
// refusals in order, the stored row, the key taken again at the save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "core/services/Lookups.h"
#include "platform/data/Data.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/CollegeFixture.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using collegefx::sideExec;

namespace {

class FeeHeadsTest : public collegefx::CollegeTest {
protected:
    void SetUp() override {
        CollegeTest::SetUp();
        collegefx::loadAccounts();
        testdb::truncate({"loginprofile"});
        f = ui::FormRegistry::open("frmFeeChalan");
        ASSERT_TRUE(f);
        QApplication::processEvents();
        ui::script::clear();
    }
    void fill(const QString& desc, const QString& amount, const QString& category = QString()) {
        type(f, "txtDesc", desc);
        type(f, "txtAmnt", amount);
        if (!category.isEmpty()) pick(f, "CmbVenu", category);
    }
    QPointer<QWidget> f;
};

TEST_F(FeeHeadsTest, RefusalsInOrder) {
    sideExec("INSERT INTO ac_vouchertypes (atid, VDESC, Vtp, Rate, Cata) VALUES (20,'Hostel Fee','ChallanPay',5000,'Hostel'),"
             "(21,'0','ChallanPay',0,'College')");
    struct Case {
        const char *desc, *amount, *category;
        const char* text;
        const char* title;
    } cases[] = {
        {"", "abc", "", "Invalid Entery", "Velkor"},
        {"Lab Fee", "", "College", "Invalid Entery", "Velkor"},
        {"Lab Fee", "abc", "College", "Invalid Amount", "Velkr"},
        {"Hostel Fee", "100", "College", "Hostel Fee is already entered", "Velkor"},  // filed under the other
        {"0", "100", "College", "0 is already entered", "Velkor"},  // whatever its text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui::script::clear();
        fill(c.desc, c.amount, c.category);
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::texts(), QStringList{c.text});
        EXPECT_EQ(ui::script::shown().front().title, c.title);
        EXPECT_EQ(ui::script::shown().front().style, ui::vbInformation);
        EXPECT_EQ(text(f, "txtDesc"), c.desc);  // kept
    }
    EXPECT_EQ(testdb::count("ac_vouchertypes", "Vtp = 'ChallanPay'"), 2);
    EXPECT_EQ(need<QLineEdit>(f, "txtDesc")->maxLength(), 40);
    EXPECT_EQ(need<QLineEdit>(f, "txtAmnt")->maxLength(), 40);
}

TEST_F(FeeHeadsTest, SavedHeadAndItsKey) {
    EXPECT_EQ(text(f, "txtID"), "10");
    EXPECT_EQ(items(f, "CmbVenu"), QStringList({"College", "Hostel"}));
    EXPECT_EQ(f->windowTitle(), "Challan Form Description ( Fee )");
    EXPECT_EQ(text(f, "txtFomCaption"), "Challan Form Description ( Fee )");
    // A row of another kind added meanwhile by another desk does not collide.
    sideExec("INSERT INTO ac_vouchertypes (atid, VDESC, Vtp) VALUES (10,'Other','Transfer')");
    fill("Lab Fee", "1500.5", "College");
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(ui::script::shown().front().title, "VELKOR");
    data::Recordset rs;
    rs.Open("SELECT atid, VDESC, Rate, Cata, Dsable FROM ac_vouchertypes WHERE Vtp = 'ChallanPay'", collegefx::side());
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["atid"].toInt(), 11);
    EXPECT_EQ(rs["VDESC"].toString(), "Lab Fee");
    EXPECT_DOUBLE_EQ(rs["Rate"].toDouble(), 1500.5);
    EXPECT_EQ(rs["Cata"].toString(), "College");
    EXPECT_EQ(rs["Dsable"].toInt(), 0);
    EXPECT_EQ(testdb::scalar("SELECT Operations FROM loginprofile").toString(),
              "Challan Form Description Saved Lab Fee --> 1500.5");
    EXPECT_EQ(text(f, "txtID"), "12");
    EXPECT_EQ(text(f, "txtDesc"), "");
    EXPECT_EQ(text(f, "CmbVenu"), "");

    ui::script::clear();
    fill("Misc O'Fee", "20");  // no category
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::scalar("SELECT Cata FROM ac_vouchertypes WHERE VDESC = 'Misc O''Fee'").toString(), "");
}

TEST_F(FeeHeadsTest, FirstKeyOfAnEmptyTable) {
    testdb::truncate({"ac_vouchertypes"});
    click(f, "cmdClear");
    EXPECT_EQ(text(f, "txtID"), "0");
    fill("Lab Fee", "100", "Hostel");
    click(f, "cmdSAVE");
    EXPECT_EQ(testdb::scalar("SELECT atid FROM ac_vouchertypes").toInt(), 0);
}

}  // namespace
