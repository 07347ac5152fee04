#pragma once
// The statements of consultant approval (frmLabReportApp): the reported tests, the saved report of a
// test, and the approval stamped on a test's voucher lines. Every typed or picked value is bound;
// failures are raised as rt::RuntimeError.
#include <QString>
#include <optional>
#include <vector>

namespace lab {

// One voucher line that carries a laboratory number and a reporter. NULL reads as an empty text.
struct ReportedTest {
    QString labNo;
    QString service;     // Srvice
    QString reportBy;
    QString reportDate;  // dd-MMM-yy
    QString microTest;   // "1" for a culture test
    QString apprBy;
    QString apprDate;    // dd-MMM-yy
};

// group empty: every test group; labNo none: every laboratory number. No order is asked of the server.
std::vector<ReportedTest> ReportedTests(const QString& group, std::optional<qint64> labNo);

// The ReportID of the saved report holding that test of that laboratory number, empty when none.
QString ReportIdOf(qint64 labNo, const QString& test);

// The approval of one test of one laboratory number: the login and the time on those of its voucher
// lines that nobody approved yet. A line approved meanwhile keeps its approver; `approver` is then
// who approved it (empty when no line of the test is left).
struct Approval {
    int stamped = 0;
    QString approver;
};
Approval ApproveTest(qint64 labNo, const QString& test, const QString& user, const QString& time);

}  // namespace lab
