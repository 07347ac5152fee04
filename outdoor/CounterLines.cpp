#include "outdoor/CounterLines.h"

#include "platform/runtime/Error.h"

namespace outdoor {

CounterLines::CounterLines(int columns, int nameColumn, QObject* parent)
    : QObject(parent), columns_(columns), nameColumn_(nameColumn) {
    setObjectName(QStringLiteral("CounterLines"));
}

void CounterLines::checkRow(int row) const {
    if (row < 1 || row > count()) rt::raise(9);  // "Subscript out of range"
}

CounterLines::Line CounterLines::sized(Line line) const {
    while (line.size() < columns_) line << QString();
    while (line.size() > columns_) line.removeLast();
    return line;
}

const CounterLines::Line& CounterLines::at(int row) const {
    checkRow(row);
    return lines_[row - 1];
}

void CounterLines::setCell(int row, int col, const QString& text) {
    checkRow(row);
    if (col < 0 || col >= columns_) rt::raise(9);
    lines_[row - 1][col] = text;
    emit changed(row);
}

void CounterLines::append(Line line) {
    if (count() >= MaxLines) rt::raise(rt::err::Overflow);
    line = sized(std::move(line));
    line[0] = QString::number(count() + 1);
    lines_.append(line);
    emit changed(count());
}

void CounterLines::replace(int row, Line line) {
    checkRow(row);
    line = sized(std::move(line));
    line[0] = QString::number(row);
    lines_[row - 1] = line;
    emit changed(row);
}

void CounterLines::remove(int row) {
    checkRow(row);
    lines_.removeAt(row - 1);
    for (int r = row; r <= count(); ++r) lines_[r - 1][0] = QString::number(r);
    emit changed(row);
}

void CounterLines::clear() {
    lines_.clear();
    editing_ = false;
    editRow_ = 0;
    emit changed(1);
}

int CounterLines::find(const QString& name) const {
    for (int r = 1; r <= count(); ++r)
        if (lines_[r - 1][nameColumn_] == name) return r;
    return 0;
}

void CounterLines::beginEdit(int row) {
    checkRow(row);
    Line blank = sized({lines_[row - 1][0]});
    lines_[row - 1] = blank;
    editRow_ = row;
    editing_ = true;
    emit changed(row);
}

}  // namespace outdoor
