#include "reports/college/FeeChallan.h"

#include "core/services/AmountInWords.h"
#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 190;

void pair(report::Band& b, double x, double y, const char* label, const char* name, report::Formula f) {
    b.addText(x, y, 32, 5, label).setBold();
    b.addFormula(x + 33, y, 60, 5, std::move(f)).setName(name);
}

}  // namespace

std::unique_ptr<report::Document> make_FeeChallan() {
    auto d = std::make_unique<report::Document>(kClg_CHALAN);
    setUpPage(*d, QPageLayout::Portrait, 10);
    d->setDateFormat("dd-MMM-yyyy");
    d->defineTotal("LinesTotal", report::SummaryOp::Sum, "amnt");

    report::Band& h = d->reportHeader().setName("Head").setHeight(48);
    h.addText(0, 0, kWidth, 8, "FEE CHALLAN").setName("Heading").setBold().setFontSize(14).setAlign(Qt::AlignHCenter);
    auto field = [](const char* column) {
        return [column](const Context& c) { return QVariant(text(c, column)); };
    };
    pair(h, 0, 11, "Bank Account", "BA", field("BA"));
    pair(h, 100, 11, "Challan No", "CiD", field("CiD"));
    pair(h, 100, 17, "Due Date", "dUEdT", [](const Context& c) {
        return c.row().isValid() ? QVariant(report::formatValue(c.field("dUEdT"), "dd-MMM-yyyy", "dd-MMM-yyyy"))
                                 : QVariant(QString());
    });
    pair(h, 0, 24, "Name", "sTNm", field("sTNm"));
    pair(h, 100, 24, "Roll No", "RNO", field("RNO"));
    pair(h, 0, 30, "Course", "Crs", field("Crs"));
    pair(h, 100, 30, "Year", "YR", field("YR"));
    pair(h, 0, 36, "Session", "Sssn", field("Sssn"));

    report::Band& ph = d->pageHeader().setName("ColumnHeads").setHeight(7);
    ph.addLine(0, 0.5, kWidth, 0.5);
    ph.addText(0, 1, 15, 5, "Sr #").setBold();
    ph.addText(16, 1, 35, 5, "Venue").setBold();
    ph.addText(52, 1, 100, 5, "Description").setBold();
    ph.addText(153, 1, 37, 5, "Amount").setBold().setAlign(Qt::AlignRight);
    ph.addLine(0, 6.5, kWidth, 6.5);

    report::Band& r = d->detail().setName("Line").setHeight(6);
    r.addField(0, 0.5, 15, 5, "SrNo").setName("SrNo");
    r.addField(16, 0.5, 35, 5, "Vnu").setName("Vnu");
    r.addField(52, 0.5, 100, 5, "Descr").setName("Descr");
    r.addField(153, 0.5, 37, 5, "amnt").setName("amnt").setFormat("#,##0.00").setAlign(Qt::AlignRight);

    report::Band& f = d->reportFooter().setName("Totals").setHeight(24);
    f.addLine(0, 0.5, kWidth, 0.5);
    f.addText(100, 1.5, 50, 5, "Total").setBold();
    f.addSummary(153, 1.5, 37, 5, report::SummaryOp::Sum, "amnt").setName("Total").setFormat("#,##0.00")
        .setAlign(Qt::AlignRight).setBold();
    // The words of the lines' total; none outside the range the words are written for.
    f.addFormula(0, 8, kWidth, 5, [](const Context& c) {
         const double total = c.total("LinesTotal").toDouble();
         if (!c.row().isValid() || total < 0 || total > 999999999.99) return QVariant(QString());
         return QVariant(core::NumToWords(total));
     }).setName("Words").setCanGrow();
    f.addFormula(0, 16, kWidth, 5, [](const Context& c) {
         if (!c.row().isValid()) return QVariant(QString());
         return QVariant("Entered by " + text(c, "Eby") + " on " +
                         report::formatValue(c.field("edate"), "dd-MMM-yyyy hh:mm", "dd-MMM-yyyy"));
     }).setName("EnteredBy");
    return d;
}

}  // namespace reports
