// The corporate clients form driven as a user drives it, against the real server: new corporates
// and their first lists, updates that write new lists, the package grid with take-back, "X" and
// renumbering, the refusals, the quick disable of a service, and what the voucher look-up then sees.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "core/startup/Globals.h"
#include "masters/CorporateClients.h"
#include "masters/CorporateStore.h"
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

struct Rate {
    int list;
    QString company, group, service;
    double rate, disc;
    bool operator==(const Rate&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rate& r) {
    return os << r.list << "|" << r.company.toStdString() << "|" << r.group.toStdString() << "|"
              << r.service.toStdString() << "|" << r.rate << "|" << r.disc;
}

std::vector<Rate> rates() {
    std::vector<Rate> out;
    data::Recordset rs = core::MainConn.Query(
        "select Lst_Entery, Company, SrvLab, Services, RateFrCorp, Corp_Disc from b_corporatesrates order by SrNo");
    for (; !rs.eof(); rs.MoveNext())
        out.push_back({rs.Fields(0).toInt(), rs.Fields(1).toString(), rs.Fields(2).toString(), rs.Fields(3).toString(),
                       rs.Fields(4).toDouble(), rs.Fields(5).toDouble()});
    return out;
}

class CorporateForm : public mastersfx::MastersTest {
protected:
    void SetUp() override {
        start({"b_corprates", "b_corporatesrates", "b_service", "loginprofile", "ErrorLog"},
              {.CurUser = "clerk", .SessionLogID = 3});
        core::MainConn.Execute(
            "insert into b_service (S_ID, S_Name, S_charges, SrvType, Dsable) values "
            "(1000, 'X-Ray Chest', 500, 'RADIOLOGY', 0), (1001, 'Blood CP', 300, 'LABORATORY', 0), "
            "(1002, 'Scaling', 800, 'DENTAL CHARGES', 0), (1003, 'Old Test', 100, 'LABORATORY', 1), "
            "(1004, 'Filling', 650.5, 'DENTAL CHARGES', 1)");
        form = new CorporateClients;
        form->show();
    }
    void TearDown() override {
        delete form;
        MastersTest::TearDown();
    }

    // One package line: group, service, discount, then Enter in the discount box.
    void line(const QString& service, const QString& disc, const QString& group = "GENERAL") {
        if (!group.isEmpty()) pick(form, "CmbSrvType", group);
        if (!service.isEmpty()) pick(form, "cmbService", service);
        type(form, "txtSrvDisc", disc);
        pressEnter(form, "txtSrvDisc");
    }
    void particulars(const QString& name, const QString& address, const QString& opBal) {
        if (!name.isNull()) type(form, "txtCorpName", name);
        type(form, "txtAddress", address);
        type(form, "txtOpBal", opBal);
    }
    void save(int answer = ui::vbYes) {
        ui::script::answer(answer);
        click(form, "cmdSAVE");
    }
    void openCorporate(const QString& listed) {
        tick(form, "ChkNavigation", true);
        pick(form, "cmbCorName", listed);
    }
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r < rows(form, "FGrid"); ++r) out << cell(form, "FGrid", r, col);
        return out;
    }
    QStringList activity() const {
        QStringList out;
        // No key of its own: a scan reads the lines in the order they were written.
        for (data::Recordset rs = core::MainConn.Query("select Operations from loginprofile");
             !rs.eof(); rs.MoveNext())
            out << rs.Fields(0).toString();
        return out;
    }
    QString lastShown() const { return ui::script::shown().empty() ? QString() : ui::script::shown().back().text; }

    CorporateClients* form = nullptr;
};

TEST(CorporateFormMenu, OpensByItsFormNameInNewMode) {
    mastersfx::start({"b_corprates", "b_corporatesrates", "b_service"});
    core::MainConn.Execute("insert into b_corprates (SrN, Name, Address, OpeningBalance) values "
                           "(4, 'Gamma Ltd', 'Mall Road', 0), (7, 'alpha co', 'Canal Road', 0)");
    core::MainConn.Execute("insert into b_service (S_ID, S_Name, S_charges, SrvType, Dsable) values "
                           "(1000, 'Scaling', 800, 'DENTAL CHARGES', 0), (1001, 'Filling', 600, 'DENTAL CHARGES', 1), "
                           "(1002, 'Blood CP', 300, 'LABORATORY', 0)");
    register_masters_forms();
    auto* form = qobject_cast<CorporateClients*>(ui::FormRegistry::open("B_Corporates"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Corporate's Information");
    EXPECT_EQ(text(form, "txtFomCaption"), "Corporate's Information");
    EXPECT_EQ(text(form, "txtCorpID"), "8");
    EXPECT_TRUE(need<QLineEdit>(form, "txtCorpID")->isReadOnly());
    EXPECT_EQ(text(form, "cmdSAVE"), "&Save");
    EXPECT_TRUE(shown(form, "txtCorpName"));
    EXPECT_FALSE(shown(form, "cmbCorName"));
    EXPECT_FALSE(checked(form, "ChkNavigation"));
    EXPECT_EQ(entries(form, "cmbCorName"), (QStringList{"GAMMA LTD", "ALPHA CO"}));
    EXPECT_EQ(entries(form, "CmbSrvType"), (QStringList{"GENERAL", "LAB TESTS"}));
    EXPECT_EQ(text(form, "CmbSrvType"), "");
    EXPECT_TRUE(entries(form, "cmbService").isEmpty());
    // The quick-disable list: services of type DENTAL CHARGES as stored, disabled ones too.
    EXPECT_EQ(entries(form, "Combo3"), (QStringList{"Scaling", "Filling"}));
    EXPECT_FALSE(enabled(form, "txtSrvRate"));
    ASSERT_EQ(rows(form, "FGrid"), 1);
    EXPECT_EQ(grid(form, "FGrid")->Cols(), 5);
    const QStringList heads = {"Sr#", "Service Type", "Service", "Rate", "Disc %"};
    const int widths[] = {700, 1200, 3500, 1000, 700};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(cell(form, "FGrid", 0, c), heads[c]);
        EXPECT_EQ(grid(form, "FGrid")->ColWidth(c), widths[c]);
    }
    ui::FormRegistry::closeAll();
}

TEST_F(CorporateForm, FirstCorporateAndListAreZeroAndEachSaveWritesTheNextList) {
    EXPECT_EQ(text(form, "txtCorpID"), "0");
    particulars("Alpha Corp", "Canal Road", "2500");
    type(form, "txtPhone", "042111");
    type(form, "txtCPperson", "Imran");
    line("X-RAY CHEST", "10");
    EXPECT_EQ(text(form, "txtSrvRate"), "500") << "the picked service's charge";
    line("BLOOD CP", "5");
    EXPECT_EQ(column(0), (QStringList{"1", "2"}));
    EXPECT_EQ(column(2), (QStringList{"X-RAY CHEST", "BLOOD CP"}));
    EXPECT_EQ(text(form, "txtSrvDisc"), "5") << "the entry line keeps its values";
    save();

    EXPECT_EQ(ui::script::texts(),
              (QStringList{"         Are You sure to save  record", "         Record is saved"}));
    EXPECT_EQ(testdb::scalar("select SrN from b_corprates where Name = 'Alpha Corp'").toInt(), 0);
    EXPECT_EQ(testdb::scalar("select concat_ws('|', Address, Telephone, Authrty01, OpeningBalance, ProcessBal, Eby, "
                             "Dsable) from b_corprates where SrN = 0")
                  .toString(),
              "Canal Road|042111|Imran|2500|0|clerk|0");
    EXPECT_EQ(rates(), (std::vector<Rate>{{0, "Alpha Corp", "GENERAL", "X-RAY CHEST", 500, 10},
                                          {0, "Alpha Corp", "GENERAL", "BLOOD CP", 300, 5}}));
    EXPECT_EQ(activity(), (QStringList{"Co-Oprate Saved Alpha Corp",
                                       "Co-Oprate Detail - Alpha Corp Service - X-RAY CHEST - Rate 500 Disc - 10",
                                       "Co-Oprate Detail - Alpha Corp Service - BLOOD CP - Rate 300 Disc - 5"}));
    // Cleared for the next corporate.
    EXPECT_EQ(text(form, "txtCorpID"), "1");
    EXPECT_EQ(text(form, "txtCorpName"), "");
    EXPECT_EQ(rows(form, "FGrid"), 1);
    EXPECT_EQ(entries(form, "cmbCorName"), QStringList{"ALPHA CORP"});
    EXPECT_EQ(masters::FndCorpRate("Alpha Corp", "X-Ray Chest"), "10");

    // Update: the list in force is loaded, a line changed, and a whole new list written.
    ui::script::clear();
    testdb::truncate({"loginprofile"});
    openCorporate("ALPHA CORP");
    EXPECT_EQ(text(form, "cmdSAVE"), "Update");
    EXPECT_EQ(text(form, "txtCorpID"), "0");
    EXPECT_EQ(text(form, "txtAddress"), "Canal Road");
    EXPECT_EQ(text(form, "txtOpBal"), "2500");
    EXPECT_EQ(column(2), (QStringList{"X-RAY CHEST", "BLOOD CP"}));
    EXPECT_EQ(column(4), (QStringList{"10", "5"}));
    dblClickRow(form, "FGrid", 1);
    type(form, "txtSrvDisc", "15");
    pressEnter(form, "txtSrvDisc");
    type(form, "txtAddress", "Jail Road");
    click(form, "cmdSAVE");
    EXPECT_EQ(lastShown(), "Record is Updated ");
    EXPECT_EQ(ui::script::shown().back().title, "Velkor");
    EXPECT_EQ(ui::script::shown().back().icon(), ui::vbInformation);
    const std::vector<Rate> all = rates();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2], (Rate{1, "ALPHA CORP", "GENERAL", "X-RAY CHEST", 500, 15})) << "the listed name, upper-cased";
    EXPECT_EQ(all[3], (Rate{1, "ALPHA CORP", "GENERAL", "BLOOD CP", 300, 5}));
    EXPECT_EQ(testdb::scalar("select Address from b_corprates where SrN = 0").toString(), "Jail Road");
    EXPECT_EQ(activity().last(), "Updated - Corporate ALPHA CORP");
    EXPECT_EQ(masters::FndCorpRate("Alpha Corp", "X-Ray Chest"), "15") << "the newest list is in force";
    // The form keeps the corporate and its grid; a second update writes yet another list.
    EXPECT_EQ(text(form, "cmdSAVE"), "Update");
    EXPECT_EQ(column(4), (QStringList{"15", "5"}));
    click(form, "cmdSAVE");
    EXPECT_EQ(testdb::count("b_corporatesrates", "Lst_Entery = 2"), 2);

    // A second corporate gets the next key, and its list the next number of the whole table.
    click(form, "AMButton1");
    EXPECT_EQ(text(form, "cmdSAVE"), "Save");
    EXPECT_EQ(text(form, "txtCorpID"), "1");
    particulars("Beta Clinic", "Model Town", "0");
    line("BLOOD CP", "20");
    save();
    EXPECT_EQ(testdb::scalar("select SrN from b_corprates where Name = 'Beta Clinic'").toInt(), 1);
    EXPECT_EQ(testdb::count("b_corporatesrates", "Lst_Entery = 3 and Company = 'Beta Clinic'"), 1);
    EXPECT_EQ(masters::FndCorpRate("BETA CLINIC", "Blood CP"), "20");
    EXPECT_EQ(masters::FndCorpRate("Beta Clinic", "X-Ray Chest"), "0");
}

TEST_F(CorporateForm, AnEmptyGridWritesNoListAndLeavesTheOldOneInForce) {
    particulars("Delta Trust", "Ferozepur Road", "0");
    save();
    EXPECT_EQ(testdb::count("b_corprates"), 1);
    EXPECT_EQ(testdb::count("b_corporatesrates"), 0);
    EXPECT_EQ(activity(), QStringList{"Co-Oprate Saved Delta Trust"});

    openCorporate("DELTA TRUST");
    EXPECT_EQ(rows(form, "FGrid"), 1) << "no list: an empty grid";
    line("SCALING", "30");
    click(form, "cmdSAVE");
    EXPECT_EQ(masters::FndCorpRate("Delta Trust", "Scaling"), "30");

    // All rows deleted: the update rewrites the particulars but writes no list.
    dblClickRow(form, "FGrid", 1);
    click(form, "CmdDeleteRow");
    type(form, "txtOpBal", "99");
    click(form, "cmdSAVE");
    EXPECT_EQ(lastShown(), "Record is Updated ");
    EXPECT_EQ(testdb::count("b_corporatesrates"), 1);
    EXPECT_EQ(testdb::scalar("select OpeningBalance from b_corprates").toInt(), 99);
    EXPECT_EQ(masters::FndCorpRate("Delta Trust", "Scaling"), "30");
}

TEST_F(CorporateForm, PackageLineRefusals) {
    struct Case {
        const char* what;
        QString group, service, disc, message;
        bool xrayInGrid;
    };
    const Case cases[] = {
        {"no group", "", "", "10", "Invalid Entery", false},
        {"no service", "GENERAL", "", "10", "Invalid Entery", false},
        {"no discount", "GENERAL", "SCALING", "", "Invalid Entery", false},
        {"discount not a number", "GENERAL", "SCALING", "1x", "Invalid Entery", false},
        {"negative discount", "GENERAL", "SCALING", "-5", "Invalid Entery", false},
        {"service already in the grid", "GENERAL", "X-RAY CHEST", "12", "Duplicate Entery Found", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(form, "AMButton1");  // "New": an empty entry line and grid
        if (c.xrayInGrid) line("X-RAY CHEST", "10");
        const int lines = ui::drive::state(form, "B_Corporates", "GridRows").toInt();
        ui::script::clear();
        line(c.service, c.disc, c.group);
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(lastShown(), c.message);
        EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbCritical);
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
        EXPECT_EQ(ui::drive::state(form, "B_Corporates", "GridRows").toInt(), lines);
        EXPECT_EQ(rows(form, "FGrid"), lines + 1);
    }
    // The LAB TESTS group offers no services, so no line of it can be entered.
    pick(form, "CmbSrvType", "LAB TESTS");
    EXPECT_TRUE(entries(form, "cmbService").isEmpty());
    // GENERAL offers every active service of every type, upper-cased.
    pick(form, "CmbSrvType", "GENERAL");
    EXPECT_EQ(entries(form, "cmbService"), (QStringList{"X-RAY CHEST", "BLOOD CP", "SCALING"}));
}

TEST_F(CorporateForm, TakingARowBackPuttingItBackAndDeletingIt) {
    line("X-RAY CHEST", "10");
    line("BLOOD CP", "5");
    line("SCALING", "25");
    ui::script::clear();

    click(form, "CmdDeleteRow");
    EXPECT_EQ(lastShown(), "Select Row Firstly");
    EXPECT_EQ(ui::script::shown().back().icon(), ui::vbInformation);

    // Row 2 taken back into the entry line, its cells emptied.
    dblClickRow(form, "FGrid", 2);
    EXPECT_EQ(ui::drive::state(form, "B_Corporates", "EditPending").toInt(), 1);
    EXPECT_EQ(text(form, "CmbSrvType"), "GENERAL");
    EXPECT_EQ(text(form, "cmbService"), "BLOOD CP");
    EXPECT_EQ(text(form, "txtSrvRate"), "300");
    EXPECT_EQ(text(form, "txtSrvDisc"), "5");
    EXPECT_EQ(column(2), (QStringList{"X-RAY CHEST", "", "SCALING"}));
    // A second double-click while a row is out does nothing.
    dblClickRow(form, "FGrid", 1);
    EXPECT_EQ(ui::drive::state(form, "B_Corporates", "EditRow").toInt(), 2);
    EXPECT_EQ(column(2), (QStringList{"X-RAY CHEST", "", "SCALING"}));
    // Enter puts it back unchanged: its own service is no duplicate.
    pressEnter(form, "txtSrvDisc");
    EXPECT_EQ(ui::drive::state(form, "B_Corporates", "EditPending").toInt(), 0);
    EXPECT_EQ(column(2), (QStringList{"X-RAY CHEST", "BLOOD CP", "SCALING"}));
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));

    // Row 1 taken back and deleted: the rows below move up and are renumbered.
    dblClickRow(form, "FGrid", 1);
    click(form, "CmdDeleteRow");
    EXPECT_EQ(ui::drive::state(form, "B_Corporates", "GridRows").toInt(), 2);
    EXPECT_EQ(column(0), (QStringList{"1", "2"}));
    EXPECT_EQ(column(2), (QStringList{"BLOOD CP", "SCALING"}));
    // The entry line still holds the deleted row; Enter adds it again as the last row.
    EXPECT_EQ(text(form, "cmbService"), "X-RAY CHEST");
    pressEnter(form, "txtSrvDisc");
    EXPECT_EQ(column(2), (QStringList{"BLOOD CP", "SCALING", "X-RAY CHEST"}));
    EXPECT_EQ(column(4), (QStringList{"5", "25", "10"}));

    // The list saved is the grid as it stands, in its order.
    particulars("Epsilon", "Gulberg", "0");
    save();
    EXPECT_EQ(rates(), (std::vector<Rate>{{0, "Epsilon", "GENERAL", "BLOOD CP", 300, 5},
                                          {0, "Epsilon", "GENERAL", "SCALING", 800, 25},
                                          {0, "Epsilon", "GENERAL", "X-RAY CHEST", 500, 10}}));
}

TEST_F(CorporateForm, SaveRefusals) {
    struct Case {
        const char* what;
        QString name, address, opBal;
    };
    const Case cases[] = {
        {"no name", "", "Canal Road", "0"},
        {"blank name", "   ", "Canal Road", "0"},
        {"no address", "Zeta", "", "0"},
        {"no opening balance", "Zeta", "Canal Road", ""},
        {"opening balance with letters", "Zeta", "Canal Road", "12a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        particulars(c.name, c.address, c.opBal);
        click(form, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList{"Please enter all required information"});
        EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    }
    // A row taken back blocks the save of a new corporate.
    ui::script::clear();
    particulars("Zeta", "Canal Road", "0");
    line("SCALING", "10");
    dblClickRow(form, "FGrid", 1);
    click(form, "cmdSAVE");
    EXPECT_EQ(lastShown(), "Please Add or Delete edited row");
    // No to the prompt writes nothing and keeps the form.
    pressEnter(form, "txtSrvDisc");
    save(ui::vbNo);
    EXPECT_EQ(testdb::count("b_corprates"), 0);
    EXPECT_EQ(testdb::count("b_corporatesrates"), 0);
    EXPECT_EQ(text(form, "txtCorpName"), "Zeta");
    save();
    ASSERT_EQ(testdb::count("b_corprates"), 1);

    // In update mode every unmet check, a taken-back row too, shows the same notice.
    openCorporate("ZETA");
    dblClickRow(form, "FGrid", 1);
    ui::script::clear();
    click(form, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Please enter all required information"});
    pressEnter(form, "txtSrvDisc");
    type(form, "txtAddress", "");
    click(form, "cmdSAVE");
    EXPECT_EQ(lastShown(), "Please enter all required information");
    EXPECT_EQ(testdb::count("b_corporatesrates"), 1) << "nothing written";
}

TEST_F(CorporateForm, AKeyTakenMeanwhileIsRefusedWithoutAHalfSaveAndTheNextTryUsesTheNextKey) {
    EXPECT_EQ(text(form, "txtCorpID"), "0");
    // Another workstation saves key 0 after this form showed it.
    core::MainConn.Execute("insert into b_corprates (SrN, Name, Address, OpeningBalance) values (0, 'Other', 'x', 0)");
    particulars("Eta Foods", "Township", "100");
    line("SCALING", "10");
    save();
    ASSERT_EQ(ui::script::shown().size(), 2u);
    EXPECT_TRUE(lastShown().contains("Duplicate entry", Qt::CaseInsensitive)) << lastShown().toStdString();
    EXPECT_EQ(testdb::count("b_corprates"), 1);
    EXPECT_EQ(testdb::count("b_corporatesrates"), 0) << "no list without its corporate";
    EXPECT_TRUE(activity().isEmpty());
    EXPECT_EQ(text(form, "txtCorpName"), "Eta Foods") << "the form is not cleared";
    EXPECT_EQ(text(form, "txtCorpID"), "1");
    save();
    EXPECT_EQ(testdb::scalar("select SrN from b_corprates where Name = 'Eta Foods'").toInt(), 1);
    EXPECT_EQ(testdb::count("b_corporatesrates", "Company = 'Eta Foods' and Lst_Entery = 0"), 1);
}

// A read that fails is reported, and nothing of what it could not read (nor of what the form
// showed before) can then be written.
TEST_F(CorporateForm, ReadsThatFailAreReportedAndLeaveNothingToWrite) {
    core::MainConn.Execute("insert into b_corprates (SrN, Name, Address, OpeningBalance) values "
                           "(0, 'Alpha', 'Canal Road', 2500), (1, 'Beta', 'Mall Road', 100)");
    core::MainConn.Execute("insert into b_corporatesrates (Lst_Entery, Company, SrvLab, Services, RateFrCorp, Corp_Disc) "
                           "values (0, 'Alpha', 'GENERAL', 'BLOOD CP', 300, 10)");
    click(form, "AMButton1");  // the list now holds both
    openCorporate("ALPHA");
    ASSERT_EQ(text(form, "txtAddress"), "Canal Road");
    ASSERT_EQ(column(2), QStringList{"BLOOD CP"});

    // The corporate picked next cannot be read: Alpha's particulars and list must not pass for Beta's.
    ui::script::clear();
    {
        testdb::Renamed away("b_corprates");
        pick(form, "cmbCorName", "BETA");
    }
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(lastShown().contains("b_corprates")) << lastShown().toStdString();
    for (const char* box : {"txtCorpID", "txtAddress", "txtOpBal"}) EXPECT_EQ(text(form, box), "") << box;
    EXPECT_EQ(rows(form, "FGrid"), 1);
    ui::script::clear();
    click(form, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Please enter all required information"});
    EXPECT_EQ(testdb::scalar("select Address from b_corprates where Name = 'Beta'").toString(), "Mall Road");
    EXPECT_EQ(testdb::count("b_corporatesrates"), 1);

    // A service's charge that cannot be read leaves no rate, and the line is refused.
    ui::script::clear();
    pick(form, "CmbSrvType", "GENERAL");
    {
        testdb::Renamed away("b_service", "S_charges");
        pick(form, "cmbService", "X-RAY CHEST");
    }
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(lastShown().contains("S_charges")) << lastShown().toStdString();
    EXPECT_EQ(text(form, "txtSrvRate"), "");
    type(form, "txtSrvDisc", "10");
    pressEnter(form, "txtSrvDisc");
    EXPECT_EQ(lastShown(), "Invalid Entery");
    EXPECT_EQ(rows(form, "FGrid"), 1);
}

TEST_F(CorporateForm, ACorporateLoadedAfterAnotherShowsOnlyItsOwnParticulars) {
    core::MainConn.Execute(
        "insert into b_corprates (SrN, Name, Address, Telephone, Fax, Authrty01, AuthrtyDsg01, Phone, OpeningBalance) "
        "values (0, 'Alpha', 'Canal Road', '042111', '042222', 'Mr. Khan', 'Manager', '0300111', 2500), "
        "(1, 'Beta', 'Mall Road', NULL, NULL, NULL, NULL, NULL, 100)");
    click(form, "AMButton1");
    openCorporate("ALPHA");
    ASSERT_EQ(text(form, "txtCPperson"), "Mr. Khan");
    pick(form, "cmbCorName", "BETA");
    EXPECT_EQ(text(form, "txtCorpID"), "1");
    EXPECT_EQ(text(form, "txtAddress"), "Mall Road");
    EXPECT_EQ(text(form, "txtOpBal"), "100");
    for (const char* box : {"txtPhone", "txtFax", "txtCPperson", "txtDesignation", "txtCPphone"})
        EXPECT_EQ(text(form, box), "") << box;

    // The update stores Beta's particulars as the boxes show them: empty, not Alpha's.
    ui::script::clear();
    click(form, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Updated "});
    EXPECT_EQ(testdb::scalar("select concat_ws('|', Address, Telephone, Fax, Authrty01, AuthrtyDsg01, Phone, "
                             "OpeningBalance) from b_corprates where Name = 'Beta'")
                  .toString(),
              "Mall Road||||||100");
    EXPECT_EQ(testdb::scalar("select concat_ws('|', Telephone, Authrty01) from b_corprates where Name = 'Alpha'").toString(),
              "042111|Mr. Khan");

    // A name that no row has any more keeps the boxes as they were.
    core::MainConn.Execute("delete from b_corprates where Name = 'Alpha'");
    openCorporate("BETA");
    pick(form, "cmbCorName", "ALPHA");
    EXPECT_EQ(text(form, "txtAddress"), "Mall Road");
}

TEST_F(CorporateForm, NamesWithApostrophesAndSmallLettersAreFoundAgain) {
    particulars("st. mary's trust", "O'Neil Street", "0");
    line("SCALING", "40");
    save();
    EXPECT_EQ(entries(form, "cmbCorName"), QStringList{"ST. MARY'S TRUST"});
    openCorporate("ST. MARY'S TRUST");
    EXPECT_EQ(text(form, "txtAddress"), "O'Neil Street");
    EXPECT_EQ(column(2), QStringList{"SCALING"});
    type(form, "txtFax", "55'1");
    click(form, "cmdSAVE");
    EXPECT_EQ(testdb::scalar("select Fax from b_corprates").toString(), "55'1");
    EXPECT_EQ(testdb::count("b_corporatesrates", "Company = ? and Lst_Entery = 1", {"ST. MARY'S TRUST"}), 1);
    EXPECT_EQ(masters::FndCorpRate("St. Mary's Trust", "scaling"), "40");
}

TEST_F(CorporateForm, ARowWhoseServiceWasDisabledCanStillBePutBackOrDeleted) {
    core::MainConn.Execute("insert into b_corprates (SrN, Name, Address, OpeningBalance) values (0, 'Theta', 'x', 0)");
    core::MainConn.Execute("insert into b_corporatesrates (Lst_Entery, Company, SrvLab, Services, RateFrCorp, Corp_Disc) "
                           "values (0, 'Theta', 'GENERAL', 'OLD TEST', 90, 7)");
    click(form, "AMButton1");  // "New" reads the corporates again
    openCorporate("THETA");
    dblClickRow(form, "FGrid", 1);
    EXPECT_EQ(text(form, "cmbService"), "OLD TEST");
    EXPECT_EQ(text(form, "txtSrvRate"), "90") << "the row's own rate, kept from its list";
    pressEnter(form, "txtSrvDisc");
    EXPECT_EQ(column(2), QStringList{"OLD TEST"});
    click(form, "cmdSAVE");
    EXPECT_EQ(testdb::count("b_corporatesrates", "Lst_Entery = 1 and Services = 'OLD TEST' and RateFrCorp = 90"), 1);
}

TEST_F(CorporateForm, ModesClearAndExit) {
    particulars("Iota", "x", "1");
    line("SCALING", "10");
    tick(form, "ChkNavigation", true);
    EXPECT_EQ(text(form, "cmdSAVE"), "Update");
    EXPECT_TRUE(shown(form, "cmbCorName"));
    EXPECT_FALSE(shown(form, "txtCorpName"));
    EXPECT_EQ(text(form, "txtAddress"), "");
    EXPECT_EQ(rows(form, "FGrid"), 1);
    tick(form, "ChkNavigation", false);
    EXPECT_EQ(text(form, "cmdSAVE"), "Save");
    EXPECT_TRUE(shown(form, "txtCorpName"));
    EXPECT_EQ(text(form, "txtCorpID"), "0") << "new mode shows the next key again";

    particulars("Iota", "x", "1");
    ui::script::answer(ui::vbNo);
    click(form, "cmdClear");
    EXPECT_EQ(text(form, "txtCorpName"), "Iota");
    ui::script::answer(ui::vbYes);
    click(form, "cmdClear");
    EXPECT_EQ(text(form, "txtCorpName"), "");
    EXPECT_EQ(text(form, "txtCorpID"), "0");

    ui::script::clear();
    ui::script::answer(ui::vbNo);
    click(form, "cmdExit");
    EXPECT_EQ(ui::script::texts(), QStringList{"         Are You sure to Exit"});
    EXPECT_TRUE(form->isVisible());
}

TEST_F(CorporateForm, QuickDisableOfAServiceByName) {
    struct Case {
        QString typed;
        QString message;
        int disabledAfter;  // services with Dsable 1 afterwards
    };
    const Case cases[] = {
        {"Scaling", "DOne", 3},
        {"x-ray chest", "DOne", 4},  // any service, of any type, in any letters
        {"No Such Service", "No service is named No Such Service", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ui::script::clear();
        type(form, "Combo3", c.typed);
        pressEnter(form, "Combo3");
        EXPECT_EQ(ui::script::texts(), QStringList{c.message});
        EXPECT_EQ(testdb::count("b_service", "Dsable = 1"), c.disabledAfter);
    }
    EXPECT_TRUE(activity().isEmpty());
}

}  // namespace
