#include "reports/college/FormReceivingSlip.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 190;

void pair(report::Band& b, double x, double y, const char* label, const char* column) {
    b.addText(x, y, 30, 5, label).setBold();
    b.addFormula(x + 31, y, 62, 5, [column](const Context& c) { return QVariant(text(c, column)); }).setName(column);
}

}  // namespace

std::unique_ptr<report::Document> make_FormReceivingSlip() {
    auto d = std::make_unique<report::Document>(kClg_FrmRecving);
    setUpPage(*d, QPageLayout::Portrait, 10);
    report::Band& h = d->reportHeader().setName("Head").setHeight(10);
    h.addText(0, 0, kWidth, 8, "APPLICATION FORM RECEIVED").setName("Heading").setBold().setFontSize(14)
        .setAlign(Qt::AlignHCenter);
    report::Band& s = d->detail().setName("Slip").setHeight(46);
    s.addLine(0, 0.5, kWidth, 0.5);
    pair(s, 0, 2, "Recipt No", "SrNo");
    pair(s, 100, 2, "Form No", "FrmNo");
    s.addText(0, 8, 30, 5, "Date").setBold();
    s.addField(31, 8, 62, 5, "Edate").setName("Edate").setFormat("dd-MM-yyyy hh:mm");
    pair(s, 100, 8, "Program", "Prgram");
    pair(s, 0, 14, "Name", "Nam");
    pair(s, 100, 14, "Phone", "Phone");
    pair(s, 0, 20, "Source", "Source");
    pair(s, 100, 20, "Mode", "Mode");
    pair(s, 0, 26, "Number", "chqn");
    s.addText(0, 32, 30, 5, "Due").setBold();
    s.addField(31, 32, 25, 5, "Due").setName("Due").setFormat("#,##0.00");
    s.addText(60, 32, 20, 5, "Paid").setBold();
    s.addField(81, 32, 25, 5, "Amnt").setName("Amnt").setFormat("#,##0.00");
    s.addText(110, 32, 25, 5, "Balance").setBold();
    s.addField(136, 32, 25, 5, "Bal").setName("Bal").setFormat("#,##0.00");
    pair(s, 0, 38, "Entered by", "Eby");
    return d;
}

}  // namespace reports
