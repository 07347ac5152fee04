// The requisition's line side: the item picker and its stock warning, the line entry with its checks,
// the location lists of a fixed item, taking lines back and removing them, and the cleared form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "core/startup/Session.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/ItemPicker.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"

using namespace ui::drive;
using storefx::sideExec;

namespace {

class RequisitionLines : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        storefx::loadAssetCodes();
    }
    static QWidget* open() { return storefx::open("Frm_STR_Requisiton"); }
    static int lineCount(QWidget* f) { return state(f, "StoreLines", "LineCount").toInt(); }
    static void lookUp(QWidget* f, const QString& code) {
        type(f, "txtitmcode", code);
        pressEnter(f, "txtitmcode");
    }
    // A line of an ordinary item through the keys: code, quantity, serial and remark.
    static void addLine(QWidget* f, const QString& code, const QString& qty, const QString& remark = "ok") {
        lookUp(f, code);
        type(f, "txtQty", qty);
        pressEnter(f, "txtQty");
        pressEnter(f, "txtSerialNo");
        type(f, "txtRemark", remark);
        pressEnter(f, "txtRemark");
    }
    static void place(QWidget* f) {
        pick(f, "cmbUnitHospital", "MAIN HOSPITAL");
        pick(f, "cmbsite", "NORTH BLOCK");
        pick(f, "cmbDepartment", "RADIOLOGY");
        pick(f, "cmbFloorName", "GROUND");
        pick(f, "cmbRoom", "ROOM 4");
    }
    static bool warned(QWidget* f) { return backColour(f, "txtQty") == stores::stockWarningColour(); }
};

TEST_F(RequisitionLines, TheFormOpensWithItsListsAndTheNextNumbers) {
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (4,0,'GRN',?),(6,2,'SIN',?)",
             {storefx::kStore, storefx::kStore});
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Requisition - General Store");
    EXPECT_EQ(text(f, "FrmHead"), "Requisition - General Store");
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
    EXPECT_EQ(text(f, "txtRecptNo"), "7");
    EXPECT_EQ(text(f, "txtRecSrnO"), "3");
    EXPECT_TRUE(need<QLineEdit>(f, "txtRecptNo")->isReadOnly());
    // Departments and item types of every store, the disabled ones left out.
    EXPECT_EQ(items(f, "CmbDepts"), QStringList({"WARD 3", "ACCOUNTS OFFICE", "CIVIL WORKS"}));
    EXPECT_TRUE(items(f, "CmbItemType").contains("CEMENT"));
    EXPECT_EQ(items(f, "cmbUnitHospital"), QStringList({"MAIN HOSPITAL", "COLLEGE"}));
    EXPECT_EQ(text(f, "CmbDepts"), "");
    EXPECT_FALSE(checked(f, "Check1"));
    EXPECT_EQ(lineCount(f), 0);
    EXPECT_EQ(backColour(f, "txtQty"), stores::windowBackground());
}

TEST_F(RequisitionLines, TheLookUpFindsTheLoginStoresItemByCodeOrByTypeAndDescription) {
    QWidget* f = open();
    struct Case {
        const char* what;
        std::function<void()> act;
        QString message;  // "" for none
        QString code, stock;
    } cases[] = {
        {"by code: opening plus running stock", [f] { lookUp(f, "STN-0001"); }, "", "STN-0001", "25"},
        {"another store's item", [f] { lookUp(f, "CMT-0001"); }, "No record found", "", ""},
        {"a disabled item is found", [f] { lookUp(f, "CLN-0001"); }, "", "CLN-0001", "-4"},
        {"an apostrophe finds its row, none here", [f] { lookUp(f, "O'1"); }, "No record found", "", ""},
        {"by type and description",
         [f] {
             type(f, "txtitmcode", "");
             pick(f, "CmbItemType", "STATIONERY");
             pressEnter(f, "CmbItemType");
             pick(f, "cmbItems", "Blue Pen");
             pressEnter(f, "cmbItems");
         },
         "", "STN-0002", "0"},
        {"no code and no description",
         [f] {
             type(f, "txtitmcode", "x");
             type(f, "txtitmcode", "");
             pick(f, "CmbItemType", "STATIONERY");
             pressEnter(f, "cmbItems");
         },
         "Select Item Description / Item Code to search item", "", ""},
        {"a code typed earlier wins over the lists",
         [f] {
             pick(f, "CmbItemType", "STATIONERY");
             pressEnter(f, "CmbItemType");
             type(f, "txtitmcode", "FIX-0002");
             pick(f, "CmbItemType", "STATIONERY");
             pressEnter(f, "CmbItemType");
             pick(f, "cmbItems", "Blue Pen");
             pressEnter(f, "cmbItems");
         },
         "", "FIX-0002", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        c.act();
        EXPECT_EQ(ui::script::texts(), c.message.isEmpty() ? QStringList() : QStringList({c.message}));
        EXPECT_EQ(text(f, "txtFndCode"), c.code);
        EXPECT_EQ(text(f, "txtCurStk"), c.stock);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtQty");  // found or not
    }
    lookUp(f, "STN-0001");
    EXPECT_EQ(text(f, "txtItmType"), "STATIONERY");
    EXPECT_EQ(text(f, "txtItemDes"), "A4 Paper");
    EXPECT_EQ(text(f, "txtuntPrice"), "900");
    EXPECT_EQ(text(f, "txtPurcPrice"), "800");
    EXPECT_EQ(text(f, "txtItmUnit"), "REAM");
    EXPECT_EQ(text(f, "txtPrPack"), "500");
    // Typing in the code box drops the item found and both lists' choice.
    pick(f, "CmbItemType", "STATIONERY");
    pressEnter(f, "CmbItemType");
    pick(f, "cmbItems", "A4 Paper");
    type(f, "txtitmcode", "STN");
    EXPECT_EQ(text(f, "txtFndCode"), "");
    EXPECT_EQ(text(f, "txtCurStk"), "");
    EXPECT_EQ(need<QComboBox>(f, "CmbItemType")->currentIndex(), -1);
    EXPECT_EQ(need<QComboBox>(f, "cmbItems")->currentIndex(), -1);
    // A type without items in the store lists none.
    pick(f, "CmbItemType", "CEMENT");
    pressEnter(f, "CmbItemType");
    EXPECT_TRUE(items(f, "cmbItems").isEmpty());
}

TEST_F(RequisitionLines, TheQuantityTurnsLightRedAboveTheStockOnItsOwnEdits) {
    QWidget* f = open();
    type(f, "txtQty", "1");
    EXPECT_TRUE(warned(f)) << "no item found: any quantity is above the empty stock";
    lookUp(f, "STN-0001");  // stock 25
    EXPECT_TRUE(warned(f)) << "the colour follows only edits of the quantity";
    for (const auto& [qty, red] : std::vector<std::pair<QString, bool>>{{"24", false}, {"25", false}, {"26", true},
                                                                        {"2x", false}, {"", false}}) {
        type(f, "txtQty", qty);
        EXPECT_EQ(warned(f), red) << qty.toStdString();
    }
}

TEST_F(RequisitionLines, TheLineEntryRunsItsChecksInOrder) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> act;
        QStringList messages;
        QString title;  // of the last message
        int lines;
        int icon = ui::vbInformation;
    } cases[] = {
        {"a line", [](QWidget* f) { addLine(f, "STN-0001", "3"); }, {}, "", 1},
        {"the duplicate notice, then the second line",
         [](QWidget* f) {
             addLine(f, "STN-0001", "3");
             addLine(f, "stn-0001", "2");
         },
         {"STN-0001 already entered at sr no 1"}, "Velkor", 2, 0},
        {"two lines of one item each within the stock",
         [](QWidget* f) {
             addLine(f, "STN-0001", "20");
             addLine(f, "STN-0001", "20");
         },
         {"STN-0001 already entered at sr no 1"}, "Velkor", 2, 0},
        {"no item", [](QWidget* f) { addLine(f, "ZZZ", "1"); }, {"No record found", "Can not add row"}, "Velkor", 0},
        {"letters", [](QWidget* f) { addLine(f, "STN-0001", "abc"); }, {"Can not add row"}, "Velkor", 0},
        {"0 is entered", [](QWidget* f) { addLine(f, "STN-0002", "0"); }, {}, "", 1},
        {"a negative quantity is entered", [](QWidget* f) { addLine(f, "STN-0002", "-2"); }, {}, "", 1},
        {"above the stock", [](QWidget* f) { addLine(f, "STN-0001", "26"); }, {"Stock is not avialable"}, "Velkor", 0},
        {"a fixed item without its category",
         [](QWidget* f) {
             addLine(f, "FIX-0001", "0");
             place(f);
             pressEnter(f, "cmbRoom");
         },
         {"Item has not Assest Catagory"}, "Norvex", 0},
        {"a fixed item without its class",
         [](QWidget* f) {
             sideExec("update str_mianitems set AssestCatagory = 'FURNITURE', AssestClass = '-' where Code = 'FIX-0001'");
             addLine(f, "FIX-0001", "0");
             pressEnter(f, "cmbRoom");
         },
         {"Item has not Assest Class"}, "Norvex", 0},
        {"a fixed item without its type",
         [](QWidget* f) {
             sideExec("update str_mianitems set AssestCatagory = 'FURNITURE', AssestClass = 'CHAIRS', AssestType = '' "
                      "where Code = 'FIX-0001'");
             addLine(f, "FIX-0001", "0");
             pressEnter(f, "cmbRoom");
         },
         {"Item has not Assest Type"}, "Norvex", 0},
        {"a fixed item on the server's workstation with the room unchosen",
         [](QWidget* f) {
             core::session().DbServer = "Localhost";
             addLine(f, "FIX-0002", "0");
             pick(f, "cmbUnitHospital", "MAIN HOSPITAL");
             pick(f, "cmbsite", "NORTH BLOCK");
             pick(f, "cmbDepartment", "N/A");
             pick(f, "cmbFloorName", "N/A");
             pressEnter(f, "cmbRoom");
         },
         {"Fill Form Completely"}, "Norvex", 0},
        {"the same fully placed, N/A counting",
         [](QWidget* f) {
             core::session().DbServer = "Localhost";
             addLine(f, "FIX-0002", "0");
             pick(f, "cmbUnitHospital", "MAIN HOSPITAL");
             pick(f, "cmbsite", "NORTH BLOCK");
             pick(f, "cmbDepartment", "N/A");
             pick(f, "cmbFloorName", "N/A");
             pick(f, "cmbRoom", "N/A");
             pressEnter(f, "cmbRoom");
         },
         {}, "", 1},
        {"the same on another workstation: empty location",
         [](QWidget* f) {
             addLine(f, "FIX-0002", "0");
             pressEnter(f, "cmbRoom");
         },
         {}, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storefx::closeAll();
        ui::script::clear();
        core::session().DbServer.clear();
        QWidget* f = open();
        c.act(f);
        EXPECT_EQ(ui::script::texts(), c.messages);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(ui::script::shown().back().title, c.title);
            EXPECT_EQ(ui::script::shown().back().icon(), c.icon);
        }
        EXPECT_EQ(lineCount(f), c.lines);
    }
}

TEST_F(RequisitionLines, ALineCarriesItsCellsAndTheLocationListsCurrentPlace) {
    QWidget* f = open();
    tick(f, "Check1");
    addLine(f, "FIX-0002", "0", "");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmbUnitHospital");
    place(f);
    pressEnter(f, "cmbRoom");
    EXPECT_EQ(rowTexts(f, "FGrid", 1),
              QStringList({"1", "FIX-0002", "FIX ITEMS", "Steel Almirah", "NOS", "1", "9500", "9000", "0", "0", "-", "-",
                           "MAIN HOSPITAL", "U01", "NORTH BLOCK", "S01", "RADIOLOGY", "D07", "GROUND", "F00", "ROOM 4",
                           "R04", ""}));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "CmbItemType");
    // An ordinary item after it carries the same place; without Check1 the focus goes to the code.
    tick(f, "Check1", false);
    addLine(f, "STN-0002", "0", "spare");
    EXPECT_EQ(rowTexts(f, "FGrid", 2).mid(10, 12),
              QStringList({"-", "spare", "MAIN HOSPITAL", "U01", "NORTH BLOCK", "S01", "RADIOLOGY", "D07", "GROUND",
                           "F00", "ROOM 4", "R04"}));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtitmcode");
}

TEST_F(RequisitionLines, TheLocationListsCascadeWithNotApplicableAtEachLevel) {
    // A second unit with a site of the same name, and a disabled department under the first site.
    sideExec("insert into 2_sites (AID,SiteCode,Site,UnitCode,UnitHospital,Dsable) values "
             "(5,'S05','North Block','U02','College',0)");
    sideExec("insert into 3_depts (AID,DeptCode,Department,SiteCode,Site,UnitCode,UnitHospital,Dsable) values "
             "(2,'D08','Old Wing','S01','North Block','U01','Main Hospital',1),"
             "(3,'D09','Library','S05','North Block','U02','College',0)");
    QWidget* f = open();
    auto code = [f](const char* box) { return text(f, box); };
    pick(f, "cmbUnitHospital", "COLLEGE");
    EXPECT_EQ(code("txtUnitCode"), "U02");
    EXPECT_EQ(items(f, "cmbsite"), QStringList({"CAMPUS", "NORTH BLOCK", "N/A"}));
    pick(f, "cmbsite", "NORTH BLOCK");
    EXPECT_EQ(code("txtSiteCode"), "S01") << "the first site of that name, whichever unit";
    EXPECT_EQ(items(f, "cmbDepartment"), QStringList({"LIBRARY", "N/A"})) << "filtered by unit and site";
    pick(f, "cmbUnitHospital", "MAIN HOSPITAL");
    pick(f, "cmbsite", "NORTH BLOCK");
    EXPECT_EQ(items(f, "cmbDepartment"), QStringList({"RADIOLOGY", "N/A"})) << "disabled rows not offered";
    pick(f, "cmbDepartment", "RADIOLOGY");
    pick(f, "cmbFloorName", "GROUND");
    pick(f, "cmbRoom", "ROOM 4");
    EXPECT_EQ(code("txtRoomCode"), "R04");
    // A changed unit takes its code and refills the sites; the lower lists stay as they were.
    pick(f, "cmbUnitHospital", "COLLEGE");
    EXPECT_EQ(code("txtUnitCode"), "U02");
    EXPECT_EQ(code("txtSiteCode"), "");
    EXPECT_EQ(text(f, "cmbDepartment"), "RADIOLOGY");
    EXPECT_EQ(code("txtDeptCode"), "D07");
    EXPECT_EQ(text(f, "cmbRoom"), "ROOM 4");
    // N/A at each level: code 0 and a list of N/A alone below it.
    pick(f, "cmbsite", "N/A");
    EXPECT_EQ(code("txtSiteCode"), "0");
    EXPECT_EQ(items(f, "cmbDepartment"), QStringList({"N/A"}));
    pick(f, "cmbDepartment", "N/A");
    EXPECT_EQ(code("txtDeptCode"), "0");
    EXPECT_EQ(items(f, "cmbFloorName"), QStringList({"N/A"}));
    pick(f, "cmbFloorName", "N/A");
    EXPECT_EQ(code("txtFloorCode"), "0");
    pick(f, "cmbRoom", "N/A");
    EXPECT_EQ(code("txtRoomCode"), "0");
    EXPECT_FALSE(shown(f, "txtRoomCode"));
    // The Enter road through the lists.
    pressEnter(f, "cmbUnitHospital");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmbsite");
    pressEnter(f, "cmbFloorName");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmbRoom");
}

TEST_F(RequisitionLines, LinesAreTakenBackRewrittenInPlaceOrRemoved) {
    QWidget* f = open();
    // A double-click on an empty grid does nothing.
    dblClickEmpty(f, "FGrid");
    EXPECT_EQ(state(f, "StoreLines", "EditMode").toInt(), 0);
    EXPECT_EQ(cell(f, "FGrid", 0, 1), "Code");
    for (const char* c : {"STN-0001", "STN-0002", "CLN-0001"}) addLine(f, c, "-5");
    place(f);
    // "X" without a line taken back refuses.
    ui::script::clear();
    click(f, "CmdDeleteRow");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Row Firstly"}));
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(state(f, "StoreLines", "EditMode").toInt(), 1);
    EXPECT_EQ(state(f, "StoreLines", "EditRowNo").toInt(), 2);
    EXPECT_EQ(text(f, "txtFndCode"), "STN-0002");
    EXPECT_EQ(text(f, "txtQty"), "-5");
    EXPECT_EQ(cell(f, "FGrid", 2, 1), "");
    EXPECT_EQ(cell(f, "FGrid", 2, 0), "2");
    EXPECT_EQ(text(f, "cmbUnitHospital"), "");  // unit and site lose their choice
    // A second double-click while one is taken back does nothing.
    dblClickRow(f, "FGrid", 3);
    EXPECT_EQ(state(f, "StoreLines", "EditRowNo").toInt(), 2);
    EXPECT_EQ(cell(f, "FGrid", 3, 1), "CLN-0001");
    // Written back: its number and place, the no-longer duplicate, the lists' present texts.
    ui::script::clear();
    type(f, "txtQty", "-1");
    type(f, "txtRemark", "again");
    pressEnter(f, "txtRemark");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_EQ(lineCount(f), 3);
    EXPECT_EQ(rowTexts(f, "FGrid", 2).mid(0, 17),
              QStringList({"2", "STN-0002", "STATIONERY", "Blue Pen", "BOX", "10", "120", "100", "0", "-1", "-", "again",
                           "", "", "", "", "RADIOLOGY"}));
    // Removed: the rest numbered again.
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(lineCount(f), 2);
    EXPECT_EQ(cell(f, "FGrid", 1, 0), "1");
    EXPECT_EQ(cell(f, "FGrid", 1, 1), "STN-0002");
    EXPECT_EQ(cell(f, "FGrid", 2, 0), "2");
    // The only line removed leaves the heading alone.
    dblClickRow(f, "FGrid", 2);
    click(f, "CmdDeleteRow");
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(lineCount(f), 0);
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(cell(f, "FGrid", 0, 1), "Code");
}

TEST_F(RequisitionLines, LinesPastTheFifthScrollTheGridAndAViewOnlyLoginStillEntersLines) {
    core::session().RightViewOnly = true;
    QWidget* f = open();
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(255, 0, 0));
    for (int i = 0; i < 5; ++i) addLine(f, "STN-0002", "0");
    EXPECT_EQ(grid(f, "FGrid")->TopRow(), 1);
    for (int i = 0; i < 15; ++i) addLine(f, "STN-0002", "0");
    EXPECT_EQ(lineCount(f), 20);
    EXPECT_GT(grid(f, "FGrid")->TopRow(), 1);
}

TEST_F(RequisitionLines, ClearShowsTheNextNumbersAndAnEmptyGridKeepingCheck1) {
    QWidget* f = open();
    tick(f, "Check1");
    addLine(f, "STN-0002", "0");
    place(f);
    pick(f, "CmbDepts", "WARD 3");
    type(f, "txtRefrence", "R-1");
    type(f, "txtQty", "99");
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (3,0,'SIN',?)", {storefx::kStore});
    ui::script::clear();
    click(f, "AMButton1");
    EXPECT_EQ(text(f, "txtRecptNo"), "4");
    EXPECT_EQ(text(f, "txtRecSrnO"), "1");
    EXPECT_TRUE(need<QLineEdit>(f, "txtRecptNo")->isReadOnly());
    EXPECT_EQ(lineCount(f), 0);
    EXPECT_EQ(rows(f, "FGrid"), 1);
    for (const char* l : {"cmbUnitHospital", "cmbsite", "cmbDepartment", "cmbFloorName", "cmbRoom", "CmbDepts"})
        EXPECT_EQ(text(f, l), "") << l;
    for (const char* b : {"txtUnitCode", "txtRoomCode", "txtRefrence", "txtitmcode", "txtQty", "txtCurStk"})
        EXPECT_EQ(text(f, b), "") << b;
    EXPECT_EQ(backColour(f, "txtQty"), stores::windowBackground());
    EXPECT_TRUE(checked(f, "Check1"));
    EXPECT_TRUE(ui::script::texts().isEmpty()) << "cleared without asking";
}

}  // namespace
