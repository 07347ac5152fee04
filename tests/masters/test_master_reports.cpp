// The master list reports through their forms, against the real server: the services list (all at
// open, one type on "Show Report"), the doctors list (disabled doctors included), and the two report
// files that read their own rows into a maximised preview window. What they show is read from the
// laid-out pages; prints land in the spool folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/startup/Globals.h"
#include "masters/ReportControl.h"
#include "masters/MasterListReport.h"
#include "platform/report/Report.h"
#include "platform/settings/SiteSettings.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/MastersFixture.h"
#include "tests/support/TestDb.h"

void register_masters_forms();
void register_reports_forms();

using namespace ui::drive;

namespace {

QStringList allTexts(const QList<report::Page>& pages) {
    QStringList out;
    for (const report::Page& p : pages) out += p.texts();
    return out;
}

QString named(const QList<report::Page>& pages, const QString& item) {
    for (const report::Page& p : pages)
        for (const report::PlacedItem& it : p.named(item)) return it.text;
    return QString();
}

class MasterReports : public mastersfx::MastersTest {
protected:
    static void SetUpTestSuite() {
        register_reports_forms();
        register_masters_forms();
    }
    void SetUp() override {
        start({"b_service", "b_servicetype", "b_doctors", "b_areas", "Patient_Information"});
        auto& c = core::MainConn;
        c.Execute("insert into b_servicetype (St_Id, St_Name, Dsable) values "
                  "(1000, 'Laboratory', 0), (1001, 'Dental', 0), (1002, 'Old Type', 1)");
        c.Execute("insert into b_service (S_ID, S_Name, S_charges, SrvType, SrvCat, SrvGroup, Dsable) values "
                  "(1000, 'Blood CP', 300, 'LABORATORY', 'Outdoor', 'Haematology', 0), "
                  "(1001, 'Scaling', 1250.5, 'DENTAL', 'Outdoor', '', 0), "
                  "(1002, 'Urine RE', 150, 'Laboratory', 'Outdoor', NULL, 0), "
                  "(1003, 'Old Test', 90, 'LABORATORY', 'Outdoor', '', 1), "
                  "(1004, 'Extraction', 700, 'DENTAL', 'Indoor', '', 0)");
        c.Execute("insert into b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dr_Special, Dr_Phone1, Dr_ConsltFee, Dr_Comission, "
                  "Dsable) values (1000, 'Dr. Aslam', 'MEDICINE', 'Physician', '0300', 500, 10, 0), "
                  "(1001, 'Dr. Bushra', 'GYNAE', 'Gynaecologist', '0301', 800, 5, 1), "
                  "(1002, 'Dr. Kamran', 'MEDICINE', 'Cardiologist', '0302', 1000, 0, 0)");
        c.Execute("insert into b_areas (Ar_ID, Ar_Name, Eby, Dsable) values "
                  "(1000, 'Gulberg', 'clerk', 0), (1001, 'Model Town', 'clerk', 0), (1002, 'Closed Area', 'clerk', 1)");
        c.Execute("insert into Patient_Information (P_ID, P_RegID, P_Name, P_Sex, P_Age, P_AgeCal, P_Phone, P_Area, "
                  "P_RegDate) values (0, 'OPD-0', 'Ali Raza', 'Male', 34, 'Years', '0321', 'Gulberg', '2017-07-03 10:00:00'), "
                  "(1, 'OPD-1', 'Sana Mir', 'Female', 8, 'Months', '', 'Model Town', '2017-07-04 11:30:00')");
        report::clearPrintLog();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        QApplication::processEvents();
        MastersTest::TearDown();
    }
    template <class F> static F* open(const char* name) {
        auto* f = qobject_cast<F*>(ui::FormRegistry::open(name));
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    static report::ReportViewer* viewer(QWidget* f) { return need<report::ReportViewer>(f, "CRViewer"); }
    // Prints what a viewer shows through its print button; the spool folder gets one PDF.
    static report::PrintJob print(report::ReportViewer* viewer) {
        report::clearPrintLog();
        click(viewer, "printButton");
        return report::lastPrint();
    }
};

TEST_F(MasterReports, ServicesListIsUnfilteredAtOpenAndFilteredByTypeOnShowReport) {
    auto* f = open<MasterListReport>("Rpt_Service");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Service Scroll");
    EXPECT_EQ(text(f, "txtFomCaption"), "Service Scroll");
    EXPECT_EQ(text(f, "AMButton1"), "Show Report");
    const QStringList types = items(f, "CmbSrvType");
    EXPECT_EQ(types, (QStringList{"LABORATORY", "DENTAL"}));
    EXPECT_EQ(text(f, "CmbSrvType"), "") << "no type picked";
    EXPECT_FALSE(need<QComboBox>(f, "CmbSrvType")->isEditable());

    // At open: every active service of every type, grouped by type.
    EXPECT_EQ(viewer(f)->zoom(), 110);
    ASSERT_GE(viewer(f)->pageCount(), 1);
    const QStringList at = allTexts(viewer(f)->pages());
    const QStringList expected = {"Service Scroll",
                                  "ID", "Service", "Category", "Group", "Charges",
                                  "Service Type: DENTAL",
                                  "1001", "Scaling", "Outdoor", "1,250.50",
                                  "1004", "Extraction", "Indoor", "700.00",
                                  "Services of the type:", "2",
                                  "Service Type: LABORATORY",
                                  "1000", "Blood CP", "Outdoor", "Haematology", "300.00",
                                  "1002", "Urine RE", "Outdoor", "150.00",
                                  "Services of the type:", "2",
                                  "Total Services:", "4",
                                  "Page 1 of 1"};
    EXPECT_EQ(at, expected);
    EXPECT_FALSE(at.contains("Old Test"));

    // Picking a type changes nothing until "Show Report".
    pick(f, "CmbSrvType", "LABORATORY");
    EXPECT_EQ(allTexts(viewer(f)->pages()), at);
    click(f, "AMButton1");
    const QStringList lab = allTexts(viewer(f)->pages());
    EXPECT_TRUE(lab.contains("Blood CP"));
    EXPECT_TRUE(lab.contains("Urine RE")) << "a type stored in other letters is found";
    EXPECT_FALSE(lab.contains("Scaling"));
    EXPECT_FALSE(lab.contains("Old Test"));
    EXPECT_EQ(named(viewer(f)->pages(), "RecordCount"), "2");
    EXPECT_EQ(viewer(f)->reportSource(), &report::sharedDocument("Cr_Services"));

    const report::PrintJob job = print(viewer(f));
    EXPECT_EQ(job.document, "Cr_Services");
    ASSERT_EQ(job.files.size(), 1);
    EXPECT_TRUE(QFileInfo(job.files[0]).size() > 0);
    EXPECT_EQ(allTexts(job.pages), lab);

    // Another type; a failing run keeps what the viewer showed and says why.
    pick(f, "CmbSrvType", "DENTAL");
    click(f, "AMButton1");
    EXPECT_EQ(named(viewer(f)->pages(), "RecordCount"), "2");
    EXPECT_TRUE(allTexts(viewer(f)->pages()).contains("Extraction"));
    const QStringList dental = allTexts(viewer(f)->pages());
    core::MainConn.Execute("rename table b_service to b_service_away");
    click(f, "AMButton1");
    core::MainConn.Execute("rename table b_service_away to b_service");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.contains("b_service", Qt::CaseInsensitive));
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(allTexts(viewer(f)->pages()), dental);
}

TEST_F(MasterReports, DoctorsListIncludesDisabledDoctorsAndIsReadAgainOnEachShow) {
    auto* f = open<MasterListReport>("Rpt_Doctors");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Doctors's Report");
    EXPECT_EQ(text(f, "txtFomCaption"), "Doctors's Report");
    EXPECT_EQ(text(f, "AMButton1"), "...................Show Report...................");
    EXPECT_EQ(viewer(f)->pageCount(), 0) << "empty until the first Show Report";

    click(f, "AMButton1");
    EXPECT_EQ(viewer(f)->zoom(), 94);
    const QStringList first = allTexts(viewer(f)->pages());
    const QStringList expected = {"Doctors List",
                                  "ID", "Doctor", "Specialization", "Phone", "Fee", "Comm %", "Status",
                                  "Department: GYNAE",
                                  "1001", "Dr. Bushra", "Gynaecologist", "0301", "800.00", "5", "Disabled",
                                  "Doctors of the department:", "1",
                                  "Department: MEDICINE",
                                  "1000", "Dr. Aslam", "Physician", "0300", "500.00", "10",
                                  "1002", "Dr. Kamran", "Cardiologist", "0302", "1,000.00", "0",
                                  "Doctors of the department:", "2",
                                  "Total Doctors:", "3",
                                  "Page 1 of 1"};
    EXPECT_EQ(first, expected);
    const report::Document* shown = f->Report();

    core::MainConn.Execute("insert into b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dsable) values (1003, 'Dr. Zafar', 'ENT', 0)");
    click(f, "AMButton1");
    EXPECT_TRUE(allTexts(viewer(f)->pages()).contains("Dr. Zafar"));
    EXPECT_EQ(named(viewer(f)->pages(), "RecordCount"), "4");
    EXPECT_NE(f->Report(), shown) << "the file is opened anew";
    EXPECT_EQ(viewer(f)->reportSource(), f->Report());

    const report::PrintJob job = print(viewer(f));
    EXPECT_EQ(job.document, "Doctors.rpt");
    ASSERT_EQ(job.files.size(), 1);
    EXPECT_TRUE(allTexts(job.pages).contains("Dr. Zafar"));

    // A report file that is not there: the viewer keeps its list and the user is told.
    const QStringList before = allTexts(viewer(f)->pages());
    f->ShwRpt("NoSuchDoctors.rpt");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.contains("NoSuchDoctors.rpt"));
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(allTexts(viewer(f)->pages()), before);
}

struct FileReport {
    const char* form;
    const char* control;
    const char* caption;
    const char* windowTitle;
    QStringList listed;      // in their order
    QStringList notListed;
    const char* count;
};

class FileReports : public MasterReports, public ::testing::WithParamInterface<FileReport> {};

TEST_P(FileReports, ReadTheirOwnRowsIntoAMaximisedPreviewAndPrint) {
    const FileReport& r = GetParam();
    auto* f = qobject_cast<ui::FirstGenForm*>(ui::FormRegistry::open(r.form));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), r.caption);
    EXPECT_EQ(text(f, "txtFomCaption"), r.caption);
    EXPECT_EQ(text(f, "AMButton1"), "...................Show Report...................");
    auto* control = f->findChild<masters::ReportControl*>(r.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->previewWindow(), nullptr) << "only the panel until Show Report";

    click(f, "AMButton1");
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
    report::ViewerDialog* preview = control->previewWindow();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), r.windowTitle);
    EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
    const QStringList texts = allTexts(preview->viewer()->pages());
    int at = -1;
    for (const QString& t : r.listed) {
        const int i = texts.indexOf(t);
        EXPECT_GT(i, at) << t.toStdString();
        at = i;
    }
    for (const QString& t : r.notListed) EXPECT_FALSE(texts.contains(t)) << t.toStdString();
    EXPECT_EQ(named(preview->viewer()->pages(), "RecordCount"), r.count);

    const report::PrintJob job = print(preview->viewer());
    EXPECT_EQ(job.title, r.windowTitle);
    ASSERT_EQ(job.files.size(), 1);
    EXPECT_EQ(allTexts(job.pages), texts);

    // A report file that is not there, a refused logon and a selection formula: the message under
    // the program's title, and the preview as it was.
    const QString password = settings::site().password;
    struct Failure {
        const char* what;
        QString file, formula, expect;
        QString badPassword;
    };
    const Failure failures[] = {
        {"no such report", "Gone.rpt", "", "Gone.rpt", ""},
        {"refused logon", QString::fromLatin1(r.form) == "Rpt_PatientsList" ? "Patients.rpt" : "MarketingAreas.rpt", "",
         "Access denied", "wrong-password"},
        {"a formula", "Patients.rpt", "{P_Sex} = 'Male'", "selection formula", ""},
    };
    for (const Failure& x : failures) {
        SCOPED_TRACE(x.what);
        ui::script::clear();
        if (!x.badPassword.isEmpty()) {
            settings::Site s = settings::site();
            s.password = x.badPassword;
            settings::setSite(s);
        }
        if (auto* m = qobject_cast<MasterListReport*>(f)) m->ShwRpt(x.file, x.formula, "x");
        settings::Site s = settings::site();
        s.password = password;
        settings::setSite(s);
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_TRUE(ui::script::shown()[0].text.contains(x.expect, Qt::CaseInsensitive))
            << ui::script::shown()[0].text.toStdString();
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        EXPECT_EQ(preview->windowTitle(), r.windowTitle);
        EXPECT_EQ(allTexts(preview->viewer()->pages()), texts);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FileReports,
    ::testing::Values(FileReport{"Rpt_MarketingAreas", "Marea", "Marketing Areas", "Marketing Areas",
                                 {"Marketing Areas", "Gulberg", "Model Town"}, {"Closed Area"}, "2"},
                      FileReport{"Rpt_PatientsList", "Patients", "Patient's Report", "List of Patients",
                                 {"List of Patients", "OPD-0", "Ali Raza", "Male", "34 Years", "03/07/2017", "OPD-1",
                                  "Sana Mir", "8 Months"},
                                 {},
                                 "2"}));

TEST_F(MasterReports, SwitchingBackReMaximisesWithoutRunningTheListAgain) {
    QMdiArea area;
    area.resize(1100, 800);
    area.show();
    ui::FormRegistry::setMdiArea(&area);
    auto* services = open<MasterListReport>("Rpt_Service");
    ASSERT_NE(services, nullptr);
    QApplication::processEvents();
    ASSERT_NE(services->mdiWindow(), nullptr);
    EXPECT_TRUE(services->mdiWindow()->isMaximized());
    pick(services, "CmbSrvType", "DENTAL");
    const QStringList shown = allTexts(viewer(services)->pages());

    core::MainConn.Execute("insert into b_service (S_ID, S_Name, S_charges, SrvType, Dsable) values "
                           "(1005, 'Root Canal', 4000, 'DENTAL', 0)");
    auto* doctors = open<MasterListReport>("Rpt_Doctors");
    QApplication::processEvents();
    ASSERT_NE(doctors, nullptr);
    EXPECT_TRUE(doctors->mdiWindow()->isMaximized());

    EXPECT_EQ(ui::FormRegistry::open("Rpt_Service"), services);
    QApplication::processEvents();
    EXPECT_TRUE(services->mdiWindow()->isMaximized());
    EXPECT_EQ(allTexts(viewer(services)->pages()), shown) << "the list is not run again";
    EXPECT_EQ(text(services, "CmbSrvType"), "DENTAL") << "the picked type stays";
    ui::FormRegistry::closeAll();
    QApplication::processEvents();
    ui::FormRegistry::setMdiArea(nullptr);
}

}  // namespace
