#include "reports/lab/TestResultReport.h"

#include "reports/lab/LabReportParts.h"

namespace reports {

namespace {

using report::Context;
using namespace labrpt;

// Sort keys: numbers padded so that text order is number order.
QString padded(double v) { return QString::asprintf("%012.3f", v + 100000.0); }

bool rangeOnNextLine(const Context& c) { return number(c, "ReferRngOnNxtLine") != 0; }

QString previous(const Context& c, const char* value, const char* dated) {
    const QString v = text(c, value);
    if (v.isEmpty()) return v;
    const QString d = text(c, dated).left(10);
    return d.isEmpty() ? v : v + " (" + d + ")";
}

void columnHeads(report::Document& d) {
    report::Band& h = d.addBand(report::Area::PageHeader, "ColumnHeads").setHeight(7);
    h.addText(0, 1, 62, 5, "Test / Parameter").setBold();
    h.addText(62, 1, 28, 5, "Result").setBold();
    h.addText(90, 1, 10, 5, "Flag").setBold();
    h.addText(100, 1, 24, 5, "Unit").setBold();
    h.addText(124, 1, 30, 5, "Ref. Range").setBold();
    h.addText(154, 1, 36, 5, "Previous").setBold();
    h.addLine(0, 6.5, kWidth, 6.5);
}

void groups(report::Document& d) {
    report::Group& test = d.addGroup("Test");
    test.setOrder(report::GroupOrder::Ascending).setRepeatHeader();
    report::Band& th = test.header().setName("TestHeader").setHeight(8);
    line(th, 0, 2, kWidth, 5, "Test", [](const Context& c) { return text(c, "Test"); })
        .setBold().setUnderline().setFontSize(10);

    report::Group& head = d.addGroup([](const report::Row& r) {
        const QVariant p = r.value("PR_PriorityHead"), h = r.value("PartHead");
        return QVariant(padded(p.toDouble()) + "|" + (report::isNullValue(h) ? QString() : h.toString().trimmed()));
    });
    head.setOrder(report::GroupOrder::Ascending);
    report::Band& ph = head.header().setName("PartHeadLine").setHeight(5.5).setSuppressIf([](const Context& c) {
        const QString h = text(c, "PartHead");
        return h.isEmpty() || h == "-";
    });
    line(ph, 2, 0.5, 120, 5, "PartHead", [](const Context& c) { return text(c, "PartHead"); }).setBold().setItalic();

    report::Group& sub = d.addGroup([](const report::Row& r) {
        return QVariant(padded(r.value("HeadingNo").toDouble()) + "|" + r.value("Heading").toString().trimmed());
    });
    sub.setOrder(report::GroupOrder::Ascending);
    report::Band& sh = sub.header().setName("HeadingLine").setHeight(5).setSuppressIf([](const Context& c) {
        return text(c, "Heading").isEmpty();
    });
    line(sh, 4, 0, 120, 5, "SubHeading", [](const Context& c) { return text(c, "Heading"); }).setUnderline();

    // Parameters in their order within the head; the group prints nothing of its own.
    d.addGroup([](const report::Row& r) { return QVariant(padded(r.value("PR_Priority").toDouble())); })
        .setOrder(report::GroupOrder::Ascending);
}

void details(report::Document& d) {
    report::Band& b = d.detail().setName("Details").setHeight(5);
    line(b, 6, 0, 56, 5, "Particular", [](const Context& c) { return text(c, "Particular"); })
        .setCanGrow()
        .setSuppressIf([](const Context& c) { return number(c, "Bold") != 0; });
    line(b, 6, 0, 56, 5, "ParticularBold", [](const Context& c) { return text(c, "Particular"); })
        .setBold()
        .setCanGrow()
        .setSuppressIf([](const Context& c) { return number(c, "Bold") == 0; });
    line(b, 62, 0, 28, 5, "Results", [](const Context& c) { return text(c, "Results"); })
        .setCanGrow()
        .setSuppressIf([](const Context& c) { return !text(c, "HighLow").isEmpty(); });
    line(b, 62, 0, 28, 5, "ResultsFlagged", [](const Context& c) { return text(c, "Results"); })
        .setBold()
        .setCanGrow()
        .setSuppressIf([](const Context& c) { return text(c, "HighLow").isEmpty(); });
    line(b, 90, 0, 10, 5, "HighLow", [](const Context& c) { return text(c, "HighLow"); }).setBold();
    line(b, 100, 0, 24, 5, "Unit", [](const Context& c) { return unitText(text(c, "UNITS"), text(c, "SUPERSCRIPT")); });
    line(b, 124, 0, 30, 5, "Range", [](const Context& c) { return text(c, "Male"); })
        .setCanGrow()
        .setSuppressIf(rangeOnNextLine);
    line(b, 154, 0, 18, 5, "Value1", [](const Context& c) { return previous(c, "Value1", "Value1Dated"); })
        .setFontSize(7).setCanGrow();
    line(b, 172, 0, 18, 5, "Value2", [](const Context& c) { return previous(c, "Value2", "Value2Dated"); })
        .setFontSize(7).setCanGrow();

    report::Band& r = d.addBand(report::Area::Detail, "SectionDetailRefereneValue").setHeight(5);
    r.setSuppressIf([](const Context& c) { return !rangeOnNextLine(c) || text(c, "Male").isEmpty(); });
    line(r, 10, 0, 180, 5, "RangeNextLine", [](const Context& c) { return "Reference Range: " + text(c, "Male"); })
        .setItalic().setCanGrow();
}

void testFooters(report::Document& d) {
    report::Group& test = d.group(0);
    report::Band& f = test.footer().setName("TestFooter").setHeight(13);
    line(f, 0, 1, kWidth, 5, "Remarks", [](const Context& c) { return "Remarks: " + text(c, "RemarksTest"); })
        .setCanGrow()
        .setSuppressIf([](const Context& c) { return text(c, "RemarksTest").isEmpty(); });
    signatures(f, 7);
    f.addLine(0, 12.5, kWidth, 12.5, 0.1);

    report::Band& s = test.addFooter("SecBBHBsAG").setHeight(6).setSuppressed(true);
    s.addText(0, 0.5, kWidth, 5,
              "Screening test: a reactive result is to be confirmed by a confirmatory test before it is acted on.")
        .setName("ScreeningNote")
        .setItalic();
}

}  // namespace

std::unique_ptr<report::Document> make_TestResultReport() {
    auto d = std::make_unique<report::Document>(kCr_Lab_Report);
    pageSetup(*d);
    patientBlock(*d, "LABORATORY REPORT");
    columnHeads(*d);
    groups(*d);
    details(*d);
    testFooters(*d);
    pageFooter(*d);
    return d;
}

}  // namespace reports
