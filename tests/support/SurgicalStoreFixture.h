#pragma once
// The small year database every surgical store suite works on: the surgical tables emptied, a
// storekeeper signed in at a fixed workstation time, and on request the surgical masters: medicine
// types, packing units, parties of the three kinds and a few medicines with stock and prices.
//
//   class MyTest : public surgicalfx::SurgicalStoreTest {};
//   TEST_F(MyTest, ...) { surgicalfx::loadMasters(); ... }
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/report/Page.h"

namespace surgicalfx {

// The workstation time and login of the fixture's session.
inline constexpr const char* kStamp = "2026-03-10 09:15:00";
inline constexpr const char* kUser = "storekeeper";

// The masters loadMasters() writes (names as stored; lists show them upper-cased).
inline constexpr const char* kTablets = "Tablets";
inline constexpr const char* kSyrups = "Syrups";
inline constexpr const char* kStrip = "Strip";
inline constexpr const char* kBottle = "Bottle";
inline constexpr const char* kSupplier = "Medi Traders";
inline constexpr const char* kClient = "Surgical Ward";
inline constexpr const char* kClient2 = "Eye Ward";
inline constexpr const char* kPatient = "Ali Raza";
// Medicines: code, name, type and unit (upper-cased, as the lists gave them), purchase and voucher
// price, opening, current and minimum stock.
inline constexpr const char* kPanadol = "Panadol 500mg";   // 1000, TABLETS STRIP, 2 / 2.5, 100 + 20, min 10
inline constexpr const char* kCalpol = "Calpol Syrup";     // 1001, SYRUPS BOTTLE, 80 / 90, 10 + 0, min 5
inline constexpr const char* kBrufen = "Brufen 400mg";     // 1002, TABLETS STRIP, 3 / 4, 0 + 50, min 0

// The surgical tables and the activity and error logs.
QStringList surgicalTables();
// Empties surgicalTables().
void resetTables();
void loadMasters();
// The session of the storekeeper (CurUser, CurDateTime kStamp).
void signIn();

// A statement on a connection of its own (another workstation).
void sideExec(const QString& sql, const QVariantList& params = {});

// The texts placed under an item's name on the pages a viewer shows (or a print laid out).
QStringList placedTexts(const QList<report::Page>& pages, const QString& name);
QStringList placedTexts(QWidget* form, const QString& viewer, const QString& name);

// While it lives, every insert (or update) of the table fails on the server ("injected failure"), as
// a full disk or a dropped link would fail it. With a condition on the new row (as "NEW.SrNo = 2"),
// only the statements it holds for.
class FailingWrites {
public:
    enum Kind { Insert, Update };
    explicit FailingWrites(const QString& table, Kind kind = Insert, const QString& when = QString());
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    QString trigger_;
};

class SurgicalStoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace surgicalfx
