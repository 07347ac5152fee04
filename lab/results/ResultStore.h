#pragma once
// The statements of result entry: the laboratory number's sample row, the bill's sampled tests, the
// parameters of a billed test with their reference ranges, the proposed report number and the saved
// report of a bill's test. All run on core::MainConn with bound values (numbers as whole numbers,
// names as text); failures are raised as rt::RuntimeError for the form's handler.
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace lab {

// The first sample row of a laboratory number.
struct LabNoSample {
    QVariant billNo;  // NULL when the row carries none
    QString ward;     // sWard trimmed, empty for NULL
};

// One sampled test of a bill, as the bill grid lists it.
struct BillTest {
    QString srvType, service;
    QString reportBy, approvedBy, printedBy;
    QVariant reportDate, approvedDate, printedDate;  // NULL when not yet
    double microTest = 0;  // 1 for a culture test
    double labNo = 0;
    QVariant patientId;
    QString patientName;
};

// One reference range row that may apply to a parameter (same parameter text, test and sex).
struct RangeCandidate {
    qint64 autoId = 0;
    QString low, high;         // ValL, ValH as stored
    QString ageFrom, ageTo;    // AFrm, ATo as stored (numbers as text)
    QString ageIn;             // Days, Month or Year
};

// One parameter line of a billed test, with every range row that may apply, lowest AutoID first.
struct SheetLine {
    QString test;  // b_service.S_Name
    QString partHead, particulars;
    QVariant results;  // NULL when no default
    QVariant comboId, testId, serviceId;
    QString service, units, superscript, children;
    QVariant partHeadNo;
    double priority = 0;
    QVariant headingNo, heading, hPerCalc;
    QString reportBy;  // of the voucher line
    double patientAge = 0;
    QString patientAgeIn;
    std::vector<RangeCandidate> ranges;
};

// A saved report's header, as a reopen writes it into the form's boxes.
struct ReportHeader {
    QVariant reportId, labNo, patId, billNo, inOutDoor, patInfo;  // as stored (NULL possible)
    QString ward;    // sWard trimmed, empty for NULL
    QString source;  // empty for NULL
    QString notes;   // trimmed, empty for NULL
};

// One saved line of a report, as stored, with the hundred-percent mark of its parameter definition
// (NULL when the definition is gone).
struct ReportLine {
    QVariant test, partHead, particular, results, male, female, combId, testId, sericeId, service, partHeadNo,
        units, superscript, children, priority, refValId, lowVal, highVal, highLow, headingNo, heading, hPerCalc;
    QVariant remarks;
    QVariant value1, value1Id, value1Dated, value2, value2Id, value2Dated;
};

// One earlier result of the patient, for the previous-value columns.
struct EarlierResult {
    double reportId = 0;
    QVariant edate;  // the earlier report's save time
    QString particular, results;
};

namespace ResultStore {

// The first LAB_SAMPLES row of the number, nothing when it has none.
std::optional<LabNoSample> SampleOf(qint64 labNo);
// The bill of the number as text ("0" when it has no sample row).
QString BillOfLabNo(qint64 labNo);
// The lines of the bill that carry the laboratory number, of the test group when one is given, in
// the server's order.
void BillTests(qint64 billNo, qint64 labNo, const std::optional<QString>& testGroup,
               const std::function<void(const BillTest&)>& row);
// The parameters of the bill's tests (of the named one unless the name is empty): printed lines
// only (an empty or single-blank name is no line), disabled ones too, in test, head-priority and
// priority order (NULL as 0), a test billed twice listed twice.
void TestLines(qint64 billNo, const QString& test, const std::function<void(const SheetLine&)>& line);
// The number a new report gets: the largest stored plus one, 1 for the first.
qint64 ProposedReportId();
// The saved report of the bill's test (test names compared upper-cased), the first the server gives.
std::optional<double> ReportOf(qint64 billNo, const QString& test);
// Who approved the voucher line of the test on the laboratory number, the first the server gives;
// empty when there is no such line or it is not approved.
QString ApprovedBy(double labNo, const QString& test);

// The header of the report, nothing when there is none.
std::optional<ReportHeader> ReportHeaderOf(qint64 reportId);
// The report's lines (only the named test's unless the name is empty), by test and priority.
void ReportLines(qint64 reportId, const QString& test, const std::function<void(const ReportLine&)>& line);
// The stepping through all reports: the largest id below `below` (of all when none is given), -1
// when there is none; the smallest above `above` (of all), 0 when there is none.
double PreviousReportId(std::optional<qint64> below);
double NextReportId(std::optional<qint64> above);
// The laboratory numbers of the patient's two latest reports of the test under a lower number than
// labNo, the highest first.
std::vector<double> EarlierLabNos(double labNo, qint64 patientId, const QString& test);
// The patient's results under that laboratory number: the lines of every report there (another
// test's, a culture's), not only those of the sheet's test, in the server's order.
void EarlierResults(double labNo, qint64 patientId, const std::function<void(const EarlierResult&)>& result);

}  // namespace ResultStore

}  // namespace lab
