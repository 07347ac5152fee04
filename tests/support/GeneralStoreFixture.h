#pragma once
// The small year database every general store suite works on: two store venues and a ward, a
// storekeeper signed in to the first store for an open year, a few parties of each kind and
// departments in both stores (one disabled), item types of both stores (one of them the fixed-asset
// type) and a few units. Later store suites add their rows on top.
//
//   class MyTest : public storefx::StoreTest {};
//   TEST_F(MyTest, ...) { QWidget* f = storefx::open("Frm_STR_Unit"); ... }
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include <QCoreApplication>

#include <ostream>

#include "tests/support/TestDb.h"

class QWidget;

// Readable failures: texts as texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "[\"" << l.join("\", \"").toStdString() << "\"]"; }
QT_END_NAMESPACE

namespace storefx {

inline constexpr const char* kStore = "General Store";   // the login store
inline constexpr const char* kOtherStore = "Civil Store";
inline constexpr const char* kUser = "storekeeper";
inline constexpr const char* kFixType = "FIX ITEMS";     // the fixed-asset item type of kStore

// Every table the store suites write, emptied at each start.
QStringList storeTables();
void resetTables();
void loadMasters();
// The asset code tables: two units (one with two sites), a department, floor and room under the first
// site, two categories (one with a class and a type), and a disabled row of each of the first two.
void loadAssetCodes();
// Main items and the items of both stores:
//   kStore: A4 Paper (STN-0001, opening 5 + present 20), Blue Pen (STN-0002, no stock), Office Chair
//   (FIX-0001, a fixed asset without its classification), Steel Almirah (FIX-0002, classified) and
//   Floor Cleaner (CLN-0001, disabled, present -4);
//   kOtherStore: A4 Paper (present 7) and Grey Cement (CMT-0001).
void loadItems();
// The session of a storekeeper at that store.
void signIn(const QString& store = kStore, const QString& user = kUser);

// A statement on a connection of its own (another workstation).
void sideExec(const QString& sql, const QVariantList& params = {});
// The first column of the first row of a query, as text ("" for none).
QString row(const QString& sql, const QVariantList& params = {});
// The activity lines written, oldest first.
QStringList activity();

// The registered form of that name, opened as the menu opens it, and loaded.
QWidget* open(const QString& form);
void closeAll();
// A form made here rather than through the registry (a dialog the registry would run modally), shown
// and loaded.
template <class Form>
std::unique_ptr<Form> shownForm() {
    auto f = std::make_unique<Form>();
    f->show();
    f->Load();
    QCoreApplication::processEvents();
    return f;
}

using testdb::whileAnotherHolds;

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace storefx
