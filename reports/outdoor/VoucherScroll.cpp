#include "reports/outdoor/VoucherScroll.h"

#include "reports/outdoor/VoucherListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace voucherlist;

const Column kColumns[] = {
    {"Sr #", "T_SrNo", 0, 14, "0", false},          {"Token", "T_TokenID", 14, 22, nullptr, false},
    {"Date", "T_Date", 36, 26, "dd-MM-yy hh:mm", false}, {"Reg #", "T_PRegNo", 62, 20, nullptr, false},
    {"Patient", "P_Name", 82, 40, nullptr, false},   {"Doctor", "T_RefDr", 122, 34, nullptr, false},
    {"Service", "T_Service", 156, 34, nullptr, false}, {"Total", "TtlAmount", 190, 17, kMoney, true},
    {"Disc", "VcDis", 207, 14, kMoney, true},        {"Net", "GrandTtl", 221, 17, kMoney, true},
    {"Cash", "T_Cash", 238, 17, kMoney, true},       {"Credit", "T_Cred", 255, 17, kMoney, true},
};

void bands(report::Document& d) {
    report::Band& detail = d.detail().setName(kScrollDetail).setHeight(11);
    voucherLine(detail, kColumns, "dt");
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
    voucherLine(brief, kColumns, "ln");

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

    pageNumbers(d);
}

}  // namespace

std::unique_ptr<report::Document> make_VoucherScroll() {
    auto d = std::make_unique<report::Document>(kCashDeposit);
    d->setTitle("Vouchers Scroll");
    setUpPage(*d);
    titleAndHeads(*d, kColumns);
    bands(*d);
    totals(*d);
    d->setSuppress(kScrollDetail, true);  // as the scroll opens: no details, no token type
    d->setSuppress(kScrollTokenType, true);
    return d;
}

}  // namespace reports
