#pragma once
// The rows the surgical store's printouts and reports read: goods received lines (v_grndetail) and
// voucher lines (v_transdetail). Every value reaches the server bound.
#include <QDate>
#include <QString>

#include "platform/report/Data.h"

namespace surgical {

// The lines of one note with its header on each, in the order the server returns them.
report::RowSet GrnReceiptRows(double recptNo);

// Goods received lines of the days from..to (both whole days); a non-empty itemDesc or supplier
// narrows to that medicine or supplier (compared as the server compares text).
struct GrnReportFilter {
    QDate from, to;
    bool byItem = false, bySupplier = false;
    QString name;
};
report::RowSet GrnReportRows(const GrnReportFilter& f);

// Every demand line's PurcQty becomes what the goods received lines of its demand (DemandNo) and
// item code received (ItemQty, rejections not taken off), 0 without any: one statement in one
// transaction, so a failure leaves the former figures. Returns the lines written.
int RecountDemandReceipts();

// Demand lines with their demand: all of them, or those of the days from..to (whole days) narrowed
// by each non-empty field (department, type, medicine, item code compared as text).
struct PendingDemandFilter {
    QDate from, to;
    QString dept, type, item, code;
};
report::RowSet PendingDemandRows(const PendingDemandFilter* filter = nullptr);

// Voucher or requisition lines (VRTypes = kind) of the days from..to (whole days); a set item or
// party narrows to lines of that medicine name (Descrption) or party (ClientName), the empty text
// included.
struct TransReportFilter {
    QDate from, to;
    QString kind;
    enum By { All, Item, Party } by = All;
    QString name;
};
report::RowSet TransReportRows(const TransReportFilter& f);

// Every row of the item master, both column groups.
report::RowSet CurrentStockRows();

}  // namespace surgical
