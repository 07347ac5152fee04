#include "reports/college/ProspectusCashScroll.h"

#include "reports/ListLayout.h"

namespace reports {

std::unique_ptr<report::Document> make_ProspectusCashScroll() {
    using namespace listlayout;
    constexpr double kWidth = 190;
    auto d = std::make_unique<report::Document>(kClg_PrspScroll);
    setUpPage(*d, QPageLayout::Portrait, 9);
    headingAndTitle(*d, kWidth, "CASH SCROLL");
    struct Col {
        double x, w;
        const char* heading;
        const char* field;
        bool number;
    };
    const Col cols[] = {{0, 28, "Date", "Edate", false},  {29, 16, "Recipt", "SrNo", true},
                        {46, 18, "Form No", "FrmNo", true}, {66, 50, "Name", "Nam", false},
                        {117, 20, "Program", "Prgram", false}, {138, 28, "Venue", "Vnu", false},
                        {167, 23, "Amount", "Amnt", true}};
    report::Band& h = d->pageHeader().setName("ColumnHeads").setHeight(7);
    h.addLine(0, 0.5, kWidth, 0.5);
    for (const Col& c : cols)
        h.addText(c.x, 1, c.w, 5, c.heading).setBold().setAlign(c.number ? Qt::AlignRight : Qt::AlignLeft);
    h.addLine(0, 6.5, kWidth, 6.5);
    report::Band& r = d->detail().setName("Line").setHeight(5);
    for (const Col& c : cols) {
        report::Item& it = r.addField(c.x, 0.5, c.w, 4.5, c.field).setName(c.field);
        if (c.number) it.setAlign(Qt::AlignRight);
    }
    d->item("Edate").setFormat("dd-MM-yyyy hh:mm");
    d->item("Amnt").setFormat("#,##0.00");
    report::Band& f = d->reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 0.5, kWidth, 0.5);
    f.addText(0, 1.5, 20, 5, "Count").setBold();
    f.addSummary(21, 1.5, 20, 5, report::SummaryOp::Count, "SrNo").setName("Count").setFormat("0").setBold();
    f.addText(120, 1.5, 40, 5, "Total Amount").setBold();
    f.addSummary(167, 1.5, 23, 5, report::SummaryOp::Sum, "Amnt").setName("Total").setFormat("#,##0.00")
        .setAlign(Qt::AlignRight).setBold();
    d->pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignRight);
    return d;
}

}  // namespace reports
