#pragma once
// The lines of a surgical store document (a demand, a goods received note, a voucher) as the
// storekeeper entered them: one text per grid column, column 0 the line's number from 1. The form's
// grid shows these lines (show()); the save turns them into rows. One line at a time may be taken
// back into the entry boxes: it is blanked but for its number (so it does not meet itself in the
// duplicate check) until it is put back or removed.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ui {
class FlexGrid;
}

namespace surgical {

class DocumentLines : public QObject {
    Q_OBJECT
public:
    using Line = QStringList;  // the cells, in the grid's column order

    DocumentLines(int columns, QObject* parent = nullptr);

    int columns() const { return columns_; }
    int count() const { return int(lines_.size()); }
    bool isEmpty() const { return lines_.isEmpty(); }
    // Line `row`, 1 to count.
    const Line& at(int row) const;
    QString cell(int row, int col) const { return at(row).value(col); }
    const QList<Line>& all() const { return lines_; }

    // Adds a line numbered count + 1.
    void append(Line line);
    // Writes line `row` anew, numbered `row`.
    void replace(int row, Line line);
    // One cell of line `row` (not its number).
    void setCell(int row, int col, const QString& text);
    // Removes line `row` and numbers the rest from 1 again.
    void remove(int row);
    // Every line replaced by these, kept as given (numbers included).
    void setAll(QList<Line> lines);
    void clear();
    // The number of the first line whose column `col` holds that text (exact), 0 when none.
    int find(int col, const QString& text) const;

    // ---- the line taken back ----
    bool editing() const { return editing_; }
    int editRow() const { return editRow_; }
    void beginEdit(int row);
    void endEdit() { editing_ = false; }

    // Writes the lines into the grid's data rows (its headings stay), from line `fromRow` on.
    void show(ui::FlexGrid* grid, int fromRow = 1) const;

signals:
    // Lines from `fromRow` on changed; the count may have changed too.
    void changed(int fromRow);

private:
    void checkRow(int row) const;
    Line sized(Line line) const;
    int columns_;
    QList<Line> lines_;
    bool editing_ = false;
    int editRow_ = 0;
};

}  // namespace surgical
