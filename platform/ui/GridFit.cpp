#include "platform/ui/GridFit.h"

#include <QFontMetrics>

#include "platform/ui/FlexGrid.h"

namespace ui {

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kCellPadding = 12;  // pixels of the cell's own margins and grid line
}  // namespace

void fitDateColumn(FlexGrid* grid, int col, const std::function<QString(const QDateTime&)>& show) {
    if (!grid || col < 0 || col >= grid->Cols() || grid->ColWidth(col) == 0) return;
    const QFontMetrics fm(grid->font());
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        const QDateTime t(QDate(2026, month, 28), QTime(23, 58, 58));
        for (const QString& line : show(t).split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    }
    if (grid->Rows() > 0) widest = std::max(widest, fm.horizontalAdvance(grid->TextMatrix(0, col).trimmed()));
    const int twips = (widest + kCellPadding) * kTwipsPerPixel;
    if (grid->ColWidth(col) < twips) grid->setColWidth(col, twips);
}

}  // namespace ui
