// Saved samples on the sample-taking form against the real server: stepping over the laboratory
// numbers (the ends, the wrap, an empty table, a box without a number), a number's rows shown for
// viewing with the save refusing, the worksheet reprint, and the built-in login's reset of a token's
// laboratory work with both buttons, its refusals and a failure in its middle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "lab/samples/ReceptionWorksheet.h"
#include "platform/data/Data.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/ui/FlexGrid.h"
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

// Rows of a statement, each "a|b|c" with NULL as "-".
QStringList rowsOf(const QString& sql, const QVariantList& params = {}) {
    data::Connection c;
    c.Open(testdb::serverParams(testdb::suiteDatabase()));
    data::Recordset rs = c.Query(sql, params);
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList cols;
        for (int i = 0; i < rs.FieldCount(); ++i) cols << (rs.Fields(i).isNull() ? "-" : rs.Fields(i).toString());
        out << cols.join('|');
    }
    return out;
}

QStringList samples() { return rowsOf("SELECT LabNo, BILLNO, Testd FROM LAB_SAMPLES ORDER BY LabNo, sRnO"); }
QStringList reports() { return rowsOf("SELECT ReportID, BillNo, LabNo FROM lab_reportsmain ORDER BY ReportID"); }
QStringList reportLines() { return rowsOf("SELECT ReportID, Particular FROM Lab_ReportDetail ORDER BY ReportID, Particular"); }
// A token's lines: "Srvice:LabNo|SampleDone|ReportBy|ReportDate|ApprBy|ApprDate|SampleBy".
QStringList marks(qint64 token) {
    return rowsOf("SELECT CONCAT(Srvice, ':', IFNULL(LabNo,'-')), IFNULL(SampleDone,'-'), IFNULL(ReportBy,'-'),"
                  " IFNULL(ReportDate,'-'), IFNULL(ApprBy,'-'), IFNULL(ApprDate,'-'), IFNULL(SampleBy,'-')"
                  " FROM voucherdetail WHERE Vocher_Mianid = ? ORDER BY SrNo",
                  {token});
}
// Everything a reset may touch, to show that nothing was.
QStringList everything(const labfx::SampledTokens& t) {
    return samples() + reports() + reportLines() + marks(t.first) + marks(t.second) + labfx::activity();
}

class SavedSamplesTest : public labfx::LabTest {
protected:
    static void SetUpTestSuite() {
        register_lab_forms();
        register_reports_forms();
    }
    void SetUp() override {
        LabTest::SetUp();
        labfx::loadSampleMasters();
        core::session().YearOpen = 1;
        ASSERT_TRUE(spool_.isValid());
        report::setPrintTarget({report::PrintTarget::Folder, spool_.path(), {}});
        report::clearPrintLog();
        form_ = ui::FormRegistry::open("frmSampleTaking");
        ASSERT_NE(form_, nullptr);
        form_->show();
    }
    void TearDown() override {
        sideExec("DROP TRIGGER IF EXISTS voucherdetail_fails");
        LabTest::TearDown();
        QApplication::processEvents();
        report::setPrintTarget({});
    }
    // The number box as a user leaves it: typed after a load unlocked it.
    void setNumber(const QString& t) { need<QLineEdit>(form_, "txtitemid")->setText(t); }
    QStringList tests() const {
        QStringList out;
        for (int r = 1; r < rows(form_, "FGrid"); ++r) out << cell(form_, "FGrid", r, 0) + ":" + cell(form_, "FGrid", r, 1);
        return out;
    }
    void signInBuiltIn() {
        labfx::signIn("velkor");
        click(form_, "AMButton1");
        ui::script::clear();
    }

    QTemporaryDir spool_;
    QWidget* form_ = nullptr;
};

TEST_F(SavedSamplesTest, SteppingOverTheNumbersWithTheEndsAndTheWrap) {
    const struct Case {
        const char* what;
        std::vector<int> numbers;
        const char* start;
        const char* button;
        const char* box;
        bool loads;  // a look-up ran and the form is browsing
        const char* test;  // the first test shown, "" for none
    } cases[] = {
        {"previous of a middle number", {2, 5, 9}, "5", "AMButton2", "2", true, "row 2"},
        {"previous of the lowest", {2, 5, 9}, "2", "AMButton2", "-1", true, ""},
        {"previous of -1 wraps to the highest", {2, 5, 9}, "-1", "AMButton2", "9", true, "row 9"},
        {"next of a middle number", {2, 5, 9}, "5", "AMButton3", "9", true, "row 9"},
        {"next of the highest", {2, 5, 9}, "9", "AMButton3", "0", true, ""},
        {"next of 0 wraps to the lowest", {2, 5, 9}, "0", "AMButton3", "2", true, "row 2"},
        {"next of -1 goes to the lowest", {2, 5, 9}, "-1", "AMButton3", "2", true, "row 2"},
        {"next of a number without rows", {2, 5, 9}, "3", "AMButton3", "5", true, "row 5"},
        {"previous of an empty box shows the last", {2, 5, 9}, "", "AMButton2", "9", true, "row 9"},
        {"next of an empty box shows the first", {2, 5, 9}, "", "AMButton3", "2", true, "row 2"},
        {"previous of text only writes the last", {2, 5, 9}, "5a", "AMButton2", "9", false, ""},
        {"next of text only writes the first", {2, 5, 9}, "abc", "AMButton3", "2", false, ""},
        {"previous of a grouped number is no step from 5", {2, 5, 9}, "5,5", "AMButton2", "9", false, ""},
        {"previous on an empty table", {}, "1", "AMButton2", "-1", true, ""},
        {"next on an empty table", {}, "1", "AMButton3", "0", true, ""},
        {"previous of an empty box on an empty table", {}, "", "AMButton2", "-1", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        labfx::emptyTables({"LAB_SAMPLES"});
        for (int n : c.numbers)
            sideExec("INSERT INTO LAB_SAMPLES (LabNo, BILLNO, Testd, Doned, sWard) VALUES (?, 7, ?, 1, 'MEDICAL WARD')",
                     {n, QString("row %1").arg(n)});
        click(form_, "AMButton1");
        setNumber(c.start);
        click(form_, c.button);
        EXPECT_EQ(text(form_, "txtitemid"), c.box);
        EXPECT_EQ(text(form_, "cmdSAVE"), c.loads ? "&Update" : "&Save");
        EXPECT_EQ(cell(form_, "FGrid", rows(form_, "FGrid") > 1 ? 1 : 0, 1), *c.test ? c.test : "Test");
        EXPECT_EQ(text(form_, "txtBillNo"), *c.test ? "7" : "");
    }
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
}

TEST_F(SavedSamplesTest, ANumberShowsItsTestsFromOneItsWardAndTheSaveRefuses) {
    const labfx::SampledTokens t = labfx::sampleTwoTokens();
    type(form_, "txtBillNo", QString::number(t.second));
    pressEnter(form_, "txtBillNo");
    ASSERT_EQ(rows(form_, "FGrid"), 3);
    EXPECT_TRUE(need<QLineEdit>(form_, "txtitemid")->isReadOnly()) << "the proposal is locked";

    setNumber("3");
    click(form_, "AMButton2");  // to 2: two tests, whatever the grid held
    EXPECT_EQ(text(form_, "txtitemid"), "2");
    EXPECT_EQ(tests(), (QStringList{"1:LFT", "2:Urine C/E"}));
    EXPECT_EQ(rowTexts(form_, "FGrid", 2).mid(2, 3), (QStringList{"Urine", "", "1"}));
    EXPECT_EQ(text(form_, "txtBillNo"), QString::number(t.first));
    EXPECT_EQ(text(form_, "txtPatInfo"), "41\nAmina Bibi W/O Karim Bux 34 Years\nFemale");
    EXPECT_EQ(text(form_, "CmbWards"), "MEDICAL WARD");
    EXPECT_EQ(text(form_, "txtPatName"), "") << "the name stays empty: the patient text stands in its box";
    EXPECT_FALSE(need<QLineEdit>(form_, "txtitemid")->isReadOnly());

    clickRow(form_, "FGrid", 1);
    EXPECT_EQ(ui::script::texts(), (QStringList{"Sample is already done\nYou can no change"}));
    ui::script::clear();
    click(form_, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), (QStringList{"Can not Update"}));
    EXPECT_EQ(samples().size(), 5) << "nothing saved again";

    // Enter in the unlocked box opens the number typed; one saved without a ward leaves the list unchosen.
    sideExec("INSERT INTO LAB_SAMPLES (LabNo, BILLNO, Testd, Doned) VALUES (8, ?, 'CBC', 1)", {t.first});
    type(form_, "txtitemid", "8");
    pressEnter(form_, "txtitemid");
    EXPECT_EQ(tests(), (QStringList{"1:CBC"}));
    EXPECT_EQ(text(form_, "CmbWards"), "");
    EXPECT_EQ(text(form_, "cmdSAVE"), "&Update");
    // a number that is none as typed opens nothing, never the number of its leading digits, and is
    // refused naming the box
    for (const char* typed : {"2,0", "2,5", "2 0"}) {
        ui::script::clear();
        type(form_, "txtitemid", typed);
        pressEnter(form_, "txtitemid");
        EXPECT_EQ(tests(), (QStringList{"1:CBC"})) << typed;
        EXPECT_EQ(ui::script::texts(), QStringList{QString("Lab No must be a number: \"%1\" is not one.").arg(typed)});
    }
    ui::script::clear();
    click(form_, "AMButton1");
    EXPECT_EQ(text(form_, "cmdSAVE"), "&Save");
    EXPECT_EQ(text(form_, "txtitemid"), "9");
    EXPECT_TRUE(need<QLineEdit>(form_, "txtitemid")->isReadOnly());
}

TEST_F(SavedSamplesTest, PrintPreviewsTheWorksheetOfTheNumberInTheBox) {
    labfx::sampleTwoTokens();
    // Nothing for an empty box; one that holds no number is refused naming it.
    for (const char* box : {"", "2x", "3,0"}) {
        ui::script::clear();
        setNumber(box);
        click(form_, "AMButton4");
        EXPECT_EQ(ui::FormRegistry::instance("rpt_LabDept"), nullptr) << box;
        EXPECT_EQ(ui::script::texts(),
                  *box ? QStringList{QString("Lab No must be a number: \"%1\" is not one.").arg(box)} : QStringList());
    }
    ui::script::clear();
    setNumber("3");
    click(form_, "AMButton4");
    auto* w = qobject_cast<ReceptionWorksheet*>(ui::FormRegistry::instance("rpt_LabDept"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(w->viewer()->pageCount(), 1);
    EXPECT_TRUE(w->viewer()->pages()[0].hasText("Lab No: 3"));
    EXPECT_TRUE(w->viewer()->pages()[0].hasText("Ward: SURGICAL WARD"));
    EXPECT_TRUE(report::printLog().isEmpty()) << "a preview, nothing printed";
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join("|").toStdString();
}

TEST_F(SavedSamplesTest, TheResetButtonsClearTheTokensWorkAndLeaveTheOtherToken) {
    const QString firstLines[] = {"CBC:1", "LFT:2", "Urine C/E:2"};
    const struct Case {
        const char* button;
        bool deletesSamples;
    } cases[] = {{"Command1", true}, {"Command2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        labfx::emptyTables({"loginprofile", "vouchermaster", "voucherdetail", "LAB_SAMPLES"});
        const labfx::SampledTokens t = labfx::sampleTwoTokens();
        // A number two workstations shared: the second token's row under the first token's number 2.
        sideExec("INSERT INTO LAB_SAMPLES (LabNo, BILLNO, Testd, Doned, sRnO) VALUES (2, ?, 'Thyroid Profile', 1, 9)",
                 {t.second});
        const QStringList otherMarks = marks(t.second);
        signInBuiltIn();
        type(form_, "txtBillDel", QString::number(t.first));
        click(form_, c.button);

        EXPECT_EQ(ui::script::texts(), (QStringList{"Record is  Updated"}));
        EXPECT_EQ(reports(), (QStringList{"2|" + QString::number(t.second) + "|3"})) << "culture report included";
        EXPECT_EQ(reportLines(), (QStringList{"2|Haemoglobin"}));
        const QString f = QString::number(t.first), s = QString::number(t.second);
        const QStringList others{"2|" + s + "|Thyroid Profile", "3|" + s + "|CBC", "3|" + s + "|Thyroid Profile"};
        if (c.deletesSamples) {
            EXPECT_EQ(samples(), others) << "both of the token's numbers, the shared number's other row kept";
            EXPECT_EQ(labfx::activity(), (QStringList{"RESET LAB for 1", "RESET LAB for 2", "New Entery for " + f}));
        } else {
            EXPECT_EQ(samples(), (QStringList{"1|" + f + "|CBC", "2|" + f + "|LFT", "2|" + f + "|Urine C/E"} + others));
            EXPECT_EQ(labfx::activity(), (QStringList{"New Entery for " + f}));
        }
        QStringList want;
        for (const QString& l : firstLines) want << l + "|-|-|-|-|-|labtech";
        EXPECT_EQ(marks(t.first), want) << "marks cleared, number kept";
        EXPECT_EQ(marks(t.second), otherMarks);
    }
}

TEST_F(SavedSamplesTest, AnApprovedTokenKeepsItsApprovalAndATokenWithoutSamplesResetsNumberZero) {
    const labfx::SampledTokens t = labfx::sampleTwoTokens();
    const qint64 unsampled = labfx::issueToken({"LFT"});
    signInBuiltIn();
    type(form_, "txtBillDel", QString::number(t.second));
    click(form_, "Command1");
    EXPECT_EQ(marks(t.second), (QStringList{"CBC:3|-|-|-|Dr Haq|2017-05-04 12:00:00|labtech",
                                            "Thyroid Profile:3|-|-|-|-|-|labtech"}));
    type(form_, "txtBillDel", QString::number(unsampled));
    click(form_, "Command1");
    EXPECT_EQ(labfx::activity().mid(2), (QStringList{"RESET LAB for 0", "New Entery for " + QString::number(unsampled)}));
    EXPECT_EQ(samples().size(), 3) << "the first token's samples untouched";
}

TEST_F(SavedSamplesTest, ABadTokenOrAFailureInTheMiddleChangesNothing) {
    const labfx::SampledTokens t = labfx::sampleTwoTokens();
    signInBuiltIn();
    const QStringList before = everything(t);
    for (const QString& typed : {QString(), QString("abc"), QString::number(t.first) + " or 1=1", QString("1.5"),
                                 QString::number(t.first) + ";delete from LAB_SAMPLES"}) {
        for (const char* button : {"Command1", "Command2"}) {
            ui::script::clear();
            type(form_, "txtBillDel", typed);
            click(form_, button);
            EXPECT_EQ(ui::script::texts(), (QStringList{"Type the token number to reset"})) << typed.toStdString();
            EXPECT_EQ(everything(t), before) << typed.toStdString();
        }
    }

    // The marks fail after the reports and samples were deleted: all of it comes back.
    sideExec("CREATE TRIGGER voucherdetail_fails BEFORE UPDATE ON voucherdetail FOR EACH ROW "
             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'");
    ui::script::clear();
    type(form_, "txtBillDel", QString::number(t.first));
    click(form_, "Command1");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.endsWith("injected failure in procedure ResetLab of Form frmSampleTaking"))
        << ui::script::shown()[0].text.toStdString();
    EXPECT_EQ(everything(t), before);
}

}  // namespace
