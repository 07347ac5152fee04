#pragma once
// The master rosters (HR_MasterRoster): per employee one free text for each day of a four-week cycle,
// W11 (week 1, Monday) to W47 (week 4, Sunday). Rows are only added; the key is the largest AutoID plus
// one read at the insert, the primary key refusing a key another workstation took meanwhile. Every
// value is bound; failures are raised.
#include <QString>
#include <array>
#include <optional>

namespace hr {

struct Roster {
    qint64 id = 0;
    QString empCode, empName, desig, empAutoId;
    std::array<QString, 28> days;  // week by week, Monday to Sunday: days[7 * (week - 1) + day - 1]
};

// "W11" ... "W47": the column of a week (1 to 4) and day (1 Monday to 7 Sunday).
QString dayColumn(int week, int day);

class RosterStore {
public:
    double MaxId() const;  // -1 for an empty table
    qint64 Add(const Roster& r) const;  // returns the key taken
    std::optional<Roster> Find(qint64 id) const;
};

}  // namespace hr
