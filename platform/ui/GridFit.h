#pragma once
// Column widths that follow what the column shows rather than a fixed figure: a date column as wide
// as the dates of its format need, so that no date is cut to "28-Dec-2…" at the column's edge.
#include <QDateTime>
#include <QString>
#include <functional>

namespace ui {

class FlexGrid;

// Widens `col` of the grid, when it is narrower, to show whole a date as `show` writes it (the widest
// month of a year, the column's heading too). A hidden column stays hidden.
void fitDateColumn(FlexGrid* grid, int col, const std::function<QString(const QDateTime&)>& show);

}  // namespace ui
