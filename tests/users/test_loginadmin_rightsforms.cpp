// The three forms the login accounts form opens: venues per login, special rights, and the services
// a workstation may open. Each save replaces rows in one transaction.
#include <QGroupBox>
#include <QLabel>

#include "platform/ui/TickDelegate.h"
#include "tests/users/LoginAdminFixture.h"
#include "users/LoginSpecialRights.h"
#include "users/LoginVenues.h"
#include "users/WorkstationRights.h"
#include "users/Workstation.h"

using namespace core;
namespace drive = ui::drive;

namespace {

// ---- Venues ----------------------------------------------------------------------------------

class VenuesTest : public LoginAdminTest {
protected:
    void SetUp() override {
        LoginAdminTest::SetUp();
        addLogin("Clerk", EncodePwd("c"), {"hospital", "OLD WING"});
        addLogin("Off", EncodePwd("o"), {});
        exec("update login set Dsable=1 where LoginName='Off'");
        exec("update logintovrfy set SrNo=6");
        form = std::make_unique<LoginVenues>();
        form->Load();
        ui::script::clear();
    }
    QStringList tickedVenues() const {
        QStringList l;
        for (QCheckBox* b : boxes(&*form, "chkmenu"))
            if (b->isChecked()) l << b->text();
        return l;
    }
    void tickVenue(const QString& caption, bool on) {
        for (QCheckBox* b : boxes(&*form, "chkmenu"))
            if (b->text() == caption) drive::tick(form.get(), b->objectName(), on);
    }
    std::unique_ptr<LoginVenues> form;
};

TEST_F(VenuesTest, ListsActiveVenuesAndTicksThoseOfTheChosenLogin) {
    EXPECT_EQ(form->windowTitle(), "Update Login To");
    QStringList captions;
    for (QCheckBox* b : boxes(&*form, "chkmenu")) captions << b->text();
    EXPECT_EQ(captions, (QStringList{"Hospital", "College"}));  // as loginto holds them, the disabled one left out
    EXPECT_EQ(ui::drive::need<QComboBox>(&*form, "CmbLogin")->count(), 2);                   // disabled logins too
    EXPECT_GE(ui::drive::need<QComboBox>(&*form, "CmbLogin")->findText("OFF"), 0);
    drive::pick(form.get(), "CmbLogin", "CLERK");
    EXPECT_EQ(ui::drive::text(&*form, "Label1"), "Search Result of CLERK");
    EXPECT_EQ(tickedVenues(), QStringList{"Hospital"});  // stored in another letter case
    drive::pick(form.get(), "CmbLogin", "OFF");
    EXPECT_TRUE(tickedVenues().isEmpty());
}

TEST_F(VenuesTest, SaveReplacesTheLoginsVenuesUnderOneSaveNumber) {
    exec("insert into logintovrfy(SrNo,LoginName,LoginTo) values(6,'Other','College')");
    drive::pick(form.get(), "CmbLogin", "CLERK");
    tickVenue("College", true);
    drive::click(form.get(), "Command1");
    EXPECT_EQ(ui::script::texts(), QStringList{"Login is Updated"});
    EXPECT_EQ(column("select concat_ws('|',SrNo,BINARY LoginName,LoginTo) from logintovrfy where LoginName='Clerk' order by LoginTo"),
              (QStringList{"7|CLERK|College", "7|CLERK|Hospital"}));  // the inactive venue is dropped
    EXPECT_TRUE(tickedVenues().isEmpty());
    EXPECT_EQ(ui::drive::need<QComboBox>(&*form, "CmbLogin")->currentIndex(), -1);
    EXPECT_TRUE(ui::drive::text(&*form, "Label1").isEmpty());
}

TEST_F(VenuesTest, FindAddsTheStoredVenuesToHandTicks) {
    drive::pick(form.get(), "CmbLogin", "CLERK");
    tickVenue("Hospital", false);
    tickVenue("College", true);
    drive::click(form.get(), "CmdFind");
    EXPECT_EQ(tickedVenues(), (QStringList{"Hospital", "College"}));
}

TEST_F(VenuesTest, SavingWithoutLoginIsRefusedAndWithoutTicksRemovesEveryVenue) {
    drive::click(form.get(), "Command1");
    EXPECT_EQ(ui::script::texts(), QStringList{"Please select login name"});
    EXPECT_EQ(testdb::count("logintovrfy"), 2);
    drive::pick(form.get(), "CmbLogin", "CLERK");
    tickVenue("Hospital", false);
    drive::click(form.get(), "Command1");
    EXPECT_EQ(testdb::count("logintovrfy"), 0);
}

TEST_F(VenuesTest, AFailureInTheMiddleLeavesTheOldVenues) {
    failInsertOf("logintovrfy", "LoginTo", "College");
    drive::pick(form.get(), "CmbLogin", "CLERK");
    tickVenue("College", true);
    drive::click(form.get(), "Command1");
    EXPECT_EQ(ui::script::texts(), QStringList{"injected failure in procedure SaveLoginTo of Form L_Logins_To_Upd"});
    EXPECT_EQ(column("select concat(SrNo,LoginTo) from logintovrfy order by LoginTo"),
              (QStringList{"6hospital", "6OLD WING"}));
    EXPECT_EQ(testdb::count("ErrorLog", "FormName='L_Logins_To_Upd'"), 1);
    EXPECT_EQ(tickedVenues(), (QStringList{"Hospital", "College"}));
}

TEST_F(VenuesTest, AVenueWithoutANameStopsTheBoxesThereAndIsToldOnce) {
    exec("insert into loginto(VnuID,vENU,Dsable) values(4,NULL,0),(5,'Annexe',0)");
    form = std::make_unique<LoginVenues>();
    form->Load();
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid use of Null"});
    QStringList captions;
    for (QCheckBox* b : boxes(&*form, "chkmenu")) captions << b->text();
    EXPECT_EQ(captions, (QStringList{"Hospital", "College"}));  // the boxes built before it stay
    drive::pick(form.get(), "CmbLogin", "CLERK");
    EXPECT_EQ(tickedVenues(), QStringList{"Hospital"});
}

TEST_F(VenuesTest, AStoredVenueWithoutANameTicksNothingAndTheVenuesBesideItStillTick) {
    exec("insert into logintovrfy(SrNo,LoginName,LoginTo) values(6,'Clerk',NULL),(6,'Clerk','college')");
    drive::pick(form.get(), "CmbLogin", "CLERK");
    EXPECT_EQ(tickedVenues(), (QStringList{"Hospital", "College"}));
    EXPECT_TRUE(ui::script::shown().empty());
    drive::click(form.get(), "Command1");
    EXPECT_EQ(ui::script::texts(), QStringList{"Login is Updated"});
    EXPECT_EQ(column("select LoginTo from logintovrfy where LoginName='Clerk' order by LoginTo"),
              (QStringList{"College", "Hospital"}));
}

TEST_F(VenuesTest, AFailedReadOfALoginsVenuesIsToldOncePerPick) {
    {
        testdb::Renamed away("logintovrfy");
        drive::pick(form.get(), "CmbLogin", "CLERK");
    }
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_TRUE(ui::script::texts()[0].contains("logintovrfy", Qt::CaseInsensitive)) << ui::script::texts()[0].toStdString();
    EXPECT_TRUE(tickedVenues().isEmpty());
    ui::script::clear();
    drive::pick(form.get(), "CmbLogin", "CLERK");  // the same login again loads it again
    EXPECT_TRUE(ui::script::shown().empty());
    EXPECT_EQ(tickedVenues(), QStringList{"Hospital"});
}

// ---- Special rights --------------------------------------------------------------------------

class SpecialRightsTest : public LoginAdminTest {
protected:
    void SetUp() override {
        LoginAdminTest::SetUp();
        addLogin("Clerk", EncodePwd("c"), {"HOSPITAL"});
        exec("insert into loginrightspr(SrNo,DisplayMnu,updLogin,Edate,Eby,Dsable) values"
             "('','LabPrintButton','CLERK','2017-01-01','x',NULL),('','ViewOnly','CLERK','2017-01-01','x',1),"
             "('','labcanemail','CLERK','2017-01-01','x',0),('','Other','CLERK','2017-01-01','x',0)");
        form = std::make_unique<LoginSpecialRights>();
        form->Load();
        ui::script::clear();
    }
    QStringList tickedKeys() const {
        QStringList l;
        const QList<QCheckBox*> boxes{ui::drive::need<QCheckBox>(&*form, "chkLabCanEmail"), ui::drive::need<QCheckBox>(&*form, "chkLabExportButton"), ui::drive::need<QCheckBox>(&*form, "chkLabPrintButton"),
                                      ui::drive::need<QCheckBox>(&*form, "chkViewOnly")};
        for (int i = 0; i < boxes.size(); ++i)
            if (boxes[i]->isChecked()) l << LoginSpecialRights::Keys()[i];
        return l;
    }
    std::unique_ptr<LoginSpecialRights> form;
};

TEST_F(SpecialRightsTest, ChoosingALoginTicksItsActiveRightsByExactKey) {
    EXPECT_EQ(form->windowTitle(), "Login Special Rights");
    EXPECT_EQ(ui::drive::text(&*form, "chkLabCanEmail"), "Can email");
    EXPECT_EQ(ui::drive::text(&*form, "chkLabExportButton"), "Show export Button");
    EXPECT_EQ(ui::drive::text(&*form, "chkLabPrintButton"), "Show Print Button");
    EXPECT_EQ(ui::drive::need<QGroupBox>(&*form, "fraLab")->title(), "LAB");
    drive::pick(form.get(), "CmbLogin", "CLERK");
    EXPECT_EQ(tickedKeys(), QStringList{"LabPrintButton"});
}

TEST_F(SpecialRightsTest, ARightWithoutAKeyTicksNothingAndTheOthersStillTick) {
    exec("insert into loginrightspr(SrNo,DisplayMnu,updLogin,Edate,Eby,Dsable) values"
         "('',NULL,'CLERK','2017-01-01','x',0),('','LabExportButton','CLERK','2017-01-01','x',0)");
    drive::pick(form.get(), "CmbLogin", "CLERK");
    EXPECT_EQ(tickedKeys(), (QStringList{"LabExportButton", "LabPrintButton"}));
    EXPECT_TRUE(ui::script::shown().empty());
}

TEST_F(SpecialRightsTest, SaveWithdrawsTheOldRowsAndInsertsTheTickedOnes) {
    drive::pick(form.get(), "CmbLogin", "CLERK");
    drive::tick(form.get(), "chkViewOnly");
    drive::tick(form.get(), "chkLabCanEmail");
    ui::script::answer(ui::vbYes);
    drive::click(form.get(), "UpdLogin");
    EXPECT_EQ(ui::script::texts(), (QStringList{"         Are You sure to save  record", "Record is Updated"}));
    EXPECT_EQ(testdb::count("loginrightspr"), 7);  // nothing deleted
    EXPECT_EQ(column("select DisplayMnu from loginrightspr where IFNULL(Dsable,0)=0 order by AutoID"),
              (QStringList{"LabCanEmail", "LabPrintButton", "ViewOnly"}));
    EXPECT_EQ(column("select distinct concat_ws('|',BINARY updLogin,Eby,SrNo) from loginrightspr where IFNULL(Dsable,0)=0"),
              QStringList{"CLERK|Admin|"});
    EXPECT_EQ(testdb::count("loginrightspr", "IFNULL(Dsable,0)=0 AND TIMESTAMPDIFF(SECOND, Edate, NOW()) BETWEEN 0 AND 60"), 3);
    EXPECT_EQ(activity("Updated - Login Rights SP - CLERK   "), 1);
    EXPECT_EQ(ui::drive::need<QComboBox>(&*form, "CmbLogin")->currentIndex(), -1);
    EXPECT_TRUE(tickedKeys().isEmpty());

    // The same ticks again: a second set, the first withdrawn, the same shown.
    drive::pick(form.get(), "CmbLogin", "CLERK");
    EXPECT_EQ(tickedKeys(), (QStringList{"LabCanEmail", "LabPrintButton", "ViewOnly"}));
    ui::script::answer(ui::vbYes);
    drive::click(form.get(), "UpdLogin");
    EXPECT_EQ(testdb::count("loginrightspr", "IFNULL(Dsable,0)=0"), 3);
    EXPECT_EQ(testdb::count("loginrightspr"), 10);

    // Nothing ticked: every right withdrawn, none added.
    drive::pick(form.get(), "CmbLogin", "CLERK");
    for (const char* box : {"chkViewOnly", "chkLabCanEmail", "chkLabPrintButton"}) drive::tick(form.get(), box, false);
    ui::script::answer(ui::vbYes);
    drive::click(form.get(), "UpdLogin");
    EXPECT_EQ(testdb::count("loginrightspr", "IFNULL(Dsable,0)=0"), 0);
    EXPECT_EQ(testdb::count("loginrightspr"), 10);
}

TEST_F(SpecialRightsTest, RefusedOrAnsweredNoChangesNothing) {
    drive::click(form.get(), "UpdLogin");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select Login Name Firstly"});
    drive::pick(form.get(), "CmbLogin", "CLERK");
    ui::script::answer(ui::vbNo);
    drive::click(form.get(), "UpdLogin");
    EXPECT_EQ(testdb::count("loginrightspr", "IFNULL(Dsable,0)=0"), 3);
}

TEST_F(SpecialRightsTest, AFailureInTheMiddleLeavesTheOldRightsActive) {
    failInsertOf("loginrightspr", "DisplayMnu", "ViewOnly");
    drive::pick(form.get(), "CmbLogin", "CLERK");
    drive::tick(form.get(), "chkViewOnly");
    ui::script::answer(ui::vbYes);
    drive::click(form.get(), "UpdLogin");
    EXPECT_EQ(ui::script::texts().last(), "injected failure in procedure UpdLogin_Click of Form L_LoginSpRight");
    EXPECT_EQ(column("select DisplayMnu from loginrightspr where IFNULL(Dsable,0)=0 order by AutoID"),
              (QStringList{"LabPrintButton", "labcanemail", "Other"}));
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

// ---- Workstation service rights ----------------------------------------------------------------

class ComputerRightsTest : public LoginAdminTest {
protected:
    void SetUp() override {
        LoginAdminTest::SetUp();
        users::RebuildMenuName();
        form = std::make_unique<WorkstationRights>();
        form->Load();
        ui::script::clear();
    }
    void store(const QString& plainId, const QString& service, const QString& name = "WARD-PC") {
        exec("insert into Login_System_Rights(ComputerID,ComputerName,Service,Eby,Edate,Catagory) "
             "values(?,?,?,'x',now(),'Services')",
             {EncodePwd(plainId), name, service});
    }
    QStringList services(const QString& plainId) {
        return column("select Service from Login_System_Rights where ComputerID=? order by Service", {EncodePwd(plainId)});
    }
    int row(const QString& caption) const {
        for (int r = 1; r < ui::drive::rows(&*form, "FGrid"); ++r)
            if (ui::drive::cell(&*form, "FGrid", r, 1) == caption) return r;
        return -1;
    }
    QStringList tickedRows() const {
        QStringList l;
        for (int r = 1; r < ui::drive::rows(&*form, "FGrid"); ++r)
            if (ui::drive::cell(&*form, "FGrid", r, 2) == ui::TickDelegate::Ticked()) l << ui::drive::cell(&*form, "FGrid", r, 1);
        return l;
    }
    void chooseComputer(const QString& plainId) {
        drive::type(form.get(), "txtComputerID", plainId);
        drive::pressEnter(form.get(), "txtComputerID");
    }
    void tickRow(const QString& caption) {
        const int r = row(caption);
        ASSERT_GT(r, 0) << caption.toStdString();
        ui::drive::need<ui::FlexGrid>(&*form, "FGrid")->setCol(2);
        form->ToggleTick(r);
    }
    std::unique_ptr<WorkstationRights> form;
};

TEST_F(ComputerRightsTest, TheGridListsEveryCaptionOfTheMenuListWithoutSeparators) {
    EXPECT_EQ(form->windowTitle(), "Computer Rights");
    EXPECT_EQ(ui::drive::cell(&*form, "FGrid", 0, 0), "Sr #");
    EXPECT_EQ(ui::drive::cell(&*form, "FGrid", 0, 1), "Serviec");
    EXPECT_EQ(ui::drive::cell(&*form, "FGrid", 0, 2), "SEL");
    QStringList captions;
    for (int r = 1; r < ui::drive::rows(&*form, "FGrid"); ++r) {
        EXPECT_EQ(ui::drive::cell(&*form, "FGrid", r, 0), QString::number(r));
        EXPECT_EQ(ui::drive::cell(&*form, "FGrid", r, 2), "q");
        captions << ui::drive::cell(&*form, "FGrid", r, 1);
    }
    EXPECT_EQ(captions, column("select DispName from menuname where DispName<>'-' order by DispName"));
    EXPECT_FALSE(captions.contains("-"));
    EXPECT_TRUE(captions.contains("Advance  Summary"));
}

TEST_F(ComputerRightsTest, AnIdentifierShowsItsComputerNameAndExactlyItsStoredRights) {
    store("WS-WARD", "Patient");
    store("WS-WARD", "vouchers");          // another letter case: not this caption
    store("WS-WARD", "Advance Summary");   // one blank: not "Advance  Summary"
    store("WS-OTHER", "Doctors", "OTHER-PC");
    chooseComputer("WS-WARD");
    EXPECT_EQ(ui::drive::text(&*form, "txtComputerName"), "WARD-PC");
    EXPECT_EQ(tickedRows(), QStringList{"Patient"});

    // The workstation the program runs on is known by its own name; an unknown one reads "0".
    drive::click(form.get(), "cmdThisComputer");
    EXPECT_EQ(ui::drive::text(&*form, "txtComputerID"), users::PlainWorkstationId());
    EXPECT_EQ(ui::drive::text(&*form, "txtComputerName"), "TESTPC");
    EXPECT_TRUE(tickedRows().isEmpty());
    chooseComputer("WS-NOBODY");
    EXPECT_EQ(ui::drive::text(&*form, "txtComputerName"), "0");
}

TEST_F(ComputerRightsTest, AStoredRightWithoutAServiceIsToldOnceAndTheTicksBeforeItStay) {
    store("WS-WARD", "Patient");
    exec("insert into Login_System_Rights(ComputerID,ComputerName,Service,Eby,Edate,Catagory) "
         "values(?,'WARD-PC',NULL,'x',now(),'Services')",
         {EncodePwd("WS-WARD")});
    store("WS-WARD", "Vouchers");
    chooseComputer("WS-WARD");
    EXPECT_EQ(ui::script::texts(), QStringList{"Invalid use of Null in procedure FindRights of Form L_LoginsComputer"});
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName='FindRights' AND FormName='L_LoginsComputer'"), 1);
    EXPECT_EQ(tickedRows(), QStringList{"Patient"});
}

TEST_F(ComputerRightsTest, AWorkstationThatSignedInIsListedAndNamed) {
    exec("insert into Login_Workstations(ComputerID,ComputerName,LastLogin,LastUser) values(?,'LAB-PC-2',now(),'x')",
         {EncodePwd("WS-LAB2")});
    form = std::make_unique<WorkstationRights>();
    form->Load();
    ASSERT_EQ(ui::drive::need<QComboBox>(&*form, "cmbComputers")->count(), 1);
    drive::pick(form.get(), "cmbComputers", "LAB-PC-2  WS-LAB2");
    EXPECT_EQ(ui::drive::text(&*form, "txtComputerID"), "WS-LAB2");
    EXPECT_EQ(ui::drive::text(&*form, "txtComputerName"), "LAB-PC-2");
}

TEST_F(ComputerRightsTest, AWorkstationWithoutANameDoesNotCostTheOthersTheirPlaceInTheList) {
    exec("insert into Login_Workstations(ComputerID,ComputerName,LastLogin,LastUser) values(?,NULL,now(),'x')",
         {EncodePwd("WS-ANON")});
    exec("insert into Login_Workstations(ComputerID,ComputerName,LastLogin,LastUser) values(?,'LAB-PC-2',now(),'x')",
         {EncodePwd("WS-LAB2")});
    form = std::make_unique<WorkstationRights>();
    form->Load();
    auto* list = ui::drive::need<QComboBox>(&*form, "cmbComputers");
    ASSERT_EQ(list->count(), 2);
    EXPECT_GE(list->findText("  WS-ANON"), 0);
    drive::pick(form.get(), "cmbComputers", "LAB-PC-2  WS-LAB2");
    EXPECT_EQ(ui::drive::text(&*form, "txtComputerName"), "LAB-PC-2");
}

TEST_F(ComputerRightsTest, SaveReplacesTheWorkstationsRowsWithTheTickedServices) {
    store("WS-WARD", "Patient");
    store("WS-WARD", "Stale Caption");
    store("WS-OTHER", "Patient", "OTHER-PC");
    chooseComputer("WS-WARD");
    tickRow("Vouchers");
    tickRow("Advance  Summary");
    drive::click(form.get(), "CmdLoginSave");
    ASSERT_EQ(ui::script::texts(), QStringList{"Record is Updated"});
    EXPECT_EQ(ui::script::shown()[0].title, "Velkor");
    EXPECT_EQ(services("WS-WARD"), (QStringList{"Advance  Summary", "Patient", "Vouchers"}));
    EXPECT_EQ(services("WS-OTHER"), QStringList{"Patient"});
    EXPECT_EQ(column("select distinct concat_ws('|',ComputerName,Eby,Catagory) from Login_System_Rights where ComputerID=?",
                     {EncodePwd("WS-WARD")}),
              QStringList{"WARD-PC|Admin|Services"});
    EXPECT_EQ(testdb::count("Login_System_Rights", "IFNULL(SrNo,0) = 0"), 0);

    QString deleted = "Right Deleted for Update : ";
    for (int r = 1; r < ui::drive::rows(&*form, "FGrid"); ++r) deleted += "~" + ui::drive::cell(&*form, "FGrid", r, 1);
    // The line names every listed service; the log's column holds its first 1000 characters.
    const QString line = testdb::scalar("select Operations from loginprofile where Operations like 'Right Deleted%'").toString();
    EXPECT_TRUE(line.startsWith("Right Deleted for Update : ~A/c Control Code~")) << line.toStdString();
    EXPECT_TRUE((deleted + "~WS-WARD").startsWith(line));
    EXPECT_EQ(activity("Right Inserted for : ~Advance  Summary~Patient~Vouchers~WS-WARD"), 1);
    EXPECT_EQ(tickedRows(), (QStringList{"Advance  Summary", "Patient", "Vouchers"}));  // the screen stays
}

TEST_F(ComputerRightsTest, ASaveWithTheListNarrowedKeepsTheRightsItHides) {
    store("WS-WARD", "Patient");
    store("WS-WARD", "Doctors");
    store("WS-WARD", "Vouchers");
    chooseComputer("WS-WARD");
    drive::type(form.get(), "txtServiceName", "Vouch");
    drive::pressEnter(form.get(), "txtServiceName");
    ASSERT_GT(row("Vouchers RPT"), 0);
    EXPECT_LT(row("Patient"), 0);
    EXPECT_EQ(tickedRows(), QStringList{"Vouchers"});
    tickRow("Vouchers");  // withdrawn
    tickRow("Vouchers RPT");
    drive::click(form.get(), "CmdLoginSave");
    EXPECT_EQ(services("WS-WARD"), (QStringList{"Doctors", "Patient", "Vouchers RPT"}));

    // A filter that lists nothing changes nothing, yet logs and tells.
    ui::script::clear();
    drive::type(form.get(), "txtServiceName", "no such service");
    drive::pressEnter(form.get(), "txtServiceName");
    EXPECT_EQ(ui::drive::rows(&*form, "FGrid"), 1);
    drive::click(form.get(), "CmdLoginSave");
    EXPECT_EQ(ui::script::texts(), QStringList{"Record is Updated"});
    EXPECT_EQ(services("WS-WARD"), (QStringList{"Doctors", "Patient", "Vouchers RPT"}));
    EXPECT_EQ(activity("Right Deleted for Update : ~WS-WARD"), 1);
    EXPECT_EQ(activity("Right Inserted for : ~WS-WARD"), 1);
}

TEST_F(ComputerRightsTest, AWorkstationWithoutAKnownNameOrIdentifierIsRefused) {
    store("WS-WARD", "Patient");
    struct Case {
        const char* why;
        QString id;
        bool lookUp;
        QString away;  // a table that cannot be read during the look-up
    };
    for (const Case& c : {Case{"nothing typed", "", false, {}}, Case{"unknown identifier", "WS-NOBODY", true, {}},
                          Case{"identifier changed after the look-up", "WS-OTHER", false, {}},
                          Case{"a name that cannot be looked up", "WS-WARD", true, "Login_Workstations"}}) {
        chooseComputer("WS-WARD");
        ui::script::clear();
        if (!c.away.isEmpty()) {
            testdb::Renamed away(c.away);
            chooseComputer(c.id);
            ASSERT_EQ(ui::script::shown().size(), 1u) << c.why;
            EXPECT_TRUE(ui::script::shown()[0].text.contains(c.away, Qt::CaseInsensitive)) << c.why;
        } else if (c.lookUp) {
            chooseComputer(c.id);
        } else {
            drive::type(form.get(), "txtComputerID", c.id);
        }
        tickRow("Doctors");
        ui::script::clear();
        drive::click(form.get(), "CmdLoginSave");
        ASSERT_EQ(ui::script::shown().size(), 1u) << c.why;
        EXPECT_EQ(ui::script::shown()[0].text, "Invalid Selection") << c.why;
        EXPECT_EQ(ui::script::shown()[0].title, "Norvex") << c.why;
        EXPECT_EQ(testdb::count("Login_System_Rights"), 1) << c.why;
    }
}

TEST_F(ComputerRightsTest, AFailureInTheMiddleLeavesTheOldRights) {
    store("WS-WARD", "Patient");
    failInsertOf("Login_System_Rights", "Service", "Vouchers");
    chooseComputer("WS-WARD");
    tickRow("Vouchers");
    drive::click(form.get(), "CmdLoginSave");
    EXPECT_EQ(ui::script::texts(), QStringList{"injected failure in procedure CmdLoginSave_Click of Form L_LoginsComputer"});
    EXPECT_EQ(services("WS-WARD"), QStringList{"Patient"});
    EXPECT_EQ(testdb::count("ErrorLog", "FormName='L_LoginsComputer'"), 1);
    EXPECT_EQ(testdb::count("loginprofile"), 0);
}

TEST_F(ComputerRightsTest, TicksByClickAndSelectAllAndClearStartsOver) {
    form->show();
    chooseComputer("WS-WARD");
    const int r = row("Doctors");
    ASSERT_GT(r, 0);
    ui::drive::need<ui::FlexGrid>(&*form, "FGrid")->setCol(1);
    drive::clickRow(ui::drive::need<ui::FlexGrid>(&*form, "FGrid"), r);  // the caption column: nothing
    EXPECT_TRUE(tickedRows().isEmpty());
    const QRect cell = ui::drive::need<ui::FlexGrid>(&*form, "FGrid")->visualItemRect(ui::drive::need<ui::FlexGrid>(&*form, "FGrid")->item(r - 1, 2));
    for (int i = 0; i < 2; ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, cell.center(), ui::drive::need<ui::FlexGrid>(&*form, "FGrid")->viewport()->mapToGlobal(cell.center()),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui::drive::need<ui::FlexGrid>(&*form, "FGrid")->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, cell.center(),
                            ui::drive::need<ui::FlexGrid>(&*form, "FGrid")->viewport()->mapToGlobal(cell.center()), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(ui::drive::need<ui::FlexGrid>(&*form, "FGrid")->viewport(), &release);
        EXPECT_EQ(tickedRows(), i == 0 ? QStringList{"Doctors"} : QStringList{});
    }
    drive::tick(form.get(), "Check1");
    EXPECT_EQ(tickedRows().size(), ui::drive::rows(&*form, "FGrid") - 1);
    drive::tick(form.get(), "Check1", false);
    EXPECT_TRUE(tickedRows().isEmpty());
    drive::type(form.get(), "txtServiceName", "Doc");
    drive::click(form.get(), "cmdLoginClear");
    EXPECT_TRUE(ui::drive::text(&*form, "txtComputerID").isEmpty());
    EXPECT_TRUE(ui::drive::text(&*form, "txtServiceName").isEmpty());
    EXPECT_EQ(ui::drive::rows(&*form, "FGrid"), testdb::count("menuname", "DispName<>'-'") + 1);
}

}  // namespace
