// The culture report form against the real server, opened from result entry as its bill grid hands
// a culture test over: its lists and sensitivity clicks, the save with its refusal, its lines and
// its roll-back, the reload of a saved culture, two patients' cultures in a row, view and print, and
// result entry cleared when the form closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/data/Data.h"
#include "lab/reports/LabReport.h"
#include "lab/results/LabReportMicro.h"
#include "lab/results/ResultEntry.h"
#include "platform/report/Report.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FormBase.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabResultFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using labfx::sideExec;
using labfx::settle;

namespace {

constexpr const char* kCulture = "Urine Culture";
enum { BillService = 2, BillReportBy = 3, BillApprBy = 5 };
enum { AbName = 1, AbEntry = 2 };

class CultureTest : public labfx::ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        labfx::emptyTables({"Lab_List", "lab_antibio", "Lab_Printing"});
        sideExec("DROP TRIGGER IF EXISTS culture_line_refused");
        sideExec("INSERT INTO Lab_List (Descrp, DType, Dsable) VALUES ('E. coli','Organism',0),"
                 "('Staph aureus','Organism',1),('Klebsiella','Organism',NULL),('Urine','Specimen',0)");
        // Amikacin is defined under two organisms; Cefixime is disabled.
        sideExec("INSERT INTO lab_antibio (SrNo, Antib, OrgName, Dsable) VALUES (1,'Amikacin','E. coli',0),"
                 "(2,'Cefixime','E. coli',1),(3,'Amikacin','Klebsiella',NULL),(4,'Ciprofloxacin','Klebsiella',0)");
        // The parameter line of the culture test, which the report joins its lines to by TestID.
        sideExec("INSERT INTO lab_Parameters (TestID, Service, SericeID, PARTICULARS, PartHead, Priority, dsable) "
                 "VALUES (60, 'Urine Culture', 50, 'Urine Culture', '-', 1, 0)");
        entry_ = ui::FormRegistry::open("frmLabReport");
        ASSERT_NE(entry_, nullptr);
        entry_->show();
        static_cast<ui::FormBase*>(entry_)->Clear();
        ui::script::clear();
    }
    void TearDown() override {
        sideExec("DROP TRIGGER IF EXISTS culture_line_refused");
        ui::FormRegistry::closeAll();
        settle();
        ResultTest::TearDown();
    }

    // A culture test billed and sampled; returns its laboratory number.
    int sampledCulture(bool toBoy = false) {
        const qint64 token = labfx::issueToken({kCulture, "CBC"});
        if (toBoy) labfx::giveToBoy(token);
        sideExec("UPDATE voucherdetail SET SrvType = 'LABORATORY' WHERE Vocher_Mianid = ? AND Srvice = ?", {token, kCulture});
        return takeSamples(token, {kCulture});
    }

    // Result entry opens the laboratory number and its culture row, which goes to the culture form.
    QWidget* openCulture(int labNo) {
        type(entry_, "txtLabNo", QString::number(labNo));
        pressEnter(entry_, "txtLabNo");
        int row = 1;
        while (row < rows(entry_, "FgridBill") && cell(entry_, "FgridBill", row, BillService) != kCulture) ++row;
        EXPECT_LT(row, rows(entry_, "FgridBill"));
        dblClickRow(entry_, "FgridBill", row);
        LabReportMicro::HandOff h{text(entry_, "txtLabNo"),    text(entry_, "txtPatientID"),
                                  text(entry_, "txtBillNo"),   text(entry_, "txtIndoorOUT"),
                                  text(entry_, "txtPatientInfo"), cell(entry_, "FgridBill", row, BillService),
                                  !cell(entry_, "FgridBill", row, BillReportBy).isEmpty(),
                                  !cell(entry_, "FgridBill", row, BillApprBy).isEmpty()};
        auto* re = static_cast<ResultEntry*>(entry_);
        LabReportMicro::LoadMicro(h, [re](const QString& id) { re->setReportIdText(id); });
        QWidget* f = ui::FormRegistry::instance("frmLabReportMicro");
        EXPECT_NE(f, nullptr);
        return f;
    }

    static QStringList column(QWidget* f, const char* grid, int col) {
        QStringList out;
        for (int r = 1; r < rows(f, grid); ++r) out << cell(f, grid, r, col);
        return out;
    }
    // Clicks the antibiotic's row until it holds the entry.
    static void setSensitivity(QWidget* f, int organism, const QString& antibiotic, const QString& entry) {
        const QString g = QString("FAb%1").arg(organism);
        const int row = int(column(f, g.toUtf8(), AbName).indexOf(antibiotic)) + 1;
        ASSERT_GT(row, 0);
        for (int i = 0; i < 4 && cell(f, g, row, AbEntry) != entry; ++i) clickCell(grid(f, g), row, AbName);
        ASSERT_EQ(cell(f, g, row, AbEntry), entry);
    }
    static void fillEntries(QWidget* f, const QString& specimen) {
        type(f, "cmbSpecimen", specimen);
        type(f, "cmbSpecimenColledFrom", "Ward 3");
        type(f, "cmbCultureReport", "Growth after 48 hours");
        type(f, "cmbGramStain", "Gram negative rods");
        type(f, "cmbZNStain", "No AFB");
        type(f, "cmbSputumAFB", "Negative");
        type(f, "txtRemarksTest", "Repeat after a week");
    }
    static QStringList lines(int reportId) {
        QStringList out;
        data::Recordset rs;
        rs.Open("SELECT CONCAT_WS('|', OrganNo, OrgType, Particular, Antibio, Results, AntiSR, O1, O2, O3, O4) "
                "FROM lab_reportdetail WHERE ReportID = ? ORDER BY OrganNo, Particular",
                core::MainConn, {reportId});
        for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).toString();
        return out;
    }
    int spooled() const { return int(QDir(spool_.path()).entryList(QDir::Files).size()); }

    QWidget* entry_ = nullptr;
};

}  // namespace

TEST_F(CultureTest, ListsAndTheClickCycleOfASensitivity) {
    QWidget* f = openCulture(sampledCulture());
    EXPECT_EQ(text(f, "lblTest"), kCulture);
    for (const char* org : {"cmbOrg1", "cmbOrg2", "cmbOrg3", "cmbOrg4"}) {
        EXPECT_EQ(items(f, org), (QStringList{"E. coli", "Klebsiella"})) << org;
        EXPECT_EQ(text(f, org), "");
    }
    for (const char* g : {"FAb1", "FAb2", "FAb3", "FAb4"}) {
        EXPECT_EQ(rowTexts(f, g, 0), (QStringList{"Sr #", "AntiBiotics", "S.R "}));
        EXPECT_EQ(column(f, g, AbName), (QStringList{"Amikacin", "Amikacin", "Ciprofloxacin"})) << g;
        EXPECT_EQ(column(f, g, 0), (QStringList{"1", "2", "3"}));
    }
    type(f, "cmbOrg2", "Proteus mirabilis");
    EXPECT_EQ(text(f, "cmbOrg2"), "Proteus mirabilis");

    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        clickCell(grid(f, "FAb3"), 2, 0);
        seen << cell(f, "FAb3", 2, AbEntry);
    }
    EXPECT_EQ(seen, (QStringList{"S", "R", "I", ""}));
    EXPECT_EQ(column(f, "FAb3", AbEntry), (QStringList{"", "", ""})) << "only the clicked row changes";
    EXPECT_TRUE(shown(f, "CmdSave"));
    EXPECT_FALSE(shown(f, "chkDept")) << "hidden for this test and login";
}

TEST_F(CultureTest, TheShowDeptBoxByTestAndLogin) {
    const int labNo = sampledCulture();
    const struct {
        const char* test;
        const char* login;
        bool shows;
    } cases[] = {
        {kCulture, "velkor", true},
        {"Infection Control Program", "labtech", true},
        {kCulture, "labtech", false},
        {"infection control program", "labtech", false},
        {"Infection Control Program", "Labtech", true},
    };
    QWidget* f = openCulture(labNo);
    for (const auto& c : cases) {
        core::session().CurUser = c.login;
        if (shown(f, "chkDept")) tick(f, "chkDept", true);
        LabReportMicro::LoadMicro({QString::number(labNo), "41", "1", "outdoor", "x", c.test}, {});
        EXPECT_EQ(shown(f, "chkDept"), c.shows) << c.test << " " << c.login;
        EXPECT_FALSE(checked(f, "chkDept")) << "a new test name unticks it";
    }
}

TEST_F(CultureTest, SavingRefusesEmptyEntriesWritesOneReportAndReplacesItsLines) {
    const int labNo = sampledCulture();
    QWidget* f = openCulture(labNo);
    EXPECT_EQ(text(f, "txtReportID"), "") << "no saved report, no number";
    EXPECT_EQ(text(f, "txtLabNo"), QString::number(labNo));
    EXPECT_EQ(text(f, "txtPatientInfo"), labfx::kPatientName);

    // organisms, sensitivities, collected-from and remarks alone are nothing to save
    type(f, "cmbOrg1", "E. coli");
    setSensitivity(f, 1, "Ciprofloxacin", "S");
    type(f, "cmbSpecimenColledFrom", "Ward 3");
    type(f, "txtRemarksTest", "x");
    click(f, "CmdSave");
    ASSERT_EQ(ui::script::texts(), QStringList{"Noting to save"});
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(testdb::count("lab_reportsmain"), 0);
    setSensitivity(f, 1, "Ciprofloxacin", "");
    ui::script::clear();

    // without sensitivities: the one line, typed texts stored as typed
    fillEntries(f, "O'Neil's @Test@ swab");
    type(f, "cmbOrg2", "Klebsiella");
    click(f, "CmdSave");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(ui::script::shown()[0].title, "VELKOR");
    EXPECT_EQ(text(f, "txtReportID"), "1");
    EXPECT_EQ(lines(1), QStringList{"0||||-9||E. coli|Klebsiella||"});
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', Test, ServceName, Service, TestID, Specipmen, SpecipmenCollectFrom,"
                             " CultureReport, GramStain, ZNStain, SputumSamerForAFB, RemarksTest) FROM lab_reportdetail")
                  .toString(),
              "Urine Culture|Urine Culture|Urine Culture|60|O'Neil's @Test@ swab|Ward 3|Growth after 48 hours|"
              "Gram negative rods|No AFB|Negative|Repeat after a week");
    const QString bill = text(f, "txtBillNo");
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', LabNo, BillNo, InOutDoor, Patid, PatInfo, Eby, Status) "
                             "FROM lab_reportsmain WHERE ReportID = 1")
                  .toString(),
              QString("%1|%2|outdoor|41|%3|labtech|Post").arg(labNo).arg(bill, labfx::kPatientName));
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid = ? AND Srvice = ? AND ReportBy = 'labtech' AND ReportDate IS NOT NULL",
                            {bill, kCulture}),
              1);
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid = ? AND Srvice = 'CBC' AND IFNULL(ReportBy,'') = ''", {bill}), 1);
    EXPECT_EQ(labfx::activity().last(),
              QString("Lab Report  Saved - Culter PAT ID 41 Bill No %1  LAB NO  %2 Report id 1").arg(bill).arg(labNo));
    const QString edate = testdb::scalar("SELECT CAST(Edate AS CHAR) FROM lab_reportsmain").toString();

    // sensitivities for organisms 1 and 3: lines for those only, every organism name on every line
    core::session().CurUser = "another";
    ui::script::clear();
    type(f, "cmbOrg1", "E. coli");
    type(f, "cmbOrg3", "Proteus");
    setSensitivity(f, 1, "Amikacin", "S");
    setSensitivity(f, 1, "Ciprofloxacin", "R");
    setSensitivity(f, 3, "Ciprofloxacin", "I");
    click(f, "CmdSave");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(text(f, "txtReportID"), "1");
    EXPECT_EQ(lines(1), (QStringList{"1|E. coli|Amikacin|Amikacin|S|S|E. coli|Klebsiella|Proteus|",
                                     "1|E. coli|Ciprofloxacin|Ciprofloxacin|R|R|E. coli|Klebsiella|Proteus|",
                                     "3|Proteus|Ciprofloxacin|Ciprofloxacin|I|I|E. coli|Klebsiella|Proteus|"}));
    EXPECT_EQ(testdb::count("lab_reportsmain"), 1);
    EXPECT_EQ(testdb::scalar("SELECT CONCAT(Eby, '|', Edate) FROM lab_reportsmain").toString(), "labtech|" + edate)
        << "a re-save leaves the header";
    EXPECT_EQ(testdb::count("voucherdetail", "Vocher_Mianid = ? AND Srvice = ? AND ReportBy = 'another'", {bill, kCulture}), 1);
}

TEST_F(CultureTest, AFailingOrganismLeavesTheReportAsBefore) {
    QWidget* f = openCulture(sampledCulture());
    fillEntries(f, "Urine");
    type(f, "cmbOrg1", "E. coli");
    setSensitivity(f, 1, "Amikacin", "S");
    click(f, "CmdSave");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    const QStringList before = lines(1);
    const QStringList activity = labfx::activity();
    ui::script::clear();

    sideExec("CREATE TRIGGER culture_line_refused BEFORE INSERT ON lab_reportdetail FOR EACH ROW "
             "BEGIN IF NEW.OrganNo = 3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'organism refused'; END IF; END");
    setSensitivity(f, 1, "Amikacin", "R");
    type(f, "cmbOrg3", "Proteus");
    setSensitivity(f, 3, "Ciprofloxacin", "S");
    click(f, "CmdSave");
    const QStringList texts = ui::script::texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("Line No ")) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains("organism refused"));
    EXPECT_TRUE(texts[0].endsWith(" in procedure SaveOrgansim of Form frmLabReportMicro")) << texts[0].toStdString();
    EXPECT_EQ(lines(1), before);
    EXPECT_EQ(labfx::activity(), activity);
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'SaveOrgansim'"), 1);

    // a new report failing the same way leaves no header and no mark behind
    ui::script::clear();
    QWidget* g = openCulture(sampledCulture(true));
    fillEntries(g, "Pus");
    setSensitivity(g, 3, "Amikacin", "S");
    click(g, "CmdSave");
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_EQ(testdb::count("lab_reportsmain"), 1);
    EXPECT_EQ(testdb::count("voucherdetail", "Srvice = ? AND IFNULL(ReportBy,'') <> ''", {kCulture}), 1);
}

TEST_F(CultureTest, TwoPatientsCulturesInARowAndTheReloadOfASavedOne) {
    const int first = sampledCulture();
    const int second = sampledCulture(true);
    QWidget* f = openCulture(first);
    fillEntries(f, "Urine");
    type(f, "cmbOrg1", "E. coli");
    type(f, "cmbOrg2", "Klebsiella");
    setSensitivity(f, 1, "Ciprofloxacin", "R");
    setSensitivity(f, 2, "Amikacin", "I");
    click(f, "CmdSave");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    ui::script::clear();

    // the next patient's culture starts empty
    f = openCulture(second);
    EXPECT_EQ(text(f, "txtPatientInfo"), labfx::kBoyName);
    EXPECT_EQ(text(f, "txtReportID"), "");
    for (const char* b : {"cmbSpecimen", "cmbSpecimenColledFrom", "cmbCultureReport", "cmbGramStain", "cmbZNStain",
                          "cmbSputumAFB", "txtRemarksTest", "cmbOrg1", "cmbOrg2", "cmbOrg3", "cmbOrg4"})
        EXPECT_EQ(text(f, b), "") << b;
    for (const char* g : {"FAb1", "FAb2", "FAb3", "FAb4"}) EXPECT_EQ(column(f, g, AbEntry), (QStringList{"", "", ""}));
    type(f, "cmbSpecimen", "Pus");
    click(f, "CmdSave");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(text(f, "txtReportID"), "2");
    EXPECT_EQ(lines(2), QStringList{"0||||-9|||||"});
    ui::script::clear();

    // the first patient's saved culture comes back whole; result entry shows its number
    sideExec("UPDATE lab_reportdetail SET AntiSR = 's' WHERE ReportID = 1 AND OrganNo = 2");
    f = openCulture(first);
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(text(f, "txtReportID"), "1");
    EXPECT_EQ(text(entry_, "txtReportID"), "1");
    EXPECT_EQ(text(f, "cmbSpecimen"), "Urine");
    EXPECT_EQ(text(f, "cmbSpecimenColledFrom"), "Ward 3");
    EXPECT_EQ(text(f, "cmbCultureReport"), "Growth after 48 hours");
    EXPECT_EQ(text(f, "cmbSputumAFB"), "Negative");
    EXPECT_EQ(text(f, "txtRemarksTest"), "Repeat after a week");
    EXPECT_EQ(text(f, "cmbOrg1"), "E. coli");
    EXPECT_EQ(text(f, "cmbOrg2"), "Klebsiella");
    EXPECT_EQ(text(f, "cmbOrg3"), "");
    EXPECT_EQ(column(f, "FAb1", AbEntry), (QStringList{"", "", "R"}));
    EXPECT_EQ(column(f, "FAb2", AbEntry), (QStringList{"s", "s", ""})) << "a name defined twice takes it twice";
    clickCell(grid(f, "FAb2"), 1, AbName);
    EXPECT_EQ(cell(f, "FAb2", 1, AbEntry), "") << "any other text empties";
    EXPECT_TRUE(shown(f, "CmdSave"));

    // approved, it opens without its save button; closing it clears result entry
    sideExec("UPDATE voucherdetail SET ApprBy = 'Dr. Qadir', ApprDate = NOW() WHERE LabNo = ?", {first});
    f = openCulture(first);
    EXPECT_FALSE(shown(f, "CmdSave"));
    EXPECT_EQ(text(entry_, "txtLabNo"), QString::number(first));
    pressEsc(f, "cmbSpecimen");
    settle();
    EXPECT_EQ(ui::FormRegistry::instance("frmLabReportMicro"), nullptr);
    EXPECT_EQ(text(entry_, "txtLabNo"), "");
    EXPECT_EQ(rows(entry_, "FgridBill"), 1);
}

TEST_F(CultureTest, ViewPreviewsAndPrintStampsAndLogsOnlyAnApprovedCulture) {
    const int labNo = sampledCulture();
    QWidget* f = openCulture(labNo);
    fillEntries(f, "Urine");
    type(f, "cmbOrg1", "E. coli");
    setSensitivity(f, 1, "Amikacin", "S");
    click(f, "CmdSave");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    ui::script::clear();

    // the unapproved culture previews, with the department strip unless "Show Dept" is ticked
    for (bool dept : {false, true}) {
        core::session().CurUser = dept ? "Velkor" : "labtech";
        LabReportMicro::LoadMicro({QString::number(labNo), "41", text(f, "txtBillNo"), "outdoor", "x", kCulture, true}, {});
        if (dept) tick(f, "chkDept");
        click(f, "AMButton1");
        auto* w = qobject_cast<LabReport*>(ui::FormRegistry::instance("rpt_LabReport"));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(LabReport::state().microShown());
        const report::Document* d = w->viewer()->reportSource();
        ASSERT_NE(d, nullptr);
        EXPECT_GE(d->data().size(), 1);
        EXPECT_EQ(d->suppressed("PageHeaderSection2"), dept);
        w->close();
        settle();
    }
    core::session().CurUser = "labtech";
    EXPECT_TRUE(ui::script::shown().empty());

    const QStringList activity = labfx::activity();
    const int base = spooled();  // the sample's labels
    click(f, "AMButton5");
    EXPECT_EQ(spooled(), base);
    EXPECT_EQ(testdb::count("Lab_Printing"), 0);
    EXPECT_EQ(testdb::count("voucherdetail", "IFNULL(PrintedBy,'') <> ''"), 0);
    EXPECT_EQ(labfx::activity(), activity);
    ui::script::clear();

    sideExec("UPDATE voucherdetail SET ApprBy = 'Dr. Qadir', ApprDate = NOW() WHERE LabNo = ?", {labNo});
    click(f, "AMButton5");
    EXPECT_EQ(spooled(), base + 1);
    EXPECT_EQ(testdb::count("Lab_Printing", "ReportID = 1 AND LabNo = ? AND PatID = 41 AND Service = ?", {labNo, kCulture}), 1);
    EXPECT_EQ(testdb::count("voucherdetail", "LabNo = ? AND Srvice = ? AND PrintedBy = 'labtech' AND PrintedDate IS NOT NULL",
                            {labNo, kCulture}),
              1);
    EXPECT_EQ(labfx::activity().last(), "Lab Report Print 1");
}

// The laboratory number, bill and patient a culture is written under (and a print logged with) are
// whole numbers as their INT columns keep them: a box edited to anything else is refused naming it,
// and nothing is written, marked, printed or logged.
TEST_F(CultureTest, ANumberBoxThatHoldsNoWholeNumberRefusesTheSaveAndThePrint) {
    const int labNo = sampledCulture();
    QWidget* f = openCulture(labNo);
    fillEntries(f, "Urine");
    setSensitivity(f, 1, "Amikacin", "S");
    sideExec("UPDATE voucherdetail SET ApprBy = 'Dr. Qadir', ApprDate = NOW() WHERE LabNo = ?", {labNo});
    const QString lab = QString::number(labNo), bill = text(f, "txtBillNo");
    const struct {
        const char* box;
        const char* caption;
        QString typed;
        const char* refusal;  // after "<caption> must be a whole number"
    } cases[] = {
        {"txtLabNo", "Lab No", lab + ",0", ": \"%1\" is not one."},
        {"txtLabNo", "Lab No", lab + ".5", ": \"%1\" is not one."},
        {"txtLabNo", "Lab No", "", "; it is empty."},
        {"txtBillNo", "Bill No", "1,5", ": \"%1\" is not one."},
        {"txtBillNo", "Bill No", "99999999999", " from -2147483648 to 2147483647: \"%1\" is not one."},
        {"txtPatientID", "Patient ID", "41 0", ": \"%1\" is not one."},
    };
    const int base = spooled();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed.toStdString());
        const QString kept = text(f, c.box);
        type(f, c.box, c.typed);
        const QString refused = QString(c.caption) + " must be a whole number" + QString(c.refusal).arg(c.typed);
        ui::script::clear();
        click(f, "CmdSave");
        EXPECT_EQ(ui::script::texts(), QStringList{refused + " Nothing was saved."});
        EXPECT_EQ(testdb::count("lab_reportsmain") + testdb::count("lab_reportdetail"), 0);
        EXPECT_EQ(testdb::count("voucherdetail", "IFNULL(ReportBy,'') <> ''"), 0);
        // an empty box is logged as 0 on a print; anything else no number is refused
        if (!c.typed.isEmpty()) {
            ui::script::clear();
            click(f, "AMButton5");
            EXPECT_EQ(ui::script::texts(), QStringList{refused + " Nothing was printed."});
            EXPECT_EQ(spooled(), base);
            EXPECT_EQ(testdb::count("Lab_Printing"), 0);
            EXPECT_EQ(testdb::count("voucherdetail", "IFNULL(PrintedBy,'') <> ''"), 0);
        }
        type(f, c.box, kept);
    }
    ui::script::clear();
    click(f, "CmdSave");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Saved"});
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|', LabNo, BillNo, Patid) FROM lab_reportsmain").toString(),
              QString("%1|%2|41").arg(lab, bill));
}
