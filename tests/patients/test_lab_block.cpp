// The laboratory block of a token together with sample taking, both through their forms against the
// real server: a blocked token is refused at its next load, samples taken before the block stay as
// they are, and a token already loaded on the sample form when it is blocked is still saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/report/Report.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

void register_lab_forms();
void register_reports_forms();
void register_patients_forms();

using namespace ui::drive;

namespace {

class LabBlock : public labfx::LabTest {
protected:
    static void SetUpTestSuite() {
        register_lab_forms();
        register_reports_forms();
        register_patients_forms();
    }
    void SetUp() override {
        LabTest::SetUp();
        labfx::loadSampleMasters();
        core::session().YearOpen = 1;
        core::session().CurFYear = "2017-2018";
        ASSERT_TRUE(spool_.isValid());
        report::setPrintTarget({report::PrintTarget::Folder, spool_.path(), {}});
        sampling_ = ui::FormRegistry::open("frmSampleTaking");
        ASSERT_NE(sampling_, nullptr);
        sampling_->show();
        admin_ = ui::FormRegistry::open("Pat_BioDataAdmin");
        ASSERT_NE(admin_, nullptr);
    }
    void TearDown() override {
        LabTest::TearDown();
        QApplication::processEvents();
        report::setPrintTarget({});
    }

    void load(qint64 token) {
        ui::script::clear();
        type(sampling_, "txtBillNo", QString::number(token));
        pressEnter(sampling_, "txtBillNo");
    }
    void block(qint64 token) {
        type(admin_, "txtTokenNo", QString::number(token));
        ui::script::clear();
        click(admin_, "cmdLabForward");
        EXPECT_EQ(ui::script::texts(), QStringList{"Voucher Updated"});
    }
    void save() {
        ui::script::clear();
        pick(sampling_, "CmbWards", "MEDICAL WARD");
        click(sampling_, "cmdSAVE");
    }
    static int sampled(qint64 token) { return testdb::count("LAB_SAMPLES", "BILLNO = ?", {token}); }

    QTemporaryDir spool_;
    QWidget* sampling_ = nullptr;
    QWidget* admin_ = nullptr;
};

TEST_F(LabBlock, SampleTakingRefusesABlockedTokenAndKeepsWhatWasSampledBefore) {
    const qint64 before = labfx::issueToken({"CBC", "LFT"});
    const qint64 later = labfx::issueToken({"CBC"});
    load(before);
    save();
    ASSERT_EQ(ui::script::texts(), QStringList{"1\nRecord is Saved"});

    type(admin_, "txtTokenNo", QString::number(later));
    pressEnter(admin_, "txtTokenNo");
    EXPECT_EQ(text(admin_, "txtAmount"), "500");
    EXPECT_TRUE(text(admin_, "txtName").startsWith("recep   ")) << text(admin_, "txtName").toStdString();
    block(later);
    block(before);

    for (qint64 token : {later, before}) {
        SCOPED_TRACE(token);
        load(token);
        EXPECT_EQ(ui::script::texts(), QStringList{"Voucher is blocked by accounts dept."});
        EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        EXPECT_EQ(rows(sampling_, "FGrid"), 1) << "no test listed";
        EXPECT_EQ(text(sampling_, "txtPatName"), "");
    }
    // the samples taken before the block and their marks stay for the result entry
    EXPECT_EQ(sampled(before), 2);
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid = ? and SampleDone = 1", {before}), 2);
    EXPECT_EQ(sampled(later), 0);
    EXPECT_EQ(labfx::activity(), (QStringList{"Saved Sample No - 1 Bill No " + QString::number(before),
                                              "Dsable Lab TKN " + QString::number(later),
                                              "Dsable Lab TKN " + QString::number(before)}));
}

TEST_F(LabBlock, ATokenLoadedBeforeTheBlockIsStillSaved) {
    const qint64 token = labfx::issueToken({"CBC"});
    load(token);
    block(token);
    save();
    EXPECT_EQ(ui::script::texts(), QStringList{"1\nRecord is Saved"});
    EXPECT_EQ(sampled(token), 1);
    load(token);
    EXPECT_EQ(ui::script::texts(), QStringList{"Voucher is blocked by accounts dept."});
}

}  // namespace
