// The test parameter form: new lines with their defaults and carry-over, the duplicate rule, the keep
// states, the list and its row loading, updates by the built-in login, priorities typed in the list,
// stepping by ID, against the real server.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <memory>

#include "core/startup/Globals.h"
#include "core/mainwindow/MenuCommands.h"
#include "core/startup/Session.h"
#include "lab/definitions/TestParameters.h"
#include "platform/settings/SiteSettings.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "schema/SchemaTools.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

void register_lab_forms();

using namespace ui::drive;

namespace {

constexpr int kTestCol = 2, kNameCol = 4, kTestIdCol = 11, kPriorityCol = 15;

QStringList column(QWidget* f, int col) {
    QStringList out;
    for (int r = 1; r < rows(f, "FGrid"); ++r) out << cell(f, "FGrid", r, col);
    return out;
}
int rowOf(QWidget* f, const QString& name) { return int(column(f, kNameCol).indexOf(name)) + 1; }

class TestParameterForm : public labfx::LabTest {
protected:
    void TearDown() override {
        form.reset();
        LabTest::TearDown();
    }
    QWidget* open() {
        form = std::make_unique<TestParameters>();
        form->resize(1300, 700);
        form->show();
        return form.get();
    }
    QStringList save() {
        ui::script::clear();
        click(form.get(), "cmdSAVE");
        return ui::script::texts();
    }
    QString title() const { return ui::script::shown().empty() ? QString() : ui::script::shown().back().title; }
    static QVariant stored(int testId, const QString& column) {
        return testdb::scalar("SELECT " + column + " FROM lab_Parameters WHERE TestID = ?", {testId});
    }
    void chooseTest(QWidget* f, const QString& type, const QString& test) {
        pick(f, "cmbServiceType", type);
        pick(f, "CmbTests", test);
    }
    std::unique_ptr<TestParameters> form;
};

}  // namespace

TEST_F(TestParameterForm, ANewParameterTakesTheDefaultsOfEmptyBoxesAndCarriesOverItsTest) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Test Parameters");
    EXPECT_EQ(text(f, "txtitemid"), "6");
    EXPECT_EQ(items(f, "cmbServiceType"), QStringList({"LABORATORY", "SENT OUT LABORATORY "}));
    EXPECT_TRUE(items(f, "CmbTests").isEmpty()) << "no type chosen yet";
    EXPECT_EQ(items(f, "cmbUnit"), QStringList({"mg/dl", "g/dl", "%", "cells/cmm"}));
    chooseTest(f, "LABORATORY", "CBC");
    EXPECT_EQ(items(f, "CmbTests"), QStringList({"CBC", "LIPID PROFILE"}));
    EXPECT_EQ(column(f, kNameCol), QStringList({"Haemoglobin", "WBC"})) << "the test's lines";

    type(f, "txtParticluar", "MCV");
    type(f, "cmbUnit", "fl");
    type(f, "txtResults", "85");
    EXPECT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(title(), "VELKOR");
    const struct {
        const char* column;
        QVariant value;
    } expected[] = {{"Service", "CBC"},    {"SericeID", 101},  {"PARTICULARS", "MCV"}, {"Results", "85"},
                    {"units", "fl"},       {"Priority", 0},    {"PriorityHead", 0},    {"PartHeadNo", 0},
                    {"SUPERSCRIPT", "0"},  {"PartHead", "-"},  {"ComboID", 0},         {"dsable", 0},
                    {"Bold", 0},           {"Heading", ""},    {"HeadingNo", 0},       {"HPerCalc", 0}};
    for (const auto& e : expected) EXPECT_EQ(stored(6, e.column).toString(), e.value.toString()) << e.column;
    EXPECT_EQ(labfx::activity(), QStringList{"ItemTypes Saved - "});

    // ready for the next line of the same test
    EXPECT_EQ(text(f, "cmdSAVE"), "&Save");
    EXPECT_EQ(text(f, "txtitemid"), "7");
    EXPECT_EQ(text(f, "cmbServiceType"), "LABORATORY");
    EXPECT_EQ(text(f, "CmbTests"), "CBC");
    EXPECT_EQ(text(f, "txtPriority"), "1");
    EXPECT_EQ(text(f, "txtPriorityHead"), "0");
    EXPECT_EQ(text(f, "txtHead"), "-");
    EXPECT_EQ(text(f, "txtParticluar"), "");
    EXPECT_EQ(column(f, kNameCol), QStringList({"MCV", "Haemoglobin", "WBC"})) << "listed at once, by head and priority";

    type(f, "txtParticluar", "MCH");
    type(f, "txtPriority", "4");
    type(f, "txtPriorityHead", "2");
    type(f, "txtHead", "Indices");
    EXPECT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(stored(7, "PartHead").toString(), "Indices");
    EXPECT_EQ(text(f, "txtPriority"), "5");
    EXPECT_EQ(text(f, "txtPriorityHead"), "2");
    EXPECT_EQ(text(f, "txtHead"), "Indices");
    EXPECT_EQ(stored(7, "PartHeadNo").toInt(), 0) << "the head number box had been emptied";
}

TEST_F(TestParameterForm, ANameIsRefusedTwiceOnlyWithinOneTestAndSubHeading) {
    // A test named "0" holds its lines like any other.
    labfx::sideExec("INSERT INTO b_service (S_ID, S_Name, SrvType, Dsable) VALUES (90,'0','LABORATORY',0)");
    QWidget* f = open();
    struct Case {
        const char* test;
        const char* name;
        const char* subHeading;
        QString message;
    } cases[] = {
        {"CBC", "Haemoglobin", "", "Haemoglobin is already exist in CBC"},
        {"CBC", "Haemoglobin", "Infants", "Record is Saved"},
        {"LIPID PROFILE", "Haemoglobin", "", "Record is Saved"},
        {"CBC", "O'Hara index", "", "Record is Saved"},
        {"CBC", "O'Hara index", "", "O'Hara index is already exist in CBC"},
        {"CBC", "   ", "", "Record is Saved"},  // blanks are a name
        {"CBC", "", "", "Invalid Parameter"},
        {"0", "Haemoglobin", "", "Record is Saved"},
        {"0", "Haemoglobin", "", "Haemoglobin is already exist in 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseTest(f, "LABORATORY", c.test);
        type(f, "txtParticluar", c.name);
        type(f, "txtSubHeading", c.subHeading);
        const int before = testdb::count("lab_Parameters");
        EXPECT_EQ(save(), QStringList{c.message});
        EXPECT_EQ(title(), c.message == "Record is Saved" ? "VELKOR" : "Velkor");
        EXPECT_EQ(testdb::count("lab_Parameters"), before + (c.message == "Record is Saved" ? 1 : 0));
    }
    // no test chosen
    click(f, "AMButton1");
    type(f, "txtParticluar", "Lonely");
    EXPECT_EQ(save(), QStringList{"Invalid Test"});
}

TEST_F(TestParameterForm, TheHeadAndSubHeadingBoxesKeepTheirFieldsUntilClickedWhite) {
    QWidget* f = open();
    const QColor opening = backColour(f, "txtHead");
    EXPECT_NE(opening, QColor(Qt::white));
    auto fillHeads = [&] {
        type(f, "txtPriorityHead", "3");
        type(f, "txtHead", "Differential");
        type(f, "txtSubHeadingNo", "2");
        type(f, "txtSubHeading", "Adults");
    };
    struct Case {
        const char* click;  // "" for none
        QColor colour;
        bool headKept, subKept;
    } cases[] = {
        {"", opening, true, true},
        {"txtHead", QColor(Qt::white), false, true},
        {"txtSubHeading", QColor(Qt::white), false, false},
        {"txtHead", QColor(224, 224, 224), true, false},
        {"txtSubHeading", QColor(224, 224, 224), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        if (*c.click) {
            clickOn(f, c.click);
            EXPECT_EQ(backColour(f, c.click), c.colour);
        }
        fillHeads();
        click(f, "AMButton1");
        EXPECT_EQ(text(f, "txtHead"), c.headKept ? "Differential" : "");
        EXPECT_EQ(text(f, "txtPriorityHead"), c.headKept ? "3" : "");
        EXPECT_EQ(text(f, "txtSubHeading"), c.subKept ? "Adults" : "");
        EXPECT_EQ(text(f, "txtSubHeadingNo"), c.subKept ? "2" : "");
    }
}

TEST_F(TestParameterForm, TheListShowsEnabledLinesWithAServiceKeyUnderItsDisplayRules) {
    labfx::sideExec("INSERT INTO lab_Parameters (TestID, Service, SericeID, PARTICULARS, Priority, PriorityHead, "
                    "Bold, HeadingNo, ReferRngOnNxtLine, LabReceptionPrint, HPerCalc, UNITS, Heading, dsable) VALUES "
                    "(9, 'CBC', 101, 'Bare line', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '  fl  ', '  Sub  ', NULL)");
    QWidget* f = open();
    EXPECT_EQ(cell(f, "FGrid", 0, kPriorityCol), "Priorty");
    EXPECT_EQ(need<ui::FlexGrid>(f, "FGrid")->Cols(), 27);
    EXPECT_EQ(column(f, kNameCol), QStringList({"Haemoglobin", "WBC", "Cholesterol", "TSH"}))
        << "by test, head and priority; no disabled line, none without a service key, dsable NULL left out";
    EXPECT_EQ(column(f, 0), QStringList({"1", "2", "3", "4"}));

    labfx::sideExec("UPDATE lab_Parameters SET dsable = 0 WHERE TestID = 9");
    click(f, "AMButton1");
    const int bare = rowOf(f, "Bare line");
    ASSERT_GT(bare, 0);
    struct Case {
        int col;
        const char* shows;
    } cases[] = {{1, "101"}, {5, ""}, {6, "fl"}, {12, ""}, {15, "0"}, {16, "0"}, {21, "0"},
                 {22, "0"},  {23, "Sub"}, {24, "0"}, {25, "0"}, {26, "0"}, {20, ""}};
    for (const Case& c : cases) EXPECT_EQ(cell(f, "FGrid", bare, c.col), c.shows) << "column " << c.col;
    const int hb = rowOf(f, "Haemoglobin");
    EXPECT_EQ(cell(f, "FGrid", hb, 12), "1");
    EXPECT_EQ(cell(f, "FGrid", hb, 3), "Blood Count");
    EXPECT_EQ(cell(f, "FGrid", hb, 8), "13 - 17");
    EXPECT_FALSE(rowTexts(f, "FGrid", hb).contains("12 - 15")) << "no female text in the list";

    // the find: a pattern with its wildcards; a quote is just a character
    struct Find {
        const char* typed;
        QStringList names;
    } finds[] = {{"o", {"Haemoglobin", "Cholesterol"}}, {"H%m", {"Haemoglobin"}}, {"O'", {}}, {"", {}}};
    for (const Find& c : finds) {
        type(f, "txtFindParticular", c.typed);
        pressEnter(f, "txtFindParticular");
        if (*c.typed) EXPECT_EQ(column(f, kNameCol), c.names) << c.typed;
        else EXPECT_EQ(rows(f, "FGrid"), 6) << "an empty find lists everything";
    }
    EXPECT_TRUE(ui::script::shown().empty());

    // a list that cannot be read says where, logs it and is shown with what it has
    {
        testdb::Renamed gone("lab_Parameters");
        click(f, "AMButton4");
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].endsWith(" in procedure LoadGrid of Form frmLabTestParameters"));
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'LoadGrid' AND FormName = 'frmLabTestParameters'"), 1);
    EXPECT_TRUE(shown(f, "FGrid"));
    EXPECT_EQ(rows(f, "FGrid"), 1);
}

TEST_F(TestParameterForm, ADoubleClickLoadsEveryFieldOfTheRowTheFemaleTextIncluded) {
    QWidget* f = open();
    ui::script::clear();
    dblClickCell(f, "FGrid", rowOf(f, "Haemoglobin"), 7);
    const struct {
        const char* box;
        const char* shows;
    } expected[] = {{"txtitemid", "0"},         {"txtParticluar", "Haemoglobin"}, {"txtResults", "14"},
                    {"cmbUnit", "g/dl"},        {"CmbComboID", "5"},             {"txtMale", "13 - 17"},
                    {"txtFemale", "12 - 15"},   {"txtRemarks", "fasting"},       {"txtSuperSc", "0"},
                    {"txtHeadNo", "1"},         {"txtHead", "Blood Count"},      {"txtChildren", "11 - 14"},
                    {"txtNewBorn", "14 - 24"},  {"txtPriority", "1"},            {"txtPriorityHead", "1"},
                    {"cmbServiceType", "LABORATORY"}, {"CmbTests", "CBC"},       {"txtSubHeadingNo", "0"},
                    {"txtSubHeading", ""},      {"cmdSAVE", "&Update"}};
    for (const auto& e : expected) EXPECT_EQ(text(f, e.box), e.shows) << e.box;
    EXPECT_TRUE(checked(f, "chkBold"));
    EXPECT_TRUE(checked(f, "chkReferRngOnNxtLine"));
    EXPECT_FALSE(checked(f, "chkLabReceptionPrint"));
    EXPECT_TRUE(checked(f, "chk100PerCalc"));
    // the "CmbId" cell shows the row's coded list
    EXPECT_TRUE(shown(f, "txtComboDetail"));
    EXPECT_EQ(text(f, "txtComboDetail").split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts),
              QStringList({"Clear", "Turbid"}));
    clickOn(f, "txtComboDetail");
    EXPECT_FALSE(shown(f, "txtComboDetail"));
    EXPECT_EQ(column(f, kTestCol), QStringList({"CBC", "CBC"})) << "choosing the row's test listed its lines";

    // a test of the sent-out type is found under its own type
    dblClickCell(f, "FGrid", 1, kNameCol);
    click(f, "AMButton1");
    dblClickCell(f, "FGrid", rowOf(f, "TSH"), kNameCol);
    EXPECT_EQ(text(f, "cmbServiceType"), "SENT OUT LABORATORY ");
    EXPECT_EQ(text(f, "CmbTests"), "THYROID PANEL");
    EXPECT_EQ(text(f, "txtFemale"), "");

    // the title row, or a list without data rows, loads nothing
    type(f, "txtFindParticular", "zzz");
    click(f, "AMButton4");
    dblClickEmpty(f, "FGrid");
    EXPECT_EQ(text(f, "txtParticluar"), "TSH");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(TestParameterForm, OnlyTheBuiltInLoginUpdatesALoadedLineInAnyLetterCase) {
    QWidget* f = open();
    auto loadAndEdit = [&](const QString& name) {
        click(f, "AMButton1");
        dblClickCell(f, "FGrid", rowOf(f, name), kNameCol);
        type(f, "txtParticluar", "Hb");
        type(f, "txtSubHeadingNo", "");
        pick(f, "CmbComboID", "2");
    };
    loadAndEdit("Haemoglobin");
    EXPECT_EQ(save(), QStringList{"You can not update"});
    EXPECT_EQ(title(), "Norvex");
    EXPECT_EQ(stored(0, "PARTICULARS").toString(), "Haemoglobin");
    EXPECT_EQ(text(f, "cmdSAVE"), "&Update");

    core::session().CurUser = settings::site().maintenanceUser.toLower();
    EXPECT_EQ(save(), QStringList{"Record is Updated"});
    EXPECT_EQ(title(), "VELKOR");
    EXPECT_EQ(stored(0, "PARTICULARS").toString(), "Hb");
    EXPECT_EQ(stored(0, "ComboID").toInt(), 2);
    EXPECT_EQ(stored(0, "HeadingNo").toInt(), 0);
    EXPECT_EQ(stored(0, "FEMALE").toString(), "12 - 15") << "the female text loaded with the row stays";
    EXPECT_EQ(stored(0, "Newborn").toString(), "14 - 24");
    const QStringList lines = labfx::activity();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], "Parmeter Upd : 0 CBC~Hb~1~Blood Count~g/dl~~1~2~0~1");
    EXPECT_EQ(text(f, "cmdSAVE"), "&Save");
    EXPECT_EQ(text(f, "CmbTests"), "CBC") << "the test stays chosen";
    EXPECT_EQ(text(f, "txtPriority"), "") << "no priority carried over after an update";

    // a failure at the coded-list step changes nothing of the row
    loadAndEdit("Hb");
    type(f, "txtParticluar", "Haemoglobin A");
    labfx::sideExec("DROP TRIGGER IF EXISTS fail_combo");
    labfx::sideExec("CREATE TRIGGER fail_combo BEFORE UPDATE ON lab_Parameters FOR EACH ROW IF NOT (NEW.ComboID <=> "
                    "OLD.ComboID) THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'injected failure'; END IF");
    pick(f, "CmbComboID", "7");
    EXPECT_EQ(save(), QStringList{"Line No 160  injected failure in procedure UpdateItemTypes of Form frmLabTestParameters"});
    labfx::sideExec("DROP TRIGGER fail_combo");
    EXPECT_EQ(stored(0, "PARTICULARS").toString(), "Hb");
    EXPECT_EQ(stored(0, "ComboID").toInt(), 2);
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName = 'UpdateItemTypes' AND LNo = '160' AND FormName = "
                                        "'frmLabTestParameters'"),
              1);
    EXPECT_EQ(labfx::activity().size(), 1);
    EXPECT_EQ(text(f, "txtParticluar"), "Haemoglobin A") << "fields and mode stay";
    EXPECT_EQ(text(f, "cmdSAVE"), "&Update");
}

TEST_F(TestParameterForm, PrioritiesTypedInTheListAreWrittenByUpdateAll) {
    QWidget* f = open();
    chooseTest(f, "LABORATORY", "CBC");
    struct Case {
        int row;
        const char* keys;
        const char* shows;
    } cases[] = {{1, "2", "12"}, {2, " 07", "7"}, {2, "x", "7"}, {2, " ", ""}};  // appended to 1, 2
    for (const Case& c : cases) {
        clickRow(f, "FGrid", c.row);
        keys(f, "FGrid", c.keys);
        EXPECT_EQ(cell(f, "FGrid", c.row, kPriorityCol), c.shows) << c.keys;
    }
    EXPECT_EQ(stored(0, "Priority").toInt(), 1) << "nothing written before Update All";
    core::session().CurUser = "anyone";
    ui::script::clear();
    click(f, "AMButton5");
    EXPECT_EQ(ui::script::texts(), QStringList{"Updated "});
    EXPECT_EQ(title(), "Norvex");
    EXPECT_EQ(stored(0, "Priority").toInt(), 12);
    EXPECT_EQ(stored(1, "Priority").toInt(), 0);
    EXPECT_EQ(stored(2, "Priority").toInt(), 1) << "lines not listed are left";
    EXPECT_EQ(labfx::activity(), QStringList({"Lab Par Update All Priorty TestID = 0", "Lab Par Update All Priorty TestID = 1"}));

    type(f, "txtFindParticular", "zzz");
    click(f, "AMButton4");
    ui::script::clear();
    click(f, "AMButton5");
    EXPECT_EQ(ui::script::texts(), QStringList{"Updated "});
    EXPECT_EQ(labfx::activity().size(), 2);
}

TEST_F(TestParameterForm, TheIdButtonsLoadEachStoredKeyAndAMissingOneMeansANewParameter) {
    QWidget* f = open();
    for (const labfx::StepCase& s : labfx::steppingCases(labfx::kHighestParameter)) {
        SCOPED_TRACE(QString("%1 to %2").arg(s.button).arg(s.shows).toStdString());
        click(f, s.button);
        EXPECT_EQ(text(f, "txtitemid"), QString::number(s.shows));
        EXPECT_EQ(text(f, "cmdSAVE"), s.found ? "&Update" : "&Save");
        const QString name = stored(s.shows, "PARTICULARS").toString();
        EXPECT_EQ(text(f, "txtParticluar"), s.found ? name : QString());
    }
    // Enter in the ID box loads the key it shows
    click(f, "AMButton2");  // from 1 to 0
    type(f, "txtParticluar", "typed");
    pressEnter(f, "txtitemid");
    EXPECT_EQ(text(f, "txtParticluar"), "Haemoglobin");
    EXPECT_EQ(text(f, "txtFemale"), "12 - 15");
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(TestParameterForm, AnotherWorkstationsInsertBetweenClearAndSaveLeavesTheFieldsInPlace) {
    QWidget* f = open();
    ASSERT_EQ(text(f, "txtitemid"), "6");
    chooseTest(f, "LABORATORY", "LIPID PROFILE");
    type(f, "txtParticluar", "HDL");
    type(f, "txtResults", "50");
    labfx::sideExec("INSERT INTO lab_Parameters (TestID, Service, SericeID, PARTICULARS) VALUES (6, 'CBC', 101, 'Other')");
    EXPECT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(stored(7, "PARTICULARS").toString(), "HDL");
    EXPECT_EQ(stored(7, "Results").toString(), "50");
    EXPECT_EQ(stored(7, "Service").toString(), "LIPID PROFILE");
    EXPECT_EQ(stored(6, "PARTICULARS").toString(), "Other");

    // a failed key read is reported, never taken for key 0
    type(f, "txtParticluar", "LDL");
    {
        testdb::Renamed gone("lab_Parameters", "TestID");
        EXPECT_FALSE(save().isEmpty());
        ui::script::clear();
        click(f, "AMButton1");
        EXPECT_EQ(text(f, "txtitemid"), "") << "no key shown from a failed read";
        ui::script::clear();
        pressEnter(f, "txtitemid");
        EXPECT_EQ(ui::script::texts(), QStringList{"Enter a valid ID"});
        type(f, "txtParticluar", "LDL");
        chooseTest(f, "LABORATORY", "LIPID PROFILE");
    }
    EXPECT_EQ(text(f, "txtParticluar"), "LDL");
    EXPECT_EQ(testdb::count("lab_Parameters", "PARTICULARS = 'LDL'"), 0);
    EXPECT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(stored(8, "PARTICULARS").toString(), "LDL");
}

TEST_F(TestParameterForm, TheMaintenanceUpgradeAddsNothingToAToolMadeDatabase) {
    auto columns = [] {
        data::Recordset rs = core::MainConn.Query(
            "SELECT GROUP_CONCAT(COLUMN_NAME, ' ', COLUMN_TYPE, ' ', IFNULL(COLUMN_DEFAULT, '-') ORDER BY "
            "ORDINAL_POSITION) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = "
            "'lab_parameters'");
        return rs.Fields(0).toString();
    };
    const QString before = columns();
    for (const char* c : {"Heading", "HeadingNo", "FEMALE", "Children", "Newborn", "LabReceptionPrint", "HPerCalc",
                          "PartType", "YN", "TestNoNew", "dsable int(11) 0"})
        EXPECT_TRUE(before.contains(c)) << c;
    EXPECT_TRUE(schema::UpgradeDbColumns());
    EXPECT_EQ(columns(), before);
}

TEST_F(TestParameterForm, TheTestParameterCommandOpensTheFormMaximisedAndCleared) {
    register_lab_forms();
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    ui::FormRegistry::setMdiArea(area);
    core::buildMenusFromTable(&window);
    window.resize(1366, 768);
    window.show();
    core::runMenuCommand(&window, "mnuTestParameters");
    QWidget* w = ui::FormRegistry::instance("frmLabTestParameters");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Test Parameters");
    EXPECT_EQ(text(w, "lblTitle"), "TEST PARAMETERS");
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(text(w, "txtitemid"), "6");
    EXPECT_EQ(rows(w, "FGrid"), 5);
    EXPECT_TRUE(ui::script::shown().empty());
    ui::FormRegistry::closeAll();
    ui::FormRegistry::setMdiArea(nullptr);
}

// The numbers of a parameter are stored as typed: a box that holds no plain number is refused
// naming it, with nothing stored, never as its leading digits ("1,5" as 1) or as 0 for words.
TEST_F(TestParameterForm, ANumberBoxThatHoldsNoNumberIsRefusedAndNothingIsStored) {
    QWidget* f = open();
    chooseTest(f, "LABORATORY", "CBC");
    const struct {
        const char* box;
        const char* typed;
        const char* said;
    } refused[] = {
        {"txtPriority", "1,5", "Priority must be a number: \"1,5\" is not one. Nothing was saved."},
        {"txtPriority", "abc", "Priority must be a number: \"abc\" is not one. Nothing was saved."},
        {"txtPriorityHead", "2,0", "Main Head No must be a number: \"2,0\" is not one. Nothing was saved."},
        {"txtPriorityHead", "1e400", "Main Head No must be a number it can hold: \"1e400\" is past its range. "
                                     "Nothing was saved."},
        {"txtSubHeadingNo", "1 2", "Sub Heading No must be a number: \"1 2\" is not one. Nothing was saved."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        type(f, "txtParticluar", "MCV");
        type(f, c.box, c.typed);
        EXPECT_EQ(save(), QStringList{c.said});
        EXPECT_EQ(testdb::count("lab_Parameters", "PARTICULARS = 'MCV'"), 0);
        EXPECT_EQ(text(f, "txtitemid"), "6") << "no key taken";
        type(f, c.box, "");
    }
    // A parameter the test already has is refused as such first, whatever its numbers.
    type(f, "txtParticluar", "Haemoglobin");
    type(f, "txtPriority", "1,5");
    EXPECT_EQ(save(), QStringList{"Haemoglobin is already exist in CBC"});
    type(f, "txtPriority", "");
    EXPECT_EQ(labfx::activity(), QStringList{});

    type(f, "txtParticluar", "MCV");
    type(f, "txtPriority", "2.5");
    type(f, "txtPriorityHead", " 3 ");
    type(f, "txtSubHeadingNo", "1e1");
    EXPECT_EQ(save(), QStringList{"Record is Saved"});
    EXPECT_EQ(stored(6, "Priority").toDouble(), 2.5);
    EXPECT_EQ(stored(6, "PriorityHead").toDouble(), 3);
    EXPECT_EQ(stored(6, "HeadingNo").toDouble(), 10);
    EXPECT_EQ(text(f, "txtPriority"), "3.5") << "the next line's priority from the stored one";

    // an update of a loaded line by the built-in login: the same refusal, the row unchanged
    core::session().CurUser = settings::site().maintenanceUser;
    click(f, "AMButton1");
    dblClickCell(f, "FGrid", rowOf(f, "Haemoglobin"), kNameCol);
    type(f, "txtParticluar", "Hb");
    type(f, "txtPriority", "1,5");
    EXPECT_EQ(save(), QStringList{"Priority must be a number: \"1,5\" is not one. Nothing was saved."});
    EXPECT_EQ(stored(0, "PARTICULARS").toString(), "Haemoglobin");
    EXPECT_EQ(stored(0, "Priority").toInt(), 1);
    EXPECT_EQ(text(f, "cmdSAVE"), "&Update");
}
