#include "stores/common/StoreLines.h"

#include "core/services/FormHelpers.h"
#include "platform/runtime/Error.h"

namespace stores {

StoreLines::StoreLines(ui::FlexGrid* grid, std::vector<ui::FlexGrid::Heading> headings, QObject* parent)
    : QObject(parent), grid_(grid), headings_(std::move(headings)) {
    setObjectName(QStringLiteral("StoreLines"));
    GridHead();
}

const QStringList& StoreLines::at(int row) const {
    if (row < 1 || row > count()) rt::raise(9);  // "Subscript out of range"
    return lines_[row - 1];
}

void StoreLines::GridHead() {
    lines_.clear();
    editing_ = false;
    editRow_ = 0;
    grid_->setHeadings(headings_);
}

void StoreLines::show(int row) {
    const QStringList& l = lines_[row - 1];
    for (int c = 0; c < columns(); ++c) grid_->setTextMatrix(row, c, l.value(c));
}

namespace {
QStringList numbered(int n, const QStringList& cells, int columns) {
    QStringList l{QString::number(n)};
    l += cells.mid(0, columns - 1);
    while (l.size() < columns) l << QString();
    return l;
}
}  // namespace

void StoreLines::append(const QStringList& cells) {
    if (count() >= kMaxLines) rt::raise(rt::err::Overflow);
    lines_.append(numbered(count() + 1, cells, columns()));
    grid_->setRows(count() + 1);
    show(count());
    editing_ = false;
    if (count() > 5) core::ScrollDown(grid_);
}

void StoreLines::writeBack(const QStringList& cells) {
    if (!editing_) return append(cells);
    lines_[editRow_ - 1] = numbered(editRow_, cells, columns());
    show(editRow_);
    editing_ = false;
    if (count() > 5) core::ScrollDown(grid_);
}

void StoreLines::setAll(const QList<QStringList>& lines) {
    GridHead();
    if (lines.size() > kMaxLines) rt::raise(rt::err::Overflow);
    for (const QStringList& l : lines) lines_.append(numbered(count() + 1, l, columns()));
    grid_->setRows(count() + 1);
    for (int r = 1; r <= count(); ++r) show(r);
}

QStringList StoreLines::takeBack(int row, int lastBlanked) {
    const QStringList taken = at(row);
    editRow_ = row;
    QStringList blank = taken;
    while (blank.size() < columns()) blank << QString();
    const int last = lastBlanked < 0 ? columns() - 1 : lastBlanked;
    for (int c = 1; c <= last && c < columns(); ++c) blank[c].clear();
    lines_[row - 1] = blank;
    show(row);
    editing_ = true;
    return taken;
}

void StoreLines::removeTaken() {
    if (!editing_) return;
    if (count() == 1) return GridHead();
    lines_.removeAt(editRow_ - 1);
    grid_->RemoveItem(editRow_);
    editing_ = false;
    for (int r = 1; r <= count(); ++r) {
        lines_[r - 1][0] = QString::number(r);
        grid_->setTextMatrix(r, 0, lines_[r - 1][0]);
    }
}

int StoreLines::find(int col, const QString& text) const {
    for (int r = 1; r <= count(); ++r)
        if (lines_[r - 1].value(col).compare(text, Qt::CaseInsensitive) == 0) return r;
    return 0;
}

}  // namespace stores
