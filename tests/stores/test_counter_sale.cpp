// The hand-written sale record (Ac_RcrdSale) and its report (Ac_Sale_Rpt with Ac_Rpt_Sale) through
// their forms against the real server: the entry checks, the grid's rows, the batch save with a second
// workstation taking the same number, stepping through saved batches, and the report's range, venue
// and title.
#include <gtest/gtest.h>

#include <QDate>

#include "core/startup/Globals.h"
#include "core/startup/Session.h"
#include "platform/report/Page.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "stores/counters/HandwrittenSaleStore.h"
#include "tests/support/BeepLog.h"
#include "tests/support/FormDriver.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/SteppingCases.h"
#include "tests/support/TestDb.h"

void register_stores_forms();
void register_reports_forms();

using namespace ui::drive;
using outdoorfx::sideExec;

namespace {

struct Voucher {
    QString venue = "HOSPITAL";
    QString number = "101";
    QString date = "2017-05-02";
    QString service = "CBC";  // 400
    QString gross;            // empty: the standard charge the service proposes
    QString discount = "50";
};

// Fills the boxes in the counter's order and presses Enter in the discount box.
void enter(QWidget* f, const Voucher& v) {
    if (!v.venue.isEmpty()) pick(f, "CmbVenu", v.venue);
    type(f, "txtVcNo", v.number);
    type(f, "DtpD", v.date);
    type(f, "CmbDetail", v.service);
    if (!v.gross.isNull()) type(f, "txtGross", v.gross);
    type(f, "txtDis", v.discount);
    pressEnter(f, "txtDis");
}

QStringList gridRows(QWidget* f) {
    QStringList out;
    for (int r = 1; r < rows(f, "FGrid"); ++r) out << rowTexts(f, "FGrid", r).join("|");
    return out;
}

QString shownDate(const char* iso) { return QDate::fromString(iso, Qt::ISODate).toString(rt::workstationDateFormat()); }

QStringList stored(const QString& where = "1=1") {
    data::Recordset rs = core::MainConn.Query(
        "select SrNO, sr, Venu, VNo, date_format(Dtd,'%Y-%m-%d %T'), Detl, Grs, Dis, NtAmnt, Eby, Nrtn, NtTtl, OrgRate "
        "from sale where " + where + " order by SrNO, sr");
    QStringList out;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < 13; ++i) cells << rs.Fields(i).toString();
        out << cells.join("|");
    }
    return out;
}

int state(QWidget* f, const char* what) { return ui::drive::state(f, "Ac_RcrdSale", what).toInt(); }

class CounterSaleTest : public outdoorfx::OutdoorTest {
protected:
    static void SetUpTestSuite() {
        register_stores_forms();
        register_reports_forms();
    }
    void SetUp() override {
        OutdoorTest::SetUp();
        testdb::truncate({"sale", "ac_vouchertypes"});
        sideExec("INSERT INTO ac_vouchertypes (atid, VDESC, Vtp, Dsable) VALUES (1,'Hospital','vnu',0),"
                 "(2,'College','vnu',0),(3,'Old Canteen','vnu',1),(4,'Journal','jv',0)");
        ui::script::enable();
        ui::script::clear();
    }
    void TearDown() override {
        ui::FormRegistry::closeAll();
        OutdoorTest::TearDown();
    }
    QWidget* open() {
        QWidget* f = ui::FormRegistry::open("Ac_RcrdSale");
        ui::script::clear();
        return f;
    }
    BeepLog beeps;
};

TEST_F(CounterSaleTest, AnEmptyTableShowsBatchZeroAndEachRefusalLeavesTheGrid) {
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Record Sale");
    EXPECT_EQ(text(f, "txtSrNo"), "0");
    EXPECT_EQ(items(f, "CmbVenu"), QStringList({"HOSPITAL", "COLLEGE"}));
    EXPECT_TRUE(items(f, "CmbDetail").contains("CBC"));
    EXPECT_FALSE(items(f, "CmbDetail").contains("OLD CHECKUP"));
    EXPECT_EQ(text(f, "txtGross"), "0");
    EXPECT_EQ(text(f, "txtDis"), "0");
    EXPECT_EQ(text(f, "txtNetAmnt"), "");
    EXPECT_EQ(text(f, "txtTtlAmnt"), "0");
    EXPECT_EQ(rowTexts(f, "FGrid", 0),
              QStringList({"Sr #", "Venu", "Voucher No", "Date", "CmbDetail", "Gross", "DisC", "Net Amnt", "RATE"}));

    struct Case {
        const char* what;
        Voucher v;
        const char* message;
    };
    const Case cases[] = {
        {"no voucher number", {.number = ""}, "Invalid Voucher No"},
        {"letters in the voucher number", {.number = "12a"}, "Invalid Voucher No"},
        {"a fraction of a voucher number", {.number = "12.5"}, "Invalid Voucher No"},
        {"a thousands separator in the voucher number", {.number = "1,200"}, "Invalid Voucher No"},
        {"letters in the gross", {.gross = "abc"}, "Invalid Amount"},
        {"a thousands separator in the gross", {.gross = "1,000"}, "Invalid Amount"},
        {"letters in the discount", {.discount = "x"}, "Invalid Amount"},
        {"the discount equal to the gross", {.discount = "400"}, "Invalid Entery"},
        {"the discount above the gross", {.discount = "450"}, "Invalid Entery"},
        {"a service typed that is no entry", {.service = "Massage"}, "Invalid Entery"},
        {"no venue", {.venue = ""}, "Invalid Entery"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::FormRegistry::closeAll();
        f = open();
        enter(f, c.v);
        EXPECT_EQ(ui::script::texts(), QStringList({c.message}));
        ASSERT_FALSE(ui::script::shown().empty());
        EXPECT_EQ(ui::script::shown().back().title, "Velkor");
        EXPECT_EQ(rows(f, "FGrid"), 1);
        EXPECT_EQ(state(f, "LineCount"), 0);
    }
    EXPECT_TRUE(beeps.requests().empty());
}

TEST_F(CounterSaleTest, RowsAreEnteredCorrectedAndRemovedWithTheTotalFollowing) {
    QWidget* f = open();
    f->resize(1300, 720);
    // The service proposes its standard charge as the gross.
    type(f, "CmbDetail", "Dental OPD");
    EXPECT_EQ(text(f, "txtGross"), "200");
    type(f, "CmbDetail", "Massage");
    EXPECT_EQ(text(f, "txtGross"), "0");

    enter(f, {});
    enter(f, {.venue = "COLLEGE", .number = "102", .date = "2017-05-03", .service = "Dental OPD", .discount = "0"});
    enter(f, {.number = "103", .service = "cbc", .gross = "350.5", .discount = "0.5"});
    const QString d2 = shownDate("2017-05-02"), d3 = shownDate("2017-05-03");
    EXPECT_EQ(gridRows(f), QStringList({"1|HOSPITAL|101|" + d2 + "|CBC|400|50|350|400",
                                        "2|COLLEGE|102|" + d3 + "|DENTAL OPD|200|0|200|200",
                                        "3|HOSPITAL|103|" + d2 + "|CBC|350.5|0.5|350|400"}));
    EXPECT_EQ(text(f, "txtTtlAmnt"), "900");
    EXPECT_EQ(beeps.requests(), (std::vector<sys::BeepRequest>(3, {350, 60})));
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
    // The boxes keep the last voucher for the next one.
    EXPECT_EQ(text(f, "txtVcNo"), "103");

    // Row 2 back into the boxes, its cells blanked but for its number and rate.
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(state(f, "EditMode"), 1);
    EXPECT_EQ(text(f, "CmbVenu"), "COLLEGE");
    EXPECT_EQ(text(f, "txtVcNo"), "102");
    EXPECT_EQ(text(f, "DtpD"), need<ui::DateBox>(f, "DtpD")->text());
    EXPECT_EQ(need<ui::DateBox>(f, "DtpD")->dateTimeValue().date(), QDate(2017, 5, 3));
    EXPECT_EQ(text(f, "CmbDetail"), "DENTAL OPD");
    EXPECT_EQ(text(f, "txtGross"), "200");
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "", "", "", "", "", "", "", "200"}));
    EXPECT_EQ(text(f, "txtTtlAmnt"), "700");
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(ui::script::texts(), QStringList({"Can not Edit Row"}));
    ui::script::clear();
    type(f, "txtDis", "20");
    pressEnter(f, "txtDis");
    EXPECT_EQ(state(f, "EditMode"), 0);
    EXPECT_EQ(gridRows(f).value(1), "2|COLLEGE|102|" + d3 + "|DENTAL OPD|200|20|180|200");
    EXPECT_EQ(text(f, "txtTtlAmnt"), "880");

    // Open again, then remove: the rows after it are numbered again.
    click(f, "AMButton2");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Row Firstly"}));
    dblClickRow(f, "FGrid", 2);
    click(f, "AMButton2");
    EXPECT_EQ(gridRows(f), QStringList({"1|HOSPITAL|101|" + d2 + "|CBC|400|50|350|400",
                                        "2|HOSPITAL|103|" + d2 + "|CBC|350.5|0.5|350|400"}));
    EXPECT_EQ(state(f, "LineCount"), 2);
    EXPECT_EQ(state(f, "EditMode"), 0);
    EXPECT_EQ(text(f, "txtTtlAmnt"), "700");

    // Six rows in sight; the seventh scrolls the grid one line.
    for (int i = 0; i < 4; ++i) enter(f, {.number = QString::number(200 + i)});
    EXPECT_EQ(grid(f, "FGrid")->TopRow(), 1);
    enter(f, {.number = "300"});
    EXPECT_EQ(state(f, "LineCount"), 7);
    EXPECT_EQ(grid(f, "FGrid")->TopRow(), 2);
}

TEST_F(CounterSaleTest, ABatchIsSavedUnderOneNumberWithItsCommentsAndTotal) {
    QWidget* f = open();
    // Nothing in the grid, or a row open: nothing is written.
    click(f, "AMButton1");
    enter(f, {});
    dblClickRow(f, "FGrid", 1);
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Nothing to Save", "Nothing to Save"}));
    pressEnter(f, "txtDis");
    ui::script::clear();

    enter(f, {.venue = "COLLEGE", .number = "102", .date = "2017-05-03", .service = "Dental OPD", .gross = "250",
              .discount = "0"});
    enter(f, {.number = "103", .service = "Consultation Fee", .discount = "0"});
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"         Record is saved"}));
    EXPECT_EQ(stored(), QStringList({"0|1|HOSPITAL|101|2017-05-02 00:00:00|CBC|400|50|350|recep|-|750|400",
                                     "0|2|COLLEGE|102|2017-05-03 00:00:00|DENTAL OPD|250|0|250|recep|-|750|200",
                                     "0|3|HOSPITAL|103|2017-05-02 00:00:00|CONSULTATION FEE|150|0|150|recep|-|750|150"}));
    EXPECT_EQ(testdb::count("sale", "Edate is null or abs(timestampdiff(second, Edate, now())) > 60"), 0);
    EXPECT_EQ(testdb::count("loginprofile", "Operations = 'Manual Vc Inserted - 0 - Amnt of 750 - -'"), 1);
    // The cleared form, with the next number.
    EXPECT_EQ(text(f, "txtSrNo"), "1");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtTtlAmnt"), "0");
    EXPECT_EQ(text(f, "txtComments"), "");

    // Comments with an apostrophe are stored as typed.
    enter(f, {.number = "7"});
    type(f, "txtComments", "Ali's book");
    click(f, "AMButton1");
    EXPECT_EQ(stored("SrNO = 1"), QStringList({"1|1|HOSPITAL|7|2017-05-02 00:00:00|CBC|400|50|350|recep|Ali's book|350|400"}));
    EXPECT_EQ(testdb::count("loginprofile", "Operations = 'Manual Vc Inserted - 1 - Amnt of 350 - Ali''s book'"), 1);
}

// Another workstation stores its batch under the number this save has just taken.
class OtherWorkstation : public stores::SaleBatchListener {
public:
    OtherWorkstation() { stores::setSaleBatchListener(this); }
    ~OtherWorkstation() override { stores::setSaleBatchListener(nullptr); }
    void batchTaken(qint64 batch) override {
        if (done_) return;
        done_ = true;
        sideExec("INSERT INTO sale (SrNO, sr, Venu, VNo, Dtd, Detl, Grs, Dis, NtAmnt, Eby, Nrtn, NtTtl, OrgRate) "
                 "VALUES (?,1,'COLLEGE',9,'2017-05-01','CBC',400,0,400,'other','theirs',400,400)",
                 {batch});
    }

private:
    bool done_ = false;
};

TEST_F(CounterSaleTest, TwoWorkstationsSavingTheSameBatchNumberStoreOneBatch) {
    QWidget* f = open();
    enter(f, {});
    enter(f, {.number = "102"});
    {
        OtherWorkstation other;
        click(f, "AMButton1");
    }
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts().first().contains("Duplicate", Qt::CaseInsensitive))
        << ui::script::texts().first().toStdString();
    EXPECT_EQ(stored(), QStringList({"0|1|COLLEGE|9|2017-05-01 00:00:00|CBC|400|0|400|other|theirs|400|400"}));
    EXPECT_EQ(testdb::count("loginprofile", "Operations like 'Manual Vc%'"), 0);
    EXPECT_EQ(state(f, "LineCount"), 2);
    EXPECT_EQ(rows(f, "FGrid"), 3);

    // The next save takes the next number.
    ui::script::clear();
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"         Record is saved"}));
    EXPECT_EQ(testdb::count("sale", "SrNO = 1 and Eby = 'recep'"), 2);
}

// The stepping rules over stored batches: each batch a row whose service names its number.
struct SaleStepping : steppingfx::SteppingForm {
    QWidget* f = nullptr;
    void seed(const std::vector<int>& keys) override {
        testdb::truncate({"sale"});
        for (int k : keys)
            sideExec("INSERT INTO sale (SrNO, sr, Venu, VNo, Dtd, Detl, Grs, Dis, NtAmnt) "
                     "VALUES (?,1,'HOSPITAL',1,'2017-05-01',?,400,0,400)",
                     {k, rowText(k)});
    }
    void start(const QString& key) override {
        ui::FormRegistry::closeAll();
        sideExec("INSERT INTO b_service (S_ID, S_Name, S_charges, SrvType, Dsable) VALUES (90,?,100,'LABORATORY',0) "
                 "ON DUPLICATE KEY UPDATE S_Name = S_Name",
                 {untouchedText()});
        f = ui::FormRegistry::open("Ac_RcrdSale");
        enter(f, {.service = untouchedText(), .discount = "0"});
        type(f, "txtSrNo", key);
    }
    void step(steppingfx::Step s) override { click(f, s == steppingfx::Step::Previous ? "AMButton3" : "AMButton4"); }
    QString keyBox() override { return text(f, "txtSrNo"); }
    // The list shows the services upper-cased.
    QString shownValue() override { return rows(f, "FGrid") > 1 ? cell(f, "FGrid", 1, 4).toLower() : QString(); }
};

TEST_F(CounterSaleTest, SavedBatchesAreSteppedThroughAndNeverSavedAgain) {
    SaleStepping stepping;
    steppingfx::checkStepping(stepping);
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();

    // A batch's rows in line order, without their rate.
    testdb::truncate({"sale"});
    sideExec("INSERT INTO sale (SrNO, sr, Venu, VNo, Dtd, Detl, Grs, Dis, NtAmnt, NtTtl) VALUES "
             "(4,2,'COLLEGE',12,'2017-05-03','CBC',400,100,300,650),(4,1,'HOSPITAL',11,'2017-05-02','CBC',400,50,350,650),"
             "(6,1,'HOSPITAL',20,'2017-05-04','CBC',400,0,400,400)");
    ui::FormRegistry::closeAll();
    QWidget* f = open();
    EXPECT_EQ(text(f, "txtSrNo"), "7");
    click(f, "AMButton3");
    click(f, "AMButton3");
    EXPECT_EQ(text(f, "txtSrNo"), "4");
    EXPECT_EQ(gridRows(f), QStringList({"1|HOSPITAL|11|" + shownDate("2017-05-02") + "|CBC|400|50|350|",
                                        "2|COLLEGE|12|" + shownDate("2017-05-03") + "|CBC|400|100|300|"}));
    EXPECT_EQ(text(f, "txtTtlAmnt"), "650");
    // A batch number that is no whole number steps as an empty box: the last number only, no batch
    // loaded (the old reading took "4,5" for batch 45 and showed batch 6).
    type(f, "txtSrNo", "4,5");
    click(f, "AMButton3");
    EXPECT_EQ(text(f, "txtSrNo"), "6");
    EXPECT_EQ(rows(f, "FGrid"), 3) << "batch 4's rows stay";
    // A shown batch is not saved again, nor opened for correction.
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"Nothing to Save"}));
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(state(f, "EditMode"), 0);
    EXPECT_EQ(testdb::count("sale"), 3);

    // A voucher entered while it is shown starts a new batch under the next number.
    ui::script::clear();
    enter(f, {.number = "30"});
    EXPECT_EQ(text(f, "txtSrNo"), "7");
    EXPECT_EQ(gridRows(f), QStringList({"1|HOSPITAL|30|" + shownDate("2017-05-02") + "|CBC|400|50|350|400"}));
    click(f, "AMButton1");
    EXPECT_EQ(ui::script::texts(), QStringList({"         Record is saved"}));
    EXPECT_EQ(stored("SrNO = 7"), QStringList({"7|1|HOSPITAL|30|2017-05-02 00:00:00|CBC|400|50|350|recep|-|350|400"}));
    EXPECT_EQ(testdb::count("sale", "SrNO = 4"), 2);
}

// ---- the report ----

QStringList reported(QWidget* r) {
    const report::Document* d = need<report::ReportViewer>(r, "CRViewer1")->reportSource();
    QStringList out;
    if (!d) return out;
    for (int i = 0; i < d->data().size(); ++i) {
        const report::Row row(&d->data(), i);
        out << QStringList{row["Venu"].toString(), row["VNo"].toString(), row["Dtd"].toDateTime().toString(Qt::ISODate)}
                   .join("|");
    }
    return out;
}

QStringList pageNamed(QWidget* r, const QString& name) {
    QStringList out;
    for (const report::Page& p : need<report::ReportViewer>(r, "CRViewer1")->pages())
        for (const report::PlacedItem& it : p.named(name)) out << it.text;
    return out;
}

TEST_F(CounterSaleTest, TheReportListsARangeOfOneVenueOrOfAllUnderItsTitle) {
    sideExec("INSERT INTO sale (SrNO, sr, Venu, VNo, Dtd, Detl, Grs, Dis, NtAmnt, Eby) VALUES "
             "(0,1,'HOSPITAL',11,'2017-05-02 00:00:00','CBC',400,50,350,'recep'),"
             "(0,2,'COLLEGE',12,'2017-05-02 00:00:00','CBC',400,0,400,'recep'),"
             "(1,1,'HOSPITAL',13,'2017-05-04 23:59:30','DENTAL OPD',200,20,180,'recep'),"
             "(1,2,'HOSPITAL',14,'2017-05-05 00:00:00','CBC',400,0,400,'recep'),"
             "(2,1,'HOSPITAL',15,?,'CBC',100,0,100,'recep')",
             {QDateTime(QDate::currentDate(), QTime(18, 0))});
    QWidget* s = open();
    click(s, "AMButton5");
    QWidget* r = ui::FormRegistry::open("Ac_Sale_Rpt");
    EXPECT_EQ(r->windowTitle(), "Voucher Report");
    EXPECT_EQ(text(r, "cmdSAVE"), "&Show Report");
    EXPECT_EQ(items(r, "CmbVenu"), QStringList({"HOSPITAL", "COLLEGE", ""}));
    // At opening both dates are today.
    click(r, "cmdSAVE");
    const QString today = QDate::currentDate().toString("dd-MMM-yyyy");
    EXPECT_EQ(reported(r), QStringList({"HOSPITAL|15|" + QDateTime(QDate::currentDate(), QTime(18, 0)).toString(Qt::ISODate)}));
    EXPECT_EQ(need<report::ReportViewer>(r, "CRViewer1")->zoom(), 100);
    EXPECT_EQ(need<report::ReportViewer>(r, "CRViewer1")->reportSource()->title(),
              " Voucher Report (Manual) From - " + today + " To " + today + " - ");

    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* venue;
        QStringList rows;
        QString title;
        QStringList totals;  // gross, discount, net
    };
    const Case cases[] = {
        {"all venues, the last day's late voucher in",
         "2017-05-02",
         "2017-05-04",
         "",
         {"COLLEGE|12|2017-05-02T00:00:00", "HOSPITAL|11|2017-05-02T00:00:00", "HOSPITAL|13|2017-05-04T23:59:30"},
         " Voucher Report (Manual) From - 02-May-2017 To 04-May-2017 - ",
         {"1,000.00", "70.00", "930.00"}},
        {"one venue",
         "2017-05-02",
         "2017-05-05",
         "HOSPITAL",
         {"HOSPITAL|11|2017-05-02T00:00:00", "HOSPITAL|13|2017-05-04T23:59:30", "HOSPITAL|14|2017-05-05T00:00:00"},
         " Voucher Report (Manual) From - 02-May-2017 To 05-May-2017 - HOSPITAL",
         {"1,000.00", "70.00", "930.00"}},
        {"the first date after the last", "2017-05-05", "2017-05-02", "", {},
         " Voucher Report (Manual) From - 05-May-2017 To 02-May-2017 - ", {"0.00", "0.00", "0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        type(r, "D1", c.from);
        type(r, "D2", c.to);
        if (*c.venue) pick(r, "CmbVenu", c.venue);
        else pick(r, "CmbVenu", "");
        click(r, "cmdSAVE");
        EXPECT_EQ(reported(r), c.rows);
        EXPECT_EQ(need<report::ReportViewer>(r, "CRViewer1")->reportSource()->title(), c.title);
        EXPECT_TRUE(pageNamed(r, "ReportTitle").contains(c.title.trimmed()) || pageNamed(r, "ReportTitle").contains(c.title))
            << pageNamed(r, "ReportTitle").join("/").toStdString();
        EXPECT_EQ(pageNamed(r, "TtlGrs") + pageNamed(r, "TtlDis") + pageNamed(r, "TtlNtAmnt"), c.totals);
    }
    EXPECT_TRUE(ui::script::texts().isEmpty()) << ui::script::texts().join("\n").toStdString();
}

}  // namespace
