#include "reports/patients/FreePatientAssessment.h"

#include <QPageSize>
#include <functional>
#include <vector>

namespace reports {

namespace {

constexpr double kWidth = 186;  // A4 less 12 mm each side
constexpr double kLine = 4.2;   // one line of 8-point text
constexpr double kGap = 0.3;    // between lines
const QColor kShade(225, 225, 225);

struct Pair {
    const char* caption;
    const char* column;
};

// The section's name in a shaded strip across the page; returns the y below it.
double heading(report::Band& b, const QString& text) {
    b.addBox(0, 0.4, kWidth, kLine, 0.1).setFill(kShade);
    b.addText(1.5, 0.6, kWidth - 3, kLine, text).setBold();
    return kLine + 0.9;
}

report::Item& field(report::Band& b, double x, double y, double w, const char* column) {
    b.addLine(x, y + kLine - 0.3, x + w, y + kLine - 0.3, 0.1);
    return b.addField(x, y, w, kLine, column).setName(QStringLiteral("fld") + column).setCanGrow();
}

// Captions and their fields, `perRow` to a line; returns the y below the last line.
double pairs(report::Band& b, double y, const std::vector<Pair>& list, int perRow, double captionW) {
    const double cellW = kWidth / perRow;
    int i = 0;
    for (const Pair& p : list) {
        const double x = (i % perRow) * cellW;
        const double rowY = y + (i / perRow) * (kLine + kGap);
        b.addText(x, rowY, captionW, kLine, p.caption);
        field(b, x + captionW, rowY, cellW - captionW - 2, p.column);
        ++i;
    }
    return y + ((i + perRow - 1) / perRow) * (kLine + kGap);
}

// A table: column headings over the fields, one line per row with its caption at the left.
struct TableRow {
    const char* caption;
    std::vector<const char*> columns;
};
double table(report::Band& b, double y, const std::vector<const char*>& headings, const std::vector<TableRow>& rows,
             double captionW) {
    const double cellW = (kWidth - captionW) / headings.size();
    for (size_t c = 0; c < headings.size(); ++c)
        b.addText(captionW + c * cellW, y, cellW - 2, kLine, headings[c]).setBold().setAlign(Qt::AlignHCenter);
    y += kLine + kGap;
    for (const TableRow& r : rows) {
        b.addText(0, y, captionW, kLine, r.caption);
        for (size_t c = 0; c < r.columns.size(); ++c)
            field(b, captionW + c * cellW, y, cellW - 2, r.columns[c]).setAlign(Qt::AlignHCenter);
        y += kLine + kGap;
    }
    return y;
}

void section(report::Document& d, const char* name, const QString& title,
             const std::function<double(report::Band&, double)>& body) {
    report::Band& b = d.addBand(report::Area::Detail, name);
    const double y = body(b, heading(b, title));
    b.setHeight(y + 0.8);
}

}  // namespace

std::unique_ptr<report::Document> make_FreePatientAssessment() {
    auto d = std::make_unique<report::Document>(kCr_Pat_Free);
    d->page().size = QPageSize(QPageSize::A4);
    d->page().margins = QMarginsF(12, 10, 12, 10);
    QFont font = d->defaultFont();
    font.setPointSizeF(8);
    d->setDefaultFont(font);
    d->setDateFormat("dd/MM/yyyy");

    report::Band& rh = d->reportHeader().setName("ReportHeaderSection1").setHeight(12);
    rh.addText(0, 0, kWidth, 7, "MEANS ASSESSMENT FOR FREE TREATMENT")
        .setName("txtTitle").setBold().setFontSize(13).setAlign(Qt::AlignHCenter);
    rh.addText(0, 6.5, kWidth, kLine, "Patient Free").setName("txtSubTitle").setAlign(Qt::AlignHCenter);

    d->pageHeader().setName("PageHeaderSection1").setHeight(1.5).addLine(0, 0.5, kWidth, 0.5, 0.3);

    report::Group& g = d->addGroup("AID");
    report::Band& gh = g.header().setName("GroupHeaderSection1").setHeight(8);
    gh.addText(0, 1, 26, kLine, "Assessment #").setBold();
    gh.addField(26, 1, 30, kLine, "AID").setName("fldAID").setBold();
    gh.addText(70, 1, 20, kLine, "Entered by");
    gh.addField(90, 1, 40, kLine, "Eby").setName("fldEby");
    gh.addText(136, 1, 10, kLine, "On");
    gh.addField(146, 1, 40, kLine, "Edate").setName("fldEdate").setFormat("dd/MM/yyyy hh:mm");

    section(*d, "DetailSection1", "PATIENT AND CONTACT", [](report::Band& b, double y) {
        return pairs(b, y,
                     {{"Pat Name", "PatName"},
                      {"Husband / Wife Name", "HusbandWifeName"},
                      {"CNIC", "PatCNIC"},
                      {"Gender", "Gender"},
                      {"City", "PatCity"},
                      {"Address", "Address"},
                      {"Cont Person", "ContactPerson"},
                      {"Cont CNIC", "ContactCNIC"},
                      {"Contact Phone", "ContactPhone"},
                      {"Family Husb Cell", "FamilyHusbCell"}},
                     2, 34);
    });
    section(*d, "DetFamilyDetail", "FAMILY", [](report::Band& b, double y) {
        return pairs(b, y,
                     {{"Brothers", "Brothers"},
                      {"Sisters", "Sisters"},
                      {"Sons", "Sons"},
                      {"Daughters", "Daughters"},
                      {"Married", "SonsMarried"},
                      {"Total", "FamilyMembersTotal"}},
                     3, 18);
    });
    section(*d, "DetailSection2", "EMPLOYMENT AND INCOME", [](report::Band& b, double y) {
        return table(b, y, {"Income", "Job", "Employer Name", "Dated Employed", "Nature of Work", "Contract"},
                     {{"Self", {"SelfIncome", "SelfJob", "SelfEmployerName", "SelfDatedEmployed", "SelfNatureofWork",
                                "SelfContract"}},
                      {"Spouse", {"SpouseIncome", "SpouseJob", "SpouseEmployerName", "SpouseDatedEmployed",
                                  "SpouseNatureofWork", "SpouseContract"}}},
                     16);
    });
    section(*d, "DetIncomeFamily", "INCOME OF THE FAMILY", [](report::Band& b, double y) {
        y = table(b, y, {"1", "2", "3", "4"},
                  {{"Brothers", {"IncomeBrother1", "IncomeBrother2", "IncomeBrother3", "IncomeBrother4"}},
                   {"Sons", {"IncomeSon1", "IncomeSon2", "IncomeSon3", "IncomeSon4"}},
                   {"Sisters", {"IncomeSister1", "IncomeSister2", "IncomeSister3", "IncomeSister4"}},
                   {"Daughters", {"IncomeDaughter1", "IncomeDaughter2", "IncomeDaughter3", "IncomeDaughter4"}}},
                  22);
        return pairs(b, y, {{"Income Other", "IncomeOther"}, {"Income Source", "IncomeSource"}, {"Income Nature", "IncomeNature"}},
                     3, 22);
    });
    section(*d, "DetailSection3", "LOANS AND BANK BALANCE", [](report::Band& b, double y) {
        return pairs(b, y,
                     {{"Loan Payable", "LoanPayable"},
                      {"Loan Receivable", "LoanReceivable"},
                      {"Loan For", "LoanFor"},
                      {"Bank Balance", "FamilyHusbankWife"}},
                     2, 26);
    });
    section(*d, "DetailSection4", "PROPERTY", [](report::Band& b, double y) {
        return table(b, y, {"Plot", "House", "Shop", "Agriculture", "Others"},
                     {{"Self", {"SelfPropertyPlot", "SelfPropertyHouse", "SelfPropertyShop", "SelfPropertyAgriculture",
                                "SelfPropertyOthers"}},
                      {"Spouse", {"SpousePropertyPlot", "SpousePropertyHouse", "SpousePropertyShop",
                                  "SpousePropertyAgriculture", "SpousePropertyOthers"}},
                      {"Value", {"ValuePlot", "ValueHouse", "ValueShop", "ValueAgricultrure", "ValueOther"}}},
                     16);
    });
    section(*d, "DetailSection5", "CASH", [](report::Band& b, double y) {
        return pairs(b, y, {{"Self", "SelfCash"}, {"Spouse", "SpouseCash"}}, 2, 16);
    });
    section(*d, "DetJewel", "JEWELLERY", [](report::Band& b, double y) {
        return table(b, y, {"Gold", "Silver", "Others"},
                     {{"Self", {"SelfJewallaryGold", "SelfJewallarySilver", "SelfJewOhters"}},
                      {"Spouse", {"SpouseJewallaryGold", "SpouseJewallarySilver", "SpouseJewOhters"}}},
                     16);
    });
    section(*d, "DetVehicle", "VEHICLE", [](report::Band& b, double y) {
        return pairs(b, y, {{"Vehicle", "Vehicle"}}, 1, 16);
    });
    section(*d, "DetailSection6", "HOUSEHOLD EXPENSES", [](report::Band& b, double y) {
        return pairs(b, y,
                     {{"Rent", "ExpRent"},
                      {"Electricity", "ExpElectricity"},
                      {"Gas", "ExpGas"},
                      {"Water", "ExpWater"},
                      {"Phone", "ExpPhone"},
                      {"Education", "ExpEducation"},
                      {"Food", "ExpFood"},
                      {"Others", "ExpOthers"}},
                     4, 16);
    });
    section(*d, "SecMedHistory", "MEDICAL HISTORY AND CONDITION", [](report::Band& b, double y) {
        y = pairs(b, y, {{"History", "PreviousMedicalHistory"}}, 1, 24);
        return pairs(b, y,
                     {{"Condition", "MedicalCurrentCondition"},
                      {"Diagnosis", "MedicalDiagnosis"},
                      {"Consultant Name", "MedicalConsultantName"},
                      {"Cell No", "MedicalCellNo"}},
                     2, 24);
    });
    section(*d, "DetailSection7", "STAFF REFERENCE", [](report::Band& b, double y) {
        return pairs(b, y,
                     {{"Tavk Staff", "TavkStaff"},
                      {"Reg No", "RegNo"},
                      {"Designation", "Designation"},
                      {"Date", "DateStaff"},
                      {"Reference", "Reference"}},
                     3, 18);
    });
    report::Band& sign = d->addBand(report::Area::Detail, "DetailSection8").setHeight(13);
    sign.addLine(0, 8.5, 55, 8.5, 0.2);
    sign.addText(0, 9, 55, kLine, "Assessed by").setAlign(Qt::AlignHCenter);
    sign.addLine(131, 8.5, kWidth, 8.5, 0.2);
    sign.addText(131, 9, 55, kLine, "Approved by").setAlign(Qt::AlignHCenter);

    g.footer().setName("GroupFooterSection1").setHeight(1.5).addLine(0, 0.5, kWidth, 0.5, 0.3);
    d->reportFooter().setName("ReportFooterSection1").setHeight(1);
    d->pageFooter().setName("PageFooterSection1").setHeight(6).addPageNumber(0, 1, kWidth, kLine).setAlign(Qt::AlignRight);
    return d;
}

}  // namespace reports
