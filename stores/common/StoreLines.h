#pragma once
// The lines of a store document as the storekeeper entered them, behind the document's line grid:
// one line per item, each a row of texts in the grid's column order, column 0 its number (1, 2, ...).
// One line at a time may be taken back into the entry fields: its cells are blanked but for its number
// (so it does not meet itself in the duplicate test) until it is written back or deleted. The grid
// shows the lines; the save builds its rows from them.
//
// A document holds at most 32,767 lines: one more is refused as an overflow, never wrapped.
//
// The object is named "StoreLines" and shows LineCount, EditingRow, EditMode and EditRowNo as
// properties.
#include <QList>
#include <QObject>
#include <QStringList>
#include <vector>

#include "platform/ui/FlexGrid.h"

namespace stores {

class StoreLines : public QObject {
    Q_OBJECT
    Q_PROPERTY(int LineCount READ count)
    Q_PROPERTY(int EditingRow READ editingRow)
    Q_PROPERTY(int EditRowNo READ editRow)
    Q_PROPERTY(int EditMode READ editingRow)
public:
    // The grid shows the lines under these headings; a column of width 0 is hidden.
    StoreLines(ui::FlexGrid* grid, std::vector<ui::FlexGrid::Heading> headings, QObject* parent = nullptr);

    int columns() const { return int(headings_.size()); }
    int count() const { return int(lines_.size()); }
    // The cells of line `row` (1 to count), column 0 its number.
    const QStringList& at(int row) const;
    QString cell(int row, int col) const { return at(row).value(col); }

    // The grid's heading row alone, nothing taken back.
    void GridHead();
    static constexpr int kMaxLines = 32767;
    // Adds a line (cells 1 onwards; the number is given here); the grid scrolls past five lines.
    void append(const QStringList& cells);
    // Writes the line taken back anew, under its own number, and ends the editing.
    void writeBack(const QStringList& cells);
    // Every line replaced by these (cells 1 onwards), numbered 1, 2, ... as they come.
    void setAll(const QList<QStringList>& lines);

    // ---- the line taken back ----
    bool editing() const { return editing_; }
    int editingRow() const { return editing_ ? 1 : 0; }
    int editRow() const { return editRow_; }
    // Takes line `row` back: returns its cells and blanks them in the grid (cells 1 to lastBlanked;
    // every cell but the number when -1).
    QStringList takeBack(int row, int lastBlanked = -1);
    // Removes the line taken back and numbers the rest again; the only line leaves the heading alone.
    void removeTaken();

    // The first line whose column holds the text (letter case ignored), 0 when none.
    int find(int col, const QString& text) const;

private:
    void show(int row);
    ui::FlexGrid* grid_;
    std::vector<ui::FlexGrid::Heading> headings_;
    QList<QStringList> lines_;
    bool editing_ = false;
    int editRow_ = 0;
};

}  // namespace stores
