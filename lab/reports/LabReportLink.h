#pragma once
// The one way other areas open a laboratory report: the shared report form rpt_LabReport and its
// ShowRpt, with the request of lab/reports/LabReportStore.h.
#include "lab/reports/LabReportStore.h"

namespace lab {

// Told every request before the report form is asked (tests read what a caller asked for).
class LabReportListener {
public:
    virtual ~LabReportListener() = default;
    virtual void requested(const LabReportRequest& r) = 0;
};
void setLabReportListener(LabReportListener* listener);

// rpt_LabReport.ShowRpt with the request; errors never reach the caller.
void ShowLabReport(const LabReportRequest& r);

}  // namespace lab
