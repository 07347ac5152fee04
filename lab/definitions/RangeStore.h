#pragma once
// The statements of the reference ranges (lab_parameters_ref): the ranges of one parameter within one
// test (by their names), a new range and the delete of one by its AutoID. All run on core::MainConn
// with bound values; failures are raised as rt::RuntimeError for the form's handler. A text longer
// than its column is refused as the server's strict mode would refuse it, never cut short.
#include <QString>
#include <QVariant>
#include <functional>

namespace lab {

struct ReferenceRange {
    QVariant autoId;  // given by the database
    QString parId, par, ageFrom, ageTo, sex, high, low, eby, ageIn, kit, testCode, test;
};

namespace RangeStore {

// The enabled (dsable NULL or 0) ranges of parameter `par` in test `test`, in save order, handed
// over one by one as read.
void List(const QString& par, const QString& test, const std::function<void(const ReferenceRange&)>& row);
// Stores r stamped with the server's time, enabled, its four flags "0".
void Insert(const ReferenceRange& r);
void Delete(const QVariant& autoId);

}  // namespace RangeStore

}  // namespace lab
