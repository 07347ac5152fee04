#include "reports/masters/MasterList.h"

namespace reports::masterlist {

namespace {
constexpr double kWidth = 190;  // A4 less 10 mm each side
}

QString text(const report::Context& c, const char* column) {
    const QVariant v = c.field(column);
    return report::isNullValue(v) ? QString() : v.toString().trimmed();
}

void build(report::Document& d, const QList<Column>& columns, const Grouping& grouping, const QString& countLabel) {
    d.page().size = QPageSize(QPageSize::A4);
    d.page().margins = QMarginsF(10, 10, 10, 10);
    QFont font = d.defaultFont();
    font.setPointSizeF(9);
    d.setDefaultFont(font);

    report::Band& head = d.reportHeader().setName("Title").setHeight(12);
    head.addFormula(0, 0, kWidth, 8, [](const report::Context& c) { return QVariant(c.document().title()); })
        .setName("ReportTitle")
        .setBold()
        .setFontSize(14)
        .setAlign(Qt::AlignHCenter);

    report::Band& ph = d.pageHeader().setName("ColumnHeads").setHeight(7);
    ph.addLine(0, 0, kWidth, 0);
    for (const Column& c : columns)
        ph.addText(c.x, 1, c.width, 5, c.heading).setBold().setAlign(c.right ? Qt::AlignRight : Qt::AlignLeft);
    ph.addLine(0, 6.5, kWidth, 6.5);

    if (!grouping.field.isEmpty()) {
        const QString field = grouping.field;
        // Types and departments are stored in more than one letter case: they group as one.
        report::Group& g = d.addGroup([field](const report::Row& r) -> QVariant {
            const QVariant v = r.value(field);
            return report::isNullValue(v) ? QString() : v.toString().trimmed().toUpper();
        });
        g.setOrder(report::GroupOrder::Ascending).setRepeatHeader(true);
        const QString prefix = grouping.headingPrefix;
        g.header().setName("GroupHeader").setHeight(7);
        g.header()
            .addFormula(0, 1, kWidth, 5, [prefix, field](const report::Context& c) {
                const QVariant v = c.field(field);
                return QVariant(prefix + (report::isNullValue(v) ? QString() : v.toString().trimmed().toUpper()));
            })
            .setName("GroupName")
            .setBold();
        g.footer().setName("GroupFooter").setHeight(7);
        g.footer().addText(0, 0.5, 60, 5, grouping.countLabel).setItalic();
        g.footer().addSummary(60, 0.5, 20, 5, report::SummaryOp::Count).setName("GroupCount").setItalic();
    }

    report::Band& det = d.detail().setName("Line").setHeight(5);
    for (const Column& c : columns) {
        report::Item& it = c.formula ? det.addFormula(c.x, 0, c.width, 5, c.formula)
                                     : det.addField(c.x, 0, c.width, 5, c.field);
        it.setName("fld" + (c.field.isEmpty() ? c.heading : c.field));
        if (!c.format.isEmpty()) it.setFormat(c.format);
        if (c.right) it.setAlign(Qt::AlignRight);
        it.setCanGrow();
    }

    report::Band& foot = d.reportFooter().setName("Totals").setHeight(9);
    foot.addLine(0, 1, kWidth, 1);
    foot.addText(0, 2.5, 60, 5, countLabel).setBold();
    foot.addSummary(60, 2.5, 20, 5, report::SummaryOp::Count).setName("RecordCount").setBold();

    d.pageFooter().setName("PageFoot").setHeight(6);
    d.pageFooter().addPageNumber(0, 1, kWidth, 5).setName("PageNumber").setAlign(Qt::AlignHCenter);
}

}  // namespace reports::masterlist
