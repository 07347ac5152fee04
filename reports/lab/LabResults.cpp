#include "reports/lab/LabResults.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 190;  // A4 portrait less 10 mm each side

QString approval(const Context& c) {
    const QString by = text(c, "ApprBY");
    return by.isEmpty() ? QString() : by + " " + time(c, "ApprDate");
}
QString reported(const Context& c) {
    return report::isNullValue(c.row().isValid() ? c.field("ReportID") : QVariant())
               ? QStringLiteral("Pending")
               : text(c, "Eby") + " " + time(c, "Edate");
}

std::unique_ptr<report::Document> base(const char* name, const std::vector<Head>& heads) {
    auto d = listDocument(name, QPageLayout::Portrait, 8, kWidth, "LAB REPORT RESULTS", heads);
    pageNumbers(*d, kWidth);
    return d;
}

// The laboratory number's header: number, bill, patient, age, sex, ward.
void numberGroup(report::Document& d, report::GroupOrder order) {
    report::Group& g = d.addGroup("LabNo").setOrder(order);
    report::Band& h = g.header().setName("NumberHead").setHeight(6);
    h.addFormula(0, 0.5, kWidth, 5, [](const Context& c) {
         return QVariant("Lab No " + text(c, "LabNo") + "   Bill No " + text(c, "BillNo") + "   " +
                         text(c, "PatInfo") + "   " + text(c, "AGEDET") + " " + text(c, "sex") + "   Ward " +
                         text(c, "sWard"));
     }).setName("Number").setBold();
    g.footer().setName("NumberFoot").setHeight(2).addLine(0, 1, kWidth, 1, 0.1);
}

void totals(report::Document& d, const char* label, report::SummaryOp op, const QString& column) {
    report::Band& f = totalsBand(d, kWidth);
    f.addText(0, 2, 30, 5, label).setBold();
    f.addSummary(30, 2, 20, 5, op, column).setName("Count");
}

}  // namespace

std::unique_ptr<report::Document> make_LabResultsSummary() {
    auto d = base(kCr_Lab_Results, {{4, 76, "Test"}, {80, 55, "Reported"}, {135, 55, "Approved"}});
    numberGroup(*d, report::GroupOrder::Ascending);
    report::Band& r = d->detail().setName("Test").setHeight(5.5);
    cell(r, 4, 76, "Testd", [](const Context& c) { return text(c, "Testd"); });
    cell(r, 80, 55, "Reported", [](const Context& c) { return reported(c); });
    cell(r, 135, 55, "Approved", [](const Context& c) { return approval(c); });
    totals(*d, "Tests:", report::SummaryOp::Count, {});
    return d;
}

std::unique_ptr<report::Document> make_LabResultsDetail() {
    auto d = base(kCr_Lab_ResultsDetail, {{4, 86, "Test / Parameter"}, {90, 50, "Result"}, {140, 50, "Reference"}});
    numberGroup(*d, report::GroupOrder::Ascending);
    report::Group& t = d->addGroup("Testd").setOrder(report::GroupOrder::Ascending);
    report::Band& th = t.header().setName("TestHead").setHeight(5.5);
    cell(th, 4, 86, "Testd", [](const Context& c) { return text(c, "Testd"); }).setBold();
    cell(th, 90, 50, "Reported", [](const Context& c) { return reported(c); });
    cell(th, 140, 50, "Approved", [](const Context& c) { return approval(c); });
    report::Band& r = d->detail().setName("ResultLine").setHeight(5).setSuppressIf([](const Context& c) {
        return text(c, "Particular").isEmpty() && text(c, "Results").isEmpty();
    });
    cell(r, 10, 80, "Particular", [](const Context& c) { return text(c, "Particular"); });
    cell(r, 90, 50, "Results", [](const Context& c) { return text(c, "Results"); });
    cell(r, 140, 50, "Male", [](const Context& c) { return text(c, "Male"); });
    totals(*d, "Tests:", report::SummaryOp::DistinctCount, "Testd");
    return d;
}

std::unique_ptr<report::Document> make_LabResultsInLine() {
    auto d = base(kCr_Lab_ResultInLine, {{4, 86, "Test"}, {90, 50, "Reported"}, {140, 50, "Approved"}});
    numberGroup(*d, report::GroupOrder::AsData);
    report::Group& t = d->addGroup("Testd");
    report::Band& th = t.header().setName("TestHead").setHeight(5.5);
    cell(th, 4, 86, "Testd", [](const Context& c) { return text(c, "Testd"); }).setBold();
    cell(th, 90, 50, "Reported", [](const Context& c) { return reported(c); });
    cell(th, 140, 50, "Approved", [](const Context& c) { return approval(c); });
    report::Band& r = d->detail().setName("Results").setHeight(5).setSuppressIf([](const Context& c) {
        return text(c, "ResultsLine").isEmpty();
    });
    cell(r, 10, 180, "ResultsLine", [](const Context& c) { return text(c, "ResultsLine"); });
    totals(*d, "Tests:", report::SummaryOp::Count, {});
    return d;
}

}  // namespace reports
