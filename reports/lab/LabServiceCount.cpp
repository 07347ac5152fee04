#include "reports/lab/LabServiceCount.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 190;

void sums(report::Band& b, const char* label, bool bold) {
    b.addText(10, 0.5, 100, 4.5, label).setBold(bold);
    b.addSummary(120, 0.5, 25, 4.5, report::SummaryOp::Sum, "Total").setFormat("0").setAlign(Qt::AlignRight)
        .setBold(bold);
    b.addSummary(150, 0.5, 40, 4.5, report::SummaryOp::Sum, "Amount").setFormat("#,##0.00").setAlign(Qt::AlignRight)
        .setBold(bold);
}

}  // namespace

std::unique_ptr<report::Document> make_LabServiceCount() {
    auto d = listDocument(kCr_Lab_Count, QPageLayout::Portrait, 9, kWidth, "LAB COUNT",
                          {{0, 110, "Type / Group / Service"}, {120, 25, "Count", true}, {150, 40, "Amount", true}});

    report::Group& type = d->addGroup("SrvType").setOrder(report::GroupOrder::Ascending);
    type.header().setName("TypeHead").setHeight(6)
        .addFormula(0, 0.5, 110, 5, [](const Context& c) { return QVariant(text(c, "SrvType")); })
        .setName("Type").setBold();
    sums(type.footer().setName("TypeFoot").setHeight(6), "Type total", true);

    report::Group& group = d->addGroup("TestGroup").setOrder(report::GroupOrder::Ascending);
    group.header().setName("GroupHead").setHeight(5)
        .addFormula(4, 0.5, 110, 4.5, [](const Context& c) { return QVariant(text(c, "TestGroup")); })
        .setName("Group").setItalic();
    sums(group.footer().setName("GroupFoot").setHeight(5), "Group total", false);

    d->addGroup("Srvice").setOrder(report::GroupOrder::Ascending);
    report::Band& r = d->detail().setName("Service").setHeight(5);
    r.addField(8, 0.5, 110, 4.5, "Srvice").setName("Srvice");
    r.addField(120, 0.5, 25, 4.5, "Total").setName("Total").setFormat("0").setAlign(Qt::AlignRight);
    r.addField(150, 0.5, 40, 4.5, "Amount").setName("Amount").setFormat("#,##0.00").setAlign(Qt::AlignRight);

    sums(totalsBand(*d, kWidth), "Grand total", true);
    pageNumbers(*d, kWidth);
    return d;
}

}  // namespace reports
