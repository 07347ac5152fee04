#include "outdoor/VoucherLines.h"

#include "platform/runtime/Error.h"

namespace outdoor {

QString VoucherLines::Line::column(int col) const {
    switch (col) {
    case 0: return srNo;
    case 1: return srvType;
    case 2: return service;
    case 3: return rate;
    case 4: return trials;
    case 5: return trialDisc;
    case 6: return disc;
    case 7: return amount;
    case 8: return drComs;
    default: return QString();
    }
}

VoucherLines::VoucherLines(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("VoucherLines")); }

void VoucherLines::checkRow(int row) const {
    if (row < 1 || row > count()) rt::raise(9);  // "Subscript out of range"
}

const VoucherLines::Line& VoucherLines::at(int row) const {
    checkRow(row);
    return lines_[row - 1];
}

void VoucherLines::append(Line line) {
    if (count() >= MaxLines) rt::raise(rt::err::Overflow);
    line.srNo = QString::number(count() + 1);
    lines_.append(line);
    emit changed(count());
}

void VoucherLines::replace(int row, Line line) {
    checkRow(row);
    line.srNo = QString::number(row);
    lines_[row - 1] = line;
    emit changed(row);
}

void VoucherLines::remove(int row) {
    checkRow(row);
    lines_.removeAt(row - 1);
    for (int r = row; r <= count(); ++r) lines_[r - 1].srNo = QString::number(r);
    emit changed(row);
}

void VoucherLines::setAll(QList<Line> lines) {
    lines_ = std::move(lines);
    editing_ = false;
    editRow_ = 0;
    emit changed(1);
}

void VoucherLines::clear() { setAll({}); }

int VoucherLines::find(const QString& service) const {
    for (int r = 1; r <= count(); ++r)
        if (lines_[r - 1].service == service) return r;
    return 0;
}

void VoucherLines::beginEdit(int row) {
    checkRow(row);
    editRow_ = row;
    Line blank;
    blank.srNo = lines_[row - 1].srNo;
    lines_[row - 1] = blank;
    editing_ = true;
    emit changed(row);
}

}  // namespace outdoor
