// The referral dialog over the desk, driven as a doctor would: the refusal with no patient picked,
// the doctors of a department, "Done" with the referral row and the token moved to the new doctor,
// an empty choice refused, and a failed voucher update that leaves no referral behind.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <functional>

#include "tests/support/PatientsFixture.h"

using namespace patientsfx;

namespace {

const QString kObrien = "DR. O'BRIEN";
const QString kDental = "DENTAL DEPARTMENT";
const QString kNoPatient = "Please select patient firstly";

class Referral : public DeskTest {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        sideExec("insert into b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dr_ConsltFee, Dr_Comission, Dsable) values "
                 "(5,'Dr. O''Brien','DENTAL DEPARTMENT',100,0,0),(6,'Dr. Gone','DENTAL DEPARTMENT',100,0,1)");
    }

    // "Refer" on the desk; while the dialog runs, fn drives it, then its close box closes it. Whether
    // the dialog was shown.
    static bool refer(DoctorsDesk* f, const std::function<void(QWidget*)>& fn) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            QWidget* d = ui::FormRegistry::instance("Frm_Ref_to_Othr");
            if (!d || !d->isVisible()) return;
            shown = true;
            struct Closer {
                QWidget* d;
                ~Closer() { d->close(); }
            } closer{d};
            fn(d);
        });
        click(f, "AMButton3");
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return shown;
    }
    static QString voucherDoctor(int serial) {
        return value("select T_RefDr from vouchermaster where T_SrNo=?", {serial}).toString();
    }
};

// While it lives, every update of the vouchers fails on the server.
struct FailingVoucherUpdates {
    FailingVoucherUpdates() {
        sideExec("CREATE TRIGGER fail_update_vouchermaster BEFORE UPDATE ON vouchermaster FOR EACH ROW "
                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'");
    }
    ~FailingVoucherUpdates() { sideExec("DROP TRIGGER IF EXISTS fail_update_vouchermaster"); }
};

TEST_F(Referral, WithNoPatientPickedTheDialogSaysSoAndDoesNotShow) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    EXPECT_FALSE(refer(f, [](QWidget*) {}));
    EXPECT_EQ(messages(), (std::vector<Msg>{{kNoPatient, ui::vbInformation, "Velkor"}}));
    EXPECT_EQ(ui::FormRegistry::instance("Frm_Ref_to_Othr"), nullptr);
    EXPECT_EQ(listed(f), (QStringList{"TKN-1000", "TKN-1001", "TKN-1002"}));

    // Picked afterwards, the patient can be referred: the dialog is made afresh.
    pickToken(f, "TKN-1000");
    EXPECT_TRUE(refer(f, [](QWidget* d) { EXPECT_TRUE(enabled(d, "cmdDone")); }));
}

TEST_F(Referral, DoneMovesTheTokenToTheDoctorOfAnotherDepartment) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    pickToken(f, "TKN-1001");
    type(f, "txtBP", "130/85");
    const bool shown = refer(f, [&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Refer to other Dept");
        EXPECT_EQ(items(d, "CmbDrDept"), (QStringList{"GENERAL MEDICINE", kDental}));
        EXPECT_EQ(text(d, "txtComents"), "");
        pick(d, "CmbDrDept", kDental);
        EXPECT_EQ(items(d, "cmbRefDoctor"), (QStringList{"DR. SANA MIR", kObrien}));

        // An empty choice is refused and writes nothing.
        pick(d, "CmbDrDept", "GENERAL MEDICINE");
        click(d, "cmdDone");
        EXPECT_EQ(messages().back().text, "Please select the Department and the Doctor");
        EXPECT_EQ(testdb::count("refereddr"), 0);
        EXPECT_EQ(voucherDoctor(1001), "Dr. Amna Khan");

        pick(d, "CmbDrDept", kDental);
        pick(d, "cmbRefDoctor", kObrien);
        ui::script::clear();
        click(d, "cmdDone");
        EXPECT_EQ(messages(), (std::vector<Msg>{{"Record is saved", ui::vbInformation, "Velkor"}}));
        EXPECT_EQ(text(d, "txtComents"), "-");
        EXPECT_EQ(text(d, "CmbDrDept"), "");
        EXPECT_EQ(text(d, "cmbRefDoctor"), "");
        EXPECT_TRUE(d->isVisible());

        // The desk has no pick now: a second Done says so.
        ui::script::clear();
        pick(d, "CmbDrDept", kDental);
        pick(d, "cmbRefDoctor", kObrien);
        click(d, "cmdDone");
        EXPECT_EQ(messages(), (std::vector<Msg>{{kNoPatient, ui::vbInformation, "Velkor"}}));
    });
    EXPECT_TRUE(shown);

    data::Recordset r = core::MainConn.Query("select FrmDr, ToDr, ToDept, Comnts, TknNo from refereddr");
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.Fields("FrmDr").toString(), "recep");
    EXPECT_EQ(r.Fields("ToDr").toString(), kObrien);
    EXPECT_EQ(r.Fields("ToDept").toString(), kDental);
    EXPECT_EQ(r.Fields("Comnts").toString(), "-");
    EXPECT_EQ(r.Fields("TknNo").toString(), "TKN-1001");
    EXPECT_EQ(voucherDoctor(1001), kObrien);
    EXPECT_EQ(drChked(1001), 0);

    // Only the token and the patient id are emptied on the desk; its list is reloaded without him.
    EXPECT_EQ(text(f, "txtTokenNo"), "");
    EXPECT_EQ(text(f, "txtPatid"), "");
    EXPECT_EQ(text(f, "txtPatInfo"), "Sana Tariq");
    EXPECT_EQ(text(f, "txtBP"), "130/85");
    EXPECT_EQ(listed(f), (QStringList{"TKN-1000", "TKN-1002"}));
    chooseDoctor(f, kObrien);
    EXPECT_EQ(listed(f), QStringList{"TKN-1001"});
}

TEST_F(Referral, ATypedCommentIsStoredAsTyped) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    pickToken(f, "TKN-1000");
    refer(f, [&](QWidget* d) {
        pick(d, "CmbDrDept", kDental);
        pick(d, "cmbRefDoctor", "DR. SANA MIR");
        type(d, "txtComents", "Tooth ache; see O'Brien's notes");
        click(d, "cmdDone");
    });
    EXPECT_EQ(value("select Comnts from refereddr").toString(), "Tooth ache; see O'Brien's notes");
    EXPECT_EQ(voucherDoctor(1000), "DR. SANA MIR");
}

TEST_F(Referral, AFailedVoucherUpdateLeavesNoReferral) {
    DoctorsDesk* f = open();
    chooseDoctor(f, kAmna);
    pickToken(f, "TKN-1002");
    refer(f, [&](QWidget* d) {
        pick(d, "CmbDrDept", kDental);
        pick(d, "cmbRefDoctor", kObrien);
        ui::script::clear();
        FailingVoucherUpdates fail;
        click(d, "cmdDone");
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_TRUE(ui::script::shown()[0].text.contains("injected failure"));
        EXPECT_EQ(ui::script::shown()[0].icon(), 0);
    });
    EXPECT_EQ(testdb::count("refereddr"), 0);
    EXPECT_EQ(voucherDoctor(1002), "Dr. Amna Khan");
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1002");
    EXPECT_EQ(listed(f), (QStringList{"TKN-1000", "TKN-1001", "TKN-1002"}));
}

}  // namespace
