#pragma once
// The small year database every human-resources suite works on: the HR tables emptied, a few
// departments of the general store (one disabled, one of another type), and an HR clerk signed in
// with a fixed workstation clock.
//
//   class MyTest : public hrfx::HrTest {};
//   TEST_F(MyTest, ...) { hrfx::employee({.id = 3, .code = "103"}); ... }
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "tests/support/SteppingCases.h"

// Failed expectations on texts print them as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "[\"" << l.join("\", \"").toStdString() << "\"]"; }
QT_END_NAMESPACE

namespace hrfx {

inline constexpr const char* kUser = "hrclerk";
inline constexpr const char* kWorkstationTime = "2017-05-04 10:11:12";

// The departments loaded into str_clients: enabled "Dept" rows of two stores, a disabled one and a
// supplier. The list shows the enabled departments upper-cased, in the stored order.
inline const QStringList kDeptList{"OPD WARD", "MEDICAL WARD", "O'NEIL BLOCK"};

QStringList hrTables();
// Empties hrTables(), loads the departments, signs the clerk in, forgets message answers.
void reset();

// A statement on a connection of its own (another workstation).
void sideExec(const QString& sql, const QVariantList& params = {});
// Lets queued events and deferred deletes of closed forms run.
void settle();

// An employee row as another workstation would have added it.
struct EmployeeRow {
    int id = 0;
    QString code;
    QString name;
    QString desig;
    QString casual, sick, earned;  // entitlements as typed
    QString pic;
};
void employee(const EmployeeRow& e);

// While it lives, every insert (or update) of the table fails on the server ("injected failure"): a
// trigger of the suite's database. With a condition on the row (NEW.<column>), only those fail.
class Failing {
public:
    enum Kind { Insert, Update };
    Failing(const QString& table, Kind kind, const QString& when = QString());
    ~Failing();
    Failing(const Failing&) = delete;
    Failing& operator=(const Failing&) = delete;

private:
    QString trigger_;
};

// The stepping cases of the forms that end the list past the last key (the key box left empty and
// the form emptied; the next ">>" starts again from the first key), key 0 reached like any other:
// the shared table with its "next" steps that find no key ending the list.
std::vector<steppingfx::Case> endOfListCases();

class HrTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override;
};

}  // namespace hrfx
