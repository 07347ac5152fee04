#pragma once
// The lines of a counter voucher as the cashier entered them: one text per grid column (the
// variant's columns, the line number first), numbered from 1. The frame's grid shows them; the save
// turns them into voucherdetail rows. One line at a time may be loaded back into the entry boxes for
// correction: its cells are blanked but for its number (so it does not meet itself in the duplicate
// search) until it is written back or removed.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace outdoor {

class CounterLines : public QObject {
    Q_OBJECT
public:
    using Line = QStringList;  // one text per column; column 0 the line number
    // The most lines a voucher can number.
    static constexpr int MaxLines = 32767;

    // `columns`: the cells of a line; `nameColumn`: the one the duplicate search compares.
    explicit CounterLines(int columns, int nameColumn, QObject* parent = nullptr);

    int columns() const { return columns_; }
    int count() const { return int(lines_.size()); }
    bool isEmpty() const { return lines_.isEmpty(); }
    // Line `row`, 1 to count.
    const Line& at(int row) const;
    QString cell(int row, int col) const { return at(row).value(col); }
    void setCell(int row, int col, const QString& text);
    const QList<Line>& all() const { return lines_; }

    // Adds a line numbered count + 1; past MaxLines raises Overflow and nothing changes.
    void append(Line line);
    // Writes line `row` anew, numbered `row`.
    void replace(int row, Line line);
    // Removes line `row` and numbers the rest from 1 again.
    void remove(int row);
    void clear();
    // The number of the first line whose name cell is exactly `name`, 0 when none.
    int find(const QString& name) const;

    bool editing() const { return editing_; }
    int editRow() const { return editRow_; }
    void beginEdit(int row);
    void endEdit() { editing_ = false; }

signals:
    // Lines from `fromRow` on changed; the count may have changed too.
    void changed(int fromRow);

private:
    void checkRow(int row) const;
    Line sized(Line line) const;
    int columns_;
    int nameColumn_;
    QList<Line> lines_;
    bool editing_ = false;
    int editRow_ = 0;
};

}  // namespace outdoor
