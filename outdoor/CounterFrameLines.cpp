// The counter frame's lines and amounts: the grid from the variant's columns, the choice of an
// item with its rate, the line amount, entering, correcting and deleting lines, and the variant's
// steps around the shared totals.
#include <QComboBox>
#include <algorithm>
#include <cmath>

#include "core/services/AmountInWords.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/startup/Session.h"
#include "outdoor/CounterFrame.h"
#include "outdoor/VoucherStore.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/system/System.h"
#include "platform/ui/MsgBox.h"

namespace outdoor {

namespace {

const QString kTitle = QStringLiteral("Velkor");

}  // namespace


void CounterFrame::wireLines() {
    for (ui::TextBox* t : {txtServiceRate, txtTrails, txtTrlDisc, TxtServiceDisc})
        connect(t, &ui::TextBox::Change, this, [this] { FndAmount(); });
    connect(FGrid, &ui::FlexGrid::DblClick, this, guarded([this] {
                if (variant_.opensLines) EditSelRow();
            }));
    connect(CmdDeleteRow, &QPushButton::clicked, this, guarded([this] { CmdDeleteRow_Click(); }));
    // A list that loses its choice (the clearing unselects it) looks no rate up.
    connect(cmbService, &QComboBox::currentIndexChanged, this, guarded([this] {
                if (ui::ListIndex(cmbService) >= 0) ServiceCharges();
            }));
    connect(cmbService, &QComboBox::activated, this, guarded([this] { ServiceCharges(); }));
    onEnter(cmbService, [this] {
        txtTrails->setFocus(Qt::OtherFocusReason);
        if (txtTrails->text().isEmpty()) txtTrails->setText("1");
        GridEntery();
    });
    onEnter(txtTrails, [this] { GridEntery(); });
}

void CounterFrame::GridHead() {
    std::vector<ui::FlexGrid::Heading> heads;
    for (const LineColumn& c : variant_.columns) heads.push_back({c.caption, c.twips, c.alignment});
    FGrid->setHeadings(heads);
    lines_->clear();
}

void CounterFrame::showLines(int fromRow) {
    const int count = lines_->count();
    if (FGrid->Rows() != count + 1) FGrid->setRows(count + 1);
    for (int r = std::max(fromRow, 1); r <= count; ++r) {
        const CounterLines::Line& l = lines_->at(r);
        for (int c = 0; c < lines_->columns(); ++c)
            if (FGrid->TextMatrix(r, c) != l[c]) FGrid->setTextMatrix(r, c, l[c]);
    }
}

CounterLines::Line CounterFrame::entryLine() const {
    CounterLines::Line line;
    for (const LineColumn& c : variant_.columns) {
        switch (c.source) {
        case LineSource::LineType: line << ui::ComboText(CmbSrvType); break;
        case LineSource::Item: line << ui::ComboText(cmbService); break;
        case LineSource::Rate: line << txtServiceRate->text(); break;
        case LineSource::Quantity: line << txtTrails->text(); break;
        case LineSource::RupeeDisc: line << txtTrlDisc->text(); break;
        case LineSource::PercentDisc: line << TxtServiceDisc->text(); break;
        case LineSource::Amount: line << txtTotalAmount->text(); break;
        case LineSource::Commission: line << txtDrComs->text(); break;
        case LineSource::ItemKey: {
            const int i = ui::ListIndex(cmbService);
            line << (i >= 0 ? QString::number(core::ListItemData(cmbService, i)) : QString());
            break;
        }
        case LineSource::Number:
        case LineSource::ReturnQuantity:
        case LineSource::ReturnAmount:
        case LineSource::None: line << QString(); break;
        }
    }
    return line;
}

// ---- choosing an item ----

void CounterFrame::ServiceCharges() {
    core::Proc p("ServiceCharges", variant_.form, core::OwnerKind::Form);
    p.run([&] {
        p.at(10);
        txtTrlDisc->setText("0");
        p.at(20);
        const int i = ui::ListIndex(cmbService);
        if (variant_.serviceRates) {
            // By the service's name, chosen or not (no service gives "0").
            txtServiceRate->clear();
            txtServiceRate->setText(outdoor::ServiceCharge(ui::ComboText(cmbService)));
            txtSrvCat->clear();
            txtSrvCat->setText(outdoor::ServiceCategory(ui::ComboText(cmbService)));
        } else if (i >= 0) {
            // Emptied first: a rate that cannot be read leaves the box empty, which refuses the
            // line, rather than the former item's rate.
            txtServiceRate->clear();
            txtServiceRate->setText(ItemSaleRate(core::ListItemData(cmbService, i)));
        }
        p.at(30);
        if (ui::ListIndex(CmbCorporates) >= 0) FndCorpRate();
    });
}

double CounterFrame::lineCharge(double rate, double qty, double rupeeDisc, const QString& percent) {
    if (!isNumber(percent) || strictValue(percent) == 0) return rate * qty - rupeeDisc;
    return rate * qty - strictValue(percent) / 100 * rate * qty;
}

double CounterFrame::returnedAmount(int row) const {
    // The cells hold the sale's stored numbers and the quantity taken back; an empty one is none.
    auto number = [&](LineSource s) {
        const QString text = lines_->cell(row, columnOf(s));
        return text.trimmed().isEmpty() ? 0.0 : rt::TypedValue(text);
    };
    const double qty = number(LineSource::ReturnQuantity);
    const double sold = number(LineSource::Quantity);
    double rupeeDisc = number(LineSource::RupeeDisc);
    // The sale's rupee discount was for all it sold: a part gives back its share of it.
    if (qty != sold) rupeeDisc = sold != 0 ? rupeeDisc * qty / sold : 0;
    return lineCharge(number(LineSource::Rate), qty, rupeeDisc,
                      lines_->cell(row, columnOf(LineSource::PercentDisc)));
}

void CounterFrame::FndAmount() {
    core::resumeNext([&] {
        const double amount = lineCharge(rt::Val(txtServiceRate->text()), rt::Val(txtTrails->text()),
                                         rt::Val(txtTrlDisc->text()), TxtServiceDisc->text());
        if (!std::isfinite(amount)) rt::raise(rt::err::Overflow);
        setBox(txtTotalAmount, amountText(amount));
    });
}

// ---- entering a line ----

void CounterFrame::GridEntery() {
    const QString item = ui::ComboText(cmbService);
    const QString rate = txtServiceRate->text();
    const QString qty = txtTrails->text();
    const QString rsDisc = txtTrlDisc->text();
    const QString pct = TxtServiceDisc->text();
    const QString amount = txtTotalAmount->text();

    if (item.isEmpty() || rate.isEmpty() || pct.isEmpty() || qty.isEmpty() || !isNumber(qty) || !isNumber(amount) ||
        !isNumber(rsDisc) || !isNumber(rate) || !isNumber(pct) || ui::ListIndex(cmbService) < 0) {
        ui::MsgBox("Invalid Entery", ui::vbCritical, kTitle);
        txtTrails->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (strictValue(qty) < 1) {
        ui::MsgBox("Invalid Trail", ui::vbInformation, kTitle);
        txtTrails->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The amount shown is already net of the discounts, so the check is against that net.
    if (strictValue(rsDisc) < 0 || strictValue(amount) < strictValue(rsDisc)) {
        ui::MsgBox("Invalid Discount", ui::vbInformation, kTitle);
        return;
    }
    if (FndDuplicate(item) == 1) {
        ui::MsgBox("Duplicate Entery Found", ui::vbCritical, kTitle);
        if (variant_.duplicateFocusToItem) cmbService->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (txtDrComs->text().isEmpty()) txtDrComs->setText("0");
    if (!lines_->editing()) Add2Grid();
    else AddEditedRow();
    FndCredit();
    sys::Beep(350, 60);
    if (lines_->count() > 5) FGrid->ScrollDown();  // keeps the newest line in sight
    cmbService->setFocus(Qt::OtherFocusReason);
}

void CounterFrame::Add2Grid() {
    lines_->append(entryLine());
    lines_->endEdit();
}

void CounterFrame::AddEditedRow() {
    lines_->replace(lines_->editRow(), entryLine());
    lines_->endEdit();
}

short CounterFrame::checkVoucherEntry(bool openLine, bool quietEmptyBoxes) {
    auto refuse = [](const QString& text) { ui::MsgBox(text, ui::vbInformation, kTitle); };
    if (txtPatientID->text().isEmpty()) {
        refuse("Please select Patient");
        return 1;
    }
    if (txtDate->text().isEmpty()) {
        refuse("Please select Date");
        return 1;
    }
    if (openLine && lines_->editing()) {
        refuse("Please Add / remove edited row");
        return 1;
    }
    if (ui::ListIndex(cmbDiseases) < 0 || ui::ListIndex(cmbPatCondition) < 0 || ui::ListIndex(CmbCorporates) < 0) {
        refuse("Fill form completely");
        return 1;
    }
    short result = 0;
    for (ui::TextBox* t : {txtServiceRate, TxtServiceDisc, txtTotalAmount, txtCash, txtCredit}) {
        if (!t->text().isEmpty()) continue;
        if (quietEmptyBoxes) {
            result = 1;
            continue;
        }
        refuse("Fill form completely");
        return 1;
    }
    if (!isNumber(txtCash->text())) {
        refuse("Enter valid Cash amount");
        return 1;
    }
    if (!isNumber(txtGrPrDis->text())) refuse("Invalid Discount");
    else if (!isNumber(txtVCDisc->text())) refuse("Invalid Discount");
    return result;
}

QList<VoucherColumn> CounterFrame::headerColumns(const QString& doctor) const {
    // Written as typed: a box that is no plain number stops the save here.
    auto amount = [](const QLineEdit* box) { return strictValue(box->text()); };
    return {
        {"T_PRegNo", txtPatientID->text()},
        {"T_Mo", ui::ComboText(cmbMarketingOff)},
        {"T_RefDr", doctor},
        {"T_Service", ui::ComboText(cmbService)},
        {"T_Disease", ui::ComboText(cmbDiseases)},
        {"T_PCondition", ui::ComboText(cmbPatCondition)},
        {"T_Corp", ui::ComboText(CmbCorporates)},
        {"TtlAmount", amount(TxtVoucherAmount)},
        {"VcDis", amount(txtVCDisc)},
        {"GrandTtl", amount(txtGrandTotal)},
        {"T_Cash", amount(txtCash)},
        {"T_Cred", amount(txtCredit)},
        {"T_Eby", core::session().CurUser},
        {"Dr_Coms", amount(txtDrComs)},
        {"GrPrDis", amount(txtGrPrDis)},
        {"NumtoText", core::NumToWords(amount(txtGrandTotal))},
    };
}

QStringList CounterFrame::detailColumns() const {
    QStringList names;
    for (const LineColumn& c : variant_.columns)
        if (!c.detailColumn.isEmpty()) names << c.detailColumn;
    return names << QStringLiteral("MnVcDisc");
}

QList<QVariantList> CounterFrame::detailRows() {
    const double share =
        outdoor::LineShare(rt::Val(TxtVoucherAmount->text()) - rt::Val(txtGrandTotal->text()), lines_->count());
    const int disc = columnOf(LineSource::PercentDisc);
    QList<QVariantList> rows;
    for (int r = 1; r <= lines_->count(); ++r) {
        if (lines_->cell(r, disc).isEmpty()) lines_->setCell(r, disc, "0");
        QVariantList row;
        for (int c = 0; c < variant_.columns.size(); ++c) {
            const LineColumn& col = variant_.columns[c];
            if (col.detailColumn.isEmpty()) continue;
            const QString cell = lines_->cell(r, c);
            // Names go in as they stand; numbers must be numbers (a cell that is none stops the save).
            if (col.source == LineSource::LineType || col.source == LineSource::Item) row << cell;
            else row << strictValue(cell);
        }
        rows << (row << share);
    }
    return rows;
}

short CounterFrame::FndDuplicate(const QString& name) const { return lines_->find(name) > 0 ? 1 : 0; }

// ---- correcting and deleting a line ----

void CounterFrame::EditSelRow() {
    if (lines_->editing()) return;
    const int row = FGrid->Row();
    if (row == 0 || row > lines_->count()) return;
    const CounterLines::Line line = lines_->at(row);
    auto cell = [&](LineSource s) {
        const int c = columnOf(s);
        return c < 0 ? QString() : line[c];
    };
    // Choosing type and item runs their look-ups; the stored values then win over the master's. A
    // line whose type or item is listed no more is left whole: it could never be written back.
    if (!ui::SetComboText(CmbSrvType, cell(LineSource::LineType))) return;
    if (!ui::SetComboText(cmbService, cell(LineSource::Item))) return;
    txtServiceRate->setText(cell(LineSource::Rate));
    txtTrails->setText(cell(LineSource::Quantity));
    txtTrlDisc->setText(cell(LineSource::RupeeDisc));
    TxtServiceDisc->setText(cell(LineSource::PercentDisc));
    txtTotalAmount->setText(cell(LineSource::Amount));
    lines_->beginEdit(row);
}

void CounterFrame::CmdDeleteRow_Click() {
    if (!lines_->editing()) {
        ui::MsgBox("Select Row Firstly", ui::vbInformation, kTitle);
        return;
    }
    lines_->remove(lines_->editRow());
    lines_->endEdit();
    FndCredit();
}

// ---- the totals ----

QStringList CounterFrame::lineAmounts() const {
    const int amountCol = columnOf(LineSource::Amount);
    QStringList amounts;
    for (const CounterLines::Line& l : lines_->all()) amounts << l.value(amountCol);
    return amounts;
}

void CounterFrame::beforeTotals() {
    if (!variant_.returnLines) return;
    // The return's amounts are what comes back: what the sale charged for each line's return quantity.
    setBox(txtVCDisc, "0");
    const int amountCol = columnOf(LineSource::Amount);
    for (int r = 1; r <= lines_->count(); ++r)
        core::resumeNext([&] { lines_->setCell(r, amountCol, amountText(returnedAmount(r))); });
}

void CounterFrame::afterGrandTotal(const Totals& t) {
    if (!variant_.returnLines) return;
    // The cash paid back is the grand total; the credit keeps the paise the floor dropped. Set here
    // once, without rerunning the totals through the cash box.
    const bool held = holdTotals_;
    holdTotals_ = true;
    setBox(txtCash, t.grandText);
    holdTotals_ = held;
    core::resumeNext([&] { setBox(txtCredit, amountText(t.total - t.rupeeDisc - t.grand - t.percentDisc)); });
}

}  // namespace outdoor
