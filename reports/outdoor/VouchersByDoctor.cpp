#include "reports/outdoor/VouchersByDoctor.h"

#include "reports/masters/MarketingAreas.h"
#include "reports/outdoor/VoucherListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace voucherlist;

const Column kColumns[] = {
    {"Sr #", "T_SrNo", 0, 14, "0", false},           {"Token", "T_TokenID", 14, 22, nullptr, false},
    {"Date", "T_Date", 36, 26, "dd-MM-yy hh:mm", false}, {"Reg #", "T_PRegNo", 62, 20, nullptr, false},
    {"Patient", "P_Name", 82, 44, nullptr, false},    {"Service", "T_Service", 126, 40, nullptr, false},
    {"Corporate", "T_Corp", 166, 28, nullptr, false}, {"By", "T_Eby", 194, 18, nullptr, false},
    {"Net", "GrandTtl", 212, 20, kMoney, true},       {"Cash", "T_Cash", 233, 20, kMoney, true},
    {"Credit", "T_Cred", 254, 20, kMoney, true},
};

// The three amounts under the net, cash and credit columns.
void amounts(report::Band& b, double y, const QString& prefix) {
    const char* fields[] = {"GrandTtl", "T_Cash", "T_Cred"};
    const double xs[] = {212, 233, 254};
    for (int i = 0; i < 3; ++i)
        b.addSummary(xs[i], y, 19, 5, report::SummaryOp::Sum, fields[i])
            .setName(prefix + fields[i])
            .setFormat(kMoney)
            .setAlign(Qt::AlignRight)
            .setBold();
}

}  // namespace

std::unique_ptr<report::Document> make_VouchersByDoctor() {
    auto d = std::make_unique<report::Document>(kVouchersDrDeptRpt);
    d->setTitle("Vouchers Detail");
    d->setParameter(kOwnData, "select * from v_vouchers");
    d->setParameter(kOwnDataOrder, "T_RefDr, T_Date, T_SrNo");
    setUpPage(*d);
    titleAndHeads(*d, kColumns);

    // Doctors stored in other letters are one doctor, as the server compares their names.
    report::Group& g = d->addGroup([](const report::Row& r) -> QVariant {
        const QVariant v = r.value("T_RefDr");
        return report::isNullValue(v) ? QString() : v.toString().trimmed().toUpper();
    });
    g.setRepeatHeader();
    report::Band& gh = g.header().setName("DoctorHead").setHeight(7);
    gh.addFormula(0, 1, 200, 5, [](const Context& c) -> QVariant {
          const QString dept = text(c, "Dr_Dept");
          return "Doctor: " + text(c, "T_RefDr") + (dept.isEmpty() ? QString() : "   (" + dept + ")");
      })
        .setName("DoctorName")
        .setBold();

    voucherLine(d->detail().setName("Voucher").setHeight(5), kColumns, "fld");

    report::Band& gf = g.footer().setName("DoctorFoot").setHeight(8);
    gf.addText(126, 1, 40, 5, "Vouchers of the doctor:").setBold();
    gf.addSummary(166, 1, 20, 5, report::SummaryOp::Count, "T_SrNo").setName("DoctorCount").setBold();
    amounts(gf, 1, "Dr");

    report::Band& f = d->reportFooter().setName("Totals").setHeight(10);
    f.addLine(0, 1, kWidth, 1);
    f.addText(126, 3, 40, 5, "Total Vouchers:").setBold();
    f.addSummary(166, 3, 20, 5, report::SummaryOp::Count, "T_SrNo").setName("RecordCount").setBold();
    amounts(f, 3, "Ttl");

    pageNumbers(*d);
    return d;
}

}  // namespace reports
