// The vouchers of a doctor or a department through their form, against the real server: the lists it
// opens with, the report file run into a maximised preview with its record selection and title (read
// from the laid-out pages), whole calendar days, a doctor's name with an apostrophe, and a report
// file that cannot be run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <functional>

#include "masters/ReportControl.h"
#include "outdoor/DoctorVouchers.h"
#include "platform/report/Report.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/FirstGenForm.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

void register_outdoor_forms();
void register_reports_forms();

using outdoorfx::sideExec;
using namespace ui::drive;

namespace {

const QDate kToday = QDate::currentDate();

struct Voucher {
    int serial;
    QString doctor;
    int day;  // days from today
    QTime at;
};

// Doctors of the fixture: Amna Khan and Bilal Shah of General Medicine, Sana Mir of the dental
// department; O'Brien is added to the dental department. 2007's patient row is missing.
const QList<Voucher> kVouchers = {
    {2000, "Dr. Amna Khan", 0, QTime(9, 0)},       {2001, "Dr. Bilal Shah", 0, QTime(23, 59, 30)},
    {2002, "Dr. Sana Mir", 0, QTime(0, 0, 10)},    {2003, "Dr. O'Brien", 0, QTime(12, 0)},
    {2004, "Dr. Amna Khan", -1, QTime(23, 59, 59)}, {2005, "Dr. Amna Khan", 1, QTime(0, 0)},
    {2006, "None", 0, QTime(10, 0)},               {2007, "Dr. Bilal Shah", 0, QTime(11, 0)},
};

class DoctorVouchersTest : public outdoorfx::OutdoorTest {
protected:
    static void SetUpTestSuite() {
        register_reports_forms();
        register_outdoor_forms();
    }
    void SetUp() override {
        OutdoorTest::SetUp();
        sideExec("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dsable) VALUES (5, ?, 'DENTAL DEPARTMENT', 0)",
                 {"Dr. O'Brien"});
        outdoorfx::addPatient(1000, "Ali Raza");
        for (const Voucher& v : kVouchers)
            sideExec("INSERT INTO vouchermaster (T_SrNo, T_TokenID, T_PRegNo, T_RefDr, T_Service, TtlAmount, GrandTtl, "
                     "T_Cash, T_Cred, T_Eby, T_Date) VALUES (?,?,?,?,'CONSULTATION FEE',300,300,300,0,'recep',?)",
                     {v.serial, "TKN-" + QString::number(v.serial), v.serial == 2007 ? "OPD-9999" : "OPD-1000",
                      v.doctor, QDateTime(kToday.addDays(v.day), v.at)});
        form_ = qobject_cast<ui::FirstGenForm*>(ui::FormRegistry::open("RptVcDrORdept"));
        ASSERT_NE(form_, nullptr);
        control_ = form_->findChild<masters::ReportControl*>("Vouchers");
        ASSERT_NE(control_, nullptr);
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QApplication::processEvents();
        OutdoorTest::TearDown();
    }
    // The serials the preview's pages list, in their order (by doctor, then by time).
    QList<int> listed() const {
        QList<int> out;
        for (const report::Page& p : control_->previewWindow()->viewer()->pages())
            for (const report::PlacedItem& it : p.named("fldT_SrNo")) out << it.text.toInt();
        return out;
    }
    QString reportTitle() const {
        for (const report::Page& p : control_->previewWindow()->viewer()->pages())
            for (const report::PlacedItem& it : p.named("ReportTitle")) return it.text;
        return QString();
    }
    static QString day(int offset) { return kToday.addDays(offset).toString(rt::workstationDateFormat()); }
    ui::FirstGenForm* form_ = nullptr;
    masters::ReportControl* control_ = nullptr;
};

TEST_F(DoctorVouchersTest, OpensWithBothDatesTodayAndTheListsEmpty) {
    EXPECT_EQ(form_->windowTitle(), "Vouchers Report ( Dr or Dept's)");
    EXPECT_EQ(text(form_, "txtFomCaption"), "Vouchers Report ( Dr or Dept's)");
    EXPECT_EQ(text(form_, "AMButton1"), "Show Report");
    EXPECT_EQ(items(form_, "cmbRefDoctor"),
              (QStringList{"DR. AMNA KHAN", "DR. BILAL SHAH", "DR. SANA MIR", "DR. O'BRIEN", ""}))
        << "no disabled doctor";
    EXPECT_EQ(items(form_, "CmbDrDept"), (QStringList{"GENERAL MEDICINE", "DENTAL DEPARTMENT", ""}));
    EXPECT_EQ(text(form_, "cmbRefDoctor"), "");
    EXPECT_EQ(text(form_, "CmbDrDept"), "");
    EXPECT_EQ(text(form_, "DtpFrom"), kToday.toString("dd/MM/yyyy"));
    EXPECT_EQ(text(form_, "DtpTo"), kToday.toString("dd/MM/yyyy"));
    for (const char* none : {"cmdSAVE", "cmdClear", "cmdExit"}) EXPECT_EQ(find(form_, none), nullptr) << none;
    EXPECT_EQ(control_->previewWindow(), nullptr);

    // Clear puts the dates back and leaves the lists' choice.
    type(form_, "DtpFrom", kToday.addDays(-5).toString(Qt::ISODate));
    pick(form_, "cmbRefDoctor", "DR. SANA MIR");
    form_->Clear();
    EXPECT_EQ(text(form_, "DtpFrom"), kToday.toString("dd/MM/yyyy"));
    EXPECT_EQ(text(form_, "cmbRefDoctor"), "DR. SANA MIR");
}

struct Case {
    const char* what;
    QString doctor, dept;
    int from, to;
    QList<int> serials;
    QString title;  // after "Vouchers Detail "; %1 and %2 the dates
};

TEST_F(DoctorVouchersTest, TheReportListsTheVouchersOfTheRangeDoctorAndDepartmentChosen) {
    const Case cases[] = {
        {"no doctor, no department: every voucher of the day at any time", "", "", 0, 0,
         {2000, 2007, 2001, 2003, 2002, 2006}, " From %1 to %2"},
        {"a doctor", "DR. AMNA KHAN", "", 0, 0, {2000}, "Patients Detail of DR. AMNA KHAN  From %1 to %2"},
        {"a doctor over three days", "DR. AMNA KHAN", "", -1, 1, {2004, 2000, 2005},
         "Patients Detail of DR. AMNA KHAN  From %1 to %2"},
        {"a department", "", "DENTAL DEPARTMENT", 0, 0, {2003, 2002}, " From %1 to %2 Dept - DENTAL DEPARTMENT"},
        {"a doctor's name with an apostrophe", "DR. O'BRIEN", "", 0, 0, {2003},
         "Patients Detail of DR. O'BRIEN  From %1 to %2"},
        {"a doctor outside the department", "DR. SANA MIR", "GENERAL MEDICINE", 0, 0, {},
         "Patients Detail of DR. SANA MIR  From %1 to %2 Dept - GENERAL MEDICINE"},
        {"a doctor of the department", "DR. BILAL SHAH", "GENERAL MEDICINE", 0, 0, {2007, 2001},
         "Patients Detail of DR. BILAL SHAH  From %1 to %2 Dept - GENERAL MEDICINE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        pick(form_, "cmbRefDoctor", c.doctor);
        pick(form_, "CmbDrDept", c.dept);
        type(form_, "DtpFrom", kToday.addDays(c.from).toString(Qt::ISODate));
        type(form_, "DtpTo", kToday.addDays(c.to).toString(Qt::ISODate));
        click(form_, "AMButton1");
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
        report::ViewerDialog* preview = control_->previewWindow();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isVisible());
        EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(listed(), c.serials);
        const QString title = "Vouchers Detail " + c.title.arg(day(c.from), day(c.to));
        EXPECT_EQ(reportTitle(), title);
        EXPECT_EQ(preview->windowTitle(), title);
        ASSERT_NE(control_->report(), nullptr);
        EXPECT_EQ(control_->report()->name(), "VouchersDrDept.rpt");
    }
}

TEST_F(DoctorVouchersTest, AReportThatCannotRunSaysSoAndThePreviewStays) {
    click(form_, "AMButton1");
    report::ViewerDialog* preview = control_->previewWindow();
    ASSERT_NE(preview, nullptr);
    const QList<int> before = listed();
    ASSERT_EQ(before.size(), 6);
    const QString title = preview->windowTitle();

    // A report file that is not there, a view the server cannot read, a condition on a field the
    // report does not read.
    auto* f = qobject_cast<DoctorVouchers*>(form_);
    ASSERT_NE(f, nullptr);
    struct Failure {
        const char* what;
        std::function<void()> act;
        QString expect;
    };
    const Failure failures[] = {
        {"no such report file", [&] { f->ShwRpt("Gone.rpt", {}, "x"); }, "Gone.rpt"},
        {"the view's table gone",
         [&] {
             testdb::Renamed gone("vouchermaster");
             click(form_, "AMButton1");
         },
         "v_vouchers"},
        {"a field the report lacks",
         [&] { f->ShwRpt("VouchersDrDept.rpt", {{"Dr_Phone1", report::Compare::Equal, "0300"}}, "x"); },
         "Dr_Phone1"},
    };
    for (const Failure& x : failures) {
        SCOPED_TRACE(x.what);
        ui::script::clear();
        x.act();
        ASSERT_EQ(ui::script::shown().size(), 1u);
        const QString said = ui::script::shown()[0].text;
        EXPECT_TRUE(said.contains(x.expect, Qt::CaseInsensitive)) << said.toStdString();
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        EXPECT_EQ(control_->previewWindow(), preview);
        EXPECT_EQ(preview->windowTitle(), title);
        EXPECT_EQ(listed(), before);
        EXPECT_EQ(testdb::count("ErrorLog"), 0);
    }
}

}  // namespace
