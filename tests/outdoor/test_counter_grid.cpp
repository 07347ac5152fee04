// The voucher counter's service lines driven as a cashier enters them, against the real server:
// the line amount and its refusals, duplicates, correction and deletion, the voucher totals, the
// corporate package percent, the doctor's commission carried on the lines, the voucher type, the
// Enter moves, the grid's scrolling and beeps, and failures that reach the handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <functional>

#include "core/startup/Globals.h"
#include "outdoor/VoucherCounter.h"
#include "platform/system/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "tests/support/FormDriver.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/BeepLog.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using outdoorfx::sideExec;

namespace {

QString messages() { return ui::script::texts().join(" / "); }

class CounterGrid : public outdoorfx::OutdoorTest {
protected:
    void SetUp() override {
        OutdoorTest::SetUp();
        testdb::truncate({"b_corprates", "b_corporatesrates"});
        // Beside the fixture's CBC (400): laboratory and radiology services, one with an apostrophe.
        sideExec("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, SrvCat, Dsable) VALUES "
                 "(10,'LFT',600,'LABORATORY','Lab',0),(11,'RFT',700,'LABORATORY','Lab',0),"
                 "(12,'Urine RE',150,'LABORATORY','Lab',0),(13,'Lipid Profile',900,'LABORATORY','Lab',0),"
                 "(14,'HbA1c',1100,'LABORATORY','Lab',0),(15,'X-Ray Chest',500,'RADIOLOGY','Imaging',0),"
                 "(16,'Doctor''s Visit',100,'EXAMINATION FEE','Outdoor',0)");
        sideExec("INSERT INTO b_doctors (Dr_Id, Dr_Name, Dr_Dept, Dr_Comission, Dsable) VALUES "
                 "(10,'Dr. O''Neil','GENERAL MEDICINE',12,0),(11,'Dr. Half Share','GENERAL MEDICINE',2.5,0),"
                 "(12,'Dr. Gone','GENERAL MEDICINE',7,0),(13,'Dr. Blank','GENERAL MEDICINE',NULL,0)");
        sideExec("INSERT INTO b_corprates (SrN, Name, Dsable) VALUES (1,'Zeta Insurance',0),(2,'Ali''s Traders',0),"
                 "(3,'No List Corp',0)");
        // Zeta's older list 1 gave CBC 20 % and LFT 5 %; its newest list 3 gives CBC 15 % only.
        sideExec("INSERT INTO b_corporatesrates (Lst_Entery, Company, Services, Corp_Disc) VALUES "
                 "(1,'Zeta Insurance','CBC',20),(1,'Zeta Insurance','LFT',5),(2,'Ali''s Traders','CBC',25),"
                 "(3,'Zeta Insurance','CBC',15)");
        beeps.clear();
        f = new VoucherCounter;
        f->resize(1300, 950);
        f->show();
        QApplication::processEvents();
        ui::script::clear();
    }
    void TearDown() override {
        delete f.data();
        OutdoorTest::TearDown();
    }

    void choose(const QString& srvType, const QString& service) {
        pick(f, "CmbSrvType", srvType);
        pick(f, "cmbService", service);
    }
    // A line as the cashier enters it: type, service, trials, Enter.
    void addLine(const QString& srvType, const QString& service, const QString& trials = "1") {
        choose(srvType, service);
        type(f, "txtTrails", trials);
        pressEnter(f, "txtTrails");
    }

    BeepLog beeps;
    QPointer<VoucherCounter> f;
};

TEST_F(CounterGrid, LineAmountsAndTheirRefusals) {
    struct Case {
        const char* what;
        const char* service;  // in LABORATORY; nullptr: none chosen
        const char* rate;     // nullptr: the master's (CBC 400)
        const char* pct;      // nullptr: the corporate's ("0" for None)
        const char* rsDisc;   // nullptr: "0" as the service choice sets it
        const char* trials;
        const char* amount;   // shown before Enter
        const char* message;  // nullptr: the line is added
        int icon;
    };
    const Case cases[] = {
        {"rate times trials", "CBC", "500", nullptr, nullptr, "3", "1500", nullptr, 0},
        {"the master's rate", "CBC", nullptr, nullptr, nullptr, "2", "800", nullptr, 0},
        {"percent discount", "CBC", "500", "10", nullptr, "3", "1350", nullptr, 0},
        {"with a percent the rupee discount is not applied", "CBC", "500", "10", "100", "3", "1350", nullptr, 0},
        {"rupee discount up to half", "CBC", "100", nullptr, "50", "1", "50", nullptr, 0},
        {"rupee discount checked against the net amount", "CBC", "100", nullptr, "60", "1", "40", "Invalid Discount",
         ui::vbInformation},
        {"negative rupee discount", "CBC", "100", nullptr, "-5", "1", "105", "Invalid Discount", ui::vbInformation},
        {"fractional trials of one or more", "CBC", "100", nullptr, nullptr, "1.5", "150", nullptr, 0},
        {"a computed amount is not rounded", "CBC", "99.9", nullptr, nullptr, "3", "299.7", nullptr, 0},
        {"a third", "CBC", "100", "66.6666666666667", nullptr, "1", "33.3333333333333", nullptr, 0},
        {"no trials", "CBC", "500", nullptr, nullptr, "0", "0", "Invalid Trail", ui::vbInformation},
        {"half a trial", "CBC", "500", nullptr, nullptr, "0.5", "250", "Invalid Trail", ui::vbInformation},
        {"trials empty", "CBC", "500", nullptr, nullptr, "", "0", "Invalid Entery", ui::vbCritical},
        {"trials not a number: read leniently for the amount", "CBC", "500", nullptr, nullptr, "2x", "1000",
         "Invalid Entery", ui::vbCritical},
        {"rupee discount empty", "CBC", "500", nullptr, "", "1", "500", "Invalid Entery", ui::vbCritical},
        {"rupee discount not a number", "CBC", "500", nullptr, "5a", "1", "495", "Invalid Entery", ui::vbCritical},
        {"percent empty: the rupee branch", "CBC", "500", "", "20", "1", "480", "Invalid Entery", ui::vbCritical},
        {"percent not a number: the rupee branch", "CBC", "500", "1o", "20", "1", "480", "Invalid Entery",
         ui::vbCritical},
        {"rate empty", "CBC", "", nullptr, nullptr, "2", "0", "Invalid Entery", ui::vbCritical},
        {"rate not a number", "CBC", "4oo", nullptr, nullptr, "2", "8", "Invalid Entery", ui::vbCritical},
        {"no service chosen", nullptr, "400", nullptr, nullptr, "1", "400", "Invalid Entery", ui::vbCritical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(f, "cmdNew");
        pick(f, "CmbSrvType", "LABORATORY");
        if (c.service) pick(f, "cmbService", c.service);
        if (c.rate) ui::drive::need<ui::TextBox>(f, "txtServiceRate")->setText(c.rate);
        if (c.pct) ui::drive::need<ui::TextBox>(f, "TxtServiceDisc")->setText(c.pct);
        if (c.rsDisc) ui::drive::need<ui::TextBox>(f, "txtTrlDisc")->setText(c.rsDisc);
        type(f, "txtTrails", c.trials);
        EXPECT_EQ(text(f, "txtTotalAmount"), c.amount);

        ui::script::clear();
        beeps.clear();
        pressEnter(f, "txtTrails");
        const auto& shown = ui::script::shown();
        if (!c.message) {
            EXPECT_TRUE(shown.empty()) << messages().toStdString();
            ASSERT_EQ(outdoorfx::gridState(f, "LineCount"), 1);
            EXPECT_EQ(ui::drive::rowTexts(f, "FGrid", 1),
                      (QStringList{"1", "LABORATORY", c.service, ui::drive::need<ui::TextBox>(f, "txtServiceRate")->text(), c.trials,
                                   ui::drive::need<ui::TextBox>(f, "txtTrlDisc")->text(), ui::drive::need<ui::TextBox>(f, "TxtServiceDisc")->text(), c.amount, "0"}));
            EXPECT_EQ(text(f, "TxtVoucherAmount"), c.amount);
            EXPECT_EQ(f->focusWidget(), ui::drive::need<QComboBox>(f, "cmbService")) << "back to the service list";
            EXPECT_EQ(beeps.requests(), (std::vector<sys::BeepRequest>{{350, 60}}));
        } else {
            ASSERT_EQ(shown.size(), 1u) << messages().toStdString();
            EXPECT_EQ(shown[0].text, c.message);
            EXPECT_EQ(shown[0].icon(), c.icon);
            EXPECT_EQ(shown[0].title, "Velkor");
            EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 0);
            EXPECT_EQ(ui::drive::rows(f, "FGrid"), 1);
            EXPECT_TRUE(beeps.requests().empty());
            if (QString(c.message) != "Invalid Discount") {
                EXPECT_EQ(f->focusWidget(), ui::drive::need<ui::TextBox>(f, "txtTrails"));
            }
        }
    }
}

TEST_F(CounterGrid, DuplicatesAndTheDeleteButtonRefuse) {
    addLine("LABORATORY", "CBC");
    ASSERT_EQ(outdoorfx::gridState(f, "LineCount"), 1);

    struct Case {
        const char* what;
        std::function<void()> act;
        const char* message;
        int icon;
        short lines;
    };
    const Case cases[] = {
        {"the same service again", [&] { addLine("LABORATORY", "CBC", "2"); }, "Duplicate Entery Found",
         ui::vbCritical, 1},
        {"delete without a loaded line", [&] { click(f, "CmdDeleteRow"); }, "Select Row Firstly", ui::vbInformation,
         1},
        {"another service", [&] { addLine("LABORATORY", "LFT"); }, nullptr, 0, 2},
        {"a corrected line does not meet itself",
         [&] {
             ui::drive::dblClickRow(f, "FGrid", 1);
             type(f, "txtTrails", "3");
             pressEnter(f, "txtTrails");
         },
         nullptr, 0, 2},
        {"a corrected line may not take another line's service",
         [&] {
             ui::drive::dblClickRow(f, "FGrid", 1);
             pick(f, "cmbService", "LFT");
             pressEnter(f, "txtTrails");
         },
         "Duplicate Entery Found", ui::vbCritical, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        c.act();
        const auto& shown = ui::script::shown();
        if (!c.message) {
            EXPECT_TRUE(shown.empty()) << messages().toStdString();
        } else {
            ASSERT_EQ(shown.size(), 1u) << messages().toStdString();
            EXPECT_EQ(shown[0].text, c.message);
            EXPECT_EQ(shown[0].icon(), c.icon);
            EXPECT_EQ(shown[0].title, "Velkor");
        }
        EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), c.lines);
    }
    EXPECT_EQ(ui::drive::rowTexts(f, "FGrid", 1), (QStringList{"1", "", "", "", "", "", "", "", ""}))
        << "the refused correction leaves its line loaded and emptied";
    EXPECT_EQ(outdoorfx::gridState(f, "EditFlag"), 1);
    // The check is exact text: another letter case is no duplicate.
    EXPECT_EQ(f->ChkDupService("LFT"), 1);
    EXPECT_EQ(f->ChkDupService("lft"), 0);
}

TEST_F(CounterGrid, CorrectionLoadsTheRightLineAndWritesItBackInPlace) {
    addLine("LABORATORY", "CBC");
    addLine("LABORATORY", "LFT", "2");
    addLine("RADIOLOGY", "X-Ray Chest");
    ASSERT_EQ(outdoorfx::gridState(f, "LineCount"), 3);
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "2100");

    // The master's rate changes meanwhile: the line keeps the rate it was entered with.
    sideExec("update b_service set S_charges=650 where S_Name='LFT'");
    ui::script::clear();
    ui::drive::dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(outdoorfx::gridState(f, "EditFlag"), 1);
    EXPECT_EQ(outdoorfx::gridState(f, "EditRow"), 2);
    EXPECT_EQ(text(f, "CmbSrvType"), "LABORATORY");
    EXPECT_EQ(text(f, "cmbService"), "LFT");
    EXPECT_EQ(text(f, "txtServiceRate"), "600");
    EXPECT_EQ(text(f, "txtTrails"), "2");
    EXPECT_EQ(text(f, "txtTrlDisc"), "0");
    EXPECT_EQ(text(f, "TxtServiceDisc"), "0");
    EXPECT_EQ(text(f, "txtTotalAmount"), "1200");
    EXPECT_EQ(ui::drive::rowTexts(f, "FGrid", 2), (QStringList{"2", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(ui::drive::rowTexts(f, "FGrid", 3)[2], "X-RAY CHEST");

    // A second double-click while a line is loaded does nothing.
    ui::drive::dblClickRow(f, "FGrid", 3);
    EXPECT_EQ(outdoorfx::gridState(f, "EditRow"), 2);
    EXPECT_EQ(ui::drive::rowTexts(f, "FGrid", 3)[2], "X-RAY CHEST");
    EXPECT_EQ(text(f, "cmbService"), "LFT");

    type(f, "txtTrails", "3");
    EXPECT_EQ(text(f, "txtTotalAmount"), "1800");
    pressEnter(f, "txtTrails");
    EXPECT_TRUE(ui::script::shown().empty()) << messages().toStdString();
    EXPECT_EQ(outdoorfx::gridState(f, "EditFlag"), 0);
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 3);
    EXPECT_EQ(ui::drive::rowTexts(f, "FGrid", 2), (QStringList{"2", "LABORATORY", "LFT", "600", "3", "0", "0", "1800", "0"}));
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "2700");

    // What the save reads: the nine values of each line.
    const QList<outdoor::VoucherLines::Line> lines = outdoorfx::lines(f)->all();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].srNo, "2");
    EXPECT_EQ(lines[1].srvType, "LABORATORY");
    EXPECT_EQ(lines[1].service, "LFT");
    EXPECT_EQ(lines[1].rate, "600");
    EXPECT_EQ(lines[1].trials, "3");
    EXPECT_EQ(lines[1].trialDisc, "0");
    EXPECT_EQ(lines[1].disc, "0");
    EXPECT_EQ(lines[1].amount, "1800");
    EXPECT_EQ(lines[1].drComs, "0");
    EXPECT_EQ(lines[2].service, "X-RAY CHEST");
}

TEST_F(CounterGrid, DeletionRemovesTheLoadedLineAndRenumbers) {
    addLine("LABORATORY", "CBC");
    addLine("LABORATORY", "LFT");
    addLine("LABORATORY", "RFT");
    addLine("RADIOLOGY", "X-Ray Chest");
    type(f, "txtCash", "1000");
    ASSERT_EQ(text(f, "TxtVoucherAmount"), "2200");
    ASSERT_EQ(text(f, "txtCredit"), "1200");

    ui::drive::dblClickRow(f, "FGrid", 2);
    click(f, "CmdDeleteRow");
    EXPECT_TRUE(ui::script::shown().empty()) << messages().toStdString();
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 3);
    EXPECT_EQ(outdoorfx::gridState(f, "EditFlag"), 0);
    ASSERT_EQ(ui::drive::rows(f, "FGrid"), 4);
    EXPECT_EQ(ui::drive::rowTexts(f, "FGrid", 1), (QStringList{"1", "LABORATORY", "CBC", "400", "1", "0", "0", "400", "0"}));
    EXPECT_EQ(ui::drive::rowTexts(f, "FGrid", 2), (QStringList{"2", "LABORATORY", "RFT", "700", "1", "0", "0", "700", "0"}));
    EXPECT_EQ(ui::drive::rowTexts(f, "FGrid", 3), (QStringList{"3", "RADIOLOGY", "X-RAY CHEST", "500", "1", "0", "0", "500", "0"}));
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "1600");
    EXPECT_EQ(text(f, "txtGrandTotal"), "1600");
    EXPECT_EQ(text(f, "txtCredit"), "600");
    EXPECT_EQ(text(f, "txtNumtoTxt"), "Rs. One Thousand Six Hundred Only");
    EXPECT_EQ(text(f, "cmbService"), "LFT") << "the entry boxes keep the deleted line";

    // The deleted service may be entered again; the last line can go too.
    addLine("LABORATORY", "LFT");
    EXPECT_EQ(ui::drive::rowTexts(f, "FGrid", 4)[0], "4");
    for (int n = 4; n > 0; --n) {
        ui::drive::dblClickRow(f, "FGrid", 1);
        click(f, "CmdDeleteRow");
        EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), n - 1);
    }
    EXPECT_EQ(ui::drive::rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "0");
    EXPECT_EQ(text(f, "txtGrandTotal"), "0");
    EXPECT_TRUE(ui::script::shown().empty()) << messages().toStdString();

    // With no line a double-click does nothing and the delete button refuses.
    ui::drive::dblClickEmpty(f, "FGrid");
    EXPECT_EQ(outdoorfx::gridState(f, "EditFlag"), 0);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(ui::script::texts(), QStringList{"Select Row Firstly"});
}

TEST_F(CounterGrid, VoucherTotals) {
    // One line of 1000.
    choose("LABORATORY", "CBC");
    ui::drive::need<ui::TextBox>(f, "txtServiceRate")->setText("1000");
    type(f, "txtTrails", "1");
    pressEnter(f, "txtTrails");
    ASSERT_EQ(outdoorfx::gridState(f, "LineCount"), 1);

    struct Case {
        const char* what;
        const char* grPrDis;
        const char* vcDisc;
        const char* cash;
        const char* grand;
        const char* credit;  // "777": the credit kept its former value
        const char* words;
    };
    const Case cases[] = {
        {"no discount, paid in full", "", "", "1000", "1000", "0", "Rs. One Thousand Only"},
        {"40 % general discount", "40", "0", "600", "600", "0", "Rs. Six Hundred Only"},
        {"cash box empty: the credit stays", "40", "0", "", "600", "777", "Rs. Six Hundred Only"},
        {"cash not a number: the credit stays", "40", "0", "6o0", "600", "777", "Rs. Six Hundred Only"},
        {"rupee general discount", "0", "100", "500", "900", "400", "Rs. Nine Hundred Only"},
        {"percent and rupees both come off the voucher", "10", "50", "0", "850", "850",
         "Rs. Eight Hundred Fifty Only"},
        {"the full discount", "100", "", "0", "0", "0", "Rs. Zero Only"},
        {"discounts read leniently", "40%", "1x", "0", "599", "599", "Rs. Five Hundred Ninty Nine Only"},
        {"paise", "0", "0.25", "999", "999.75", "0.75", "Rs. Nine Hundred Ninty Nine and Seventy Five paise Only"},
        {"more cash than due: a negative credit", "0", "0", "1200", "1000", "-200", "Rs. One Thousand Only"},
        {"a grand total below zero has no words and no message", "0", "1500", "0", "-500", "-500", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        ui::drive::need<ui::TextBox>(f, "txtGrPrDis")->setText(c.grPrDis);
        ui::drive::need<ui::TextBox>(f, "txtVCDisc")->setText(c.vcDisc);
        type(f, "txtCash", "1");
        ui::drive::need<ui::TextBox>(f, "txtCredit")->setText("777");
        type(f, "txtCash", c.cash);
        EXPECT_EQ(text(f, "TxtVoucherAmount"), "1000");
        EXPECT_EQ(text(f, "txtGrandTotal"), c.grand);
        EXPECT_EQ(text(f, "txtCredit"), c.credit);
        EXPECT_EQ(text(f, "txtNumtoTxt"), c.words);
        EXPECT_TRUE(ui::script::shown().empty()) << messages().toStdString();
    }
}

TEST_F(CounterGrid, CorporatePackagePercent) {
    struct Case {
        const char* what;
        const char* corporate;
        const char* service;
        const char* pct;
        const char* amount;
    };
    const Case cases[] = {
        {"a client without a list", "NO LIST CORP", "CBC", "0", "400"},
        {"the newest list's percent, not the older one's", "ZETA INSURANCE", "CBC", "15", "340"},
        {"the newest list does not name it: the older list is not consulted", "ZETA INSURANCE", "LFT", "0", "600"},
        {"the None client", "None", "CBC", "0", "400"},
        {"a name with an apostrophe", "ALI'S TRADERS", "CBC", "25", "300"},
    };
    for (const bool corporateFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (corporateFirst ? ", corporate first" : ", service first"));
            click(f, "cmdNew");
            if (corporateFirst) pick(f, "CmbCorporates", c.corporate);
            choose("LABORATORY", c.service);
            if (!corporateFirst) pick(f, "CmbCorporates", c.corporate);
            EXPECT_EQ(text(f, "TxtServiceDisc"), c.pct);
            type(f, "txtTrails", "1");
            EXPECT_EQ(text(f, "txtTotalAmount"), c.amount);
            pressEnter(f, "txtTrails");
            ASSERT_EQ(outdoorfx::gridState(f, "LineCount"), 1) << messages().toStdString();
            EXPECT_EQ(ui::drive::cell(f, "FGrid", 1, VoucherCounter::colDisc), c.pct);
            EXPECT_EQ(ui::drive::cell(f, "FGrid", 1, VoucherCounter::colAmount), c.amount);
        }
    }
}

// A rate or percent that cannot be read reaches the handler and refuses the line: neither nought
// nor the former service's or client's value is charged in its place.
TEST_F(CounterGrid, ALookUpThatFailsRefusesTheLineThroughTheHandler) {
    struct Case {
        const char* what;
        const char* table;
        const char* column;  // "": the whole table is away
        const char* procedure;
        const char* rateBox;
        const char* pctBox;
    };
    const Case cases[] = {
        {"the service's rate", "B_Service", "S_charges", "ServiceCharges", "", "0"},
        {"the client's package percent", "b_corporatesrates", "", "FndCorpRate", "400", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testdb::truncate({"ErrorLog"});
        click(f, "cmdNew");
        // The former choice had a rate and a percent of its own, which must not stay behind.
        pick(f, "CmbCorporates", "ALI'S TRADERS");
        choose("LABORATORY", "LFT");
        ASSERT_EQ(text(f, "txtServiceRate"), "600");
        {
            testdb::Renamed away(c.table, c.column);
            ui::script::clear();
            pick(f, "cmbService", "CBC");
            ASSERT_EQ(ui::script::shown().size(), 1u) << messages().toStdString();
            EXPECT_TRUE(ui::script::shown()[0].text.endsWith(QString(" in procedure ") + c.procedure + " of Form Form1"))
                << messages().toStdString();
            EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName=? and FormName='Form1'", {c.procedure}), 1);
            EXPECT_EQ(text(f, "txtServiceRate"), c.rateBox);
            EXPECT_EQ(text(f, "TxtServiceDisc"), c.pctBox);
            ui::script::clear();
            type(f, "txtTrails", "1");
            pressEnter(f, "txtTrails");
            EXPECT_EQ(ui::script::texts(), QStringList{"Invalid Entery"});
            EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 0);
        }
        // Readable again, the same choice gives the line at its rate and percent.
        ui::script::clear();
        pick(f, "cmbService", "LFT");
        pick(f, "cmbService", "CBC");
        type(f, "txtTrails", "1");
        pressEnter(f, "txtTrails");
        EXPECT_TRUE(ui::script::shown().empty()) << messages().toStdString();
        ASSERT_EQ(outdoorfx::gridState(f, "LineCount"), 1);
        EXPECT_EQ(ui::drive::cell(f, "FGrid", 1, VoucherCounter::colRate), "400");
        EXPECT_EQ(ui::drive::cell(f, "FGrid", 1, VoucherCounter::colAmount), "300");
    }
}

TEST_F(CounterGrid, ServiceChoiceFillsRateCategoryAndResetsTheRupeeDiscount) {
    pick(f, "CmbSrvType", "EXAMINATION FEE");
    QStringList services;
    for (int i = 0; i < ui::drive::need<QComboBox>(f, "cmbService")->count(); ++i) services << ui::drive::need<QComboBox>(f, "cmbService")->itemText(i);
    EXPECT_EQ(services, (QStringList{"CONSULTATION FEE", "DOCTOR'S VISIT", "REGISTRATION ONLY"}))
        << "active services of the type, in order";
    ui::drive::need<ui::TextBox>(f, "txtTrlDisc")->setText("25");
    pick(f, "cmbService", "DOCTOR'S VISIT");
    EXPECT_EQ(text(f, "txtServiceRate"), "100");
    EXPECT_EQ(text(f, "txtSrvCat"), "Outdoor");
    EXPECT_EQ(text(f, "txtTrlDisc"), "0");
    // Picking the chosen service again takes the master's values again.
    ui::drive::need<ui::TextBox>(f, "txtTrlDisc")->setText("25");
    pick(f, "cmbService", "DOCTOR'S VISIT");
    EXPECT_EQ(text(f, "txtTrlDisc"), "0");
    // Another type empties the choice of service.
    pick(f, "CmbSrvType", "RADIOLOGY");
    EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbService")), -1);
    EXPECT_EQ(ui::drive::need<QComboBox>(f, "cmbService")->count(), 1);
    EXPECT_TRUE(ui::script::shown().empty()) << messages().toStdString();
}

TEST_F(CounterGrid, DoctorsCommissionIsCarriedAndNeverApplied) {
    struct Case {
        const char* doctor;
        bool goneFromMaster;  // removed after the list was filled
        const char* commission;
    };
    const Case cases[] = {
        {"DR. AMNA KHAN", false, "10"},
        {"DR. BILAL SHAH", false, "0"},
        {"DR. HALF SHARE", false, "2.5"},
        {"DR. O'NEIL", false, "12"},  // a name with an apostrophe finds its row
        {"DR. BLANK", false, "0"},    // an empty commission
        {"DR. GONE", true, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doctor);
        click(f, "cmdNew");
        pick(f, "CmbDrDept", "GENERAL MEDICINE");
        if (c.goneFromMaster) sideExec("delete from b_doctors where Dr_Name='Dr. Gone'");
        pick(f, "cmbRefDoctor", c.doctor);
        EXPECT_EQ(text(f, "txtDrComs"), c.commission);
        addLine("LABORATORY", "CBC");
        ASSERT_EQ(outdoorfx::gridState(f, "LineCount"), 1);
        EXPECT_EQ(ui::drive::cell(f, "FGrid", 1, VoucherCounter::colDrComs), c.commission);
        EXPECT_EQ(ui::drive::cell(f, "FGrid", 1, VoucherCounter::colAmount), "400");
        EXPECT_EQ(text(f, "txtGrandTotal"), "400");
    }
    EXPECT_TRUE(ui::script::shown().empty()) << messages().toStdString();

    // Each line keeps the commission shown when it was added.
    click(f, "cmdNew");
    pick(f, "CmbDrDept", "GENERAL MEDICINE");
    pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
    addLine("LABORATORY", "CBC");
    pick(f, "cmbRefDoctor", "DR. HALF SHARE");
    addLine("LABORATORY", "LFT");
    EXPECT_EQ(ui::drive::cell(f, "FGrid", 1, VoucherCounter::colDrComs), "10");
    EXPECT_EQ(ui::drive::cell(f, "FGrid", 2, VoucherCounter::colDrComs), "2.5");
    // Another department leaves no doctor chosen, and no commission behind.
    pick(f, "CmbDrDept", "DENTAL DEPARTMENT");
    EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbRefDoctor")), -1);
    EXPECT_EQ(text(f, "txtDrComs"), "0");
    // An empty commission box becomes "0" on the line.
    ui::drive::need<ui::TextBox>(f, "txtDrComs")->setText("");
    addLine("LABORATORY", "RFT");
    EXPECT_EQ(ui::drive::cell(f, "FGrid", 3, VoucherCounter::colDrComs), "0");

    // A commission that cannot be read is reported, and the doctor does not stay chosen without it.
    click(f, "cmdNew");
    pick(f, "CmbDrDept", "GENERAL MEDICINE");
    ui::script::clear();
    {
        testdb::Renamed away("b_doctors", "Dr_Comission");
        pick(f, "cmbRefDoctor", "DR. AMNA KHAN");
    }
    ASSERT_EQ(ui::script::shown().size(), 1u) << messages().toStdString();
    EXPECT_TRUE(ui::script::shown()[0].text.contains("Dr_Comission")) << messages().toStdString();
    EXPECT_EQ(ui::ListIndex(ui::drive::need<QComboBox>(f, "cmbRefDoctor")), -1);
    EXPECT_EQ(text(f, "txtDrComs"), "0");
}

TEST_F(CounterGrid, BilledTypeLocksTheCashAtZero) {
    addLine("LABORATORY", "CBC");
    type(f, "txtCash", "150");
    ASSERT_EQ(text(f, "txtCredit"), "250");

    pick(f, "cmbVcType", "Billed");
    EXPECT_EQ(text(f, "txtCash"), "0");
    EXPECT_TRUE(ui::drive::need<ui::TextBox>(f, "txtCash")->Locked());
    EXPECT_EQ(text(f, "txtCredit"), "400") << "the whole amount stands as credit";
    EXPECT_THROW(type(f, "txtCash", "100"), std::runtime_error) << "the cashier cannot type into it";

    pick(f, "cmbVcType", "Tavk");
    EXPECT_EQ(text(f, "txtCash"), "");
    EXPECT_FALSE(ui::drive::need<ui::TextBox>(f, "txtCash")->Locked());
    type(f, "txtCash", "400");
    EXPECT_EQ(text(f, "txtCredit"), "0");

    // A new voucher starts with the ordinary type and a cash box the cashier can type into.
    pick(f, "cmbVcType", "Billed");
    click(f, "cmdNew");
    EXPECT_EQ(text(f, "cmbVcType"), "Tavk");
    EXPECT_FALSE(ui::drive::need<ui::TextBox>(f, "txtCash")->Locked());
    EXPECT_EQ(text(f, "txtCash"), "");
}

TEST_F(CounterGrid, EnterInTheServiceListAddsOneTrialAndTheGridScrollsFromTheSixthLine) {
    ui::drive::grid(f, "FGrid")->setFixedHeight(90);  // room for about two lines
    QApplication::processEvents();
    const struct {
        const char* type;
        const char* service;
    } lines[] = {{"LABORATORY", "CBC"},      {"LABORATORY", "LFT"},           {"LABORATORY", "RFT"},
                 {"LABORATORY", "Urine RE"}, {"LABORATORY", "Lipid Profile"}, {"LABORATORY", "HbA1c"},
                 {"RADIOLOGY", "X-Ray Chest"}};
    int n = 0;
    for (const auto& line : lines) {
        ++n;
        SCOPED_TRACE(n);
        type(f, "txtTrails", "");
        choose(line.type, line.service);
        pressEnter(f, "cmbService");
        ASSERT_EQ(outdoorfx::gridState(f, "LineCount"), n) << messages().toStdString();
        EXPECT_EQ(ui::drive::cell(f, "FGrid", n, VoucherCounter::colTrail), "1");
        EXPECT_EQ(text(f, "txtTrails"), "1");
        EXPECT_EQ(ui::drive::grid(f, "FGrid")->TopRow(), n <= 5 ? 1 : n - 4) << "one line down per addition from the sixth on";
        EXPECT_EQ(f->focusWidget(), ui::drive::need<QComboBox>(f, "cmbService"));
    }
    EXPECT_GT(ui::drive::grid(f, "FGrid")->verticalScrollBar()->maximum(), 2) << "the grid was short enough to scroll";
    EXPECT_EQ(beeps.requests(), std::vector<sys::BeepRequest>(7, {350, 60}));
    EXPECT_EQ(text(f, "TxtVoucherAmount"), "4350");
    EXPECT_TRUE(ui::script::shown().empty()) << messages().toStdString();
}

TEST_F(CounterGrid, EnterMovesBetweenTheFields) {
    pick(f, "CmbDrDept", "GENERAL MEDICINE");
    struct Case {
        const char* from;
        QWidget* to;
    };
    const Case cases[] = {
        {"CmbSrvType", ui::drive::need<QComboBox>(f, "cmbService")},     {"cmbRefDoctor", ui::drive::need<QComboBox>(f, "cmbService")},   {"CmbDrDept", ui::drive::need<QComboBox>(f, "cmbRefDoctor")},
        {"cmbPatCondition", ui::drive::need<QComboBox>(f, "CmbCorporates")}, {"CmbCorporates", ui::drive::need<ui::TextBox>(f, "txtCash")}, {"txtTrlDisc", ui::drive::need<ui::TextBox>(f, "txtTrails")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        pressEnter(f, c.from);
        EXPECT_EQ(f->focusWidget(), c.to) << (f->focusWidget() ? f->focusWidget()->objectName().toStdString() : "");
    }
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 0);
    EXPECT_TRUE(ui::script::shown().empty()) << messages().toStdString();
}

TEST_F(CounterGrid, AFailureInTheGridReachesTheHandlerAndTheFormGoesOn) {
    // A grid already holding the most lines the counter can number.
    outdoorfx::lines(f)->setAll(QList<outdoor::VoucherLines::Line>(outdoor::VoucherLines::MaxLines));
    choose("LABORATORY", "CBC");
    type(f, "txtTrails", "1");

    pressEnter(f, "cmbService");  // with a handler of its own: logged and shown
    EXPECT_EQ(ui::script::texts(), QStringList{"Overflow in procedure cmbService_KeyPress of Form Form1"});
    EXPECT_EQ(testdb::count("ErrorLog", "ProcedureName=? and FormName=?", {"cmbService_KeyPress", "Form1"}), 1);

    ui::script::clear();
    pressEnter(f, "txtTrails");  // no handler of its own: the form shows the error and goes on
    EXPECT_EQ(ui::script::texts(), QStringList{"Overflow"});
    EXPECT_EQ(testdb::count("ErrorLog"), 1);
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 32767);
    EXPECT_EQ(ui::drive::rows(f, "FGrid"), 32768);
    EXPECT_TRUE(beeps.requests().empty());

    // The form is still at work.
    click(f, "cmdNew");
    addLine("LABORATORY", "CBC");
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 1);
}

TEST_F(CounterGrid, ClearNewAndExitButtons) {
    addLine("LABORATORY", "CBC");
    type(f, "txtCash", "100");

    ui::script::answer(ui::vbNo);
    click(f, "cmdClear");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "         Are You sure to clear form");
    EXPECT_EQ(ui::script::shown()[0].title, "Clear");
    EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 1) << "No keeps the voucher";

    struct Press {
        const char* button;
        QStringList prompts;
    };
    for (const Press& p : {Press{"cmdClear", {"         Are You sure to clear form"}}, Press{"cmdNew", {}}}) {
        SCOPED_TRACE(p.button);
        addLine("LABORATORY", "LFT");
        type(f, "txtCash", "100");
        ui::drive::need<ui::TextBox>(f, "txtGrPrDis")->setText("40");
        ui::drive::need<ui::TextBox>(f, "txtVCDisc")->setText("10");
        ui::script::clear();
        click(f, p.button);  // the default answer is Yes
        EXPECT_EQ(ui::script::texts(), p.prompts);
        EXPECT_EQ(outdoorfx::gridState(f, "LineCount"), 0);
        EXPECT_EQ(ui::drive::rows(f, "FGrid"), 1);
        // The clearing empties the totals; it does not recompute them into zeros.
        for (const char* box :
             {"TxtVoucherAmount", "txtGrandTotal", "txtCredit", "txtCash", "txtNumtoTxt", "txtGrPrDis", "txtVCDisc"})
            EXPECT_EQ(text(f, box), "") << box;
    }

    ui::script::answer(ui::vbNo);
    click(f, "cmdExit");
    EXPECT_EQ(ui::script::shown().back().text, "         Are You sure to Exit");
    EXPECT_TRUE(f->isVisible());
    click(f, "cmdExit");
    EXPECT_FALSE(f && f->isVisible());
}

}  // namespace
