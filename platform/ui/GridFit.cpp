#include "platform/ui/GridFit.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <array>

#include "platform/ui/FlexGrid.h"

namespace ui {

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kCellPadding = 12;  // pixels of the cell's own margins and grid line

// The 28th of every month at 23:58:58: the widest day, time and month names of a year.
const std::array<QDateTime, 12>& yearOfDates() {
    static const std::array<QDateTime, 12> dates = [] {
        std::array<QDateTime, 12> d;
        for (int month = 1; month <= 12; ++month) d[month - 1] = QDateTime(QDate(2026, month, 28), QTime(23, 58, 58));
        return d;
    }();
    return dates;
}

// A format (as it writes the last date of the year) in a font.
struct Fit {
    QFont font;
    QString probe;
    bool operator==(const Fit& o) const { return probe == o.probe && font == o.font; }
};
size_t qHash(const Fit& f, size_t seed = 0) { return qHashMulti(seed, f.font, f.probe); }

// The widest of a year's dates as `show` writes them, in the font (a fixed text: its width). A form sets its grid up again for
// every patient: a format's width in a font is measured once.
int widestDate(const QFont& font, const std::function<QString(const QDateTime&)>& show) {
    static QHash<Fit, int> known;
    const Fit key{font, show(yearOfDates().back())};
    if (const auto it = known.constFind(key); it != known.constEnd()) return *it;
    const QFontMetrics fm(font);
    int widest = 0;
    for (const QDateTime& t : yearOfDates())
        for (const QString& line : show(t).split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    if (known.size() >= 256) known.clear();
    known.insert(key, widest);
    return widest;
}
}  // namespace

void fitDateColumn(FlexGrid* grid, int col, const std::function<QString(const QDateTime&)>& show) {
    if (!grid || col < 0 || col >= grid->Cols() || grid->ColWidth(col) == 0) return;
    int widest = widestDate(grid->font(), show);
    if (grid->Rows() > 0) {
        const QString heading = grid->TextMatrix(0, col).trimmed();
        if (!heading.isEmpty())
            widest = std::max(widest, widestDate(grid->font(), [&](const QDateTime&) { return heading; }));
    }
    const int twips = (widest + kCellPadding) * kTwipsPerPixel;
    if (grid->ColWidth(col) < twips) grid->widenColumn(col, twips);
}

}  // namespace ui
