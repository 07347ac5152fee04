#pragma once
// What the list documents (the laboratory's samples, results, progress, count, stock and reception
// worksheet; the vouchers and income lists) lay out the same way: the A4 page, the heading over
// the selection's title, the column heads between rules, the row's texts, the totals under a rule
// and the page number.
#include <QPageLayout>
#include <QString>
#include <memory>
#include <vector>

#include "platform/report/Document.h"

namespace reports::listlayout {

// A column's text, trimmed; empty off a row (a band with no row under it) and for NULL.
QString text(const report::Context& c, const char* column);
// A column's date and time as "dd/MM/yy hh:mm"; empty off a row.
QString time(const report::Context& c, const char* column);

// The blank kept between a cell's text and the next column, so that the texts of two columns never
// meet (on paper or in a PDF read as text).
constexpr double kCellGap = 1.0;

// A growing cell of a list line, showing what `f` makes of the row: its text wraps within the
// column (a word wider than the column is broken).
template <class F>
report::Item& cell(report::Band& b, double x, double w, const char* name, F f) {
    return b.addFormula(x, 0.5, w - kCellGap, 4.5, [f](const report::Context& c) { return QVariant(f(c)); })
        .setName(name)
        .setCanGrow();
}

// A4 with 10 mm margins, the text in `points`.
void setUpPage(report::Document& d, QPageLayout::Orientation orientation, double points);
// The title band: `heading` in bold 13 points, the document's title centred under it.
void headingAndTitle(report::Document& d, double width, const char* heading);

// A column's head: its left edge and width in mm, its text, right-aligned over a number.
struct Head {
    double x, w;
    const char* text;
    bool right = false;
};
// The page header band "ColumnHeads" (after any page header already there): the heads in bold
// between two rules `width` long.
report::Band& columnHeads(report::Document& d, double width, const std::vector<Head>& heads);
// A list's head: the page, the title band under `heading` and the column heads.
std::unique_ptr<report::Document> listDocument(const char* name, QPageLayout::Orientation orientation,
                                               double points, double width, const char* heading,
                                               const std::vector<Head>& heads);
// The report footer band "Totals", opened by a rule `width` long.
report::Band& totalsBand(report::Document& d, double width);
// The page footer band "PageFoot": the page number at the right.
void pageNumbers(report::Document& d, double width);

}  // namespace reports::listlayout
