// The laboratory's pending lists against the real server: which voucher lines wait for a sample and
// which for a result (types, the date bound, numbers, reports, approval, after a reset), the picture
// button showing and hiding the list, the sample-taking pick loading the token, the result pick
// handing on the laboratory number, and picks that find no data row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "core/startup/Session.h"
#include "lab/samples/PendingList.h"
#include "lab/samples/SampleStore.h"
#include "platform/runtime/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

void register_lab_forms();
void register_reports_forms();

using namespace ui::drive;
using labfx::sideExec;

namespace {

// The list's data rows, "key|service|date", sorted (the server is asked for no order), and whether
// the running numbers go 1, 2, 3 ...
QStringList listed(ui::FlexGrid* g, bool* numbered = nullptr) {
    QStringList out;
    bool ok = true;
    for (int r = 1; r < g->Rows(); ++r) {
        ok = ok && g->TextMatrix(r, 0) == QString::number(r);
        out << g->TextMatrix(r, 1) + "|" + g->TextMatrix(r, 5) + "|" + g->TextMatrix(r, 4);
    }
    if (numbered) *numbered = ok;
    std::sort(out.begin(), out.end());
    return out;
}

class PendingListsTest : public labfx::LabTest {
protected:
    static void SetUpTestSuite() {
        register_lab_forms();
        register_reports_forms();
    }
    void SetUp() override {
        LabTest::SetUp();
        labfx::loadSampleMasters();
        tokens_ = labfx::sampleTwoTokens();
        // Waiting for a sample: the first token's fresh token, its radiology line aside, and tokens either
        // side of the date bound; a reported and an approved line that never got a number.
        waiting_ = labfx::issueToken({"CBC", "X-Ray Chest", "Thyroid Profile"});
        early_ = labfx::issueToken({"LFT"});
        bound_ = labfx::issueToken({"Urine C/E", "LFT", "CBC"});
        sideExec("UPDATE vouchermaster SET T_Date = '2017-05-04 09:00:00'");
        sideExec("UPDATE vouchermaster SET T_Date = '2016-08-03 23:59:59' WHERE T_SrNo = ?", {early_});
        sideExec("UPDATE vouchermaster SET T_Date = '2016-08-04 00:00:00' WHERE T_SrNo = ?", {bound_});
        sideExec("UPDATE voucherdetail SET ReportBy = 'labtech' WHERE Vocher_Mianid = ? AND Srvice = 'LFT'", {bound_});
        sideExec("UPDATE voucherdetail SET ApprBy = 'Dr Haq' WHERE Vocher_Mianid = ? AND Srvice = 'CBC'", {bound_});
        // Waiting for a result: a radiology line with a number is listed there too.
        sideExec("UPDATE voucherdetail SET LabNo = 4 WHERE Vocher_Mianid = ? AND Srvice = 'X-Ray Chest'", {waiting_});
    }
    void TearDown() override {
        LabTest::TearDown();
        QApplication::processEvents();
    }
    QStringList sampleList() const {
        const QString w = QString::number(waiting_), b = QString::number(bound_);
        QStringList want{b + "|Urine C/E|04-Aug-16", w + "|CBC|04-May-17", w + "|Thyroid Profile|04-May-17"};
        std::sort(want.begin(), want.end());
        return want;
    }

    labfx::SampledTokens tokens_;
    qint64 waiting_ = 0, early_ = 0, bound_ = 0;
};

TEST_F(PendingListsTest, TheSampleListShowsHidesAndLoadsThePickedToken) {
    QWidget* form = ui::FormRegistry::open("frmSampleTaking");
    ASSERT_NE(form, nullptr);
    form->show();
    EXPECT_FALSE(shown(form, "GpendingLabNo"));
    EXPECT_EQ(text(form, "Command"), "") << "a picture button";

    click(form, "Command");
    ui::FlexGrid* g = grid(form, "GpendingLabNo");
    ASSERT_TRUE(shown(form, "GpendingLabNo"));
    bool numbered = false;
    EXPECT_EQ(listed(g, &numbered), sampleList());
    EXPECT_TRUE(numbered);
    EXPECT_EQ(rowTexts(form, "GpendingLabNo", 0),
              (QStringList{"Sr #", "TKN No", "PatID ", "Pat Name", "Dated ", "Service "}));
    EXPECT_EQ(g->TextMatrix(1, 2), "OPD-41");
    EXPECT_EQ(g->TextMatrix(1, 3), labfx::kPatientName);
    EXPECT_TRUE(g->isColumnHidden(2));
    EXPECT_EQ(g->x(), 8);
    EXPECT_LE(g->width(), 913);
    {
        // The picture button stays free to hide the list again.
        auto* b = form->findChild<QPushButton*>("Command");
        QWidget* host = g->parentWidget();
        const QRect button(b->mapTo(host, QPoint(0, 0)), b->size());
        EXPECT_FALSE(g->geometry().intersects(button)) << "list top " << g->y() << ", button bottom " << button.bottom();
        EXPECT_EQ(host->childAt(button.center()), b);
        EXPECT_LE(g->geometry().right(), host->width());
    }

    click(form, "Command");
    EXPECT_FALSE(shown(form, "GpendingLabNo"));
    EXPECT_EQ(rows(form, "GpendingLabNo"), 1) << "only the heading left";

    click(form, "Command");
    int row = 1;
    while (g->TextMatrix(row, 1) != QString::number(waiting_)) ++row;
    dblClickRow(form, "GpendingLabNo", row);
    EXPECT_EQ(text(form, "txtBillNo"), QString::number(waiting_));
    EXPECT_EQ(rows(form, "FGrid"), 3) << "CBC and the sent-out test";
    EXPECT_EQ(cell(form, "FGrid", 2, 1), "Thyroid Profile");
    EXPECT_FALSE(shown(form, "GpendingLabNo")) << "hidden last";
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();

    // A reset leaves the lines' numbers, so the token does not come back for a sample.
    labfx::signIn("velkor");
    click(form, "AMButton1");
    type(form, "txtBillDel", QString::number(tokens_.first));
    click(form, "Command1");
    click(form, "Command");
    EXPECT_EQ(listed(g), sampleList());

    // An empty list: a pick does nothing.
    sideExec("UPDATE voucherdetail SET LabNo = 99 WHERE IFNULL(LabNo,0) = 0");
    click(form, "Command");
    click(form, "Command");
    EXPECT_EQ(rows(form, "GpendingLabNo"), 1);
    ui::script::clear();
    dblClickEmpty(g);
    EXPECT_EQ(text(form, "txtBillNo"), "");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(PendingListsTest, TheResultListTakesSampledLinesOfEveryTypeAndHandsOnTheNumber) {
    QWidget host;
    host.setObjectName("frmLabReport");
    host.resize(1200, 600);
    lab::PendingList list(&host, lab::PendingKind::Results, "frmLabReport");
    QStringList picks;
    QObject::connect(&list, &lab::PendingList::picked, [&](const QString& n) { picks << n; });
    host.show();
    auto* g = grid(&host, "GpendingLabNo");
    EXPECT_FALSE(g->isVisible());

    click(&host, "Command");
    ASSERT_TRUE(g->isVisible());
    EXPECT_EQ(g->TextMatrix(0, 1), "Lab No");
    // The first token's CBC and culture are reported, the second token's CBC approved.
    EXPECT_EQ(listed(g), (QStringList{"2|LFT|04-May-17", "3|Thyroid Profile|04-May-17", "4|X-Ray Chest|04-May-17"}));

    int row = 1;
    while (g->TextMatrix(row, 1) != "3") ++row;
    clickRow(g, row);
    EXPECT_EQ(picks, (QStringList{"3"}));
    EXPECT_TRUE(g->isVisible()) << "the pick leaves the list shown";

    // After a reset the unapproved tests wait for a result again; the approved one does not.
    lab::ResetLab(tokens_.first, true);
    lab::ResetLab(tokens_.second, false);
    click(&host, "Command");
    click(&host, "Command");
    EXPECT_EQ(listed(g), (QStringList{"1|CBC|04-May-17", "2|LFT|04-May-17", "2|Urine C/E|04-May-17",
                                      "3|Thyroid Profile|04-May-17", "4|X-Ray Chest|04-May-17"}));

    // A failure of the pick's handler is the pick's own.
    QObject::connect(&list, &lab::PendingList::picked, [](const QString&) { throw rt::RuntimeError(-1, "no such number"); });
    clickRow(g, 1);
    EXPECT_EQ(ui::script::texts(), (QStringList{"no such number in procedure GpendingLabNo_Click of Form frmLabReport"}));
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'GpendingLabNo_Click'"), 1);
}

TEST_F(PendingListsTest, AFailedBuildIsReportedWithTheLineReached) {
    QWidget* form = ui::FormRegistry::open("frmSampleTaking");
    form->show();
    {
        testdb::Renamed gone("voucherdetail", "ReportBy");
        click(form, "Command");
    }
    ASSERT_EQ(ui::script::shown().size(), 1u);
    const QString msg = ui::script::shown()[0].text;
    EXPECT_TRUE(msg.startsWith("Line No 40  ")) << msg.toStdString();
    EXPECT_TRUE(msg.endsWith(" in procedure Command_Click of Form frmSampleTaking")) << msg.toStdString();
    EXPECT_EQ(testdb::count("ErrorLog"), 1);
}

}  // namespace
