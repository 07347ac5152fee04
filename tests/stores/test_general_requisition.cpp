// Requisitions as documents: numbering, the save with its checks, the stock recount and the activity
// line, finding by number or serial, stepping with "<<" and ">>", the update that replaces a loaded
// requisition, the writing step's error display, and two workstations saving at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {

class Requisition : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storefx::loadItems();
        storefx::loadAssetCodes();
        // Opening stock for Blue Pen and Steel Almirah, so lines of them pass the stock test.
        sideExec("update str_subitems set opStk = 10 where srno = 1");
        sideExec("update str_subitems set opStk = 3 where srno = 3");
    }
    static QWidget* open() { return storefx::open("Frm_STR_Requisiton"); }
    static int lineCount(QWidget* f) { return state(f, "StoreLines", "LineCount").toInt(); }
    static void addLine(QWidget* f, const QString& code, const QString& qty, const QString& serial = "",
                        const QString& remark = "") {
        type(f, "txtitmcode", code);
        pressEnter(f, "txtitmcode");
        type(f, "txtQty", qty);
        pressEnter(f, "txtQty");
        type(f, "txtSerialNo", serial);
        pressEnter(f, "txtSerialNo");
        type(f, "txtRemark", remark);
        pressEnter(f, "txtRemark");
        if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == "cmbUnitHospital") {
            pick(f, "cmbUnitHospital", "MAIN HOSPITAL");
            pick(f, "cmbsite", "NORTH BLOCK");
            pick(f, "cmbDepartment", "RADIOLOGY");
            pick(f, "cmbFloorName", "GROUND");
            pick(f, "cmbRoom", "ROOM 4");
            pressEnter(f, "cmbRoom");
        }
    }
    static void save(QWidget* f, int answer = ui::vbYes) {
        ui::script::clear();
        ui::script::answer(answer);
        click(f, "cmdSAVE");
    }
    // A requisition of lines of Blue Pen (STN-0002), saved through the form.
    static void saveOne(QWidget* f, const QString& dept, const QString& qty) {
        addLine(f, "STN-0002", qty);
        pick(f, "CmbDepts", dept);
        save(f);
    }
    static double stock(int srno) {
        return row("select PrcStk from str_subitems where srno = ?", {srno}).toDouble();
    }
};

TEST_F(Requisition, ASavedRequisitionHoldsItsHeaderLinesAndTheRecountedStock) {
    // Other types and stores hold documents: the number counts them all, the serial only these.
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (0,4,'GRN',?),(1,0,'SIN',?)",
             {storefx::kStore, storefx::kOtherStore});
    sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,AcpQty,IOT) values (0,1,'STN-0001',30,'I')");
    QWidget* f = open();
    EXPECT_EQ(text(f, "txtRecptNo"), "2");
    EXPECT_EQ(text(f, "txtRecSrnO"), "0");
    addLine(f, "STN-0001", "12", "SN-1", "for the o'clock round");
    addLine(f, "FIX-0002", "1");
    pick(f, "CmbDepts", "WARD 3");
    // A goods received note of another workstation in between moves the number on, not the serial.
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (2,5,'GRN',?)", {storefx::kStore});
    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR,Ttype,Strtyp,date(TDT) = curdate(),RefNo,Supplier,Descr,Eby,"
                  "isnull(IGPNO),isnull(vSrnO)) from STR_Transcations where Ttype = 'SIN' and Strtyp = ?",
                  {storefx::kStore}),
              "3|0|SIN|General Store|1|-|WARD 3|-|storekeeper|1|1");
    EXPECT_EQ(row("select concat_ws('|',MnTrans,SrNo,Code,ItmTyp,itemDesc,Unt,PrPck,SLPRIC,PurPrice,RcQty,RejQty,AcpQty,"
                  "ItmSrNo,Rmrk,IOT,sUBitmSrNo,RATE,Amnt,Unit,UnitCode,Site,SiteCode,Dept,DeptCode,Floor,FloorCode,Room,"
                  "RoomCode,isnull(Status)) from str_transcations_detail where MnTrans = 3 and SrNo = 1"),
              "3|1|STN-0001|STATIONERY|A4 Paper|REAM|500|900|800|25|0|12|SN-1|for the o'clock round|O|0|800|9600|||||||||||1");
    EXPECT_EQ(row("select concat_ws('|',SrNo,Code,sUBitmSrNo,RATE,Amnt,ItmSrNo,Rmrk,Unit,UnitCode,Room,RoomCode) "
                  "from str_transcations_detail where MnTrans = 3 and SrNo = 2"),
              "2|FIX-0002|3|9000|9000|-|-|MAIN HOSPITAL|U01|ROOM 4|R04");
    // In less out over the store's lines: 30 in, 12 out; the fixed item 1 out.
    EXPECT_EQ(stock(0), 18);
    EXPECT_EQ(stock(3), -1);
    EXPECT_EQ(stock(5), 7) << "the other store's row of the same code";
    const QStringList a = storefx::activity();
    ASSERT_EQ(a.size(), 1);
    EXPECT_TRUE(a[0].startsWith("STR Requisiton No - 3 / 0 Dt: ")) << a[0].toStdString();
    EXPECT_TRUE(a[0].endsWith(" of WARD 3- General Store")) << a[0].toStdString();
    // Cleared for the next.
    EXPECT_EQ(lineCount(f), 0);
    EXPECT_EQ(text(f, "txtRecptNo"), "4");
    EXPECT_EQ(text(f, "txtRecSrnO"), "1");
    EXPECT_EQ(text(f, "CmbDepts"), "");
    EXPECT_EQ(text(f, "txtRefrence"), "");
}

TEST_F(Requisition, TheSaveChecksRefuseInOrderAndWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(QWidget*)> setUp;
        int answer;
        QString message;
        int icon;
        QString title;
    } cases[] = {
        {"view-only right", [](QWidget*) { core::session().RightViewOnly = true; }, ui::vbYes,
         "You have view only rights", ui::vbCritical, "Norvex"},
        {"a date that is none", [](QWidget* f) { type(f, "txtDate", ""); }, ui::vbYes, "Invalid Date", ui::vbInformation,
         "Velkor"},
        {"no department", [](QWidget* f) { need<QComboBox>(f, "CmbDepts")->setCurrentIndex(-1); }, ui::vbYes,
         "Please select Dept", ui::vbInformation, "Velkor"},
        {"No to the question", [](QWidget*) {}, ui::vbNo, "         Are You sure to save  record", ui::vbInformation,
         "Save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storefx::closeAll();
        core::session().RightViewOnly = false;
        QWidget* f = open();
        addLine(f, "STN-0002", "1");
        pick(f, "CmbDepts", "WARD 3");
        c.setUp(f);
        save(f, c.answer);
        ASSERT_FALSE(ui::script::shown().empty());
        EXPECT_EQ(ui::script::shown().back().text, c.message);
        EXPECT_EQ(ui::script::shown().back().icon(), c.icon);
        EXPECT_EQ(ui::script::shown().back().title, c.title);
        EXPECT_EQ(testdb::count("STR_Transcations"), 0);
        EXPECT_EQ(lineCount(f), 1);
    }
    // After No: the form as it was, the focus in the reference, the "-" defaults in the boxes.
    QWidget* f = QApplication::focusWidget()->window();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtRefrence");
    EXPECT_EQ(text(f, "txtRefrence"), "-");
    EXPECT_EQ(text(f, "txtComnts"), "-");
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
}

TEST_F(Requisition, ALineThatCannotBeWrittenFailsAtTheWritingWithTheErrorShown) {
    QWidget* f = open();
    pick(f, "CmbDepts", "WARD 3");
    // No lines: the writing refuses, the number then the text.
    save(f);
    ASSERT_EQ(ui::script::texts().size(), 3);
    EXPECT_EQ(ui::script::texts()[1], "1064");
    EXPECT_EQ(ui::script::shown()[2].title, "Velkor");
    EXPECT_EQ(testdb::count("STR_Transcations"), 0);
    // An item without a sale price: the line's number cell is empty, nothing written, never 0.
    sideExec("update str_subitems set SaleRate = NULL where srno = 1");
    addLine(f, "STN-0002", "1");
    save(f);
    EXPECT_TRUE(ui::script::texts().last().contains("SLPRIC")) << ui::script::texts().last().toStdString();
    EXPECT_EQ(testdb::count("STR_Transcations"), 0);
    EXPECT_EQ(lineCount(f), 1);
    EXPECT_FALSE(core::MainConn.inTransaction());
}

TEST_F(Requisition, TheWritingStepShowsTheNumberFirstButNotForTheTwoClasses) {
    struct Case {
        const char* what;
        const char* signal;
        QStringList shown;
    } cases[] = {
        {"any error", "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disk full'", {"1644", "disk full"}},
        {"a lock wait time-out", "SIGNAL SQLSTATE 'HY000' SET MYSQL_ERRNO = 1205, MESSAGE_TEXT = 'Lock wait timeout'",
         {"Lock wait timeout"}},
    };
    QWidget* f = open();
    addLine(f, "STN-0002", "1");
    pick(f, "CmbDepts", "WARD 3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sideExec(QString("CREATE TRIGGER req_fail BEFORE INSERT ON str_transcations_detail FOR EACH ROW ") + c.signal);
        save(f);
        sideExec("DROP TRIGGER req_fail");
        EXPECT_EQ(ui::script::texts().mid(1), c.shown);
        EXPECT_EQ(ui::script::shown().back().title, "Velkor");
        EXPECT_EQ(testdb::count("STR_Transcations"), 0) << "the header rolled back with the lines";
        EXPECT_TRUE(storefx::activity().isEmpty());
        EXPECT_EQ(lineCount(f), 1);
    }
}

// ---- saved requisitions found, stepped through and replaced ----

class SavedRequisitions : public Requisition {
protected:
    void SetUp() override {
        Requisition::SetUp();
        // TMN 0 a goods received note; requisitions 1 (serial 0), 3 (serial 1) and 4 (serial 2) of the
        // store; 2 another store's requisition.
        sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,TDT,RefNo,Supplier,Descr) values "
                 "(0,0,'GRN',?,'2026-01-02 10:00:00','-','ALI TRADERS','-'),"
                 "(1,0,'SIN',?,'2026-01-05 09:30:00','R-1','WARD 3','first'),"
                 "(2,0,'SIN',?,'2026-01-05 09:40:00','R-X','CIVIL WORKS','other store'),"
                 "(3,1,'SIN',?,'2026-01-06 11:00:00','R-3','CLOSED WARD','third'),"
                 "(4,2,'SIN',?,'2026-01-07 12:00:00','R-4','ACCOUNTS OFFICE','fourth')",
                 {storefx::kStore, storefx::kStore, storefx::kOtherStore, storefx::kStore, storefx::kStore});
        sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,ItmTyp,itemDesc,Unt,PrPck,SLPRIC,PurPrice,RcQty,"
                 "RejQty,AcpQty,ItmSrNo,Rmrk,IOT,RATE,Amnt,Unit,UnitCode) values "
                 "(0,1,'STN-0001','STATIONERY','A4 Paper','REAM',500,900,800,0,0,40,'-','-','I',800,0,NULL,NULL),"
                 "(1,1,'STN-0001','STATIONERY','A4 Paper','REAM',500,900,800,25,0,2,'-','-','O',800,1600,'',''),"
                 "(2,1,'CMT-0001','CEMENT','Grey Cement','NOS',1,750,700,0,0,1,'-','-','O',700,700,'',''),"
                 "(3,1,'STN-0002','STATIONERY','Blue Pen','BOX',10,120,100,0,0,3,'-','-','O',100,300,'',''),"
                 "(4,1,'STN-0001','STATIONERY','A4 Paper','REAM',500,900,800,25,0,5,'-','-','O',800,4000,'',''),"
                 "(4,2,'FIX-0002','FIX ITEMS','Steel Almirah','NOS',1,9500,9000,0,0,1,'SN-9','desk','O',9000,9000,"
                 "'MAIN HOSPITAL','U01')");
    }
};

TEST_F(SavedRequisitions, FoundByNumberOrSerialWithinTheStoresRequisitions) {
    QWidget* f = open();
    // By serial on a new document: found, still a new document.
    type(f, "txtRecSrnO", "2");
    pressEnter(f, "txtRecSrnO");
    EXPECT_EQ(text(f, "txtRecptNo"), "4");
    EXPECT_EQ(text(f, "txtRefrence"), "R-4");
    EXPECT_EQ(text(f, "CmbDepts"), "ACCOUNTS OFFICE");
    EXPECT_EQ(text(f, "txtComnts"), "fourth");
    EXPECT_EQ(need<ui::DateBox>(f, "txtDate")->dateTimeValue().toString("yyyy-MM-dd hh:mm"), "2026-01-07 12:00");
    EXPECT_EQ(lineCount(f), 2);
    EXPECT_EQ(rowTexts(f, "FGrid", 2).mid(0, 14),
              QStringList({"2", "FIX-0002", "FIX ITEMS", "Steel Almirah", "NOS", "1", "9500", "9000", "0", "1", "SN-9",
                           "desk", "MAIN HOSPITAL", "U01"}));
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
    // By number once unlocked: another store's requisition, a goods received note, text: nothing.
    click(f, "AMButton6");
    for (const char* typed : {"2", "0", "", "4x"}) {
        SCOPED_TRACE(typed);
        type(f, "txtRecptNo", typed);
        pressEnter(f, "txtRecptNo");
        EXPECT_EQ(text(f, "txtRecSrnO"), "");
        EXPECT_EQ(lineCount(f), 0);
        EXPECT_EQ(text(f, "txtRecptNo"), typed);
    }
    type(f, "txtRecptNo", "1");
    pressEnter(f, "txtRecptNo");
    EXPECT_EQ(text(f, "txtRecSrnO"), "0");
    EXPECT_EQ(cell(f, "FGrid", 1, 1), "STN-0001");
    // A department no longer listed shows its stored name.
    type(f, "txtRecptNo", "3");
    pressEnter(f, "txtRecptNo");
    EXPECT_EQ(text(f, "CmbDepts"), "CLOSED WARD");
    // Any key in the number box clears the document part first.
    press(f, "txtRecptNo", Qt::Key_Left);
    EXPECT_EQ(text(f, "txtRecSrnO"), "");
    EXPECT_EQ(text(f, "txtRefrence"), "");
    EXPECT_EQ(lineCount(f), 0);
}

// The form offers 5 and another workstation saves requisition 5. Enter in the locked box shows it
// while the caption reads "Save": saved, it was stored a second time, its stock issued twice. A
// requisition found by its serial on a new document is the model of a new one, and saved as one.
TEST_F(SavedRequisitions, OneShownByItsNumberForANewOneIsNotSavedAgainOneFoundByItsSerialIs) {
    QWidget* f = open();
    ASSERT_EQ(text(f, "txtRecptNo"), "5");
    ASSERT_TRUE(need<QLineEdit>(f, "txtRecptNo")->isReadOnly());
    sideExec("insert into STR_Transcations (TMN,TSR,Ttype,Strtyp,TDT,RefNo,Supplier,Descr) values "
             "(5,3,'SIN',?,'2026-01-08 08:00:00','R-5','WARD 3','fifth')",
             {storefx::kStore});
    sideExec("insert into str_transcations_detail (MnTrans,SrNo,Code,ItmTyp,itemDesc,Unt,PrPck,SLPRIC,PurPrice,RcQty,"
             "RejQty,AcpQty,ItmSrNo,Rmrk,IOT,RATE,Amnt,Unit,UnitCode) values "
             "(5,1,'STN-0002','STATIONERY','Blue Pen','BOX',10,120,100,0,0,2,'-','-','O',100,200,'','')");
    pressEnter(f, "txtRecptNo");
    ASSERT_EQ(text(f, "txtRefrence"), "R-5");
    ASSERT_EQ(lineCount(f), 1);
    ASSERT_EQ(text(f, "cmdSAVE"), "Save");
    const double pens = stock(1);
    save(f);
    EXPECT_EQ(ui::script::texts(),
              QStringList({"         Are You sure to save  record",
                           "The requisition shown, number 5, is already saved; press Clear to enter a new one"}));
    EXPECT_EQ(ui::script::shown().back().title, "Velkor");
    EXPECT_EQ(testdb::count("STR_Transcations"), 6);
    EXPECT_EQ(testdb::count("str_transcations_detail", "MnTrans = 5"), 1);
    EXPECT_EQ(stock(1), pens);
    EXPECT_EQ(text(f, "txtRecptNo"), "5");
    EXPECT_EQ(text(f, "txtRecSrnO"), "3");
    EXPECT_EQ(lineCount(f), 1);

    // Found by its serial: saved as a new requisition under fresh numbers, the first as it was.
    type(f, "txtRecSrnO", "3");
    pressEnter(f, "txtRecSrnO");
    ASSERT_EQ(text(f, "txtRecptNo"), "5");
    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is Saved"}));
    EXPECT_EQ(row("select concat_ws('|',TSR,RefNo,Supplier) from STR_Transcations where TMN = 6"), "4|R-5|WARD 3");
    EXPECT_EQ(testdb::count("str_transcations_detail", "MnTrans = 6"), 1);
    EXPECT_EQ(testdb::count("str_transcations_detail", "MnTrans = 5"), 1);
}

TEST_F(SavedRequisitions, PreviousAndNextWalkTheStoresRequisitions) {
    struct Case {
        const char* what;
        const char* button;
        QString box;        // after the press
        QString serial;     // "" when nothing is loaded
        bool locked;
    } walk[] = {
        {"<< on a new document: the last", "AMButton6", "4", "2", false},
        {"<< the one below", "AMButton6", "3", "1", false},
        {"<< the first", "AMButton6", "1", "0", false},
        {"<< past the first", "AMButton6", "-1", "", false},
        {"<< again: the last", "AMButton6", "4", "2", false},
        {">> past the last: emptied", "AMButton7", "", "", false},
        {">> from the empty box: the first, not loaded", "AMButton7", "1", "", false},
        {">> the second", "AMButton7", "3", "1", false},
    };
    QWidget* f = open();
    EXPECT_TRUE(need<QLineEdit>(f, "txtRecptNo")->isReadOnly());
    for (const Case& c : walk) {
        SCOPED_TRACE(c.what);
        click(f, c.button);
        EXPECT_EQ(text(f, "txtRecptNo"), c.box);
        EXPECT_EQ(text(f, "txtRecSrnO"), c.serial);
        EXPECT_EQ(need<QLineEdit>(f, "txtRecptNo")->isReadOnly(), c.locked);
        EXPECT_EQ(text(f, "cmdSAVE"), "Update");
    }
    // ">>" on a new document behaves as on the last; a requisition numbered 0 is never loaded.
    sideExec("update STR_Transcations set Ttype = 'SIN', TSR = 9 where TMN = 0");
    click(f, "AMButton1");
    click(f, "AMButton7");
    EXPECT_EQ(text(f, "txtRecptNo"), "");
    EXPECT_EQ(lineCount(f), 0);
    click(f, "AMButton7");
    EXPECT_EQ(text(f, "txtRecptNo"), "0");
    EXPECT_EQ(lineCount(f), 0);
    click(f, "AMButton7");
    EXPECT_EQ(text(f, "txtRecptNo"), "1");
    EXPECT_EQ(lineCount(f), 1);
}

TEST_F(SavedRequisitions, AnUpdateReplacesTheLoadedRequisitionUnderItsNumbers) {
    QWidget* f = open();
    click(f, "AMButton6");  // 4
    // Removing the fixed item, adding a line of Blue Pen.
    dblClickRow(f, "FGrid", 2);
    click(f, "CmdDeleteRow");
    addLine(f, "STN-0002", "2");
    save(f);
    EXPECT_EQ(ui::script::texts(), QStringList({"Record is Saved"})) << "no question";
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR,Supplier,RefNo) from STR_Transcations where TMN = 4"),
              "4|2|ACCOUNTS OFFICE|R-4");
    EXPECT_EQ(testdb::count("STR_Transcations", "TMN = 4"), 1);
    EXPECT_EQ(row("select group_concat(concat(SrNo,':',Code,':',AcpQty) order by SrNo) from str_transcations_detail "
                  "where MnTrans = 4"),
              "1:STN-0001:5,2:STN-0002:2");
    EXPECT_EQ(stock(3), 0) << "the removed item's stock counted again";
    EXPECT_EQ(stock(1), -5);
    EXPECT_EQ(stock(0), 40 - 2 - 5);
    EXPECT_EQ(testdb::count("STR_Transcations"), 5) << "no other document touched";
    EXPECT_TRUE(storefx::activity()[0].startsWith("STR Requisiton No - 4 / 2 Dt: "));
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");

    // A department no longer listed is kept by an update.
    click(f, "AMButton6");
    click(f, "AMButton6");  // 3
    ASSERT_EQ(text(f, "txtRecptNo"), "3");
    save(f);
    EXPECT_EQ(row("select Supplier from STR_Transcations where TMN = 3"), "CLOSED WARD");

    // An injected failure of the line insert leaves the stored requisition and its lines.
    click(f, "AMButton6");  // 4 again
    ASSERT_EQ(text(f, "txtRecptNo"), "4");
    sideExec("CREATE TRIGGER req_fail BEFORE INSERT ON str_transcations_detail FOR EACH ROW "
             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disk full'");
    save(f);
    sideExec("DROP TRIGGER req_fail");
    EXPECT_EQ(ui::script::texts(), QStringList({"1644", "disk full"}));
    EXPECT_EQ(testdb::count("STR_Transcations", "TMN = 4"), 1);
    EXPECT_EQ(testdb::count("str_transcations_detail", "MnTrans = 4"), 2);
    EXPECT_EQ(text(f, "cmdSAVE"), "Update");

    // The serial box typed over: a whole number is written as typed, any other text is refused
    // naming the box (it was written as 0, or as its leading digits).
    const struct {
        const char* typed;
        const char* said;  // none: saved with that serial
        const char* stored;
    } serials[] = {
        {"2,5", "Receipt serial must be a whole number: \"2,5\" is not one. Nothing was saved.", "2"},
        {"2.5", "Receipt serial must be a whole number: \"2.5\" is not one. Nothing was saved.", "2"},
        {"", "Receipt serial must be a whole number; it is empty. Nothing was saved.", "2"},
        {" 7 ", nullptr, "7"},
    };
    for (const auto& c : serials) {
        SCOPED_TRACE(c.typed);
        type(f, "txtRecSrnO", c.typed);
        ui::script::clear();
        save(f);
        EXPECT_EQ(ui::script::texts(), QStringList({c.said ? c.said : "Record is Saved"}));
        EXPECT_EQ(row("select TSR from STR_Transcations where TMN = 4"), c.stored);
        EXPECT_EQ(testdb::count("str_transcations_detail", "MnTrans = 4"), 2);
    }
}

TEST_F(SavedRequisitions, ASaveAfterRunningPastAnEndIsANewRequisition) {
    for (const char* button : {"AMButton6", "AMButton7"}) {
        SCOPED_TRACE(button);
        storefx::closeAll();
        QWidget* f = open();
        if (QString(button) == "AMButton6") {
            for (int i = 0; i < 4; ++i) click(f, "AMButton6");  // -1
            ASSERT_EQ(text(f, "txtRecptNo"), "-1");
        } else {
            click(f, "AMButton7");  // past the last: empty box
            ASSERT_EQ(text(f, "txtRecptNo"), "");
        }
        const int before = testdb::count("STR_Transcations");
        addLine(f, "STN-0002", "1");
        pick(f, "CmbDepts", "WARD 3");
        save(f);
        EXPECT_EQ(ui::script::texts(), QStringList({"         Are You sure to save  record", "Record is Saved"}));
        EXPECT_EQ(testdb::count("STR_Transcations"), before + 1);
        EXPECT_EQ(row("select Ttype from STR_Transcations where TMN = 0"), "GRN");
        EXPECT_EQ(testdb::count("str_transcations_detail", "MnTrans = 0"), 1);
        EXPECT_EQ(testdb::count("STR_Transcations", "TMN < 0"), 0);
    }
    EXPECT_EQ(row("select group_concat(concat(TMN,'/',TSR) order by TMN) from STR_Transcations where Eby = 'storekeeper'"),
              "5/3,6/4");
}

TEST_F(Requisition, TwoWorkstationsSavingAtOnceNeverShareANumber) {
    QWidget* f = open();
    addLine(f, "STN-0002", "1");
    pick(f, "CmbDepts", "WARD 3");
    ui::script::clear();
    ui::script::answer(ui::vbYes);
    const bool waited = storefx::whileAnotherHolds(
        "insert into STR_Transcations (TMN,TSR,Ttype,Strtyp) values (0,0,'SIN',?)", {storefx::kStore},
        "insert into STR_Transcations", [&] { click(f, "cmdSAVE"); });
    EXPECT_TRUE(waited);
    ASSERT_EQ(ui::script::texts().size(), 3);
    EXPECT_TRUE(ui::script::texts()[2].contains("Duplicate entry")) << ui::script::texts()[2].toStdString();
    EXPECT_EQ(testdb::count("STR_Transcations"), 1);
    EXPECT_EQ(lineCount(f), 1) << "the form keeps its content";
    save(f);
    EXPECT_EQ(ui::script::texts().last(), "Record is Saved");
    EXPECT_EQ(row("select concat_ws('|',TMN,TSR) from STR_Transcations where Eby = 'storekeeper'"), "1|1");
}

}  // namespace
