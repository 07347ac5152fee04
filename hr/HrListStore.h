#pragma once
// The HR lists (HR_Misc): the employee categories the category form adds, and the rows of the leave
// form's adjustment-type and leave-type lists (desType 'LeaveAdjType' and 'LeaveTypes', entered
// outside the program). Rows are only added; the key is the largest AutoID plus one read at the
// insert, and the primary key refuses a key another workstation took meanwhile. Failures are raised.
#include <QString>
#include <vector>

namespace hr {

struct HrListRow {
    qint64 id = 0;
    QString category;
    QString description;
};

class HrListStore {
public:
    double MaxId() const;  // -1 for an empty table
    // Adds a category under the largest key plus one read now; returns the key taken.
    qint64 Add(const QString& category, const QString& description) const;
    std::vector<HrListRow> All() const;  // every row, in the server's order
};

}  // namespace hr
