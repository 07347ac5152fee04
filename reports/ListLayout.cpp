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

}  // namespace reports::listlayout
