#include "reports/outdoor/VoucherIncome.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using listlayout::text;

constexpr double kWidth = 190;

void sums(report::Band& b, double x, const QString& label, bool bold) {
    b.addText(x, 0.5, 110 - x, 4.5, label).setBold(bold);
    b.addSummary(120, 0.5, 25, 4.5, report::SummaryOp::Sum, "TotalNo").setFormat("0").setAlign(Qt::AlignRight)
        .setBold(bold);
    b.addSummary(150, 0.5, 40, 4.5, report::SummaryOp::Sum, "Amount").setFormat("#,##0.00").setAlign(Qt::AlignRight)
        .setBold(bold);
}

report::Group& group(report::Document& d, const char* column, const char* header, const char* footer, double x,
                     const char* label) {
    report::Group& g = d.addGroup(column).setOrder(report::GroupOrder::Ascending);
    const QString col = column;
    g.header().setName(header).setHeight(5.5)
        .addFormula(x, 0.5, 110, 5, [col, label](const Context& c) {
            return QVariant(QString(label) + text(c, col.toLatin1().constData()));
        })
        .setName(QString(header) + "Text").setBold();
    // A footer goes with its header: the doctor-wise sections show or hide together.
    const QString head = header;
    sums(g.footer().setName(footer).setHeight(5.5).setSuppressIf([head](const Context& c) {
        return c.document().suppressed(head);
    }), x, "Total", false);
    return g;
}

}  // namespace

std::unique_ptr<report::Document> make_VoucherIncome() {
    auto d = std::make_unique<report::Document>(kCr_VoucherIncome);
    listlayout::setUpPage(*d, QPageLayout::Portrait, 9);

    report::Band& t = d->reportHeader().setName("Title").setHeight(10);
    t.addFormula(0, 0, kWidth, 8, [](const Context& c) { return QVariant(c.document().title()); })
        .setName("ReportTitle").setBold().setFontSize(11).setAlign(Qt::AlignHCenter).setCanGrow();
    report::Band& h = d->pageHeader().setName("ColumnHeads").setHeight(7);
    h.addLine(0, 0.5, kWidth, 0.5);
    h.addText(0, 1, 80, 5, "Service").setBold();
    h.addText(80, 1, 40, 5, "Group").setBold();
    h.addText(120, 1, 25, 5, "Count").setBold().setAlign(Qt::AlignRight);
    h.addText(150, 1, 40, 5, "Amount").setBold().setAlign(Qt::AlignRight);
    h.addLine(0, 6.5, kWidth, 6.5);

    group(*d, "SrvType", "GrpType", "GrpTypeFoot", 0, "");
    group(*d, "DrDept", kGrpDeptDr, "GRPDeptDrFoot", 3, "Dept: ");
    group(*d, "T_RefDr", kGrpRefDr, "GrpRefDrFoot", 6, "Doctor: ");
    d->addGroup("Srvice").setOrder(report::GroupOrder::Ascending);

    report::Band& r = d->detail().setName("Service").setHeight(5);
    r.addField(9, 0.5, 71, 4.5, "Srvice").setName("Srvice");
    r.addField(80, 0.5, 40, 4.5, "SrvGroup").setName("SrvGroup");
    r.addField(120, 0.5, 25, 4.5, "TotalNo").setName("TotalNo").setFormat("0").setAlign(Qt::AlignRight);
    r.addField(150, 0.5, 40, 4.5, "Amount").setName("Amount").setFormat("#,##0.00").setAlign(Qt::AlignRight);

    report::Band& f = d->reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 0.5, kWidth, 0.5);
    sums(f, 0, "Grand total", true);
    d->pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignRight);
    return d;
}

}  // namespace reports
