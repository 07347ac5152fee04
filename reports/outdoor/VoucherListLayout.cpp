#include "reports/outdoor/VoucherListLayout.h"

#include "reports/ListLayout.h"

namespace reports::voucherlist {

QString text(const report::Context& c, const char* column) {
    const QVariant v = c.field(column);
    return report::isNullValue(v) ? QString() : v.toString().trimmed();
}

void setUpPage(report::Document& d) { listlayout::setUpPage(d, QPageLayout::Landscape, 8); }

void titleAndHeads(report::Document& d, std::span<const Column> columns) {
    report::Band& h = d.reportHeader().setName("Title").setHeight(12);
    h.addFormula(0, 0, kWidth, 8, [](const report::Context& c) { return QVariant(c.document().title()); })
        .setName("ReportTitle")
        .setBold()
        .setFontSize(13)
        .setAlign(Qt::AlignHCenter)
        .setCanGrow();

    report::Band& ph = d.pageHeader().setName("ColumnHeads").setHeight(7);
    ph.addLine(0, 0, kWidth, 0);
    for (const Column& c : columns)
        ph.addText(c.x, 1, c.w - 1, 5, c.title).setBold().setAlign(c.right ? Qt::AlignRight : Qt::AlignLeft);
    ph.addLine(0, 6.5, kWidth, 6.5);
}

void voucherLine(report::Band& b, std::span<const Column> columns, const QString& prefix) {
    for (const Column& c : columns) {
        report::Item& it = b.addField(c.x, 0, c.w - 1, 5, c.field).setName(prefix + c.field);
        if (c.format) it.setFormat(c.format);
        if (c.right) it.setAlign(Qt::AlignRight);
    }
}

void pageNumbers(report::Document& d) {
    d.pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignRight);
}

}  // namespace reports::voucherlist
