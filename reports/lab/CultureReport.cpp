#include "reports/lab/CultureReport.h"

#include "reports/lab/LabReportParts.h"

namespace reports {

namespace {

using report::Context;
using namespace labrpt;

const char* const kOrganisms[] = {"O1", "O2", "O3", "O4"};
const char* const kColumns[] = {"A1", "B1", "C1", "D1"};
const char* const kLetters[] = {"A", "B", "C", "D"};

bool isolated(const Context& c) {
    for (const char* o : kOrganisms)
        if (!text(c, o).isEmpty()) return true;
    return false;
}

void strips(report::Document& d) {
    report::Band& dept = d.addBand(report::Area::PageHeader, "PageHeaderSection2").setHeight(7);
    dept.addText(0, 1, kWidth, 5, "DEPARTMENT OF PATHOLOGY - MICROBIOLOGY SECTION")
        .setName("DeptStrip").setBold().setAlign(Qt::AlignHCenter);
    dept.addLine(0, 6.5, kWidth, 6.5, 0.1);

    report::Band& ic = d.addBand(report::Area::PageHeader, "InfectionControl").setHeight(7).setSuppressed(true);
    line(ic, 0, 1, kWidth, 5, "InfectionWard", [](const Context& c) {
        return "INFECTION CONTROL   Ward: " + text(c, "sWard");
    }).setBold().setAlign(Qt::AlignHCenter);
    ic.addLine(0, 6.5, kWidth, 6.5, 0.1);
}

void cultureHeads(report::Document& d) {
    report::Group& test = d.addGroup("Test");
    test.setOrder(report::GroupOrder::Ascending);
    report::Band& h = test.header().setName("CultureHead").setHeight(13);
    line(h, 0, 2, kWidth, 5, "Test", [](const Context& c) { return text(c, "Test"); })
        .setBold().setUnderline().setFontSize(10);
    line(h, 0, 8, 95, 5, "Specimen", [](const Context& c) { return "Specimen: " + text(c, "Specipmen"); });
    line(h, 95, 8, 95, 5, "CollectedFrom", [](const Context& c) {
        return "Collected From: " + text(c, "SpecipmenCollectFrom");
    });

    struct Stain {
        const char* section;
        const char* caption;
        const char* column;
    };
    for (const Stain& s : {Stain{"GPGramStain", "Gram Stain: ", "GramStain"}, Stain{"GPZNstain", "ZN Stain: ", "ZNStain"},
                           Stain{"GPSputumAFB", "Sputum Smear for AFB: ", "SputumSamerForAFB"}}) {
        const char* column = s.column;
        const QString caption = s.caption;
        report::Band& b = test.addHeader(s.section).setHeight(5.5).setSuppressIf([column](const Context& c) {
            return text(c, column).isEmpty();
        });
        line(b, 0, 0.5, kWidth, 5, column, [caption, column](const Context& c) { return caption + text(c, column); })
            .setCanGrow();
    }

    report::Band& r = test.addHeader("CultureResult").setHeight(12);
    line(r, 0, 1, kWidth, 5, "CultureReport", [](const Context& c) { return "Culture: " + text(c, "CultureReport"); })
        .setBold()
        .setCanGrow();
    line(r, 0, 6.5, kWidth, 5, "Organisms", [](const Context& c) {
        QStringList names;
        for (int i = 0; i < 4; ++i)
            if (!text(c, kOrganisms[i]).isEmpty()) names << QString(kLetters[i]) + ": " + text(c, kOrganisms[i]);
        return names.isEmpty() ? QString("No organism isolated.") : "Organisms Isolated  " + names.join("   ");
    }).setCanGrow();

    report::Band& t = test.addHeader("Sensitvity").setHeight(13).setSuppressIf([](const Context& c) {
        return !isolated(c);
    });
    t.addText(0, 1, kWidth, 5, "ANTIBIOTIC SENSITIVITY").setName("SensitivityTitle").setBold();
    t.addLine(0, 6.5, kWidth, 6.5);
    t.addText(0, 7.5, 70, 5, "Antibiotic").setName("AntibioticHead").setBold();
    for (int i = 0; i < 4; ++i) {
        const char* organism = kOrganisms[i];
        const QString letter = kLetters[i];
        line(t, 70 + i * 30, 7.5, 30, 5, organism, [organism, letter](const Context& c) {
            const QString name = text(c, organism);
            return name.isEmpty() ? QString() : letter + " " + name;
        }).setBold().setWordWrap();
    }
    t.addLine(0, 12.8, kWidth, 12.8);
}

void details(report::Document& d) {
    report::Band& b = d.detail().setName("Details").setHeight(5).setSuppressIf([](const Context& c) {
        for (const char* col : kColumns)
            if (!text(c, col).isEmpty()) return text(c, "Particular").isEmpty();
        return true;
    });
    line(b, 2, 0, 68, 5, "Particular", [](const Context& c) { return text(c, "Particular"); }).setCanGrow();
    for (int i = 0; i < 4; ++i) {
        const char* column = kColumns[i];
        line(b, 70 + i * 30, 0, 30, 5, column, [column](const Context& c) { return text(c, column); })
            .setBold();
    }
}

void footer(report::Document& d) {
    report::Band& f = d.group(0).footer().setName("CultureFoot").setHeight(19);
    f.addLine(0, 0.5, kWidth, 0.5, 0.1);
    line(f, 0, 1, kWidth, 5, "Legend", [](const Context& c) {
        return isolated(c) ? QString("S = Sensitive   R = Resistant   I = Intermediate") : QString();
    }).setItalic();
    line(f, 0, 7, kWidth, 5, "Remarks", [](const Context& c) { return "Remarks: " + text(c, "RemarksTest"); })
        .setCanGrow()
        .setSuppressIf([](const Context& c) { return text(c, "RemarksTest").isEmpty(); });
    signatures(f, 13);
}

}  // namespace

std::unique_ptr<report::Document> make_CultureReport() {
    auto d = std::make_unique<report::Document>(kCr_Lab_ReportMicro);
    pageSetup(*d);
    patientBlock(*d, "MICROBIOLOGY REPORT");
    strips(*d);
    cultureHeads(*d);
    details(*d);
    footer(*d);
    pageFooter(*d);
    return d;
}

}  // namespace reports
