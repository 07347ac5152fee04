// The test specifications (Test Specs) and the test groups (Test Group), driven as a user would
// against the real server: the refusals, the first key, stepping, Enter in the ID box, the grid, the
// insert, the update and its refusal for an ID without a row.
#include <gtest/gtest.h>

#include <memory>

#include "lab/definitions/TestSpecForm.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/LabFixture.h"
#include "tests/support/SteppingCases.h"
#include "tests/support/TestDb.h"

void register_lab_forms();

using namespace ui::drive;

namespace {

// What differs between the two forms, for the behaviours they share.
struct Kind {
    const char* form;
    const char* table;
    bool category;
    const char* saved;  // activity line of an insert, before the value
};
const Kind kSpecs{"frmLabTestSpec", "Lab_TestSpec", true, "Lab_TestSpec Saved - "};
const Kind kGroups{"FrmLabSrvTypes", "ItemTypes", false, "ItemTypes Saved - "};
const Kind kKinds[] = {kSpecs, kGroups};

void stored(const Kind& k, int id, const QString& text, int dsable = 0, int emergency = 0,
            const QString& category = "Report") {
    if (k.category)
        labfx::sideExec("INSERT INTO Lab_TestSpec (ItemID, ItemType, Catgory, Dsable, EmergencySlip, Eby, Edate) "
                        "VALUES (?,?,?,?,?,'setup','2017-01-01 08:00:00')",
                        {id, text, category, dsable, emergency});
    else
        labfx::sideExec("INSERT INTO ItemTypes (ItemID, ItemType, Dsable, EmergencySlip, Eby, Edate) "
                        "VALUES (?,?,?,?,'setup','2017-01-01 08:00:00')",
                        {id, text, dsable, emergency});
}

QString rowOf(const Kind& k, int id) {
    return testdb::scalar(QString("SELECT CONCAT_WS('|', ItemType, %1 Dsable, EmergencySlip, Eby, Edate) FROM %2 "
                                  "WHERE ItemID = ?")
                              .arg(k.category ? "Catgory," : "", k.table),
                          {id})
        .toString();
}

class TestSpecs : public labfx::LabTest {
protected:
    void SetUp() override {
        LabTest::SetUp();
        labfx::emptyTables({"Lab_TestSpec", "ItemTypes"});
    }
    void TearDown() override {
        form.reset();
        LabTest::TearDown();
    }
    QWidget* open(const Kind& k) {
        form = std::make_unique<TestSpecForm>(lab::testSpecForm(k.form));
        form->show();
        ui::script::clear();
        return form.get();
    }
    QWidget* f() { return form.get(); }
    // Fills the fields of a value to save.
    void fill(const Kind& k, const QString& text, const QString& category = "CarryOut") {
        type(f(), "txtDesc", text);
        if (k.category) pick(f(), "CmbTestCat", category);
    }
    QStringList save() {
        ui::script::clear();
        click(f(), "cmdSAVE");
        return ui::script::texts();
    }
    std::unique_ptr<TestSpecForm> form;
};

TEST_F(TestSpecs, SaveRefusesAnEmptyValueAndAMissingCategory) {
    QWidget* w = open(kSpecs);
    EXPECT_EQ(save(), QStringList{"Invalid Service Type"});
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    type(w, "txtDesc", "Fasting");
    EXPECT_EQ(save(), QStringList{"Select Catagory"});
    EXPECT_EQ(ui::script::shown()[0].icon(), 0);
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(testdb::count("Lab_TestSpec"), 0);

    // The category words as the sorted list shows them.
    EXPECT_EQ(items(w, "CmbTestCat"), QStringList({"CarryOut", "Category", "Report", "Sample Require"}));
    EXPECT_EQ(text(w, "CmbTestCat"), "");
}

TEST_F(TestSpecs, TheFirstValueTakesKeyZeroAndEveryInsertIsStampedAndListed) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.form);
        labfx::emptyTables({k.table, "loginprofile"});
        QWidget* w = open(k);
        EXPECT_EQ(text(w, "txtItemID"), "0");
        EXPECT_EQ(text(w, "cmdSAVE"), "&Save");
        EXPECT_TRUE(need<QLineEdit>(w, "txtItemID")->isReadOnly());
        EXPECT_EQ(rows(w, "FGrid"), 1);

        struct Value {
            QString text;
            bool disable;
        };
        const Value values[] = {{"Patient's own sample", true}, {"   ", false}};
        for (const Value& v : values) {
            fill(k, v.text);
            tick(w, "ChkDsable", v.disable);
            EXPECT_EQ(save(), QStringList{"Record is Saved"});
            EXPECT_EQ(ui::script::shown()[0].title, "VELKOR");
        }
        // An insert leaves the row in use whatever "Disable" shows.
        const QString cat = k.category ? "CarryOut|" : "";
        EXPECT_EQ(rowOf(k, 0), "Patient's own sample|" + cat + "0|0|labtech|2017-05-04 10:11:12");
        EXPECT_EQ(rowOf(k, 1), "   |" + cat + "0|0|labtech|2017-05-04 10:11:12");
        EXPECT_EQ(labfx::activity(), QStringList({QString(k.saved) + "Patient's own sample", QString(k.saved) + "   "}));

        EXPECT_EQ(text(w, "txtItemID"), "2");
        EXPECT_EQ(text(w, "txtDesc"), "");
        EXPECT_EQ(text(w, "cmdSAVE"), "&Save");
        ASSERT_EQ(rows(w, "FGrid"), 3);
        EXPECT_EQ(cell(w, "FGrid", 1, 2), "   ");
        EXPECT_EQ(cell(w, "FGrid", 2, 2), "Patient's own sample");
        if (k.category) {
            EXPECT_EQ(cell(w, "FGrid", 2, 3), "CarryOut");
        }
        EXPECT_EQ(cell(w, "FGrid", 2, 4), "");
    }
}

// The stepping table shared with the other stepping forms; a change of the ID box empties the fields,
// so a step without a look-up leaves them empty too.
class SpecStepping : public steppingfx::SteppingForm {
public:
    SpecStepping(const Kind& k, QWidget* form) : k_(k), f_(form) {}
    void seed(const std::vector<int>& keys) override {
        testdb::truncate({k_.table});
        for (int key : keys) stored(k_, key, rowText(key));
    }
    void start(const QString& key) override {
        if (need<QLineEdit>(f_, "txtItemID")->isReadOnly()) click(f_, "AMButton3");
        type(f_, "txtItemID", key);
        type(f_, "txtDesc", untouchedText());
    }
    void step(steppingfx::Step s) override { click(f_, s == steppingfx::Step::Previous ? "AMButton2" : "AMButton3"); }
    QString keyBox() override { return text(f_, "txtItemID"); }
    QString shownValue() override { return text(f_, "txtDesc"); }
    bool keyChangeClearsFields() const override { return true; }

private:
    const Kind& k_;
    QWidget* f_;
};

TEST_F(TestSpecs, SteppingPassesBothEndsAndWrapsToKeyZero) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.form);
        SpecStepping stepping(k, open(k));
        steppingfx::checkStepping(stepping);
        EXPECT_EQ(text(f(), "cmdSAVE"), "&Update");
        EXPECT_TRUE(ui::script::shown().empty());
    }
}

TEST_F(TestSpecs, EnterInTheIdBoxAndADoubleClickLookTheRowUp) {
    stored(kSpecs, 0, "Fasting", 1, 1, "Sample Require");
    stored(kSpecs, 1, "Same Day", 0, 0, "Report");
    QWidget* w = open(kSpecs);
    EXPECT_EQ(text(w, "txtItemID"), "2");

    // The locked box of a new value: the unused key is looked up, the typed fields go.
    fill(kSpecs, "typed", "Report");
    pressEnter(w, "txtItemID");
    EXPECT_EQ(text(w, "txtDesc"), "");
    EXPECT_EQ(text(w, "CmbTestCat"), "");
    EXPECT_EQ(text(w, "cmdSAVE"), "&Update");
    EXPECT_FALSE(need<QLineEdit>(w, "txtItemID")->isReadOnly());
    EXPECT_TRUE(ui::script::shown().empty());

    type(w, "txtItemID", "zero");
    pressEnter(w, "txtItemID");
    EXPECT_EQ(ui::script::texts(), QStringList{"Enter a valid ID"});
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    ui::script::clear();

    type(w, "txtItemID", "0");
    pressEnter(w, "txtItemID");
    EXPECT_EQ(text(w, "txtDesc"), "Fasting");
    EXPECT_EQ(text(w, "CmbTestCat"), "Sample Require");
    EXPECT_TRUE(checked(w, "ChkDsable"));
    EXPECT_TRUE(checked(w, "chkEmergencySlip"));

    // The grid lists by category: "Same Day" (Report) before "Fasting" (Sample Require).
    ASSERT_EQ(rows(w, "FGrid"), 3);
    EXPECT_EQ(cell(w, "FGrid", 2, 4), "Yes");
    dblClickRow(w, "FGrid", 1);
    EXPECT_EQ(text(w, "txtItemID"), "1");
    EXPECT_EQ(text(w, "txtDesc"), "Same Day");
    EXPECT_EQ(text(w, "CmbTestCat"), "Report");
    EXPECT_FALSE(checked(w, "ChkDsable"));
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(TestSpecs, AnUpdateWritesValueFlagsAndCategoryAndNeedsAStoredRow) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.form);
        labfx::emptyTables({k.table, "loginprofile"});
        stored(k, 0, "Fasting", 0, 1);
        stored(k, 1, "Random", 1, 0);
        QWidget* w = open(k);
        click(w, "AMButton2");  // back from the new key 2: key 1
        ASSERT_EQ(text(w, "txtDesc"), "Random");
        EXPECT_TRUE(checked(w, "ChkDsable"));
        fill(k, "Random O'Clock", "Category");
        tick(w, "ChkDsable", false);
        EXPECT_EQ(save(), QStringList{"Record is Updated"});
        const QString cat = k.category ? "Category|" : "";
        EXPECT_EQ(rowOf(k, 1), "Random O'Clock|" + cat + "0|0|setup|2017-01-01 08:00:00");
        EXPECT_EQ(labfx::activity(), QStringList{"Service Type Updated : Random O'Clock Dsable : 0 Apply Emerg format 0"});
        // The form keeps the fields; the grid shows the old value until it is cleared.
        EXPECT_EQ(text(w, "txtDesc"), "Random O'Clock");
        EXPECT_EQ(text(w, "cmdSAVE"), "&Update");
        EXPECT_EQ(cell(w, "FGrid", 2, 2), "Random");

        // The hidden emergency flag goes back as it was loaded.
        click(w, "AMButton2");
        ASSERT_EQ(text(w, "txtDesc"), "Fasting");
        tick(w, "ChkDsable", true);
        if (k.category) pick(w, "CmbTestCat", "Report");
        EXPECT_EQ(save(), QStringList{"Record is Updated"});
        EXPECT_EQ(rowOf(k, 0), "Fasting|" + QString(k.category ? "Report|" : "") + "1|1|setup|2017-01-01 08:00:00");

        // Below the lowest key no row is stored: nothing is written, and the form says so.
        click(w, "AMButton2");
        ASSERT_EQ(text(w, "txtItemID"), "-1");
        fill(k, "Nobody's");
        EXPECT_EQ(save(), QStringList{"Enter a valid ID"});
        EXPECT_EQ(testdb::count(k.table), 2);
        EXPECT_EQ(testdb::count(k.table, "ItemType = ?", {"Nobody's"}), 0);
        EXPECT_EQ(labfx::activity().size(), 2);
    }
}

TEST_F(TestSpecs, AStoredCategoryOutsideTheFourAsksForOneBeforeAnUpdate) {
    stored(kSpecs, 0, "Old style", 0, 0, "Sample");
    QWidget* w = open(kSpecs);
    click(w, "AMButton2");  // back from the new key 1: key 0
    ASSERT_EQ(text(w, "txtDesc"), "Old style");
    EXPECT_EQ(text(w, "CmbTestCat"), "");
    EXPECT_EQ(save(), QStringList{"Select Catagory"});
    EXPECT_EQ(rowOf(kSpecs, 0), "Old style|Sample|0|0|setup|2017-01-01 08:00:00");
}

// Another workstation took the key meanwhile: the trigger gives the insert the key of a stored row.
TEST_F(TestSpecs, AKeyTakenMeanwhileIsRefusedWithTheServersTextAndTheFieldsKept) {
    stored(kSpecs, 0, "Fasting");
    QWidget* w = open(kSpecs);
    labfx::sideExec("CREATE TRIGGER spec_key_taken BEFORE INSERT ON Lab_TestSpec FOR EACH ROW SET NEW.ItemID = 0");
    fill(kSpecs, "Random", "Report");
    const QStringList shown = save();
    labfx::sideExec("DROP TRIGGER spec_key_taken");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Duplicate entry '0'")) << shown[0].toStdString();
    EXPECT_EQ(testdb::count("Lab_TestSpec"), 1);
    EXPECT_TRUE(labfx::activity().isEmpty());
    EXPECT_EQ(text(w, "txtDesc"), "Random");
    EXPECT_EQ(text(w, "CmbTestCat"), "Report");
    EXPECT_EQ(text(w, "cmdSAVE"), "&Save");
}

TEST_F(TestSpecs, RegisteredFormsCarryTheirCaptions) {
    register_lab_forms();
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.form);
        QWidget* w = ui::FormRegistry::open(k.form);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), k.category ? "Test Specs" : "Service Types");
        EXPECT_EQ(text(w, "lblHeading"), k.category ? "TEST SPECIFICATIONS" : "TEST GROUPS");
        EXPECT_EQ(text(w, "AMButton1"), k.category ? "&Clear" : "CLEAR");
        EXPECT_FALSE(shown(w, "chkEmergencySlip"));
    }
}

}  // namespace

// An ID typed as no whole number names no value: neither Enter nor an update ever reaches the value
// of its leading digits.
TEST_F(TestSpecs, AnIdThatIsNoWholeNumberNamesNoValue) {
    for (const Kind& k : kKinds) {
        labfx::emptyTables({k.table});
        stored(k, 0, "Fasting");
        stored(k, 1, "Random");
        QWidget* w = open(k);
        const QString before = rowOf(k, 1);
        for (const char* typed : {"1,0", "1,5", "1 0", "1.5", "1e400"}) {
            SCOPED_TRACE(std::string(k.form) + " " + typed);
            click(w, "AMButton2");  // back from the new key 2: key 1, to update
            ASSERT_EQ(text(w, "txtDesc"), "Random");
            type(w, "txtItemID", typed);
            ui::script::clear();
            pressEnter(w, "txtItemID");
            EXPECT_EQ(text(w, "txtDesc"), "") << "nothing loaded";
            fill(k, "Changed");
            EXPECT_EQ(save(), QStringList{"Enter a valid ID"});
            EXPECT_EQ(rowOf(k, 1), before);
            type(w, "txtItemID", "2");
        }
        EXPECT_EQ(testdb::count(k.table, "ItemType = 'Changed'"), 0);
        EXPECT_EQ(labfx::activity(), QStringList{});
    }
}
