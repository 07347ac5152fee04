#pragma once
// The statements of the application form series (clg_frmseries) and of the prospectus sales and
// received forms (Clg_ProspSale). All run on core::MainConn with bound values; failures are raised for
// the form's handler.
#include <QDate>
#include <QString>

#include "platform/report/Data.h"

namespace college {

// ---- form series ----
struct FormSeries {
    qint64 srNo = 0;
    qint64 from = 0, to = 0;
    QString session, program, eby;
};
double NextSeriesNo();  // the highest SrNo plus one (0 first)
void InsertSeries(const FormSeries& s);

// ---- sales ----
struct ProspectusSaleRow {
    qint64 srNo = 0;
    qint64 frmNo = 0;
    QString name, program, venue;
    double amount = 0;
    QString eby, type;
};
// The next receipt number of a sale point (every kind of row there counts), and of the whole table.
double NextReceiptAt(const QString& venue);
double NextReceiptOfAll();
void InsertSale(const ProspectusSaleRow& r);

// ---- received forms ----
struct ReceivedFormRow {
    qint64 srNo = 0;
    qint64 frmNo = 0;
    QString name, program, venue;
    double paid = 0;
    QString eby, phone, source, mode, chqNo;
    double due = 0, balance = 0;
};
double NextReceivedNo();  // the highest receipt number of the received forms plus one (0 first)
void InsertReceivedForm(const ReceivedFormRow& r);

// ---- the scroll ----
struct ScrollChoice {
    QDate from, to;
    QString kind;  // "S" or "R"
    QString program, venue;  // empty: any
};
report::RowSet ScrollRows(const ScrollChoice& c);

// The rows of the receipt document, selected by the caller's condition on bound values.
report::RowSet ProspectusRows(const QString& condition, const QVariantList& params);

}  // namespace college
