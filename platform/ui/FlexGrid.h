#pragma once
// The grid of the entry forms, with the calls of the old flex grid so that grid code reads as the
// forms were written: TextMatrix, Rows, Cols, Row, Col, ColWidth (twips), ColAlignment, MergeCells /
// MergeCol, AddItem, RemoveItem, Clear, TopRow, CellBackColor.
//
// Rows and columns are numbered from 0. With FixedRows 1 (the default) row 0 is the fixed heading row,
// shown as the grid's header, which stays in sight while the rows scroll; data rows are 1 to Rows - 1.
// With FixedRows 0 every row is a data row. Rows and Cols count the heading row and every column,
// hidden ones included. All cells hold text; the grid is read-only to the user. A new grid has the
// old control's size: 2 rows (the heading and one empty line) and 2 columns.
//
// Errors, raised as rt::RuntimeError with the old numbers: a cell outside the grid 381 "Subscript out
// of range"; Row outside the rows 30009 "Invalid Row value"; Col outside the columns 30010 "Invalid Col
// value"; RemoveItem of the heading row or of a row that does not exist 30009; a negative size or an
// unknown setting 380 "Invalid property value". Unlike the old grid, RemoveItem may remove the last
// data row: a grid with one line can be emptied line by line.
//
// Row and Col are the current cell: a click or the arrow keys move it, the program may set it. Row is
// 0 while no data row is current (an empty grid, or the heading row set by the program). Selection is
// by row: the current row is the selected row, so RowSel equals Row.
//
// The data rows keep their texts, colours and ticks as row data of the grid's own, not as a table
// item per cell: filling or emptying a list costs per row, and a cell's text is laid out only when
// it is painted. The table-widget calls that reach items still work: item() makes the item of a cell
// when asked for it, and a grid whose item signals (itemChanged, itemClicked ...) someone listens to
// keeps an item for every cell with content, as a plain table widget does. An item changed through
// the table widget's own calls changes the cell.
//
// Signals: Click (a data cell was clicked; Row and Col are that cell), DblClick (a double-click
// anywhere in the grid's cells area, Row unchanged when it hits no cell), EnterPressed (Enter or the
// keypad Enter while the grid has the focus), RowColChange (the current cell moved), LeaveCell and
// EnterCell (around every move of the current cell: LeaveCell with the cell left, then RowColChange,
// then EnterCell with the cell entered; a grid that had no current cell leaves none).
#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

namespace ui {

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    enum Alignment {
        flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
        flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
        flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
        flexAlignGeneral = 9,  // text left, numbers right, vertically centred
    };
    // Merging shows equal neighbouring cells of a merge column (MergeCol) as one cell; the cells keep
    // their own texts (TextMatrix is unchanged). Only data rows merge, empty cells never do, and the
    // merge follows every change of the texts. RestrictColumns (and RestrictAll): two cells merge
    // only where the cells of every merge column to their left merge as well, so a sub-heading merges
    // within its heading only. Free and RestrictRows merge each merge column on its own.
    enum MergeMode {
        flexMergeNever = 0, flexMergeFree = 1, flexMergeRestrictRows = 2,
        flexMergeRestrictColumns = 3, flexMergeRestrictAll = 4,
    };

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // A column of a list: its heading, width in twips (0 hides it) and alignment.
    struct Heading {
        QString text;
        int twips;
        int alignment;
    };
    // Lays the grid out for a fresh list: every cell emptied, the heading row alone, one column per
    // heading with its text, width and alignment.
    void setHeadings(const std::vector<Heading>& headings);

    // ---- size ----
    int Rows() const;
    void setRows(int n);  // keeps the rows up to n, adds empty rows; n below FixedRows lowers FixedRows
    int Cols() const;
    void setCols(int n);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);  // 0 or 1

    // ---- cells ----
    QString TextMatrix(int row, int col) const;  // "" for an empty cell, never a null string
    void setTextMatrix(int row, int col, const QString& text);
    QString Text() const;  // the current cell's text
    void setText(const QString& text);
    // Adds a row at the end, or before row `index`, with the tab-separated texts in its columns from 0.
    void AddItem(const QString& tabSeparated, int index = -1);
    // The same with one text per column, each kept whole: stored text may hold a tab of its own.
    void AddItem(const QStringList& cells, int index = -1);
    void RemoveItem(int row);
    // Empties every cell, the heading row included, and drops cell colours; rows and columns stay.
    void Clear();

    // ---- current cell ----
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    int RowSel() const { return Row(); }
    int TopRow() const;  // first data row in sight
    void setTopRow(int row);
    void ScrollDown();   // one line down, as the old window message did

    // ---- columns ----
    // Width in twips (1440 to the inch, 15 to a pixel on a 96 dpi screen); 0 hides the column, whose
    // cells keep their texts. A column whose width was never set reports the default width.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // Widens a column to what it shows (e.g. whole dates). The same headings laid out again
    // (setHeadings) keep the column as it is, as the form would widen it again to the same width.
    void widenColumn(int col, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);  // applies to the column's cells, heading included

    // ---- merging ----
    int MergeCells() const { return mergeMode_; }
    void setMergeCells(int mode);
    bool MergeCol(int col) const;
    void setMergeCol(int col, bool on);
    // How many rows the cell at (row, col) covers as shown: 1 for a cell on its own, n for the first
    // cell of n merged cells, 0 for a cell hidden under the one above it.
    int mergedRowSpan(int row, int col) const;

    // ---- colours ----
    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& c);
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& c);
    // Colours the data rows in bands: rows 1, 3, 5 ... `odd`, rows 2, 4, 6 ... `even`.
    void ColorRows(const QColor& odd, const QColor& even);

    // ---- word wrap ----
    // Off by default: a text longer than its cell is cut at the cell's edge. On: texts wrap at word
    // boundaries inside their cells and every data row grows to show all lines of its tallest shown
    // cell (hidden columns and slivers under 300 twips do not count), following every change of the texts and widths.
    bool WordWrap() const { return wrap_; }
    void setWordWrap(bool on);

    // ---- check cells ----
    // A cell that holds a tick state rather than a text: drawn as a check box, centred on the cell's
    // back colour. The state is the program's to change; a click on it only signals Click.
    bool CellChecked(int row, int col) const;  // false for a cell that is no check cell
    void setCellChecked(int row, int col, bool on);
    bool isCheckCell(int row, int col) const;

    // The rectangle a cell covers, in the grid's own coordinates (an empty one for a hidden cell).
    QRect CellRect(int row, int col) const;
    // The height of a row in twips (row 0 with FixedRows 1: the heading row).
    int RowHeight(int row) const;

    // ---- layout ----
    // Row heights (word wrap) and merged cells follow the texts, widths and settings, brought up to
    // date once after a burst of changes: at the next turn of the event loop, before the grid paints,
    // or as soon as anything reads a height, a rectangle or a merge, so readers always get the
    // current answer. The view's own readings of heights and spans below lay out first as well.
    struct LayoutStats {
        int passes = 0;         // layouts that had something to do
        int rowsFitted = 0;     // rows whose height was worked out again
        int cellsMeasured = 0;  // texts measured for word wrap (a text measured before at the same width is not)
    };
    const LayoutStats& layoutStats() const { return stats_; }
    int rowHeight(int viewRow) const;
    int rowSpan(int viewRow, int col) const;
    QModelIndex indexAt(const QPoint& p) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // ---- the table widget's own calls ----
    // Rows added at the end of a list go to the view together, once the handler that adds them reads
    // the view or the event loop turns: these tell the view of them first.
    QAbstractItemModel* model() const;
    int rowCount() const;
    void doItemsLayout() override;
    // The item of a data cell (view numbering, as QTableWidget::item), made for it when it has a text,
    // a colour or a tick; null for an empty cell, as before.
    QTableWidgetItem* item(int row, int column) const;
    // What a delegate paints for a data cell (view numbering): its text, alignment, colours and tick.
    void styleCell(QStyleOptionViewItem* option, int viewRow, int col) const;
    // Moves to the next row whose text in the current column starts with what was typed, as a plain
    // table widget does.
    void keyboardSearch(const QString& search) override;

    // ---- misc ----
    void setRedraw(bool on) { setUpdatesEnabled(on); }
    QVariant Tag() const { return tag_; }
    void setTag(const QVariant& v) { tag_ = v; }

signals:
    void Click();
    void DblClick();
    void EnterPressed();
    void RowColChange();
    // A key with a character (its code), as the old grid's KeyPress: while a form listens, the
    // grid does nothing else with such a key (no search for a row by its text).
    void KeyPress(int KeyAscii);
    void LeaveCell(int row, int col);
    // Every key pressed and released while the grid has the focus (Qt key codes), before the grid
    // acts on it.
    void KeyDown(int keyCode);
    void KeyUp(int keyCode);
    void EnterCell(int row, int col);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    // The texts of a data row in one string: the number of cells and the end of each cell's text
    // (two characters each), then the texts one after another. Cells after those held are empty.
    class RowTexts {
    public:
        int size() const;
        QStringView at(int col) const;
        void set(int col, QStringView text);
        void assign(const QStringList& cells, int cols);
        void assignTabbed(QStringView line, int cols);
        void insertCells(int col, int n);
        void removeCells(int col, int n);
        void clear() { s_.clear(); }

    private:
        void build(const QStringView* cells, int n);
        QString s_;
    };
    struct CellStyle {
        QColor back, fore;
        bool hasBack = false, hasFore = false;
        signed char check = -1;  // -1: no tick cell, else Qt::Unchecked or Qt::Checked
        bool plain() const { return !hasBack && !hasFore && check < 0; }
    };
    struct Line {
        RowTexts texts;
        std::unique_ptr<std::vector<CellStyle>> styles;  // none while no cell has a colour or tick
    };

    QTableWidgetItem* heading(int col, bool create);
    const QTableWidgetItem* heading(int col) const;
    CellStyle* style(int viewRow, int col, bool create);
    const CellStyle* style(int viewRow, int col) const;
    bool hasContent(int viewRow, int col) const;
    QTableWidgetItem* makeItem(int viewRow, int col, bool tell);
    void mirror(int viewRow, int col);  // the cell's item, when it has one, takes the cell's content
    void takeFromItems(int top, int bottom, int left, int right);
    void useItems();
    void cellChanged(int viewRow, int col);
    void repaintCells();
    void sync() const;
    Line& newLine(int index);
    void lineAdded(int index);
    bool inView(int viewRow) const { return viewRow < QTableWidget::rowCount(); }
    void checkCell(int row, int col) const;
    void styleItem(QTableWidgetItem* it, int col, bool heading) const;
    Qt::Alignment qtAlignment(int col, QStringView text) const;
    void applyWidth(int col);
    void markMergeDirty();
    void applyMerges() const;
    void unfitRow(int row);
    void unfitAll();
    void queueLayout() const;
    void layOut() const;
    void fitRows();
    int textHeight(const QString& text, int inner, const QFontMetrics& fm);

    std::vector<Line> lines_;  // per data row, in step with the view's rows, then the rows pending
    mutable int pending_ = 0;  // rows at the end of lines_ that the view does not hold yet
    mutable bool syncingRows_ = false;
    bool hasItems_ = false;    // some cell has an item (item() or the table widget's own calls made it)
    bool itemMode_ = false;    // every cell with content keeps an item: someone listens to the item signals
    bool syncing_ = false;     // the grid itself is changing items
    bool repaintAsked_ = false;  // the cells' area is to be painted again
    QString typed_;            // keyboard search
    QElapsedTimer typedAt_;
    bool wrap_ = false;
    // Per data row (view numbering, kept in step with inserted and removed rows): its height is to be
    // worked out again at the next layout.
    std::vector<char> unfitted_;
    bool rowsPending_ = false;
    bool fitAll_ = false;
    mutable bool layoutQueued_ = false;
    mutable bool layingOut_ = false;
    QHash<int, QHash<QString, int>> measured_;  // inner width -> text -> wrapped height
    mutable LayoutStats stats_;

    int fixedRows_ = 1;
    int mergeMode_ = flexMergeNever;
    QVector<int> widths_;      // twips, -1 = never set
    QVector<int> widenedFrom_; // per column: the width widenColumn widened, else -1
    QVector<int> alignments_;
    QVector<bool> mergeCols_;
    mutable QHash<int, std::vector<int>> spans_;  // merge column -> shown span per data row
    mutable bool mergeDirty_ = false;
    int noCurrentCol_ = 0;     // Col while no data row is current
    QVariant tag_;
};

// Paints a cell of a FlexGrid from the grid's row data (FlexGrid::styleCell); other views' cells
// from their model, as QStyledItemDelegate does.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace ui
