#include "reports/accounts/ArchivedLedger.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 190;
constexpr const char* kMoney = "#,##0.00";

double amount(const report::Row& r, const char* column) {
    const QVariant v = r.value(column);
    return report::isNullValue(v) ? 0.0 : v.toDouble();
}

// The opening balance: the same on every row, 0 without a row.
double opening(const Context& c) { return c.row().isValid() ? amount(c.row(), "Op") : 0.0; }

}  // namespace

std::unique_ptr<report::Document> make_ArchivedLedger() {
    auto d = std::make_unique<report::Document>(kAc_Rpt_OthLedger);
    setUpPage(*d, QPageLayout::Portrait, 9);
    headingAndTitle(*d, kWidth, "LEDGER");

    report::Band& a = d->pageHeader().setName("Account").setHeight(7);
    a.addText(0, 1, 14, 5, "A/c").setBold();
    a.addFormula(14, 1, 30, 5, [](const Context& c) { return QVariant(text(c, "ClndCod")); }).setName("ClndCod").setBold();
    a.addFormula(46, 1, 94, 5, [](const Context& c) { return QVariant(text(c, "ClnNAME")); }).setName("ClnNAME").setBold();
    a.addText(140, 1, 20, 5, "Opening").setAlign(Qt::AlignRight);
    a.addFormula(160, 1, 30, 5, [](const Context& c) { return QVariant(opening(c)); })
        .setName("Op").setFormat(kMoney).setAlign(Qt::AlignRight);

    report::Band& h = d->addBand(report::Area::PageHeader, "ColumnHeads").setHeight(7);
    h.addLine(0, 0.5, kWidth, 0.5);
    h.addText(0, 1, 20, 5, "Date").setBold();
    h.addText(21, 1, 26, 5, "Ref").setBold();
    h.addText(48, 1, 72, 5, "Narration").setBold();
    h.addText(120, 1, 22, 5, "Debit").setBold().setAlign(Qt::AlignRight);
    h.addText(143, 1, 22, 5, "Credit").setBold().setAlign(Qt::AlignRight);
    h.addText(166, 1, 24, 5, "Balance").setBold().setAlign(Qt::AlignRight);
    h.addLine(0, 6.5, kWidth, 6.5);

    // The scratch table keeps no order: the lines go by date, then by serial.
    d->addGroup([](const report::Row& r) {
         const QVariant sr = r.value("SrNO");
         return QVariant(r.value("Dtd").toString() + '|' +
                         QString::number(report::isNullValue(sr) ? 0 : sr.toLongLong()).rightJustified(20, '0'));
     }).setOrder(report::GroupOrder::Ascending);
    d->defineTotal("Movement", report::SummaryOp::Sum,
                   [](const report::Row& r) { return QVariant(amount(r, "AmntDb") - amount(r, "AmntCrt")); });

    report::Band& r = d->detail().setName("Line").setHeight(5);
    r.addFormula(0, 0.5, 20, 4.5, [](const Context& c) { return QVariant(text(c, "Dtd").left(10)); }).setName("Dtd");
    cell(r, 21, 26, "DcNo", [](const Context& c) { return text(c, "DcNo"); });
    cell(r, 48, 72, "Nrtn", [](const Context& c) { return text(c, "Nrtn"); });
    r.addField(120, 0.5, 22, 4.5, "AmntDb").setName("AmntDb").setFormat(kMoney).setAlign(Qt::AlignRight);
    r.addField(143, 0.5, 22, 4.5, "AmntCrt").setName("AmntCrt").setFormat(kMoney).setAlign(Qt::AlignRight);
    r.addFormula(166, 0.5, 24, 4.5, [](const Context& c) { return QVariant(opening(c) + c.total("Movement").toDouble()); })
        .setName("Balance").setFormat(kMoney).setAlign(Qt::AlignRight);

    report::Band& f = d->reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 0.5, kWidth, 0.5);
    f.addText(48, 1.5, 72, 5, "Total").setBold();
    f.addSummary(120, 1.5, 22, 5, report::SummaryOp::Sum, "AmntDb").setName("TotalDb").setFormat(kMoney)
        .setAlign(Qt::AlignRight).setBold();
    f.addSummary(143, 1.5, 22, 5, report::SummaryOp::Sum, "AmntCrt").setName("TotalCrt").setFormat(kMoney)
        .setAlign(Qt::AlignRight).setBold();
    f.addFormula(166, 1.5, 24, 5, [](const Context& c) { return QVariant(opening(c) + c.total("Movement").toDouble()); })
        .setName("Closing").setFormat(kMoney).setAlign(Qt::AlignRight).setBold();
    d->pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignRight);
    return d;
}

}  // namespace reports
