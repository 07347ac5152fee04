#include "reports/outdoor/VoucherServiceDetail.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using listlayout::text;

constexpr double kWidth = 277;
// Money with its paise: the total must be the sum of the printed lines.
constexpr const char* kMoney = "#,##0.00";

struct Column {
    double x, w;
    const char* head;
    const char* field;
    const char* format;
    bool right;
};
constexpr Column kColumns[] = {
    {0, 24, "Date", "T_Date", "dd/MM/yy hh:mm", false}, {24, 16, "Voucher", "T_SrNo", "", false},
    {40, 50, "Patient", "P_Name", "", false},          {90, 40, "Doctor", "T_RefDr", "", false},
    {130, 30, "Type", "SrvType", "", false},           {160, 41, "Service", "Srvice", "", false},
    {201, 18, "Rate", "Rate", kMoney, true},           {219, 10, "Trials", "Trail", "0", true},
    {229, 12, "Disc", "Disc", "#,##0", true},          {241, 18, "Amount", "Amount", kMoney, true},
    {263, 14, "Status", "VcStatus", "", false},
};

}  // namespace

std::unique_ptr<report::Document> make_VoucherServiceDetail() {
    auto d = std::make_unique<report::Document>(kVouchers_Sel_Rpt);
    listlayout::setUpPage(*d, QPageLayout::Landscape, 8);

    report::Band& t = d->reportHeader().setName("Title").setHeight(10);
    t.addFormula(0, 0, kWidth, 8, [](const Context& c) { return QVariant(c.document().title()); })
        .setName("ReportTitle").setBold().setFontSize(11).setAlign(Qt::AlignHCenter).setCanGrow();
    report::Band& h = d->pageHeader().setName("ColumnHeads").setHeight(7);
    h.addLine(0, 0.5, kWidth, 0.5);
    report::Band& r = d->detail().setName("Line").setHeight(5);
    for (const Column& c : kColumns) {
        report::Item& head = h.addText(c.x, 1, c.w, 5, c.head).setBold();
        // The patient with the father's or husband's name.
        report::Item& cell = QLatin1String(c.field) == QLatin1String("P_Name")
                                 ? r.addFormula(c.x, 0.5, c.w, 4.5, [](const Context& x) {
                                       QString s = text(x, "P_Name");
                                       const QString of = text(x, "P_Sof");
                                       if (!of.isEmpty() && of != "-") s += " " + text(x, "WSD") + " " + of;
                                       return QVariant(s);
                                   })
                                 : r.addField(c.x, 0.5, c.w, 4.5, c.field);
        cell.setName(c.field).setCanGrow();
        if (*c.format) cell.setFormat(c.format);
        if (c.right) {
            head.setAlign(Qt::AlignRight);
            cell.setAlign(Qt::AlignRight);
        }
    }
    h.addLine(0, 6.5, kWidth, 6.5);

    report::Band& f = d->reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 0.5, kWidth, 0.5);
    f.addText(0, 2, 20, 5, "Lines:").setBold();
    f.addSummary(20, 2, 20, 5, report::SummaryOp::Count).setName("LineCount");
    f.addSummary(223, 2, 36, 5, report::SummaryOp::Sum, "Amount").setName("AmountTotal").setFormat(kMoney)
        .setAlign(Qt::AlignRight).setBold();
    d->pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignRight);
    return d;
}

}  // namespace reports
