#include "reports/accounts/ArchivedVoucher.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 190;
constexpr const char* kMoney = "#,##0.00";

}  // namespace

std::unique_ptr<report::Document> make_ArchivedVoucher() {
    auto d = std::make_unique<report::Document>(kAc_Rpt_Voucher0809);
    setUpPage(*d, QPageLayout::Portrait, 9);
    headingAndTitle(*d, kWidth, "VOUCHER");

    report::Band& v = d->pageHeader().setName("Voucher").setHeight(7);
    v.addText(0, 1, 12, 5, "Type").setBold();
    v.addFormula(12, 1, 30, 5, [](const Context& c) { return QVariant(text(c, "TYPE")); }).setName("TYPE");
    v.addText(60, 1, 22, 5, "Doc No").setBold();
    v.addFormula(82, 1, 30, 5, [](const Context& c) { return QVariant(text(c, "DOCNO")); }).setName("DOCNO");
    v.addText(140, 1, 14, 5, "Dated").setBold();
    v.addFormula(154, 1, 36, 5, [](const Context& c) { return QVariant(text(c, "VDATE").left(10)); })
        .setName("VDATE");

    report::Band& h = d->addBand(report::Area::PageHeader, "ColumnHeads").setHeight(7);
    h.addLine(0, 0.5, kWidth, 0.5);
    h.addText(0, 1, 10, 5, "Sr").setBold();
    h.addText(11, 1, 30, 5, "Account").setBold();
    h.addText(42, 1, 70, 5, "Narration").setBold();
    h.addText(113, 1, 25, 5, "Chq #").setBold();
    h.addText(139, 1, 25, 5, "Debit").setBold().setAlign(Qt::AlignRight);
    h.addText(165, 1, 25, 5, "Credit").setBold().setAlign(Qt::AlignRight);
    h.addLine(0, 6.5, kWidth, 6.5);

    report::Band& r = d->detail().setName("Line").setHeight(5);
    r.addFormula(0, 0.5, 10, 4.5, [](const Context& c) { return QVariant(text(c, "entno")); }).setName("entno");
    r.addFormula(11, 0.5, 30, 4.5, [](const Context& c) {
         return QVariant(text(c, "MAINCODE") + '-' + text(c, "CTRLCODE") + '-' + text(c, "SUBCODE"));
     }).setName("Code");
    cell(r, 42, 71, "DOCDESC", [](const Context& c) { return text(c, "DOCDESC"); });
    cell(r, 113, 26, "CHEQUENO", [](const Context& c) { return text(c, "CHEQUENO"); });
    r.addField(139, 0.5, 25, 4.5, "DEBIT").setName("DEBIT").setFormat(kMoney).setAlign(Qt::AlignRight);
    r.addField(165, 0.5, 25, 4.5, "CREDIT").setName("CREDIT").setFormat(kMoney).setAlign(Qt::AlignRight);

    report::Band& f = d->reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 0.5, kWidth, 0.5);
    f.addText(42, 1.5, 70, 5, "Total").setBold();
    f.addSummary(139, 1.5, 25, 5, report::SummaryOp::Sum, "DEBIT").setName("TotalDebit").setFormat(kMoney)
        .setAlign(Qt::AlignRight).setBold();
    f.addSummary(165, 1.5, 25, 5, report::SummaryOp::Sum, "CREDIT").setName("TotalCredit").setFormat(kMoney)
        .setAlign(Qt::AlignRight).setBold();
    d->pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignRight);
    return d;
}

}  // namespace reports
