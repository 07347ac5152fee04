// The departments' medicine demands: lines entered, taken back, put back and removed; the demand
// saved whole, shown again with "<" and ">", and redated, against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <memory>

#include "platform/ui/MsgBox.h"
#include "stores/surgical/DemandEntry.h"
#include "stores/surgical/MedicineMaster.h"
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

const QString kSaveQ = "         Are You sure to save  record";
const QString kSaved = "         Record is saved";

QString row(const QString& sql, const QVariantList& params = {}) { return testdb::scalar(sql, params).toString(); }

class SurgicalDemandTest : public SurgicalStoreTest {
protected:
    void SetUp() override {
        SurgicalStoreTest::SetUp();
        testdb::truncate({"demandmaster", "demanddetail"});
        loadMasters();
    }
    void TearDown() override {
        form.reset();
        SurgicalStoreTest::TearDown();
    }
    QWidget* open() {
        form = std::make_unique<DemandEntry>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form.get();
    }
    // A line as the storekeeper enters it: type, medicine, required quantity, balance, Enter.
    void addLine(const QString& type, const QString& medicine, const QString& required, const QString& balance) {
        QWidget* f = form.get();
        pick(f, "CmbItemType", type);
        pick(f, "CmbDescption", medicine);
        type_(f, "txtDemandQty", required);
        type_(f, "txtQty", balance);
        pressEnter(f, "txtQty");
    }
    static void type_(QWidget* f, const char* name, const QString& text) { ui::drive::type(f, name, text); }
    int state(const char* what) { return ui::drive::state(form.get(), "Srg_Demand", what).toInt(); }
    QStringList gridRow(int r) { return rowTexts(form.get(), "FGrid", r); }
    void header(const QString& dept = "SURGICAL WARD", const QString& serial = "501") {
        pick(form.get(), "cmbSupplier", dept);
        type_(form.get(), "txtSrNo", serial);
    }
    void save(int answer = ui::vbYes) {
        ui::script::answer(answer);
        click(form.get(), "cmdSAVE");
    }
    // A stored demand of one line, written as another workstation would.
    static void storeDemand(int dno, double serial, const QString& from, const QString& date) {
        sideExec("INSERT INTO demandmaster (Dno,Frm,Bill_Amount,Discount,Net_Amount,Cash,Credit,Cmnents,Entery_By,"
                 "Entery_Date,dSrNo) VALUES (?,?,40,0,40,0,40,'stored','admin',?,?)",
                 {dno, from, date, serial});
        sideExec("INSERT INTO demanddetail (D_MainID,SrNo,ItemType,ItemDesc,ItemUnit,ItemRate,ItemQty,Amount,ItemCode,"
                 "Stock,DmndQty) VALUES (?,1,'TABLETS','PANADOL 500MG','STRIP',2,20,40,1000,120,25)",
                 {dno});
    }
    std::unique_ptr<DemandEntry> form;
};

TEST_F(SurgicalDemandTest, TheFirstDemandIsOneThenTheLargestPlusOne) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Demand");
    EXPECT_EQ(text(f, "txtRecepitNo"), "1");
    EXPECT_EQ(text(f, "txtDate"), kStamp);
    EXPECT_EQ(items(f, "cmbSupplier"), QStringList({"SURGICAL WARD", "EYE WARD"}));
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(cell(f, "FGrid", 0, 5), "Bal to Pur");
    EXPECT_EQ(grid(f, "FGrid")->ColWidth(4), 0);
    form.reset();
    storeDemand(7, 70, "EYE WARD", "2026-03-01 10:00:00");
    f = open();
    EXPECT_EQ(text(f, "txtRecepitNo"), "8");
}

TEST_F(SurgicalDemandTest, ALineNeedsAUnitARateAndNumbersAndAMedicineOnlyOnce) {
    sideExec("INSERT INTO items (Item_Code, Item_Name, Item_Type, Item_Unit, Item_OpStock, Item_CurStock) VALUES "
             "(1010,'Unpriced','TABLETS','STRIP',5,0)");
    QWidget* f = open();
    addLine("TABLETS", "PANADOL 500MG", "25", "20");
    addLine("TABLETS", "BRUFEN 400MG", "5", "4");
    ASSERT_EQ(state("LineCount"), 2);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(f, "CmbItemType"));
    struct Case {
        const char* what;
        const char* medicine;
        const char* required;
        const char* balance;
        const char* message;
    } const cases[] = {
        {"no balance", "CALPOL SYRUP", "5", "", "Invalid Entery"},
        {"letters in balance", "CALPOL SYRUP", "5", "ten", "Invalid Entery"},
        {"no rate", "UNPRICED", "1", "1", "Invalid Entery"},
        {"in the first line", "PANADOL 500MG", "1", "1", "Duplicate Entery Found"},
        {"in the second line", "BRUFEN 400MG", "1", "1", "Duplicate Entery Found"},
        {"in a line, with no required quantity", "BRUFEN 400MG", "", "1", "Duplicate Entery Found"},
        // No check of the line covers the required quantity: it is refused naming its box.
        {"letters in required", "CALPOL SYRUP", "many", "3", "Qty Required must be a number: \"many\" is not one."},
        {"no required quantity", "CALPOL SYRUP", "", "3", "Qty Required must be a number; it is empty."},
        {"required 1,5", "CALPOL SYRUP", "1,5", "3", "Qty Required must be a number: \"1,5\" is not one."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        const bool syrup = QString(c.medicine) == "CALPOL SYRUP";
        addLine(syrup ? "SYRUPS" : "TABLETS", c.medicine, c.required, c.balance);
        EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
        const bool named = QString(c.message).startsWith("Qty Required");
        EXPECT_EQ(ui::script::shown().back().icon(), named ? ui::vbInformation : ui::vbCritical);
        EXPECT_EQ(ui::script::shown().back().title, "Velkor");
        if (named) EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(f, "txtDemandQty"));
        EXPECT_EQ(state("LineCount"), 2);
    }
    // The line's cells: the rate is the purchase price, the stock in hand current plus opening.
    EXPECT_EQ(gridRow(1), QStringList({"1", "TABLETS", "PANADOL 500MG", "STRIP", "2", "20", "40", "1000", "120", "25"}));
    EXPECT_EQ(text(f, "txtTotalAmount"), "52");
}

TEST_F(SurgicalDemandTest, ALineTakenBackKeepsItsStoredFiguresAndGoesBackOrIsRemoved) {
    QWidget* f = open();
    addLine("TABLETS", "PANADOL 500MG", "25", "20");
    addLine("TABLETS", "BRUFEN 400MG", "5", "4");
    addLine("SYRUPS", "CALPOL SYRUP", "2", "1");
    const QStringList second = gridRow(2);
    EXPECT_EQ(text(f, "txtTotalAmount"), "132");

    click(f, "CmdDeleteRow");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Row Firstly"}));

    // The medicine's stock moves meanwhile; the line keeps the stock it was entered with.
    sideExec("UPDATE items SET Item_CurStock = 999 WHERE Item_Code = 1002");
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(state("EditPending"), 1);
    EXPECT_EQ(text(f, "CmbDescption"), "BRUFEN 400MG");
    EXPECT_EQ(text(f, "txtStock"), "50");
    EXPECT_EQ(text(f, "txtDemandQty"), "5");
    EXPECT_EQ(text(f, "txtQty"), "4");
    EXPECT_EQ(gridRow(2), QStringList({"2", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(text(f, "txtTotalAmount"), "120");
    // A second line cannot be taken back meanwhile.
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(text(f, "CmbDescption"), "BRUFEN 400MG");

    // Back unchanged, with its own medicine: the same row, number and total.
    pressEnter(f, "txtQty");
    EXPECT_EQ(gridRow(2), second);
    EXPECT_EQ(text(f, "txtTotalAmount"), "132");
    EXPECT_EQ(state("EditPending"), 0);

    // The middle line removed: the rest numbered 1 and 2, the total without it.
    dblClickRow(f, "FGrid", 2);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(state("LineCount"), 2);
    EXPECT_EQ(cell(f, "FGrid", 1, 2), "PANADOL 500MG");
    EXPECT_EQ(cell(f, "FGrid", 2, 0), "2");
    EXPECT_EQ(cell(f, "FGrid", 2, 2), "CALPOL SYRUP");
    EXPECT_EQ(text(f, "txtTotalAmount"), "120");

    // Down to no line at all.
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    dblClickRow(f, "FGrid", 1);
    click(f, "CmdDeleteRow");
    EXPECT_EQ(state("LineCount"), 0);
    EXPECT_EQ(rows(f, "FGrid"), 1);
}

TEST_F(SurgicalDemandTest, ASaveIsRefusedUntilTheDemandIsCompleteAndWritesNothing) {
    storeDemand(7, 70, "EYE WARD", "2026-03-01 10:00:00");
    struct Case {
        const char* what;
        std::function<void(QWidget*)> setUp;
        QString message;
        QString title;
    };
    const std::vector<Case> cases = {
        {"no department", [](QWidget* f) { ui::setListIndex(need<QComboBox>(f, "cmbSupplier"), -1); },
         "Please select Patient", "Velkor"},
        {"a line held", [](QWidget* f) { dblClickRow(f, "FGrid", 1); }, "Please select Patient", "Velkor"},
        {"no serial", [](QWidget* f) { ui::drive::type(f, "txtSrNo", ""); }, "Invalid Sr No", "Velkor"},
        {"letters in the serial", [](QWidget* f) { ui::drive::type(f, "txtSrNo", "12a"); }, "Invalid Sr No", "Velkor"},
        {"the serial of demand 7", [](QWidget* f) { ui::drive::type(f, "txtSrNo", "70"); },
         "Srno 70 is already exits in GRN No 7", "Velkor'"},
        {"a date that is none", [](QWidget* f) { ui::drive::type(f, "txtDate", "31-31-2026"); },
         "The date 31-31-2026 is not a date; please correct it", "Velkor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* f = open();
        addLine("TABLETS", "PANADOL 500MG", "25", "20");
        header();
        c.setUp(f);
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
        EXPECT_EQ(ui::script::shown().back().title, c.title);
        EXPECT_EQ(testdb::count("demandmaster"), 1);
        EXPECT_EQ(testdb::count("demanddetail"), 1);
        EXPECT_EQ(state("LineCount"), 1);
        EXPECT_EQ(text(f, "txtComments"), "-");
        EXPECT_EQ(text(f, "txtBillDisc"), "0");
        form.reset();
    }
    // No lines at all.
    QWidget* f = open();
    header();
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Please select Patient"}));
}

TEST_F(SurgicalDemandTest, ASavedDemandHoldsItsHeaderAndLinesAndTheFormTakesTheNextNumber) {
    QWidget* f = open();
    addLine("TABLETS", "PANADOL 500MG", "25", "20");
    addLine("SYRUPS", "CALPOL SYRUP", "3", "2");
    header("EYE WARD", "501");
    ui::drive::type(f, "txtComments", "for O'Brien's ward");
    save(ui::vbNo);
    EXPECT_EQ(testdb::count("demandmaster"), 0);
    ui::script::clear();
    save();
    EXPECT_EQ(ui::script::texts(), QStringList({kSaveQ, kSaved}));
    EXPECT_EQ(row("SELECT CONCAT_WS('|',Dno,Frm,Bill_Amount,Discount,Net_Amount,Cash,Credit,Cmnents,Entery_By,"
                  "DATE_FORMAT(Entery_Date,'%Y-%m-%d %H:%i:%s'),dSrNo) FROM demandmaster"),
              QString("1|EYE WARD|200|0|200|0|200|for O'Brien's ward|%1|%2|501").arg(kUser, kStamp));
    EXPECT_EQ(row("SELECT GROUP_CONCAT(CONCAT_WS(',',D_MainID,SrNo,ItemType,ItemDesc,ItemUnit,ItemRate,ItemQty,Amount,"
                  "ItemCode,Stock,DmndQty,PurcQty) ORDER BY SrNo SEPARATOR '|') FROM demanddetail"),
              "1,1,TABLETS,PANADOL 500MG,STRIP,2,20,40,1000,120,25,0|1,2,SYRUPS,CALPOL SYRUP,BOTTLE,80,2,160,1001,10,3,0");
    EXPECT_EQ(text(f, "txtRecepitNo"), "2");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtSrNo"), "");

    // Empty comments are stored as "-".
    addLine("TABLETS", "BRUFEN 400MG", "1", "1");
    header("EYE WARD", "502");
    save();
    EXPECT_EQ(row("SELECT Cmnents FROM demandmaster WHERE Dno=2"), "-");

    // A medicine renamed afterwards keeps its old name on the demand lines.
    MedicineMaster medicine;
    medicine.show();
    ui::drive::type(&medicine, "txtFndCode", "1000");
    pressEnter(&medicine, "txtFndCode");
    ui::drive::type(&medicine, "txtNewDesc", "Panadol Forte");
    click(&medicine, "AMButton1");
    EXPECT_EQ(row("SELECT ItemDesc FROM demanddetail WHERE D_MainID=1 AND SrNo=1"), "PANADOL 500MG");
}

TEST_F(SurgicalDemandTest, AFailingLineLeavesNoDemandAndANumberTakenMeanwhileMovesOn) {
    QWidget* f = open();
    addLine("TABLETS", "PANADOL 500MG", "25", "20");
    addLine("SYRUPS", "CALPOL SYRUP", "3", "2");
    header();
    {
        FailingWrites failing("demanddetail", FailingWrites::Insert, "NEW.SrNo = 2");
        ui::script::clear();
        save();
        ASSERT_EQ(ui::script::texts().size(), 2);
        EXPECT_TRUE(ui::script::texts()[1].contains("injected failure"));
    }
    EXPECT_EQ(testdb::count("demandmaster"), 0);
    EXPECT_EQ(testdb::count("demanddetail"), 0);
    EXPECT_EQ(state("LineCount"), 2);
    EXPECT_EQ(text(f, "txtRecepitNo"), "1");

    // Another workstation saves demand 1 first: this save takes the next number, without a refusal.
    storeDemand(1, 90, "EYE WARD", "2026-03-01 10:00:00");
    ui::script::clear();
    save();
    EXPECT_EQ(ui::script::texts(), QStringList({kSaveQ, kSaved}));
    EXPECT_EQ(testdb::count("demanddetail", "D_MainID=2"), 2);
    EXPECT_EQ(row("SELECT dSrNo FROM demandmaster WHERE Dno=2"), "501");
    EXPECT_EQ(row("SELECT Frm FROM demandmaster WHERE Dno=1"), "EYE WARD") << "the other's demand stays as it was";
    EXPECT_EQ(text(f, "txtRecepitNo"), "3");
}

// A shown demand under a serial no demand has was stored again as a copy under the next number.
TEST_F(SurgicalDemandTest, AShownDemandSavedUnderANewSerialStoresNothing) {
    storeDemand(7, 70, "EYE WARD", "2026-03-01 10:00:00");
    QWidget* f = open();
    click(f, "LastOne");
    ASSERT_EQ(text(f, "txtRecepitNo"), "7");
    ui::drive::type(f, "txtSrNo", "71");
    ui::script::clear();
    save();
    EXPECT_EQ(ui::script::texts(),
              QStringList({kSaveQ, "The demand shown, number 7, is already saved; press Clear to enter a new one"}));
    EXPECT_EQ(ui::script::shown().back().title, "Velkor");
    EXPECT_EQ(testdb::count("demandmaster"), 1);
    EXPECT_EQ(testdb::count("demanddetail"), 1);
    EXPECT_EQ(row("SELECT dSrNo FROM demandmaster"), "70");
    EXPECT_EQ(text(f, "txtRecepitNo"), "7");
    EXPECT_EQ(text(f, "txtSrNo"), "71");
    EXPECT_EQ(state("LineCount"), 1);

    // Past the newest no demand is shown: what the form then holds is saved as a new demand.
    click(f, "Next1");
    ASSERT_EQ(text(f, "txtRecepitNo"), "0");
    addLine("TABLETS", "BRUFEN 400MG", "1", "1");
    header("EYE WARD", "71");
    ui::script::clear();
    save();
    EXPECT_EQ(ui::script::texts(), QStringList({kSaveQ, kSaved}));
    EXPECT_EQ(row("SELECT dSrNo FROM demandmaster WHERE Dno=8"), "71");
}

TEST_F(SurgicalDemandTest, NavigationShowsSavedDemandsAndWrapsAtTheEnds) {
    storeDemand(3, 30, "EYE WARD", "2026-02-01 08:00:00");
    storeDemand(5, 50, "SURGICAL WARD", "2026-02-05 09:30:00");
    QWidget* f = open();
    addLine("TABLETS", "BRUFEN 400MG", "1", "1");  // dropped without a question

    click(f, "LastOne");
    EXPECT_TRUE(checked(f, "ChkNavigation"));
    EXPECT_EQ(text(f, "txtRecepitNo"), "5");
    EXPECT_EQ(text(f, "cmbSupplier"), "SURGICAL WARD");
    EXPECT_EQ(text(f, "txtDate"), "2026-02-05 09:30:00");
    EXPECT_EQ(text(f, "txtSrNo"), "50");
    EXPECT_EQ(text(f, "txtComments"), "stored");
    EXPECT_EQ(state("LineCount"), 1);
    EXPECT_EQ(gridRow(1), QStringList({"1", "TABLETS", "PANADOL 500MG", "STRIP", "2", "20", "40", "1000", "120", "25"}));
    // Saving it is refused by its own serial.
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Srno 50 is already exits in GRN No 5"}));

    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "3");
    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "-1");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    click(f, "LastOne");
    EXPECT_EQ(text(f, "txtRecepitNo"), "5");

    // From a new form ">" shows none, a second ">" the oldest.
    form.reset();
    f = open();
    click(f, "Next1");
    EXPECT_EQ(text(f, "txtRecepitNo"), "0");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    click(f, "Next1");
    EXPECT_EQ(text(f, "txtRecepitNo"), "3");
    EXPECT_EQ(text(f, "cmbSupplier"), "EYE WARD");
}

TEST_F(SurgicalDemandTest, Command1RedatesOnlyAShownDemandAndAnEmptiedDateBoxTakesTheServerTime) {
    storeDemand(3, 30, "EYE WARD", "2026-02-01 08:00:00");
    QWidget* f = open();
    // A cleared form: the next number has no demand; nothing changes, nothing is said.
    ui::drive::type(f, "txtDate", "2026-04-01 12:00:00");
    click(f, "Command1");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    EXPECT_EQ(row("SELECT DATE_FORMAT(Entery_Date,'%Y-%m-%d %H:%i:%s') FROM demandmaster"), "2026-02-01 08:00:00");

    click(f, "LastOne");
    ui::drive::type(f, "txtDate", "2026-04-02 07:45:00");
    click(f, "Command1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Updated"}));
    EXPECT_EQ(row("SELECT CONCAT_WS('|',DATE_FORMAT(Entery_Date,'%Y-%m-%d %H:%i:%s'),Frm,Bill_Amount,dSrNo,Cmnents) "
                  "FROM demandmaster"),
              "2026-04-02 07:45:00|EYE WARD|40|30|stored");

    // Leaving an emptied date box.
    const QDateTime before = testdb::scalar("SELECT NOW()").toDateTime();
    ui::drive::type(f, "txtDate", "");
    ui::drive::type(f, "txtComments", "x");
    const QDateTime shownTime = QDateTime::fromString(text(f, "txtDate"), "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(shownTime.isValid()) << text(f, "txtDate").toStdString();
    EXPECT_LE(std::abs(before.secsTo(shownTime)), 5);
}

}  // namespace
