// A saved surgical goods received note brought back, stepping through the notes, and a power
// user's replacement of a note with the archive copy of its former version, against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <memory>

#include "core/startup/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/surgical/DocumentLines.h"
#include "stores/surgical/SurgicalGoodsReceipt.h"
#include "tests/support/FormDriver.h"
#include "tests/support/SurgicalStoreFixture.h"
#include "tests/support/TestDb.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << "[\"" << l.join("\", \"").toStdString() << "\"]";
}
QT_END_NAMESPACE

using namespace ui::drive;
using namespace surgicalfx;

namespace {

QString row(const QString& sql, const QVariantList& params = {}) { return testdb::scalar(sql, params).toString(); }
QString stock(int code) { return row("SELECT Item_CurStock FROM items WHERE Item_Code=?", {code}); }

class SurgicalGrnReopenTest : public SurgicalStoreTest {
protected:
    void SetUp() override {
        SurgicalStoreTest::SetUp();
        testdb::truncate({"grn_master", "del_grn_dmd_master", "del_grn_dmnd_detail"});
        loadMasters();
        // Note 1000: Panadol 8 (+2 rejected), Calpol 4, already in the stock (Panadol 20, Calpol 0 as
        // loaded); its net differs from bill - discount + tax. Note 1005 is posted; 1010 has no lines.
        sideExec("INSERT INTO grn_master (RecptNo,Rdate,IGP_No,IGP_Date,Refer_No,Supplier,Comments,Bill_Amount,"
                 "Discount,Net_Amount,Cash,Credit,TaxAmnt,Entery_By) VALUES "
                 "(1000,'2026-03-01 10:00:00','IGP-1','2026-03-01','R1','MEDI TRADERS','first',336,6,999,300,"
                 "44,10,'clerk')");
        sideExec("INSERT INTO grn_master (RecptNo,Rdate,IGP_No,IGP_Date,Supplier,PstStus) VALUES "
                 "(1005,'2026-03-02','IGP-5','2026-03-02','MEDI TRADERS','Yes'),"
                 "(1010,'2026-03-03','IGP-10','2026-03-03','MEDI TRADERS','No')");
        sideExec("INSERT INTO GRN_Detail (GRN_MainID,SrNo,ItemType,ItemDesc,ItemUnit,BatchNo,ItemExpiry,ItemRate,"
                 "ItemQty,Amount,ItemCode,DemandNo,RejQty,Rmark) VALUES "
                 "(1000,1,'TABLETS','PANADOL 500MG','STRIP','B1','2027-01-31',2,8,16,1000,3,2,'ok'),"
                 "(1000,2,'SYRUPS','CALPOL SYRUP','BOTTLE','B2',NULL,80,4,320,1001,3,0,'-')");
    }
    void TearDown() override {
        form.reset();
        SurgicalStoreTest::TearDown();
    }
    QWidget* open() {
        form = std::make_unique<SurgicalGoodsReceipt>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form.get();
    }
    void load(const QString& number) {
        tick(form.get(), "ChkNavigation", true);
        type(form.get(), "txtRecepitNo", number);
        pressEnter(form.get(), "txtRecepitNo");
    }
    surgical::DocumentLines* lines() { return need<surgical::DocumentLines>(form.get(), "DocumentLines"); }
    std::unique_ptr<SurgicalGoodsReceipt> form;
};

// In the main window at 1366 x 768 every box of a loaded note shows its whole value: the dates in
// full, "2026-12-29 00:00:00" and not its tail.
TEST_F(SurgicalGrnReopenTest, ALoadedNoteShowsEveryValueWholeAt1366x768) {
    sideExec("UPDATE grn_master SET IGP_Date='2026-12-29', Ch_No='CH-1', Ch_Date='2026-12-30 23:59:58', Bill_No='B-1',"
             " Bill_Date='2026-12-31', Veh_No='LEA-1234' WHERE RecptNo=1000");
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    window.resize(1366, 768);
    window.show();
    ui::FormRegistry::setMdiArea(area);
    QWidget* f = ui::FormRegistry::open("Srg_GrnForm");
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    tick(f, "ChkNavigation", true);
    type(f, "txtRecepitNo", "1000");
    pressEnter(f, "txtRecepitNo");
    QApplication::processEvents();
    ASSERT_EQ(text(f, "IGPdate"), "2026-12-29 00:00:00");
    EXPECT_EQ(cutTexts(f), QStringList());
    const QString dir = qEnvironmentVariable("TAVK_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        window.grab().save(QDir(dir).filePath("surgical-grn-loaded.png"));
    }
    ui::FormRegistry::closeAll();
    ui::FormRegistry::setMdiArea(nullptr);
}

TEST_F(SurgicalGrnReopenTest, ALoadedNoteShowsItsHeaderLinesAndTotals) {
    QWidget* f = open();
    load("1000");
    EXPECT_EQ(text(f, "txtRecDate"), "2026-03-01 10:00:00");
    EXPECT_EQ(text(f, "TxtIGPNo"), "IGP-1");
    EXPECT_EQ(text(f, "cmbSupplier"), "MEDI TRADERS");
    EXPECT_EQ(text(f, "txtComments"), "first");
    EXPECT_EQ(text(f, "txtTotalAmount"), "336");
    EXPECT_EQ(text(f, "txtNetTotal"), "340");  // recomputed: 336 - 6 + 10
    EXPECT_EQ(text(f, "txtCredit"), "44");     // as stored
    EXPECT_EQ(ui::drive::state(f, "Srg_GrnForm", "LineCount").toInt(), 2);
    EXPECT_EQ(rowTexts(f, "FGrid", 1),
              QStringList({"1", "TABLETS", "PANADOL 500MG", "STRIP", "B1", "2027-01-31 00:00:00", "2", "8", "16",
                           "1000", "3", "2", "ok"}));
    EXPECT_EQ(core::session().PrintTransNo, 1000);
    EXPECT_EQ(ui::drive::state(f, "Srg_GrnForm", "LoadedNo").toInt(), 1000);

    load("1010");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(core::session().PrintTransNo, 1010);
    // A number without a note empties the form; the loaded note number stays.
    load("4711");
    EXPECT_EQ(text(f, "txtRecepitNo"), "");
    EXPECT_EQ(text(f, "TxtIGPNo"), "");
    EXPECT_EQ(core::session().PrintTransNo, 0);
    EXPECT_EQ(ui::drive::state(f, "Srg_GrnForm", "LoadedNo").toInt(), 1010);
}

// The number box read as typed: a number that is none ("1000,5", whose leading digits name note
// 1000) loads no note and is refused naming the box, steps as an empty box and names no note to the
// update's check.
TEST_F(SurgicalGrnReopenTest, ANumberThatIsNoneNamesNoNoteNeverThatOfItsLeadingDigits) {
    QWidget* f = open();
    for (const char* typed : {"1000,5", "1000.5", "1e400", "1,000"}) {
        SCOPED_TRACE(typed);
        load("1010");
        ui::script::clear();
        load(typed);
        const QString range = QString(typed) == "1e400" ? " from -2147483648 to 2147483647" : "";
        EXPECT_EQ(ui::script::texts(),
                  QStringList{"Receipt No must be a whole number" + range + ": \"" + typed + "\" is not one."});
        EXPECT_EQ(text(f, "TxtIGPNo"), "");
        EXPECT_EQ(rows(f, "FGrid"), 1);
        EXPECT_EQ(core::session().PrintTransNo, 0);
    }
    load(" 1000 ");
    EXPECT_EQ(text(f, "TxtIGPNo"), "IGP-1");
    EXPECT_EQ(rows(f, "FGrid"), 3);

    type(f, "txtRecepitNo", "1005,5");
    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1010");  // from the top, not below 1005
    type(f, "txtRecepitNo", "1005,5");
    click(f, "Next1");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1000");

    // Note 1010 is not posted, but "1010,5" is no note: the words of a note that does not exist.
    load("1010");
    lines()->append({"", "TABLETS", "PANADOL 500MG", "STRIP", "B9", "", "2", "1", "2", "1000", "3", "0", "-"});
    type(f, "txtBillDisc", "0");
    type(f, "txtCash", "0");
    type(f, "txtRecepitNo", "1010,5");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Status of GRN # : 1010,5 is posted \n You can not chage it"}));
    EXPECT_EQ(testdb::count("GRN_Detail"), 2);
}

TEST_F(SurgicalGrnReopenTest, SteppingAndTheNavigationTick) {
    QWidget* f = open();
    const QColor face = backColour(f, "Frame2");
    click(f, "LastOne");
    EXPECT_TRUE(checked(f, "ChkNavigation"));
    EXPECT_EQ(text(f, "cmdSAVE"), "Update");
    EXPECT_EQ(backColour(f, "Frame2"), QColor(255, 255, 192));
    EXPECT_EQ(text(f, "txtRecepitNo"), "1010");
    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1005");
    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1000");
    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "-1");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    click(f, "Next1");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1000");
    click(f, "Next1");
    click(f, "Next1");
    click(f, "Next1");
    EXPECT_EQ(text(f, "txtRecepitNo"), "0");
    tick(f, "ChkNavigation", false);
    EXPECT_EQ(text(f, "cmdSAVE"), "Save");
    EXPECT_EQ(backColour(f, "Frame2"), face);
    EXPECT_EQ(text(f, "txtRecepitNo"), "1011");
}

TEST_F(SurgicalGrnReopenTest, OnlyAPowerUserReplacesANoteAndOthersAreToldWhy) {
    struct Case {
        const char* what;
        const char* number;
        QString message;
    } const cases[] = {
        {"not posted", "1010", "You are not authorized\nPlease contact to your administrator"},
        {"posted", "1005", "Status of GRN # : 1005 is posted \n You can not chage it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* f = open();
        load(c.number);
        lines()->append({"", "TABLETS", "PANADOL 500MG", "STRIP", "B9", "", "2", "1", "2", "1000", "3", "0", "-"});
        type(f, "txtBillDisc", "0");
        type(f, "txtCash", "0");
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(testdb::count("GRN_Detail"), 2);
        EXPECT_EQ(testdb::count("del_grn_dmd_master"), 0);
        form.reset();
    }
    // An empty number.
    QWidget* f = open();
    load("1000");
    type(f, "txtRecepitNo", "");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Can not Update"}));
}

TEST_F(SurgicalGrnReopenTest, APowerUsersUpdateArchivesTheFormerNoteAndMovesTheStockByTheDifference) {
    core::session().IsPwrUser = 1;
    QWidget* f = open();
    load("1000");
    // Panadol 8 -> 5, Calpol removed, Brufen 3 added.
    lines()->replace(1, {"", "TABLETS", "PANADOL 500MG", "STRIP", "B1", "2027-01-31", "2", "5", "10", "1000", "3",
                         "0", "ok"});
    lines()->remove(2);
    lines()->append({"", "TABLETS", "BRUFEN 400MG", "STRIP", "B3", "", "3.5", "3", "10.5", "1002", "3", "0", "-"});
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"         Record is saved"}));
    EXPECT_EQ(row("SELECT GROUP_CONCAT(CONCAT_WS(',',SrNo,ItemDesc,ItemQty) ORDER BY SrNo SEPARATOR '|') FROM "
                  "GRN_Detail WHERE GRN_MainID=1000"),
              "1,PANADOL 500MG,5|2,BRUFEN 400MG,3");
    EXPECT_EQ(testdb::count("grn_master", "RecptNo=1000"), 1);
    EXPECT_EQ(stock(1000), "17");  // 20 - 8 + 5
    EXPECT_EQ(stock(1001), "-4");  // 0 - 4
    EXPECT_EQ(stock(1002), "53");
    EXPECT_EQ(row("SELECT CONCAT_WS('|',AutoDelID,RecptNo,Supplier,CASH,Entery_By,"
                  "DATE_FORMAT(Entery_Date,'%Y-%m-%d %H:%i:%s')) FROM del_grn_dmd_master"),
              QString("0|1000|MEDI TRADERS|300|%1|%2").arg(kUser, kStamp));
    EXPECT_EQ(row("SELECT GROUP_CONCAT(CONCAT_WS(',',DelMainID,GRN_MainID,SrNo,ItemDesc,ItemQty) ORDER BY SrNo "
                  "SEPARATOR '|') FROM del_grn_dmnd_detail"),
              "0,1000,1,PANADOL 500MG,8|0,1000,2,CALPOL SYRUP,4");
    EXPECT_EQ(text(f, "cmdSAVE"), "Update");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1000");

    // A second update unchanged: a second copy holding the first update's result, no stock moved.
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(testdb::count("del_grn_dmnd_detail", "DelMainID=1"), 2);
    EXPECT_EQ(row("SELECT ItemQty FROM del_grn_dmnd_detail WHERE DelMainID=1 AND SrNo=1"), "5");
    EXPECT_EQ(stock(1000), "17");
    EXPECT_EQ(stock(1002), "53");
}

TEST_F(SurgicalGrnReopenTest, AFailedReplacementKeepsTheNoteAndAFailedArchiveReplacesNothing) {
    core::session().IsPwrUser = 1;
    QWidget* f = open();
    load("1000");
    lines()->replace(1, {"", "TABLETS", "PANADOL 500MG", "STRIP", "B1", "", "2", "1", "2", "1000", "3", "0", "ok"});
    {
        FailingWrites failing("GRN_Detail");
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_TRUE(ui::script::texts().value(0).contains("injected failure"));
    }
    EXPECT_EQ(row("SELECT GROUP_CONCAT(ItemQty ORDER BY SrNo) FROM GRN_Detail WHERE GRN_MainID=1000"), "8,4");
    EXPECT_EQ(testdb::count("grn_master", "RecptNo=1000"), 1);
    EXPECT_EQ(stock(1000), "20");
    EXPECT_EQ(testdb::count("del_grn_dmd_master"), 1);  // the copy stays

    {
        FailingWrites failing("del_grn_dmnd_detail");
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_TRUE(ui::script::texts().value(0).contains("injected failure"));
    }
    EXPECT_EQ(testdb::count("del_grn_dmd_master"), 1);
    EXPECT_EQ(row("SELECT GROUP_CONCAT(ItemQty ORDER BY SrNo) FROM GRN_Detail WHERE GRN_MainID=1000"), "8,4");
    EXPECT_EQ(stock(1000), "20");
}

}  // namespace
