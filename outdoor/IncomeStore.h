#pragma once
// The voucher income report's statement: voucher lines counted and summed per service type and
// service (and per referring doctor with his department, doctor-wise), every status, type and
// location. Chosen values are bound; a name held twice in a master reads the row of the lowest key.
// Failures are raised as rt::RuntimeError for the caller's handler. Nothing here writes.
#include <QDate>
#include <QString>
#include <QVariantList>
#include <utility>

#include "platform/report/Data.h"

namespace outdoor {

struct IncomeChoice {
    QDate from, to;  // calendar days of T_Date, both included
    QString department, doctor, type, service;  // empty: no choice
    bool doctorWise = false;
};

// SrvType, Srvice, TotalNo, Amount, SrvGroup, T_RefDr, DrDept (the last two empty unless doctor-wise).
report::RowSet IncomeRows(const IncomeChoice& choice);
// The statement run and its values.
std::pair<QString, QVariantList> IncomeStatement(const IncomeChoice& choice);

}  // namespace outdoor
