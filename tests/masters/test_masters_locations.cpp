// Department and ward locations: the merge, straight and through the form.
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "masters/frmLocations.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/TestDb.h"

using namespace core;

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

class LocationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSession();
        testdb::openMain();
        CurUser = "clerk";
        CurLoginTo = "Main Store";
        SessionLogID = 7;
        testdb::truncate({"str_clients", "patient_smryshet", "vouchermaster", "STR_Transcations", "LAB_SAMPLES",
                          "loginprofile", "ErrorLog"});
        side().Execute("DROP TRIGGER IF EXISTS lab_samples_locked");
        ui::script::clear();
    }
    void TearDown() override {
        side().Execute("DROP TRIGGER IF EXISTS lab_samples_locked");
        ui::script::clear();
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

}  // namespace
