// The reference ranges of a test parameter, opened from the parameter list's "Ref Val" cell, driven
// as a user would against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <memory>

#include "lab/definitions/TestParameters.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;

namespace {

constexpr int kNameCol = 4, kRefValCol = 20;

QStringList column(QWidget* f, int col) {
    QStringList out;
    for (int r = 1; r < rows(f, "FGrid"); ++r) out << cell(f, "FGrid", r, col);
    return out;
}

QWidget* openRanges() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmLabTestPRefRanges" && w->isVisible()) return w;
    return nullptr;
}

class Ranges : public labfx::LabTest {
protected:
    void TearDown() override {
        if (QWidget* r = openRanges()) r->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        params.reset();
        LabTest::TearDown();
    }
    // The ranges of the named parameter, from its row of the full parameter list.
    QWidget* open(const QString& parameter) {
        if (!params) {
            params = std::make_unique<TestParameters>();
            params->resize(1300, 700);
            params->show();
        }
        const int row = int(column(params.get(), kNameCol).indexOf(parameter)) + 1;
        EXPECT_GT(row, 0) << parameter.toStdString();
        dblClickCell(params.get(), "FGrid", row, kRefValCol);
        return openRanges();
    }
    QStringList save(QWidget* r) {
        ui::script::clear();
        click(r, "CmdSave");
        return ui::script::texts();
    }
    std::unique_ptr<TestParameters> params;
};

}  // namespace

TEST_F(Ranges, OpeningShowsTheStoredRangesOfThatParameterInThatTestWithTheDefaults) {
    const QString itemBefore = "6";
    QWidget* r = open("WBC");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(text(r, "lblHeading"), "REFERENCE VALUES");
    EXPECT_EQ(text(r, "lblRefRangesOF"), "WBC");
    EXPECT_EQ(need<QWidget>(r, "lblRefRangesOF")->property("Tag").toString(), "1");
    EXPECT_EQ(text(r, "lblTestName"), "CBC");
    EXPECT_EQ(need<QWidget>(r, "lblTestName")->property("Tag").toString(), "101");
    EXPECT_EQ(rows(r, "FGrid"), 1);
    EXPECT_EQ(text(r, "lblCount"), "Total Item(s)   0");
    const struct {
        const char* box;
        const char* shows;
    } defaults[] = {{"txtAgeFrom", "0"}, {"txtAgeTo", "900"}, {"cmbAge", "Year"}, {"cmbSex", "Male"},
                    {"cmbKIT", "Tavk"},  {"txtRLow", ""},     {"txtRHigh", ""},   {"AMButton(2)", "EXIT"}};
    for (const auto& d : defaults) EXPECT_EQ(text(r, d.box), d.shows) << d.box;
    EXPECT_EQ(items(r, "cmbAge"), QStringList({"Days", "Month", "Year"}));
    EXPECT_EQ(items(r, "cmbSex"), QStringList({"Male", "Female"}));
    EXPECT_EQ(items(r, "cmbKIT"), QStringList({"Tavk"}));
    // the parameter form is left as it was
    EXPECT_EQ(text(params.get(), "txtitemid"), itemBefore);
    EXPECT_EQ(text(params.get(), "cmdSAVE"), "&Save");
    EXPECT_EQ(text(params.get(), "txtParticluar"), "");

    // centred at its own size, no gradient, never maximised
    const QSize size = r->size();
    r->resize(size + QSize(200, 200));
    EXPECT_EQ(r->size(), size);
    EXPECT_FALSE(r->isMaximized());
    EXPECT_EQ(r->grab().toImage().pixelColor(2, 2), r->palette().color(QPalette::Window));

    pressEsc(r, "txtAgeFrom");
    EXPECT_EQ(openRanges(), nullptr);
}

TEST_F(Ranges, OnlyTheEnabledRangesOfTheParameterInThisTestAreListedInSaveOrder) {
    QWidget* r = open("Haemoglobin");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(cell(r, "FGrid", 0, 9), "AID");
    EXPECT_EQ(column(r, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(r, 3), QStringList({"Male", "Male", "Female"})) << "the NULL dsable is listed";
    EXPECT_EQ(column(r, 4), QStringList({"0", "12", "12"}));
    EXPECT_EQ(column(r, 7), QStringList({"11", "13", "12"}));
    EXPECT_EQ(column(r, 8), QStringList({"14", "17", "15"}));
    EXPECT_EQ(text(r, "lblCount"), "Total Item(s)   3");
    EXPECT_EQ(need<ui::FlexGrid>(r, "FGrid")->Row(), 1);

    // a click on the parameter's name reads the list again
    labfx::sideExec("INSERT INTO lab_parameters_ref (Par, Test, Sex, Edate, dsable) VALUES "
                    "('Haemoglobin', 'CBC', 'Female', '2018-01-01 00:00:00', 0)");
    clickOn(r, "lblRefRangesOF");
    EXPECT_EQ(column(r, 3), QStringList({"Male", "Male", "Female", "Female"}));
}

TEST_F(Ranges, ASaveStoresTheRangeAsTypedWithTheNumericAgeBand) {
    QWidget* r = open("WBC");
    ASSERT_NE(r, nullptr);
    struct Case {
        const char* from;
        const char* to;
        const char* storedFrom;
        const char* storedTo;
    } bands[] = {{"", "", "0", "0"}, {"12", "1.5", "12", "1.5"}, {"0.5", "1e2", "0.5", "100"},
                 {" 7", "65 ", "7", "65"}};
    int saved = 0;
    for (const Case& c : bands) {
        SCOPED_TRACE(c.from);
        type(r, "txtAgeFrom", c.from);
        type(r, "txtAgeTo", c.to);
        pick(r, "cmbSex", "Female");
        pick(r, "cmbAge", "Month");
        type(r, "txtRLow", "4,000");
        type(r, "txtRHigh", "11,000 O'Neil\n@Par@ @ValL@");
        const QDateTime before = testdb::scalar("SELECT NOW()").toDateTime();
        EXPECT_EQ(save(r), QStringList{"Record is saved"});
        EXPECT_EQ(ui::script::shown()[0].title, ui::AppTitle());
        ++saved;
        const QVariant id = testdb::scalar("SELECT MAX(AutoID) FROM lab_parameters_ref");
        auto stored = [&](const char* col) {
            return testdb::scalar(QString("SELECT %1 FROM lab_parameters_ref WHERE AutoID = ?").arg(col), {id});
        };
        const struct {
            const char* column;
            QString value;
        } expected[] = {{"ParID", "1"},   {"Par", "WBC"},       {"AFrm", c.storedFrom}, {"ATo", c.storedTo},
                        {"Sex", "Female"}, {"ValL", "4,000"},   {"ValH", "11,000 O'Neil\n@Par@ @ValL@"},
                        {"FlgH", "0"},    {"FlgL", "0"},        {"PlH", "0"},           {"PlL", "0"},
                        {"eby", labfx::kUser}, {"dsable", "0"}, {"AgeIn", "Month"},     {"Kit", "Tavk"},
                        {"TestCode", "101"}, {"Test", "CBC"}};
        for (const auto& e : expected) EXPECT_EQ(stored(e.column).toString(), e.value) << e.column;
        const QDateTime at = stored("Edate").toDateTime();
        EXPECT_GE(at.secsTo(before), -5) << "the server's time, not the workstation's";
        EXPECT_LE(at.secsTo(before), 0);
        EXPECT_EQ(labfx::activity().last(),
                  QString("Reference Values Saved WBC %1  - %2  11,000 O'Neil\n@Par@ @ValL@").arg(c.storedFrom, c.storedTo));
        // the inputs stay; the new row comes last
        EXPECT_EQ(text(r, "txtAgeFrom"), c.from);
        EXPECT_EQ(text(r, "cmbSex"), "Female");
        EXPECT_EQ(rows(r, "FGrid") - 1, saved);
        EXPECT_EQ(cell(r, "FGrid", saved, 4), c.storedFrom);
        EXPECT_EQ(text(r, "lblCount"), QString("Total Item(s)   %1").arg(saved));
    }
    // the same band again is a second row
    EXPECT_EQ(save(r), QStringList{"Record is saved"});
    EXPECT_EQ(testdb::count("lab_parameters_ref", "Par = 'WBC' AND AFrm = '7' AND ATo = '65'"), 2);
}

// The age band is stored as a number: an age that is no plain number is refused naming its box, never
// stored as its leading digits (12 for "12abc") or 0 for words. The range's ends stay free text.
TEST_F(Ranges, AnAgeThatIsNoNumberIsRefusedAndNothingIsStored) {
    QWidget* r = open("WBC");
    ASSERT_NE(r, nullptr);
    const struct {
        const char* box;
        const char* typed;
        const char* said;
    } cases[] = {
        {"txtAgeFrom", "12abc", "Age From must be a number: \"12abc\" is not one. Nothing was saved."},
        {"txtAgeFrom", "1,5", "Age From must be a number: \"1,5\" is not one. Nothing was saved."},
        {"txtAgeTo", "abc", "Age To must be a number: \"abc\" is not one. Nothing was saved."},
        {"txtAgeTo", "65 years", "Age To must be a number: \"65 years\" is not one. Nothing was saved."},
        {"txtAgeTo", "1e400", "Age To must be a number it can hold: \"1e400\" is past its range. Nothing was saved."},
    };
    const QStringList activity = labfx::activity();
    const int stored = testdb::count("lab_parameters_ref");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(r, "txtAgeFrom", "0");
        type(r, "txtAgeTo", "900");
        type(r, c.box, c.typed);
        type(r, "txtRLow", "4,000");
        EXPECT_EQ(save(r), QStringList{c.said});
        EXPECT_EQ(testdb::count("lab_parameters_ref"), stored);
        EXPECT_EQ(rows(r, "FGrid"), 1);
        EXPECT_EQ(text(r, c.box), c.typed) << "the box keeps what was typed";
    }
    EXPECT_EQ(labfx::activity(), activity);
}

TEST_F(Ranges, AValueLongerThanItsColumnIsRefusedAndNothingIsStored) {
    QWidget* r = open("WBC");
    ASSERT_NE(r, nullptr);
    type(r, "txtRHigh", QString(51, 'x'));
    const int before = testdb::count("lab_parameters_ref");
    const QStringList shown = save(r);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("ValH"));
    EXPECT_TRUE(shown[0].endsWith(" in procedure CmdSave_Click of Form frmLabTestPRefRanges"));
    EXPECT_EQ(testdb::count("lab_parameters_ref"), before);
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'CmdSave_Click' AND FormName = 'frmLabTestPRefRanges'"), 1);
    EXPECT_TRUE(labfx::activity().isEmpty());
    type(r, "txtRHigh", QString(50, 'x'));
    EXPECT_EQ(save(r), QStringList{"Record is saved"});
}

TEST_F(Ranges, ADeleteAsksFirstAndRemovesThatRowOnly) {
    QWidget* r = open("Haemoglobin");
    ASSERT_NE(r, nullptr);
    const QString aid = cell(r, "FGrid", 2, 9);
    const QString item = "Haemoglobin -  Male -  12 -  900   Year  Value  \n13 -  17";

    ui::script::answer(ui::vbNo);
    dblClickRow(r, "FGrid", 2);
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Are You sure to Delete \n" + item);
    EXPECT_EQ(ui::script::shown()[0].title, "Delete");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbCritical);
    EXPECT_EQ(rows(r, "FGrid"), 4);
    EXPECT_TRUE(labfx::activity().isEmpty());

    ui::script::clear();
    ui::script::answer(ui::vbYes);
    dblClickRow(r, "FGrid", 2);
    EXPECT_EQ(testdb::count("lab_parameters_ref", "AutoID = ?", {aid}), 0);
    EXPECT_EQ(testdb::count("lab_parameters_ref", "Par = 'Haemoglobin'"), 4);
    EXPECT_EQ(labfx::activity(), QStringList{"Ref Value Deleted : " + aid + "  - " + item});
    EXPECT_EQ(column(r, 0), QStringList({"1", "3"})) << "the other rows keep their numbers";
    EXPECT_EQ(column(r, 3), QStringList({"Male", "Female"}));
    EXPECT_EQ(text(r, "lblCount"), "Total Item(s)   3") << "the count waits for the next listing";

    // the last rows: the grid goes back to its heading
    ui::script::answer(ui::vbYes);
    dblClickRow(r, "FGrid", 1);
    ui::script::answer(ui::vbYes);
    dblClickRow(r, "FGrid", 1);
    EXPECT_EQ(rows(r, "FGrid"), 1);
    EXPECT_EQ(text(r, "lblCount"), "Total Item(s)   3");

    // no data row: nothing is asked
    ui::script::clear();
    dblClickEmpty(r, "FGrid");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(Ranges, ReopeningForAnotherParameterShowsTheDefaultsAgain) {
    QWidget* r = open("Haemoglobin");
    ASSERT_NE(r, nullptr);
    type(r, "txtAgeTo", "60");
    pick(r, "cmbSex", "Female");
    pick(r, "cmbAge", "Days");
    type(r, "txtRLow", "3");
    click(r, "AMButton(2)");
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openRanges(), nullptr);

    r = open("Cholesterol");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(text(r, "lblRefRangesOF"), "Cholesterol");
    EXPECT_EQ(text(r, "lblTestName"), "LIPID PROFILE");
    EXPECT_EQ(text(r, "txtAgeTo"), "900");
    EXPECT_EQ(text(r, "cmbSex"), "Male");
    EXPECT_EQ(text(r, "cmbAge"), "Year");
    EXPECT_EQ(text(r, "txtRLow"), "");
    EXPECT_EQ(rows(r, "FGrid"), 1);
}

TEST_F(Ranges, AFailedDeleteSaysWhereAndKeepsTheRow) {
    QWidget* r = open("Haemoglobin");
    ASSERT_NE(r, nullptr);
    labfx::sideExec("DROP TRIGGER IF EXISTS fail_ref_delete");
    labfx::sideExec("CREATE TRIGGER fail_ref_delete BEFORE DELETE ON lab_parameters_ref FOR EACH ROW "
                    "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'");
    ui::script::answer(ui::vbYes);
    dblClickRow(r, "FGrid", 1);
    labfx::sideExec("DROP TRIGGER fail_ref_delete");
    ASSERT_EQ(ui::script::texts().size(), 2);
    EXPECT_EQ(ui::script::texts()[1], "Line No 10  injected failure in procedure DeleteItem of Form frmLabTestPRefRanges");
    EXPECT_EQ(rows(r, "FGrid"), 4);
    EXPECT_EQ(testdb::count("lab_parameters_ref", "Par = 'Haemoglobin'"), 5);
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'DeleteItem' AND LNo = '10'"), 1);
    EXPECT_TRUE(labfx::activity().isEmpty());
}

TEST_F(Ranges, AParameterWithTheLongestNameGetsItsRangesWhole) {
    const QString name = QString("Serum Bilirubin (Direct) ").repeated(20);
    ASSERT_EQ(name.size(), 500);
    labfx::sideExec("INSERT INTO lab_Parameters (TestID, Service, SericeID, PARTICULARS, PriorityHead, Priority, dsable) "
                    "VALUES (6, 'CBC', 101, ?, 1, 9, 0)",
                    {name});
    QWidget* r = open(name);
    ASSERT_NE(r, nullptr);
    type(r, "txtRLow", "0.1");
    type(r, "txtRHigh", "0.3");
    EXPECT_EQ(save(r), QStringList{"Record is saved"});
    EXPECT_EQ(testdb::scalar("SELECT Par FROM lab_parameters_ref WHERE AutoID = (SELECT MAX(AutoID) FROM lab_parameters_ref)")
                  .toString(),
              name);
    EXPECT_EQ(rows(r, "FGrid"), 2);
}
