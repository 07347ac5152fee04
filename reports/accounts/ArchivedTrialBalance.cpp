#include "reports/accounts/ArchivedTrialBalance.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 190;
constexpr const char* kMoney = "#,##0.00";

double balance(const report::Row& r) {
    const QVariant v = r.value("CurBal");
    return report::isNullValue(v) ? 0.0 : v.toDouble();
}
QVariant debit(const report::Row& r) { return balance(r) > 0 ? balance(r) : 0.0; }
QVariant credit(const report::Row& r) { return balance(r) < 0 ? -balance(r) : 0.0; }

QString code(const Context& c) {
    return text(c, "MAINCODE") + '-' + text(c, "CONTROLCODE") + '-' + text(c, "SUBCODE");
}

void sums(report::Band& b, const char* label, const char* debitTotal, const char* creditTotal, bool bold) {
    b.addText(40, 0.5, 90, 4.5, label).setBold(bold);
    b.addSummary(130, 0.5, 30, 4.5, report::SummaryOp::Sum).setTotal(debitTotal).setName(debitTotal)
        .setFormat(kMoney).setAlign(Qt::AlignRight).setBold(bold);
    b.addSummary(160, 0.5, 30, 4.5, report::SummaryOp::Sum).setTotal(creditTotal).setName(creditTotal)
        .setFormat(kMoney).setAlign(Qt::AlignRight).setBold(bold);
}

}  // namespace

std::unique_ptr<report::Document> make_ArchivedTrialBalance() { return trialBalanceDocument(kAc_Rpt_TrialBalOTH); }

std::unique_ptr<report::Document> trialBalanceDocument(const QString& name) {
    auto d = std::make_unique<report::Document>(name);
    setUpPage(*d, QPageLayout::Portrait, 9);
    headingAndTitle(*d, kWidth, "TRIAL BALANCE");
    report::Band& h = d->pageHeader().setName("ColumnHeads").setHeight(7);
    h.addLine(0, 0.5, kWidth, 0.5);
    h.addText(0, 1, 35, 5, "Code").setBold();
    h.addText(40, 1, 90, 5, "Account").setBold();
    h.addText(130, 1, 30, 5, "Debit").setBold().setAlign(Qt::AlignRight);
    h.addText(160, 1, 30, 5, "Credit").setBold().setAlign(Qt::AlignRight);
    h.addLine(0, 6.5, kWidth, 6.5);

    report::Group& main = d->addGroup([](const report::Row& r) { return QVariant(r.value("MndES").toString().trimmed()); })
                              .setOrder(report::GroupOrder::Ascending);
    main.header().setName("MainHead").setHeight(6)
        .addFormula(0, 0.5, 130, 5, [](const Context& c) { return QVariant(text(c, "MndES")); })
        .setName("MndES").setBold();
    report::Group& control =
        d->addGroup([](const report::Row& r) { return QVariant(r.value("CntrlDesc").toString().trimmed()); })
            .setOrder(report::GroupOrder::Ascending);
    control.header().setName("ControlHead").setHeight(5)
        .addFormula(4, 0.5, 126, 4.5, [](const Context& c) { return QVariant(text(c, "CntrlDesc")); })
        .setName("CntrlDesc").setItalic();
    d->addGroup([](const report::Row& r) {
         return QVariant(r.value("MAINCODE").toString() + '-' + r.value("CONTROLCODE").toString() + '-' +
                         r.value("SUBCODE").toString());
     }).setOrder(report::GroupOrder::Ascending);

    d->defineTotal("MainDebit", report::SummaryOp::Sum, debit, report::TotalScope::ofGroup(0));
    d->defineTotal("MainCredit", report::SummaryOp::Sum, credit, report::TotalScope::ofGroup(0));
    d->defineTotal("TotalDebit", report::SummaryOp::Sum, debit);
    d->defineTotal("TotalCredit", report::SummaryOp::Sum, credit);

    report::Band& r = d->detail().setName("Account").setHeight(5);
    r.addFormula(0, 0.5, 38, 4.5, [](const Context& c) { return QVariant(code(c)); }).setName("Code");
    cell(r, 40, 88, "SUBCODEDESC", [](const Context& c) { return text(c, "SUBCODEDESC"); });
    r.addFormula(130, 0.5, 30, 4.5, [](const Context& c) { return debit(c.row()); })
        .setName("Debit").setFormat(kMoney).setAlign(Qt::AlignRight);
    r.addFormula(160, 0.5, 30, 4.5, [](const Context& c) { return credit(c.row()); })
        .setName("Credit").setFormat(kMoney).setAlign(Qt::AlignRight);

    sums(main.footer().setName("MainFoot").setHeight(6), "Main code total", "MainDebit", "MainCredit", false);
    report::Band& f = d->reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 0.5, kWidth, 0.5);
    sums(f, "Total", "TotalDebit", "TotalCredit", true);
    d->pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignRight);
    return d;
}

}  // namespace reports
