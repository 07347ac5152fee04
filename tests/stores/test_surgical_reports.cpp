// The surgical store's reports over its item master and documents, against the real server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <memory>

#include "platform/report/Page.h"
#include "platform/report/Viewer.h"
#include "platform/ui/MsgBox.h"
#include "core/startup/Globals.h"
#include "masters/ReportControl.h"
#include "platform/data/Data.h"
#include "platform/runtime/Dates.h"
#include "stores/surgical/CurrentStockReport.h"
#include "stores/surgical/reports/DeptTransReport.h"
#include "stores/surgical/reports/ItemLedger.h"
#include "stores/surgical/reports/VoucherReport.h"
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

QStringList named(QWidget* f, const QString& name) { return placedTexts(f, "CRViewer1", name); }

class SurgicalReportTest : public SurgicalStoreTest {
protected:
    void SetUp() override {
        SurgicalStoreTest::SetUp();
        testdb::truncate({"grn_master", "trancation_master", "item_ledger"});
    }

public:
    struct Line {
        const char* desc;
        int code;
        double qty;
    };
    // A goods received note with its lines (date null: none).
    static void storeNote(int no, const QVariant& date, std::initializer_list<Line> lines) {
        sideExec("INSERT INTO grn_master (RecptNo, Rdate, Supplier) VALUES (?,?,?)", {no, date, kSupplier});
        int sr = 0;
        for (const Line& l : lines)
            sideExec("INSERT INTO GRN_Detail (GRN_MainID, SrNo, ItemDesc, ItemCode, ItemQty, RejQty) VALUES (?,?,?,?,?,1)",
                     {no, ++sr, l.desc, l.code, l.qty});
    }
    // A voucher or requisition of one direction with its lines.
    static void storeDocument(int id, const QString& date, const QString& direction, const QString& party,
                              const QString& kind, std::initializer_list<Line> lines) {
        sideExec("INSERT INTO trancation_master (Trans_ID, Trans_Date, Trans_Type, ClientName, PatSrNo, VRTypes) "
                 "VALUES (?,?,?,?,?,?)",
                 {id, date, direction, party, QString::number(id), kind});
        int sr = 0;
        for (const Line& l : lines)
            sideExec("INSERT INTO trancation_detail (MainTrans_ID, SrNo, Descrption, ItemCode, Qty, Amount) "
                     "VALUES (?,?,?,?,?,?)",
                     {id, ++sr, l.desc, l.code, l.qty, l.qty * 2});
    }
    static QString day(const char* iso) {
        return QDate::fromString(iso, Qt::ISODate).toString(rt::workstationDateFormat());
    }
};

// A column of the rows a document was handed, in their order.
QStringList column(const report::Document* d, const char* name) {
    QStringList out;
    if (!d) return out;
    const int c = d->data().indexOf(name);
    for (int r = 0; r < d->data().size(); ++r) out << d->data().value(r, c).toString();
    return out;
}

TEST_F(SurgicalReportTest, CurrentStockListsEveryRowOfTheItemMasterWithStockInHand) {
    auto form = std::make_unique<CurrentStockReport>();
    form->show();
    QWidget* f = form.get();
    EXPECT_EQ(text(f, "cmdSAVE"), "Show Report");
    EXPECT_EQ(f->findChild<QWidget*>("cmdExit"), nullptr);
    // An empty table: an empty report under its title.
    click(f, "cmdSAVE");
    EXPECT_EQ(f->windowTitle(), "Surgical Store - Current Stock Report");
    EXPECT_TRUE(named(f, "Name").isEmpty());
    EXPECT_TRUE(ui::script::texts().isEmpty());

    loadMasters();
    // Another inventory item sharing the table, without the medicines' columns.
    sideExec("INSERT INTO items (itmID, ItemName) VALUES (5, 'Steel Tray')");
    click(f, "cmdSAVE");
    QStringList lines;
    const QStringList names = named(f, "Name"), inHand = named(f, "InHand");
    ASSERT_EQ(names.size(), inHand.size());
    for (int i = 0; i < names.size(); ++i) lines << names[i] + "=" + inHand[i];
    lines.sort();
    EXPECT_EQ(lines, QStringList({"Brufen 400mg=50", "Calpol Syrup=10", "Panadol 500mg=120", "Printer paper=0", "Steel Tray=0"}));
    EXPECT_EQ(f->findChild<report::ReportViewer*>("CRViewer1")->zoom(), 110);
}

// Panadol (opening stock 100): receipts, and voucher and requisition lines of both directions.
void storeLedgerLines() {
    SurgicalReportTest::storeNote(1, "2026-01-02 10:00", {{"PANADOL 500MG", 1000, 10}, {"BRUFEN 400MG", 1002, 99}});
    SurgicalReportTest::storeNote(2, QVariant(), {{"PANADOL 500MG", 1000, 7}});  // no date
    SurgicalReportTest::storeDocument(20, "2026-01-03 09:00", "Out", kClient, "Voucher", {{"PANADOL 500MG", 1000, 30}});
    SurgicalReportTest::storeDocument(21, "2026-01-04 09:00", "In", kClient, "Voucher", {{"PANADOL 500MG", 1000, 5}});
    // Another letter case of "In" takes from stock.
    SurgicalReportTest::storeDocument(22, "2026-01-05 09:00", "IN", kClient2, "Requisition", {{"PANADOL 500MG", 1000, 2}});
    SurgicalReportTest::storeDocument(23, "2026-01-06 09:00", "Out", kClient2, "Voucher",
                                      {{"PANADOL 500MG", 1000, 1}, {"PANADOL 500MG", 1000, 4}});
}

QStringList ledger(const QString& code, int session = 5) {
    QStringList out;
    data::Recordset rs = core::MainConn.Query(
        "SELECT SrNo, EDate, InvNo, Etype, Qty, DbCr, UOM, OpBalance, Balance, ItmType, ItmDesc FROM item_ledger "
        "WHERE SessionID=? AND ItmID=? ORDER BY SrNo",
        {session, code});
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList v;
        for (int i = 0; i < 9; ++i) v << rs.Fields(i).toString();
        out << v.join(' ').simplified();
    }
    return out;
}

QWidget* openLedger(std::unique_ptr<ItemLedger>& form, const char* type, const char* name) {
    form = std::make_unique<ItemLedger>();
    form->show();
    QWidget* f = form.get();
    pick(f, "CmbItemType", type);
    pick(f, "CmbDescption", name);
    return f;
}

TEST_F(SurgicalReportTest, LedgerNumbersTheLinesOldestFirstWithTheBalanceFromTheOpeningStock) {
    loadMasters();
    storeLedgerLines();
    std::unique_ptr<ItemLedger> form;
    QWidget* f = openLedger(form, "TABLETS", "PANADOL 500MG");
    EXPECT_EQ(f->windowTitle(), "Surgical Item Ledger");
    EXPECT_EQ(text(f, "cmdSAVE"), "Show Ledger");
    EXPECT_EQ(text(f, "txtitmcode"), "1000");
    click(f, "cmdSAVE");
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("|").toStdString();
    const QStringList expected = {
        "1 2 GRN 7 P STRIP 100 107",  // no date: listed first
        "2 2026-01-02 10:00:00 1 GRN 10 P STRIP 100 117",
        "3 2026-01-03 09:00:00 20 Voucher 30 M STRIP 100 87",
        "4 2026-01-04 09:00:00 21 Voucher 5 P STRIP 100 92",
        "5 2026-01-05 09:00:00 22 Requisition 2 M STRIP 100 90",
        "6 2026-01-06 09:00:00 23 Voucher 1 M STRIP 100 89",
        "7 2026-01-06 09:00:00 23 Voucher 4 M STRIP 100 85",
    };
    EXPECT_EQ(ledger("1000"), expected);
    EXPECT_EQ(testdb::scalar("SELECT COUNT(DISTINCT concat(ItmType, '/', ItmDesc)) FROM item_ledger").toInt(), 1);
    EXPECT_EQ(testdb::scalar("SELECT ItmDesc FROM item_ledger LIMIT 1").toString(), "PANADOL 500MG");
    EXPECT_EQ(named(f, "fldBalance"), QStringList({"107", "117", "87", "92", "90", "89", "85"}));
    EXPECT_EQ(named(f, "fldSrNo").size(), 7);
    EXPECT_EQ(f->findChild<report::ReportViewer*>("CRViewer1")->zoom(), 110);

    // Rows of another item of the session and of another session stay; a second build replaces the first.
    sideExec("INSERT INTO item_ledger (ItmID, SessionID, Qty) VALUES ('1000', 9, 1), ('1001', 5, 1)");
    storeDocument(24, "2026-01-07 09:00", "Out", kClient, "Voucher", {{"PANADOL 500MG", 1000, 100}});
    click(f, "cmdSAVE");
    const QStringList again = ledger("1000");
    ASSERT_EQ(again.size(), 8);
    EXPECT_EQ(again.back(), "8 2026-01-07 09:00:00 24 Voucher 100 M STRIP 100 -15");  // below 0
    EXPECT_EQ(testdb::count("item_ledger", "SessionID=9 OR ItmID='1001'"), 2);

    // A failure while numbering leaves the former rows of the build.
    {
        FailingWrites fail("item_ledger", FailingWrites::Update);
        storeDocument(25, "2026-01-08 09:00", "Out", kClient, "Voucher", {{"PANADOL 500MG", 1000, 1}});
        click(f, "cmdSAVE");
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts().front().contains("injected failure"));
    EXPECT_EQ(ledger("1000"), again);
}

TEST_F(SurgicalReportTest, LedgerOfNoItemOrAnItemWithoutLinesIsEmptyAndAnEmptyOpeningStockStartsAt0) {
    loadMasters();
    storeLedgerLines();
    sideExec("UPDATE items SET Item_OpStock = NULL WHERE Item_Code = 1002");
    std::unique_ptr<ItemLedger> form;
    QWidget* f = openLedger(form, "TABLETS", "BRUFEN 400MG");
    click(f, "cmdSAVE");
    EXPECT_EQ(ledger("1002"), QStringList({"1 2026-01-02 10:00:00 1 GRN 99 P STRIP 0 99"}));

    // An item without lines, and no item at all.
    f = openLedger(form, "SYRUPS", "CALPOL SYRUP");
    click(f, "cmdSAVE");
    EXPECT_TRUE(ledger("1001").isEmpty());
    EXPECT_TRUE(named(f, "fldSrNo").isEmpty());
    type(f, "CmbDescption", "NO SUCH MEDICINE");
    EXPECT_EQ(text(f, "txtitmcode"), "");
    click(f, "cmdSAVE");
    EXPECT_TRUE(named(f, "fldSrNo").isEmpty());
    EXPECT_EQ(testdb::count("item_ledger", "ItmID=''"), 0);
    EXPECT_TRUE(ui::script::texts().isEmpty());

    // A code typed that is no code is refused naming the box, never the ledger of its leading digits.
    type(f, "txtitmcode", "1002abc");
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList{"Code must be a whole number: \"1002abc\" is not one."});
    EXPECT_EQ(testdb::count("item_ledger", "ItmID='1002abc'"), 0);
}

// Vouchers 3000 (two lines) and 3001 on 1 March, requisition 3002 on the 2nd, voucher 3003 of a party
// with an apostrophe on the 3rd.
void storeVouchers() {
    SurgicalReportTest::storeDocument(3000, "2026-03-01 08:00", "Out", kClient, "Voucher",
                                      {{"Panadol 500mg", 1000, 5}, {"BRUFEN 400MG", 1002, 2}});
    SurgicalReportTest::storeDocument(3001, "2026-03-01 23:30", "In", kClient2, "Voucher", {{"PANADOL 500MG", 1000, 1}});
    SurgicalReportTest::storeDocument(3002, "2026-03-02 10:00", "Out", kClient, "Requisition", {{"CALPOL SYRUP", 1001, 3}});
    SurgicalReportTest::storeDocument(3003, "2026-03-03 12:00", "Out", "O'Brien Ward", "Voucher", {{"PANADOL 500MG", 1000, 4}});
    sideExec("INSERT INTO Supplier (Sname, Stype) VALUES ('O''Brien Ward', 'Client')");
}

TEST_F(SurgicalReportTest, VoucherReportSelectsTheKindPeriodAndTheChosenMedicineOrParty) {
    loadMasters();
    storeVouchers();
    auto form = std::make_unique<VoucherReport>();
    form->show();
    QWidget* f = form.get();
    EXPECT_EQ(f->windowTitle(), "Vouchers / Requistion Reports");
    EXPECT_TRUE(checked(f, "Voucher"));
    for (const char* o : {"OptDatewise", "OptItem", "OptDeptWise"}) EXPECT_FALSE(checked(f, o)) << o;
    struct Case {
        const char* what;
        const char* kind;
        const char* option;  // "" leaves none chosen
        const char* pick;    // "" picks nothing
        const char *from, *to;
        QStringList lines;   // Trans_ID/Descrption
        const char* titleEnd;
    } const cases[] = {
        {"as opened, one day late lines included", "Voucher", "", "", "2026-03-01", "2026-03-01",
         {"3000/Panadol 500mg", "3000/BRUFEN 400MG", "3001/PANADOL 500MG"}, ""},
        {"requisitions by date", "Requisition", "OptDatewise", "", "2026-03-01", "2026-03-03", {"3002/CALPOL SYRUP"}, ""},
        {"one medicine, any letter case", "Voucher", "OptItem", "PANADOL 500MG", "2026-03-01", "2026-03-03",
         {"3000/Panadol 500mg", "3001/PANADOL 500MG", "3003/PANADOL 500MG"}, " Item - > PANADOL 500MG"},
        {"a party with an apostrophe", "Voucher", "OptDeptWise", "O'BRIEN WARD", "2026-03-01", "2026-03-03",
         {"3003/PANADOL 500MG"}, " Client - > O'BRIEN WARD"},
        {"medicine not picked", "Voucher", "OptItem", "", "2026-03-01", "2026-03-03", {}, " Item - > "},
        {"period after the lines", "Voucher", "OptDatewise", "", "2026-03-04", "2026-03-09", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(f, c.kind == QString("Voucher") ? "Voucher" : "Requisition");
        if (*c.option) click(f, c.option);
        if (*c.pick) pick(f, "CmbDescption", c.pick);
        type(f, "FromDate", c.from);
        type(f, "ToDate", c.to);
        click(f, "AMButton1");
        QStringList lines;
        const QStringList ids = column(form->shownReport(), "Trans_ID"), desc = column(form->shownReport(), "Descrption");
        for (int i = 0; i < ids.size(); ++i) lines << ids[i] + "/" + desc[i];
        EXPECT_EQ(lines, c.lines);
        ASSERT_NE(form->shownReport(), nullptr);
        EXPECT_EQ(form->shownReport()->title(), "Surgical " + QString(c.kind) + " report from " + day(c.from) + " to " +
                                                    day(c.to) + c.titleEnd);
        EXPECT_EQ(f->findChild<report::ReportViewer*>("CRViewer")->zoom(), 94);
    }
    EXPECT_TRUE(ui::script::texts().isEmpty());

    // The label and the list follow the option.
    click(f, "OptDeptWise");
    EXPECT_EQ(text(f, "LblIS"), "Dept Name");
    EXPECT_TRUE(items(f, "CmbDescption").contains(QString(kSupplier).toUpper()));
    EXPECT_FALSE(items(f, "CmbDescption").contains(QString(kPanadol).toUpper()));
    click(f, "OptItem");
    EXPECT_EQ(text(f, "LblIS"), "Item Name");
    EXPECT_TRUE(items(f, "CmbDescption").contains(QString(kPanadol).toUpper()));
    click(f, "OptDatewise");
    EXPECT_EQ(text(f, "LblIS"), "Item Name");
    EXPECT_TRUE(items(f, "CmbDescption").isEmpty());

    // Neither kind chosen.
    const report::Document* before = form->shownReport();
    for (const char* k : {"Voucher", "Requisition"}) {
        auto* o = f->findChild<QAbstractButton*>(k);
        o->setAutoExclusive(false);
        o->setChecked(false);
    }
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Plz select Transcation type"}));
    EXPECT_EQ(form->shownReport(), before);
}

TEST_F(SurgicalReportTest, DeptReportRunsTheControlWithTheSelectionOfTheChosenOptionAndDirection) {
    loadMasters();
    storeVouchers();
    storeDocument(3004, "2026-03-02 00:00", "In", kClient, "Voucher", {{"BRUFEN 400MG", 1002, 6}});
    auto form = std::make_unique<DeptTransReport>();
    form->show();
    QWidget* f = form.get();
    EXPECT_EQ(f->windowTitle(), "Dept's Reports");
    EXPECT_EQ(items(f, "CmbTransType"), QStringList({"In", "Out", "All"}));
    EXPECT_EQ(text(f, "CmbTransType"), "All");
    masters::ReportControl* control = form->reportControl();
    EXPECT_EQ(control->objectName(), "TrasnRpt");
    type(f, "FromDate", "2026-03-01");
    type(f, "ToDate", "2026-03-02");
    // No option yet: nothing happens.
    click(f, "AMButton1");
    EXPECT_EQ(control->previewWindow(), nullptr);
    EXPECT_TRUE(ui::script::texts().isEmpty());

    const QString period = "From " + day("2026-03-01") + " to " + day("2026-03-02");
    struct Case {
        const char* what;
        const char* option;
        const char* dept;  // "" picks none
        const char* item;
        const char* direction;
        QStringList lines;  // shown medicine lines
        QString title;
    } const cases[] = {
        {"date wise, both directions, to the second day's midnight", "OptDatewise", "SURGICAL WARD", "", "All",
         {"Panadol 500mg", "BRUFEN 400MG", "BRUFEN 400MG"}, period},
        {"date wise, in", "OptDatewise", "SURGICAL WARD", "", "In", {"BRUFEN 400MG"}, period},
        {"date wise, out", "OptDatewise", "SURGICAL WARD", "", "Out", {"Panadol 500mg", "BRUFEN 400MG"}, period},
        {"item wise", "OptItem", "SURGICAL WARD", "PANADOL 500MG", "All", {"Panadol 500mg"}, period + " of PANADOL 500MG"},
        {"no party picked", "OptDatewise", "", "", "All", {}, period},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(f, c.option);
        auto* dept = f->findChild<QComboBox*>("cmbDept");
        if (*c.dept) pick(f, "cmbDept", c.dept);
        else dept->setCurrentIndex(-1);
        if (*c.item) pick(f, "CmbDescption", c.item);
        pick(f, "CmbTransType", c.direction);
        click(f, "AMButton1");
        ASSERT_NE(control->previewWindow(), nullptr);
        EXPECT_EQ(control->previewWindow()->windowTitle(), c.title);
        EXPECT_TRUE(control->previewWindow()->isMaximized());
        EXPECT_TRUE(control->Connect.isEmpty());  // the program's own connection
        QStringList sel;
        for (const report::Condition& k : control->Selection)
            sel << k.field + "=" + (k.value.typeId() == QMetaType::QDateTime ? k.value.toDateTime().toString(Qt::ISODate)
                                                                            : k.value.toString());
        QStringList want = {"ClientName=" + QString(c.dept), "Trans_Date=2026-03-01T00:00:00",
                            "Trans_Date=2026-03-02T00:00:00"};
        if (*c.item) want << "Descrption=" + QString(c.item);
        want << "VRTypes=Voucher";
        if (QString(c.direction) != "All") want << "Trans_Type=" + QString(c.direction);
        EXPECT_EQ(sel, want);
        EXPECT_EQ(placedTexts(control->previewWindow()->viewer()->pages(), "fldDescrption"), c.lines);
        control->previewWindow()->close();
    }
    EXPECT_TRUE(ui::script::texts().isEmpty());
    // Back to date wise: the item list is emptied.
    click(f, "OptDatewise");
    EXPECT_TRUE(items(f, "CmbDescption").isEmpty());
}

}  // namespace
