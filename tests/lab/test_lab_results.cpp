// The results report (rpt_Lab_Results) and the count report (rpt_LabCount) through their forms
// against the real server: the rows handed to the documents and their titles for each date basis,
// result state, filter and layout; the count's two modes and the mode kept after the results report
// opened it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <set>

#include "lab/reports/LabCountReport.h"
#include "lab/reports/LabListStore.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

void register_lab_forms();
void register_reports_forms();

using namespace ui::drive;
using labfx::sideExec;

namespace {

const QStringList kTables{"b_service", "b_servicetype", "lab_grptst", "login", "str_clients", "lab_Parameters",
                          "LAB_SAMPLES", "lab_reportsmain", "Lab_ReportDetail", "vouchermaster", "voucherdetail",
                          "patient_information", "ErrorLog"};

void loadMasters() {
    testdb::truncate(kTables);
    sideExec("INSERT INTO b_service (S_ID, S_Name, SrvType, TestGroup, Dsable) VALUES "
             "(1,'CBC','LABORATORY','Haematology',0),(2,'LFT','LABORATORY','Chemistry',0),"
             "(3,'Urine C/E','LABORATORY','Pathology',0),(4,'Misc','GENERAL','',0),"
             "(10,'ECG','CARDIOLOGY','Cardiology',0),(11,'ECG','CARDIOLOGY','Other',0),"
             "(12,'TSH','SENT OUT LABORATORY','Chemistry',0)");
    sideExec("INSERT INTO b_servicetype (St_Id, St_Name, Dsable) VALUES (1,'LABORATORY',0),"
             "(2,'SENT OUT LABORATORY ',0),(3,'SENT OUT LABORATORY',0),(4,'CARDIOLOGY',0),(5,'OLD',1)");
    sideExec("INSERT INTO lab_grptst (GroupType, ItemType) VALUES ('Test Group','Haematology'),"
             "('Test Group','Chemistry'),('Sample Group','Blood')");
    sideExec("INSERT INTO login (Logid, LoginName) VALUES (1,'labtech'),(2,'drx')");
    sideExec("INSERT INTO str_clients (SrNo, CName, ClntType, Dsable) VALUES (1,'Medical Ward','Dept',0),"
             "(2,'Surgical Ward','Dept',0),(3,'Old Ward','Dept',1),(4,'Main Store','Supplier',0)");
    sideExec("INSERT INTO lab_Parameters (TestID, Service, PARTICULARS, Priority, PriorityHead) VALUES "
             "(1,'CBC','Hb',2,1),(2,'CBC','WBC',1,1),(3,'CBC','Platelets',1,0),(4,'LFT','Bilirubin',1,0),"
             "(5,'CBC','ESR',3,1)");
}

void sample(int labNo, const QString& test, const QString& ward, const QString& when) {
    sideExec("INSERT INTO LAB_SAMPLES (LabNo, BILLNO, Testd, Eby, Edate, sWard, AGE, sex) "
             "VALUES (?,1,?,'labtech',?,?,'34 Years','Female')",
             {labNo, test, when, ward});
}
// A report header and its lines: TestID, particular, result.
struct ResultLine {
    int testId;
    QString particular, result;
    int priority;
};
void report(int id, int labNo, const QString& test, const QString& by, const QString& when,
            const QList<ResultLine>& lines) {
    sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, Patid, PatInfo, Eby, Edate) "
             "VALUES (?,?,1,41,'Amina Bibi',?,?)",
             {id, labNo, by, when});
    for (const ResultLine& l : lines)
        sideExec("INSERT INTO Lab_ReportDetail (ReportID, Test, ServceName, LabNoLD, TestID, Particular, Results, "
                 "Male, Priority) VALUES (?,?,?,?,?,?,?,'ref',?)",
                 {id, test, test, labNo, l.testId, l.particular, l.result, l.priority});
}

// 501: CBC resulted on 4 May by labtech (ESR left empty), LFT pending; 502 (23:59 on 4 May, surgical):
// CBC resulted by drx at midnight after 4 May, Urine pending. The voucher lines of 501: LFT first, not
// approved, then CBC approved.
void loadResults() {
    sample(501, "CBC", "Medical Ward", "2017-05-03 10:00:00");
    sample(501, "LFT", "Medical Ward", "2017-05-03 10:00:00");
    sample(502, "CBC", "Surgical Ward", "2017-05-04 23:59:00");
    sample(502, "Urine C/E", "Surgical Ward", "2017-05-04 23:59:00");
    report(1, 501, "CBC", "labtech", "2017-05-04 09:00:00",
           {{1, "Hb", "14", 2}, {2, "WBC", "7000", 1}, {3, "Platelets", "250", 1}, {5, "ESR", "", 3}});
    report(2, 502, "CBC", "drx", "2017-05-05 00:00:00", {{1, "Hb", "12", 2}});
    sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, SrvType, LabNo, ApprBy, ApprDate) VALUES "
             "(1,1,'LFT','LABORATORY',501,NULL,NULL),(1,2,'CBC','LABORATORY',501,'consultant','2017-05-04 12:00:00')");
}

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const report::Document* shown(QWidget* f) { return need<report::ReportViewer>(f, "CRViewer1")->reportSource(); }

QString value(const report::Row& r, const char* c) { return r[c].isNull() ? QString("-") : r[c].toString(); }

// "labNo|test|particular|approver" per row, sorted.
QStringList resultRows(const report::Document& d) {
    QStringList out;
    for (int i = 0; i < d.data().size(); ++i) {
        const report::Row r(&d.data(), i);
        out << value(r, "LabNo") + "|" + value(r, "Testd") + "|" + value(r, "Particular") + "|" + value(r, "ApprBY");
    }
    out.sort();
    return out;
}

class LabResultsTest : public labfx::LabTest {
protected:
    static void SetUpTestSuite() {
        register_lab_forms();
        register_reports_forms();
    }
    void SetUp() override {
        LabTest::SetUp();
        loadMasters();
        LabCountReport::setReportFrom(QString());  // as at the program's start
        ui::script::enable();
    }
    void TearDown() override {
        LabTest::TearDown();
        settle();
    }
};

struct ResultCase {
    const char* name;
    const char* basis;
    const char* state;
    bool detail, inLine;
    const char* login;
    const char* test;
    const char* ward;
    const char* group;
    const char* to;
    QStringList rows;
    QString titleTail;  // after the date line
};

TEST_F(LabResultsTest, ResultsListByBasisStateFilterAndLayout) {
    loadResults();
    const QString cbc501[] = {"501|CBC|Hb|consultant", "501|CBC|Platelets|consultant", "501|CBC|WBC|consultant"};
    const ResultCase cases[] = {
        {"resulted runs on the result date", "optSearchSampleDate", "optResultDone", true, false, "", "", "", "",
         "2017-05-04", {cbc501[0], cbc501[1], cbc501[2]}, " --> Resulted\r\n"},
        {"the to day's midnight is the next day", "optSearchRsDate", "optResultDone", true, false, "", "", "", "",
         "2017-05-05", {cbc501[0], cbc501[1], cbc501[2], "502|CBC|Hb|-"}, " --> Resulted\r\n"},
        {"pending on the result date: none", "optSearchRsDate", "optResultPending", true, false, "", "", "", "",
         "2017-05-05", {}, " --> Result Pending\r\n"},
        {"every sample, detail", "optSearchSampleDate", "optSampleAllDonePending", true, false, "", "", "", "",
         "2017-05-04", {cbc501[0], cbc501[1], cbc501[2], "501|LFT|-|-", "502|CBC|Hb|-", "502|Urine C/E|-|-"}, ""},
        {"pending samples, detail", "optSearchSampleDate", "optResultPending", true, false, "", "", "", "",
         "2017-05-04", {"501|LFT|-|-", "502|Urine C/E|-|-"}, " --> Result Pending\r\n"},
        {"summary", "optSearchSampleDate", "optSampleAllDonePending", false, false, "", "", "", "", "2017-05-04",
         {"501|CBC||consultant", "501|LFT||-", "502|CBC||-", "502|Urine C/E||-"}, ""},
        {"pending samples, summary", "optSearchSampleDate", "optResultPending", false, false, "", "", "", "",
         "2017-05-04", {"501|LFT||-", "502|Urine C/E||-"}, " --> Result Pending\r\n"},
        {"inline, pending listed", "optSearchSampleDate", "optSampleAllDonePending", false, true, "", "", "", "",
         "2017-05-04", {"501|CBC|Hb|consultant", "501|LFT|-|-", "502|CBC|Hb|-", "502|Urine C/E|-|-"}, ""},
        {"the login's reports only", "optSearchSampleDate", "optSampleAllDonePending", true, false, "DRX", "", "",
         "", "2017-05-04", {"502|CBC|Hb|-"}, " --> DRX\r\n"},
        {"a test of the sample", "optSearchSampleDate", "optSampleAllDonePending", true, false, "", "LFT", "", "",
         "2017-05-04", {"501|LFT|-|-"}, " --> LFT\r\n"},
        {"a ward of the sample", "optSearchSampleDate", "optSampleAllDonePending", true, false, "", "",
         "SURGICAL WARD", "", "2017-05-04", {"502|CBC|Hb|-", "502|Urine C/E|-|-"}, " --> SURGICAL WARD\r\n"},
        {"a group: reported samples only", "optSearchSampleDate", "optSampleAllDonePending", true, false, "", "", "",
         "HAEMATOLOGY", "2017-05-04", {cbc501[0], cbc501[1], cbc501[2], "502|CBC|Hb|-"}, " --> HAEMATOLOGY\r\n"},
        {"all together", "optSearchSampleDate", "optResultDone", true, false, "LABTECH", "CBC", "MEDICAL WARD",
         "HAEMATOLOGY", "2017-05-05", {cbc501[0], cbc501[1], cbc501[2]},
         " --> LABTECH\r\n --> CBC\r\n --> MEDICAL WARD\r\n --> HAEMATOLOGY\r\n --> Resulted\r\n"},
    };
    QWidget* f = ui::FormRegistry::open("rpt_Lab_Results");
    EXPECT_EQ(f->windowTitle(), "Item Ledger");
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        click(f, "AMButton(0)");
        type(f, "DtpFrom", "2017-05-01");
        type(f, "DtpTo", c.to);
        click(f, c.basis);
        click(f, c.state);
        tick(f, "chkShowTestInLine", c.detail);
        tick(f, "chkResultInLine", c.inLine);
        if (c.inLine) tick(f, "chkShowTestInLine", false);  // the search ticks it again
        if (*c.login) pick(f, "CmbLogin", c.login);
        if (*c.test) pick(f, "cmbService", c.test);
        if (*c.ward) pick(f, "CmbWards", c.ward);
        if (*c.group) pick(f, "CmbTestGroup", c.group);
        click(f, "AMButton(1)");
        ASSERT_NE(shown(f), nullptr);
        QStringList want = c.rows;
        want.sort();
        EXPECT_EQ(resultRows(*shown(f)), want);
        const bool byResult = QString(c.basis) == "optSearchRsDate" || QString(c.state) == "optResultDone";
        EXPECT_EQ(checked(f, "optSearchRsDate"), byResult);
        EXPECT_EQ(shown(f)->title(), QString(byResult ? "Report Voucher From " : "Report Sampled From ") +
                                         "01-May-17 To " + QLocale::c().toString(QDate::fromString(c.to, Qt::ISODate),
                                                                                 "dd-MMM-yy") +
                                         "\r\n" + c.titleTail);
        const char* doc = c.inLine ? "cr_Lab_ResultInLine" : c.detail ? "cr_Lab_ResultsDetail" : "cr_Lab_Results";
        EXPECT_EQ(shown(f)->name(), doc);
        EXPECT_EQ(checked(f, "chkShowTestInLine"), c.detail || c.inLine);
    }
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
}

TEST_F(LabResultsTest, InlineJoinsResultsInHeadAndPriorityOrderByNumberAndWhole) {
    loadResults();
    // 400 lines of one test: far beyond the server's default concatenation limit.
    QList<ResultLine> many;
    for (int i = 0; i < 400; ++i) many << ResultLine{1, QString("Line %1").arg(i, 3, 10, QChar('0')), "value", i};
    sample(499, "CBC", "Medical Ward", "2017-05-02 10:00:00");
    report(3, 499, "CBC", "labtech", "2017-05-02 11:00:00", many);

    QWidget* f = ui::FormRegistry::open("rpt_Lab_Results");
    type(f, "DtpFrom", "2017-05-01");
    type(f, "DtpTo", "2017-05-04");
    click(f, "optSampleAllDonePending");
    click(f, "chkResultInLine");
    EXPECT_TRUE(checked(f, "chkShowTestInLine")) << "the inline tick ticks the detail";
    click(f, "AMButton(1)");
    const report::RowSet& rs = shown(f)->data();
    QStringList numbers;
    QString cbc501, long499;
    for (int i = 0; i < rs.size(); ++i) {
        const report::Row r(&rs, i);
        numbers << r["LabNo"].toString();
        if (r["LabNo"].toInt() == 501 && r["Testd"] == "CBC") cbc501 = r["ResultsLine"].toString();
        if (r["LabNo"].toInt() == 499) long499 = r["ResultsLine"].toString();
    }
    EXPECT_EQ(numbers, QStringList({"499", "501", "501", "502", "502"}));
    EXPECT_EQ(cbc501, "Platelets  : 250, WBC  : 7000, Hb  : 14");
    const QStringList parts = long499.split(", ");
    ASSERT_EQ(parts.size(), 400);
    EXPECT_EQ(parts.last(), "Line 399  : value");
}

TEST_F(LabResultsTest, ResultsClearFillsTheListsAndTheTestListsEmptyEntryDropsTheFilter) {
    loadResults();
    QWidget* f = ui::FormRegistry::open("rpt_Lab_Results");
    EXPECT_EQ(items(f, "CmbWards"), QStringList({"MEDICAL WARD", "SURGICAL WARD"}));
    EXPECT_EQ(items(f, "CmbTestGroup"), QStringList({"HAEMATOLOGY", "CHEMISTRY"}));
    EXPECT_EQ(items(f, "cmbService"), QStringList({"CBC", "LFT", "URINE C/E", "TSH", ""}));
    EXPECT_TRUE(checked(f, "optResultDone"));
    EXPECT_TRUE(checked(f, "optSearchSampleDate"));
    EXPECT_TRUE(checked(f, "chkShowTestInLine"));
    EXPECT_FALSE(checked(f, "chkResultInLine"));
    type(f, "DtpFrom", "2017-05-01");
    type(f, "DtpTo", "2017-05-04");
    click(f, "optSampleAllDonePending");
    pick(f, "cmbService", "LFT");
    pick(f, "cmbService", "");
    click(f, "AMButton(1)");
    EXPECT_EQ(shown(f)->data().size(), 6);
    EXPECT_EQ(shown(f)->title(), "Report Sampled From 01-May-17 To 04-May-17\r\n");
    type(f, "DtpFrom", "2017-05-05");
    click(f, "AMButton(1)");
    EXPECT_EQ(shown(f)->data().size(), 0) << "a from date after the to date";
}

// ---- the count ----

void loadVouchers() {
    sideExec("INSERT INTO vouchermaster (T_SrNo, T_PRegNo, T_Date) VALUES (1,'OPD-41','2017-05-02 09:00:00'),"
             "(2,'OPD-42','2017-05-04 23:59:00'),(3,'OPD-42','2017-05-05 00:00:00')");
    sideExec("INSERT INTO voucherdetail (Vocher_Mianid, SrNo, Srvice, SrvType, Amount, Disc) VALUES "
             "(1,1,'CBC','LABORATORY',500,50),(1,2,'LFT','LABORATORY',400,0),(1,3,'ECG','CARDIOLOGY',300,0),"
             "(1,4,'Misc',NULL,100,0),(2,1,'CBC','LABORATORY',500,0),(2,2,'ECG','CARDIOLOGY',300,0),"
             "(3,1,'CBC','LABORATORY',500,0)");
}

// "service|count|type|group|amount" per row, sorted.
QStringList countRows(const report::Document& d) {
    QStringList out;
    for (int i = 0; i < d.data().size(); ++i) {
        const report::Row r(&d.data(), i);
        out << r["Srvice"].toString() + "|" + r["Total"].toString() + "|" + r["SrvType"].toString() + "|" +
                   r["TestGroup"].toString() + "|" + QString::number(r["Amount"].toDouble());
    }
    out.sort();
    return out;
}

TEST_F(LabResultsTest, CountInTheGeneralMode) {
    loadVouchers();
    QWidget* f = ui::FormRegistry::open("rpt_LabCount");
    EXPECT_EQ(f->windowTitle(), "Lab Count Report");
    EXPECT_EQ(items(f, "CmbSrvType"),
              QStringList({"LABORATORY", "SENT OUT LABORATORY ", "SENT OUT LABORATORY", "CARDIOLOGY"}));
    struct Case {
        const char* name;
        const char* history;
        const char* type;
        const char* service;
        QStringList rows;
        const char* titleTail;
    };
    const Case cases[] = {
        {"every typed line, a name held twice counted once", "", "", "",
         {"CBC|2|LABORATORY|Haematology|950", "ECG|2|CARDIOLOGY|Cardiology|600", "LFT|1|LABORATORY|Chemistry|400"},
         ""},
        {"the history number", "42", "", "",
         {"CBC|1|LABORATORY|Haematology|500", "ECG|1|CARDIOLOGY|Cardiology|300"}, " History No 42"},
        {"a type", "", "CARDIOLOGY", "", {"ECG|2|CARDIOLOGY|Cardiology|600"}, " Type CARDIOLOGY"},
        {"a service of the type", "", "LABORATORY", "LFT", {"LFT|1|LABORATORY|Chemistry|400"},
         " Service LFT Type LABORATORY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(f, "AMButton2");
        type(f, "D1", "2017-05-01");
        type(f, "D2", "2017-05-04");
        type(f, "txtHistoryNo", c.history);
        if (*c.type) pick(f, "CmbSrvType", c.type);
        if (*c.service) pick(f, "cmbService", c.service);
        click(f, "AMButton1");
        ASSERT_NE(shown(f), nullptr);
        EXPECT_EQ(countRows(*shown(f)), c.rows);
        EXPECT_EQ(shown(f)->title(), QString("Lab Count From 01-May-2017 to 04-May-2017") + c.titleTail);
    }
    pick(f, "CmbSrvType", "LABORATORY");
    EXPECT_EQ(items(f, "cmbService"), QStringList({"CBC", "LFT", "URINE C/E"}));
    EXPECT_TRUE(ui::script::texts().isEmpty());
}

TEST_F(LabResultsTest, CountInTheLabModeStaysAfterTheResultsReportOpenedIt) {
    loadVouchers();
    QWidget* results = ui::FormRegistry::open("rpt_Lab_Results");
    click(results, "AMButton(3)");
    QWidget* f = ui::FormRegistry::instance("rpt_LabCount");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->property("ReportFrom").toString(), "Lab");
    EXPECT_EQ(items(f, "CmbSrvType"), QStringList({"LABORATORY", "SENT OUT LABORATORY ", "SENT OUT LABORATORY"}));
    type(f, "D1", "2017-05-01");
    type(f, "D2", "2017-05-04");
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Service Type"}));
    EXPECT_EQ(shown(f), nullptr) << "nothing shown";
    pick(f, "CmbSrvType", "LABORATORY");
    click(f, "AMButton1");
    EXPECT_EQ(countRows(*shown(f)), QStringList({"CBC|2|LABORATORY|Haematology|0", "LFT|1|LABORATORY|Chemistry|0"}));
    EXPECT_EQ(shown(f)->title(), "Lab Count From 01-May-2017 to 04-May-2017 Type LABORATORY ( Performed + Pending ) ");

    // Closed and opened again as the voucher reports open it: still the laboratory mode.
    click(f, "AMButton");
    settle();
    ui::FormRegistry::closeAll();
    settle();
    QWidget* again = ui::FormRegistry::open("rpt_LabCount");
    EXPECT_EQ(items(again, "CmbSrvType"),
              QStringList({"LABORATORY", "SENT OUT LABORATORY ", "SENT OUT LABORATORY"}));
}

}  // namespace
