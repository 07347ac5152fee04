// The rights check boxes of the login administration, ticked from a login's rights rows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QWidget>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"
#include "users/RightsCheckBoxes.h"

using namespace users;

namespace {

class RightsBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetSession();
        testdb::openMain();
        testdb::truncate({"LoginRights", "ErrorLog"});
        ui::script::clear();
    }
    void TearDown() override { ui::script::clear(); }
};

}  // namespace

TEST_F(RightsBoxes, TickedByExactCaption) {
    core::MainConn.Execute("insert into LoginRights (DisplayMnu, updLogin) values ('Patient Registration', 'o''neil'),"
                           "('Advance  Summary', 'o''neil'), ('Reports', 'someone else')");
    QWidget form;
    QList<QCheckBox*> boxes;
    for (const char* caption : {"Patient Registration", "Patient Registration", "patient registration", "Advance Summary",
                                "Advance  Summary", "Reports"})
        boxes << new QCheckBox(caption, &form);
    TickLoginRights("o'neil", &form);
    QList<bool> ticked;
    for (QCheckBox* b : boxes) ticked << b->isChecked();
    EXPECT_EQ(ticked, (QList<bool>{true, true, false, false, true, false}));
    TickRightCheckBox("No such caption", &form);
    EXPECT_EQ(boxes[2]->isChecked(), false);
    // A row that cannot tick (no caption) is skipped; the rows after it still tick.
    core::MainConn.Execute("insert into LoginRights (DisplayMnu, updLogin) values (NULL, 'o''neil'), ('Reports', 'o''neil')");
    TickLoginRights("o'neil", &form);
    EXPECT_TRUE(boxes[5]->isChecked());
    EXPECT_TRUE(ui::script::shown().empty());
    core::MainConn.Close();
    TickLoginRights("o'neil", &form);  // ignores the failure
    EXPECT_TRUE(ui::script::shown().empty());
}
