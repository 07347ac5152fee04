// The gate pass: numbering over the stores and directions, the line entry, the save in one
// transaction and its refusals, stepping through saved passes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

#include "core/startup/Session.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/BeepLog.h"
#include "tests/support/FormDriver.h"
#include "tests/support/GeneralStoreFixture.h"
#include "tests/support/OutdoorFixture.h"
#include "tests/support/SteppingCases.h"
#include "tests/support/TestDb.h"

using namespace ui::drive;
using storefx::row;
using storefx::sideExec;

namespace {

class GatePassTest : public storefx::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        testdb::truncate({"str_gpmstr", "str_gpdetail"});
        storefx::loadItems();
    }
    static QWidget* open() { return storefx::open("Frm_STR_Gatepass"); }
    static int lineState(QWidget* f, const char* what) { return state(f, "GatePassLines", what).toInt(); }
    static void line(QWidget* f, const QString& item, const QString& unit, const QString& qty, const QString& status,
                     const QString& remark) {
        type(f, "cmbItems", item);
        if (!unit.isEmpty()) pick(f, "cmbUnit", unit);
        else need<QComboBox>(f, "cmbUnit")->setCurrentIndex(-1);
        type(f, "txtQty", qty);
        if (!status.isEmpty()) pick(f, "cmbStatus", status);
        else need<QComboBox>(f, "cmbStatus")->setCurrentIndex(-1);
        type(f, "txtRemark", remark);
        pressEnter(f, "txtRemark");
    }
    static void header(QWidget* f, const QString& period = "3") {
        pick(f, "CmbType", "Returnable");
        type(f, "txtMr", "Aslam Khan");
        pick(f, "CmbVenu", "WARD 3");
        pick(f, "CmbFor", "Repariing");
        type(f, "CmbTo", "City Workshop");
        type(f, "txtpriod", period);
        pick(f, "CmbPeriod", "DAYS");
    }
    // A pass of one line saved through the form in the given direction.
    static void savePass(QWidget* f, bool inward) {
        if (inward) tick(f, "Option1");
        line(f, "A4 Paper", "NOS", "2", "NEW", "");
        type(f, "txtpriod", "1");
        click(f, "cmdSAVE");
    }
};

TEST_F(GatePassTest, ASavedPassHoldsEveryValueAndTheFormClearsForTheNext) {
    BeepLog beeps;
    QWidget* f = open();
    EXPECT_EQ(f->windowTitle(), "Gatepass");
    EXPECT_EQ(text(f, "txtSrNo"), "0");
    EXPECT_EQ(text(f, "txtMainSr"), "0");
    EXPECT_TRUE(checked(f, "Option2"));
    EXPECT_FALSE(checked(f, "Option1"));
    EXPECT_EQ(items(f, "CmbType"), QStringList({"Returnable", "NON Returnable"}));
    EXPECT_EQ(items(f, "CmbFor"), QStringList({"Repariing", "Changing", "Other"}));
    EXPECT_EQ(items(f, "CmbPeriod"), QStringList({"HOURS", "DAYS", "WEEK", "MONTH", "YEAR"}));
    EXPECT_EQ(items(f, "cmbStatus"), QStringList({"NEW", "OLD"}));
    EXPECT_TRUE(items(f, "CmbVenu").contains("WARD 3"));
    EXPECT_FALSE(items(f, "CmbVenu").contains("CLOSED WARD"));
    EXPECT_EQ(items(f, "cmbUnit"), QStringList({"NOS", "BOX", "REAM"}));
    // Every store item's description in its stored case, once per store row.
    EXPECT_EQ(items(f, "cmbItems").count("A4 Paper"), 2);

    header(f);
    line(f, "A4 Paper", "REAM", "2", "NEW", "");
    EXPECT_EQ(text(f, "txtRemark"), "-");
    line(f, "Broken Monitor", "NOS", "1.5", "OLD", "for repair");
    EXPECT_EQ((std::vector<sys::BeepRequest>{{350, 60}, {350, 60}}), beeps.requests());
    EXPECT_EQ(rowTexts(f, "FGrid", 0), QStringList({"Sr #", "PARTICULARS", "UNIT", "QTY", "STATUS", "REMARKS"}));
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "Broken Monitor", "NOS", "1.5", "OLD", "for repair"}));
    click(f, "cmdSAVE");

    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "         Record is saved");
    EXPECT_EQ(ui::script::shown()[0].title, "Saved");
    EXPECT_EQ(row("select concat_ws('|',MnSr,GPSr,GPTYP,ttypr,MR,Dept,ForS,TOA,Prid,PrdYIr,Cmnts,Eby,StrTyp) from str_gpmstr"),
              "0|0|Outward Gatepass|Returnable|Aslam Khan|WARD 3|Repariing|City Workshop|3|DAYS|-|storekeeper|General Store");
    EXPECT_EQ(row("select timestampdiff(second, Edate, now()) < 60 from str_gpmstr"), "1");
    EXPECT_EQ(row("select group_concat(concat_ws('|',MainSrNo,SrNo,Particular,Unit,Qty,Stus,Remarks) order by SrNo "
                  "separator ';') from str_gpdetail"),
              "0|1|A4 Paper|REAM|2|NEW|-;0|2|Broken Monitor|NOS|1.5|OLD|for repair");
    // The cleared form shows the next numbers.
    EXPECT_EQ(text(f, "txtMainSr"), "1");
    EXPECT_EQ(text(f, "txtSrNo"), "1");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(text(f, "txtMr"), "");
    EXPECT_EQ(text(f, "txtComments"), "");
    EXPECT_TRUE(enabled(f, "cmdSAVE"));
}

TEST_F(GatePassTest, NumbersFollowTheDirectionsAndNeverShareAMainSerialBetweenStores) {
    QWidget* f = open();
    // outward, outward, inward, outward, inward
    for (bool inward : {false, false, true, false, true}) savePass(f, inward);
    EXPECT_EQ(row("select group_concat(concat(MnSr,':',GPSr,':',left(GPTYP,1)) order by MnSr) from str_gpmstr"),
              "0:0:O,1:1:O,2:0:I,3:2:O,4:3:I");
    storefx::closeAll();

    storefx::signIn(storefx::kOtherStore);
    f = open();
    EXPECT_EQ(text(f, "txtMainSr"), "5");
    // Inward chosen after the clearing: the outward number stays on screen until the save.
    tick(f, "Option1");
    EXPECT_EQ(text(f, "txtSrNo"), "4");
    type(f, "txtSrNo", "77");
    line(f, "Grey Cement", "NOS", "1", "NEW", "");
    type(f, "txtpriod", "1");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"         Record is saved"}));
    EXPECT_EQ(row("select concat_ws('|',GPSr,GPTYP,StrTyp) from str_gpmstr where MnSr = 5"), "5|Inward Gatepass|Civil Store");
    EXPECT_EQ(testdb::count("str_gpdetail", "MainSrNo = 5"), 1);
}

// The storekeeper clicks the direction before every save, also when it is already on: a click on the
// option that is on leaves it on, a click on the other moves the choice.
TEST_F(GatePassTest, TheDirectionClickedBeforeEachSaveStaysChosenAndNumbersThePasses) {
    QWidget* f = open();
    const struct {
        const char* click;
        const char* other;
    } saves[] = {{"Option2", "Option1"}, {"Option2", "Option1"}, {"Option1", "Option2"}, {"Option2", "Option1"},
                 {"Option1", "Option2"}};
    for (const auto& s : saves) {
        SCOPED_TRACE(s.click);
        click(f, s.click);
        EXPECT_TRUE(checked(f, s.click));
        EXPECT_FALSE(checked(f, s.other));
        line(f, "A4 Paper", "NOS", "2", "NEW", "");
        type(f, "txtpriod", "1");
        ui::script::clear();
        click(f, "cmdSAVE");
        EXPECT_EQ(ui::script::texts(), QStringList({"         Record is saved"}));
        // The cleared form starts outward again.
        EXPECT_TRUE(checked(f, "Option2"));
        EXPECT_FALSE(checked(f, "Option1"));
    }
    EXPECT_EQ(row("select group_concat(concat(MnSr,':',GPSr,':',left(GPTYP,1)) order by MnSr) from str_gpmstr"),
              "0:0:O,1:1:O,2:0:I,3:2:O,4:3:I");
    // Stepping to where there is no pass clears both directions.
    click(f, "AMButton3");
    ASSERT_EQ(text(f, "txtMainSr"), "0");
    EXPECT_TRUE(checked(f, "Option2"));
    click(f, "AMButton2");
    EXPECT_EQ(text(f, "txtMainSr"), "-1");
    EXPECT_FALSE(checked(f, "Option1"));
    EXPECT_FALSE(checked(f, "Option2"));
}

TEST_F(GatePassTest, LineEntryRefusesAnEmptyFieldAndTakesLinesOutAndBack) {
    BeepLog beeps;
    QWidget* f = open();
    struct Case {
        const char* what;
        QString item, unit, qty, status;
    } cases[] = {
        {"no particulars", "", "NOS", "1", "NEW"},
        {"no unit", "A4 Paper", "", "1", "NEW"},
        {"no quantity", "A4 Paper", "NOS", "", "NEW"},
        {"no condition", "A4 Paper", "NOS", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::script::clear();
        line(f, c.item, c.unit, c.qty, c.status, "x");
        EXPECT_EQ(ui::script::texts(), QStringList({"Can not add row"}));
        EXPECT_EQ(lineState(f, "LineCount"), 0);
    }
    EXPECT_TRUE(beeps.requests().empty());
    ui::script::clear();

    // A quantity of letters is taken into the grid.
    line(f, "A4 Paper", "NOS", "two", "NEW", "a");
    line(f, "Blue Pen", "BOX", "3", "OLD", "b");
    line(f, "Chair", "NOS", "4", "NEW", "c");
    EXPECT_EQ(cell(f, "FGrid", 1, 3), "two");
    EXPECT_TRUE(ui::script::texts().isEmpty());

    // "X" with nothing taken out; the heading row is never taken out.
    click(f, "AMButton4");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Row Firstly"}));
    ui::FlexGrid* g = grid(f, "FGrid");
    g->setRow(0);
    dblClickEmpty(f, "FGrid");
    EXPECT_EQ(lineState(f, "EditMode"), 0);

    // Take the second line out and write it back changed.
    dblClickRow(f, "FGrid", 2);
    EXPECT_EQ(lineState(f, "EditMode"), 1);
    EXPECT_EQ(lineState(f, "EditRowNo"), 2);
    EXPECT_EQ(text(f, "cmbItems"), "Blue Pen");
    EXPECT_EQ(text(f, "txtQty"), "3");
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "", "", "", "", ""}));
    ui::script::clear();
    dblClickRow(f, "FGrid", 1);
    EXPECT_EQ(ui::script::texts(), QStringList({"Can not Edit Row"}));
    type(f, "txtQty", "5");
    pressEnter(f, "txtRemark");
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "Blue Pen", "BOX", "5", "OLD", "b"}));
    EXPECT_EQ(lineState(f, "EditMode"), 0);
    EXPECT_EQ(lineState(f, "LineCount"), 3);

    // "X" on the first line numbers the rest again.
    beeps.clear();
    dblClickRow(f, "FGrid", 1);
    click(f, "AMButton4");
    EXPECT_EQ((std::vector<sys::BeepRequest>{{500, 60}}), beeps.requests());
    EXPECT_EQ(lineState(f, "LineCount"), 2);
    EXPECT_EQ(rowTexts(f, "FGrid", 1), QStringList({"1", "Blue Pen", "BOX", "5", "OLD", "b"}));
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "Chair", "NOS", "4", "NEW", "c"}));
    // Down to the only line: the heading row stays alone.
    dblClickRow(f, "FGrid", 1);
    click(f, "AMButton4");
    dblClickRow(f, "FGrid", 1);
    click(f, "AMButton4");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_EQ(lineState(f, "LineCount"), 0);
    EXPECT_EQ(lineState(f, "EditMode"), 0);
    EXPECT_EQ(cell(f, "FGrid", 0, 1), "PARTICULARS");
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Nothing to Save"}));

    // The seventh line scrolls the grid; the focus goes back to the particulars.
    for (int i = 1; i <= 6; ++i) line(f, "A4 Paper", "NOS", QString::number(i), "NEW", "-");
    EXPECT_EQ(g->TopRow(), 1);
    line(f, "A4 Paper", "NOS", "7", "NEW", "-");
    EXPECT_EQ(g->TopRow(), 2);
}

TEST_F(GatePassTest, SaveRefusalsAndFailuresStoreNothing) {
    QWidget* f = open();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Nothing to Save"}));
    line(f, "A4 Paper", "NOS", "1", "NEW", "-");
    line(f, "Blue Pen", "NOS", "1", "NEW", "-");
    dblClickRow(f, "FGrid", 2);
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Nothing to Save"}));
    pressEnter(f, "txtRemark");
    // Neither direction chosen (the numbering always chooses one, so it is forced here).
    ui::clearOptions({need<QRadioButton>(f, "Option1"), need<QRadioButton>(f, "Option2")});
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"Select Gatepass type"}));
    tick(f, "Option2");

    struct Case {
        const char* what;
        QString period, qty, said;
    } cases[] = {
        {"a period of letters", "two", "1", "Incorrect integer value: 'two' for column `Prid`"},
        {"an empty period", "", "1", "Incorrect integer value: '' for column `Prid`"},
        {"a quantity of letters", "2", "many", "Incorrect double value: 'many' for column `Qty` at row 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        type(f, "txtpriod", c.period);
        dblClickRow(f, "FGrid", 2);
        type(f, "txtQty", c.qty);
        pressEnter(f, "txtRemark");
        ui::script::clear();
        click(f, "cmdSAVE");
        ASSERT_EQ(ui::script::texts().size(), 1);
        EXPECT_TRUE(ui::script::texts()[0].contains(c.said)) << ui::script::texts()[0].toStdString();
        EXPECT_EQ(testdb::count("str_gpmstr"), 0);
        EXPECT_EQ(testdb::count("str_gpdetail"), 0);
        EXPECT_TRUE(enabled(f, "cmdSAVE"));
        EXPECT_EQ(lineState(f, "LineCount"), 2);
    }

    // A failure of the line insert leaves no header and the form as it was.
    type(f, "txtpriod", "2");
    dblClickRow(f, "FGrid", 2);
    type(f, "txtQty", "1");
    pressEnter(f, "txtRemark");
    {
        outdoorfx::FailingInserts failing("str_gpdetail");
        ui::script::clear();
        click(f, "cmdSAVE");
    }
    EXPECT_EQ(ui::script::texts().size(), 1);
    EXPECT_EQ(testdb::count("str_gpmstr"), 0);
    EXPECT_EQ(lineState(f, "LineCount"), 2);
    EXPECT_EQ(text(f, "txtpriod"), "2");
    EXPECT_TRUE(enabled(f, "cmdSAVE"));

    // Another workstation taking the same main serial at the same moment: this save is refused.
    const bool waited = storefx::whileAnotherHolds(
        "insert into str_gpmstr (MnSr,GPSr,GPTYP,StrTyp) values (0,0,'Outward Gatepass',?)", {storefx::kOtherStore},
        "insert into str_gpmstr", [&] {
            ui::script::clear();
            click(f, "cmdSAVE");
        });
    EXPECT_TRUE(waited);
    ASSERT_EQ(ui::script::texts().size(), 1);
    EXPECT_TRUE(ui::script::texts()[0].contains("Duplicate entry")) << ui::script::texts()[0].toStdString();
    EXPECT_EQ(testdb::count("str_gpmstr"), 1);
    EXPECT_EQ(testdb::count("str_gpdetail"), 0);
    EXPECT_EQ(lineState(f, "LineCount"), 2);
    // The next try takes the following serial.
    ui::script::clear();
    click(f, "cmdSAVE");
    EXPECT_EQ(ui::script::texts(), QStringList({"         Record is saved"}));
    EXPECT_EQ(testdb::count("str_gpdetail", "MainSrNo = 1"), 2);
}

TEST_F(GatePassTest, AViewOnlyLoginIsRefused) {
    core::session().RightViewOnly = true;
    QWidget* f = open();
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(255, 0, 0));
    line(f, "A4 Paper", "NOS", "1", "NEW", "-");
    type(f, "txtpriod", "1");
    click(f, "cmdSAVE");
    ASSERT_EQ(ui::script::shown().size(), 1u);
    EXPECT_EQ(ui::script::shown()[0].text, "You have view only rights");
    EXPECT_EQ(ui::script::shown()[0].icon(), ui::vbCritical);
    EXPECT_EQ(ui::script::shown()[0].title, "Norvex");
    EXPECT_EQ(testdb::count("str_gpmstr"), 0);
}

TEST_F(GatePassTest, ALoadedPassIsOnlyViewedUntilClear) {
    sideExec("insert into str_gpmstr (MnSr,GPSr,GPTYP,ttypr,MR,Dept,ForS,TOA,Prid,PrdYIr,Cmnts,Eby,Edate,StrTyp) values "
             "(0,0,'Inward Gatepass','NON Returnable','Bashir','NOWHERE','Changing','Any Place',2,'WEEK','ok','admin',now(),?)",
             {storefx::kOtherStore});
    sideExec("insert into str_gpdetail values (0,2,'Second','BOX',4,'OLD','r2'),(0,1,'First','NOS',1.5,'NEW','r1')");
    QWidget* f = open();
    click(f, "AMButton2");
    EXPECT_EQ(text(f, "txtMainSr"), "0");
    EXPECT_FALSE(enabled(f, "cmdSAVE"));
    EXPECT_TRUE(checked(f, "Option1"));
    EXPECT_FALSE(checked(f, "Option2"));
    EXPECT_EQ(text(f, "txtMr"), "Bashir");
    EXPECT_EQ(text(f, "CmbVenu"), "");  // a department the list lacks
    EXPECT_EQ(text(f, "CmbTo"), "Any Place");
    EXPECT_EQ(text(f, "CmbType"), "NON Returnable");
    EXPECT_EQ(text(f, "CmbFor"), "Changing");
    EXPECT_EQ(text(f, "txtpriod"), "2");
    EXPECT_EQ(text(f, "CmbPeriod"), "WEEK");
    EXPECT_EQ(text(f, "txtComments"), "ok");
    EXPECT_EQ(rowTexts(f, "FGrid", 1), QStringList({"1", "First", "NOS", "1.5", "NEW", "r1"}));
    EXPECT_EQ(rowTexts(f, "FGrid", 2), QStringList({"2", "Second", "BOX", "4", "OLD", "r2"}));
    EXPECT_EQ(lineState(f, "LineCount"), 2);
    click(f, "AMButton1");
    EXPECT_TRUE(enabled(f, "cmdSAVE"));
    EXPECT_EQ(text(f, "txtMainSr"), "1");
    EXPECT_EQ(rows(f, "FGrid"), 1);
    EXPECT_TRUE(ui::script::texts().isEmpty());
    // "&Print" does nothing, "&Exit" closes at once.
    click(f, "AMButton5");
    EXPECT_TRUE(ui::script::texts().isEmpty());
    QPointer<QWidget> still(f);
    click(f, "AMButton6");
    QCoreApplication::processEvents();
    EXPECT_TRUE(!still || !still->isVisible());
}

// Previous and next through the shared table of positions; a box that holds no key loads the
// highest or lowest pass on this form.
struct GatePassStepping : steppingfx::SteppingForm {
    QWidget* f = nullptr;
    void seed(const std::vector<int>& keys) override {
        testdb::truncate({"str_gpmstr", "str_gpdetail"});
        for (int k : keys)
            sideExec("insert into str_gpmstr (MnSr,GPSr,GPTYP,MR,StrTyp) values (?,0,'Outward Gatepass',?,'General Store')",
                     {k, rowText(k)});
    }
    void start(const QString& key) override {
        need<QLineEdit>(f, "txtMainSr")->setText(key);
        need<QLineEdit>(f, "txtMr")->setText(untouchedText());
    }
    void step(steppingfx::Step s) override { click(f, s == steppingfx::Step::Previous ? "AMButton2" : "AMButton3"); }
    QString keyBox() override { return text(f, "txtMainSr"); }
    QString shownValue() override { return text(f, "txtMr"); }
};

TEST_F(GatePassTest, PreviousAndNextWalkThePassesOfAllStores) {
    GatePassStepping s;
    s.f = open();
    std::vector<steppingfx::Case> table = steppingfx::cases();
    for (steppingfx::Case& c : table)
        if (c.shows == steppingfx::Shows::Untouched) c.shows = c.keys.empty() ? steppingfx::Shows::Nothing : steppingfx::Shows::Row;
    steppingfx::checkStepping(s, table);
    EXPECT_TRUE(ui::script::texts().isEmpty());
}

}  // namespace
