#include "reports/lab/SamplesTaken.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 190;  // A4 portrait less 10 mm each side

constexpr Head kLabNo{0, 14, "Lab No"}, kBill{14, 15, "Bill No"}, kDate{29, 26, "Date"},
    kPatient{55, 42, "Patient"}, kAge{97, 20, "Age / Sex"}, kTests{117, 51, "Tests"}, kBy{168, 22, "Sampled By"};

}  // namespace

std::unique_ptr<report::Document> make_SamplesTaken() {
    auto d = listDocument(kCr_Lab_SampleTaken, QPageLayout::Portrait, 8, kWidth, "LAB SAMPLES REPORT",
                          {kLabNo, kBill, kDate, kPatient, kAge, kTests, kBy});

    report::Band& r = d->detail().setName("Sample").setHeight(5.5);
    cell(r, kLabNo.x, kLabNo.w, "LabNo", [](const Context& c) { return text(c, "LabNo"); });
    cell(r, kBill.x, kBill.w, "BillNo", [](const Context& c) { return text(c, "BILLNO"); });
    cell(r, kDate.x, kDate.w, "Edate", [](const Context& c) {
        return report::formatValue(c.field("Edate"), "dd/MM/yyyy hh:mm", c.document().dateFormat());
    });
    cell(r, kPatient.x, kPatient.w, "Patient", [](const Context& c) {
        QString s = text(c, "P_Name");
        const QString of = text(c, "P_Sof");
        if (!of.isEmpty() && of != "-") s += " " + text(c, "WSD") + " " + of;
        return s;
    });
    cell(r, kAge.x, kAge.w, "AgeSex", [](const Context& c) {
        const QString age = text(c, "Age"), sex = text(c, "P_Sex");
        return sex.isEmpty() ? age : age + " / " + sex;
    });
    cell(r, kTests.x, kTests.w, "Tests", [](const Context& c) {
        // The gathered tests end in blanks and are joined by commas.
        QStringList names = text(c, "Testd").split(',', Qt::SkipEmptyParts);
        for (QString& n : names) n = n.trimmed();
        return names.join(", ");
    });
    cell(r, kBy.x, kBy.w, "Eby", [](const Context& c) { return text(c, "Eby"); });

    report::Band& f = totalsBand(*d, kWidth);
    f.addText(0, 2, 20, 5, "Rows:").setBold();
    f.addSummary(20, 2, 20, 5, report::SummaryOp::Count).setName("RowCount");
    pageNumbers(*d, kWidth);
    return d;
}

}  // namespace reports
