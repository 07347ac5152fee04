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

}  // namespace surgical
