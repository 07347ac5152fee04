// Department and ward locations: the merge, straight and through the form.
#include <gtest/gtest.h>

#include <memory>

#include "core/startup/Globals.h"
#include "masters/Locations.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/MastersFixture.h"
#include "tests/support/TestDb.h"

// Readable failures: texts as texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "[\"" << l.join("\", \"").toStdString() << "\"]";
}
QT_END_NAMESPACE

using namespace core;
using namespace ui::drive;

namespace {

// A connection of the test's own, for statements the fixture needs besides reads (triggers).
data::Connection& side() {
    static data::Connection* c = [] {
        auto* conn = new data::Connection;
        conn->Open(testdb::serverParams(testdb::suiteDatabase()));
        return conn;
    }();
    return *c;
}

class LocationsTest : public mastersfx::MastersTest {
protected:
    void SetUp() override {
        start({"str_clients", "patient_smryshet", "vouchermaster", "STR_Transcations", "LAB_SAMPLES", "loginprofile",
               "ErrorLog"},
              {.CurUser = "clerk", .SessionLogID = 7, .CurLoginTo = "Main Store"});
        side().Execute("DROP TRIGGER IF EXISTS lab_samples_locked");
        side().Execute("DROP TRIGGER IF EXISTS activity_refused");
    }
    void TearDown() override {
        side().Execute("DROP TRIGGER IF EXISTS lab_samples_locked");
        side().Execute("DROP TRIGGER IF EXISTS activity_refused");
        MastersTest::TearDown();
    }

    static void party(int key, const QString& name, const QString& type = "Dept", int disabled = 0,
                      const QString& phone = "111") {
        side().Execute("INSERT INTO str_clients (SrNo,CName,Ph,ClntType,EntryBy,STRType,Dsable) "
                       "VALUES (?,?,?,?,'admin','Main Store',?)",
                       {key, name, phone, type, disabled});
    }
    // One document of every kind recording the name, so each of the five columns has a row.
    static void documentsNaming(const QString& name) {
        side().Execute("INSERT INTO patient_smryshet (adWard) VALUES (?)", {name});
        side().Execute("INSERT INTO vouchermaster (Ward) VALUES (?)", {name});
        side().Execute("INSERT INTO STR_Transcations (ForDept,Supplier) VALUES (?,?)", {name, "Outside Co"});
        side().Execute("INSERT INTO STR_Transcations (ForDept,Supplier) VALUES (?,?)", {"Stores", name});
        side().Execute("INSERT INTO LAB_SAMPLES (Testd,sWard) VALUES ('CBC',?)", {name});
    }
    // How many of the five recording columns hold the name, over all documents.
    static int recorded(const QString& name) {
        return testdb::count("patient_smryshet", "adWard = ?", {name}) + testdb::count("vouchermaster", "Ward = ?", {name}) +
               testdb::count("STR_Transcations", "ForDept = ?", {name}) +
               testdb::count("STR_Transcations", "Supplier = ?", {name}) +
               testdb::count("LAB_SAMPLES", "sWard = ?", {name});
    }
    static int enabledDepts(const QString& name) {
        return testdb::count("str_clients", "ClntType = 'Dept' AND IFNULL(Dsable,0) = 0 AND CName = ?", {name});
    }
    static QStringList activity() {
        QStringList lines;
        data::Recordset rs = side().Query("SELECT Operations FROM loginprofile ORDER BY LgDate, Operations");
        for (; !rs.eof(); rs.MoveNext()) lines << rs.Fields(0).toString();
        return lines;
    }
};

TEST_F(LocationsTest, MergeIntoANewNameRewritesAddsAndDisablesOnlyTheMergedDepartments) {
    party(1, "Ward A");
    party(2, "Ward B");
    party(3, "Ward A", "Supplier");  // a supplier of the same name is no merged department
    party(4, "Other Ward");
    documentsNaming("Ward A");
    documentsNaming("Ward B");
    documentsNaming("Other Ward");

    QStringList steps;
    masters::MergeLocations("Ward C", {"Ward A", "Ward B"}, [&](const QString& s) { steps << s; });

    EXPECT_EQ(recorded("Ward A"), 0);
    EXPECT_EQ(recorded("Ward B"), 0);
    EXPECT_EQ(recorded("Ward C"), 10);
    EXPECT_EQ(recorded("Other Ward"), 5);
    EXPECT_EQ(testdb::count("STR_Transcations", "Supplier = 'Outside Co'"), 3);

    EXPECT_EQ(testdb::count("str_clients", "CName = 'Ward C'"), 1);
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|',SrNo,Ph,ClntType,EntryBy,STRType,Dsable) FROM str_clients "
                             "WHERE CName = 'Ward C'").toString(),
              "5||Dept|clerk|Main Store|0");
    EXPECT_EQ(testdb::count("str_clients", "ClntType = 'Dept' AND CName IN ('Ward A','Ward B') AND Dsable = 1"), 2);
    EXPECT_EQ(testdb::scalar("SELECT Dsable FROM str_clients WHERE SrNo = 3").toInt(), 0);
    EXPECT_EQ(enabledDepts("Other Ward"), 1);

    EXPECT_EQ(activity(), QStringList({"Dept Name Updated FROM : Ward A To Ward C",
                                       "Dept Name Updated FROM : Ward B To Ward C"}));
    EXPECT_EQ(steps, QStringList({"Updating Patient Summary Sheet", "Updating Vouchers", "Store Transcation",
                                  "Store Transcation Supplier", "Lab Samples"}));
    EXPECT_FALSE(MainConn.inTransaction());
}

TEST_F(LocationsTest, MergeTargetIsAddedUnlessAnEnabledDepartmentCarriesIt) {
    struct Case {
        const char* what;
        const char* type;
        int disabled;
        int deptRowsAfter;  // 'Dept' rows named the target afterwards, enabled ones
    } cases[] = {
        {"an enabled department", "Dept", 0, 1},
        {"a disabled department", "Dept", 1, 1},
        {"a supplier", "Supplier", 0, 1},
        {"a purchaser", "Purchaser", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"str_clients", "vouchermaster"});
        party(10, "Ward A");
        party(11, "Target", c.type, c.disabled);
        side().Execute("INSERT INTO vouchermaster (Ward) VALUES ('Ward A')");

        masters::MergeLocations("Target", {"Ward A"});

        EXPECT_EQ(enabledDepts("Target"), c.deptRowsAfter);
        EXPECT_EQ(testdb::count("vouchermaster", "Ward = 'Target'"), 1);
        // The existing row of the target name is left as it was.
        EXPECT_EQ(testdb::scalar("SELECT CONCAT(ClntType,Dsable) FROM str_clients WHERE SrNo = 11").toString(),
                  QString(c.type) + QString::number(c.disabled));
    }
}

TEST_F(LocationsTest, TickingTheTargetItselfKeepsItInUse) {
    party(1, "Ward A");
    party(2, "ward c");
    documentsNaming("Ward A");

    masters::MergeLocations("Ward C", {"Ward A", "ward c"});

    EXPECT_EQ(testdb::count("str_clients"), 2);  // "ward c" is the target: nothing added
    EXPECT_EQ(enabledDepts("Ward C"), 1);
    EXPECT_EQ(enabledDepts("Ward A"), 0);
    EXPECT_EQ(recorded("Ward C"), 5);
}

TEST_F(LocationsTest, NothingTickedOnlyAddsTheNewName) {
    party(1, "Ward A");
    documentsNaming("Ward A");

    masters::MergeLocations("Ward New", {});
    masters::MergeLocations("Ward New", {});  // a second time finds it

    EXPECT_EQ(enabledDepts("Ward New"), 1);
    EXPECT_EQ(enabledDepts("Ward A"), 1);
    EXPECT_EQ(recorded("Ward A"), 5);
    EXPECT_TRUE(activity().isEmpty());
}

TEST_F(LocationsTest, ABlankNewNameIsRefusedBeforeAnythingIsWritten) {
    party(1, "Ward A");
    documentsNaming("Ward A");
    for (const QString& name : {QString(), QString("   ")}) {
        EXPECT_THROW(masters::MergeLocations(name, {"Ward A"}), masters::LocationMergeError);
    }
    EXPECT_EQ(testdb::count("str_clients"), 1);
    EXPECT_EQ(enabledDepts("Ward A"), 1);
    EXPECT_EQ(recorded("Ward A"), 5);
    EXPECT_FALSE(MainConn.inTransaction());
}

TEST_F(LocationsTest, AFailureInTheMiddleLeavesEverythingAsItWas) {
    party(1, "Ward A");
    party(2, "Ward B");
    documentsNaming("Ward A");
    documentsNaming("Ward B");
    // The last column to be rewritten refuses: the four before it, the new row and nothing else may stay.
    side().Execute("CREATE TRIGGER lab_samples_locked BEFORE UPDATE ON LAB_SAMPLES FOR EACH ROW "
                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'samples are locked'");

    try {
        masters::MergeLocations("Ward C", {"Ward A", "Ward B"});
        FAIL() << "the merge went through";
    } catch (const masters::LocationMergeError& e) {
        EXPECT_EQ(e.procedure(), "UpdateOldFeilds");
        EXPECT_TRUE(e.description().contains("samples are locked")) << e.description().toStdString();
    }

    EXPECT_FALSE(MainConn.inTransaction());
    EXPECT_EQ(recorded("Ward A"), 5);
    EXPECT_EQ(recorded("Ward B"), 5);
    EXPECT_EQ(recorded("Ward C"), 0);
    EXPECT_EQ(testdb::count("str_clients"), 2);
    EXPECT_EQ(enabledDepts("Ward A") + enabledDepts("Ward B"), 2);
    EXPECT_TRUE(activity().isEmpty());

    // The main connection is usable again: the same merge succeeds once the lock is gone.
    side().Execute("DROP TRIGGER lab_samples_locked");
    masters::MergeLocations("Ward C", {"Ward A", "Ward B"});
    EXPECT_EQ(recorded("Ward C"), 10);
}

// ---- through the form ----

class LocationsFormTest : public LocationsTest {
protected:
    void SetUp() override {
        LocationsTest::SetUp();
        form = std::make_unique<Locations>();
        form->show();
    }
    void TearDown() override {
        form.reset();
        LocationsTest::TearDown();
    }
    void reopen() {
        form = std::make_unique<Locations>();
        form->show();
    }
    QStringList listed() const {
        QStringList names;
        for (int r = 1; r < rows(form.get(), "FGrid"); ++r) names << cell(form.get(), "FGrid", r, 2);
        return names;
    }
    int rowOf(const QString& name) const {
        for (int r = 1; r < rows(form.get(), "FGrid"); ++r)
            if (cell(form.get(), "FGrid", r, 2) == name) return r;
        return -1;
    }
    std::unique_ptr<Locations> form;
};

const QString kTicked = QString(QChar(0x00FE));

TEST_F(LocationsFormTest, SavingALocationListsItAtOnceWithTheVenueInTheActivityLine) {
    EXPECT_EQ(form->windowTitle(), "Clients / Depts / Purchaser Entery");
    EXPECT_EQ(text(form.get(), "txtSrID"), "0");  // an empty table starts at 0
    EXPECT_FALSE(find<QWidget>(form.get(), "CmbAcType")->isVisible());

    type(form.get(), "txtAcName", "Ward X");
    type(form.get(), "txtPhone", "042-111");
    ui::script::answer(ui::vbNo);
    click(form.get(), "AMButton(1)");
    EXPECT_EQ(testdb::count("str_clients"), 0);
    EXPECT_EQ(text(form.get(), "txtAcName"), "Ward X");

    ui::script::clear();
    ui::script::answer(ui::vbYes);
    click(form.get(), "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(ui::script::shown()[1].title, "Velkor");
    EXPECT_EQ(testdb::scalar("SELECT CONCAT_WS('|',SrNo,CName,Ph,ClntType,EntryBy,STRType,Dsable) FROM str_clients")
                  .toString(),
              "0|Ward X|042-111|Dept|clerk|Main Store|0");
    EXPECT_EQ(activity(), QStringList({"New Client - Main Store - Ward X"}));
    EXPECT_EQ(listed(), QStringList({"Ward X"}));
    EXPECT_EQ(cell(form.get(), "FGrid", 1, 0), "1");
    EXPECT_EQ(cell(form.get(), "FGrid", 1, 1), "0");
    EXPECT_EQ(cell(form.get(), "FGrid", 1, 3), "042-111");
    EXPECT_EQ(cell(form.get(), "FGrid", 1, 4), "q");
    EXPECT_EQ(text(form.get(), "txtAcName"), "");
    EXPECT_EQ(text(form.get(), "txtSrID"), "1");
}

TEST_F(LocationsFormTest, TheListShowsEnabledDepartmentsAndTheSearchFindsAPartInAnyCase) {
    party(1, "WAR ONE");
    party(2, "War Two");
    party(3, "sWard", "Dept", 0);
    party(4, "war closed", "Dept", 1);
    party(5, "Warehouse Co", "Supplier");
    party(6, "Office");
    party(7, "50% Ward");
    reopen();
    EXPECT_EQ(listed(), QStringList({"50% Ward", "Office", "sWard", "WAR ONE", "War Two"}));

    type(form.get(), "txtAcName", "war");
    pressEnter(form.get(), "txtAcName");
    EXPECT_EQ(listed(), QStringList({"50% Ward", "sWard", "WAR ONE", "War Two"}));
    // The typed text is matched as it stands, wildcards included.
    type(form.get(), "txtAcName", "0%");
    pressEnter(form.get(), "txtAcName");
    EXPECT_EQ(listed(), QStringList({"50% Ward"}));
    type(form.get(), "txtAcName", "_");
    pressEnter(form.get(), "txtAcName");
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(LocationsFormTest, AClickOnARowFlipsItsTick) {
    party(1, "Ward A");
    party(2, "Ward B");
    reopen();
    clickRow(form.get(), "FGrid", 2);
    EXPECT_EQ(cell(form.get(), "FGrid", 2, 4), kTicked);
    EXPECT_EQ(cellBackColour(form.get(), "FGrid", 2, 4), QColor(255, 255, 255));
    EXPECT_EQ(cell(form.get(), "FGrid", 1, 4), "q");
    clickRow(form.get(), "FGrid", 2);
    EXPECT_EQ(cell(form.get(), "FGrid", 2, 4), "q");
    EXPECT_EQ(cellBackColour(form.get(), "FGrid", 2, 4), QColor(128, 255, 255));
}

TEST_F(LocationsFormTest, MergingTheTickedRowsThroughTheForm) {
    party(1, "Ward A");
    party(2, "Ward B");
    party(3, "Ward D");
    documentsNaming("Ward A");
    documentsNaming("Ward B");
    reopen();
    clickRow(form.get(), "FGrid", rowOf("Ward A"));
    clickRow(form.get(), "FGrid", rowOf("Ward B"));
    type(form.get(), "txtMergeIn", "Ward C");
    click(form.get(), "cmdMerge");

    EXPECT_EQ(ui::script::texts(), QStringList({"Updated"}));
    EXPECT_EQ(recorded("Ward C"), 10);
    EXPECT_EQ(listed(), QStringList({"Ward C", "Ward D"}));
    EXPECT_FALSE(find<QWidget>(form.get(), "lblWait")->isVisible());
    EXPECT_EQ(text(form.get(), "txtMergeIn"), "");
}

TEST_F(LocationsFormTest, AFailedMergeIsReportedOnceAndChangesNothing) {
    struct Case {
        const char* what;
        const char* trigger;
        const char* reason;
        const char* procedure;
    };
    const Case cases[] = {
        {"a recording column refuses",
         "CREATE TRIGGER lab_samples_locked BEFORE UPDATE ON LAB_SAMPLES FOR EACH ROW "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'samples are locked'",
         "samples are locked", "UpdateOldFeilds"},
        // The first name's line is written by then: it goes with the rest.
        {"the second name's activity line refuses",
         "CREATE TRIGGER activity_refused BEFORE INSERT ON loginprofile FOR EACH ROW "
         "IF NEW.Operations LIKE 'Dept Name Updated FROM : Ward B%' THEN "
         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'log is full'; END IF",
         "log is full", "MergeTicked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"str_clients", "patient_smryshet", "vouchermaster", "STR_Transcations", "LAB_SAMPLES",
                          "loginprofile", "ErrorLog"});
        ui::script::clear();
        party(1, "Ward A");
        party(2, "Ward B");
        documentsNaming("Ward A");
        documentsNaming("Ward B");
        side().Execute(c.trigger);
        reopen();
        clickRow(form.get(), "FGrid", 1);
        clickRow(form.get(), "FGrid", 2);
        type(form.get(), "txtMergeIn", "Ward C");
        click(form.get(), "cmdMerge");
        side().Execute("DROP TRIGGER IF EXISTS lab_samples_locked");
        side().Execute("DROP TRIGGER IF EXISTS activity_refused");

        ASSERT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join(" / ").toStdString();
        const QString shown = ui::script::shown()[0].text;
        EXPECT_TRUE(shown.startsWith("Error 1644 (")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.reason));
        EXPECT_TRUE(shown.endsWith(QString(") in procedure %1 of Form frmLocations").arg(c.procedure)));
        EXPECT_EQ(recorded("Ward A"), 5);
        EXPECT_EQ(recorded("Ward B"), 5);
        EXPECT_EQ(recorded("Ward C"), 0);
        EXPECT_EQ(testdb::count("str_clients"), 2);
        EXPECT_EQ(enabledDepts("Ward A") + enabledDepts("Ward B"), 2);
        EXPECT_TRUE(activity().isEmpty());
        EXPECT_FALSE(MainConn.transactionPending());
        // The form keeps what the user chose, to try again.
        EXPECT_EQ(cell(form.get(), "FGrid", 1, 4), kTicked);
        EXPECT_EQ(cell(form.get(), "FGrid", 2, 4), kTicked);
        EXPECT_EQ(text(form.get(), "txtMergeIn"), "Ward C");
        EXPECT_FALSE(find<QWidget>(form.get(), "lblWait")->isVisible());
    }
}

// Rows that other programs added may hold NULL: such a column is an empty cell and every department
// is still listed, in order; saving, searching and merging go on as before.
TEST_F(LocationsFormTest, ANullColumnIsAnEmptyCellAndEveryDepartmentIsListed) {
    party(1, "Ward A");
    party(2, "Ward B", "Dept", 0, QString());  // no phone
    party(3, "Ward C");
    party(4, QString());  // no name
    reopen();
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(listed(), QStringList({"", "Ward A", "Ward B", "Ward C"}));
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(cell(form.get(), "FGrid", r, 0), QString::number(r));
    EXPECT_EQ(cell(form.get(), "FGrid", 3, 1), "2");
    EXPECT_EQ(cell(form.get(), "FGrid", 3, 3), "");
    EXPECT_EQ(cell(form.get(), "FGrid", 3, 4), "q");
    EXPECT_EQ(cell(form.get(), "FGrid", 2, 3), "111");

    type(form.get(), "txtAcName", "Ward AB");
    ui::script::answer(ui::vbYes);
    click(form.get(), "AMButton(1)");
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(listed(), QStringList({"", "Ward A", "Ward AB", "Ward B", "Ward C"}));

    type(form.get(), "txtAcName", "ward b");
    pressEnter(form.get(), "txtAcName");
    EXPECT_EQ(listed(), QStringList({"Ward B"}));
}

// A department listed without a name names no document: merging it rewrites no empty department
// column into the new name and only disables its row.
TEST_F(LocationsFormTest, MergingADepartmentWithoutANameOnlyDisablesIt) {
    party(1, "Ward A");
    party(2, QString());
    party(3, "   ");
    documentsNaming("Ward A");
    side().Execute("INSERT INTO vouchermaster (Ward) VALUES ('')");
    side().Execute("INSERT INTO patient_smryshet (adWard) VALUES (NULL)");
    reopen();
    ASSERT_EQ(listed(), QStringList({"", "   ", "Ward A"}));
    clickRow(form.get(), "FGrid", 1);
    clickRow(form.get(), "FGrid", 3);
    type(form.get(), "txtMergeIn", "Ward C");
    click(form.get(), "cmdMerge");

    EXPECT_EQ(ui::script::texts(), QStringList({"Updated"}));
    EXPECT_EQ(recorded("Ward C"), 5);
    EXPECT_EQ(testdb::count("vouchermaster", "Ward = ''"), 1);
    EXPECT_EQ(testdb::count("patient_smryshet", "adWard IS NULL"), 1);
    EXPECT_EQ(testdb::scalar("SELECT Dsable FROM str_clients WHERE SrNo = 2").toInt(), 1);
    EXPECT_EQ(listed(), QStringList({"Ward C"})) << "the blank names, ticked or not, are one unnamed department";
    EXPECT_EQ(activity(), QStringList({"Dept Name Updated FROM :  To Ward C",
                                       "Dept Name Updated FROM : Ward A To Ward C"}));
}

TEST_F(LocationsFormTest, AMergeNeedsANewName) {
    party(1, "Ward A");
    documentsNaming("Ward A");
    reopen();
    clickRow(form.get(), "FGrid", 1);
    type(form.get(), "txtMergeIn", "  ");
    click(form.get(), "cmdMerge");
    EXPECT_EQ(ui::script::texts(), QStringList({"Please enter the New Name"}));
    EXPECT_EQ(recorded("Ward A"), 5);
    EXPECT_EQ(enabledDepts("Ward A"), 1);
}

}  // namespace
