#pragma once
// The statements of the test specifications (Lab_TestSpec: the values of the service master's four
// laboratory attribute lists, each under its category) and of the test groups (ItemTypes: the same
// shape without a category). Keys are the highest ItemID plus one, read at the insert; the table's
// key refuses one another workstation took meanwhile, with the server's text. All run on
// core::MainConn with bound values; failures are raised as rt::RuntimeError for the form's handler.
#include <QString>
#include <optional>
#include <vector>

#include "lab/definitions/KeyStepping.h"

namespace lab {

struct SpecTable {
    const char* table;  // as the statements name it
    bool hasCategory;   // Catgory: the test specifications only
    const char* orderBy;
    bool insertsDsable;  // an insert writes Dsable 0; else the column's default applies
};
const SpecTable& testSpecs();   // Lab_TestSpec
const SpecTable& testGroups();  // ItemTypes

struct SpecValue {
    qint64 id = 0;
    QString text;      // ItemType
    QString category;  // Catgory (empty for a test group)
    int dsable = 0;
    int emergencySlip = 0;
};

class TestSpecStore {
public:
    explicit TestSpecStore(const SpecTable& t) : t_(t) {}
    const SpecTable& table() const { return t_; }

    double MaxId() const;  // -1 for an empty table
    // The "&<<" and ">&>" steps over the table's ItemID from the key the box shows (lab::StepKey).
    KeyStep Step(const QString& shown, StepDirection d) const;
    std::optional<SpecValue> Find(double id) const;
    std::vector<SpecValue> All() const;  // disabled rows too, in the listing's order
    // Inserts under the highest ItemID plus one read now, stamped; returns the key taken.
    qint64 Insert(const SpecValue& v, const QString& eby, const QString& edate) const;
    // Rewrites the value, both flags (and the category) of that key in one statement; false when no
    // row has that key, and nothing is written.
    bool Update(double id, const SpecValue& v) const;

private:
    const SpecTable& t_;
};

}  // namespace lab
