#pragma once
// ShowRpt of the laboratory report, once for the laboratory report window (rpt_LabReport) and the
// consultant's preview (frmLabReportApp): the ids checked, the culture pivot, the query narrowed by
// the given ids as bound conditions, the culture or the ordinary document filled, then printed (one
// copy, no dialog, the window closed) or previewed at 110 %. The consultant's preview goes without
// the laboratory number, the pivot of its own, the A-to-D condition, the grouping, the sections and
// MicroShown; it names its own form in its errors and has its own documents and viewer.
//
// The state kept for the run (the two document instances, MicroShown) lives here, not in the window,
// which closing unloads.
#include <QString>
#include <functional>
#include <memory>

#include "lab/reports/LabReportStore.h"

namespace report {
class Document;
class ReportViewer;
}  // namespace report

namespace lab {

enum class ShowOutcome {
    Refused,     // no id given: "Invalid Report", nothing queried
    Previewed,
    Printed,     // one copy went to the print target
    NotPrinted,  // a print of no rows: nothing printed, the user told
    Failed,      // an error, logged and shown
};

class LabReportShow {
public:
    struct Options {
        QString form;                // named in the error row and message
        bool labReportWindow = true;  // false: the consultant's preview (see above)
    };
    explicit LabReportShow(Options options);
    ~LabReportShow();

    // window() gives the viewer, loading (and so showing) the window when it is not; close() unloads
    // it after a print. Errors never leave this call.
    ShowOutcome show(const LabReportRequest& r, const std::function<report::ReportViewer*()>& window,
                     const std::function<void()>& close);

    // The instances, made on first use.
    report::Document& ordinary();
    report::Document& culture();
    bool microShown() const { return microShown_; }

private:
    Options options_;
    std::unique_ptr<report::Document> ordinary_, culture_;
    bool microShown_ = false;
};

}  // namespace lab
