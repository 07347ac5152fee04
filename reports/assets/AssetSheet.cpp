#include "reports/assets/AssetSheet.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using namespace listlayout;

constexpr double kWidth = 277;  // A4 landscape less 10 mm each side

}  // namespace

std::unique_ptr<report::Document> make_AssetSheet() {
    auto d = std::make_unique<report::Document>(kcr_assest_mega);
    setUpPage(*d, QPageLayout::Landscape, 7);
    headingAndTitle(*d, kWidth, "FIXED ASSETS SHEET");
    d->pageHeader().setName("ColumnHeads").setHeight(7);
    d->detail().setName("SheetRow").setHeight(5.5);
    report::Band& f = d->reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 0.5, kWidth, 0.5);
    f.addText(0, 2, 20, 5, "Rows:").setBold();
    f.addSummary(20, 2, 20, 5, report::SummaryOp::Count).setName("RowCount");
    d->pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignRight);
    return d;
}

void layOutAssetSheet(report::Document& d, const QStringList& columns) {
    report::Band& h = d.pageHeader();
    report::Band& r = d.detail();
    h.items.clear();
    r.items.clear();
    h.setHeight(7);
    h.addLine(0, 0.5, kWidth, 0.5);
    const double w = columns.isEmpty() ? kWidth : kWidth / columns.size();
    for (int i = 0; i < columns.size(); ++i) {
        const QString column = columns[i];
        const double x = i * w;
        h.addText(x, 1, w - kCellGap, 5, column).setName("Head" + QString::number(i + 1)).setBold().setCanGrow();
        cell(r, x, w, ("Col" + QString::number(i + 1)).toUtf8().constData(),
             [column](const report::Context& c) { return text(c, column.toUtf8().constData()); });
    }
    h.addLine(0, 6.5, kWidth, 6.5);
}

}  // namespace reports
