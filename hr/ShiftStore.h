#pragma once
// The shift timings (HR_ShiftTiming): a shift's name, ten times of day, seven figures as typed and a
// remark. Rows are only added; the key is the largest AutoID plus one read at the insert, the primary
// key refusing a key another workstation took meanwhile. Every value is bound; failures are raised.
#include <QString>
#include <QTime>
#include <array>
#include <optional>

namespace hr {

// The columns in the order the shift's fields are tabled on the form (see ShiftTimings.cpp).
inline constexpr std::array<const char*, 10> kShiftTimeColumns{"SST", "SETM", "AAT", "AFT", "SLT",
                                                               "OST", "BST", "BET", "HDST", "HDET"};
inline constexpr std::array<const char*, 7> kShiftFigureColumns{"HDMH", "HDMinH", "EOTMH", "TH", "BD", "NGHT",
                                                                 "HlfShftBsOn"};

struct Shift {
    qint64 id = 0;
    QString name;
    std::array<QTime, 10> times;      // kShiftTimeColumns
    std::array<QString, 7> figures;   // kShiftFigureColumns
    QString remarks;
};

class ShiftStore {
public:
    double MaxId() const;  // -1 for an empty table
    qint64 Add(const Shift& s) const;  // returns the key taken
    std::optional<Shift> Find(qint64 id) const;
};

}  // namespace hr
