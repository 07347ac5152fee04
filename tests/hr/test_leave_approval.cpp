// The leave approval of the director of administration (FrmDaAppr) driven as the director would
// against the real server: the list of forwarded requests, marking, the refusal without a status, one
// decision for the ticked requests (all of them or none), a request decided meanwhile on another
// workstation, the approved days on the leave form, and the desk's "Leave Status" opening the form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "hr/LeaveAdjustment.h"
#include "hr/LeaveApproval.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TickDelegate.h"
#include "tests/support/FormDriver.h"
#include "tests/support/HrFixture.h"
#include "tests/support/TestDb.h"

void register_hr_forms();
void register_outdoor_forms();

using namespace ui::drive;

namespace {

const QString kQ = ui::TickDelegate::Unticked();
const QString kT = ui::TickDelegate::Ticked();

void request(int id, const QString& code, const QString& name, int days, const QString& type, const QString& status) {
    hrfx::sideExec("INSERT INTO Hr_LeaveAdjust (AutoID, EmpCode, EmpName, DFrm, DTo, NfDys, LvType, Remarks, Status) "
                   "VALUES (?,?,?, '2017-05-01', '2017-05-03', ?,?,?,?)",
                   {id, code, name, days, type, "remark " + QString::number(id), status});
}

QString decision(int id) {
    return testdb::scalar("SELECT CONCAT_WS('|', Status, IFNULL(DARMRK, '-'), IF(DADATE IS NULL, '-', 'dated')) "
                          "FROM Hr_LeaveAdjust WHERE AutoID = ?",
                          {id})
        .toString();
}

QStringList activity() {
    QStringList out;
    const int n = testdb::count("loginprofile");
    for (int i = 0; i < n; ++i)
        out << testdb::scalar("SELECT Operations FROM loginprofile ORDER BY LogID LIMIT 1 OFFSET " + QString::number(i))
                   .toString();
    return out;
}

class Approval : public hrfx::HrTest {
protected:
    void SetUp() override {
        HrTest::SetUp();
        hrfx::employee({.id = 0, .code = "7", .name = "Rubina", .casual = "10", .sick = "5", .earned = "20"});
        request(2, "7", "Rubina", 2, "CASUAL LEAVE", "Forward");
        request(5, "7", "Rubina", 1, "SICK", "Approve");
        request(8, "7", "Rubina", 3, "CASUAL LEAVE", "Forward");
        request(9, "12", "Amjad O'Neil", 4, "EARNED", "Forward");
        request(11, "7", "Rubina", 6, "CASUAL LEAVE", "NOT Approve");
    }
    void TearDown() override {
        form.reset();
        HrTest::TearDown();
    }
    QWidget* open() {
        form = std::make_unique<LeaveApproval>();
        form->show();
        ui::script::clear();
        return form.get();
    }
    QWidget* f() { return form.get(); }
    QStringList decide() {
        ui::script::clear();
        click(f(), "AMButton2");
        return ui::script::texts();
    }
    QStringList marks() {
        QStringList out;
        for (int r = 1; r < rows(f(), "FGrid"); ++r) out << cell(f(), "FGrid", r, 9);
        return out;
    }
    std::unique_ptr<LeaveApproval> form;
};

TEST_F(Approval, TheListOfForwardedRequests) {
    open();
    EXPECT_EQ(f()->windowTitle(), "Leave Approval By DA");
    EXPECT_EQ(text(f(), "lblHeading"), "Leave Approval By DA");
    EXPECT_EQ(items(f(), "cmbStatus"), (QStringList{"NOT Approve", "Approve"}));
    EXPECT_EQ(text(f(), "cmbStatus"), "");
    EXPECT_TRUE(shown(f(), "Check1"));
    EXPECT_FALSE(shown(f(), "Check2"));
    EXPECT_EQ(rowTexts(f(), "FGrid", 0), (QStringList{"Sr#", "Fwd ID", "Emp Code", "Emp Name", "From", "To", "N Days",
                                                       "Leave Type", "Remarks", "Check"}));
    ASSERT_EQ(rows(f(), "FGrid"), 4);
    EXPECT_EQ(rowTexts(f(), "FGrid", 1), (QStringList{"1", "2", "7", "Rubina", "01/05/2017", "03/05/2017", "2",
                                                       "CASUAL LEAVE", "remark 2", kQ}));
    EXPECT_EQ(rowTexts(f(), "FGrid", 3), (QStringList{"3", "9", "12", "Amjad O'Neil", "01/05/2017", "03/05/2017", "4",
                                                       "EARNED", "remark 9", kQ}));

    hrfx::sideExec("UPDATE Hr_LeaveAdjust SET Status = 'Approve'");
    open();
    EXPECT_EQ(rows(f(), "FGrid"), 1);
    // Nothing to decide: still "Record is Updated", nothing written.
    pick(f(), "cmbStatus", "Approve");
    EXPECT_EQ(decide(), QStringList{"Record is Updated"});
    EXPECT_TRUE(activity().isEmpty());
}

TEST_F(Approval, MarkingRowsAndAll) {
    open();
    clickCell(grid(f(), "FGrid"), 2, 3);
    EXPECT_EQ(marks(), (QStringList{kQ, kT, kQ}));
    clickCell(grid(f(), "FGrid"), 2, 9);
    EXPECT_EQ(marks(), (QStringList{kQ, kQ, kQ}));
    clickCell(grid(f(), "FGrid"), 1, 0);
    EXPECT_EQ(marks(), (QStringList{kT, kQ, kQ}));

    click(f(), "Check1");
    EXPECT_EQ(marks(), (QStringList{kT, kT, kT}));
    EXPECT_FALSE(shown(f(), "Check1"));
    EXPECT_TRUE(shown(f(), "Check2"));
    click(f(), "Check2");
    EXPECT_EQ(marks(), (QStringList{kQ, kQ, kQ}));
    EXPECT_TRUE(shown(f(), "Check1"));
    EXPECT_FALSE(shown(f(), "Check2"));
    click(f(), "Check1");
    EXPECT_EQ(marks(), (QStringList{kT, kT, kT}));
}

TEST_F(Approval, AStatusMustBeChosen) {
    open();
    f()->activateWindow();
    QApplication::processEvents();
    click(f(), "Check1");
    EXPECT_EQ(decide(), QStringList{"Please Select Status"});
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f(), "cmbStatus"));
    EXPECT_EQ(testdb::count("Hr_LeaveAdjust", "Status = 'Forward' AND DARMRK IS NULL"), 3);
    EXPECT_EQ(text(f(), "txtRemarks"), "");
}

TEST_F(Approval, OneDecisionForTheTickedRequests) {
    open();
    clickCell(grid(f(), "FGrid"), 1, 1);
    clickCell(grid(f(), "FGrid"), 3, 5);
    pick(f(), "cmbStatus", "Approve");
    const QDateTime before = testdb::scalar("SELECT NOW()").toDateTime();
    EXPECT_EQ(decide(), QStringList{"Record is Updated"});
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbOKOnly);
    EXPECT_EQ(decision(2), "Approve|N/A|dated");
    EXPECT_EQ(decision(9), "Approve|N/A|dated");
    EXPECT_EQ(decision(8), "Forward|-|-");
    EXPECT_EQ(testdb::count("Hr_LeaveAdjust", "AutoID IN (2, 9) AND DADATE BETWEEN ? AND ?",
                            {before.addSecs(-1), before.addSecs(5)}),
              2);
    EXPECT_EQ(text(f(), "txtRemarks"), "N/A");
    EXPECT_EQ(activity(), (QStringList{"Leaves Approve by D/A - 2", "Leaves Approve by D/A - 9"}));
    ASSERT_EQ(rows(f(), "FGrid"), 2);
    EXPECT_EQ(cell(f(), "FGrid", 1, 1), "8");
    EXPECT_EQ(text(f(), "cmbStatus"), "");

    // The remark box keeps its text; a typed remark goes with the refusal.
    type(f(), "txtRemarks", "Short of staff, O'Brien");
    clickCell(grid(f(), "FGrid"), 1, 7);
    pick(f(), "cmbStatus", "NOT Approve");
    EXPECT_EQ(decide(), QStringList{"Record is Updated"});
    EXPECT_EQ(decision(8), "NOT Approve|Short of staff, O'Brien|dated");
    EXPECT_EQ(text(f(), "txtRemarks"), "Short of staff, O'Brien");
    EXPECT_EQ(activity().last(), "Leaves NOT Approve by D/A - 8");
    EXPECT_EQ(rows(f(), "FGrid"), 1);

    // On the leave form the approved request counts (2 days besides the 1 approved before), the
    // refused ones never.
    LeaveAdjustment leave;
    leave.show();
    type(&leave, "txtempcode", "7");
    pressEnter(&leave, "txtempcode");
    EXPECT_EQ(text(&leave, "txtCsAv"), "2");
    EXPECT_EQ(text(&leave, "txtCsBal"), "8");
    EXPECT_EQ(text(&leave, "txtSkAv"), "1");
}

TEST_F(Approval, AFailureDecidesNothing) {
    request(14, "7", "Rubina", 1, "SICK", "Forward");
    open();
    click(f(), "Check1");
    pick(f(), "cmbStatus", "Approve");
    type(f(), "txtRemarks", "ok");
    {
        hrfx::Failing refuse("Hr_LeaveAdjust", hrfx::Failing::Update, "OLD.AutoID = 8");
        const QStringList shown = decide();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains("injected failure")) << shown[0].toStdString();
    }
    for (int id : {2, 8, 9, 14}) EXPECT_EQ(decision(id), "Forward|-|-") << id;
    EXPECT_TRUE(activity().isEmpty());
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
    EXPECT_EQ(rows(f(), "FGrid"), 5);  // the list as it was, still ticked
    EXPECT_EQ(marks(), QStringList(4, kT));
}

TEST_F(Approval, TheLastDecisionStands) {
    open();
    // Another director decides request 2 after this list was read.
    hrfx::sideExec("UPDATE Hr_LeaveAdjust SET Status = 'NOT Approve', DARMRK = 'other desk', DADATE = '2017-01-01' "
                   "WHERE AutoID = 2");
    clickCell(grid(f(), "FGrid"), 1, 2);
    pick(f(), "cmbStatus", "Approve");
    type(f(), "txtRemarks", "mine");
    EXPECT_EQ(decide(), QStringList{"Record is Updated"});
    EXPECT_EQ(decision(2), "Approve|mine|dated");
    EXPECT_GT(testdb::scalar("SELECT DADATE FROM Hr_LeaveAdjust WHERE AutoID = 2").toDateTime(),
              QDateTime(QDate(2017, 1, 2), QTime(0, 0)));
}

TEST_F(Approval, TheDesksLeaveStatusOpensItInsideTheMainWindow) {
    static const bool once = [] {
        register_outdoor_forms();
        register_hr_forms();
        return true;
    }();
    (void)once;
    QMdiArea area;
    area.resize(1366, 700);
    area.show();
    ui::FormRegistry::setMdiArea(&area);
    QWidget* desk = ui::FormRegistry::open("Frm_DA_VC_Cancel");
    ASSERT_NE(desk, nullptr);
    click(desk, "cmdLeaveStatus");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
    QWidget* approval = ui::FormRegistry::instance("FrmDaAppr");
    ASSERT_NE(approval, nullptr);
    EXPECT_EQ(approval->objectName(), "FrmDaAppr");
    auto* sub = qobject_cast<QMdiSubWindow*>(approval->parentWidget());
    ASSERT_NE(sub, nullptr) << "inside the main window";
    EXPECT_EQ(sub->mdiArea(), &area);
    EXPECT_EQ(rows(approval, "FGrid"), 4);
    click(desk, "cmdLeaveStatus");
    EXPECT_EQ(ui::FormRegistry::instance("FrmDaAppr"), approval);
    ui::FormRegistry::closeAll();
    hrfx::settle();
    ui::FormRegistry::setMdiArea(nullptr);
}

}  // namespace
