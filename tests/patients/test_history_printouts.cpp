// The patient history and library printouts against the real server: the three searches of the
// history window with "Stop", the treatment history of one patient or of everyone, the library of
// one patient or of everyone under its title, and the examined-patient window that does nothing.
#include <QAction>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <functional>

#include "core/mainwindow/MainWindow.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/services/PatientHistory.h"
#include "platform/report/Viewer.h"
#include "tests/support/PatientsFixture.h"

namespace {

using namespace patientsfx;

class HistoryPrintoutsTest : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        app::registerAllForms();
        report::resetSharedDocuments();
        core::session().RptPath = "/reports/";
        outdoorfx::addPatient(12, "Zaid Khan", "Raza Khan");
        outdoorfx::addPatient(120, "Ali Raza");
        outdoorfx::addPatient(312, "Sana Tariq");
        outdoorfx::addPatient(45, "Alia Noor");
        sideExec("update Patient_Information set WSD='S/O' where P_ID=12");
        sideExec("update Patient_Information set P_Phone='0321-555' where P_ID=45");
        // Zaid's two consultations, Ali's one.
        sideExec("insert into DrCheckOne (DrChkID, TokNo, PatID, Bp, Eby, Edate) values "
                 "(1000,'TKN-1','OPD-12','110/70','DR. AMNA KHAN',now()),(1001,'TKN-2','OPD-120','120/80',"
                 "'DR. AMNA KHAN',now()),(1002,'TKN-3','OPD-12','130/90','DR. BILAL SHAH',now())");
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete MainWindow::instance();
        OutdoorTest::TearDown();
    }

    static QWidget* open(const char* form) {
        QWidget* f = ui::FormRegistry::open(form);
        EXPECT_NE(f, nullptr);
        QApplication::processEvents();
        ui::script::clear();
        return f;
    }
    // The "Pat ID" column, sorted, with "Sr#" checked against each row's place.
    static QStringList ids(QWidget* f) {
        QStringList out;
        for (int r = 1; r < rows(f, "FGrid"); ++r) {
            EXPECT_EQ(cell(f, "FGrid", r, 0), QString::number(r));
            out << cell(f, "FGrid", r, 1);
        }
        out.sort();
        return out;
    }
    static QList<report::Page> pages(QWidget* f, const char* preview) {
        auto* p = find<report::ViewerDialog>(f, preview);
        EXPECT_NE(p, nullptr);
        return p ? p->viewer()->pages() : QList<report::Page>{};
    }
    static QStringList sorted(QStringList l) {
        l.sort();
        return l;
    }
};

TEST_F(HistoryPrintoutsTest, TheThreeSearchesEachBySoleBox) {
    QWidget* f = open("Pat_History");
    EXPECT_EQ(f->windowTitle(), "Patient History");
    EXPECT_EQ(text(f, "txtFomCaption"), "Patient History");
    EXPECT_EQ(rowTexts(f, "FGrid", 0), (QStringList{"Sr#", "Pat ID", "Name", "NIC", "Phone", "Age / Sex"}));

    type(f, "txtID", "12");
    type(f, "txtFndAc", "ali");
    type(f, "txtPhone", "0321");
    pressEnter(f, "txtID");
    EXPECT_EQ(ids(f), (QStringList{"OPD-12", "OPD-120", "OPD-312"}));
    click(f, "AMButton1");
    EXPECT_EQ(ids(f), (QStringList{"OPD-120", "OPD-45"}));
    pressEnter(f, "txtPhone");
    EXPECT_EQ(ids(f), QStringList{"OPD-45"});
    pressEnter(f, "txtFndAc");
    EXPECT_EQ(ids(f), (QStringList{"OPD-120", "OPD-45"}));
    type(f, "txtFndAc", "O'Neil");
    pressEnter(f, "txtFndAc");
    EXPECT_EQ(ids(f), QStringList{});
    EXPECT_TRUE(ui::script::shown().empty());

    type(f, "txtFndAc", "zaid");
    click(f, "AMButton1");
    ASSERT_EQ(rows(f, "FGrid"), 2);
    EXPECT_EQ(rowTexts(f, "FGrid", 1),
              (QStringList{"1", "OPD-12", "Zaid Khan S/O Raza Khan", "35202-0000000-1", "03001234567", "30 Year / Male"}));
}

TEST_F(HistoryPrintoutsTest, StopKeepsTheRowsSoFarAndTheNextSearchStartsAfresh) {
    for (int i = 0; i < 20; ++i) outdoorfx::addPatient(2000 + i, QString("Bulk Patient %1").arg(i));
    QWidget* f = open("Pat_History");
    type(f, "txtFndAc", "bulk");
    type(f, "txtID", "OPD-12");
    // While the first row is listed: Enter in the id box (no second search starts), then "Stop".
    QMetaObject::invokeMethod(
        f, [f] {
            pressEnter(f, "txtID");
            click(f, "AMButton3");
        },
        Qt::QueuedConnection);
    click(f, "AMButton1");
    ASSERT_EQ(rows(f, "FGrid"), 2);
    EXPECT_TRUE(cell(f, "FGrid", 1, 2).startsWith("Bulk Patient"));

    click(f, "AMButton3");  // a "Stop" while nothing runs
    click(f, "AMButton1");
    EXPECT_EQ(rows(f, "FGrid"), 21);
}

TEST_F(HistoryPrintoutsTest, TreatmentHistoryOfTheSelectedPatientOrOfEveryone) {
    QWidget* f = open("Pat_History");
    // A box typed into before any search: the heading row's "Pat ID" selects no consultation.
    type(f, "txtFndAc", "zaid");
    click(f, "AMButton2");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
    EXPECT_TRUE(namedTexts(pages(f, "RptDrPreview"), "fldDrChkID").isEmpty());

    type(f, "txtFndAc", "a");
    click(f, "AMButton1");
    for (int r = 1; r < rows(f, "FGrid"); ++r)
        if (cell(f, "FGrid", r, 1) == "OPD-12") clickRow(f, "FGrid", r);
    click(f, "AMButton2");
    QList<report::Page> one = pages(f, "RptDrPreview");
    EXPECT_EQ(namedTexts(one, "fldDrChkID"), (QStringList{"1002", "1000"}));
    EXPECT_EQ(namedTexts(one, "fldP_Name"), QStringList{"Zaid Khan"});
    EXPECT_TRUE(find<report::ViewerDialog>(f, "RptDrPreview")->windowState() & Qt::WindowMaximized);

    // All three boxes empty: everyone's, patient after patient, though the grid lists patients.
    type(f, "txtFndAc", "");
    click(f, "AMButton2");
    QList<report::Page> all = pages(f, "RptDrPreview");
    EXPECT_EQ(namedTexts(all, "fldDrChkID"), (QStringList{"1002", "1000", "1001"}));
    EXPECT_EQ(namedTexts(all, "fldP_Name"), (QStringList{"Zaid Khan", "Ali Raza"}));
    EXPECT_EQ(namedTexts(all, "ConsultationCount"), QStringList{"3"});
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(HistoryPrintoutsTest, TheLibraryOfOnePatientOrOfEveryoneUnderItsTitle) {
    core::InsertIntoPatHistory("OPD-12", "Zaid Khan", "Token Issued", "DR. AMNA KHAN", "OutDoor", "voucherdetail",
                               "CONSULTATION FEE", "EXAMINATION FEE", "TKN-1");
    core::InsertIntoPatHistory("OPD-12", "Zaid Khan", "Refered Test", "DR. AMNA KHAN", "OutDoor", "drchecktests", "CBC",
                               "LABORATORY", "TKN-1");
    core::InsertIntoPatHistory("OPD-120", "Ali Raza", "Token Issued", "DR. BILAL SHAH", "OutDoor", "voucherdetail",
                               "CONSULTATION FEE", "EXAMINATION FEE", "TKN-2");
    QWidget* f = open("Pat_Library");
    EXPECT_EQ(f->windowTitle(), "Patient Library");
    EXPECT_EQ(text(f, "txtFomCaption"), "Patient Library");

    click(f, "Command1");
    QList<report::Page> all = pages(f, "rPTpATLibPreview");
    EXPECT_EQ(namedTexts(all, "ReportTitle"), QStringList{"Library of All Patients"});
    EXPECT_EQ(namedTexts(all, "fldPatID"), (QStringList{"OPD-12", "OPD-120"}));
    EXPECT_EQ(namedTexts(all, "fldPatientName"), (QStringList{"Zaid Khan S/O Raza Khan", "Ali Raza S / O -"}));
    EXPECT_EQ(sorted(namedTexts(all, "fldSrvName")), (QStringList{"CBC", "CONSULTATION FEE", "CONSULTATION FEE"}));
    EXPECT_EQ(namedTexts(all, "EventCount"), (QStringList{"2", "1"}));

    type(f, "TXTpartid", "120");
    pressEnter(f, "TXTpartid");
    QList<report::Page> ali = pages(f, "rPTpATLibPreview");
    EXPECT_EQ(namedTexts(ali, "ReportTitle"), QStringList{"Patient Library of History No 120"});
    EXPECT_EQ(namedTexts(ali, "fldPatID"), QStringList{"OPD-120"});
    EXPECT_EQ(namedTexts(ali, "fldDctr"), QStringList{"DR. BILAL SHAH"});
    EXPECT_EQ(find<report::ViewerDialog>(f, "rPTpATLibPreview")->windowTitle(), "Patient Library of History No 120");

    // A number typed with a quote selects that text as a value: no one.
    type(f, "TXTpartid", "12' or '1'='1");
    click(f, "Command1");
    EXPECT_TRUE(namedTexts(pages(f, "rPTpATLibPreview"), "fldPatID").isEmpty());
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
}

TEST_F(HistoryPrintoutsTest, FailuresShowTheirDescriptionUnderTheApplicationsTitleAndLogNothing) {
    QWidget* history = open("Pat_History");
    QWidget* library = open("Pat_Library");
    type(history, "txtID", "12");
    pressEnter(history, "txtID");
    ASSERT_EQ(rows(history, "FGrid"), 4);
    clickRow(history, "FGrid", 1);
    struct Case {
        const char* what;
        const char* table;
        const char* named;  // what the error's description names
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Enter in a box", "Patient_Information", "Patient_Information", [&] { pressEnter(history, "txtPhone"); }},
        {"Find A/c", "Patient_Information", "Patient_Information", [&] { click(history, "AMButton1"); }},
        {"Treatment History", "DrCheckOne", "v_drchkedrpt", [&] { click(history, "AMButton2"); }},
        {"Show", "PateintHistory", "PateintHistory", [&] { click(library, "Command1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        {
            testdb::Renamed gone(c.table);
            c.act();
        }
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_TRUE(ui::script::shown()[0].text.contains(c.named, Qt::CaseInsensitive))
            << ui::script::shown()[0].text.toStdString();
        EXPECT_EQ(ui::script::shown()[0].title, ui::AppTitle());
        EXPECT_EQ(ui::script::shown()[0].buttons(), ui::vbOKOnly);
    }
    EXPECT_EQ(rows(history, "FGrid"), 1);  // the failed search emptied the list first
    EXPECT_EQ(testdb::scalar("select count(*) from ErrorLog").toInt(), 0);
}

TEST_F(HistoryPrintoutsTest, TheReportMenuOpensTheThreeWindowsAndExaminedPatientDoesNothing) {
    MainWindow* main = MainWindow::Show();
    for (const char* c : {"RptPatHistory", "RPTPatientLibrary", "RptExaminedPatient"}) core::runMenuCommand(main, c);
    for (const char* name : {"Pat_History", "Pat_Library"}) {
        auto* w = qobject_cast<ui::FormBase*>(ui::FormRegistry::instance(name));
        ASSERT_NE(w, nullptr) << name;
        w->Form_Activate();  // as when it comes to the front
        EXPECT_TRUE(w->mdiWindow() && w->mdiWindow()->isMaximized()) << name;
    }
    QWidget* f = ui::FormRegistry::instance("Dr_Rpt_Checked");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Examined Patient");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();

    const auto count = [] {
        return testdb::scalar("select (select count(*) from PateintHistory) + (select count(*) from loginprofile) + "
                              "(select count(*) from ErrorLog)").toInt();
    };
    const int before = count();
    type(f, "txtPatID", "OPD-12");
    type(f, "DtpFrom", "2020-01-01");
    click(f, "AMButton1");
    click(f, "AMButton2");
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(find<report::ReportViewer>(f, "CRViewer1")->reportSource(), nullptr);
    EXPECT_EQ(find<report::ViewerDialog>(f, QString()), nullptr);
    EXPECT_EQ(count(), before);
}

}  // namespace
