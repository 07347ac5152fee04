// The registration-fee voucher driven through the registration form against the real server: the
// header and line of a fee, the serial after every kind of voucher, the dental fee, the history event
// and activity lines, the two slips, an injected failure of the line or of its activity line, and a fee
// of 0.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "core/mainwindow/MainWindow.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/PatientRegistration.h"
#include "platform/data/Data.h"
#include "platform/report/Output.h"
#include "platform/report/Registry.h"
#include "platform/ui/Controls.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using outdoorfx::sideExec;

namespace {

const QString kPrompt = "         Are You sure to save  record";
const QString kSaved = "         Record is saved";

class FeeVoucher : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        testdb::truncate({"LoginRights", "Login_System_Rights"});
        core::session().WorkFolder = work.path();
        core::session().WorkstationID = "TESTPC";
        core::session().IsPwrUser = 0;
        app::registerAllForms();
        report::resetSharedDocuments();
        report::clearPrintLog();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete MainWindow::instance();
        OutdoorTest::TearDown();
    }

    PatientRegistration* open(const outdoorfx::Login& login = {}) {
        outdoorfx::signIn(login);
        if (!MainWindow::instance()) MainWindow::Show();
        auto* f = qobject_cast<PatientRegistration*>(ui::FormRegistry::open("Form2"));
        EXPECT_NE(f, nullptr);
        ui::script::clear();
        return f;
    }
    // A patient with the fee fields: department, doctor, officer and the service whose charge is the fee.
    static void fill(PatientRegistration* f, const QString& dept, const QString& doctor, const QString& service) {
        type(f, "txtPName", "Ali Raza");
        type(f, "txtSO", "Ahmed Raza");
        type(f, "txtage", "30");
        type(f, "txtAdress", "House 1, Street 2");
        type(f, "txtPhone", "03001234567");
        pick(f, "CmbDrDept", dept);
        pick(f, "cmbRefDoctor", doctor);
        pick(f, "cmbMarketingOff", "ASIF RAZA");
        pick(f, "cmbService", service);
    }
    static QStringList activity() {
        const QString all =
            testdb::scalar("select group_concat(Operations order by LgDate, Operations separator '|') from loginprofile "
                           "where Operations like 'Saved%' or Operations like 'Perchi%'")
                .toString();
        return all.isEmpty() ? QStringList() : all.split('|');
    }
    static bool handedOver() {
        auto* counter = qobject_cast<VoucherCounter*>(ui::FormRegistry::instance("Form1"));
        return counter && ui::drive::need<ui::TextBox>(counter, "txtPatid")->text() == "1000";
    }

    QTemporaryDir work;
};

TEST_F(FeeVoucher, AFeeIssuesItsOneLineVoucherWithHistoryActivityAndTwoSlips) {
    struct Case {
        const char* what;
        outdoorfx::Login login;
        QString existing;  // a voucher already in the year ("" for none)
        QString dept, doctor, service, serviceType;
        double fee;
        int serial;
    };
    const Case cases[] = {
        {"the first voucher of the year", {}, "", "GENERAL MEDICINE", "DR. AMNA KHAN", "CONSULTATION FEE",
         "EXAMINATION FEE", 150, 1000},
        {"after a doctor's voucher", {}, "DRVC-52000", "GENERAL MEDICINE", "DR. BILAL SHAH", "CONSULTATION FEE",
         "EXAMINATION FEE", 150, 52001},
        {"a dental fee still bills an examination fee", outdoorfx::kDentalLogin, "TKN-1200", "DENTAL DEPARTMENT",
         "DR. SANA MIR", "DENTAL OPD", "DENTAL", 200, 1201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outdoorfx::resetTables();
        report::clearPrintLog();
        if (!c.existing.isEmpty())
            sideExec("insert into vouchermaster (T_SrNo, T_TokenID) values (?, ?)",
                     {c.existing.section('-', 1).toInt(), c.existing});
        PatientRegistration* f = open(c.login);
        fill(f, c.dept, c.doctor, c.service);
        EXPECT_EQ(text(f, "txtServiceRate").toDouble(), c.fee);
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
        const QString token = "TKN-" + QString::number(c.serial);

        data::Recordset h = core::MainConn.Query("select * from vouchermaster where T_SrNo=?", {c.serial});
        ASSERT_EQ(h.RecordCount(), 1);
        EXPECT_EQ(h.Fields("T_TokenID").toString(), token);
        EXPECT_EQ(h.Fields("T_PRegNo").toString(), "OPD-1000");
        EXPECT_EQ(h.Fields("T_RefDr").toString(), c.doctor);
        EXPECT_EQ(h.Fields("T_Service").toString(), c.service);
        EXPECT_EQ(h.Fields("T_Disease").toString(), "None");
        EXPECT_EQ(h.Fields("T_PCondition").toString(), "Normal");
        EXPECT_EQ(h.Fields("T_Corp").toString(), "None");
        for (const char* amount : {"TtlAmount", "GrandTtl", "T_Cash"}) EXPECT_DOUBLE_EQ(h.Fields(amount).toDouble(), c.fee);
        for (const char* zero : {"VcDis", "T_Cred", "Dr_Coms", "GrPrDis"}) EXPECT_DOUBLE_EQ(h.Fields(zero).toDouble(), 0);
        EXPECT_EQ(h.Fields("T_Eby").toString(), c.login.user);
        EXPECT_EQ(h.Fields("Comnts").toString(), "Perchi");
        EXPECT_EQ(h.Fields("T_Mo").toString(), "ASIF RAZA");
        EXPECT_EQ(h.Fields("Location").toString(), "Tavk");
        EXPECT_EQ(h.Fields("VcType").toString(), "Tavk");
        EXPECT_EQ(h.Fields("VcStatus").toString(), "Posted");
        EXPECT_EQ(h.Fields("DrChked").toInt(), 0);
        EXPECT_TRUE(h.Fields("NumtoText").isNull());

        data::Recordset d = core::MainConn.Query("select * from voucherdetail where Vocher_Mianid=?", {c.serial});
        ASSERT_EQ(d.RecordCount(), 1);
        EXPECT_EQ(d.Fields("SrNo").toInt(), 1);
        EXPECT_EQ(d.Fields("SrvType").toString(), "EXAMINATION FEE");
        EXPECT_EQ(d.Fields("Srvice").toString(), c.service);
        EXPECT_DOUBLE_EQ(d.Fields("Rate").toDouble(), c.fee);
        EXPECT_DOUBLE_EQ(d.Fields("Trail").toDouble(), 1);
        EXPECT_DOUBLE_EQ(d.Fields("Amount").toDouble(), c.fee);
        for (const char* zero : {"TrlDisc", "Disc", "DrComs"}) EXPECT_DOUBLE_EQ(d.Fields(zero).toDouble(), 0);

        data::Recordset e = core::MainConn.Query("select * from PateintHistory");
        ASSERT_EQ(e.RecordCount(), 1);
        EXPECT_EQ(e.Fields("PatID").toString(), "OPD-1000");
        EXPECT_EQ(e.Fields("PatName").toString(), "Ali Raza");
        EXPECT_EQ(e.Fields("Descp").toString(), "Voucher");
        EXPECT_EQ(e.Fields("Dctr").toString(), c.doctor);
        EXPECT_EQ(e.Fields("EnType").toString(), "OutDoor");
        EXPECT_EQ(e.Fields("Tble").toString(), "vouchermaster ");
        EXPECT_EQ(e.Fields("SrvName").toString(), c.service);
        EXPECT_EQ(e.Fields("SrvType").toString(), c.serviceType);
        EXPECT_EQ(e.Fields("RecptNo").toString(), token);

        EXPECT_EQ(activity(), (QStringList{"Perchi Form2 : " + QString::number(c.serial) + " Saved_" + c.service +
                                               "_Amount_" + QString::number(c.fee),
                                           "Saved - Patient - Form 2 OPD-1000"}));

        const QList<report::PrintJob> log = report::printLog();
        ASSERT_EQ(log.size(), 2);
        const QStringList captions = {"FirstCopyCaption", "SecondCopyCaption"};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            ASSERT_FALSE(log[i].pages.isEmpty());
            const report::Page& page = log[i].pages.first();
            ASSERT_FALSE(page.named("fldT_TokenID").isEmpty());
            EXPECT_EQ(page.named("fldT_TokenID").first().text, token);
            for (const QString& caption : captions) EXPECT_EQ(!page.named(caption).isEmpty(), caption == captions[i]);
            EXPECT_TRUE(page.named("HiddenObjectA").isEmpty());
            EXPECT_TRUE(page.named("HiddenObjectB").isEmpty());
        }
        EXPECT_EQ(core::session().PrintVcSrNo, c.serial);
        EXPECT_FALSE(handedOver()) << "a patient with a fee voucher stays at the registration";
        EXPECT_EQ(text(f, "txtPatienID"), "OPD-1001") << "the form is emptied for the next patient";
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete MainWindow::instance();  // the next login gets a main window of its own
    }
}

// No doctor chosen: the voucher and its history event carry an empty doctor, not NULL, so the paid
// voucher waits on the desk among the vouchers of no doctor, to be consulted or referred there.
TEST_F(FeeVoucher, AFeeWithNoDoctorChosenCarriesAnEmptyDoctorAndWaitsOnTheDeskOfNoDoctor) {
    PatientRegistration* f = open();
    fill(f, "GENERAL MEDICINE", "DR. AMNA KHAN", "CONSULTATION FEE");
    ui::setListIndex(need<QComboBox>(f, "cmbRefDoctor"), -1);
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));

    const QVariant doctor = testdb::scalar("select T_RefDr from vouchermaster where T_TokenID = 'TKN-1000'");
    EXPECT_FALSE(doctor.isNull());
    EXPECT_EQ(doctor.toString(), "");
    const QVariant eventDoctor = testdb::scalar("select Dctr from PateintHistory where RecptNo = 'TKN-1000'");
    EXPECT_FALSE(eventDoctor.isNull());
    EXPECT_EQ(eventDoctor.toString(), "");

    ui::FormRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* desk = ui::FormRegistry::open("FrmDoctorsDesk");
    ASSERT_NE(desk, nullptr);
    QApplication::processEvents();
    ASSERT_EQ(rows(desk, "FGrid"), 2) << "the desk opens on the vouchers of no doctor";
    EXPECT_EQ(cell(desk, "FGrid", 1, 1), "OPD-1000");
    EXPECT_EQ(cell(desk, "FGrid", 1, 3), "TKN-1000");
}

TEST_F(FeeVoucher, AFailureInsideTheVoucherLeavesNoneOfItKeepsThePatientAndPrintsNoSlip) {
    struct Case {
        const char* what;
        const char* table;  // whose insert fails
        const char* when;   // on which rows ("" for every one)
        const char* line;   // the statement of SaveVoucher that failed
    };
    const Case cases[] = {
        {"the line", "voucherdetail", "", "30"},
        {"the voucher's activity line", "loginprofile", "NEW.Operations LIKE 'Perchi%'", "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outdoorfx::resetTables();
        report::clearPrintLog();
        PatientRegistration* f = open();
        fill(f, "GENERAL MEDICINE", "DR. AMNA KHAN", "CONSULTATION FEE");
        {
            outdoorfx::FailingInserts failing(c.table, c.when);
            click(f, "cmdSAVE");
        }
        const QStringList texts = ui::script::texts();
        ASSERT_EQ(texts.size(), 3) << texts.join(" / ").toStdString();
        EXPECT_EQ(texts[0], kPrompt);
        EXPECT_TRUE(texts[1].contains("injected failure")) << texts[1].toStdString();
        EXPECT_TRUE(texts[1].endsWith(" in procedure SaveVoucher of Form Form2"));
        EXPECT_EQ(texts[2], kSaved) << "the patient is registered";
        EXPECT_EQ(testdb::count("ErrorLog"), 1);
        EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='SaveVoucher' and FormName='Form2' and LNo=?", {c.line}), 1);

        EXPECT_EQ(testdb::count("Patient_Information", "P_RegID='OPD-1000'"), 1);
        EXPECT_EQ(testdb::count("vouchermaster"), 0);
        EXPECT_EQ(testdb::count("voucherdetail"), 0);
        EXPECT_EQ(testdb::count("PateintHistory"), 0);
        EXPECT_EQ(activity(), QStringList{"Saved - Patient - Form 2 OPD-1000"});
        EXPECT_TRUE(report::printLog().isEmpty());
        EXPECT_EQ(ui::drive::state(f, "Form2", "VcSrNo").toDouble(), 0);
        EXPECT_TRUE(handedOver()) << "without a voucher the patient goes to the counter, as without a fee";
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete MainWindow::instance();
    }
}

// A fee that cannot be read is no fee of nought: the save refuses rather than register the patient
// without his fee, until the fee is read.
TEST_F(FeeVoucher, AFeeThatCannotBeReadIsReportedOnceAndRefusesTheSave) {
    PatientRegistration* f = open();
    {
        testdb::Renamed away("B_Service", "S_charges");
        fill(f, "GENERAL MEDICINE", "DR. AMNA KHAN", "CONSULTATION FEE");
        pick(f, "cmbService", "REGISTRATION ONLY");  // told once, not at every change
    }
    ASSERT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join(" / ").toStdString();
    EXPECT_TRUE(ui::script::shown()[0].text.contains("S_charges")) << ui::script::shown()[0].text.toStdString();
    EXPECT_TRUE(ui::script::shown()[0].text.endsWith(" in procedure cmbService_Change of Form Form2"));
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='cmbService_Change' and FormName='Form2'"), 1);
    EXPECT_EQ(text(f, "txtServiceRate"), "");

    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"The fee of the service could not be read. Choose the service again."});
    EXPECT_EQ(testdb::count("Patient_Information"), 0);
    EXPECT_EQ(testdb::count("vouchermaster"), 0);

    // Read again, the fee is charged.
    pick(f, "cmbService", "CONSULTATION FEE");
    EXPECT_EQ(text(f, "txtServiceRate"), "150");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(testdb::count("Patient_Information"), 1);
    EXPECT_EQ(testdb::scalar("select GrandTtl from vouchermaster").toDouble(), outdoorfx::kFeeCharge);
}

TEST_F(FeeVoucher, AFeeOfNoughtWritesNoVoucher) {
    PatientRegistration* f = open();
    fill(f, "GENERAL MEDICINE", "DR. AMNA KHAN", "REGISTRATION ONLY");
    EXPECT_EQ(text(f, "txtServiceRate"), "0");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{kPrompt, kSaved}));
    EXPECT_EQ(testdb::count("Patient_Information"), 1);
    EXPECT_EQ(testdb::count("vouchermaster"), 0);
    EXPECT_EQ(testdb::count("voucherdetail"), 0);
    EXPECT_EQ(testdb::count("PateintHistory"), 0);
    EXPECT_EQ(activity(), QStringList{"Saved - Patient - Form 2 OPD-1000"});
    EXPECT_TRUE(report::printLog().isEmpty());
    EXPECT_TRUE(handedOver());
}

}  // namespace
