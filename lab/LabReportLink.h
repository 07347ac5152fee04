#pragma once
// The one way other areas open a laboratory report: the shared report form rpt_LabReport and its
// ShowRpt. Until that form is in the build, asking for a report says the form is not available, as
// the menus say of a command whose form is missing.
#include <QString>

namespace lab {

// What ShowRpt is given. The four ids are numbers, 0 meaning not used; PrintFlag -1 prints one copy
// without preview, 0 previews; a non-empty Dept restricts the report to microbiology ("Micro" picks
// the culture report); IncludeUnapproved 0 shows approved results only.
struct LabReportRequest {
    double BillNo = 0;
    double ReportID = 0;
    double PatID = 0;
    double LabNo = 0;
    int PrintFlag = 0;
    QString Dept;
    int IncludeUnapproved = 0;
    int ShowDept = 0;
};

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
