#include "reports/outdoor/CashDeposit.h"

#include <QPageSize>

namespace reports {

namespace {

using report::Context;

constexpr double kWidth = 277;  // A4 landscape less 10 mm each side
const char* const kMoney = "#,##0.00";

QString text(const Context& c, const char* column) {
    const QVariant v = c.field(column);
    return report::isNullValue(v) ? QString() : v.toString().trimmed();
}

struct Column {
    const char* title;
    const char* field;
    double x, w;
    const char* format;
    bool right;
};

const Column kColumns[] = {
    {"Sr #", "T_SrNo", 0, 14, "0", false},          {"Token", "T_TokenID", 14, 22, nullptr, false},
    {"Date", "T_Date", 36, 26, "dd-MM-yy hh:mm", false}, {"Reg #", "T_PRegNo", 62, 20, nullptr, false},
    {"Patient", "P_Name", 82, 40, nullptr, false},   {"Doctor", "T_RefDr", 122, 34, nullptr, false},
    {"Service", "T_Service", 156, 34, nullptr, false}, {"Total", "TtlAmount", 190, 17, kMoney, true},
    {"Disc", "VcDis", 207, 14, kMoney, true},        {"Net", "GrandTtl", 221, 17, kMoney, true},
    {"Cash", "T_Cash", 238, 17, kMoney, true},       {"Credit", "T_Cred", 255, 17, kMoney, true},
};

void voucherLine(report::Band& b, const QString& prefix) {
    for (const Column& c : kColumns) {
        report::Item& it = b.addField(c.x, 0, c.w - 1, 5, c.field).setName(prefix + c.field);
        if (c.format) it.setFormat(c.format);
        if (c.right) it.setAlign(Qt::AlignRight);
    }
}

void header(report::Document& d) {
    report::Band& h = d.reportHeader().setName("Title").setHeight(12);
    h.addFormula(0, 0, kWidth, 8, [](const Context& c) { return QVariant(c.document().title()); })
        .setName("ReportTitle")
        .setBold()
        .setFontSize(13)
        .setAlign(Qt::AlignHCenter)
        .setCanGrow();

    report::Band& ph = d.pageHeader().setName("ColumnHeads").setHeight(7);
    ph.addLine(0, 0, kWidth, 0);
    for (const Column& c : kColumns)
        ph.addText(c.x, 1, c.w - 1, 5, c.title).setBold().setAlign(c.right ? Qt::AlignRight : Qt::AlignLeft);
    ph.addLine(0, 6.5, kWidth, 6.5);
}

void bands(report::Document& d) {
    report::Band& detail = d.detail().setName(kScrollDetail).setHeight(11);
    voucherLine(detail, "dt");
    detail.addFormula(14, 5, 258, 5, [](const Context& c) -> QVariant {
              QStringList parts;
              const QString of = text(c, "P_Sof");
              if (!of.isEmpty() && of != "-") parts << text(c, "WSD") + " " + of;
              parts << "Corporate: " + text(c, "T_Corp") << "Disease: " + text(c, "T_Disease")
                    << "Condition: " + text(c, "T_PCondition") << "M.O: " + text(c, "T_Mo")
                    << "By: " + text(c, "T_Eby") << "Status: " + text(c, "VcStatus");
              if (text(c, "RNF") == "RNF") parts << "Refund";
              if (!text(c, "Comnts").isEmpty()) parts << text(c, "Comnts");
              if (!text(c, "CanlRsn").isEmpty()) parts << "Cancel: " + text(c, "CanlRsn");
              return parts.join("   ");
          })
        .setName("dtDetails")
        .setItalic()
        .setCanGrow();

    report::Band& brief = d.addBand(report::Area::Detail, kScrollBrief).setHeight(5);
    voucherLine(brief, "ln");

    report::Band& type = d.addBand(report::Area::Detail, kScrollTokenType).setHeight(5);
    // A voucher without a type or a location counts as the scroll counts it.
    type.addFormula(14, 0, 120, 5, [](const Context& c) -> QVariant {
            const QString t = text(c, "vcType"), l = text(c, "Location");
            return "Token Type: " + (t.isEmpty() ? QStringLiteral("Hospital") : t) +
                   "   Location: " + (l.isEmpty() ? QStringLiteral("Tavk") : l);
        })
        .setName("tpTokenType")
        .setBold();
}

void totals(report::Document& d) {
    report::Band& f = d.reportFooter().setName("Totals").setHeight(14);
    f.addLine(0, 1, kWidth, 1);
    f.addText(0, 3, 30, 5, "Vouchers:").setBold();
    f.addSummary(30, 3, 20, 5, report::SummaryOp::Count, "T_SrNo").setName("VoucherCount");
    f.addText(160, 3, 60, 5, "Totals:").setBold().setAlign(Qt::AlignRight);
    f.addSummary(221, 3, 16, 5, report::SummaryOp::Sum, "GrandTtl").setName("GrandTotal").setFormat(kMoney)
        .setAlign(Qt::AlignRight).setBold();
    f.addSummary(238, 3, 16, 5, report::SummaryOp::Sum, "T_Cash").setName("TotalCash").setFormat(kMoney)
        .setAlign(Qt::AlignRight).setBold();
    f.addSummary(255, 3, 16, 5, report::SummaryOp::Sum, "T_Cred").setName("TotalCredit").setFormat(kMoney)
        .setAlign(Qt::AlignRight).setBold();

    d.pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignRight);
}

}  // namespace

std::unique_ptr<report::Document> make_CashDeposit() {
    auto d = std::make_unique<report::Document>(kCashDeposit);
    d->setTitle("Vouchers Scroll");
    d->page().size = QPageSize(QPageSize::A4);
    d->page().orientation = QPageLayout::Landscape;
    d->page().margins = QMarginsF(10, 10, 10, 10);
    QFont font = d->defaultFont();
    font.setPointSizeF(8);
    d->setDefaultFont(font);
    header(*d);
    bands(*d);
    totals(*d);
    d->setSuppress(kScrollDetail, true);  // as the scroll opens: no details, no token type
    d->setSuppress(kScrollTokenType, true);
    return d;
}

}  // namespace reports
