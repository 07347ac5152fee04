#pragma once
// Between the layout engine and the exports: the detail values record by record.
#include <QFont>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "platform/report/Document.h"

namespace report::detail {

// The detail items an export writes as columns: field, formula and summary items of the detail
// bands that are not suppressed, band by band, left to right.
std::vector<const Item*> detailColumns(const Document& doc);

// Calls back once per printed detail record with the value of each column (null where the item or
// its band is hidden for that record), in the order and with the totals the layout would use.
void walkDetails(const Document& doc, const std::vector<const Item*>& columns,
                 const std::function<void(const std::vector<QVariant>&)>& record);

// The measuring device of the layout: texts are measured at this resolution on every output.
constexpr double kDpi = 1200.0;

// The lines a text prints in a cell `widthMm` wide, broken at the measuring resolution so that
// screen, paper and PDF show the same lines: a wrapping cell breaks at words (and inside a word
// wider than the cell), any other keeps its own line breaks; a line still wider than the cell is
// cut with an ellipsis. Nothing runs past the cell's right edge into the next column.
QStringList cellLines(const QFont& font, const QString& text, double widthMm, bool wrap);
// The height in mm those lines take, one under the other.
double linesHeightMm(const QFont& font, int lines);
// The advance in mm of each printable ASCII letter of the font, from the blank on.
std::array<double, 95> asciiAdvancesMm(const QFont& font);
// mm: what the two characters set together take beyond their own advances (their kerning).
double pairKerningMm(const QFont& font, QChar a, QChar b);
// The step in mm from one line's top to the next.
double lineStepMm(const QFont& font);

}  // namespace report::detail
