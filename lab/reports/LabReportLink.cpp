#include "lab/reports/LabReportLink.h"

#include "lab/reports/LabReport.h"

namespace lab {

namespace {
LabReportListener* g_listener = nullptr;
}

void setLabReportListener(LabReportListener* listener) { g_listener = listener; }

void ShowLabReport(const LabReportRequest& r) {
    if (g_listener) g_listener->requested(r);
    LabReport::Show(r);
}

}  // namespace lab
