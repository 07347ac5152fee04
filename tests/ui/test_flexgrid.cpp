// The grid behind every list of the entry forms: the old flex grid's calls and numbering, merged
// cells, widths in twips, and the mouse and key signals the forms react to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "platform/runtime/Error.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridFit.h"
#include "tests/support/FormDriver.h"

using ui::FlexGrid;

namespace {

int errorNumber(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// The heading a form writes before filling: one fixed row, `cols` columns.
void gridHead(FlexGrid& g, const QStringList& headings) {
    g.Clear();
    g.setRows(1);
    g.setCols(headings.size());
    for (int c = 0; c < headings.size(); ++c) g.setTextMatrix(0, c, headings[c]);
}

void addLine(FlexGrid& g, const QStringList& cells) {
    g.setRows(g.Rows() + 1);
    for (int c = 0; c < cells.size(); ++c) g.setTextMatrix(g.Rows() - 1, c, cells[c]);
}

QStringList column(FlexGrid& g, int col) {
    QStringList l;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) l << g.TextMatrix(r, col);
    return l;
}

}  // namespace

TEST(FlexGrid, HeadingRowIsRowZeroAndDataStartsAtOne) {
    FlexGrid g;
    EXPECT_EQ(g.Rows(), 2);  // the old control's defaults
    EXPECT_EQ(g.Cols(), 2);

    gridHead(g, {"Sr #", "Service", "Rate"});
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.rowCount(), 0) << "the heading is not a data row";
    EXPECT_EQ(g.Row(), 0) << "no data row is current in a grid of headings only";
    EXPECT_EQ(g.TextMatrix(0, 1), "Service");
    EXPECT_EQ(g.horizontalHeaderItem(1)->text(), "Service") << "row 0 is shown as the fixed header";

    addLine(g, {"1", "CBC", "500"});
    addLine(g, {"2", "ESR", "150"});
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(2, 1), "ESR");
    EXPECT_EQ(g.Row(), 1) << "the first data row becomes current as the old grid did";

    // growing keeps the lines, shrinking drops the last ones
    g.setRows(5);
    EXPECT_EQ(g.TextMatrix(4, 1), "");
    EXPECT_EQ(g.TextMatrix(1, 1), "CBC");
    g.setRows(2);
    EXPECT_EQ(column(g, 1), QStringList({"CBC"}));

    // columns added later have an empty heading, not Qt's column numbers
    g.setCols(4);
    EXPECT_EQ(g.TextMatrix(0, 3), "");
    EXPECT_EQ(g.horizontalHeaderItem(3)->text(), "");
}

TEST(FlexGrid, WithoutFixedRowEveryRowIsData) {
    FlexGrid g;
    gridHead(g, {"Token", "Service"});
    addLine(g, {"TKN-1", "CBC"});
    g.setFixedRows(0);
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(0, 0), "Token") << "the former heading is the first data row";
    EXPECT_EQ(g.TextMatrix(1, 1), "CBC");
    EXPECT_TRUE(g.horizontalHeader()->isHidden());
    g.setFixedRows(1);
    EXPECT_EQ(g.TextMatrix(0, 0), "Token");
    EXPECT_EQ(g.Rows(), 2);
}

TEST(FlexGrid, OutOfRangeRaisesTheOldErrors) {
    FlexGrid g;
    gridHead(g, {"A", "B"});
    addLine(g, {"1", "x"});
    struct Case {
        const char* what;
        std::function<void()> fn;
        int number;
    } cases[] = {
        {"read past the last row", [&] { (void)g.TextMatrix(2, 0); }, 381},
        {"write past the last column", [&] { g.setTextMatrix(1, 2, "x"); }, 381},
        {"negative cell", [&] { (void)g.TextMatrix(-1, 0); }, 381},
        {"Row past the rows", [&] { g.setRow(2); }, 30009},
        {"Col past the columns", [&] { g.setCol(2); }, 30010},
        {"remove the heading row", [&] { g.RemoveItem(0); }, 30009},
        {"remove a missing row", [&] { g.RemoveItem(2); }, 30009},
        {"add before a missing row", [&] { g.AddItem("x", 5); }, 30009},
        {"unknown alignment", [&] { g.setColAlignment(0, 10); }, 380},
        {"unknown merge mode", [&] { g.setMergeCells(5); }, 380},
        {"negative width", [&] { g.setColWidth(0, -1); }, 380},
    };
    for (const Case& c : cases) EXPECT_EQ(errorNumber(c.fn), c.number) << c.what;
    EXPECT_EQ(g.Rows(), 2) << "a refused call changes nothing";
    EXPECT_EQ(g.TextMatrix(1, 1), "x");
}

TEST(FlexGrid, AddItemAndRemoveItem) {
    FlexGrid g;
    gridHead(g, {"Sr #", "Service", "Rate"});
    g.AddItem("1\tCBC\t500");
    g.AddItem("2\tESR");            // fewer texts leave the rest empty
    g.AddItem("0\tLFT\t900\textra", 1);  // before row 1; texts beyond the columns are dropped
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(column(g, 1), QStringList({"LFT", "CBC", "ESR"}));
    EXPECT_EQ(g.TextMatrix(3, 2), "");
    EXPECT_EQ(g.TextMatrix(1, 2), "900");

    g.RemoveItem(2);  // CBC
    EXPECT_EQ(column(g, 1), QStringList({"LFT", "ESR"}));
    // the last lines can go too: a grid of one line is emptied line by line
    g.RemoveItem(2);
    g.RemoveItem(1);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.TextMatrix(0, 1), "Service") << "the heading stays";
    EXPECT_EQ(g.Row(), 0);
}

TEST(FlexGrid, ClearEmptiesEveryCellAndKeepsTheSize) {
    FlexGrid g;
    gridHead(g, {"A", "B"});
    addLine(g, {"1", "x"});
    g.setCellBackColor(1, 1, Qt::red);
    g.Clear();
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.TextMatrix(0, 0), "");
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    EXPECT_NE(g.CellBackColor(1, 1), QColor(Qt::red));
}

TEST(FlexGrid, CurrentCellFollowsTheProgram) {
    FlexGrid g;
    gridHead(g, {"A", "B", "C"});
    for (int i = 1; i <= 3; ++i) addLine(g, {QString::number(i), "b", "c"});
    g.setRow(3);
    g.setCol(2);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.RowSel(), 3);
    EXPECT_EQ(g.Col(), 2);
    g.setText("new");
    EXPECT_EQ(g.TextMatrix(3, 2), "new");
    g.setRow(0);  // the heading row: no data row current, the column is kept
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 2);
}

TEST(FlexGrid, MergesEqualNeighboursOfMergeColumns) {
    // Types and groups as a service list shows them: type merges by itself (Free) or restricts the
    // group column to its own type (RestrictColumns).
    const QList<QStringList> lines = {
        {"LAB", "Blood"}, {"LAB", "Blood"}, {"LAB", "Urine"}, {"XRAY", "Urine"}, {"XRAY", "Urine"}, {"", ""}, {"", ""},
    };
    struct Case {
        int mode;
        QList<int> typeSpans;
        QList<int> groupSpans;
    } cases[] = {
        {FlexGrid::flexMergeNever, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1}},
        {FlexGrid::flexMergeFree, {3, 0, 0, 2, 0, 1, 1}, {2, 0, 3, 0, 0, 1, 1}},
        {FlexGrid::flexMergeRestrictColumns, {3, 0, 0, 2, 0, 1, 1}, {2, 0, 1, 2, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        FlexGrid g;
        gridHead(g, {"Type", "Group"});
        for (const QStringList& l : lines) addLine(g, l);
        g.setMergeCells(c.mode);
        g.setMergeCol(0, true);
        g.setMergeCol(1, true);
        QList<int> type, group;
        for (int r = 1; r < g.Rows(); ++r) {
            type << g.mergedRowSpan(r, 0);
            group << g.mergedRowSpan(r, 1);
        }
        EXPECT_EQ(type, c.typeSpans) << "mode " << c.mode;
        EXPECT_EQ(group, c.groupSpans) << "mode " << c.mode;
        EXPECT_EQ(g.TextMatrix(2, 0), "LAB") << "a merged cell keeps its own text";
        EXPECT_EQ(g.mergedRowSpan(0, 0), 1) << "the heading never merges";
    }
}

TEST(FlexGrid, MergeFollowsChangesOfTheTexts) {
    FlexGrid g;
    gridHead(g, {"Sr #", "Type"});
    g.setMergeCells(FlexGrid::flexMergeFree);
    g.setMergeCol(1, true);
    addLine(g, {"1", "LAB"});
    addLine(g, {"2", "LAB"});
    EXPECT_EQ(g.mergedRowSpan(1, 1), 2);
    EXPECT_EQ(g.mergedRowSpan(1, 0), 1) << "only merge columns merge";
    QApplication::processEvents();
    EXPECT_EQ(g.rowSpan(0, 1), 2) << "the view shows the merged cell";

    g.setTextMatrix(2, 1, "XRAY");
    EXPECT_EQ(g.mergedRowSpan(1, 1), 1);
    g.AddItem("3\tXRAY");
    EXPECT_EQ(g.mergedRowSpan(2, 1), 2);
    g.RemoveItem(2);
    EXPECT_EQ(g.mergedRowSpan(2, 1), 1);
    g.setMergeCol(1, false);
    g.AddItem("4\tXRAY");
    EXPECT_EQ(g.mergedRowSpan(2, 1), 1);
}

TEST(FlexGrid, WidthsInTwipsAndHiddenColumns) {
    FlexGrid g;
    gridHead(g, {"Sr #", "ID", "Service"});
    addLine(g, {"1", "1000", "CBC"});
    g.setColWidth(0, 600);
    g.setColWidth(1, 0);
    g.setColWidth(2, 3000);
    EXPECT_EQ(g.ColWidth(0), 600);
    EXPECT_EQ(g.ColWidth(2), 3000);
    EXPECT_EQ(g.columnWidth(2), qRound(3000 * g.logicalDpiX() / 1440.0));
    EXPECT_TRUE(g.isColumnHidden(1));
    EXPECT_EQ(g.TextMatrix(1, 1), "1000") << "a hidden column keeps its cells";
    g.setColWidth(1, 700);
    EXPECT_FALSE(g.isColumnHidden(1));
}

TEST(FlexGrid, AlignmentOfColumns) {
    FlexGrid g;
    gridHead(g, {"Sr #", "Service", "Rate", "Amount"});
    g.setColAlignment(0, FlexGrid::flexAlignCenterCenter);
    g.setColAlignment(1, FlexGrid::flexAlignLeftCenter);
    g.setColAlignment(2, FlexGrid::flexAlignRightTop);
    addLine(g, {"1", "CBC", "500", "1500"});
    addLine(g, {"2", "ESR", "150", "n/a"});
    EXPECT_EQ(g.item(0, 0)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_EQ(g.item(0, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(g.item(0, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignTop));
    // general: numbers to the right, text to the left
    EXPECT_EQ(g.item(0, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(g.item(1, 3)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // set after filling, it reaches the cells already there
    g.setColAlignment(3, FlexGrid::flexAlignCenterCenter);
    EXPECT_EQ(g.item(1, 3)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    EXPECT_EQ(g.ColAlignment(3), FlexGrid::flexAlignCenterCenter);
}

TEST(FlexGrid, HeadingsLayOutAFreshList) {
    FlexGrid g;
    gridHead(g, {"A", "B", "C", "D", "E"});
    for (int i = 0; i < 3; ++i) addLine(g, {"1", "2", "3", "4", "5"});
    g.setCellBackColor(1, 0, Qt::red);
    g.setColWidth(2, 0);

    g.setHeadings({{"Sr #", 500, FlexGrid::flexAlignCenterCenter},
                   {"ID", 0, FlexGrid::flexAlignLeftCenter},
                   {"Service", 3000, FlexGrid::flexAlignRightTop}});
    EXPECT_EQ(g.Rows(), 1) << "the heading row alone";
    ASSERT_EQ(g.Cols(), 3);
    EXPECT_EQ(column(g, 0), QStringList{});
    const QStringList headings{g.TextMatrix(0, 0), g.TextMatrix(0, 1), g.TextMatrix(0, 2)};
    EXPECT_EQ(headings, (QStringList{"Sr #", "ID", "Service"}));
    EXPECT_EQ(g.ColWidth(0), 500);
    EXPECT_TRUE(g.isColumnHidden(1));
    EXPECT_FALSE(g.isColumnHidden(2)) << "a column hidden before shows with its new width";
    EXPECT_EQ(g.ColWidth(2), 3000);
    EXPECT_EQ(g.ColAlignment(2), FlexGrid::flexAlignRightTop);
    addLine(g, {"1", "1000", "CBC"});
    EXPECT_NE(g.CellBackColor(1, 0), QColor(Qt::red)) << "no colour of the old list";
    EXPECT_EQ(g.item(0, 2)->textAlignment(), int(Qt::AlignRight | Qt::AlignTop));

    g.setHeadings({{"A", 100, 0}, {"B", 100, 0}, {"C", 100, 0}, {"D", 100, 0}});
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.TextMatrix(0, 3), "D");
}

// A form sets its grid up for every patient: headings, then its date columns widened to whole dates.
// Laying out the same headings again drops the lines and keeps the widened column as the fit left it
// (the fit finds nothing to do), without laying the header out afresh; other widths go back.
TEST(FlexGrid, TheSameHeadingsAgainKeepAColumnWidenedToItsDates) {
    FlexGrid g;
    const std::vector<FlexGrid::Heading> headings{{"Sr #", 600, FlexGrid::flexAlignCenterCenter},
                                                  {"Dated", 300, FlexGrid::flexAlignLeftCenter},
                                                  {"Service", 2000, FlexGrid::flexAlignLeftCenter}};
    const auto show = [](const QDateTime& t) { return t.toString("dd/MM/yyyy hh:mm:ss"); };
    g.setHeadings(headings);
    ui::fitDateColumn(&g, 1, show);
    const int fitted = g.ColWidth(1);
    ASSERT_GT(fitted, 300);
    for (int i = 0; i < 3; ++i) addLine(g, {"1", "28/12/2026 23:58:58", "CBC"});
    int headerChanges = 0;
    QObject::connect(g.model(), &QAbstractItemModel::headerDataChanged, &g, [&](Qt::Orientation o, int, int) {
        if (o == Qt::Horizontal) ++headerChanges;
    });

    g.setHeadings(headings);
    ui::fitDateColumn(&g, 1, show);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.ColWidth(1), fitted);
    EXPECT_EQ(headerChanges, 0) << "the header was not built again";

    // A width set by hand after the fit is the form's own: the headings lay the list out afresh.
    g.setColWidth(1, 5000);
    g.setHeadings(headings);
    EXPECT_GT(headerChanges, 0);
    EXPECT_EQ(g.ColWidth(1), 300);
    ui::fitDateColumn(&g, 1, show);
    EXPECT_EQ(g.ColWidth(1), fitted);
    g.setHeadings({{"Sr #", 600, 0}, {"Dated", 400, 0}, {"Service", 2000, 0}});
    EXPECT_EQ(g.ColWidth(1), 400) << "other headings start from their own widths";
}

TEST(FlexGrid, RowColoursInBands) {
    FlexGrid g;
    gridHead(g, {"A", "B"});
    for (int i = 0; i < 3; ++i) addLine(g, {"x", "y"});
    g.ColorRows(QColor(192, 255, 255), Qt::white);
    EXPECT_EQ(g.CellBackColor(1, 1), QColor(192, 255, 255));
    EXPECT_EQ(g.CellBackColor(2, 0), QColor(Qt::white));
    EXPECT_EQ(g.CellBackColor(3, 1), QColor(192, 255, 255));
    g.setCellBackColor(2, 1, Qt::green);
    EXPECT_EQ(g.CellBackColor(2, 1), QColor(Qt::green));
}

class ShownGrid : public ::testing::Test {
protected:
    void SetUp() override {
        g.setObjectName("FGrid");
        g.resize(400, 160);
        gridHead(g, {"Sr #", "Service"});
        for (int i = 1; i <= 20; ++i) addLine(g, {QString::number(i), QStringLiteral("S%1").arg(i)});
        g.show();
        QApplication::processEvents();
        QObject::connect(&g, &FlexGrid::Click, [this] { clicks << g.Row(); });
        QObject::connect(&g, &FlexGrid::DblClick, [this] { dblClicks << g.Row(); });
        QObject::connect(&g, &FlexGrid::EnterPressed, [this] { enters << g.Row(); });
    }
    FlexGrid g;
    QList<int> clicks, dblClicks, enters;
};

TEST_F(ShownGrid, MouseAndEnterReportTheRowTheUserChose) {
    ui::drive::clickRow(&g, 3);
    EXPECT_EQ(clicks, QList<int>({3}));
    EXPECT_EQ(g.Row(), 3);

    ui::drive::dblClickRow(&g, 2);
    EXPECT_EQ(dblClicks, QList<int>({2}));
    EXPECT_EQ(g.TextMatrix(g.Row(), 1), "S2");

    ui::drive::pressEnter(&g, "FGrid");
    EXPECT_EQ(enters, QList<int>({2}));
}

TEST_F(ShownGrid, DoubleClickOnTheEmptyAreaKeepsTheRow) {
    // a grid of headings only: the double-click arrives with Row 0, which the forms ignore
    gridHead(g, {"Sr #", "Service"});
    ui::drive::dblClickEmpty(&g);
    EXPECT_EQ(dblClicks, QList<int>({0}));
}

TEST_F(ShownGrid, ScrollingByLinesAndTopRow) {
    EXPECT_EQ(g.TopRow(), 1);
    g.ScrollDown();
    g.ScrollDown();
    EXPECT_EQ(g.TopRow(), 3);
    g.setTopRow(10);
    EXPECT_EQ(g.TopRow(), 10);
}

TEST(FlexGrid, WordWrapGrowsRowsToTheirTallestShownCell) {
    FlexGrid g;
    g.resize(600, 400);
    gridHead(g, {"Name", "Note", "Hidden", "Sliver"});
    g.setColWidth(0, 1500);
    g.setColWidth(1, 1500);
    g.setColWidth(2, 0);
    g.setColWidth(3, 100);
    const QString longText = "a result text long enough to need several lines in a narrow cell";
    addLine(g, {"short", "", ""});
    addLine(g, {"short", longText, ""});
    addLine(g, {"short", "", longText, longText});  // only a hidden cell and a sliver are long
    g.AddItem("short\t" + longText);
    const int base = g.rowHeight(0);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(g.rowHeight(r), base) << "off by default, row " << r;
    EXPECT_FALSE(g.WordWrap());

    g.setWordWrap(true);
    EXPECT_TRUE(g.WordWrap());
    EXPECT_EQ(g.rowHeight(0), base);
    EXPECT_GT(g.rowHeight(1), 2 * base);
    EXPECT_EQ(g.rowHeight(2), base) << "hidden columns and slivers do not count";
    EXPECT_EQ(g.rowHeight(3), g.rowHeight(1)) << "a row added whole is fitted too";
    // the row follows its texts and the widths
    // (rowHeight counts the data rows from 0: grid row 2 is rowHeight(1))
    g.setTextMatrix(2, 1, "now short");
    EXPECT_EQ(g.rowHeight(1), base);
    g.setTextMatrix(2, 1, longText);
    const int narrow = g.rowHeight(1);
    g.setColWidth(1, 6000);
    EXPECT_LT(g.rowHeight(1), narrow);
    EXPECT_EQ(g.TextMatrix(2, 1), longText) << "the texts are kept whole";

    g.setWordWrap(false);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(g.rowHeight(r), base) << r;
}

TEST(FlexGrid, LeaveCellAndEnterCellFrameEveryMoveOfTheCurrentCell) {
    FlexGrid g;
    gridHead(g, {"A", "B", "C"});
    for (int i = 1; i <= 3; ++i) addLine(g, {QString::number(i), "b", "c"});
    QStringList seen;
    QObject::connect(&g, &FlexGrid::LeaveCell, [&](int r, int c) { seen << QString("leave %1,%2").arg(r).arg(c); });
    QObject::connect(&g, &FlexGrid::RowColChange, [&] { seen << QString("move %1,%2").arg(g.Row()).arg(g.Col()); });
    QObject::connect(&g, &FlexGrid::EnterCell, [&](int r, int c) {
        seen << QString("enter %1,%2 at %3,%4").arg(r).arg(c).arg(g.Row()).arg(g.Col());
    });
    g.setRow(2);
    g.setCol(2);
    EXPECT_EQ(seen, QStringList({"leave 1,0", "move 2,0", "enter 2,0 at 2,0", "leave 2,0", "move 2,2", "enter 2,2 at 2,2"}));

    // the keys move it as the program does, and paint as the forms paint
    seen.clear();
    g.show();
    QObject::connect(&g, &FlexGrid::EnterCell, [&](int r, int c) { g.setCellBackColor(r, c, Qt::green); });
    QObject::connect(&g, &FlexGrid::LeaveCell, [&](int r, int c) { g.setCellBackColor(r, c, Qt::white); });
    ui::drive::sendKey(&g, Qt::Key_Down);
    EXPECT_EQ(seen, QStringList({"leave 2,2", "move 3,2", "enter 3,2 at 3,2"}));
    EXPECT_EQ(g.CellBackColor(3, 2), QColor(Qt::green));
    EXPECT_EQ(g.CellBackColor(2, 2), QColor(Qt::white));

    // a grid emptied leaves its cell; the first row of a fresh list is entered
    seen.clear();
    gridHead(g, {"A", "B", "C"});
    g.setRows(1);
    addLine(g, {"x", "y", "z"});
    g.setRow(1);
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_TRUE(seen.first().startsWith("leave 3,2"));
    EXPECT_TRUE(seen.last().startsWith("enter 1,"));
}

TEST(FlexGrid, AWrappedSheetIsLaidOutOncePerFill) {
    // A result sheet's shape: 32 columns, a few shown wide enough to wrap, the rest hidden or slivers.
    const auto sheet = [](FlexGrid& g) {
        g.resize(900, 500);
        std::vector<FlexGrid::Heading> headings;
        for (int c = 0; c < 32; ++c)
            headings.push_back({QStringLiteral("H%1").arg(c), c < 6 ? 1200 : (c % 5 == 0 ? 100 : 0), FlexGrid::flexAlignLeftCenter});
        g.setHeadings(headings);
        g.setWordWrap(true);
    };
    const auto line = [](int r) {
        QStringList cells;
        for (int c = 0; c < 32; ++c)
            cells << (c == 3 && r % 4 == 0 ? QStringLiteral("a particular long enough to wrap in its cell %1").arg(r)
                                           : QStringLiteral("%1.%2").arg(r).arg(c));
        return cells;
    };
    FlexGrid g;
    sheet(g);
    QApplication::processEvents();
    const FlexGrid::LayoutStats before = g.layoutStats();
    for (int r = 1; r <= 20; ++r) g.AddItem(line(r).join('\t'));
    // then every cell written again, as a form's flags and earlier values are
    for (int r = 1; r <= 20; ++r)
        for (int c = 0; c < 32; ++c) g.setTextMatrix(r, c, g.TextMatrix(r, c));
    g.setColWidth(1, 1300);
    g.setMergeCells(FlexGrid::flexMergeRestrictColumns);
    g.setMergeCol(1, true);
    EXPECT_EQ(g.layoutStats().passes, before.passes) << "nothing is laid out while the handler fills";
    QApplication::processEvents();
    EXPECT_EQ(g.layoutStats().passes, before.passes + 1) << "one layout for the whole fill";
    EXPECT_EQ(g.layoutStats().rowsFitted, before.rowsFitted + 20) << "each row fitted once";
    QApplication::processEvents();
    EXPECT_EQ(g.layoutStats().passes, before.passes + 1) << "and none more while nothing changes";

    // The same answers as a grid laid out at every cell: here, one filled whole and then wrapped.
    FlexGrid eager;
    sheet(eager);
    eager.setWordWrap(false);
    for (int r = 1; r <= 20; ++r) eager.AddItem(line(r).join('\t'));
    eager.setColWidth(1, 1300);
    eager.setWordWrap(true);
    for (int r = 1; r <= 20; ++r) EXPECT_EQ(g.RowHeight(r), eager.RowHeight(r)) << r;
    EXPECT_GT(g.rowHeight(3), g.rowHeight(0)) << "the long particulars wrap";

    // Read in the middle of a burst, heights, rectangles and merges are current.
    const int passes = g.layoutStats().passes;
    const int tall = g.rowHeight(3);  // grid row 4
    const int below = g.CellRect(5, 0).top();
    g.setTextMatrix(4, 3, "short");
    EXPECT_LT(g.RowHeight(4), tall * 1440 / g.logicalDpiY());
    EXPECT_EQ(g.CellRect(5, 0).top(), below - (tall - g.rowHeight(3))) << "the rows below move up at once";
    g.setTextMatrix(2, 1, g.TextMatrix(1, 1));
    EXPECT_EQ(g.mergedRowSpan(1, 1), 2);
    EXPECT_EQ(g.rowSpan(0, 1), 2) << "the view shows the merge before the event loop turns";
    EXPECT_EQ(g.layoutStats().passes, passes + 2) << "each read after a change lays out once";
}

// The cells are kept as row data of the grid: whatever goes in comes out whole, wherever it sits.
TEST(FlexGrid, CellsGiveBackWhatWasWrittenWhole) {
    const QString longText(70000, QChar('x'));  // past what 16 bits of offset could reach
    struct Case {
        const char* what;
        std::function<void(FlexGrid&)> write;
        QStringList row;  // the data row as read back
    } cases[] = {
        {"a tab inside a text added as a list, then a cell after those it filled",
         [](FlexGrid& g) {
             g.AddItem(QStringList{"a\tb", "c"});
             g.setTextMatrix(1, 3, "d");
         },
         {"a\tb", "c", "", "d"}},
        {"tab-separated texts, empty ones between and after",
         [](FlexGrid& g) { g.AddItem("1\t\tthree\t"); }, {"1", "", "three", ""}},
        {"cells written out of order into an empty row",
         [](FlexGrid& g) {
             g.setRows(2);
             g.setTextMatrix(1, 3, "last");
             g.setTextMatrix(1, 0, "first");
             g.setTextMatrix(1, 3, "");
         },
         {"first", "", "", ""}},
        {"a long text between short ones",
         [&](FlexGrid& g) {
             g.AddItem(QStringList{"a", longText, "b"});
             g.setTextMatrix(1, 2, "changed");
         },
         {"a", longText, "changed", ""}},
        {"cells rewritten with texts as long, longer and shorter",
         [](FlexGrid& g) {
             g.AddItem("ab\tcd\tef\tgh");
             g.setTextMatrix(1, 1, "xy");
             g.setTextMatrix(1, 0, "abc");
             g.setTextMatrix(1, 3, "");
             g.setTextMatrix(1, 2, g.TextMatrix(1, 1));
         },
         {"abc", "xy", "xy", ""}},
        {"texts of any script", [](FlexGrid& g) { g.AddItem(QString::fromUtf8("مریض\tÄrzt\t😀")); },
         {QString::fromUtf8("مریض"), QString::fromUtf8("Ärzt"), QString::fromUtf8("😀"), ""}},
    };
    for (const Case& c : cases) {
        FlexGrid g;
        gridHead(g, {"A", "B", "C", "D"});
        c.write(g);
        ASSERT_EQ(g.Rows(), 2) << c.what;
        QStringList row;
        for (int col = 0; col < 4; ++col) row << g.TextMatrix(1, col);
        EXPECT_EQ(row, c.row) << c.what;
    }
}

// Rows and columns that come and go take their cells with them, whether the grid's calls or the
// table widget's own move them.
TEST(FlexGrid, CellsMoveWithTheirRowsAndColumns) {
    FlexGrid g;
    gridHead(g, {"A", "B", "C", "D"});
    for (int i = 1; i <= 4; ++i) addLine(g, {QString("a%1").arg(i), QString("b%1").arg(i), "c", "d"});
    g.setCellBackColor(3, 1, Qt::red);
    g.AddItem("new\tline", 2);
    EXPECT_EQ(column(g, 0), (QStringList{"a1", "new", "a2", "a3", "a4"}));
    EXPECT_EQ(g.CellBackColor(4, 1), QColor(Qt::red)) << "the colour went down with its row";
    g.removeRow(0);  // the table widget's own call
    g.insertRow(1);
    EXPECT_EQ(column(g, 0), (QStringList{"new", "", "a2", "a3", "a4"}));
    EXPECT_EQ(g.CellBackColor(4, 1), QColor(Qt::red));

    g.setCols(2);
    g.setCols(4);
    EXPECT_EQ(g.TextMatrix(3, 1), "b2");
    EXPECT_EQ(g.TextMatrix(3, 2), "") << "a column that came back is empty";
    EXPECT_EQ(g.CellBackColor(4, 1), QColor(Qt::red)) << "a column kept keeps its colours";
    g.clearContents();
    EXPECT_EQ(g.TextMatrix(3, 1), "");
    EXPECT_NE(g.CellBackColor(4, 1), QColor(Qt::red));
    EXPECT_EQ(g.Rows(), 6);
}

// Code that reaches the cells as table widget items finds them as a plain table widget kept them:
// an item for each cell with content, changed by the grid's writes and changing the cell in turn.
TEST(FlexGrid, TableWidgetItemsAndTheCellsAreOne) {
    FlexGrid g;
    gridHead(g, {"Sr #", "Service", "Rate"});
    addLine(g, {"1", "CBC", "500"});
    addLine(g, {"2", "", ""});
    EXPECT_EQ(g.item(1, 1), nullptr) << "an empty cell has no item";
    QTableWidgetItem* rate = g.item(0, 2);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->text(), "500");
    EXPECT_EQ(rate->row(), 0);
    EXPECT_EQ(g.item(0, 2), rate) << "made once";
    EXPECT_FALSE(rate->flags() & Qt::ItemIsEditable);

    g.setTextMatrix(1, 2, "650");
    g.setCellBackColor(1, 2, Qt::yellow);
    EXPECT_EQ(rate->text(), "650");
    EXPECT_EQ(rate->background().color(), QColor(Qt::yellow));
    rate->setText("700");
    EXPECT_EQ(g.TextMatrix(1, 2), "700");
    delete g.takeItem(0, 2);
    EXPECT_EQ(g.TextMatrix(1, 2), "") << "a cell whose item was taken is empty";
    g.setItem(1, 1, new QTableWidgetItem("ESR"));
    EXPECT_EQ(g.TextMatrix(2, 1), "ESR");

    // Listening to the items: every cell with content has one, and every write is told.
    QStringList told;
    QObject::connect(&g, &QTableWidget::itemChanged, [&](QTableWidgetItem* it) {
        told << QString("%1,%2:%3").arg(it->row()).arg(it->column()).arg(it->text());
    });
    EXPECT_NE(g.QTableWidget::item(0, 1), nullptr);
    g.setTextMatrix(1, 1, "LFT");
    g.setTextMatrix(1, 2, "900");
    g.setTextMatrix(1, 2, "900");  // the same text again changes nothing
    g.AddItem("3\tRFT");
    EXPECT_EQ(told, (QStringList{"0,1:LFT", "0,2:900", "2,0:3", "2,1:RFT"}));
    EXPECT_EQ(g.item(2, 1)->text(), "RFT");
}

// A list filled row after row reaches the view in one step, and is there whole for whoever reads
// the grid or its view in between.
TEST(FlexGrid, RowsAddedTogetherReachTheViewAtOnce) {
    FlexGrid g;
    g.resize(400, 300);
    gridHead(g, {"Sr #", "Service"});
    g.setMergeCells(FlexGrid::flexMergeFree);
    g.setMergeCol(1, true);
    g.show();
    QApplication::processEvents();
    int insertions = 0, entered = 0;
    QObject::connect(g.QTableWidget::model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    QObject::connect(&g, &FlexGrid::EnterCell, [&] { ++entered; });
    for (int i = 1; i <= 500; ++i) g.AddItem(QStringList{QString::number(i), i <= 2 ? "LAB" : QString("S%1").arg(i)});
    EXPECT_EQ(g.Rows(), 501);
    EXPECT_EQ(g.TextMatrix(500, 1), "S500");
    EXPECT_EQ(g.Row(), 1) << "the first line became current as it came";
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(g.mergedRowSpan(1, 1), 2);
    EXPECT_EQ(g.rowCount(), 500) << "the view holds them all once read";
    EXPECT_LE(insertions, 2) << "the first line, then the rest together";

    // A click on a line just added, with no turn of the event loop between.
    g.AddItem(QStringList{"501", "LAST"});
    ui::drive::clickRow(&g, 501);
    EXPECT_EQ(g.Row(), 501);
    EXPECT_EQ(g.Text(), "501");
    g.setRow(1);
    g.AddItem(QStringList{"502", "AFTER"});
    QApplication::processEvents();
    EXPECT_EQ(g.QTableWidget::rowCount(), 502) << "the event loop's turn takes the rest to the view";
}

// What the grid paints is what a table widget painted from its items.
TEST(FlexGrid, PaintsItsCellsAsTheTableWidgetsItemsWere) {
    const auto fill = [](FlexGrid& g) {
        g.resize(520, 220);
        g.setHeadings({{"Sr #", 600, FlexGrid::flexAlignCenterCenter},
                       {"Service", 2400, FlexGrid::flexAlignLeftCenter},
                       {"Rate", 1200, FlexGrid::flexAlignGeneral},
                       {"Note", 2000, FlexGrid::flexAlignRightBottom}});
        g.AddItem("1\tCBC\t500\tfasting");
        g.AddItem("2\tLIPID PROFILE\tn/a\t");
        g.AddItem(QStringList{"3", "a service whose name is longer than its column", "1,250.50", "x"});
        g.setCellBackColor(1, 1, QColor(192, 255, 255));
        g.setCellForeColor(3, 3, Qt::red);
        g.setRow(2);
        g.setFocusPolicy(Qt::NoFocus);  // neither shows the focus frame
    };
    // Side by side in one window: the same activation and focus for both.
    QWidget window;
    window.resize(1100, 460);
    FlexGrid light(&window);
    fill(light);
    FlexGrid items(&window);  // the same cells as items, painted by the stock delegate from them
    QObject::connect(&items, &QTableWidget::itemChanged, [](QTableWidgetItem*) {});
    fill(items);
    items.setItemDelegate(new QStyledItemDelegate(&items));
    items.move(540, 0);
    FlexGrid empty(&window);
    fill(empty);
    empty.setTextMatrix(1, 1, "");
    empty.move(0, 230);
    window.show();
    QApplication::processEvents();
    const QImage a = light.grab().toImage(), b = items.grab().toImage();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b) << "the grid paints its cells as their items painted";
    EXPECT_FALSE(empty.grab().toImage() == a) << "a text is painted";
}

TEST_F(ShownGrid, TypingFindsARowByItsTextAndCopyTakesTheCell) {
    g.setTextMatrix(7, 1, "Xray");
    g.setTextMatrix(12, 1, "Xylose");
    g.setRow(1);
    g.setCol(1);
    ui::drive::keys(&g, "FGrid", "x");
    EXPECT_EQ(g.Row(), 7);
    ui::drive::keys(&g, "FGrid", "y");
    EXPECT_EQ(g.Row(), 12) << "the letters typed together";
    QApplication::clipboard()->clear();
    ui::drive::sendKey(&g, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Xylose");
}
