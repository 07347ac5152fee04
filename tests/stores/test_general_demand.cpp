// The purchase demand: its lines of the store's items, numbering, the save's checks and the save,
// finding, stepping and replacing saved demands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QWidget>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {


class Demand : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        // The open store month is this one.
        core::session().LastClosedMonth = short(QDate::currentDate().month() == 1 ? 12 : QDate::currentDate().month() - 1);
    }
    QWidget* open() { return storefx::open("Frm_STR_Demand"); }
    static int lineCount(QWidget* f) { return state(f, "StoreLines", "LineCount").toInt(); }
    // A line looked up by its code, with its quantity and remark.
    static void addLine(QWidget* f, const QString& code, const QString& qty, const QString& remark = QString()) {
        type(f, "txtitmcode", code);
        pressEnter(f, "txtitmcode");
        type(f, "txtDemndQty", qty);
        pressEnter(f, "txtDemndQty");
        type(f, "txtRemark", remark);
        pressEnter(f, "txtRemark");
    }
    static void header(QWidget* f) {
        pick(f, "CmbDmandFrom", "WARD 3");
        pick(f, "CmbPurBy", "KAMRAN");
    }
    static void save(QWidget* f) {
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
    }
    // A saved demand of a store, with lines of these codes.
    static void demand(int dmNo, int dmSr, const QString& store, const QStringList& codes) {
        sideExec("insert into Str_DmndMstr (DmNo,DmSr,Dat,MnID,Frm,PurBy,Cmnts,LogName,StrType) values "
                 "(?,?,'2026-03-04 10:00:00',7,'WARD 3','KAMRAN','old','admin',?)",
                 {dmNo, dmSr, store});
        int n = 0;
        for (const QString& c : codes)
            sideExec("insert into str_dmnddetail (MnDNo,Srn,Code,ItmType,ItmD,DQty,Rmks,BlRt) values (?,?,?,'STATIONERY',?,?,'-',0)",
                     {dmNo, ++n, c, "Item " + c, n * 10});
    }
};

TEST_F(Demand, ASavedDemandHoldsItsHeaderAndLinesAndTheFormClearsForTheNext) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Demand - General Store");
    EXPECT_EQ(text(f, "FrmHead"), "Demand - General Store");
    EXPECT_EQ(text(f, "txtDmndNo"), "0");
    EXPECT_EQ(text(f, "txtDemandSr"), "0");
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
    EXPECT_EQ(items(f, "CmbPurBy"), QStringList({"KAMRAN"}));
    EXPECT_EQ(items(f, "CmbItemType").last(), "");
    EXPECT_TRUE(items(f, "CmbDmandFrom").contains("CIVIL WORKS"));  // every store's parties
    EXPECT_EQ(text(f, "LblPurFrom"), "0");

    addLine(f, "STN-0001", "4");
    EXPECT_EQ(cell(f, "FGrid", 1, 9), "25");   // opening plus present stock
    EXPECT_EQ(cell(f, "FGrid", 1, 11), "21");
    EXPECT_EQ(cell(f, "FGrid", 1, 12), "-");
    // By type and description.
    pick(f, "CmbItemType", "STATIONERY");
    pressEnter(f, "CmbItemType");
    EXPECT_EQ(items(f, "cmbItems"), QStringList({"A4 Paper", "Blue Pen"}));
    pick(f, "cmbItems", "Blue Pen");
    pressEnter(f, "cmbItems");
    EXPECT_EQ(text(f, "txtFndCode"), "STN-0002");
    type(f, "txtDemndQty", "2.5");
    type(f, "txtRemark", "urgent, O'Neil's ward");
    pressEnter(f, "txtRemark");
    EXPECT_EQ(lineCount(f), 2);
    header(f);

    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is saved"}));
    EXPECT_EQ(row("select concat_ws('|',DmNo,DmSr,MnID,Frm,PurBy,Cmnts,LogName,StrType) from Str_DmndMstr"),
              "0|0|0|WARD 3|KAMRAN|-|storekeeper|General Store");
    EXPECT_EQ(row("select concat_ws('|',Srn,Code,ItmType,ItmD,Unt,PrPk,SlPrice,PrPrice,Inhand,DQty,Bal,Rmks,PrFrm,BlRt,"
                  "BlQty,sUBitmSrNo,PrByGRN,date(ReDte) = curdate()) from str_dmnddetail where Srn = 2"),
              "2|STN-0002|STATIONERY|Blue Pen|BOX|10|120|100|0|2.5|2.5|urgent, O'Neil's ward|0|0|0|1|0|1");
    EXPECT_EQ(storefx::activity().size(), 1);
    EXPECT_TRUE(storefx::activity()[0].startsWith("Demand No - 0 / 0 Dt: ")) << storefx::activity()[0].toStdString();
    EXPECT_TRUE(storefx::activity()[0].endsWith(" - General Store"));
    EXPECT_EQ(lineCount(f), 0);
    EXPECT_EQ(text(f, "txtDmndNo"), "1");
    EXPECT_EQ(text(f, "txtDemandSr"), "1");

    // Numbers taken again at the save: another workstation's demand meanwhile moves them on; the
    // first demand of the other store is its serial 0.
    demand(1, 1, storefx::kStore, {"STN-0001"});
    demand(2, 0, storefx::kOtherStore, {"CMT-0001"});
    addLine(f, "STN-0001", "1");
    header(f);
    save(f);
    EXPECT_EQ(row("select concat_ws('|',DmNo,DmSr) from Str_DmndMstr where LogName = 'storekeeper' and DmNo > 0"), "3|2");
}

TEST_F(Demand, TheSaveChecksRefuseInOrderAndWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> setUp;
        const char* message;
        int icon;
        const char* title;
    } cases[] = {
        {"view-only right", [](QWidget*) { core::session().RightViewOnly = true; }, "You have view only rights",
         ui::vbCritical, "Norvex"},
        {"manual id no number", [](QWidget* f) { type(f, "txtManualID", "12a"); }, "Enter valid manual ID",
         ui::vbInformation, "Velkor"},
        {"manual id with a thousands separator", [](QWidget* f) { type(f, "txtManualID", "1,200"); },
         "Enter valid manual ID", ui::vbInformation, "Velkor"},
        {"manual id with a decimal comma", [](QWidget* f) { type(f, "txtManualID", "1,5"); },
         "Enter valid manual ID", ui::vbInformation, "Velkor"},
        {"manual id past a double", [](QWidget* f) { type(f, "txtManualID", "1e400"); },
         "Enter valid manual ID", ui::vbInformation, "Velkor"},
        {"no From", [](QWidget* f) { need<QComboBox>(f, "CmbDmandFrom")->setCurrentIndex(-1); }, "Select Demand From",
         ui::vbInformation, "Velkor"},
        {"a line taken back", [](QWidget* f) { dblClickRow(f, "FGrid", 1); }, "Add / Remove edited row",
         ui::vbInformation, "Velkor"},
        {"no lines",
         [](QWidget* f) {
             dblClickRow(f, "FGrid", 1);
             click(f, "CmdDeleteRow");
         },
         "Nothing to Save", ui::vbInformation, "Velkor"},
        {"no purchaser", [](QWidget* f) { need<QComboBox>(f, "CmbPurBy")->setCurrentIndex(-1); }, "Select Purchased By",
         ui::vbInformation, "Velkor"},
        {"no date", [](QWidget* f) { type(f, "txtDate", "31 Febtember"); }, "Invalid date entered", ui::vbInformation,
         "Velkor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::session().RightViewOnly = false;
        storefx::closeAll();
        QWidget* f = open();
        addLine(f, "STN-0001", "4");
        header(f);
        c.setUp(f);
        ui::script::clear();
        ui::script::answer(ui::vbYes);
        click(f, "cmdSAVE");
        ASSERT_FALSE(ui::script::shown().empty());
        EXPECT_EQ(ui::script::shown()[0].text, c.message);
        EXPECT_EQ(ui::script::shown()[0].icon(), c.icon);
        EXPECT_EQ(ui::script::shown()[0].title, c.title);
        EXPECT_EQ(ui::script::shown().size(), 1u);
        EXPECT_EQ(testdb::count("Str_DmndMstr"), 0);
        EXPECT_EQ(testdb::count("str_dmnddetail"), 0);
    }
    core::session().RightViewOnly = false;
}

TEST_F(Demand, AClosedStoreMonthIsToldTwiceAndTheDemandIsSavedAllTheSame) {
    core::session().LastClosedMonth = short(QDate::currentDate().month());  // this month is closed
    QWidget* f = open();
    addLine(f, "STN-0001", "4");
    header(f);
    ui::script::answer(ui::vbOK);
    ui::script::answer(ui::vbOK);
    ui::script::answer(ui::vbYes);
    click(f, "cmdSAVE");
    const QStringList t = ui::script::texts();
    ASSERT_GE(t.size(), 3);
    EXPECT_TRUE(t[0].startsWith("Invalid Date Selection")) << t[0].toStdString();
    EXPECT_EQ(t[1], "Temp Allowd");
    EXPECT_EQ(testdb::count("Str_DmndMstr"), 1);
}

TEST_F(Demand, TheBalanceFollowsTheStockRule) {
    sideExec("update str_subitems set opStk = 0, PrcStk = ? where srno = 1", {0});
    QWidget* f = open();
    struct Case {
        const char* stock;
        const char* qty;
        const char* balance;
    } cases[] = {{"10", "4", "6"}, {"0", "4", "4"}, {"-10", "4", "14"}, {"10", "15", "-5"}, {"10", "abc", "10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stock) + " / " + c.qty);
        sideExec("update str_subitems set PrcStk = ? where srno = 1", {c.stock[0] ? QVariant(QString(c.stock).toDouble()) : QVariant(0)});
        type(f, "txtitmcode", "STN-0002");
        pressEnter(f, "txtitmcode");
        type(f, "txtDemndQty", c.qty);
        EXPECT_EQ(text(f, "TxtBalncePur"), c.balance);
    }
    // A quantity that is no number makes no line.
    ui::script::clear();
    pressEnter(f, "txtRemark");
    EXPECT_EQ(ui::script::texts(), QStringList({"Can not add row"}));
    EXPECT_EQ(lineCount(f), 0);
    // 0 and negative quantities are lines.
    addLine(f, "STN-0002", "0");
    addLine(f, "STN-0001", "-3");
    EXPECT_EQ(lineCount(f), 2);
}

TEST_F(Demand, LookUpsFindOnlyTheLoginStoresItems) {
    QWidget* f = open();
    pressEnter(f, "txtitmcode");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Item Description / Item Code to search item"}));
    ui::script::clear();
    type(f, "txtitmcode", "CMT-0001");  // an item of the other store only
    pressEnter(f, "txtitmcode");
    EXPECT_EQ(ui::script::texts(), QStringList({"No record found"}));
    EXPECT_EQ(text(f, "txtFndCode"), "");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtDemndQty");
    // Disabled items are listed and found; a code typed drops the list choices.
    pick(f, "CmbItemType", "CLEANING");
    pressEnter(f, "CmbItemType");
    EXPECT_EQ(items(f, "cmbItems"), QStringList({"Floor Cleaner"}));
    pick(f, "cmbItems", "Floor Cleaner");
    type(f, "txtitmcode", "STN-0001");
    EXPECT_EQ(text(f, "CmbItemType"), "");
    EXPECT_EQ(text(f, "cmbItems"), "");
    EXPECT_EQ(text(f, "txtitmcode"), "STN-0001");
    pressEnter(f, "txtitmcode");
    EXPECT_EQ(text(f, "txtItemDes"), "A4 Paper");
    // A choice in a list empties the code box, and keeps itself.
    pick(f, "CmbItemType", "CLEANING");
    EXPECT_EQ(text(f, "txtitmcode"), "");
    EXPECT_EQ(text(f, "CmbItemType"), "CLEANING");
    EXPECT_EQ(text(f, "txtFndCode"), "");
}

TEST_F(Demand, LinesAreTakenBackWrittenBackAndDeleted) {
    QWidget* f = open();
    addLine(f, "STN-0001", "1", "a");
    addLine(f, "STN-0002", "2", "b");
    addLine(f, "FIX-0001", "3", "c");
    addLine(f, "FIX-0002", "4", "d");
    // A code already in the grid, in any letter case, is not added again and nothing is shown.
    ui::script::clear();
    addLine(f, "stn-0002", "9");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_EQ(lineCount(f), 4);

    ui::script::clear();
    click(f, "CmdDeleteRow");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select row firstly"}));
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(text(f, "txtFndCode"), "STN-0002");
    EXPECT_EQ(text(f, "txtDemndQty"), "2");
    EXPECT_EQ(cell(f, "FGrid", 2, 1), "");
    EXPECT_EQ(cell(f, "FGrid", 2, 0), "2");
    ui::script::clear();
    dblClickRow(f, "FGrid", 3);
    EXPECT_EQ(ui::script::texts(), QStringList({"Row is already edited"}));
    // Written back into its own row: the same item may be entered into it again.
    type(f, "txtDemndQty", "7");
    pressEnter(f, "txtRemark");
    EXPECT_EQ(rowTexts(f, "FGrid", 2).mid(0, 2), QStringList({"2", "STN-0002"}));
    EXPECT_EQ(cell(f, "FGrid", 2, 10), "7");
    EXPECT_EQ(lineCount(f), 4);

    dblClickRow(f, "FGrid", 2);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(lineCount(f), 3);
    EXPECT_EQ(cell(f, "FGrid", 2, 0), "2");
    EXPECT_EQ(cell(f, "FGrid", 2, 1), "FIX-0001");
    EXPECT_EQ(cell(f, "FGrid", 3, 0), "3");
    EXPECT_EQ(state(f, "StoreLines", "EditingRow").toInt(), 0);
}

TEST_F(Demand, TheOnlyLineDeletedLeavesTheHeadingAndLastPurchaseLabelsTravel) {
    demand(0, 0, storefx::kStore, {"STN-0001"});
    sideExec("update str_dmnddetail set PrFrm='ALI TRADERS', PrBy='KAMRAN', PrFr='WARD 3', BlDte='2026-01-02', BlRt=750, BlQty=9");
    QWidget* f = open();
    click(f, "AMButton2");
    ASSERT_EQ(lineCount(f), 1);
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(text(f, "LblPurFrom"), "ALI TRADERS");
    EXPECT_EQ(text(f, "lblRate"), "750");
    click(f, "CmdDeleteRow");
    EXPECT_EQ(lineCount(f), 0);
    EXPECT_EQ(rows(f, "FGrid"), 1);
    // A double click on a grid without lines takes nothing back.
    dblClickEmpty(f, "FGrid");
    EXPECT_EQ(state(f, "StoreLines", "EditingRow").toInt(), 0);
    // The next line takes the labels shown.
    addLine(f, "STN-0002", "1");
    EXPECT_EQ(cell(f, "FGrid", 1, 13), "ALI TRADERS");
    EXPECT_EQ(cell(f, "FGrid", 1, 18), "9");
}

TEST_F(Demand, SteppingVisitsTheLoginStoresDemandsOnly) {
    demand(2, 0, storefx::kStore, {"STN-0001"});
    demand(3, 0, storefx::kOtherStore, {"CMT-0001"});
    demand(5, 1, storefx::kStore, {"STN-0001", "STN-0002"});
    demand(8, 2, storefx::kStore, {"STN-0002"});
    QWidget* f = open();
    struct Step {
        const char* button;
        const char* number;
        int lines;
    } steps[] = {{"AMButton2", "8", 1}, {"AMButton2", "5", 2}, {"AMButton2", "2", 1}, {"AMButton2", "-1", 0},
                 {"AMButton3", "2", 1}, {"AMButton3", "5", 2}, {"AMButton3", "8", 1}, {"AMButton3", "0", 0},
                 {"AMButton3", "2", 1}};
    // The fresh form shows the next number 9: "<<" goes below it.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to " + s.number);
        click(f, s.button);
        EXPECT_EQ(text(f, "txtDmndNo"), s.number);
        EXPECT_EQ(lineCount(f), s.lines);
        EXPECT_EQ(text(f, "cmdSAVE"), "Update");
    }
    EXPECT_EQ(text(f, "txtDemandSr"), "0");
    EXPECT_EQ(text(f, "CmbDmandFrom"), "WARD 3");
    EXPECT_EQ(text(f, "txtManualID"), "7");
    EXPECT_EQ(text(f, "txtDate"), "2026-03-04 10:00:00");
    // Emptied, "<<" starts at the store's last and ">>" at its first.
    type(f, "txtDmndNo", "");
    click(f, "AMButton2");
    EXPECT_EQ(text(f, "txtDmndNo"), "8");
    type(f, "txtDmndNo", "");
    click(f, "AMButton3");
    EXPECT_EQ(text(f, "txtDmndNo"), "2");
    // Another store's number loads nothing; nor does a text that is no whole number, which the old
    // reading took for demand 5 or 8 by its leading digit: that is refused naming the box.
    for (const char* typed : {"3", "5,5", "8,000", "5.5", "8x"}) {
        SCOPED_TRACE(typed);
        ui::script::clear();
        type(f, "txtDmndNo", typed);
        pressEnter(f, "txtDmndNo");
        EXPECT_EQ(lineCount(f), 0);
        EXPECT_EQ(text(f, "txtDemandSr"), "");
        EXPECT_EQ(text(f, "txtDmndNo"), typed);
        EXPECT_EQ(text(f, "cmdSAVE"), "Update");
        const QString refusal = QString("Demand No must be a whole number: \"%1\" is not one.").arg(typed);
        EXPECT_EQ(ui::script::texts(), QString(typed) == "3" ? QStringList() : QStringList{refusal});
    }
    ui::script::clear();
    type(f, "txtDmndNo", " 5 ");
    pressEnter(f, "txtDmndNo");
    EXPECT_EQ(lineCount(f), 2);
    // "<<" from a text that is no whole number starts at the store's last, as from an empty box.
    type(f, "txtDmndNo", "5,5");
    click(f, "AMButton2");
    EXPECT_EQ(text(f, "txtDmndNo"), "8");
    EXPECT_EQ(lineCount(f), 1);
}

TEST_F(Demand, ALoadedDemandSavedAgainKeepsItsNumbersAndTakesTheGridsLines) {
    demand(4, 1, storefx::kStore, {"STN-0001", "STN-0002"});
    sideExec("update str_dmnddetail set PrByGRN = 5");
    QWidget* f = open();
    click(f, "AMButton2");
    ASSERT_EQ(text(f, "txtDmndNo"), "4");
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    addLine(f, "FIX-0001", "3");
    type(f, "txtCommnets", "changed");
    save(f);
    EXPECT_EQ(ui::script::texts().last(), "Record is saved");
    EXPECT_EQ(testdb::count("Str_DmndMstr"), 1);
    EXPECT_EQ(row("select concat_ws('|',DmNo,DmSr,Cmnts,LogName) from Str_DmndMstr"), "4|1|changed|storekeeper");
    EXPECT_EQ(row("select group_concat(concat(Srn,':',Code,':',PrByGRN) order by Srn) from str_dmnddetail"),
              "1:STN-0002:0,2:FIX-0001:0");

    // An injected failure of the line insert leaves it exactly as it was.
    click(f, "AMButton2");
    ASSERT_EQ(text(f, "txtDmndNo"), "4");
    addLine(f, "STN-0001", "1");
    {
        outdoorfx::FailingInserts failing("str_dmnddetail");
        ui::script::clear();
        save(f);
    }
    // The loaded demand's date lies in a closed month: told, and saved all the same until the failure.
    ASSERT_EQ(ui::script::texts().size(), 4);
    EXPECT_EQ(ui::script::texts()[1], "Temp Allowd");
    EXPECT_NE(ui::script::texts()[3], "Record is saved");
    EXPECT_EQ(row("select group_concat(Code order by Srn) from str_dmnddetail"), "STN-0002,FIX-0001");
    EXPECT_EQ(testdb::count("Str_DmndMstr", "DmNo = 4 and Cmnts = 'changed'"), 1);
    EXPECT_EQ(lineCount(f), 3);  // the form keeps the demand
    EXPECT_FALSE(core::MainConn.inTransaction());

    // Enter on a saved number keeps "Save": saved, the demand was stored a second time under new
    // numbers. It is refused, nothing written, the form as it was.
    click(f, "AMButton1");
    pressEnter(f, "txtDmndNo");  // the next free number: nothing loaded, the box unlocked
    EXPECT_EQ(lineCount(f), 0);
    type(f, "txtDmndNo", "4");
    pressEnter(f, "txtDmndNo");
    EXPECT_EQ(lineCount(f), 2);
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
    ui::script::clear();
    save(f);
    EXPECT_EQ(ui::script::texts().last(),
              "The demand shown, number 4, is already saved; press Clear to enter a new one");
    EXPECT_EQ(ui::script::shown().back().title, "Velkor");
    EXPECT_EQ(testdb::count("Str_DmndMstr"), 1);
    EXPECT_EQ(testdb::count("str_dmnddetail", "MnDNo = 4"), 2);
    EXPECT_EQ(text(f, "txtDmndNo"), "4");
    EXPECT_EQ(text(f, "txtDemandSr"), "1");
    EXPECT_EQ(lineCount(f), 2);
    // An update with nothing loaded is a new demand.
    click(f, "AMButton3");  // past the last: 0, no demand
    ASSERT_EQ(text(f, "cmdSAVE"), "Update");
    addLine(f, "STN-0001", "1");
    header(f);
    save(f);
    EXPECT_EQ(row("select concat_ws('|',DmNo,DmSr) from Str_DmndMstr where DmNo <> 4"), "5|2");
}

TEST_F(Demand, AFailedNewSaveWritesNothingAndTwoWorkstationsNeverShareANumber) {
    QWidget* f = open();
    addLine(f, "STN-0001", "1");
    header(f);
    {
        outdoorfx::FailingInserts failing("str_dmnddetail");
        save(f);
    }
    EXPECT_EQ(testdb::count("Str_DmndMstr"), 0);
    EXPECT_TRUE(storefx::activity().isEmpty());

    ui::script::clear();
    ui::script::answer(ui::vbYes);
    const bool waited = storefx::whileAnotherHolds(
        "insert into Str_DmndMstr (DmNo,DmSr,StrType,LogName) values (0,0,?,'other')", {storefx::kStore},
        "insert into Str_DmndMstr", [&] { click(f, "cmdSAVE"); });
    EXPECT_TRUE(waited);
    ASSERT_EQ(ui::script::texts().size(), 2);
    EXPECT_TRUE(ui::script::texts()[1].contains("Duplicate entry")) << ui::script::texts()[1].toStdString();
    EXPECT_EQ(testdb::count("Str_DmndMstr"), 1);
    EXPECT_EQ(testdb::count("str_dmnddetail"), 0);
    // The next save takes the following numbers.
    save(f);
    EXPECT_EQ(row("select concat_ws('|',DmNo,DmSr) from Str_DmndMstr where LogName = 'storekeeper'"), "1|1");
}

}  // namespace
