#include "reports/outdoor/HandwrittenSales.h"

#include "reports/outdoor/VoucherListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace voucherlist;

const Column kColumns[] = {
    {"Date", "Dtd", 0, 24, "dd-MM-yyyy", false},     {"Venu", "Venu", 24, 36, nullptr, false},
    {"Voucher No", "VNo", 60, 22, "0", false},        {"Detail", "Detl", 82, 70, nullptr, false},
    {"Gross", "Grs", 152, 24, kMoney, true},          {"Disc", "Dis", 176, 20, kMoney, true},
    {"Net Amnt", "NtAmnt", 196, 24, kMoney, true},    {"Batch / Sr", "SrNO", 222, 22, nullptr, false},
    {"By", "Eby", 244, 33, nullptr, false},
};

}  // namespace

std::unique_ptr<report::Document> make_HandwrittenSales() {
    auto d = std::make_unique<report::Document>(kAc_Rpt_Sale);
    d->setTitle(" Voucher Report (Manual)");
    setUpPage(*d);
    titleAndHeads(*d, kColumns);

    report::Band& b = d->detail().setName("Voucher").setHeight(5);
    for (const Column& c : kColumns) {
        if (QLatin1String(c.field) == QLatin1String("SrNO")) {
            b.addFormula(c.x, 0, c.w - 1, 5, [](const Context& x) { return QVariant(text(x, "SrNO") + " / " + text(x, "sr")); })
                .setName("fldBatchLine");
            continue;
        }
        report::Item& it = b.addField(c.x, 0, c.w - 1, 5, c.field).setName(QStringLiteral("fld") + c.field);
        if (c.format) it.setFormat(c.format);
        if (c.right) it.setAlign(Qt::AlignRight);
    }

    report::Band& f = d->reportFooter().setName("Totals").setHeight(10);
    f.addLine(0, 1, kWidth, 1);
    f.addText(82, 3, 40, 5, "Total Vouchers:").setBold();
    f.addSummary(122, 3, 20, 5, report::SummaryOp::Count, "VNo").setName("VoucherCount").setBold();
    const char* sums[] = {"Grs", "Dis", "NtAmnt"};
    const double xs[] = {152, 176, 196}, ws[] = {23, 19, 23};
    for (int i = 0; i < 3; ++i)
        f.addSummary(xs[i], 3, ws[i], 5, report::SummaryOp::Sum, sums[i])
            .setName(QStringLiteral("Ttl") + sums[i])
            .setFormat(kMoney)
            .setAlign(Qt::AlignRight)
            .setBold();
    pageNumbers(*d);
    return d;
}

}  // namespace reports
