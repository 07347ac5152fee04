// The coded result lists (Define Combo) and the units (Define Units), driven as a user would against
// the real server.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "core/mainwindow/MenuCommands.h"
#include "core/startup/Session.h"
#include "lab/definitions/KeyStepping.h"
#include "lab/definitions/ValueListForm.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/TestDb.h"

void register_lab_forms();

using namespace ui::drive;

namespace {

const QString kNoRow =
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.";

// What differs between the two forms, for the behaviours they share.
struct Kind {
    const char* form;
    const char* table;
    const char* textColumn;
    const char* saved;    // activity prefix of an insert
    const char* updated;  // of an update
    int highest;          // the fixture's highest ID
    int disabledId;
    int textCol, idCol;   // grid columns
};
const Kind kCombo{"frmLabDefineCombo", "Lab_Combo", "Description", "Lab_Combo Saved - ", "Lab_Combo Updated - ", 7, 4, 2, 4};
const Kind kUnitsForm{"frmLabUnits", "lab_units", "units", "lab_units Saved - ", "lab_units Updated - ", 4, 4, 2, 1};
const Kind kKinds[] = {kCombo, kUnitsForm};

QString storedText(const Kind& k, int id) {
    if (k.table == kCombo.table) {
        for (const auto& v : labfx::kCodedValues)
            if (v.id == id) return v.text;
    } else {
        for (const auto& u : labfx::kUnits)
            if (u.id == id) return u.text;
    }
    return QString();
}

QStringList column(QWidget* f, int col) {
    QStringList out;
    for (int r = 1; r < rows(f, "FGrid"); ++r) out << cell(f, "FGrid", r, col);
    return out;
}

class ValueLists : public labfx::LabTest {
protected:
    void TearDown() override {
        form.reset();
        LabTest::TearDown();
    }
    QWidget* open(const Kind& k) {
        form = std::make_unique<ValueListForm>(lab::valueList(k.form));
        form->show();
        return form.get();
    }
    // Saves with the scripted boxes' default answers; the messages shown.
    QStringList save() {
        ui::script::clear();
        click(form.get(), "cmdSAVE");
        return ui::script::texts();
    }
    QVariant stored(const Kind& k, int id, const QString& column) {
        return testdb::scalar(QString("SELECT %1 FROM %2 WHERE ID = ?").arg(column, k.table), {id});
    }
    std::unique_ptr<ValueListForm> form;
};

}  // namespace

// ---- what both forms share ---------------------------------------------------------------------

TEST_F(ValueLists, TheFirstValueOfAnEmptyTableTakesID0AndIsStampedWithTheWorkstationClock) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.form);
        labfx::emptyTables({k.table, "loginprofile"});
        QWidget* f = open(k);
        EXPECT_EQ(text(f, "txtItemID"), "0");
        EXPECT_EQ(text(f, "cmdSAVE"), "&Save");
        EXPECT_EQ(rows(f, "FGrid"), 1);
        if (k.table == kCombo.table) pick(f, "CmbComboID", "3");
        type(f, "txtDesc", "O'Brien's \"mark\"");
        EXPECT_EQ(save(), QStringList{"Record is Saved"});
        EXPECT_EQ(ui::script::shown()[0].title, "VELKOR");
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
        EXPECT_EQ(stored(k, 0, k.textColumn).toString(), "O'Brien's \"mark\"");
        EXPECT_EQ(stored(k, 0, "Dsable").toInt(), 0);
        EXPECT_EQ(stored(k, 0, "Eby").toString(), labfx::kUser);
        EXPECT_EQ(stored(k, 0, "Edate").toDateTime().toString("yyyy-MM-dd HH:mm:ss"), labfx::kWorkstationTime);
        if (k.table == kCombo.table) {
            EXPECT_EQ(stored(k, 0, "CombID").toInt(), 3);
        }
        EXPECT_EQ(labfx::activity(), QStringList{QString(k.saved) + "O'Brien's \"mark\""});
        EXPECT_EQ(text(f, "txtItemID"), "1");
        EXPECT_EQ(text(f, "txtDesc"), "");
        EXPECT_EQ(column(f, k.textCol), QStringList{"O'Brien's \"mark\""});
    }
}

TEST_F(ValueLists, AnInsertTakesTheHighestIDReadAtTheSaveAndTheGridListsTheEnabledValues) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.form);
        QWidget* f = open(k);
        const int shown = k.highest + 1;
        EXPECT_EQ(text(f, "txtItemID"), QString::number(shown));
        // another workstation saves in between
        labfx::sideExec(QString("INSERT INTO %1 (ID, %2, Dsable) VALUES (?, 'Elsewhere', 0)").arg(k.table, k.textColumn),
                        {shown});
        if (k.table == kCombo.table) pick(f, "CmbComboID", "5");
        // 151 characters cannot be typed: the 150 that fit the column are stored whole
        const QString typed = "Trace" + QString(146, 'x');
        type(f, "txtDesc", typed);
        EXPECT_EQ(text(f, "txtDesc"), typed.left(150));
        EXPECT_EQ(save(), QStringList{"Record is Saved"});
        EXPECT_EQ(stored(k, shown + 1, k.textColumn).toString(), typed.left(150));
        EXPECT_EQ(stored(k, shown, k.textColumn).toString(), "Elsewhere");
        EXPECT_EQ(text(f, "txtItemID"), QString::number(shown + 2));
        const int enabled = testdb::count(k.table, "Dsable = 0");
        EXPECT_EQ(rows(f, "FGrid") - 1, enabled) << "every enabled value, whatever list was chosen";
        EXPECT_FALSE(column(f, k.textCol).contains(storedText(k, k.disabledId)));
        if (k.table == kCombo.table) {
            EXPECT_EQ(text(f, "CmbComboID"), "5") << "the chosen list stays";
        }
        labfx::emptyTables({"loginprofile"});
    }
}

TEST_F(ValueLists, SteppingWalksEveryStoredIDAndWrapsAtBothEnds) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.form);
        QWidget* f = open(k);
        for (const labfx::StepCase& s : labfx::steppingCases(k.highest)) {
            SCOPED_TRACE(QString("%1 to %2").arg(s.button).arg(s.shows).toStdString());
            click(f, s.button);
            EXPECT_EQ(text(f, "txtItemID"), QString::number(s.shows));
            EXPECT_EQ(text(f, "txtDesc"), s.found ? storedText(k, s.shows) : QString());
            EXPECT_EQ(text(f, "cmdSAVE"), "&Update");
        }
        EXPECT_TRUE(ui::script::shown().empty());
    }
}

TEST_F(ValueLists, StepKeyReadsTheBoxAsThePreviousOrNextStoredKey) {
    struct Case {
        const char* shown;
        lab::StepDirection d;
        double key;
        bool load;
    } cases[] = {
        {"3", lab::StepDirection::Back, 2, true},      {"3", lab::StepDirection::Forward, 4, true},
        {"0", lab::StepDirection::Back, -1, true},     {"7", lab::StepDirection::Forward, 0, true},
        {"-1", lab::StepDirection::Back, 7, true},     {"-1", lab::StepDirection::Forward, 0, true},
        {"", lab::StepDirection::Back, 7, false},      {"", lab::StepDirection::Forward, 0, false},
        {"abc", lab::StepDirection::Back, 7, false},   {"100", lab::StepDirection::Back, 7, true},
        // no number as typed: never a step from 3
        {"3,5", lab::StepDirection::Back, 7, false},   {"3 5", lab::StepDirection::Forward, 0, false},
    };
    labfx::sideExec("DELETE FROM Lab_Combo WHERE ID = 0");
    labfx::sideExec("INSERT INTO Lab_Combo (ID, CombID, Description) VALUES (0, 1, 'back')");
    for (const Case& c : cases) {
        const lab::KeyStep s = lab::StepKey({"Lab_Combo", "ID"}, c.shown, c.d);
        EXPECT_EQ(s.key, c.key) << c.shown;
        EXPECT_EQ(s.load, c.load) << c.shown;
    }
    testdb::Renamed gone("Lab_Combo");
    EXPECT_THROW(lab::StepKey({"Lab_Combo", "ID"}, "3", lab::StepDirection::Back), rt::RuntimeError)
        << "a failed read is no key";
}

TEST_F(ValueLists, AnUpdateRestampsAndEnablesADisabledValue) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.form);
        labfx::emptyTables({"loginprofile"});
        labfx::signIn("senior");
        core::session().CurDateTime = "2017-06-07 08:09:10";
        QWidget* f = open(k);
        // down from the next ID to the disabled value, which the grid does not offer
        while (text(f, "txtItemID") != QString::number(k.disabledId)) click(f, "AMButton2");
        EXPECT_EQ(text(f, "txtDesc"), storedText(k, k.disabledId));
        type(f, "txtDesc", "Renamed");
        if (k.table == kCombo.table) pick(f, "CmbComboID", "9");
        EXPECT_EQ(save(), QStringList{"Record is Updated"});
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(stored(k, k.disabledId, k.textColumn).toString(), "Renamed");
        EXPECT_EQ(stored(k, k.disabledId, "Dsable").toInt(), 0);
        EXPECT_EQ(stored(k, k.disabledId, "Eby").toString(), "senior");
        EXPECT_EQ(stored(k, k.disabledId, "Edate").toDateTime().toString("yyyy-MM-dd HH:mm:ss"), "2017-06-07 08:09:10");
        if (k.table == kCombo.table) {
            EXPECT_EQ(stored(k, k.disabledId, "CombID").toInt(), 9);
        }
        EXPECT_EQ(labfx::activity(), QStringList{QString(k.updated) + "Renamed"});
        EXPECT_EQ(text(f, "cmdSAVE"), "&Save");
        EXPECT_EQ(text(f, "txtItemID"), QString::number(k.highest + 1));
        EXPECT_TRUE(column(f, k.textCol).contains("Renamed"));
    }
}

TEST_F(ValueLists, RefusalsAndAnUpdateOfAMissingRowChangeNothing) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.form);
        QWidget* f = open(k);
        const int before = testdb::count(k.table);
        if (k.table == kCombo.table) {
            // right after opening no list is chosen
            type(f, "txtDesc", "Orphan");
            EXPECT_EQ(save(), QStringList{"Please select the Combo ID of the value"});
            EXPECT_EQ(text(f, "txtDesc"), "Orphan");
            pick(f, "CmbComboID", "1");
        }
        type(f, "txtDesc", "");
        EXPECT_EQ(save(), QStringList{"Invalid Service Type"});
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(text(f, "cmdSAVE"), "&Save");

        // below the lowest ID there is no row to update
        click(f, "AMButton3");
        click(f, "AMButton2");
        ASSERT_EQ(text(f, "txtItemID"), "-1");
        type(f, "txtDesc", "Nowhere");
        EXPECT_EQ(save(), QStringList{kNoRow});
        EXPECT_EQ(ui::script::shown()[0].title, ui::AppTitle());
        EXPECT_EQ(text(f, "txtItemID"), "-1");
        EXPECT_EQ(text(f, "txtDesc"), "Nowhere");
        EXPECT_EQ(text(f, "cmdSAVE"), "&Update");
        EXPECT_EQ(testdb::count(k.table), before);
        EXPECT_TRUE(labfx::activity().isEmpty());
    }
}

TEST_F(ValueLists, AFailedKeyReadIsReportedAndNoKeyIsGuessed) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.form);
        QWidget* f = open(k);
        if (k.table == kCombo.table) pick(f, "CmbComboID", "1");
        type(f, "txtDesc", "Kept");
        {
            testdb::Renamed gone(k.table);
            ui::script::clear();
            click(f, "AMButton1");
            EXPECT_EQ(text(f, "txtItemID"), "") << "no key shown from a failed read";
            EXPECT_FALSE(ui::script::texts().isEmpty());
            type(f, "txtDesc", "Kept");
            EXPECT_FALSE(save().isEmpty());
            EXPECT_EQ(text(f, "txtDesc"), "Kept") << "the typed value stays for the next save";
        }
        EXPECT_EQ(save(), QStringList{"Record is Saved"});
        EXPECT_EQ(stored(k, k.highest + 1, k.textColumn).toString(), "Kept");
        labfx::emptyTables({"loginprofile"});
    }
}

// ---- coded result lists --------------------------------------------------------------------------

TEST_F(ValueLists, ChoosingAComboIDListsThatListMergedAndNumberedFrom1) {
    QWidget* f = open(kCombo);
    EXPECT_EQ(items(f, "CmbComboID").size(), 101);
    EXPECT_EQ(items(f, "CmbComboID").first(), "0");
    EXPECT_EQ(items(f, "CmbComboID").last(), "100");
    EXPECT_EQ(text(f, "CmbComboID"), "") << "no list chosen after opening";
    EXPECT_EQ(cell(f, "FGrid", 0, 1), "Cmobo ID");
    EXPECT_EQ(column(f, 1), QStringList({"1", "1", "2", "2", "2", "5", "5"})) << "ordered by list";

    pick(f, "CmbComboID", "2");
    EXPECT_EQ(column(f, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(f, 2), QStringList({"Nil", "Few", "Plenty"}));
    EXPECT_EQ(column(f, 4), QStringList({"2", "3", "7"}));
    auto* g = need<ui::FlexGrid>(f, "FGrid");
    EXPECT_EQ(g->mergedRowSpan(1, 1), 3);
    EXPECT_EQ(g->mergedRowSpan(2, 1), 0);
    EXPECT_EQ(g->mergedRowSpan(1, 2), 1) << "only the Combo ID column merges";
    EXPECT_EQ(g->ColWidth(4), 0);

    pick(f, "CmbComboID", "9");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "cmdSAVE"), "&Save") << "choosing a list changes no mode";
}

TEST_F(ValueLists, EnterInTheDescriptionSearchesEveryListWithItsWildcards) {
    labfx::sideExec("INSERT INTO Lab_Combo (ID, CombID, Description, Dsable) VALUES (8, 3, 'O''Neil sign', 0)");
    QWidget* f = open(kCombo);
    pick(f, "CmbComboID", "5");
    struct Case {
        const char* typed;
        QStringList found;
    } cases[] = {
        {"tive", {"Positive", "Negative"}},  // the disabled "Weakly Positive" stays out
        {"P%e", {"Positive", "Plenty"}},     // a typed % still matches anything
        {"O'Neil", {"O'Neil sign"}},         // a quote is just a character
        {"zzz", {}},
    };
    for (const Case& c : cases) {
        type(f, "txtDesc", c.typed);
        pressEnter(f, "txtDesc");
        EXPECT_EQ(column(f, 2), c.found) << c.typed;
    }
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(text(f, "CmbComboID"), "5");
}

TEST_F(ValueLists, ADoubleClickLoadsThatValueAndShowsItsList) {
    QWidget* f = open(kCombo);
    const int row = int(column(f, 2).indexOf("Turbid")) + 1;
    ASSERT_GT(row, 0);
    dblClickRow(f, "FGrid", row);
    EXPECT_EQ(text(f, "txtItemID"), "6");
    EXPECT_EQ(text(f, "txtDesc"), "Turbid");
    EXPECT_EQ(text(f, "CmbComboID"), "5");
    EXPECT_EQ(text(f, "cmdSAVE"), "&Update");
    EXPECT_EQ(column(f, 2), QStringList({"Clear", "Turbid"}));

    // the heading row, or a grid without data rows, loads nothing
    pick(f, "CmbComboID", "9");
    dblClickEmpty(f, "FGrid");
    EXPECT_EQ(text(f, "txtItemID"), "6");
    EXPECT_EQ(text(f, "txtDesc"), "Turbid");
    EXPECT_TRUE(ui::script::shown().empty());

    // stepping onto a value shows its list too
    click(f, "AMButton2");
    EXPECT_EQ(text(f, "txtItemID"), "5");
    EXPECT_EQ(text(f, "CmbComboID"), "5");
    EXPECT_EQ(column(f, 2), QStringList({"Clear", "Turbid"}));
}

// ---- units ---------------------------------------------------------------------------------------

TEST_F(ValueLists, UnitsAreListedByTheirTextAndTakenFromTheGridAsTheyAre) {
    labfx::sideExec("INSERT INTO lab_units (ID, units, Dsable) VALUES (5, 'g/dl', 0)");
    QWidget* f = open(kUnitsForm);
    EXPECT_EQ(find<QWidget>(f, "CmbComboID"), nullptr);
    EXPECT_EQ(cell(f, "FGrid", 0, 2), "units");
    EXPECT_EQ(column(f, 2), QStringList({"%", "cells/cmm", "g/dl", "g/dl", "mg/dl"}));
    EXPECT_EQ(column(f, 0), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(column(f, 1), QStringList({"2", "3", "1", "5", "0"}));

    // Enter starts no search
    type(f, "txtDesc", "g/");
    pressEnter(f, "txtDesc");
    EXPECT_EQ(rows(f, "FGrid"), 6);

    dblClickRow(f, "FGrid", 4);
    EXPECT_EQ(text(f, "txtItemID"), "5");
    EXPECT_EQ(text(f, "txtDesc"), "g/dl");
    EXPECT_EQ(text(f, "cmdSAVE"), "&Update");
    EXPECT_EQ(rows(f, "FGrid"), 6) << "the grid keeps every unit";
}

TEST_F(ValueLists, RenamingAUnitLeavesTheTextsStoredElsewhere) {
    labfx::sideExec("INSERT INTO lab_Parameters (TestID, PARTICULARS, UNITS) VALUES (50, 'Glucose', 'mg/dl')");
    QWidget* f = open(kUnitsForm);
    const int row = int(column(f, 2).indexOf("mg/dl")) + 1;
    dblClickRow(f, "FGrid", row);
    type(f, "txtDesc", "mg/dL");
    EXPECT_EQ(save(), QStringList{"Record is Updated"});
    EXPECT_EQ(testdb::scalar("SELECT BINARY units FROM lab_units WHERE ID = 0").toString(), "mg/dL");
    EXPECT_EQ(testdb::scalar("SELECT BINARY UNITS FROM lab_Parameters WHERE TestID = 50").toString(), "mg/dl");
}

// ---- the menu ------------------------------------------------------------------------------------

TEST_F(ValueLists, TheLabMenuOpensBothFormsMaximisedAndCleared) {
    register_lab_forms();
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    ui::FormRegistry::setMdiArea(area);
    core::buildMenusFromTable(&window);
    window.resize(1366, 768);
    window.show();
    struct Case {
        const char* command;
        const Kind& kind;
        const char* caption;
        const char* heading;
    } cases[] = {{"mnuDefineCombo", kCombo, "Define Combo", "DEFINE COMBO / LIST"},
                 {"mnuDefineUnits", kUnitsForm, "Define Units", "UNITS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        core::runMenuCommand(&window, c.command);
        QWidget* w = ui::FormRegistry::instance(c.kind.form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), c.kind.form);
        EXPECT_EQ(w->windowTitle(), c.caption);
        EXPECT_EQ(text(w, "lblHeading"), c.heading);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isMaximized());
        EXPECT_EQ(area->activeSubWindow(), sub);
        type(w, "txtDesc", "typed");
        core::runMenuCommand(&window, c.command);  // again: the same window, cleared
        EXPECT_EQ(ui::FormRegistry::instance(c.kind.form), w);
        EXPECT_EQ(text(w, "txtDesc"), "");
        EXPECT_EQ(text(w, "txtItemID"), QString::number(c.kind.highest + 1));
    }
    EXPECT_TRUE(ui::script::shown().empty());
    ui::FormRegistry::closeAll();
    ui::FormRegistry::setMdiArea(nullptr);
}
