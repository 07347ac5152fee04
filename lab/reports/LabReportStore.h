#pragma once
// The statements of the laboratory report window (rpt_LabReport) and of the consultant's copy of its
// preview: the organism count of a report, the culture pivot into A to D, and the report rows.
// Every id and name reaches the server bound.
#include <QString>
#include <QVariantList>

#include "platform/report/Data.h"

namespace lab {

// What a caller asks the laboratory report for; 0 = an id not given.
struct LabReportRequest {
    double billNo = 0;
    double reportId = 0;
    double patientId = 0;
    double labNo = 0;
    int printFlag = 0;          // -1 prints one copy and closes the window
    QString department;         // non-empty: culture tests only; "Micro" (any case): the culture document
    int includeUnapproved = 0;  // 0: approved lines only
    int showDept = 0;           // culture document: -1 hides PageHeaderSection2 and shows InfectionControl
};

// The highest OrganNo of the report's lines, -1 when it has none.
double OrganCount(double reportId);

// The culture pivot of one report: for each antibiotic (Particular) the results of organisms 1 to 4
// go into A to D of its line with the lowest OrganNo, every other line's A to D become NULL. One read
// of the lines, one clearing statement and one update per antibiotic, in one transaction: a failure
// leaves the stored columns as they were. Of two lines of one antibiotic and organism the one read
// last wins; organisms beyond 4 are left out. Failures are raised.
void UpdateOrganColumns(double reportId);

// The conditions of a request and their bound values, in the order the query takes them.
struct LabReportQuery {
    QString sql;
    QVariantList params;
};
// withLabNumber: the laboratory number's condition, the A-to-D condition for a report with more than
// one organism and the grouping by laboratory number; the consultant's copy goes without them.
LabReportQuery BuildLabReportQuery(const LabReportRequest& r, double organCount, bool withLabNumber = true);
// The rows of the query (the report row of both documents).
report::RowSet LabReportRows(const LabReportQuery& q);

}  // namespace lab
