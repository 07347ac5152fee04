#pragma once
// The small year database every outdoor suite works on: the outdoor tables emptied, a handful of
// masters (service types, services, departments with their doctors, areas, marketing officers,
// diseases, one ward) and a receptionist signed in for an open year.
//
//   class MyTest : public outdoorfx::OutdoorTest {};
//   TEST_F(MyTest, ...) { signIn({.dept = "DENTAL"}); ... }
#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace outdoorfx {

// The masters the fixture loads (names as stored; lists show them upper-cased).
inline constexpr const char* kFeeService = "Consultation Fee";   // EXAMINATION FEE, 150
inline constexpr double kFeeCharge = 150;
inline constexpr const char* kFreeService = "Registration Only";  // EXAMINATION FEE, 0
inline constexpr const char* kDentalService = "Dental OPD";       // DENTAL, 200
inline constexpr const char* kGeneralDept = "General Medicine";
inline constexpr const char* kDentalDept = "Dental Department";

// Who is signed in. The defaults are an ordinary receptionist with cash and billed rights.
struct Login {
    QString user = "recep";
    QString dept = "Reception";
    bool billed = true;
    bool cash = true;
    bool billedMultiple = false;
    short yearOpen = 1;
    QString year = "2017-2018";
};

// The outdoor tables and the activity, error and history logs.
QStringList outdoorTables();
// Empties outdoorTables() and the masters, then loads the masters above.
void resetTables();
void loadMasters();
// The session globals of a login (CurUser, UserDept, rights, YearOpen, CurFYear, CurDateTime).
void signIn(const Login& login = {});

// A statement on a connection of its own (another workstation).
void sideExec(const QString& sql, const QVariantList& params = {});
// The server's clock.
QDateTime serverNow();

class OutdoorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace outdoorfx
