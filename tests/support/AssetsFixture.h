#pragma once
// The small year database every fixed-asset suite works on: the ten asset code tables emptied, a
// small place chain and kind chain loaded (a repeated site name under two units, a disabled and a
// NULL-disabled row), and a clerk signed in with a fixed workstation clock.
//
//   class MyTest : public assetsfx::AssetsTest {};
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "[\"" << l.join("\", \"").toStdString() << "\"]"; }
QT_END_NAMESPACE

namespace assetsfx {

inline constexpr const char* kUser = "assetclerk";
inline constexpr const char* kWorkstationTime = "2017-05-04 10:11:12";

QStringList codeTables();
// Empties the code tables and the activity and error logs, signs the clerk in, forgets answers.
void reset();
// Loads the chains: units "Main Hospital" (U1) and "Dental College" (U2); sites "Block A" (S1 under
// Main Hospital, S2 under Dental College); department "Radiology" (D1) under Main Hospital / Block A;
// floor "Ground" (F1) under it; room "Room 1" (R1); categories "Furniture" (C1) and "Old Stock"
// (disabled); class "Chairs" (K1) under Furniture.
void loadChains();
void sideExec(const QString& sql, const QVariantList& params = {});
QStringList activity();
void settle();

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override;
};

}  // namespace assetsfx
