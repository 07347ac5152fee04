// Named objects: hidden and shown by name, texts set by name, and the state kept on the one
// instance of a document from print to print; sections switched by name; the document registry.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/report/Support.h"

using namespace report;

namespace {

// A voucher slip with the six switchable objects of the shared voucher document.
std::unique_ptr<Document> voucherSlip() {
    auto doc = std::make_unique<Document>("crVouchers");
    doc->page().size = QPageSize(QSizeF(80, 140), QPageSize::Millimeter, "slip");
    doc->page().margins = QMarginsF(4, 4, 4, 4);
    Band& rh = doc->reportHeader().setHeight(24);
    rh.addText(0, 0, 72, 6, "NORVEX HOSPITAL").setBold().setAlign(Qt::AlignHCenter);
    rh.addText(0, 6, 72, 5, "Customer Copy").setName("FirstCopyCaption");
    rh.addText(0, 6, 72, 5, "Office Copy").setName("SecondCopyCaption");
    rh.addText(0, 11, 72, 5, "Power user").setName("PowerUserObject");
    rh.addText(0, 11, 72, 5, "FREE CAMP").setName("CampObject");
    rh.addText(0, 16, 36, 5, "A").setName("HiddenObjectA");
    rh.addText(36, 16, 36, 5, "B").setName("HiddenObjectB");
    doc->detail().addField(0, 0, 50, 5, "Srvice");
    doc->detail().addField(50, 0, 22, 5, "Amount").setFormat("0.00").setAlign(Qt::AlignRight);
    doc->setDataSource(rtest::rows({"Srvice", "Amount"}, {{"Consultation", 300}}));
    return doc;
}

void slip(Document& doc, bool firstCopy) {
    doc.setSuppress("FirstCopyCaption", !firstCopy);
    doc.setSuppress("SecondCopyCaption", firstCopy);
    doc.setSuppress("HiddenObjectA", true);
    doc.setSuppress("HiddenObjectB", true);
}

class SpoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        setPrintTarget({PrintTarget::Folder, dir_.filePath("spool"), {}});
        clearPrintLog();
    }
    void TearDown() override { setPrintTarget({}); }
    QTemporaryDir dir_;
};

TEST_F(SpoolTest, TwoSlipsOfOneInstanceShowTheirOwnCaptions) {
    registerDocument("crVouchers", voucherSlip);
    resetSharedDocuments();
    Document& doc = sharedDocument("crVouchers");
    doc.setSuppress("PowerUserObject", true);
    doc.setSuppress("CampObject", false);
    slip(doc, true);
    printOut(doc);
    slip(doc, false);
    printOut(doc);

    const QList<PrintJob> jobs = printLog();
    ASSERT_EQ(jobs.size(), 2);
    const QStringList first = jobs[0].pages.at(0).texts();
    const QStringList second = jobs[1].pages.at(0).texts();
    EXPECT_EQ(first, QStringList({"NORVEX HOSPITAL", "Customer Copy", "FREE CAMP", "Consultation", "300.00"}));
    EXPECT_EQ(second, QStringList({"NORVEX HOSPITAL", "Office Copy", "FREE CAMP", "Consultation", "300.00"}));
    EXPECT_EQ(jobs[0].files.size(), 1);
    EXPECT_EQ(jobs[1].files.size(), 1);

    // A later caller that sets nothing about the camp object still gets it: the state is the
    // instance's, not the caller's.
    Document& again = sharedDocument("\\\\fileserver\\Hospital_Reports\\crVouchers");
    EXPECT_EQ(&again, &doc);
    EXPECT_FALSE(again.suppressed("campobject"));
    again.setSuppress("PowerUserObject", false);
    again.setText("PowerUserObject", "Shown to power users");
    printOut(again);
    EXPECT_TRUE(lastPrint().pages.at(0).hasText("Shown to power users"));
    EXPECT_FALSE(lastPrint().pages.at(0).hasText("Customer Copy"));

    // A fresh instance starts from the design.
    auto fresh = openDocument("crVouchers");
    EXPECT_FALSE(fresh->suppressed("FirstCopyCaption"));
    EXPECT_EQ(fresh->text("PowerUserObject"), "Power user");
}

TEST(Sections, HiddenAndShownByName) {
    Document doc("cr_Lab_ReportMicro");
    doc.pageHeader().setName("PageHeaderSection1").addText(0, 0, 60, 5, "LAB REPORT");
    doc.addBand(Area::PageHeader, "PageHeaderSection2").addText(0, 0, 60, 5, "Department of Microbiology");
    doc.detail().addField(0, 0, 60, 5, "Particular");
    doc.addBand(Area::ReportFooter, "InfectionControl").addText(0, 0, 60, 5, "Infection control advice");
    doc.setDataSource(rtest::rows({"Particular"}, {{"Amikacin"}}));

    struct Case {
        bool showDept;
        QStringList shown;
    };
    const Case cases[] = {
        {true, {"LAB REPORT", "Infection control advice"}},
        {false, {"LAB REPORT", "Department of Microbiology"}},
    };
    for (const Case& c : cases) {
        doc.setSuppress("PageHeaderSection2", c.showDept);
        doc.setSuppress("InfectionControl", !c.showDept);
        const QStringList t = doc.layout().at(0).texts();
        for (const QString& s : c.shown) EXPECT_TRUE(t.contains(s)) << s.toStdString();
        EXPECT_EQ(t.size(), 3);
    }
    // A band hidden only for some rows.
    doc.detail().setSuppressIf([](const Context& ctx) { return ctx.field("Particular").toString().isEmpty(); });
    doc.setDataSource(rtest::rows({"Particular"}, {{"Amikacin"}, {""}, {"Ceftriaxone"}}));
    doc.setSuppress("InfectionControl", true);
    EXPECT_EQ(doc.layout().at(0).texts(), QStringList({"LAB REPORT", "Department of Microbiology", "Amikacin", "Ceftriaxone"}));
}

TEST(Parameters, FormulasReadParametersAndTheTitle) {
    Document doc("Cr_Services");
    doc.setTitle("Service Scroll");
    doc.setParameter("Venue", "Main Campus");
    doc.pageHeader().addFormula(0, 0, 80, 5, [](const Context& c) { return QVariant(c.document().title()); });
    doc.pageHeader().addFormula(0, 5, 80, 5, [](const Context& c) { return c.parameter("venue"); });
    doc.detail().addFormula(0, 0, 80, 5, [](const Context& c) {
        return QVariant(QString("%1. %2").arg(c.recordNumber()).arg(c.field("S_Name").toString()));
    });
    doc.setDataSource(rtest::rows({"S_Name"}, {{"X-Ray"}, {"ECG"}}));
    EXPECT_EQ(doc.layout().at(0).texts(), QStringList({"Service Scroll", "Main Campus", "1. X-Ray", "2. ECG"}));
}

TEST(Registry, NamesAndReportShareFiles) {
    registerDocument("Doctors.rpt", [] { return std::make_unique<Document>("doctors"); });
    registerDocument("Issue.rpt", [] { return std::make_unique<Document>("issue"); });
    registerDocument("Surgical\\Issue.rpt", [] { return std::make_unique<Document>("surgicalIssue"); });
    struct Case {
        const char* path;
        const char* document;
    };
    const Case cases[] = {
        {"Doctors.rpt", "doctors"},
        {"\\\\fileserver\\Hospital_Reports\\DOCTORS.RPT", "doctors"},
        {"\\\\fileserver\\Hospital_Reports\\Issue.rpt", "issue"},
        {"\\\\fileserver\\Hospital_Reports\\Surgical\\Issue.rpt", "surgicalIssue"},
        {"/srv/reports/surgical/issue.rpt", "surgicalIssue"},
    };
    for (const Case& c : cases) EXPECT_EQ(openDocument(c.path)->name(), QString(c.document)) << c.path;
    EXPECT_FALSE(hasDocument("\\\\fileserver\\Hospital_Reports\\MyDoctors.rpt"));  // a tail, not a suffix
    try {
        openDocument("\\\\fileserver\\Hospital_Reports\\Patients.rpt");
        FAIL() << "a report with no document must not open";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), err::NoSuchDocument);
        EXPECT_TRUE(e.description().contains("Patients.rpt"));
    }
    EXPECT_NE(openDocument("Doctors.rpt").get(), openDocument("Doctors.rpt").get());
}

}  // namespace
