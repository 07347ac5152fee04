// The service definition form driven as a user drives it, against the real server.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include "core/startup/Globals.h"
#include "masters/ServiceDefinition.h"
#include "masters/ServiceStore.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/MastersFixture.h"
#include "tests/support/TestDb.h"

void register_masters_forms();

using namespace ui::drive;

namespace {

QStringList entries(QWidget* form, const QString& list) {
    auto* c = need<QComboBox>(form, list);
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

class ServiceForm : public mastersfx::MastersTest {
protected:
    void SetUp() override {
        start({"b_service", "b_servicetype", "items", "lab_grptst", "lab_testspec", "lab_parameters", "loginprofile",
               "ErrorLog"},
              {.CurUser = "velkor", .SessionLogID = 3}, /*stampNow=*/true);
        auto& c = core::MainConn;
        c.Execute("insert into b_servicetype (St_Id, St_Name, Dsable) values "
                  "(1000, 'Laboratory', 0), (1001, 'Dental', 0), (1002, 'Old Type', 1)");
        form = new ServiceDefinition;
        form->show();
    }
    void TearDown() override {
        delete form;
        MastersTest::TearDown();
    }

    // Fills the entry fields and presses "&Save", answering the prompt with Yes.
    void enter(const QString& name, const QString& type, const QString& category, const QString& charges,
               const QString& group = QString()) {
        if (!type.isEmpty()) pick(form, "CmbSrvType", type);
        if (!category.isEmpty()) pick(form, "CmbSrvCat", category);
        type_(name, "txtSrvName");
        type_(group, "cmbSrvGroup");
        type_(charges, "txtServiceCharges");
        ui::script::answer(ui::vbYes);
        click(form, "cmdSAVE");
    }
    void type_(const QString& text, const char* control) { type(form, control, text); }

    static void addService(int id, const QString& name, const QString& type, double charges,
                           const QString& group = QString()) {
        masters::ServiceEntry e;
        e.id = id;
        e.name = name;
        e.charges = charges;
        e.edate = core::session().CurDateTime;
        e.eby = "velkor";
        e.type = type;
        e.category = "Outdoor";
        e.group = group;
        masters::InsertService(e);
    }
    QStringList gridColumn(int col) const {
        QStringList out;
        for (int r = 1; r < rows(form, "FGrid"); ++r) out << cell(form, "FGrid", r, col);
        return out;
    }

    ServiceDefinition* form = nullptr;
};

TEST(ServiceFormMenu, OpensByItsFormNameWithItsLists) {
    mastersfx::start({"b_service", "b_servicetype", "items", "lab_grptst", "lab_testspec"});
    auto& c = core::MainConn;
    c.Execute("insert into b_servicetype (St_Id, St_Name, Dsable) values (1000, 'Laboratory', 0), "
              "(1001, 'Old Type', 1), (1002, 'Dental', 0)");
    c.Execute("insert into items (ItemName, Dsable) values ('Culture plate', 0), ('Old tube', 1), ('Slide', NULL)");
    c.Execute("insert into lab_grptst (GroupType, ItemType) values ('Test Group', 'Microbiology'), "
              "('Sub Group', '1'), ('Test Group', 'Haematology')");
    c.Execute("insert into lab_testspec (ItemID, ItemType, Catgory, Dsable) values (0, 'Next day', 'Report', 0), "
              "(1, 'Urine', 'Sample Require', 1), (2, 'Routine', 'Category', 0), (3, 'In house', 'CarryOut', 0)");
    core::session().CurUser = "clerk";
    register_masters_forms();

    auto* form = qobject_cast<ServiceDefinition*>(ui::FormRegistry::open("B_Service"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Services");
    EXPECT_EQ(text(form, "txtFomCaption"), "Services");
    EXPECT_EQ(text(form, "txtSrvCode"), "1000");
    EXPECT_EQ(entries(form, "CmbSrvType"), (QStringList{"LABORATORY", "DENTAL"}));
    EXPECT_EQ(entries(form, "CmbSrvCat"), (QStringList{"Indoor", "Outdoor"}));
    EXPECT_EQ(entries(form, "CmbTestGroup"), (QStringList{"MICROBIOLOGY", "HAEMATOLOGY"}));
    EXPECT_EQ(entries(form, "CmbSubGroup"), QStringList{"1"});
    EXPECT_EQ(entries(form, "CmbReport"), QStringList{"NEXT DAY"});
    EXPECT_EQ(entries(form, "CmbSamplREQ"), QStringList{"URINE"});  // disabled values are listed too
    EXPECT_EQ(entries(form, "CmbStockItem"), QStringList{"CULTURE PLATE"});
    EXPECT_EQ(ui::ComboText(need<QComboBox>(form, "CmbSrvType")), "");
    // Only the built-in login may rename.
    EXPECT_FALSE(shown(form, "frmNewName"));
    EXPECT_THROW(click(form, "cmdNewName"), std::runtime_error);
    EXPECT_TRUE(form->isVisible());
    ui::FormRegistry::closeAll();
}

TEST_F(ServiceForm, FirstServiceTakesKey1000AndTheNextKeyFollows) {
    EXPECT_EQ(text(form, "txtSrvCode"), "1000");
    enter("Widal Test", "LABORATORY", "Outdoor", "150.5", "Lab tests");
    EXPECT_EQ(testdb::scalar("select concat_ws('|', S_ID, S_Name, S_charges, Eby, SrvType, SrvCat, SrvGroup, Dsable) "
                             "from b_service")
                  .toString(),
              "1000|Widal Test|150.5|velkor|LABORATORY|Outdoor|Lab tests|0");
    EXPECT_EQ(testdb::scalar("select date_format(Edate, '%Y-%m-%d %H:%i:%s') from b_service").toString(),
              core::session().CurDateTime);
    EXPECT_EQ(testdb::scalar("select Operations from loginprofile").toString(), "Saved - Service - Widal Test");
    EXPECT_EQ(ui::script::texts(),
              (QStringList{"         Are You sure to save  record", "         Record is saved"}));
    // Cleared for the next entry, the grid empty until the next search.
    EXPECT_EQ(text(form, "txtSrvCode"), "1001");
    EXPECT_EQ(text(form, "txtSrvName"), "");
    EXPECT_EQ(rows(form, "FGrid"), 1);
}

TEST_F(ServiceForm, AnEmptyTableWithSeededHeadsContinuesAfterTheLargestKey) {
    addService(2324, "Room rent", "INDOOR BILLING", 0);
    click(form, "cmdClear");
    EXPECT_EQ(text(form, "txtSrvCode"), "2325");
}

TEST_F(ServiceForm, RequiredFieldsAndChargesThatAreNoRate) {
    struct Case {
        const char* name;
        const char* type;
        const char* category;
        const char* charges;
        bool saved;
    };
    const Case cases[] = {
        {"CBC", "LABORATORY", "Outdoor", "150", true},
        {"ESR", "LABORATORY", "Outdoor", "150.5", true},
        {"Hb", "LABORATORY", "Indoor", " 80 ", true},
        {"RBS", "LABORATORY", "Outdoor", "abc", false},
        {"RBS", "LABORATORY", "Outdoor", "15O", false},
        {"RBS", "LABORATORY", "Outdoor", "", false},
        {"RBS", "LABORATORY", "Outdoor", "-20", false},
        {"RBS", "LABORATORY", "Outdoor", "1e3", false},
        {"RBS", "LABORATORY", "Outdoor", "12.345", false},   // the column keeps two decimals
        {"RBS", "LABORATORY", "Outdoor", "1234567890123", false},
        {"RBS", "LABORATORY", "", "150", false},
        {"RBS", "", "Outdoor", "150", false},
        {"", "LABORATORY", "Outdoor", "150", false},
        {"   ", "LABORATORY", "Outdoor", "150", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.charges);
        form->Clear();
        ui::script::clear();
        const int before = testdb::count("b_service");
        enter(c.name, c.type, c.category, c.charges);
        EXPECT_EQ(testdb::count("b_service"), before + (c.saved ? 1 : 0));
        if (!c.saved) {
            ASSERT_EQ(ui::script::shown().size(), 1u);
            EXPECT_EQ(ui::script::shown()[0].text, "Please enter Disease");
            EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
            EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbInformation);
            EXPECT_EQ(text(form, "txtSrvName"), c.name);  // nothing cleared
        }
    }
    EXPECT_EQ(testdb::scalar("select group_concat(S_charges order by S_ID) from b_service").toString(), "150,150.5,80");
}

TEST_F(ServiceForm, ListsByTypeAndNameWithMergedTypeCells) {
    addService(1000, "Widal", "LABORATORY", 150.5, "Lab tests");
    addService(1001, "Scaling", "Dental", 500);
    addService(1002, "CBC", "LABORATORY", 200);
    addService(1003, "Extraction", "DENTAL", 300, "Surgery");
    addService(1004, "Old ECG", "LABORATORY", 100);
    addService(1005, "Blank flag", "LABORATORY", 100);
    core::MainConn.Execute("update b_service set Dsable = 1 where S_ID = 1004");
    core::MainConn.Execute("update b_service set Dsable = NULL where S_ID = 1005");

    click(form, "AMButton4");
    EXPECT_EQ(gridColumn(3), (QStringList{"Extraction", "Scaling", "CBC", "Widal"}));
    EXPECT_EQ(gridColumn(0), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(gridColumn(1), (QStringList{"1003", "1001", "1002", "1000"}));
    EXPECT_EQ(gridColumn(2), (QStringList{"DENTAL", "DENTAL", "LABORATORY", "LABORATORY"}));
    EXPECT_EQ(gridColumn(4), (QStringList{"300", "500", "200", "150.5"}));
    EXPECT_EQ(gridColumn(5), (QStringList{"Surgery", "", "", "Lab tests"}));
    EXPECT_EQ(gridColumn(6), (QStringList{"No", "No", "No", "No"}));
    EXPECT_EQ(gridColumn(7), (QStringList{"", "", "", ""}));
    EXPECT_EQ(cell(form, "FGrid", 0, 5), "Catagory");
    EXPECT_EQ(grid(form, "FGrid")->ColWidth(1), 0);
    EXPECT_EQ(grid(form, "FGrid")->mergedRowSpan(1, 2), 2);
    EXPECT_EQ(grid(form, "FGrid")->mergedRowSpan(2, 2), 0);
    EXPECT_EQ(grid(form, "FGrid")->mergedRowSpan(3, 2), 2);

    // Ticking takes effect at the next search; a row without a flag is in neither list.
    tick(form, "chkshowdisableservice");
    EXPECT_EQ(rows(form, "FGrid"), 5);
    click(form, "AMButton4");
    EXPECT_EQ(gridColumn(3), QStringList{"Old ECG"});
    EXPECT_EQ(gridColumn(7), QStringList{"Yes"});
}

TEST_F(ServiceForm, SearchesByPartOfTheNameOrByPickedType) {
    addService(1000, "Widal", "LABORATORY", 150);
    addService(1001, "Scaling 50%", "DENTAL", 500);
    addService(1002, "Scaling 500", "DENTAL", 500);
    addService(1003, "Urine_RE", "LABORATORY", 100);
    addService(1004, "UrineXRE", "LABORATORY", 100);
    struct Case {
        const char* typed;
        QStringList names;
    };
    const Case cases[] = {
        {"scal", {"Scaling 50%", "Scaling 500"}},
        {"50%", {"Scaling 50%"}},
        {"e_R", {"Urine_RE"}},
        {"'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(form, "txtTestLike", c.typed);
        pressEnter(form, "txtTestLike");
        EXPECT_EQ(gridColumn(3), c.names);
    }
    pick(form, "CmbSrvType", "LABORATORY");
    EXPECT_EQ(gridColumn(3), (QStringList{"UrineXRE", "Urine_RE", "Widal"}));
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(ServiceForm, LoadingAServiceFillsItsFieldsAndParameterLines) {
    addService(1000, "Children's Culture", "LABORATORY", 450, "Lab tests");
    core::MainConn.Execute("insert into items (ItemName, Dsable) values ('Culture plate', 0)");
    core::MainConn.Execute("insert into lab_grptst (GroupType, ItemType) values ('Test Group', 'Microbiology')");
    core::MainConn.Execute("update b_service set TestGroup = 'MICROBIOLOGY', StockItem = 'CULTURE PLATE', "
                           "MicroTest = 1, PCRTest = NULL, SrvCat = 'Indoor'");
    core::MainConn.Execute("insert into lab_parameters (TestID, PARTICULARS, Service) values "
                           "(1, 'Organism', 'Children''s Culture'), (2, 'Colony count', 'Children''s Culture'), "
                           "(3, 'Other', 'Other test')");
    delete form;  // opened again, to list the stock items and groups now stored
    form = new ServiceDefinition;
    form->show();
    click(form, "AMButton4");
    dblClickRow(form, "FGrid", 1);

    EXPECT_EQ(text(form, "txtSrvCode"), "1000");
    EXPECT_EQ(text(form, "txtSrvName"), "Children's Culture");
    EXPECT_EQ(text(form, "txtNewName"), "Children's Culture");
    EXPECT_EQ(text(form, "txtServiceCharges"), "450");
    EXPECT_EQ(text(form, "CmbSrvType"), "LABORATORY");
    EXPECT_EQ(text(form, "CmbSrvCat"), "Indoor");
    EXPECT_EQ(text(form, "cmbSrvGroup"), "Lab tests");
    EXPECT_EQ(text(form, "CmbTestGroup"), "MICROBIOLOGY");
    EXPECT_EQ(text(form, "CmbStockItem"), "CULTURE PLATE");
    EXPECT_TRUE(checked(form, "chkMicro"));
    EXPECT_FALSE(checked(form, "chkPcr"));
    EXPECT_EQ(text(form, "txtParameters"), "\nOrganism\nColony count");
    // Loading never re-lists the grid.
    EXPECT_EQ(rows(form, "FGrid"), 2);
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(ServiceForm, AServiceOfADisabledTypeKeepsTheEarlierTypeChoice) {
    addService(1000, "Old service", "OLD TYPE", 10);
    pick(form, "CmbSrvType", "DENTAL");
    click(form, "AMButton4");
    dblClickRow(form, "FGrid", 1);
    EXPECT_EQ(text(form, "txtSrvName"), "Old service");
    EXPECT_EQ(text(form, "CmbSrvType"), "DENTAL");
}

TEST_F(ServiceForm, DeleteItemDisablesAndActivatesWithTheirActivityLines) {
    addService(1000, "CBC", "LABORATORY", 150.5);
    click(form, "AMButton4");
    dblClickRow(form, "FGrid", 1);
    click(form, "cmdDeleteItem");
    EXPECT_EQ(testdb::scalar("select Dsable from b_service").toInt(), 1);
    EXPECT_EQ(testdb::scalar("select Operations from loginprofile").toString(), "Service Deleted : 1000 Item CBC  150.5");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "Record is Deleted");
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    // The grid is not refreshed until the next search.
    EXPECT_EQ(rows(form, "FGrid"), 2);

    tick(form, "chkshowdisableservice");
    click(form, "AMButton4");
    dblClickRow(form, "FGrid", 1);
    click(form, "cmdDeleteItem");
    EXPECT_EQ(testdb::scalar("select Dsable from b_service").toInt(), 0);
    EXPECT_EQ(testdb::count("loginprofile", "Operations = 'Service Activated : 1000 Item CBC  150.5'"), 1);
}

TEST_F(ServiceForm, DeleteItemOnAnUnsavedEntryChangesNothingAndSaysSo) {
    addService(1000, "CBC", "LABORATORY", 150);
    click(form, "cmdDeleteItem");  // no name: nothing at all
    EXPECT_TRUE(ui::script::shown().empty());
    form->Clear();
    type(form, "txtSrvName", "CBC");
    click(form, "cmdDeleteItem");
    EXPECT_EQ(testdb::scalar("select Dsable from b_service").toInt(), 0);
    EXPECT_EQ(testdb::count("loginprofile"), 0);
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "No service is saved with the ID 1001");
}

TEST_F(ServiceForm, AKeyTakenMeanwhileIsRefusedAndTheNextSaveUsesTheFreshKey) {
    // Another workstation saves key 1000 after this form showed it.
    addService(1000, "Other desk", "LABORATORY", 10);
    enter("Widal", "LABORATORY", "Outdoor", "150");
    EXPECT_EQ(testdb::count("b_service"), 1);
    ASSERT_EQ(ui::script::shown().size(), 2u);
    EXPECT_TRUE(ui::script::shown()[1].text.contains("Duplicate entry", Qt::CaseInsensitive));
    EXPECT_EQ(ui::script::shown()[1].title, "Velkor");
    EXPECT_EQ(testdb::count("loginprofile"), 0);
    // Typed values stay; the box shows the next free key.
    EXPECT_EQ(text(form, "txtSrvName"), "Widal");
    EXPECT_EQ(text(form, "txtSrvCode"), "1001");
    ui::script::answer(ui::vbYes);
    click(form, "cmdSAVE");
    EXPECT_EQ(testdb::scalar("select S_Name from b_service where S_ID = 1001").toString(), "Widal");
}

TEST_F(ServiceForm, SavingWhileAServiceIsLoadedNeverOverwritesIt) {
    addService(1000, "CBC", "LABORATORY", 150);
    pick(form, "CmbSrvType", "LABORATORY");
    dblClickRow(form, "FGrid", 1);
    pick(form, "CmbSrvCat", "Outdoor");
    type(form, "txtServiceCharges", "999");
    ui::script::answer(ui::vbYes);
    click(form, "cmdSAVE");
    EXPECT_EQ(testdb::count("b_service"), 1);
    EXPECT_EQ(testdb::scalar("select S_charges from b_service").toDouble(), 150);
}

TEST_F(ServiceForm, ANameWithAnApostropheSavesAsTyped) {
    enter("Doctor's Visit 'Night'", "DENTAL", "Indoor", "300", "Dr's fees");
    EXPECT_EQ(testdb::scalar("select concat_ws('|', S_Name, SrvGroup) from b_service").toString(),
              "Doctor's Visit 'Night'|Dr's fees");
    EXPECT_EQ(testdb::scalar("select Operations from loginprofile").toString(), "Saved - Service - Doctor's Visit 'Night'");
}

TEST_F(ServiceForm, ClearAsksFirstAndKeepsTheDisabledSwitch) {
    type(form, "txtSrvName", "Half typed");
    tick(form, "chkshowdisableservice");
    ui::script::answer(ui::vbNo);
    click(form, "cmdClear");
    EXPECT_EQ(text(form, "txtSrvName"), "Half typed");
    ui::script::answer(ui::vbYes);
    click(form, "cmdClear");
    EXPECT_EQ(text(form, "txtSrvName"), "");
    EXPECT_TRUE(checked(form, "chkshowdisableservice"));
    EXPECT_EQ(ui::script::texts(),
              (QStringList{"         Are You sure to clear form", "         Are You sure to clear form"}));
    EXPECT_EQ(form->findChild<QWidget*>("cmdExit"), nullptr);
}

}  // namespace
