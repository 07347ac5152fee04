#include "reports/lab/LabStockLedger.h"

#include <QDateTime>

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 190;  // A4 portrait less 10 mm each side

// A row's quantity when its type is exactly `type` ("IN", "OUT" or the consumption's "Out"), else 0.
report::KeyFunction quantityOf(const char* type) {
    return [type](const report::Row& r) {
        return QVariant(r.value("StkTyp").toString() == QLatin1String(type) ? r.value("Qty").toDouble() : 0.0);
    };
}

void sums(report::Band& b, const char* label, const QString& scope, bool bold) {
    b.addText(20, 0.5, 40, 4.5, label).setBold(bold);
    const std::pair<const char*, const char*> kinds[] = {{"IN", "In"}, {"OUT", "Out"}, {"Used", "Used"}};
    double x = 60;
    for (const auto& [kind, caption] : kinds) {
        b.addText(x, 0.5, 16, 4.5, QString(caption) + ":").setBold(bold);
        b.addSummary(x + 16, 0.5, 24, 4.5, report::SummaryOp::Sum).setTotal(scope + kind).setName(scope + kind)
            .setFormat("#,##0.##").setAlign(Qt::AlignRight).setBold(bold);
        x += 42;
    }
}

}  // namespace

std::unique_ptr<report::Document> make_LabStockLedger() {
    auto d = listDocument(kCr_LabStockReport, QPageLayout::Portrait, 9, kWidth, "LAB STOCK REPORT",
                          {{0, 25, "Voucher"}, {25, 30, "Time"}, {55, 20, "Type"}, {75, 85, "Item"},
                           {160, 30, "Qty", true}});

    report::Group& day = d->addGroup([](const report::Row& r) { return QVariant(r.value("Dat").toDateTime().date()); })
                             .setOrder(report::GroupOrder::Ascending);
    day.header().setName("DayHead").setHeight(6).addFormula(0, 0.5, 60, 5, [](const Context& c) {
        return QVariant(c.row().value("Dat").toDateTime().date().toString("dd-MMM-yyyy"));
    }).setName("Day").setBold();

    for (const char* kind : {"IN", "OUT"}) {
        d->defineTotal(QString("Day") + kind, report::SummaryOp::Sum, quantityOf(kind), report::TotalScope::ofGroup(0));
        d->defineTotal(QString("All") + kind, report::SummaryOp::Sum, quantityOf(kind));
    }
    d->defineTotal("DayUsed", report::SummaryOp::Sum, quantityOf("Out"), report::TotalScope::ofGroup(0));
    d->defineTotal("AllUsed", report::SummaryOp::Sum, quantityOf("Out"));

    report::Band& r = d->detail().setName("Line").setHeight(5.5);
    cell(r, 0, 25, "StKMnID", [](const Context& c) { return text(c, "StKMnID"); });
    cell(r, 25, 30, "Dat", [](const Context& c) { return time(c, "Dat"); });
    cell(r, 55, 20, "StkTyp", [](const Context& c) { return text(c, "StkTyp"); });
    cell(r, 75, 85, "Descrp", [](const Context& c) { return text(c, "Descrp"); });
    r.addField(160, 0.5, 30, 4.5, "Qty").setName("Qty").setFormat("#,##0.##").setAlign(Qt::AlignRight);

    sums(day.footer().setName("DayFoot").setHeight(6), "Day total", "Day", false);
    sums(totalsBand(*d, kWidth), "Total", "All", true);
    pageNumbers(*d, kWidth);
    return d;
}

}  // namespace reports
