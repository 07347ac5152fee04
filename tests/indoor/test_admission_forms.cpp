// The placeholders that carry what other forms need of them, driven as a user would: the patient
// frame of the two admission forms and of the first cancellation form, filled by the patient's number
// and Enter and emptied when cleared; "Update Patient Biodata", "Leave Status" and the new-patient
// button, each opening the form registered under its name, or saying that it is not available.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>

#include "core/startup/Globals.h"
#include "core/mainwindow/MainWindow.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherCounter.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

// Only the areas whose forms these tests open: the forms the buttons name stay unregistered until a
// test registers its own under that name.
void register_indoor_forms();
void register_outdoor_forms();

using namespace ui::drive;

namespace {

const char* const kFrame[] = {"txtPatientID", "txtNIC", "txtage", "TxtRegOn", "txtarea", "txtadd", "txtSex",
                              "lblSerachof"};
const char* const kFramed[] = {"B_SummarySheet", "frmmnuAffidavit", "FrmAc_Hsp_Vc_Cncel"};

// A form registered under a name a button opens: it notes how it was shown; a dialog closes at once.
struct Shown {
    int times = 0;
    bool modal = false;
};
class TestDialog : public QDialog {
public:
    explicit TestDialog(Shown* s) : s_(s) {}

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        ++s_->times;
        s_->modal = isModal();
        QTimer::singleShot(0, this, &QDialog::reject);
    }

private:
    Shown* s_;
};

class AdmissionForms : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        core::session().WorkFolder = work.path();
        core::session().WorkstationID = "TESTPC";
        static const bool once = [] {
            register_indoor_forms();
            register_outdoor_forms();
            return true;
        }();
        (void)once;
        outdoorfx::addPatient(1000, "Ali Raza", "Ahmed Raza");
        MainWindow::Show();
        ui::script::clear();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete MainWindow::instance();
        OutdoorTest::TearDown();
    }
    static QStringList frame(QWidget* f) {
        QStringList out;
        for (const char* name : kFrame) out << text(f, name);
        return out;
    }
    static void enterPatient(QWidget* f, const QString& number) {
        type(f, "txtPatid", number);
        pressEnter(f, "txtPatid");
    }

    QTemporaryDir work;
};

TEST_F(AdmissionForms, ThePatientsNumberAndEnterFillTheFrameAsOnTheCounterAndClearingEmptiesIt) {
    // The counter's frame of the same patient, as registration hands him over.
    QStringList counterFrame = frame(VoucherCounter::HandOverPatient(1000));
    ASSERT_EQ(counterFrame[0], "OPD-1000");
    EXPECT_EQ(counterFrame[7], "1000   -   Ali Raza  /   Ahmed Raza");
    const QStringList empty(std::size(kFrame), QString());

    for (const char* name : kFramed) {
        SCOPED_TRACE(name);
        QWidget* f = ui::FormRegistry::open(name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(frame(f), empty);
        enterPatient(f, "1000");
        EXPECT_EQ(frame(f), counterFrame);
        enterPatient(f, "4242");  // no such patient
        EXPECT_EQ(frame(f), empty);
        // No number as typed (never patient 1 for "1,000"): refused naming the box, the frame empty.
        enterPatient(f, "1000");
        enterPatient(f, "1,000");
        EXPECT_EQ(ui::script::texts(), QStringList{"Patient No must be a number: \"1,000\" is not one."});
        EXPECT_EQ(frame(f), empty);
        ui::script::clear();

        enterPatient(f, "1000");
        ASSERT_TRUE(QMetaObject::invokeMethod(f, "Clear"));
        EXPECT_EQ(frame(f), empty);
        EXPECT_EQ(text(f, "txtPatid"), "");
    }
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
}

TEST_F(AdmissionForms, EachButtonOpensTheFormOfItsNameOrSaysItIsNotAvailable) {
    struct Case {
        const char* form;
        const char* button;
        const char* opens;
        bool modal;
    };
    const Case cases[] = {
        {"B_SummarySheet", "cmdUpdBioData", "Pat_BioDataUpd", true},
        {"frmmnuAffidavit", "cmdUpdBioData", "Pat_BioDataUpd", true},
        {"Frm_DA_VC_Cancel", "cmdLeaveStatus", "FrmDaAppr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ASSERT_FALSE(ui::FormRegistry::has(c.opens));
        QWidget* f = ui::FormRegistry::open(c.form);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(text(f, c.button), c.modal ? "Update Patient Biodata" : "Leave Status");
        ui::script::clear();
        click(f, c.button);
        EXPECT_EQ(ui::script::texts(), QStringList{core::formNotAvailableText(text(f, c.button))});
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        EXPECT_EQ(ui::FormRegistry::instance(c.opens), nullptr);
    }

    // Registered: the bio-data correction modally, once per click; the leave approval modeless in the
    // main window, the same window brought forward.
    static Shown bioData;
    ui::FormRegistry::add("Pat_BioDataUpd", [] { return new TestDialog(&bioData); }, true);
    ui::FormRegistry::add("FrmDaAppr", [] { return new QWidget; });
    ui::script::clear();
    click(ui::FormRegistry::open("B_SummarySheet"), "cmdUpdBioData");
    click(ui::FormRegistry::open("frmmnuAffidavit"), "cmdUpdBioData");
    EXPECT_EQ(bioData.times, 2);
    EXPECT_TRUE(bioData.modal);
    QWidget* desk = ui::FormRegistry::open("Frm_DA_VC_Cancel");
    click(desk, "cmdLeaveStatus");
    QWidget* leave = ui::FormRegistry::instance("FrmDaAppr");
    ASSERT_NE(leave, nullptr);
    EXPECT_FALSE(leave->isModal());
    auto* sub = qobject_cast<QMdiSubWindow*>(leave->parentWidget());
    ASSERT_NE(sub, nullptr) << "inside the main window";
    EXPECT_EQ(sub->mdiArea(), ui::FormRegistry::mdiArea());
    click(desk, "cmdLeaveStatus");
    EXPECT_EQ(ui::FormRegistry::instance("FrmDaAppr"), leave);
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join(" / ").toStdString();
}

TEST_F(AdmissionForms, TheCancellationFormsNewPatientLandsOnTheCounterWhenRegisteredWithoutAFee) {
    QWidget* cancel = ui::FormRegistry::open("FrmAc_Hsp_Vc_Cncel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(text(cancel, "cmdNewPatient"), "NEW  PAT");
    click(cancel, "cmdNewPatient");
    QWidget* registration = ui::FormRegistry::instance("Form2");
    ASSERT_NE(registration, nullptr);
    EXPECT_FALSE(registration->isModal());
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(registration->parentWidget()), nullptr);

    type(registration, "txtPName", "Sara Khan");
    type(registration, "txtSO", "Imran Khan");
    type(registration, "txtage", "25");
    type(registration, "txtAdress", "House 9");
    type(registration, "txtPhone", "03007654321");
    ui::script::clear();
    click(registration, "cmdSAVE");  // Yes to the prompt
    EXPECT_EQ(testdb::count("Patient_Information", "P_ID=1001 and P_Name='Sara Khan'"), 1);
    EXPECT_EQ(testdb::count("vouchermaster"), 0);

    QWidget* counter = ui::FormRegistry::instance("Form1");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(text(counter, "txtPatid"), "1001");
    EXPECT_EQ(text(counter, "lblSerachof"), "1001   -   Sara Khan  /   Imran Khan");
}

}  // namespace
