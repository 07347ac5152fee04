#include "stores/orders/PurchaseOrderLines.h"

#include <vector>

#include "platform/runtime/Error.h"
#include "platform/ui/FlexGrid.h"

namespace stores {

namespace {

using H = ui::FlexGrid;
const std::vector<H::Heading>& headings() {
    static const std::vector<H::Heading> h = {
        {"Sr #", 700, H::flexAlignCenterCenter},        {"Item Code", 0, H::flexAlignLeftCenter},
        {"Description", 4200, H::flexAlignLeftCenter},  {"Stock", 1000, H::flexAlignCenterCenter},
        {"Price", 1000, H::flexAlignCenterCenter},      {"Qty", 1000, H::flexAlignCenterCenter},
        {"Amount", 1200, H::flexAlignCenterCenter},     {"PurchasePrice", 0, H::flexAlignCenterCenter},
        {"Barcode", 0, H::flexAlignCenterCenter},       {"Catagory", 0, H::flexAlignCenterCenter},
        {"Brand", 0, H::flexAlignCenterCenter},         {"Model", 0, H::flexAlignCenterCenter},
        {"Distributor", 0, H::flexAlignCenterCenter},   {"RMB", 0, H::flexAlignCenterCenter},
        {"RMB SM", 0, H::flexAlignCenterCenter},
    };
    return h;
}

}  // namespace

PurchaseOrderLines::PurchaseOrderLines(ui::FlexGrid* grid, QObject* parent) : QObject(parent), grid_(grid) {
    setObjectName("OrderLines");
}

QString PurchaseOrderLines::cell(int row, int col) const {
    if (row == 0) return col >= 0 && col < Columns ? headings()[size_t(col)].text : QString();
    if (row < 1 || row > count()) return QString();
    return lines_.at(row - 1).value(col);
}

void PurchaseOrderLines::GridHead() {
    lines_.clear();
    editRow_ = 0;
    grid_->setHeadings(headings());
}

void PurchaseOrderLines::append(const QStringList& cells) {
    if (count() >= MaxLines) throw rt::RuntimeError(rt::err::Overflow, "Overflow");
    QStringList line = QStringList{QString::number(count() + 1)} + cells.mid(0, Columns - 1);
    while (line.size() < Columns) line << QString();
    lines_ << line;
    grid_->setRows(count() + 1);
    show(count());
    editRow_ = 0;
}

void PurchaseOrderLines::putBack(int row, const QStringList& cells) {
    QStringList line = QStringList{QString::number(row)} + cells.mid(0, Columns - 1);
    while (line.size() < Columns) line << QString();
    lines_[row - 1] = line;
    show(row);
    editRow_ = 0;
}

void PurchaseOrderLines::lift(int row) {
    QStringList& line = lines_[row - 1];
    for (int c = ItemCode; c <= PurPrice; ++c) line[c].clear();
    show(row);
    editRow_ = row;
}

void PurchaseOrderLines::removeLifted() {
    if (editRow_ < 1) return;
    lines_.removeAt(editRow_ - 1);
    grid_->RemoveItem(editRow_);
    editRow_ = 0;
    for (int r = 1; r <= count(); ++r) {
        lines_[r - 1][SrNo] = QString::number(r);
        grid_->setTextMatrix(r, SrNo, lines_[r - 1][SrNo]);
    }
}

void PurchaseOrderLines::show(int row) {
    const QStringList& line = lines_.at(row - 1);
    for (int c = 0; c < Columns; ++c) grid_->setTextMatrix(row, c, line[c]);
}

}  // namespace stores
