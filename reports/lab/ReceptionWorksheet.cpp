#include "reports/lab/ReceptionWorksheet.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 190;  // A4 portrait less 10 mm each side

// A formula showing one text built from the row.
template <class F>
report::Item& line(report::Band& b, double x, double y, double w, const char* name, F f) {
    return b.addFormula(x, y, w, 5, [f](const Context& c) { return QVariant(f(c)); }).setName(name);
}

void patientHead(report::Document& d) {
    report::Band& t = d.reportHeader().setName("Title").setHeight(9);
    t.addText(0, 0, kWidth, 7, "LAB RECEPTION WORKSHEET").setName("Heading").setBold().setFontSize(13)
        .setAlign(Qt::AlignHCenter);

    report::Band& h = d.pageHeader().setName("PatientHead").setHeight(24);
    line(h, 0, 0, 95, "LabNo", [](const Context& c) { return "Lab No: " + text(c, "LabNo"); }).setBold();
    line(h, 95, 0, 95, "BillNo", [](const Context& c) { return "Bill No: " + text(c, "T_SrNo"); }).setBold();
    line(h, 0, 6, 95, "Patient", [](const Context& c) {
        QString s = text(c, "P_Name");
        const QString of = text(c, "P_Sof");
        if (!of.isEmpty() && of != "-") s += " " + text(c, "WSD") + " " + of;
        return "Patient: " + s;
    });
    line(h, 95, 6, 95, "AgeSex", [](const Context& c) {
        return "Age: " + (text(c, "P_Age") + " " + text(c, "P_AgeCal")).trimmed() + "   Sex: " + text(c, "P_Sex");
    });
    line(h, 0, 12, 95, "Ward", [](const Context& c) { return "Ward: " + text(c, "Wards"); });
    line(h, 95, 12, 95, "Contact", [](const Context& c) {
        return "Phone: " + text(c, "P_Phone") + "   " + (text(c, "P_Adress") + " " + text(c, "P_Area")).trimmed();
    });
    line(h, 0, 18, 95, "SampleBy", [](const Context& c) { return "Sample By: " + text(c, "SampleBy"); });
    line(h, 95, 18, 95, "SampleDate", [](const Context& c) {
        const QVariant v = c.row().isValid() ? c.field("SampleDate") : QVariant();
        return "Sample Time: " + report::formatValue(v, "dd/MM/yyyy hh:mm", c.document().dateFormat());
    });

    columnHeads(d, kWidth, {{0, 70, "Test / Parameter"}, {110, 80, "Result"}});
}

void testGroups(report::Document& d) {
    report::Group& test = d.addGroup("S_Name");
    report::Band& th = test.header().setName("TestHead").setHeight(6);
    line(th, 0, 0.5, 120, "Test", [](const Context& c) { return text(c, "S_Name"); }).setBold();
    line(th, 120, 0.5, 70, "TestGroup", [](const Context& c) {
        const QString g = text(c, "TestGroup"), s = text(c, "SubGroup");
        return s.isEmpty() ? g : g + " / " + s;
    }).setItalic();
    test.footer().setName("TestFoot").setHeight(2).addLine(0, 1, kWidth, 1, 0.1);

    report::Group& head = d.addGroup("PartHead");
    head.header().setName("PartHeadLine").setHeight(5).setSuppressIf([](const Context& c) {
        return text(c, "PartHead").isEmpty();
    });
    line(head.header(), 4, 0, 120, "PartHead", [](const Context& c) { return text(c, "PartHead"); }).setUnderline();

    report::Band& p = d.detail().setName("Parameter").setHeight(5).setSuppressIf([](const Context& c) {
        return text(c, "PARTICULARS").isEmpty();
    });
    line(p, 8, 0, 100, "Particular", [](const Context& c) { return text(c, "PARTICULARS"); });
    p.addLine(110, 4.5, 170, 4.5, 0.1);
}

void totals(report::Document& d) {
    report::Band& f = d.reportFooter().setName("Totals").setHeight(8);
    f.addText(0, 2, 20, 5, "Tests:").setBold();
    f.addSummary(20, 2, 20, 5, report::SummaryOp::DistinctCount, "S_Name").setName("TestCount");
    pageNumbers(d, kWidth);
}

}  // namespace

std::unique_ptr<report::Document> make_ReceptionWorksheet() {
    auto d = std::make_unique<report::Document>(kCr_LabDept);
    setUpPage(*d, QPageLayout::Portrait, 9);
    patientHead(*d);
    testGroups(*d);
    totals(*d);
    return d;
}

}  // namespace reports
