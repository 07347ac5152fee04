// Renaming a service and writing its laboratory attributes, against the real server.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "core/startup/Globals.h"
#include "masters/ServiceDefinition.h"
#include "masters/ServiceStore.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/MastersFixture.h"
#include "tests/support/TestDb.h"

using namespace masters;
using namespace ui::drive;

namespace {

// The eight name columns a rename rewrites, as table and column.
const std::vector<std::pair<QString, QString>> kNameColumns = {
    {"voucherdetail", "Srvice"},      {"lab_reportdetail", "Test"}, {"lab_reportdetail", "ServceName"},
    {"lab_reportdetail", "Service"},  {"lab_samples", "Testd"},     {"lab_parameters", "Service"},
    {"lab_parameters_ref", "Test"},
};

class ServiceRename : public mastersfx::MastersTest {
protected:
    void SetUp() override {
        start({"b_service", "voucherdetail", "lab_reportdetail", "lab_samples", "lab_parameters", "lab_parameters_ref",
               "loginprofile", "ErrorLog"},
              {.CurUser = "velkor", .SessionLogID = 7}, /*stampNow=*/true);
        core::MainConn.Execute("DROP TRIGGER IF EXISTS fail_ref_update");
    }
    void TearDown() override {
        core::MainConn.Execute("DROP TRIGGER IF EXISTS fail_ref_update");
        MastersTest::TearDown();
    }

    static void addService(int id, const QString& name) {
        ServiceEntry e;
        e.id = id;
        e.name = name;
        e.charges = 100;
        e.edate = core::session().CurDateTime;
        e.eby = "velkor";
        e.type = "LABORATORY";
        e.category = "Outdoor";
        InsertService(e);
    }
    // Every name column gets one row with the given name (lab_reportdetail one row holding it thrice).
    static void addNamedRows(const QString& name) {
        auto& c = core::MainConn;
        c.Execute("insert into voucherdetail (Srvice, SrvType) values (?, 'LABORATORY')", {name});
        c.Execute("insert into lab_reportdetail (Test, ServceName, Service) values (?, ?, ?)", {name, name, name});
        c.Execute("insert into lab_samples (Testd) values (?)", {name});
        const int key = testdb::scalar("select ifnull(max(TestID),0)+1 from lab_parameters").toInt();
        c.Execute("insert into lab_parameters (TestID, PARTICULARS, Service, Eby) values (?, 'Line', ?, 'lab')",
                  {key, name});
        c.Execute("insert into lab_parameters_ref (Test) values (?)", {name});
    }
    static int rowsNamed(const QString& name) {
        int n = 0;
        for (const auto& [table, column] : kNameColumns)
            n += testdb::count(table, "BINARY " + column + " = BINARY ?", {name});
        return n;
    }
    static QString lastActivity() {
        return testdb::scalar("select Operations from loginprofile order by LgDate desc, Operations desc limit 1")
            .toString();
    }
};

TEST_F(ServiceRename, RewritesEveryNameColumnAndNothingElse) {
    addService(1000, "Widal Test");
    addService(1001, "CBC");
    addNamedRows("Widal Test");
    addNamedRows("WIDAL TEST");  // lists write names upper-cased: the same service
    addNamedRows("CBC");

    const RenameOutcome out = RenameService(1000, "Typhoid Widal");
    EXPECT_EQ(out.result, RenameResult::Renamed);
    EXPECT_EQ(out.oldName, "Widal Test");
    EXPECT_EQ(testdb::scalar("select S_Name from b_service where S_ID = 1000").toString(), "Typhoid Widal");
    EXPECT_EQ(rowsNamed("Typhoid Widal"), 2 * int(kNameColumns.size()));
    EXPECT_EQ(rowsNamed("Widal Test") + rowsNamed("WIDAL TEST"), 0);
    EXPECT_EQ(rowsNamed("CBC"), int(kNameColumns.size()));
    EXPECT_EQ(testdb::scalar("select S_Name from b_service where S_ID = 1001").toString(), "CBC");
    EXPECT_EQ(lastActivity(), "Old Test Name : Widal Test : New Name Typhoid Widal  : Code = 1000");
    EXPECT_FALSE(core::MainConn.inTransaction());
}

TEST_F(ServiceRename, AFailureInTheLastStatementLeavesEveryColumnAsItWas) {
    addService(1000, "Widal Test");
    addNamedRows("Widal Test");
    core::MainConn.Execute(
        "CREATE TRIGGER fail_ref_update BEFORE UPDATE ON lab_parameters_ref FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'reference ranges are locked'");

    EXPECT_THROW(RenameService(1000, "Typhoid Widal"), rt::RuntimeError);
    EXPECT_FALSE(core::MainConn.inTransaction());
    EXPECT_EQ(testdb::scalar("select S_Name from b_service where S_ID = 1000").toString(), "Widal Test");
    EXPECT_EQ(rowsNamed("Widal Test"), int(kNameColumns.size()));
    EXPECT_EQ(rowsNamed("Typhoid Widal"), 0);
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

TEST_F(ServiceRename, ApostrophesInOldAndNewNamesAreOrdinaryText) {
    addService(1000, "Ca'Lcium");
    addNamedRows("Ca'Lcium");
    addNamedRows("Other");
    EXPECT_EQ(RenameService(1000, "Calcium 'Serum'").result, RenameResult::Renamed);
    EXPECT_EQ(rowsNamed("Calcium 'Serum'"), int(kNameColumns.size()));
    EXPECT_EQ(rowsNamed("Ca'Lcium"), 0);
    EXPECT_EQ(rowsNamed("Other"), int(kNameColumns.size()));
}

TEST_F(ServiceRename, RefusesWhatWouldMergeOrHitUnrelatedRows) {
    addService(1000, "Widal Test");
    addService(1001, "CBC");
    addService(1002, "");
    addNamedRows("Widal Test");
    addNamedRows("");
    struct Case {
        double id;
        QString newName;
        RenameResult expected;
    };
    const Case cases[] = {
        {1000, "", RenameResult::EmptyName},
        {1000, "   ", RenameResult::EmptyName},
        {1000, "Widal Test", RenameResult::Unchanged},
        {1000, "cbc", RenameResult::NameTaken},  // names join without regard to case
        {1500, "Anything", RenameResult::NoService},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newName.toStdString());
        EXPECT_EQ(RenameService(c.id, c.newName).result, c.expected);
        EXPECT_FALSE(core::MainConn.inTransaction());
    }
    EXPECT_EQ(rowsNamed("Widal Test"), int(kNameColumns.size()));
    EXPECT_EQ(testdb::count("loginprofile"), 0);

    // A change of letter case only is a real rename.
    EXPECT_EQ(RenameService(1000, "WIDAL TEST").result, RenameResult::Renamed);
    EXPECT_EQ(rowsNamed("WIDAL TEST"), int(kNameColumns.size()));

    // A service without a name takes one, but the rows of no name stay as they are.
    EXPECT_EQ(RenameService(1002, "Urine RE").result, RenameResult::Renamed);
    EXPECT_EQ(rowsNamed(""), int(kNameColumns.size()));
    EXPECT_EQ(rowsNamed("Urine RE"), 0);
}

class ServiceAttributesTest : public ServiceRename {};

TEST_F(ServiceAttributesTest, WritesEveryShownAttributeWithOneActivityLineEach) {
    addService(1000, "Culture & Sensitivity");
    ServiceAttributes a;
    a.testGroup = "MICROBIOLOGY";
    a.report = "NEXT DAY";
    a.category = "ROUTINE";
    a.sampleReq = "URINE";
    a.carryOut = "IN HOUSE";
    a.subGroup = "1";
    a.stockItem = "CULTURE PLATE";
    a.stockItemId = 12;
    a.micro = true;
    a.pcr = true;
    a.srvGroup = "LAB TESTS";
    ASSERT_TRUE(UpdateServiceAttributes(1000, "1000", a));

    EXPECT_EQ(testdb::scalar("select concat_ws('|', TestGroup, Report, Category, SampleReq, CarryOut, SubGroup, "
                             "StockItem, StockItemID, MicroTest, PCRTest, SrvGroup) from b_service")
                  .toString(),
              "MICROBIOLOGY|NEXT DAY|ROUTINE|URINE|IN HOUSE|1|CULTURE PLATE|12.00|1|1|LAB TESTS");
    const QString item = "Service Updated : 1000 Item Culture & Sensitivity  ";
    QStringList lines;
    data::Recordset rs = core::MainConn.Query("select Operations from loginprofile");
    for (; !rs.eof(); rs.MoveNext()) lines << rs.Fields(0).toString();
    EXPECT_EQ(lines, (QStringList{item + "MICROBIOLOGY", item + "NEXT DAY", item + "ROUTINE", item + "URINE",
                                  item + "IN HOUSE", item + "1", "Service Updated : 1000 Item CULTURE PLATE",
                                  item + "LAB TESTS"}));
}

TEST_F(ServiceAttributesTest, EmptyListsAreSkippedAndFlagsAlwaysWritten) {
    addService(1000, "CBC");
    core::MainConn.Execute("update b_service set TestGroup = 'HAEMATOLOGY', MicroTest = 1, PCRTest = 1");
    ServiceAttributes a;  // every list empty, both boxes unticked
    ASSERT_TRUE(UpdateServiceAttributes(1000, "1000", a));
    EXPECT_EQ(testdb::scalar("select concat_ws('|', TestGroup, MicroTest, PCRTest) from b_service").toString(),
              "HAEMATOLOGY|0|0");
    EXPECT_EQ(testdb::count("loginprofile"), 0);
    EXPECT_EQ(testdb::count("lab_parameters"), 0);
}

TEST_F(ServiceAttributesTest, MicrobiologyKeepsExactlyOneSystemLineWithANewerKey) {
    addService(1000, "Pus C/S");
    core::MainConn.Execute("insert into lab_parameters (TestID, PARTICULARS, SericeID, Service, Eby) "
                           "values (5, 'Organism', 1000, 'Pus C/S', 'lab')");
    ServiceAttributes a;
    a.micro = true;
    ASSERT_TRUE(UpdateServiceAttributes(1000, "1000", a));
    const int first = testdb::scalar("select TestID from lab_parameters where Eby = 'System'").toInt();
    EXPECT_EQ(first, 6);
    ASSERT_TRUE(UpdateServiceAttributes(1000, "1000", a));
    EXPECT_EQ(testdb::count("lab_parameters", "Eby = 'System'"), 1);
    EXPECT_GT(testdb::scalar("select TestID from lab_parameters where Eby = 'System'").toInt(), first);
    EXPECT_EQ(testdb::scalar("select concat_ws('|', PARTICULARS, SericeID, Service) from lab_parameters "
                             "where Eby = 'System'")
                  .toString(),
              "Pus C/S|1000|Pus C/S");
    EXPECT_EQ(testdb::count("lab_parameters", "Eby = 'lab'"), 1);

    // After a rename the old line (still carrying the old text) is the one replaced.
    ASSERT_EQ(RenameService(1000, "Pus Culture").result, RenameResult::Renamed);
    ASSERT_TRUE(UpdateServiceAttributes(1000, "1000", a));
    EXPECT_EQ(testdb::count("lab_parameters", "Eby = 'System'"), 1);
    EXPECT_EQ(testdb::scalar("select PARTICULARS from lab_parameters where Eby = 'System'").toString(),
              "Pus Culture");
}

TEST_F(ServiceAttributesTest, FirstSystemLineOfAnEmptyTableIsKeyZero) {
    addService(1000, "Pus C/S");
    ServiceAttributes a;
    a.micro = true;
    ASSERT_TRUE(UpdateServiceAttributes(1000, "1000", a));
    EXPECT_EQ(testdb::scalar("select TestID from lab_parameters").toInt(), 0);
}

TEST_F(ServiceAttributesTest, AnUnsavedKeyWritesNothing) {
    ServiceAttributes a;
    a.testGroup = "MICROBIOLOGY";
    a.micro = true;
    EXPECT_FALSE(UpdateServiceAttributes(1000, "1000", a));
    EXPECT_EQ(testdb::count("lab_parameters"), 0);
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

TEST_F(ServiceAttributesTest, AFailureUndoesTheWholeUpdate) {
    addService(1000, "Pus C/S");
    core::MainConn.Execute("insert into lab_parameters (TestID, PARTICULARS, SericeID, Service, Eby) "
                           "values (1, 'Pus C/S', 1000, 'Pus C/S', 'System')");
    core::MainConn.Execute("CREATE TRIGGER fail_ref_update BEFORE INSERT ON lab_parameters FOR EACH ROW "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'parameters are locked'");
    ServiceAttributes a;
    a.testGroup = "MICROBIOLOGY";
    a.micro = true;
    EXPECT_THROW(UpdateServiceAttributes(1000, "1000", a), rt::RuntimeError);
    core::MainConn.Execute("DROP TRIGGER fail_ref_update");
    EXPECT_EQ(testdb::scalar("select ifnull(TestGroup, '') from b_service").toString(), "");
    EXPECT_EQ(testdb::count("lab_parameters", "Eby = 'System' and TestID = 1"), 1);
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

// The same through the form, as the built-in login uses it.
class ServiceRenameForm : public ServiceRename {
protected:
    void SetUp() override {
        ServiceRename::SetUp();
        testdb::truncate({"b_servicetype", "items", "lab_grptst", "lab_testspec"});
        auto& c = core::MainConn;
        c.Execute("insert into b_servicetype (St_Id, St_Name, Dsable) values (1000, 'Laboratory', 0)");
        c.Execute("insert into items (itmID, ItemName, Dsable) values (7, 'Culture plate', 0), (9, 'Swab', 0)");
        c.Execute("insert into lab_grptst (GroupType, ItemType) values ('Test Group', 'Microbiology'), "
                  "('Sub Group', '2')");
        c.Execute("insert into lab_testspec (ItemID, ItemType, Catgory) values (0, 'Next day', 'Report'), "
                  "(1, 'Pus', 'Sample Require'), (2, 'Routine', 'Category'), (3, 'In house', 'CarryOut')");
        form = new ServiceDefinition;
        form->show();
    }
    void TearDown() override {
        delete form;
        ServiceRename::TearDown();
    }
    void load() {
        click(form, "AMButton4");
        dblClickRow(form, "FGrid", 1);
    }
    void rename(const QString& newName) {
        type(form, "txtNewName", newName);
        ui::script::answer(ui::vbYes);
        click(form, "cmdNewName");
    }
    ServiceDefinition* form = nullptr;
};

// A service that cannot be loaded is reported, and the one shown before is not left in the boxes for
// a rename, an update or a disable to act on.
TEST_F(ServiceRenameForm, AServiceThatCannotBeLoadedLeavesNoneToActOn) {
    addService(1000, "CBC");
    addService(1001, "Pus C/S");
    core::MainConn.Execute("update b_service set MicroTest = 1, TestGroup = 'MICROBIOLOGY' where S_ID = 1000");
    load();
    ASSERT_EQ(text(form, "txtSrvName"), "CBC");
    ui::script::clear();
    {
        testdb::Renamed away("b_service");
        dblClickRow(form, "FGrid", 2);
    }
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::shown()[0].text.contains("b_service")) << ui::script::shown()[0].text.toStdString();
    for (const char* box : {"txtSrvCode", "txtSrvName", "txtServiceCharges"}) EXPECT_EQ(text(form, box), "") << box;

    ui::script::clear();
    click(form, "cmdUpdate");
    click(form, "cmdDeleteItem");
    rename("Blood CBC");
    EXPECT_EQ(ui::script::texts(), (QStringList{"No service is saved with the ID ", "No service is saved with the ID "}));
    EXPECT_EQ(testdb::scalar("select concat_ws('|', S_Name, MicroTest, TestGroup, Dsable) from b_service where S_ID = 1000")
                  .toString(),
              "CBC|1|MICROBIOLOGY|0");
    EXPECT_EQ(testdb::count("b_service", "S_Name = 'Blood CBC'"), 0);
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

TEST_F(ServiceRenameForm, ANameWithAnApostropheIsSavedAndThenRenamedEverywhere) {
    pick(form, "CmbSrvType", "LABORATORY");
    pick(form, "CmbSrvCat", "Outdoor");
    type(form, "txtSrvName", "Children's CBC");
    type(form, "txtServiceCharges", "150.5");
    ui::script::answer(ui::vbYes);
    click(form, "cmdSAVE");
    ASSERT_EQ(testdb::scalar("select S_Name from b_service where S_ID = 1000").toString(), "Children's CBC");
    addNamedRows("Children's CBC");
    addNamedRows("CBC");

    load();
    EXPECT_EQ(text(form, "txtNewName"), "Children's CBC");
    ui::script::clear();
    rename("Child's CBC 'Full'");
    EXPECT_EQ(ui::script::texts(), (QStringList{"         Are You sure to save  record", "Record is Updated"}));
    EXPECT_EQ(ui::script::shown()[1].title, "Velkor");
    EXPECT_EQ(testdb::scalar("select S_Name from b_service where S_ID = 1000").toString(), "Child's CBC 'Full'");
    EXPECT_EQ(rowsNamed("Child's CBC 'Full'"), int(kNameColumns.size()));
    EXPECT_EQ(rowsNamed("Children's CBC"), 0);
    EXPECT_EQ(rowsNamed("CBC"), int(kNameColumns.size()));
    EXPECT_EQ(testdb::count("loginprofile", "Operations = ?",
                            {"Old Test Name : Children's CBC : New Name Child's CBC 'Full'  : Code = 1000"}),
              1);
    // The fields keep what was loaded until the service is loaded again.
    EXPECT_EQ(text(form, "txtSrvName"), "Children's CBC");
}

TEST_F(ServiceRenameForm, AFailureOnTheWayIsLoggedShownAndUndoesEveryColumn) {
    addService(1000, "Widal Test");
    addNamedRows("Widal Test");
    core::MainConn.Execute(
        "CREATE TRIGGER fail_ref_update BEFORE UPDATE ON lab_parameters_ref FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'reference ranges are locked'");
    load();
    rename("Typhoid Widal");
    ASSERT_EQ(ui::script::texts().size(), 2);
    EXPECT_EQ(ui::script::texts()[1], "reference ranges are locked in procedure cmdNewName_Click of Form B_Service");
    EXPECT_EQ(testdb::scalar("select concat_ws('|', ProcedureName, FormName) from ErrorLog").toString(),
              "cmdNewName_Click|B_Service");
    EXPECT_EQ(testdb::scalar("select S_Name from b_service").toString(), "Widal Test");
    EXPECT_EQ(rowsNamed("Widal Test"), int(kNameColumns.size()));
    EXPECT_EQ(rowsNamed("Typhoid Widal"), 0);
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

TEST_F(ServiceRenameForm, WithoutASavedServiceOrANewNameNothingIsRewritten) {
    addNamedRows("Widal Test");
    // A typed, unsaved name: the rows of that name belong to no service of this key.
    type(form, "txtSrvName", "Widal Test");
    rename("Typhoid Widal");
    EXPECT_EQ(ui::script::texts(),
              (QStringList{"         Are You sure to save  record", "No service is saved with the ID 1000"}));
    EXPECT_EQ(rowsNamed("Widal Test"), int(kNameColumns.size()));

    ui::script::clear();
    rename("  ");
    EXPECT_EQ(ui::script::texts(), QStringList{"Please enter the new name"});

    // Answering No changes nothing either.
    addService(1000, "Widal Test");
    ui::script::clear();
    type(form, "txtNewName", "Typhoid Widal");
    ui::script::answer(ui::vbNo);
    click(form, "cmdNewName");
    EXPECT_EQ(rowsNamed("Widal Test"), int(kNameColumns.size()));
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

TEST_F(ServiceRenameForm, UpdateWritesWhatTheListsOfTheLoadedTestShow) {
    addService(1000, "Pus C/S");
    load();
    pick(form, "CmbTestGroup", "MICROBIOLOGY");
    pick(form, "CmbSubGroup", "2");
    type(form, "CmbReport", "48 hours");
    pick(form, "CmbStockItem", "SWAB");
    tick(form, "chkMicro");
    type(form, "cmbSrvGroup", "Culture");
    click(form, "cmdUpdate");
    EXPECT_EQ(testdb::scalar("select concat_ws('|', TestGroup, SubGroup, Report, StockItem, StockItemID, MicroTest, "
                             "PCRTest, SrvGroup, ifnull(Category, '-')) from b_service")
                  .toString(),
              "MICROBIOLOGY|2|48 hours|SWAB|9.00|1|0|Culture|-");
    EXPECT_EQ(testdb::count("lab_parameters", "Eby = 'System' and SericeID = 1000 and PARTICULARS = 'Pus C/S'"), 1);
    EXPECT_EQ(testdb::count("loginprofile"), 5);
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Record is Updated");
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");

    // Loaded again, the lists show what was written, and Update writes it all again.
    load();
    EXPECT_EQ(text(form, "CmbTestGroup"), "MICROBIOLOGY");
    EXPECT_EQ(text(form, "CmbStockItem"), "SWAB");
    EXPECT_EQ(text(form, "CmbReport"), "48 hours");
    EXPECT_TRUE(checked(form, "chkMicro"));
    EXPECT_EQ(text(form, "txtParameters"), "\nPus C/S");
    click(form, "cmdUpdate");
    EXPECT_EQ(testdb::count("loginprofile"), 10);
    EXPECT_EQ(testdb::count("lab_parameters", "Eby = 'System'"), 1);
}

TEST_F(ServiceRenameForm, AFailedUpdateIsLoggedAndShownAndWritesNothing) {
    addService(1000, "Pus C/S");
    core::MainConn.Execute("CREATE TRIGGER fail_ref_update BEFORE INSERT ON lab_parameters FOR EACH ROW "
                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'parameters are locked'");
    load();
    pick(form, "CmbTestGroup", "MICROBIOLOGY");
    tick(form, "chkMicro");
    click(form, "cmdUpdate");
    EXPECT_EQ(ui::script::texts(), QStringList{"parameters are locked in procedure cmdUpdate_Click of Form B_Service"});
    EXPECT_EQ(testdb::scalar("select ProcedureName from ErrorLog").toString(), "cmdUpdate_Click");
    EXPECT_EQ(testdb::scalar("select ifnull(TestGroup, '') from b_service").toString(), "");
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

}  // namespace
