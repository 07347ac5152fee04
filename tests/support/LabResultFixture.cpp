#include "tests/support/LabResultFixture.h"

#include <QApplication>

#include "core/startup/Session.h"
#include "platform/report/Report.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/TestDb.h"

void register_lab_forms();
void register_reports_forms();

namespace labfx {

void loadResultMasters() {
    loadSampleMasters();
    emptyTables({"lab_grptst", "lab_parameters_ref", "lab_reportsmain", "lab_reportdetail"});
    sideExec("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, SampleReq, TestGroup, SubGroup, Dsable, MicroTest) "
             "VALUES (50, 'Urine Culture', 900, 'LABORATORY', 'Urine', 'Microbiology', 'Routine', 0, 1)");
    sideExec("UPDATE b_service SET TestGroup = 'Haematology' WHERE S_Name = 'CBC'");
    sideExec("UPDATE b_service SET TestGroup = 'Biochemistry', MicroTest = NULL WHERE S_Name = 'LFT'");
    sideExec("UPDATE b_service SET TestGroup = 'Microbiology' WHERE S_Name = 'Urine C/E'");
    sideExec("INSERT INTO lab_grptst (GroupType, ItemType) VALUES ('Test Group','Haematology'),"
             "('Test Group','Biochemistry'),('Test Sub Group','Routine'),('Test Group','Microbiology')");
    sideExec("INSERT INTO patient_information (P_ID, P_RegID, P_Name, WSD, P_Sof, P_Age, P_AgeCal, P_Sex) "
             "VALUES (?, ?, ?, 'S/O', 'Khan', 8, 'Years', 'Male')",
             {kBoyId, kBoyRegId, kBoyName});
    // CBC: head priorities 0 (Group), 1 (Blood Count), 2 (Differential); a NULL priority sorts as 0;
    // an empty and a one-blank name are no lines; "-" and a disabled line are.
    sideExec("INSERT INTO lab_Parameters (TestID, Service, SericeID, PARTICULARS, Results, UNITS, ComboID, PartHead, "
             "PriorityHead, PartHeadNo, Heading, HeadingNo, Priority, SUPERSCRIPT, Children, HPerCalc, dsable) VALUES "
             "(10,'CBC',1,'Haemoglobin','14','g/dl',0,'Blood Count',1,1,' Red cells ',2,2,'3','11 - 14',0,0),"
             "(11,'CBC',1,'WBC',NULL,'cells/cmm',0,'Blood Count',1,1,NULL,NULL,1,'0',NULL,1,0),"
             "(12,'CBC',1,'Neutrophils','0','%',0,'Differential',2,2,'',0,NULL,'0',NULL,1,0),"
             "(13,'CBC',1,'Lymphocytes',NULL,'%',0,'Differential',2,2,'',0,1,'0',NULL,NULL,0),"
             "(14,'CBC',1,'',NULL,NULL,0,'Differential',2,2,'',0,4,'0',NULL,0,0),"
             "(15,'CBC',1,' ',NULL,NULL,0,'Differential',2,2,'',0,5,'0',NULL,0,0),"
             "(16,'CBC',1,'-',NULL,NULL,0,'Differential',2,2,'',0,3,'0',NULL,0,0),"
             "(17,'CBC',1,'Platelets',NULL,'/cmm',0,'Blood Count',1,1,'',0,3,'0',NULL,0,1),"
             "(18,'CBC',1,'Blood Group',NULL,NULL,1,'Group',NULL,0,'',0,1,'0',NULL,0,0),"
             "(20,'Urine C/E',3,'Colour',NULL,NULL,5,'Physical',1,1,'',0,1,'0',NULL,0,0),"
             "(30,'LFT',2,'Bilirubin',NULL,'mg/dl',0,'-',1,1,'',0,1,'0',NULL,0,0)");
    // Ranges by parameter, test and sex, in age bands: the woman (34 years) takes the adult band of
    // Haemoglobin, the boy (8 years) the band in years of Neutrophils over the one in months, and the
    // first stored of two Platelet bands that do not hold his age.
    sideExec("INSERT INTO lab_parameters_ref (Par, Test, Sex, AFrm, ATo, AgeIn, ValL, ValH, dsable) VALUES "
             "('Haemoglobin','CBC','Female','0','12','Year','11','14',0),"
             "('Haemoglobin','CBC','Female','12','900','Year','12','15',0),"
             "('Haemoglobin','CBC','Male','0','900','Year','13','17',0),"
             "('WBC','CBC','Female','0','900','Year','4000','11000',0),"
             "('Neutrophils','CBC','Female','0','900','Year','0','0',0),"
             "('Lymphocytes','CBC','Female','0','900','Year','Negative','',0),"
             "('Platelets','CBC','Female','0','900','Year','150','450',0),"
             "('Platelets','CBC','Male','20','40','Year','1','2',0),"
             "('Platelets','CBC','Male','40','60','Year','3','4',0),"
             "('Neutrophils','CBC','Male','0','24','Month','10','20',0),"
             "('Neutrophils','CBC','Male','2','900','Year','40','70',0),"
             "('Bilirubin','LFT','Female','0','900','Year','0','1.2',0),"
             "('Haemoglobin','LFT','Female','0','900','Year','1','2',0)");
}

QDateTime earlierSaved(int report) {
    const int month = report == 11 ? 1 : report == 13 ? 2 : report == 14 ? 3 : 12;
    return QDateTime(QDate(report == 16 ? 2016 : 2017, month, report == 16 ? 1 : 10), QTime(9, 0));
}

void loadEarlierReports() {
    for (int labNo : {1, 2, 3})
        sideExec("INSERT INTO LAB_SAMPLES (LabNo, BillNo, Testd, Edate, sWard) VALUES (?, ?, 'CBC', ?, 'MEDICAL WARD')",
                 {labNo, 900 + labNo, earlierSaved(labNo == 1 ? 11 : labNo == 2 ? 13 : 14)});
    const struct {
        int report, labNo, patient;
        const char* test;
    } reports[] = {{11, 1, kPatientId, "CBC"}, {13, 2, kPatientId, "CBC"}, {14, 3, kPatientId, "CBC"},
                   {15, 3, kPatientId, "LFT"}, {16, 7, kPatientId, "CBC"}, {17, 2, kBoyId, "CBC"}};
    for (const auto& r : reports) {
        const QDateTime saved = r.report == 15 ? earlierSaved(14) : r.report == 17 ? earlierSaved(13) : earlierSaved(r.report);
        sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, InOutDoor, Patid, PatInfo, Eby, Edate, Status, "
                 "TestLM) VALUES (?, ?, ?, 'outdoor', ?, 'earlier', 'labtech', ?, 'Post', ?)",
                 {r.report, r.labNo, 900 + r.labNo, r.patient, saved, r.test});
    }
    // A culture's header names no test.
    sideExec("INSERT INTO lab_reportsmain (ReportID, LabNo, BillNo, InOutDoor, Patid, PatInfo, Eby, Edate, Status) "
             "VALUES (18, 2, 902, 'outdoor', ?, 'earlier', 'labtech', ?, 'Post')",
             {kPatientId, earlierSaved(18)});
    for (const EarlierLine& l : kEarlierLines)
        sideExec("INSERT INTO lab_reportdetail (ReportID, Test, ServceName, Service, Particular, Results) "
                 "SELECT ReportID, IFNULL(TestLM, 'Urine Culture'), IFNULL(TestLM, 'Urine Culture'), "
                 "IFNULL(TestLM, 'Urine Culture'), ?, ? FROM lab_reportsmain WHERE ReportID = ?",
                 {l.particular, l.results, l.report});
}

void giveToBoy(qint64 token) {
    sideExec("UPDATE vouchermaster SET T_PRegNo = ? WHERE T_SrNo = ?", {kBoyRegId, token});
}

void ResultTest::SetUp() {
    static const bool registered = [] {
        register_lab_forms();
        register_reports_forms();
        return true;
    }();
    (void)registered;
    LabTest::SetUp();
    loadResultMasters();
    core::session().YearOpen = 1;
    core::session().CurFYear = "2017-2018";
    ASSERT_TRUE(spool_.isValid());
    report::setPrintTarget({report::PrintTarget::Folder, spool_.path(), {}});
}

void ResultTest::TearDown() {
    LabTest::TearDown();
    QApplication::processEvents();
    report::setPrintTarget({});
}

int ResultTest::takeSamples(qint64 token, const QStringList& tests, const QString& ward) {
    using namespace ui::drive;
    QWidget* f = ui::FormRegistry::open("frmSampleTaking");
    EXPECT_NE(f, nullptr);
    f->show();
    type(f, "txtBillNo", QString::number(token));
    pressEnter(f, "txtBillNo");
    ui::FlexGrid* g = grid(f, "FGrid");
    for (int r = 1; r < g->Rows(); ++r)
        if (!tests.contains(g->TextMatrix(r, 1)) && g->CellChecked(r, 3) && g->CellBackColor(r, 3) != QColor(192, 255, 192))
            clickCell(g, r, 3);
    pick(f, "CmbWards", ward);
    const auto before = ui::script::shown().size();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::shown().size(), before + 1);
    const QString notice = ui::script::shown().back().text;
    static_cast<ui::FormBase*>(f)->Unload();
    QApplication::processEvents();
    ui::script::clear();
    return notice.section('\n', 0, 0).toInt();
}

QStringList said() {
    QStringList out;
    for (const ui::ShownMessage& m : ui::script::shown())
        out << m.title + "|" + QString::number(m.icon()) + "|" + m.text;
    return out;
}

void EntryTest::openLabNo(int labNo) {
    using namespace ui::drive;
    type(form_, "txtLabNo", QString::number(labNo));
    pressEnter(form_, "txtLabNo");
}

QStringList EntryTest::column(const char* gridName, int col) const {
    using namespace ui::drive;
    QStringList out;
    for (int r = 1; r < rows(form_, gridName); ++r) out << cell(form_, gridName, r, col);
    return out;
}

void EntryTest::openTest(const QString& service) {
    using namespace ui::drive;
    constexpr int kBillService = 2;
    const int row = int(column("FgridBill", kBillService).indexOf(service)) + 1;
    ASSERT_GT(row, 0) << service.toStdString();
    dblClickRow(form_, "FgridBill", row);
}

}  // namespace labfx
