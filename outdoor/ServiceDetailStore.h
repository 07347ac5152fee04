#pragma once
// The voucher reports' service detail: one row per voucher line with its voucher, patient and
// referring doctor (a voucher without a doctor row is listed too), in the columns Vouchers_Sel_Rpt
// reads. Every choice is bound. Failures are raised as rt::RuntimeError. Nothing here writes.
#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>
#include <utility>

#include "platform/report/Data.h"

namespace outdoor {

struct ServiceDetailChoice {
    QDate from, to;  // calendar days of T_Date, both included
    QString type, department, service, storeItem, doctor, status, historyNo;  // empty: no choice
    std::optional<double> amount;
};

// "Marked By CA" and "Marked By DA" as status replace every other condition but the dates.
report::RowSet ServiceDetailRows(const ServiceDetailChoice& choice);
// The statement run and its values.
std::pair<QString, QVariantList> ServiceDetailStatement(const ServiceDetailChoice& choice);

}  // namespace outdoor
