#pragma once
// The layout the voucher lists share (the scroll, and the vouchers by doctor or department): A4
// landscape in 8 points, the title over the page, the columns' heads between two lines on every
// page, one voucher a line and the page number at the foot.
#include <QString>
#include <span>

#include "platform/report/Document.h"

namespace reports::voucherlist {

constexpr double kWidth = 277;  // A4 landscape less 10 mm each side
inline const char* const kMoney = "#,##0.00";

struct Column {
    const char* title;
    const char* field;
    double x, w;
    const char* format;
    bool right;
};

// A column's text, trimmed; empty for NULL.
QString text(const report::Context& c, const char* column);

void setUpPage(report::Document& d);
// The title band (the document's title, bold 13 points, centred) and the column heads.
void titleAndHeads(report::Document& d, std::span<const Column> columns);
// A voucher's line: each column's field, named `prefix` + its field.
void voucherLine(report::Band& b, std::span<const Column> columns, const QString& prefix);
void pageNumbers(report::Document& d);

}  // namespace reports::voucherlist
