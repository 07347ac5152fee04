#include "reports/ListLayout.h"

#include <QPageSize>

namespace reports::listlayout {

QString text(const report::Context& c, const char* column) {
    if (!c.row().isValid()) return QString();
    const QVariant v = c.field(column);
    return report::isNullValue(v) ? QString() : v.toString().trimmed();
}

QString time(const report::Context& c, const char* column) {
    return c.row().isValid() ? report::formatValue(c.field(column), "dd/MM/yy hh:mm", c.document().dateFormat())
                             : QString();
}

void setUpPage(report::Document& d, QPageLayout::Orientation orientation, double points) {
    d.page().size = QPageSize(QPageSize::A4);
    d.page().orientation = orientation;
    d.page().margins = QMarginsF(10, 10, 10, 10);
    QFont font = d.defaultFont();
    font.setPointSizeF(points);
    d.setDefaultFont(font);
}

void headingAndTitle(report::Document& d, double width, const char* heading) {
    report::Band& t = d.reportHeader().setName("Title").setHeight(16);
    t.addText(0, 0, width, 7, heading).setName("Heading").setBold().setFontSize(13).setAlign(Qt::AlignHCenter);
    t.addFormula(0, 8, width, 5, [](const report::Context& c) { return QVariant(c.document().title().trimmed()); })
        .setName("ReportTitle")
        .setCanGrow()
        .setAlign(Qt::AlignHCenter);
}

report::Band& columnHeads(report::Document& d, double width, const std::vector<Head>& heads) {
    report::Band& h = d.addBand(report::Area::PageHeader, "ColumnHeads").setHeight(7);
    h.addLine(0, 0.5, width, 0.5);
    for (const Head& c : heads) {
        report::Item& t = h.addText(c.x, 1, c.w, 5, c.text).setBold();
        if (c.right) t.setAlign(Qt::AlignRight);
    }
    h.addLine(0, 6.5, width, 6.5);
    return h;
}

std::unique_ptr<report::Document> listDocument(const char* name, QPageLayout::Orientation orientation,
                                               double points, double width, const char* heading,
                                               const std::vector<Head>& heads) {
    auto d = std::make_unique<report::Document>(name);
    setUpPage(*d, orientation, points);
    headingAndTitle(*d, width, heading);
    columnHeads(*d, width, heads);
    return d;
}

report::Band& totalsBand(report::Document& d, double width) {
    report::Band& f = d.reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 0.5, width, 0.5);
    return f;
}

void pageNumbers(report::Document& d, double width) {
    d.pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, width, 5).setAlign(Qt::AlignRight);
}

}  // namespace reports::listlayout
