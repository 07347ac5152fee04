#pragma once
// The voucher reports' statements: the voucher scroll's rows. They run on core::MainConn with bound
// values; failures are raised as rt::RuntimeError for the caller's handler. Nothing here writes.
#include <QDate>
#include <QString>

#include "platform/report/Data.h"

class QWidget;

namespace outdoor {

// What the voucher scroll is asked for; an empty text is no choice.
struct ScrollChoice {
    QDate from, to;    // calendar days of T_Date, both included
    QString login;     // T_Eby
    QString payment;   // "Cash" (a cash part), "Credit" (a credit part), anything else: either
    QString status;    // "Refund": the refund vouchers; another text: that VcStatus, refunds left out
    QString location;  // a voucher without a location counts as the site's own
    QString tokenType; // a voucher without a type counts as "Hospital"
};

// One row per voucher with its patient (a voucher without its patient row is left out), in the
// columns the scroll document reads, in voucher order.
report::RowSet ScrollRows(const ScrollChoice& choice);

// Fills the list with every login, disabled ones too, through core::FillCombo (a failure stops the
// filling silently).
void FillScrollLogins(QWidget* form, const QString& list);

}  // namespace outdoor
