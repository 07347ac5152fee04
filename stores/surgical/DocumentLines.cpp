#include "stores/surgical/DocumentLines.h"

#include "platform/runtime/Error.h"
#include "platform/ui/FlexGrid.h"

namespace surgical {

DocumentLines::DocumentLines(int columns, QObject* parent) : QObject(parent), columns_(columns) {
    setObjectName(QStringLiteral("DocumentLines"));
}

void DocumentLines::checkRow(int row) const {
    if (row < 1 || row > count()) rt::raise(9);  // "Subscript out of range"
}

DocumentLines::Line DocumentLines::sized(Line line) const {
    while (line.size() < columns_) line << QString();
    while (line.size() > columns_) line.removeLast();
    return line;
}

const DocumentLines::Line& DocumentLines::at(int row) const {
    checkRow(row);
    return lines_[row - 1];
}

void DocumentLines::append(Line line) {
    line = sized(std::move(line));
    line[0] = QString::number(count() + 1);
    lines_.append(line);
    emit changed(count());
}

void DocumentLines::replace(int row, Line line) {
    checkRow(row);
    line = sized(std::move(line));
    line[0] = QString::number(row);
    lines_[row - 1] = line;
    emit changed(row);
}

void DocumentLines::setCell(int row, int col, const QString& text) {
    checkRow(row);
    if (col < 1 || col >= columns_) rt::raise(9);
    lines_[row - 1][col] = text;
    emit changed(row);
}

void DocumentLines::remove(int row) {
    checkRow(row);
    lines_.removeAt(row - 1);
    for (int r = row; r <= count(); ++r) lines_[r - 1][0] = QString::number(r);
    emit changed(row);
}

void DocumentLines::setAll(QList<Line> lines) {
    lines_.clear();
    for (Line& l : lines) lines_.append(sized(std::move(l)));
    editing_ = false;
    editRow_ = 0;
    emit changed(1);
}

void DocumentLines::clear() { setAll({}); }

int DocumentLines::find(int col, const QString& text) const {
    for (int r = 1; r <= count(); ++r)
        if (lines_[r - 1].value(col) == text) return r;
    return 0;
}

void DocumentLines::beginEdit(int row) {
    checkRow(row);
    editRow_ = row;
    Line blank = sized({});
    blank[0] = lines_[row - 1][0];
    lines_[row - 1] = blank;
    editing_ = true;
    emit changed(row);
}

void DocumentLines::show(ui::FlexGrid* grid, int fromRow) const {
    grid->setRedraw(false);
    grid->setRows(count() + 1);
    for (int r = std::max(1, fromRow); r <= count(); ++r)
        for (int c = 0; c < columns_; ++c) grid->setTextMatrix(r, c, lines_[r - 1][c]);
    grid->setRedraw(true);
}

}  // namespace surgical
