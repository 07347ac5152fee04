// The medicine voucher's counter frame driven as a cashier works it, against the real server: the
// menu's workstation guard, the defaults after opening and clearing, the look-up by patient number,
// the corporate percent, the doctor's commission, the totals, and the medicine lines (their refusals,
// amounts, correction, deletion, scrolling and beeps).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <cmath>
#include <functional>

#include "core/services/AmountInWords.h"
#include "core/mainwindow/MenuCommands.h"
#include "platform/data/Data.h"
#include "schema/YearDb.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "tests/support/BeepLog.h"
#include "tests/support/CounterFixture.h"

using namespace ui::drive;
using outdoorfx::sideExec;

namespace {

QStringList entries(QWidget* f, const char* name) { return items(f, name); }
int chosen(QWidget* f, const char* name) { return ui::ListIndex(need<QComboBox>(f, name)); }

struct Msg {
    QString text;
    int icon;
    QString title;
};
void expectOnly(const Msg& m) {
    ASSERT_EQ(ui::script::shown().size(), 1u) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(ui::script::shown()[0].text, m.text);
    EXPECT_EQ(ui::script::shown()[0].icon(), m.icon);
    EXPECT_EQ(ui::script::shown()[0].title, m.title);
}

class MedicineCounter : public counterfx::CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        beeps.clear();
    }
    BeepLog beeps;
};

TEST_F(MedicineCounter, TheMenuOpensTheFormOnlyOnAWorkstationHoldingTheService) {
    outdoorfx::signIn();
    sideExec("insert into LoginRights (DisplayMnu, updLogin) values ('Medicine Voucher', 'recep')");
    MainWindow* main = MainWindow::Show();
    ui::script::clear();
    core::runMenuCommand(main, "mnuMedVc");
    expectOnly({"Your system has no right for this service \r\n Please contact to accounts dept", ui::vbInformation,
                "Norvex"});
    EXPECT_EQ(ui::FormRegistry::instance("MedVoucherRep"), nullptr);

    sideExec("insert into Login_System_Rights (ComputerID, Service) values ('TESTPC', 'Medicine Voucher')");
    ui::script::clear();
    core::runMenuCommand(main, "mnuMedVc");
    auto* f = qobject_cast<MedicineVoucher*>(ui::FormRegistry::instance("MedVoucherRep"));
    ASSERT_NE(f, nullptr) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(f->objectName(), "MedVoucherRep");
    EXPECT_EQ(f->windowTitle(), "Medicine Vouchers Issue");
    EXPECT_EQ(text(f, "txtFomCaption"), "Medicine Vouchers Issue");
}

TEST_F(MedicineCounter, OpeningNewAndClearLeaveTheDefaultsAndKeepTheDoctorAndItemEntries) {
    // A voucher of another form before: the token follows it.
    outdoorfx::issueToken(5432, 1000, "Dr. Amna Khan");
    struct Case {
        const char* what;
        std::function<void(MedicineVoucher*)> act;
    };
    const Case cases[] = {
        {"opened", [](MedicineVoucher*) {}},
        {"New", [](MedicineVoucher* f) { click(f, "cmdNew"); }},
        {"Clear, Yes", [](MedicineVoucher* f) {
             ui::script::answer(ui::vbYes);
             click(f, "cmdClear");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MedicineVoucher* f = counterfx::open();
        ASSERT_NE(f, nullptr);
        if (std::string(c.what) != "opened") {
            // Dirty the form first.
            pick(f, "CmbDrDept", "GENERAL MEDICINE");
            pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
            pick(f, "CmbCorporates", "ZETA INSURANCE");
            pick(f, "cmbPatCondition", "Emergency");
            pick(f, "cmbVcType", "Billed");
            counterfx::addLine(f, "PANADOL 500MG", "2");
            type(f, "txtComents", "late");
            ui::script::clear();
            c.act(f);
        }
        EXPECT_EQ(text(f, "cmbPatCondition"), "Normal");
        EXPECT_EQ(entries(f, "cmbPatCondition"), (QStringList{"Emergency", "Normal"}));
        EXPECT_EQ(text(f, "CmbCorporates"), "None");
        EXPECT_EQ(entries(f, "CmbCorporates"), (QStringList{"None", "ZETA INSURANCE"}));
        EXPECT_EQ(text(f, "cmbMarketingOff"), "NON");
        EXPECT_EQ(chosen(f, "cmbDiseases"), -1);
        EXPECT_EQ(entries(f, "cmbDiseases"), (QStringList{"FEVER", "NONE"}));
        EXPECT_EQ(text(f, "cmbVcType"), "Tavk");
        EXPECT_EQ(text(f, "cmbLocation"), "Tavk");
        EXPECT_FALSE(shown(f, "frmeBilledOptions"));
        EXPECT_FALSE(need<ui::TextBox>(f, "txtCash")->Locked());
        EXPECT_EQ(text(f, "txtCash"), "");
        EXPECT_EQ(text(f, "txtTser"), "5433");
        EXPECT_EQ(text(f, "txtTokenNo"), "TKN-5433");
        EXPECT_EQ(text(f, "txtDate"), core::session().CurDateTime);
        EXPECT_EQ(text(f, "TxtServiceDisc"), "0") << "the client None looked up";
        EXPECT_EQ(text(f, "txtComents"), "");
        EXPECT_EQ(rows(f, "FGrid"), 1);
        EXPECT_EQ(state(f, "MedVoucherRep", "LineCount").toInt(), 0);
        EXPECT_EQ(chosen(f, "CmbDrDept"), -1);
        EXPECT_EQ(entries(f, "CmbSrvType"), (QStringList{"SYRUPS", "TABLETS"})) << "both surgical stores, no other";
        if (std::string(c.what) != "opened") {
            EXPECT_EQ(entries(f, "cmbRefDoctor"), (QStringList{"DR. AMNA KHAN", "DR. BILAL SHAH", "DR. BLANK"}));
            EXPECT_EQ(chosen(f, "cmbRefDoctor"), -1);
            EXPECT_EQ(entries(f, "cmbService"), (QStringList{"AMOXIL 250MG", "COUGH DROPS", "DOCTOR'S BALM",
                                                              "FREE SAMPLE", "PANADOL 500MG", "VITAMIN C", "ZINC 20MG"}))
                << "the hospital store's enabled items of the type, sorted";
            EXPECT_EQ(chosen(f, "cmbService"), -1);
        }
        EXPECT_TRUE(ui::script::shown().size() <= 1u) << ui::script::texts().join(" / ").toStdString();
        counterfx::close();
    }
}

TEST_F(MedicineCounter, NoAtClearOrExitChangesNothingAndAMissingOfficerStillClearsFully) {
    MedicineVoucher* f = counterfx::open();
    counterfx::addLine(f, "PANADOL 500MG", "2");
    pick(f, "cmbPatCondition", "Emergency");
    for (const char* button : {"cmdClear", "cmdExit"}) {
        SCOPED_TRACE(button);
        ui::script::clear();
        ui::script::answer(ui::vbNo);
        click(f, button);
        ASSERT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(state(f, "MedVoucherRep", "LineCount").toInt(), 1);
        EXPECT_EQ(text(f, "cmbPatCondition"), "Emergency");
        EXPECT_NE(ui::FormRegistry::instance("MedVoucherRep"), nullptr);
    }
    EXPECT_EQ(ui::script::shown()[0].text, "         Are You sure to Exit");

    sideExec("update b_marketingofficers set Dsable = 1 where MO_Name = 'NON'");
    click(f, "cmdNew");
    EXPECT_EQ(chosen(f, "cmbMarketingOff"), -1);
    EXPECT_EQ(text(f, "CmbCorporates"), "None") << "the later steps done";
    EXPECT_EQ(text(f, "cmbPatCondition"), "Normal");
    EXPECT_EQ(text(f, "cmbVcType"), "Tavk");
    EXPECT_EQ(text(f, "txtTokenNo"), "TKN-1000");
    EXPECT_EQ(state(f, "MedVoucherRep", "LineCount").toInt(), 0);
}

TEST_F(MedicineCounter, TheLookUpByPatientNumber) {
    outdoorfx::addPatient(1000, "Ali Raza", "Ahmed Raza");
    outdoorfx::addPatient(1001, "Sara Khan");
    outdoorfx::addPatient(1002, "Omar Ali");
    outdoorfx::issueToken(2000, 1001, "Dr. Bilal Shah");
    outdoorfx::issueToken(2001, 1001, "Dr. Amna Khan");
    outdoorfx::issueToken(2002, 1002, "Dr. Retired");
    // A voucher of no patient: a number of no patient must not take its doctor.
    sideExec("insert into vouchermaster (T_SrNo,T_TokenID,T_PRegNo,T_RefDr) values (2003,'TKN-2003','','Dr. Sana Mir')");
    struct Case {
        const char* typed;
        bool refused;
        QString regId, dept, doctor, commission;
    };
    const Case cases[] = {
        {"", true, "", "", "", ""},
        {"OPD-1000", true, "", "", "", ""},
        {"1000", false, "OPD-1000", "", "", ""},
        {"1001", false, "OPD-1001", "GENERAL MEDICINE", "DR. AMNA KHAN", "10"},
        {"1002", false, "OPD-1002", "GENERAL MEDICINE", "", "0"},
        {"5555", false, "", "", "", ""},
    };
    MedicineVoucher* f = counterfx::open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        click(f, "cmdNew");
        ui::script::clear();
        beeps.clear();
        type(f, "txtPatid", c.typed);
        pressEnter(f, "txtPatid");
        if (c.refused) {
            expectOnly({"Enter Valid Registration ID", ui::vbInformation, "Velkor"});
            EXPECT_TRUE(beeps.requests().empty());
        } else {
            EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
            EXPECT_EQ(beeps.requests(), (std::vector<sys::BeepRequest>{{600, 60}}));
        }
        EXPECT_EQ(text(f, "txtPatientID"), c.regId);
        EXPECT_EQ(text(f, "CmbDrDept"), c.dept);
        EXPECT_EQ(text(f, "cmbRefDoctor"), c.doctor);
        if (!c.commission.isEmpty()) EXPECT_EQ(text(f, "txtDrComs"), c.commission);
    }
    // The panel of the last patient found stays filled by the look-up's frame.
    type(f, "txtPatid", "1000");
    pressEnter(f, "txtPatid");
    EXPECT_EQ(need<QLabel>(f, "lblSerachof")->text(), "1000   -   Ali Raza  /   Ahmed Raza");
    pressEnter(f, "cmbPatName");
    EXPECT_EQ(text(f, "txtPatid"), "") << "Enter in the name list empties the number";
}

TEST_F(MedicineCounter, TheCorporatePercentAndTheDoctorsCommission) {
    MedicineVoucher* f = counterfx::open();
    struct Corp {
        const char* client;
        const char* item;  // nullptr: none shown
        const char* percent;
    };
    const Corp corps[] = {
        {"None", "PANADOL 500MG", "0"},
        {"ZETA INSURANCE", nullptr, "0"},
        {"ZETA INSURANCE", "PANADOL 500MG", "15"},  // the newer list
        {"ZETA INSURANCE", "AMOXIL 250MG", "0"},    // only the older list names it
    };
    for (const Corp& c : corps) {
        SCOPED_TRACE(std::string(c.client) + " / " + (c.item ? c.item : "no item"));
        click(f, "cmdNew");
        if (c.item) {
            pick(f, "CmbSrvType", "TABLETS");
            pick(f, "cmbService", c.item);
        }
        pick(f, "CmbCorporates", c.client);
        EXPECT_EQ(text(f, "TxtServiceDisc"), c.percent);
    }

    pick(f, "CmbDrDept", "GENERAL MEDICINE");
    need<QComboBox>(f, "cmbRefDoctor")->addItem("DR. NOBODY");
    struct Doc {
        const char* doctor;  // nullptr: none chosen
        const char* commission;
    };
    const Doc docs[] = {{"DR. AMNA KHAN", "10"}, {"DR. BLANK", "0"}, {"DR. NOBODY", "0"}, {nullptr, "0"}};
    for (const Doc& d : docs) {
        SCOPED_TRACE(d.doctor ? d.doctor : "none");
        pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
        if (d.doctor) pick(f, "cmbRefDoctor", d.doctor);
        else ui::setListIndex(need<QComboBox>(f, "cmbRefDoctor"), -1);
        EXPECT_EQ(text(f, "txtDrComs"), d.commission);
    }
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
}

TEST_F(MedicineCounter, TheTotalsFollowTheLinesAndTheCash) {
    struct Case {
        const char* what;
        QStringList amounts;
        const char* percent;  // the voucher percent, as a browsed voucher shows it
        const char* cash;     // nullptr: the box left empty
        QString amount, credit, grand;
    };
    const Case cases[] = {
        {"whole rupees", {"100", "5"}, "", "105", "105", "0", "105"},
        {"paise: the grand total floored, the credit not", {"100.5", "5"}, "", "105", "105.5", "0.5", "105"},
        {"a voucher percent", {"200"}, "10", "0", "200", "180", "180"},
        {"an empty cash box keeps the credit", {"100.5", "5"}, "", nullptr, "105.5", "earlier", "105"},
    };
    MedicineVoucher* f = counterfx::open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(f, "cmdNew");
        need<ui::TextBox>(f, "txtCredit")->setText("earlier");
        need<ui::TextBox>(f, "txtGrPrDis")->setText(c.percent);
        for (const QString& a : c.amounts) {
            QStringList line(10);
            line[1] = "TABLETS";
            line[2] = "ITEM " + a;
            line[7] = a;
            counterfx::lines(f)->append(line);
        }
        if (c.cash) type(f, "txtCash", c.cash);
        else f->FndCredit();
        EXPECT_EQ(text(f, "TxtVoucherAmount"), c.amount);
        EXPECT_EQ(text(f, "txtCredit"), c.credit);
        EXPECT_EQ(text(f, "txtGrandTotal"), c.grand);
        EXPECT_EQ(text(f, "txtNumtoTxt"), core::NumToWords(c.grand.toDouble()));
    }
}

// ---- the medicine lines ----

TEST_F(MedicineCounter, EachRefusedLineSaysWhyAndLeavesTheGridAsItWas) {
    struct Case {
        const char* what;
        std::function<void(MedicineVoucher*)> act;
        Msg msg;
        const char* focus;
    };
    const Case cases[] = {
        {"no item", [](MedicineVoucher* f) {
             ui::setListIndex(need<QComboBox>(f, "cmbService"), -1);
             type(f, "txtTrails", "1");
             pressEnter(f, "txtTrails");
         }, {"Invalid Entery", ui::vbCritical, "Velkor"}, "txtTrails"},
        {"a quantity of letters", [](MedicineVoucher* f) { counterfx::addLine(f, "AMOXIL 250MG", "two"); },
         {"Invalid Entery", ui::vbCritical, "Velkor"}, "txtTrails"},
        {"Enter in the empty quantity box", [](MedicineVoucher* f) { counterfx::addLine(f, "AMOXIL 250MG", ""); },
         {"Invalid Entery", ui::vbCritical, "Velkor"}, "txtTrails"},
        {"a quantity below 1", [](MedicineVoucher* f) { counterfx::addLine(f, "AMOXIL 250MG", "0.5"); },
         {"Invalid Trail", ui::vbInformation, "Velkor"}, "txtTrails"},
        {"a corporate percent above 100", [](MedicineVoucher* f) {
             sideExec("insert into b_corporatesrates (Lst_Entery, Company, Services, Corp_Disc) values "
                      "(3,'Zeta Insurance','AMOXIL 250MG',120)");
             pick(f, "CmbCorporates", "ZETA INSURANCE");
             counterfx::addLine(f, "AMOXIL 250MG", "2");
         }, {"Invalid Discount", ui::vbInformation, "Velkor"}, "txtTrails"},
        {"the same item twice", [](MedicineVoucher* f) { counterfx::addLine(f, "PANADOL 500MG", "3"); },
         {"Duplicate Entery Found", ui::vbCritical, "Velkor"}, "cmbService"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"b_corporatesrates"});
        MedicineVoucher* f = counterfx::open();
        f->show();
        counterfx::addLine(f, "PANADOL 500MG", "2");
        const QStringList before = rowTexts(f, "FGrid", 1);
        ui::script::clear();
        c.act(f);
        expectOnly(c.msg);
        EXPECT_EQ(rows(f, "FGrid"), 2);
        EXPECT_EQ(rowTexts(f, "FGrid", 1), before);
        EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, c.focus));
        counterfx::close();
    }
}

TEST_F(MedicineCounter, LineAmountsCarryTheStoreRateThePercentTheItemKeyAndTheCommission) {
    sideExec("insert into b_corporatesrates (Lst_Entery, Company, Services, Corp_Disc) values "
             "(3,'Zeta Insurance','AMOXIL 250MG',10)");
    struct Case {
        const char* what;
        const char* client;
        const char* item;
        const char* qty;
        QString rate, percent, amount, key;
    };
    const Case cases[] = {
        {"no percent", "None", "AMOXIL 250MG", "3", "12.5", "0", "37.5", "10"},
        {"a corporate percent", "ZETA INSURANCE", "AMOXIL 250MG", "3", "12.5", "10", "33.75", "10"},
        {"a fractional quantity", "None", "AMOXIL 250MG", "2.5", "12.5", "0", "31.25", "10"},
        {"no store sale rate", "None", "FREE SAMPLE", "4", "0", "0", "0", "12"},
        {"a name with an apostrophe", "None", "DOCTOR'S BALM", "1", "40", "0", "40", "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MedicineVoucher* f = counterfx::open();
        pick(f, "CmbDrDept", "GENERAL MEDICINE");
        pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
        pick(f, "CmbCorporates", c.client);
        counterfx::addLine(f, c.item, c.qty);
        EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
        EXPECT_EQ(rowTexts(f, "FGrid", 1),
                  (QStringList{"1", "TABLETS", c.item, c.rate, c.qty, "0", c.percent, c.amount, "10", c.key}));
        EXPECT_EQ(text(f, "txtGrandTotal"), QString::number(std::floor(c.amount.toDouble())));
        counterfx::close();
    }
}

TEST_F(MedicineCounter, EnterInTheItemListTakesOneAndTheGridScrollsPastFiveLines) {
    MedicineVoucher* f = counterfx::open();
    f->resize(1300, 700);
    f->show();
    EXPECT_EQ(cell(f, "FGrid", 0, 9), "Med ID");
    EXPECT_EQ(cell(f, "FGrid", 0, 2), "Medicine Name");
    pick(f, "CmbSrvType", "TABLETS");
    pick(f, "cmbService", "ZINC 20MG");
    pressEnter(f, "cmbService");
    EXPECT_EQ(rowTexts(f, "FGrid", 1), (QStringList{"1", "TABLETS", "ZINC 20MG", "4", "1", "0", "0", "4", "0", "16"}));
    EXPECT_EQ(beeps.requests(), (std::vector<sys::BeepRequest>{{350, 60}}));
    EXPECT_EQ(QApplication::focusWidget(), need<QWidget>(f, "cmbService"));

    auto* g = grid(f, "FGrid");
    g->setFixedHeight(90);
    QApplication::processEvents();
    const int top = g->TopRow();
    for (const char* item : {"AMOXIL 250MG", "COUGH DROPS", "VITAMIN C", "PANADOL 500MG"}) {
        counterfx::addLine(f, item, "1");
        EXPECT_EQ(g->TopRow(), top) << "five lines or fewer: no scroll";
    }
    counterfx::addLine(f, "DOCTOR'S BALM", "1");
    EXPECT_EQ(g->TopRow(), top + 1) << "the sixth line scrolls one line";
    EXPECT_EQ(state(f, "MedVoucherRep", "LineCount").toInt(), 6);
    EXPECT_EQ(beeps.requests().size(), 6u);
}

TEST_F(MedicineCounter, ALineIsCorrectedInPlaceOrDeletedAndTheRestRenumbered) {
    MedicineVoucher* f = counterfx::open();
    f->show();
    click(f, "CmdDeleteRow");
    expectOnly({"Select Row Firstly", ui::vbInformation, "Velkor"});
    dblClickEmpty(f, "FGrid");
    EXPECT_EQ(state(f, "MedVoucherRep", "EditMode").toInt(), 0) << "an empty grid opens nothing";

    counterfx::addLine(f, "PANADOL 500MG", "2");
    counterfx::addLine(f, "AMOXIL 250MG", "3");
    counterfx::addLine(f, "VITAMIN C", "4");
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(state(f, "MedVoucherRep", "EditMode").toInt(), 1);
    EXPECT_EQ(text(f, "cmbService"), "AMOXIL 250MG");
    EXPECT_EQ(text(f, "txtServiceRate"), "12.5");
    EXPECT_EQ(text(f, "txtTrails"), "3");
    EXPECT_EQ(text(f, "txtTotalAmount"), "37.5");
    EXPECT_EQ(rowTexts(f, "FGrid", 2), (QStringList{"2", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "75.5") << "opening a line recomputes nothing";
    dblClickRow(f, "FGrid", 3);
    EXPECT_EQ(text(f, "cmbService"), "AMOXIL 250MG") << "one line open at a time";

    ui::script::clear();
    pressEnter(f, "txtTrails");  // written back unchanged: no duplicate of itself
    EXPECT_TRUE(ui::script::shown().empty()) << ui::script::texts().join(" / ").toStdString();
    EXPECT_EQ(rowTexts(f, "FGrid", 2),
              (QStringList{"2", "TABLETS", "AMOXIL 250MG", "12.5", "3", "0", "0", "37.5", "0", "10"}));
    EXPECT_EQ(state(f, "MedVoucherRep", "LineCount").toInt(), 3);

    dblClickRow(f, "FGrid", 2);
    type(f, "txtTrails", "5");
    pressEnter(f, "txtTrails");
    EXPECT_EQ(cell(f, "FGrid", 2, 7), "62.5");
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "100.5");

    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(rows(f, "FGrid"), 3);
    EXPECT_EQ(cell(f, "FGrid", 1, 0), "1");
    EXPECT_EQ(cell(f, "FGrid", 1, 2), "AMOXIL 250MG");
    EXPECT_EQ(cell(f, "FGrid", 2, 0), "2");
    EXPECT_EQ(cell(f, "FGrid", 2, 2), "VITAMIN C");
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "90.5");
    EXPECT_EQ(text(f, "txtGrandTotal"), "90");

    // A line whose item is listed no more stays whole.
    sideExec("update str_subitems set Dsable = 1 where srno = 15");
    pick(f, "CmbSrvType", "SYRUPS");
    pick(f, "CmbSrvType", "TABLETS");
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(state(f, "MedVoucherRep", "EditMode").toInt(), 0);
    EXPECT_EQ(cell(f, "FGrid", 2, 2), "VITAMIN C");

}

TEST_F(MedicineCounter, TheOnlyLineDeletedLeavesTheHeadingRow) {
    MedicineVoucher* f = counterfx::open();
    f->show();
    counterfx::addLine(f, "PANADOL 500MG", "2");
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(cell(f, "FGrid", 0, 0), "Sr #");
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "0");
}

TEST_F(MedicineCounter, TheFirstRunSeedLetsANewSiteEnterAMedicineLine) {
    const QString db = testdb::suiteDatabase() + "_seed";
    data::Connection c;
    c.Open(testdb::serverParams());
    c.Execute("DROP DATABASE IF EXISTS `" + db + "`");
    schema::createYearDatabase(c, db);
    schema::seedDefault(c);
    auto n = [&](const QString& sql) { return c.Query(sql).Fields(0).toInt(); };
    for (const char* store : {"Hospital - Surgical Store", "COLLEGE - SURGICAL STORE"})
        EXPECT_GE(n(QString("select count(*) from str_itemtypes where STRType='%1'").arg(store)), 1) << store;
    // An item the medicine voucher lists under a type of its store, with a rate to sell at.
    EXPECT_GE(n("select count(*) from str_subitems s join str_itemtypes t on t.Hname = s.ItmType and "
                "t.STRType = s.StRType where s.StRType='Hospital - Surgical Store' and s.Dsable=0 and s.SaleRate>0"),
              1);
    c.Execute("DROP DATABASE IF EXISTS `" + db + "`");
}

}  // namespace
