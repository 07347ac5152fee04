// The patient search against the real server: the criteria and the date limit, the rows per
// voucher and sampled test, bound texts, the refused patient number, the keys, the reopening, and
// the double-click's right and laboratory report.
#include <QAction>
#include <QDate>

#include "core/mainwindow/MainWindow.h"
#include "core/mainwindow/MenuCommands.h"
#include "lab/reports/LabReportLink.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/PatientsFixture.h"

namespace {

using namespace patientsfx;

const QString kNoRight = "You have no rights to view report";

// Collects what callers ask of the laboratory report form.
class Requests : public lab::LabReportListener {
public:
    Requests() { lab::setLabReportListener(this); }
    ~Requests() override { lab::setLabReportListener(nullptr); }
    void requested(const lab::LabReportRequest& r) override { asked.push_back(r); }
    std::vector<lab::LabReportRequest> asked;
};

QString day(int offset) { return QDate::currentDate().addDays(offset).toString("yyyy-MM-dd"); }

class PatientSearchTest : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        app::registerAllForms();
        testdb::truncate({"LAB_SAMPLES"});
        outdoorfx::addPatient(1000, "Ali Raza");
        outdoorfx::addPatient(1001, "Sana Tariq");
        outdoorfx::addPatient(1002, "Omar O'Neil");
        outdoorfx::addPatient(1003, "Hina Butt");  // no voucher
        const char* phones[] = {"0300-111", "0321-222", "0333-333", "0300-444"};
        for (int i = 0; i < 4; ++i)
            sideExec("update Patient_Information set P_Phone=? where P_ID=?", {phones[i], 1000 + i});
        // Today: Ali's token with three tests under laboratory number 12, Sana's without tests, Omar's
        // with one test (30). Ten days ago: Ali's with one test (20), Sana's without.
        issueToken(1000, 1000, "Dr. Amna Khan");
        issueToken(1001, 1001, "Dr. Amna Khan");
        issueToken(1002, 1000, "Dr. Amna Khan");
        issueToken(1003, 1002, "Dr. Amna Khan");
        issueToken(1004, 1001, "Dr. Amna Khan");
        sideExec("update vouchermaster set T_Date = T_Date - interval 10 day where T_SrNo in (1002, 1004)");
        sideExec("insert into LAB_SAMPLES (LabNo, BILLNO, Testd) values (12,1000,'CBC'),(12,1000,'ESR'),"
                 "(12,1000,'LFT'),(20,1002,'CBC'),(30,1003,'RFT')");
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete MainWindow::instance();
        OutdoorTest::TearDown();
    }

    QWidget* open() {
        QWidget* f = ui::FormRegistry::open("frmPatientSearch");
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        ui::script::clear();
        return f;
    }
    // "MRI / token / lab" of every listed row, sorted (the server's order is no order); "Sr #" checked
    // against each row's place.
    static QStringList listed(QWidget* f) {
        QStringList out;
        for (int r = 1; r < rows(f, "FGrid"); ++r) {
            EXPECT_EQ(cell(f, "FGrid", r, 0), QString::number(r));
            out << cell(f, "FGrid", r, 1) + "/" + cell(f, "FGrid", r, 8) + "/" + cell(f, "FGrid", r, 9);
        }
        out.sort();
        return out;
    }
    static void rightToReports(bool on) {
        MainWindow* main = MainWindow::instance() ? MainWindow::instance() : MainWindow::Show();
        core::menuItem(main, "RptLabReportPrinting")->setEnabled(on);
    }
};

TEST_F(PatientSearchTest, TheCriteriaAndTheDateLimit) {
    struct Case {
        const char* what;
        QString name, mri, phone, labNo, token;
        int fromDay, toDay;
        QStringList expected;
    };
    const QStringList today = {"1000/1000/12", "1000/1000/12", "1000/1000/12", "1001/1001/", "1002/1003/30"};
    const Case cases[] = {
        {"the default dates alone", "", "", "", "", "", 0, 0, today},
        {"a name within the dates", "ali", "", "", "", "", 0, 0, {"1000/1000/12", "1000/1000/12", "1000/1000/12"}},
        {"a name in earlier dates", "ali", "", "", "", "", -12, -8, {"1000/1002/20"}},
        {"a name without a voucher in the dates", "Hina", "", "", "", "", 0, 0, {}},
        {"a phone alone, a patient without vouchers too", "", "", "0300", "", "", 0, 0,
         {"1000/1000/12", "1000/1000/12", "1000/1000/12", "1000/1002/20", "1003//"}},
        {"a laboratory number beyond the dates", "", "", "", "20", "", 0, 0, {"1000/1002/20"}},
        {"a token beyond the dates", "", "", "", "", "1004", 0, 0, {"1001/1004/"}},
        {"the patient number within the dates", "", "1001", "", "", "", 0, 0, {"1001/1001/"}},
        {"a name with an apostrophe", "O'Neil", "", "", "", "", 0, 0, {"1002/1003/30"}},
        {"several criteria together", "sana", "", "0321", "", "1004", 0, 0, {"1001/1004/"}},
    };
    QWidget* f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        type(f, "txtPatientName", c.name);
        type(f, "txtMRI", c.mri);
        type(f, "txtPhone", c.phone);
        type(f, "txtLabNo", c.labNo);
        type(f, "txtTokenNo", c.token);
        type(f, "DtpFrom", day(c.fromDay));
        type(f, "DtpTo", day(c.toDay));
        click(f, "cmdSearch");
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
        EXPECT_EQ(listed(f), c.expected);
        EXPECT_TRUE(shown(f, "FGrid"));
        EXPECT_FALSE(shown(f, "lblWait"));
    }
}

TEST_F(PatientSearchTest, ALaboratoryNumberOrTokenThatIsNoWholeNumberIsRefusedNamingTheBox) {
    // Once searched for as their leading digits ("12abc" as laboratory number 12) or as no criterion.
    struct Case {
        const char *labNo, *token;
        QString said;
        const char* focus;
    } cases[] = {
        {"12abc", "", "Lab No must be a whole number: \"12abc\" is not one.", "txtLabNo"},
        {"1,2", "", "Lab No must be a whole number: \"1,2\" is not one.", "txtLabNo"},
        {"12.5", "", "Lab No must be a whole number: \"12.5\" is not one.", "txtLabNo"},
        {"", "TKN-1004", "Token No must be a whole number: \"TKN-1004\" is not one.", "txtTokenNo"},
        {"", "1,004", "Token No must be a whole number: \"1,004\" is not one.", "txtTokenNo"},
    };
    QWidget* f = open();
    click(f, "cmdSearch");
    const QStringList before = listed(f);
    ASSERT_FALSE(before.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.labNo) + "/" + c.token);
        ui::script::clear();
        type(f, "txtLabNo", c.labNo);
        type(f, "txtTokenNo", c.token);
        click(f, "cmdSearch");
        EXPECT_EQ(ui::script::texts(), QStringList{c.said});
        EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, c.focus));
        EXPECT_EQ(listed(f), before) << "no search ran";
    }
    // As typed, blanks around: the same rows as the plain number.
    type(f, "txtLabNo", " 12 ");
    type(f, "txtTokenNo", "");
    ui::script::clear();
    click(f, "cmdSearch");
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(listed(f), (QStringList{"1000/1000/12", "1000/1000/12", "1000/1000/12"}));
}

TEST_F(PatientSearchTest, TheGridShowsThePatientTheTokenAndTheSampledTest) {
    QWidget* f = open();
    EXPECT_EQ(rowTexts(f, "FGrid", 0), (QStringList{"Sr #", "MRI # ", "Patient Name", "S/O W/O", "Age", "Sex", "Phone",
                                                    "Address", "Token No", "Lab No"}));
    EXPECT_EQ(text(f, "DtpFrom"), QDate::currentDate().toString("dd-MMM-yyyy"));
    type(f, "txtLabNo", "12");
    pressEnter(f, "txtLabNo");
    ASSERT_EQ(rows(f, "FGrid"), 4);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(rowTexts(f, "FGrid", r), (QStringList{QString::number(r), "1000", "Ali Raza", "-", "30 Year", "Male",
                                                        "0300-111", "Street 5", "1000", "12"}));
}

TEST_F(PatientSearchTest, LettersInTheMriBoxAreRefusedAndEnterThereDoesNotSearch) {
    QWidget* f = open();
    click(f, "cmdSearch");
    ASSERT_EQ(rows(f, "FGrid"), 6);
    type(f, "txtMRI", "10a1");
    click(f, "cmdSearch");
    EXPECT_EQ(ui::script::texts(), QStringList{"MRI # must be a whole number"});
    EXPECT_EQ(rows(f, "FGrid"), 6);  // no search

    ui::script::clear();
    type(f, "txtMRI", "1001");
    pressEnter(f, "txtMRI");
    EXPECT_EQ(rows(f, "FGrid"), 6);
    pressEnter(f, "txtPhone");
    EXPECT_EQ(listed(f), QStringList{"1001/1001/"});
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(PatientSearchTest, AFailedSearchShowsItsErrorAndLeavesTheHeadingRow) {
    QWidget* f = open();
    click(f, "cmdSearch");
    ASSERT_EQ(rows(f, "FGrid"), 6);
    {
        testdb::Renamed gone("LAB_SAMPLES");
        click(f, "cmdSearch");
    }
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.contains("lab_samples", Qt::CaseInsensitive));
    EXPECT_EQ(ui::script::shown()[0].title, ui::AppTitle());
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_TRUE(shown(f, "FGrid"));
    EXPECT_FALSE(shown(f, "lblWait"));
    EXPECT_EQ(testdb::scalar("select count(*) from ErrorLog").toInt(), 0);
}

TEST_F(PatientSearchTest, TheCommandOpensItAgainWithEmptyCriteriaAndAnEmptyGrid) {
    MainWindow* main = MainWindow::Show();
    core::menuItem(main, "mnuPatientSearch")->setEnabled(true);
    core::runMenuCommand(main, "mnuPatientSearch");
    QWidget* f = ui::FormRegistry::instance("frmPatientSearch");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(rows(f, "FGrid"), 1);
    type(f, "txtPatientName", "ali");
    type(f, "txtMRI", "1000");
    type(f, "txtPhone", "0300");
    type(f, "txtLabNo", "12");
    type(f, "txtTokenNo", "1000");
    type(f, "DtpFrom", day(-5));
    click(f, "cmdSearch");
    ASSERT_EQ(rows(f, "FGrid"), 4);

    core::runMenuCommand(main, "mnuPatientSearch");
    EXPECT_EQ(ui::FormRegistry::instance("frmPatientSearch"), f);
    for (const char* box : {"txtPatientName", "txtMRI", "txtPhone", "txtLabNo", "txtTokenNo"})
        EXPECT_EQ(text(f, box), "") << box;
    EXPECT_EQ(text(f, "DtpFrom"), QDate::currentDate().toString("dd-MMM-yyyy"));
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_TRUE(f->parentWidget()->isMaximized());

    // Esc closes it wherever the focus is, as "EXIT" does.
    pressEsc(f, "txtPhone");
    QApplication::processEvents();
    EXPECT_EQ(ui::FormRegistry::instance("frmPatientSearch"), nullptr);
    core::runMenuCommand(main, "mnuPatientSearch");
    f = ui::FormRegistry::instance("frmPatientSearch");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(text(f, "AMButton(2)"), "EXIT");
    click(f, "AMButton(2)");
    QApplication::processEvents();
    EXPECT_EQ(ui::FormRegistry::instance("frmPatientSearch"), nullptr);

    // Without the menu item nothing opens again.
    ui::FormRegistry::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    core::menuItem(main, "mnuPatientSearch")->setEnabled(false);
    core::runMenuCommand(main, "mnuPatientSearch");
    EXPECT_EQ(ui::FormRegistry::instance("frmPatientSearch"), nullptr);
}

TEST_F(PatientSearchTest, TheDoubleClickOpensTheRowsApprovedReportForTheRightOnly) {
    Requests requests;
    rightToReports(false);
    QWidget* f = open();
    dblClickEmpty(f, "FGrid");
    EXPECT_EQ(ui::script::texts(), QStringList{kNoRight});
    EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbOKOnly);
    type(f, "txtTokenNo", "1000");
    click(f, "cmdSearch");
    ui::script::clear();
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(ui::script::texts(), QStringList{kNoRight});
    EXPECT_TRUE(requests.asked.empty());

    rightToReports(true);
    ui::script::clear();
    dblClickRow(f, "FGrid", 2);
    ASSERT_EQ(requests.asked.size(), 1u);
    const lab::LabReportRequest& r = requests.asked[0];
    EXPECT_EQ(r.labNo, 12);
    EXPECT_EQ(r.billNo + r.reportId + r.patientId, 0);
    EXPECT_EQ(r.printFlag, 0);          // preview
    EXPECT_EQ(r.includeUnapproved, 0);  // approved results only
    EXPECT_EQ(r.department, "");
    EXPECT_EQ(r.showDept, 0);
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("|").toStdString();
    EXPECT_TRUE(ui::FormRegistry::instance("rpt_LabReport")) << "the report previewed in its window";
    if (QWidget* w = ui::FormRegistry::instance("rpt_LabReport")) w->close();

    // A row without a laboratory number, and an empty grid, do nothing.
    ui::script::clear();
    type(f, "txtTokenNo", "1001");
    click(f, "cmdSearch");
    dblClickRow(f, "FGrid", 1);
    type(f, "txtTokenNo", "999");
    click(f, "cmdSearch");
    ASSERT_EQ(rows(f, "FGrid"), 1);
    dblClickEmpty(f, "FGrid");
    EXPECT_EQ(requests.asked.size(), 1u);
    EXPECT_TRUE(ui::script::shown().empty());
}

}  // namespace
