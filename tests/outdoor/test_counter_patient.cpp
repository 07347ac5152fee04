// The voucher counter's patient look-up driven as a cashier would, against the real server: what each
// kind of patient and login leaves on the form (service types, general discount, colour, ward,
// cursor), refused and unknown numbers, the doctor of the latest voucher, a ward the list lacks, the
// full-discount value of this workstation, and the hand-over of a patient registered without a fee.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <vector>

#include "app/AreaForms.h"
#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "core/mainwindow/MainWindow.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/PatientRegistration.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/BeepLog.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using outdoorfx::Login;
using outdoorfx::sideExec;

namespace {

const QStringList kAllTypes = {"DENTAL", "EXAMINATION FEE", "LABORATORY", "MEDICINE", "RADIOLOGY",
                               "SENT OUT LABORATORY "};
const QStringList kLabOnly = {"LABORATORY", "SENT OUT LABORATORY "};
const QStringList kLoadTypes = {"LABORATORY", "RADIOLOGY"};
const QStringList kDentalOnly = {"DENTAL"};
const QColor kGreen(0, 0xC0, 0);
const QColor kRed(0xC0, 0, 0);
const QColor kUnlikely(0x12, 0x34, 0x56);  // no colour the form uses: whatever shows was set by it

constexpr int kOutPatient = 1001;  // registered, never admitted
constexpr int kInPatient = 1002;   // registered and admitted in the fixture's ward

QStringList entries(QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

QColor background(QWidget* w) { return w->palette().color(QPalette::Window); }
QColor face() { return QApplication::palette().color(QPalette::Button); }

void paint(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}

BeepLog& beepLog() {
    static BeepLog log;  // hears the whole suite
    return log;
}
std::vector<sys::BeepRequest> beeps() { return beepLog().requests(); }

class CounterPatient : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        testdb::truncate({"LoginRights", "Login_System_Rights", "b_corprates", "mislenousN"});
        sideExec("insert into b_corprates (SrN, Name, Dsable) values (1,'Alpha Bank',0)");
        sideExec("insert into mislenousN (Descp, Value) values ('TempDiscForAll','0')");
        outdoorfx::addPatient(kOutPatient, "Ali Raza", "Ahmed Raza");
        outdoorfx::addPatient(kInPatient, "Sara Khan", "Imran Khan");
        outdoorfx::admit(kInPatient);
        core::session().WorkFolder = work.path();
        core::session().WorkstationID = "TESTPC";
        core::session().DiscForAllValue = "0";
        core::session().DiscountedLoad = 0;
        app::registerAllForms();
        beepLog().clear();
    }
    void TearDown() override {
        closeForms();
        delete MainWindow::instance();
        core::session().DiscountedLoad = 0;
        beepLog().clear();
        OutdoorTest::TearDown();
    }

    static void closeForms() {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The main window of the login (with or without the discounted load), the counter opened in it.
    static VoucherCounter* open(const Login& login = {}, short discountedLoad = 0) {
        outdoorfx::signIn(login);
        core::session().DiscountedLoad = discountedLoad;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!MainWindow::instance()) MainWindow::Show();
        auto* f = qobject_cast<VoucherCounter*>(ui::FormRegistry::open("Form1"));
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        ui::script::clear();
        beepLog().clear();
        return f;
    }

    // The cashier types the number into "Patient ID" and presses Enter.
    static void lookUp(VoucherCounter* f, const QString& number) {
        type(f, "txtPatid", number);
        pressEnter(f, "txtPatid");
    }

    static QMdiSubWindow* front() {
        QMdiArea* area = ui::FormRegistry::mdiArea();
        return area ? area->activeSubWindow() : nullptr;
    }

    QTemporaryDir work;
};

TEST_F(CounterPatient, EachKindOfPatientPreparesTheForm) {
    struct Case {
        const char* what;
        Login login;
        short discountedLoad;
        QString fullDiscount;  // this workstation's DiscForAllValue
        int patient;
        QString discountBefore;  // what the general discount box shows before the look-up
        QStringList types;
        QString discount;
        QColor colour;  // empty: the button face
        QString ward;
        const char* cursor;
    };
    const Login billedOnly{.billed = true, .cash = false};
    const Login dental = outdoorfx::kDentalLogin;
    const Case cases[] = {
        {"not admitted", {}, 0, "0", kOutPatient, "", kAllTypes, "0", {}, "N/A", "CmbDrDept"},
        {"not admitted under the discounted load", {}, 1, "0", kOutPatient, "", kAllTypes, "0", {}, "N/A",
         "CmbDrDept"},
        {"admitted without the load: the empty discount stays", {}, 0, "0", kInPatient, "", kAllTypes, "", {},
         "MEDICAL WARD", "CmbDrDept"},
        {"admitted without the load: an earlier 40 stays, on the default colour", {}, 0, "0", kInPatient, "40",
         kAllTypes, "40", {}, "MEDICAL WARD", "CmbDrDept"},
        {"admitted under the discounted load", {}, 1, "0", kInPatient, "", kLoadTypes, "40", kGreen, "MEDICAL WARD",
         "CmbDrDept"},
        {"billed-only login, not admitted", billedOnly, 0, "0", kOutPatient, "", kLabOnly, "0", {}, "N/A",
         "CmbDrDept"},
        {"billed-only login, admitted", billedOnly, 0, "0", kInPatient, "", kLabOnly, "", {}, "MEDICAL WARD",
         "CmbDrDept"},
        {"billed-only login, admitted under the load", billedOnly, 1, "0", kInPatient, "", kLoadTypes, "40", kGreen,
         "MEDICAL WARD", "CmbDrDept"},
        {"dental user, not admitted", dental, 0, "0", kOutPatient, "", kDentalOnly, "0", {}, "N/A", "CmbDrDept"},
        {"dental user, admitted under the load", dental, 1, "0", kInPatient, "", kDentalOnly, "40", kGreen,
         "MEDICAL WARD", "CmbDrDept"},
        {"full discount on, not admitted", {}, 0, "100", kOutPatient, "", kAllTypes, "100", kRed, "N/A", "CmbDrDept"},
        {"full discount on replaces the load's 40", {}, 1, "100", kInPatient, "", kLoadTypes, "100", kRed,
         "MEDICAL WARD", "CmbDrDept"},
        {"full discount on, dental user admitted", dental, 0, "100", kInPatient, "", kDentalOnly, "100", kRed,
         "MEDICAL WARD", "CmbDrDept"},
        {"the auto-voucher frame takes the cursor", {.billedMultiple = true}, 0, "0", kOutPatient, "", kAllTypes, "0",
         {}, "N/A", "txtATokenNo"},
        {"the auto-voucher frame, admitted under the load", {.billedMultiple = true}, 1, "0", kInPatient, "",
         kLoadTypes, "40", kGreen, "MEDICAL WARD", "txtATokenNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoucherCounter* f = open(c.login, c.discountedLoad);
        ASSERT_NE(f, nullptr);
        core::session().DiscForAllValue = c.fullDiscount;
        ui::drive::need<ui::TextBox>(f, "txtGrPrDis")->setText(c.discountBefore);
        paint(f, kUnlikely);
        // A voucher half entered for someone else: its lines and choices go.
        outdoorfx::lines(f)->setAll(QList<outdoor::VoucherLines::Line>(2));
        pick(f, "cmbPatCondition", "Emergency");
        pick(f, "CmbCorporates", "ALPHA BANK");
        ui::script::clear();

        lookUp(f, QString::number(c.patient));

        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
        EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbSrvType")), c.types);
        EXPECT_EQ(text(f, "txtGrPrDis"), c.discount);
        EXPECT_EQ(background(f), c.colour.isValid() ? c.colour : face());
        EXPECT_EQ(text(f, "CmbWards"), c.ward);
        EXPECT_EQ(QApplication::focusWidget(), find(f, c.cursor))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        EXPECT_EQ(text(f, "txtPatientID"), "OPD-" + QString::number(c.patient));
        EXPECT_TRUE(text(f, "lblSerachof").startsWith(QString::number(c.patient) + "   -   "));
        EXPECT_EQ(ui::drive::rows(f, "FGrid"), 1);
        EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 0);
        EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbPatCondition")), -1);
        EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "CmbCorporates")), -1);
        EXPECT_EQ(text(f, "txtTokenNo"), "");
        EXPECT_EQ(beeps(), (std::vector<sys::BeepRequest>{{600, 60}}));
        EXPECT_EQ(testdb::count("ErrorLog"), 0);
        closeForms();
    }
}

TEST_F(CounterPatient, LettersOrAnEmptyBoxAreRefusedAndNothingElseChanges) {
    VoucherCounter* f = open({}, 1);
    lookUp(f, QString::number(kInPatient));
    ASSERT_EQ(text(f, "txtGrPrDis"), "40");
    ASSERT_EQ(background(f), kGreen);
    const QStringList typesBefore = entries(ui::drive::need<QComboBox>(f, "CmbSrvType"));

    // Grouped or with a decimal comma the number is none: "1,002" was patient 1002, "1,001" 1001.
    for (const char* typed : {"", "abc", "12a", "1002 or 1=1", "1002'", " ", "1,001", "100,1", "$1001", "(1001)"}) {
        SCOPED_TRACE(typed);
        paint(f, kGreen);
        ui::script::clear();
        beepLog().clear();
        lookUp(f, typed);
        const auto& shown = ui::script::shown();
        ASSERT_EQ(shown.size(), 1u) << ui::script::texts().join(" / ").toStdString();
        EXPECT_EQ(shown[0].text, "Enter Valid Registration ID");
        EXPECT_EQ(shown[0].title, "Velkor");
        EXPECT_EQ(shown[0].icon(), ui::vbInformation);
        EXPECT_EQ(background(f), face()) << "the colour is reset before the check";
        EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbSrvType")), typesBefore);
        EXPECT_EQ(text(f, "txtGrPrDis"), "40");
        EXPECT_EQ(text(f, "CmbWards"), "MEDICAL WARD");
        EXPECT_EQ(text(f, "txtPatientID"), "OPD-1002");
        EXPECT_TRUE(beeps().empty());
    }
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(CounterPatient, ANumberWithoutAPatientLeavesTheFrameEmpty) {
    // A voucher that names no patient is nobody's latest voucher.
    sideExec("insert into vouchermaster (T_SrNo, T_TokenID, T_PRegNo, T_RefDr) values (2000,'TKN-2000','',"
             "'Dr. Amna Khan')");
    VoucherCounter* f = open();
    // 1002.5 reads as a number but is no patient's: it must not be cut to the admitted 1002.
    for (const char* typed : {"999", "1002.5"}) {
        SCOPED_TRACE(typed);
        lookUp(f, QString::number(kOutPatient));
        ASSERT_EQ(text(f, "txtPatientID"), "OPD-1001");
        ui::script::clear();
        lookUp(f, typed);
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
        for (const char* box : {"txtPatientID", "lblSerachof", "txtNIC", "txtage", "txtSex", "txtadd", "TxtRegOn"})
            EXPECT_EQ(text(f, box), "") << box;
        EXPECT_EQ(text(f, "CmbWards"), "N/A");
        EXPECT_EQ(text(f, "txtGrPrDis"), "0");
        EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "CmbDrDept")), -1);
        EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbRefDoctor")), -1);

        click(f, "cmdSAVE");
        EXPECT_TRUE(ui::script::texts().contains("Please select Patient")) << ui::script::texts().join(" / ").toStdString();
        EXPECT_EQ(testdb::count("vouchermaster"), 1);
    }
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(CounterPatient, TheDoctorComesFromTheLatestVoucherBySerial) {
    VoucherCounter* f = open();
    struct Case {
        const char* what;
        QString vouchers;  // the values of (T_SrNo, T_PRegNo, T_RefDr, T_date)
        QString dept;      // empty: no choice
        QString doctor;
    };
    const QString earlier = "(1000,'OPD-1001','Dr. Bilal Shah','2017-08-01 09:00:00'),"
                            "(1005,'OPD-1001','Dr. Sana Mir','2017-08-02 09:00:00'),"
                            "(1003,'OPD-1001','Dr. Amna Khan','2017-08-09 09:00:00'),"
                            "(1010,'OPD-1002','Dr. Bilal Shah','2017-08-10 09:00:00')";
    const Case cases[] = {
        {"the highest serial, not the first nor the newest date", earlier, "DENTAL DEPARTMENT", "DR. SANA MIR"},
        {"a single voucher", "(1000,'OPD-1001','Dr. Bilal Shah','2017-08-01 09:00:00')", "GENERAL MEDICINE",
         "DR. BILAL SHAH"},
        {"the latest voucher has no doctor", earlier + ",(1020,'OPD-1001','None','2017-08-11 09:00:00')", "", ""},
        {"the latest voucher's doctor is empty", earlier + ",(1020,'OPD-1001',NULL,'2017-08-11 09:00:00')", "", ""},
        {"the latest voucher's doctor left the master",
         earlier + ",(1020,'OPD-1001','Dr. Gone','2017-08-11 09:00:00')", "", ""},
        {"no voucher of the patient", "(1010,'OPD-1002','Dr. Bilal Shah','2017-08-10 09:00:00')", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"vouchermaster"});
        sideExec("insert into vouchermaster (T_SrNo, T_PRegNo, T_RefDr, T_date) values " + c.vouchers);
        // A choice left from the voucher before never survives the look-up.
        pick(f, "CmbDrDept", "GENERAL MEDICINE");
        pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
        ui::script::clear();
        lookUp(f, QString::number(kOutPatient));
        EXPECT_EQ(text(f, "CmbDrDept"), c.dept);
        EXPECT_EQ(text(f, "cmbRefDoctor"), c.doctor);
        EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "CmbDrDept")) >= 0, !c.dept.isEmpty());
        EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbRefDoctor")) >= 0, !c.doctor.isEmpty());
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
        EXPECT_EQ(text(f, "CmbWards"), "N/A") << "the look-up finishes after the doctor";
    }
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(CounterPatient, AWardTheListLacksFailsTheLastStepOnly) {
    // Admitted in a ward that has been disabled since: the ward list does not hold it.
    sideExec("insert into str_clients (SrNo, CName, ClntType, STRType, Dsable) values "
             "(9,'Closed Ward','Dept','Hospital',1)");
    outdoorfx::admit(kOutPatient, "Closed Ward");
    sideExec("insert into vouchermaster (T_SrNo, T_PRegNo, T_RefDr) values (1000,'OPD-1001','Dr. Bilal Shah')");
    VoucherCounter* f = open({}, 1);
    lookUp(f, QString::number(kOutPatient));

    EXPECT_EQ(ui::script::texts(),
              QStringList{"130    Closed Ward\nInvalid property value in procedure txtPatid_KeyPress of Form Form1"});
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='txtPatid_KeyPress' and FormName='Form1' and LNo='130'"), 1);
    EXPECT_EQ(testdb::count("ErrorLog"), 1);
    EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "CmbWards")), -1);
    // Every step before it is done.
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbSrvType")), kLoadTypes);
    EXPECT_EQ(text(f, "txtGrPrDis"), "40");
    EXPECT_EQ(background(f), kGreen);
    EXPECT_EQ(text(f, "txtPatientID"), "OPD-1001");
    EXPECT_EQ(text(f, "cmbRefDoctor"), "DR. BILAL SHAH");
    EXPECT_EQ(beeps(), (std::vector<sys::BeepRequest>{{600, 60}}));
    EXPECT_EQ(QApplication::focusWidget(), ui::drive::need<QComboBox>(f, "CmbDrDept"));
}

// An admission that cannot be read is no "not admitted": the look-up stops there through its
// handler, before it sets a discount or fills the patient frame a voucher would be saved for.
TEST_F(CounterPatient, AnAdmissionThatCannotBeReadStopsTheLookUpAtTheWard) {
    VoucherCounter* f = open({}, 1);
    {
        testdb::Renamed away("patient_smryshet");
        lookUp(f, QString::number(kInPatient));
    }
    ASSERT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join(" / ").toStdString();
    const QString shown = ui::script::shown()[0].text;
    EXPECT_TRUE(shown.startsWith("40    \n")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("patient_smryshet")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(" in procedure txtPatid_KeyPress of Form Form1")) << shown.toStdString();
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='txtPatid_KeyPress' and FormName='Form1' and LNo='40'"), 1);
    EXPECT_EQ(text(f, "txtGrPrDis"), "");
    EXPECT_EQ(text(f, "txtPatientID"), "");
    EXPECT_TRUE(beeps().empty());

    // Readable again, the same look-up finds the admission.
    ui::script::clear();
    lookUp(f, QString::number(kInPatient));
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(text(f, "txtGrPrDis"), "40");
    EXPECT_EQ(text(f, "txtPatientID"), "OPD-1002");
}

TEST_F(CounterPatient, TheFullDiscountOfThisWorkstationShowsOnTheNextLookUp) {
    VoucherCounter* f = open({.user = "velkor"});
    click(f, "cmd100");
    ASSERT_EQ(core::session().DiscForAllValue, "100");
    f = open({.user = "velkor"});
    lookUp(f, QString::number(kOutPatient));
    EXPECT_EQ(text(f, "txtGrPrDis"), "100");
    EXPECT_EQ(background(f), kRed);

    // Another workstation switches it off: this one goes on with its own value.
    sideExec("update mislenousN set Value='0' where Descp='TempDiscForAll'");
    lookUp(f, QString::number(kInPatient));
    EXPECT_EQ(text(f, "txtGrPrDis"), "100");
    EXPECT_EQ(background(f), kRed);

    // Its own switch off; then another workstation's switch on is not seen here.
    click(f, "cmd100Off");
    ASSERT_EQ(core::session().DiscForAllValue, "0");
    f = open({.user = "velkor"});
    sideExec("update mislenousN set Value='100' where Descp='TempDiscForAll'");
    lookUp(f, QString::number(kOutPatient));
    EXPECT_EQ(text(f, "txtGrPrDis"), "0");
    EXPECT_EQ(background(f), face());
}

// ---- the hand-over from registration ----

class HandOver : public CounterPatient {
protected:
    // Registers a patient without a fee on PatientRegistration; returns the number he got.
    static int registerWithoutFee() {
        auto* reg = qobject_cast<PatientRegistration*>(ui::FormRegistry::open("Form2"));
        EXPECT_NE(reg, nullptr);
        QApplication::processEvents();
        type(reg, "txtPName", "Nadia Ali");
        type(reg, "txtSO", "Ali Hassan");
        type(reg, "txtage", "25");
        type(reg, "txtAdress", "Flat 3");
        type(reg, "txtPhone", "03211234567");
        EXPECT_EQ(text(reg, "txtServiceRate"), "") << "no fee";
        const int number = text(reg, "txtregid").toInt();
        click(reg, "cmdSAVE");
        QApplication::processEvents();
        EXPECT_EQ(testdb::count("Patient_Information", "P_ID=?", {number}), 1);
        return number;
    }
    static void expectFrameOf(VoucherCounter* f, int number) {
        EXPECT_EQ(text(f, "txtPatid"), QString::number(number));
        EXPECT_EQ(text(f, "txtPatientID"), "OPD-" + QString::number(number));
        EXPECT_EQ(text(f, "lblSerachof"), QString::number(number) + "   -   Nadia Ali  /   Ali Hassan");
        EXPECT_EQ(text(f, "txtadd"), "Flat 3");
        EXPECT_EQ(text(f, "txtSex"), "Male");
        EXPECT_EQ(text(f, "txtage"), "25 Year");
        EXPECT_FALSE(text(f, "TxtRegOn").isEmpty());
    }
};

TEST_F(HandOver, AClosedCounterOpensInFrontWithThePatientAndNoLookUp) {
    outdoorfx::signIn();
    MainWindow::Show();
    // The new patient will be 1003; an admission row of that number must not be read.
    outdoorfx::admit(1003, "OPD Ward");
    ui::script::clear();
    const int number = registerWithoutFee();
    ASSERT_EQ(number, 1003);

    auto* f = qobject_cast<VoucherCounter*>(ui::FormRegistry::instance("Form1"));
    ASSERT_NE(f, nullptr) << "the counter is loaded";
    EXPECT_EQ(front(), f->mdiWindow());
    expectFrameOf(f, number);
    // As the clearing left it: the list by the rights, no discount, no ward, no lines.
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbSrvType")), kAllTypes);
    EXPECT_EQ(text(f, "txtGrPrDis"), "");
    EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "CmbWards")), -1);
    EXPECT_EQ(ui::drive::rows(f, "FGrid"), 1);
    EXPECT_TRUE(beeps().empty());
    EXPECT_FALSE(ui::script::texts().contains("Enter Valid Registration ID"));
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

TEST_F(HandOver, AnOpenCounterKeepsItsListsDiscountWardAndGrid) {
    VoucherCounter* f = open({}, 1);
    lookUp(f, QString::number(kInPatient));
    ASSERT_EQ(text(f, "txtGrPrDis"), "40");
    outdoorfx::lines(f)->setAll({outdoor::VoucherLines::Line{.service = "CBC"}});
    outdoorfx::admit(1003, "OPD Ward");
    beepLog().clear();

    const int number = registerWithoutFee();
    ASSERT_EQ(number, 1003);
    EXPECT_EQ(ui::FormRegistry::instance("Form1"), f) << "the same counter";
    EXPECT_EQ(front(), f->mdiWindow()) << "brought forward over the registration";
    expectFrameOf(f, number);
    EXPECT_EQ(entries(ui::drive::need<QComboBox>(f, "CmbSrvType")), kLoadTypes);
    EXPECT_EQ(text(f, "txtGrPrDis"), "40");
    EXPECT_EQ(background(f), kGreen);
    EXPECT_EQ(text(f, "CmbWards"), "MEDICAL WARD") << "the new patient's admission is not read";
    EXPECT_EQ(ui::drive::rows(f, "FGrid"), 2);
    EXPECT_EQ(ui::drive::cell(f, "FGrid", 1, 2), "CBC");
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 1);
    EXPECT_TRUE(beeps().empty());
    EXPECT_EQ(testdb::count("ErrorLog"), 0);
}

}  // namespace
