#include "reports/college/MeritList.h"

#include "platform/runtime/Text.h"
#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 277;

double number(const report::Row& row, const char* column) {
    const QVariant v = row.value(column);
    return report::isNullValue(v) ? 0 : v.toDouble();
}

}  // namespace

double AgPrntAge(const report::Row& row) { return (number(row, "FSC") + number(row, "MCAT")) * 100 / 1100; }

std::unique_ptr<report::Document> make_MeritList() {
    auto d = std::make_unique<report::Document>(kClg_MeritList);
    setUpPage(*d, QPageLayout::Landscape, 8);
    headingAndTitle(*d, kWidth, "ADMISSION MERIT LIST");

    struct Col {
        double x, w;
        const char* heading;
        const char* field;  // nullptr: a formula below
        bool number;
    };
    const Col cols[] = {{0, 8, "Sr#", "SrNo", true},              {9, 15, "Form No", "FrmNo", true},
                        {27, 38, "Candidate", "Candidate", false}, {66, 34, "Father / Husband", "NameSo", false},
                        {101, 14, "Program", "Program", false},    {116, 16, "Type", "FrnType", false},
                        {133, 15, "Matric/O", "MatricOlevel", true}, {150, 14, "F.Sc/A", "FSCOLVEL", false},
                        {164, 13, "Marks", "FSCMARKS", true},      {178, 13, "MCAT", "MCATMARKS", true},
                        {192, 13, "SAT II", "SATIIOBTN", true},    {206, 17, "FSC 70%", "FSC", true},
                        {224, 19, "MCAT 30%", "MCAT", true}};
    report::Band& h = d->pageHeader().setName("ColumnHeads").setHeight(7);
    h.addLine(0, 0.5, kWidth, 0.5);
    for (const Col& c : cols)
        h.addText(c.x, 1, c.w, 5, c.heading).setBold().setAlign(c.number ? Qt::AlignRight : Qt::AlignLeft);
    h.addText(244, 1, 33, 5, "Aggregate %").setBold().setAlign(Qt::AlignRight);
    h.addLine(0, 6.5, kWidth, 6.5);

    // Highest aggregate first.
    d->addGroup([](const report::Row& r) { return QVariant(AgPrntAge(r)); }).setOrder(report::GroupOrder::Descending);
    report::Band& r = d->detail().setName("Line").setHeight(10);
    for (const Col& c : cols) {
        report::Item& it = r.addField(c.x, 0.5, c.w, 4.5, c.field).setName(c.field);
        if (c.number) it.setAlign(Qt::AlignRight);
    }
    r.addFormula(244, 0.5, 33, 4.5, [](const Context& c) { return QVariant(AgPrntAge(c.row())); })
        .setName("AgPrntAge")
        .setFormat("0.00")
        .setAlign(Qt::AlignRight);
    r.addFormula(28, 5, 60, 4.5, [](const Context& c) { return QVariant("NIC " + text(c, "NIC")); }).setName("NIC");
    r.addFormula(90, 5, 90, 4.5, [](const Context& c) {
         return QVariant("Tel " + text(c, "PTCL") + "  Mobile " + text(c, "Mobile"));
     }).setName("Phones");
    r.addFormula(182, 5, 70, 4.5, [](const Context& c) { return QVariant("Domicile " + text(c, "Domicile")); })
        .setName("Domicile");
    r.addFormula(28, 5, 249, 4.5, [](const Context& c) {
         return QVariant("Present " + text(c, "Present") + "   Permanent " + text(c, "Permanent"));
     }).setName("Address").setSuppressed(true);

    report::Band& f = d->reportFooter().setName("Totals").setHeight(8);
    f.addLine(0, 0.5, kWidth, 0.5);
    f.addText(0, 1.5, 40, 5, "Candidates").setBold();
    f.addSummary(40, 1.5, 20, 5, report::SummaryOp::Count, "SrNo").setName("Count").setFormat("0").setBold();
    d->pageFooter().setName("PageFoot").setHeight(6).addPageNumber(0, 1, kWidth, 5).setAlign(Qt::AlignRight);
    return d;
}

}  // namespace reports
