#pragma once
// The purchase order suites: the store fixture with the order tables emptied, three suppliers listed
// (and two kept off the list: one disabled, one with an empty mark), four items (one disabled), a
// classification entry of each kind, and helpers that enter and read an order through the form.
//
//   class MyTest : public orderfx::OrderTest {};
//   TEST_F(MyTest, ...) { QWidget* f = orderfx::openOrder(); orderfx::enterLine(f, "A4 PAPER", "100", "3"); }
#include <QStringList>

#include "tests/support/GeneralStoreFixture.h"

class QWidget;

namespace orderfx {

// Empties the order tables and the lists the form reads, and fills the lists.
void loadOrderMasters();
// The purchase order form as the menu opens it.
QWidget* openOrder();
// Picks (or types) the item, types the unit price and quantity, and presses Enter in the quantity box.
void enterLine(QWidget* form, const QString& item, const QString& price, const QString& qty);
// A stored order straight into the tables: a header with that subject and lines of (description,
// qty, price) numbered from `firstSrNo`.
void storeOrder(int billNo, const QString& subject, const QList<QStringList>& lines = {}, int firstSrNo = 1);

class OrderTest : public storefx::StoreTest {
protected:
    void SetUp() override;
};

}  // namespace orderfx
