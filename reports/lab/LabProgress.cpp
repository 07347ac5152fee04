#include "reports/lab/LabProgress.h"

#include "reports/ListLayout.h"

namespace reports {

namespace {

using report::Context;
using namespace listlayout;

constexpr double kWidth = 277;  // A4 landscape less 10 mm each side

constexpr Head kTest{0, 40, "Test"}, kLabNo{40, 14, "Lab No"}, kPatient{54, 52, "Patient"},
    kSample{106, 25, "Sampled"}, kVoucher{131, 25, "Voucher"}, kReport{156, 30, "Reported"},
    kAppr{186, 30, "Approved"}, kDr{216, 35, "Referred By"}, kWard{251, 26, "Ward"};

}  // namespace

std::unique_ptr<report::Document> make_LabProgress() {
    auto d = listDocument(kCr_LabProgress, QPageLayout::Landscape, 8, kWidth, "LAB PROGRESS",
                          {kTest, kLabNo, kPatient, kSample, kVoucher, kReport, kAppr, kDr, kWard});

    report::Band& r = d->detail().setName("Line").setHeight(5.5);
    cell(r, kTest.x, kTest.w, "Srvice", [](const Context& c) { return text(c, "Srvice"); });
    cell(r, kLabNo.x, kLabNo.w, "LabNo", [](const Context& c) { return text(c, "LabNo"); });
    cell(r, kPatient.x, kPatient.w, "Patient", [](const Context& c) {
        QString s = text(c, "P_Name");
        const QString of = text(c, "P_Sof");
        if (!of.isEmpty() && of != "-") s += " " + text(c, "WSD") + " " + of;
        const QString age = (text(c, "P_Age") + " " + text(c, "P_AgeCal")).trimmed(), sex = text(c, "P_Sex");
        if (!age.isEmpty() || !sex.isEmpty()) s += " (" + (sex.isEmpty() ? age : age + " / " + sex) + ")";
        return s;
    });
    cell(r, kSample.x, kSample.w, "SampleDate", [](const Context& c) { return time(c, "SampleDate"); });
    cell(r, kVoucher.x, kVoucher.w, "T_Date", [](const Context& c) { return time(c, "T_Date"); });
    cell(r, kReport.x, kReport.w, "Reported", [](const Context& c) {
        return (text(c, "ReportBy") + "\n" + time(c, "ReportDate")).trimmed();
    });
    cell(r, kAppr.x, kAppr.w, "Approved", [](const Context& c) {
        return (text(c, "ApprBy") + "\n" + time(c, "ApprDate")).trimmed();
    });
    cell(r, kDr.x, kDr.w, "T_RefDr", [](const Context& c) { return text(c, "T_RefDr"); });
    cell(r, kWard.x, kWard.w, "sWard", [](const Context& c) { return text(c, "sWard"); });

    report::Band& f = totalsBand(*d, kWidth);
    f.addText(0, 2, 20, 5, "Tests:").setBold();
    f.addSummary(20, 2, 20, 5, report::SummaryOp::Count).setName("LineCount");
    pageNumbers(*d, kWidth);
    return d;
}

}  // namespace reports
