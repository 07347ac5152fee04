#pragma once
// The year database every college suite works on: the college's tables emptied, an admission clerk
// signed in, the college's forms and the report documents registered. Injected failures of an
// insert use outdoorfx::FailingInserts.
//
//   class MyTest : public collegefx::CollegeTest {};
//   TEST_F(MyTest, ...) { collegefx::sideExec("INSERT INTO Clg_Applications ..."); ... }
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>

// Failed expectations on texts print them as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace data {
class Connection;
}

namespace collegefx {

inline constexpr const char* kUser = "admclerk";

// The college's tables.
QStringList collegeTables();
void signIn(const QString& user = kUser);
// A statement on a connection of its own (another desk).
void sideExec(const QString& sql, const QVariantList& params = {});
// That connection, for a second desk's own work.
data::Connection& side();
// Lets queued events and deferred deletes of closed forms run.
void settle();

// The accounts rows the fee forms read, on emptied tables: programmes MBBS and BDS, sessions
// 2017-2018 and 2018-2019 (and a disabled 2016-2017), bank accounts under head 16 for each venue
// ("College Bank", "Hospital Bank", a disabled "College Old Bank") and a College account under head 17.
// Keys 0 to 9 are taken.
void loadAccounts();

class CollegeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace collegefx
