#pragma once
// The leave requests (Hr_LeaveAdjust): HR adds a request as "Forward", the director of administration
// decides it "Approve" or "NOT Approve"; only approved days count as availed. Requests are only added
// (the key is the largest AutoID plus one read at the insert, the primary key refusing a key another
// workstation took meanwhile) and decided; nothing is deleted. Every value is bound; failures are
// raised for the form's handler unless said otherwise.
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace hr {

struct LeaveRequest {
    qint64 id = 0;
    QString empCode, empName, empDesig, empAutoId;
    QString year, adjType;
    QDate from, to;
    qint64 days = 0;
    QString leaveType;
    QDate approvalDate;
    QString remarks, status, eby, edate;
    QString daRemark, daDate;
};

// The three leave types the availed figures name.
inline const QString kCasualLeave = QStringLiteral("Casual Leave");
inline const QString kSickLeave = QStringLiteral("Sick");
inline const QString kEarnedLeave = QStringLiteral("Earned");

class LeaveStore {
public:
    double MaxId() const;  // -1 for an empty table
    // Adds the request under the largest key plus one read now, status "Forward"; returns the key.
    qint64 Add(LeaveRequest r) const;
    std::optional<LeaveRequest> Find(qint64 id) const;
    // The days of the employee's approved requests of that type (letter case ignored). A failed read
    // counts 0: the figure is shown only, never saved.
    double AvailedDays(const QString& leaveType, double empCode) const;
    // The requests waiting for a decision, in the server's order, each handed to fn as it is read.
    void Forwarded(const std::function<void(const LeaveRequest&)>& fn) const;
    // One decision for the requests of these keys, all of them or none: the status, the remark and the
    // server's time of each update, in one transaction of the main connection.
    void Decide(const std::vector<qint64>& keys, const QString& status, const QString& remark) const;
};

}  // namespace hr
