// The entry side of the goods received note: the demand grid, the entry line with its quantities,
// the line grid and the totals.
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

#include "core/startup/Session.h"
#include "stores/common/StoreStock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/general/GoodsReceipt.h"
#include "stores/general/GrnStore.h"

using ui::FlexGrid;

namespace {

const std::vector<FlexGrid::Heading>& lineColumns() {
    static const std::vector<FlexGrid::Heading> h = {
        {"Sr#", 700, FlexGrid::flexAlignCenterCenter},         {"Demand No", 1000, FlexGrid::flexAlignLeftCenter},
        {"Code", 1000, FlexGrid::flexAlignLeftCenter},         {"Item Type", 0, FlexGrid::flexAlignLeftCenter},
        {"Item Description", 3100, FlexGrid::flexAlignLeftCenter}, {"Unit", 1000, FlexGrid::flexAlignCenterCenter},
        {"Per Pack", 1000, FlexGrid::flexAlignCenterCenter},   {"Sale Price", 0, FlexGrid::flexAlignCenterCenter},
        {"Pur Price", 0, FlexGrid::flexAlignCenterCenter},     {"Item Descption", 1000, FlexGrid::flexAlignCenterCenter},
        {"Recv Qty", 1000, FlexGrid::flexAlignCenterCenter},   {"Rej Qty", 1000, FlexGrid::flexAlignCenterCenter},
        {"Acpt Qty", 1000, FlexGrid::flexAlignCenterCenter},   {"Rate", 1000, FlexGrid::flexAlignCenterCenter},
        {"Amount", 1000, FlexGrid::flexAlignCenterCenter},     {"Serial No", 1000, FlexGrid::flexAlignCenterCenter},
        {"Remark", 2500, FlexGrid::flexAlignCenterCenter},
    };
    return h;
}

const std::vector<FlexGrid::Heading>& demandColumns() {
    static const std::vector<FlexGrid::Heading> h = {
        {"Sr#", 700, FlexGrid::flexAlignCenterCenter},         {"Code", 1000, FlexGrid::flexAlignLeftCenter},
        {"Item Type", 1500, FlexGrid::flexAlignLeftCenter},    {"Item Description", 3800, FlexGrid::flexAlignLeftCenter},
        {"Unit", 1000, FlexGrid::flexAlignCenterCenter},       {"Per Pack", 1000, FlexGrid::flexAlignCenterCenter},
        {"Sale Price", 0, FlexGrid::flexAlignCenterCenter},    {"Pur Price", 0, FlexGrid::flexAlignCenterCenter},
        {"Dmand Qty", 1000, FlexGrid::flexAlignCenterCenter},  {"Available", 0, FlexGrid::flexAlignCenterCenter},
        {"Purchased", 1000, FlexGrid::flexAlignCenterCenter},  {"Balance", 1000, FlexGrid::flexAlignCenterCenter},
        {"Remarks", 1000, FlexGrid::flexAlignCenterCenter},
    };
    return h;
}

void ifEmpty(QLineEdit* b, const char* t) {
    if (b->text().isEmpty()) b->setText(t);
}

}  // namespace

void GoodsReceipt::wireEntry() {
    lines_ = new stores::StoreLines(FGrid, lineColumns(), this);
    onEnter(txtDemandNo, [this] {
        // A demand number is a key: "1,000" or "1,5" lists no demand (never demand 1).
        const std::optional<qlonglong> demand = stores::typedKey(txtDemandNo->text());
        if (!demand) {
            ui::MsgBox("Invalid Demand No", ui::vbInformation, "Velkor");
            return;
        }
        FndDemandDetail(double(*demand));
    });
    connect(DmndGrid, &FlexGrid::EnterPressed, this, guarded([this] {
        SelectDemand(DmndGrid->Row());
        MoveToFgrid();
    }));
    connect(DmndGrid, &FlexGrid::KeyUp, this, guarded([this] { SelectDemand(DmndGrid->Row()); }));
    connect(DmndGrid, &FlexGrid::Click, this, guarded([this] { SelectDemand(DmndGrid->Row()); }));

    onEnter(txtitmDescr, [this] { txtRecvQty->setFocus(); });
    onEnter(txtRecvQty, [this] { TxtRejected->setFocus(); });
    onEnter(TxtRejected, [this] { txtRate->setFocus(); });
    onEnter(txtRate, [this] { txtSrNo->setFocus(); });
    onEnter(txtSrNo, [this] { txtRemarks->setFocus(); });
    onEnter(txtRemarks, [this] {
        ifEmpty(txtRemarks, "-");
        GridEntery();
    });
    stores::onLeave(this, txtitmDescr, [this] { ifEmpty(txtitmDescr, "-"); });
    stores::onLeave(this, TxtRejected, [this] { ifEmpty(TxtRejected, "0"); });
    stores::onLeave(this, txtSrNo, [this] { ifEmpty(txtSrNo, "-"); });
    for (QLineEdit* b : {txtRecvQty, TxtRejected, txtRate})
        connect(b, &QLineEdit::textChanged, this, [this] { FndAceptQty(); });
    for (QLineEdit* b : {txtTax, txtDiscount, txtFreight, txtLabour})
        connect(b, &QLineEdit::textChanged, this, [this] { FndNetAmnt(); });
    connect(FGrid, &FlexGrid::DblClick, this, guarded([this] {
        const int row = FGrid->Row();
        if (row < 1 || row > lines_->count()) return;  // the heading row
        if (lines_->editing()) {
            ui::MsgBox("Row is already edited", ui::vbInformation, "Velkor");
            return;
        }
        EditRow();
    }));
}

void GoodsReceipt::GridHead() {
    lines_->GridHead();
    DmndGrid->setVisible(false);
    LdDemandGrid();
}

void GoodsReceipt::LdDemandGrid() { DmndGrid->setHeadings(demandColumns()); }

void GoodsReceipt::ClearItmNav() {
    for (QLineEdit* b : {txtFndCode, txtItemDes, txtuntPrice, txtItmUnit, txtPrPack, txtItmType, txtPurcPrice}) b->clear();
}

void GoodsReceipt::FndDemandDetail(double demandNo) {
    LdDemandGrid();
    const QList<stores::DemandGridRow> rows = stores::DemandForReceipt(demandNo, core::session().CurLoginTo, loaded_ ? double(*loaded_) : -1);
    DmndGrid->setRows(rows.size() + 1);
    for (int r = 0; r < rows.size(); ++r) {
        DmndGrid->setTextMatrix(r + 1, 0, QString::number(r + 1));
        for (int c = 0; c < rows[r].size(); ++c) DmndGrid->setTextMatrix(r + 1, c + 1, rows[r][c]);
    }
    DmndGrid->setVisible(true);
    DmndGrid->setFocus();
}

void GoodsReceipt::SelectDemand(int row) {
    if (row < 1 || row >= DmndGrid->Rows()) return;
    ClearItmNav();
    auto cell = [&](int c) { return DmndGrid->TextMatrix(row, c); };
    txtFndCode->setText(cell(1));
    txtItemDes->setText(cell(3));
    txtuntPrice->setText(cell(6));
    txtItmUnit->setText(cell(4));
    txtPrPack->setText(cell(5));
    txtItmType->setText(cell(2));
    txtPurcPrice->setText(cell(7));
    txtRecvQty->setText(cell(11));
    txtTotalQty->setText(cell(8));
    txtPurchasedQty->setText(cell(10));
    txtBalQty->setText(cell(11));
    txtRemarks->setText(cell(12));
}

void GoodsReceipt::MoveToFgrid() {
    DmndGrid->setVisible(false);
    txtitmDescr->setFocus();
}

void GoodsReceipt::FndAceptQty() {
    // Shown while typing only; the line's checks read the boxes themselves. A number past a double
    // ("1e400") leaves its result empty rather than stopping the typing with an error; a rate past one
    // leaves the accepted quantity standing, for the rate's own check to refuse.
    double accepted = 0;
    try {
        accepted = rt::Val(txtRecvQty->text()) - rt::Val(TxtRejected->text());
    } catch (const rt::RuntimeError&) {
        TxtAccepted->clear();
        txtAmount->clear();
        return;
    }
    TxtAccepted->setText(stores::plainNumber(accepted));
    try {
        txtAmount->setText(stores::plainNumber(rt::Val(txtRate->text()) * accepted));
    } catch (const rt::RuntimeError&) {
        txtAmount->clear();
    }
}

double GoodsReceipt::FndGridAcptQty(const QString& code) const {
    double sum = 0;
    for (int r = 1; r <= lines_->count(); ++r)
        if (lines_->cell(r, 2).compare(code, Qt::CaseInsensitive) == 0 && lines_->cell(r, 1) == txtDemandNo->text())
            sum += rt::Val(lines_->cell(r, 12));
    return sum;
}

short GoodsReceipt::ChkDuplicateItem(const QString& code) {
    short answer = 0;
    for (int r = 1; r <= lines_->count(); ++r) {
        if (lines_->cell(r, 2).compare(code, Qt::CaseInsensitive) != 0) continue;
        const int a = ui::MsgBox(code + " - " + lines_->cell(r, 4) + " is already entered on sr no " + QString::number(r) +
                                     "\n" + "         Are You sure to enter ",
                                 ui::vbYesNo | ui::vbInformation, "Duplicate");
        answer = a == ui::vbYes ? 0 : 1;
    }
    return answer;
}

QStringList GoodsReceipt::entryCells() const {
    return {txtDemandNo->text(),  txtFndCode->text(),  txtItmType->text(),  txtItemDes->text(),   txtItmUnit->text(),
            txtPrPack->text(),    txtuntPrice->text(), txtPurcPrice->text(), txtitmDescr->text(), txtRecvQty->text(),
            TxtRejected->text(),  TxtAccepted->text(), txtRate->text(),     txtAmount->text(),    txtSrNo->text(),
            txtRemarks->text()};
}

void GoodsReceipt::GridEntery() {
    auto refuse = [](const char* m, QWidget* focus = nullptr) {
        ui::MsgBox(m, ui::vbInformation, "Velkor");
        if (focus) focus->setFocus();
    };
    // Quantities and rate are written as typed: a grouped or decimal-comma text ("1,000", "1,5") is no
    // number here, and is refused at the check of its box.
    const QString accepted = TxtAccepted->text();
    // Accepted is left empty when a quantity is past a double; the check of that box refuses it.
    auto pastDouble = [](const QLineEdit* b) {
        try {
            rt::Val(b->text());
            return false;
        } catch (const rt::RuntimeError&) {
            return true;
        }
    };
    const bool quantityPastDouble = accepted.isEmpty() && (pastDouble(txtRecvQty) || pastDouble(TxtRejected));
    if (!quantityPastDouble && (!rt::IsTypedNumber(accepted) || rt::ReadTypedNumber(accepted).value < 0))
        return refuse("Invalid Entery");
    if (txtFndCode->text().isEmpty() || txtItmType->text().isEmpty() || txtItemDes->text().isEmpty())
        return refuse("Select Item from demand");
    const rt::TypedNumber received = rt::ReadTypedNumber(txtRecvQty->text());
    if (!received.ok() || received.value < 0) return refuse("Invalid received qty", txtRecvQty);
    const rt::TypedNumber rejected = rt::ReadTypedNumber(TxtRejected->text());
    if (!rejected.ok() || rejected.value < 0) return refuse("Invalid rejected qty", TxtRejected);
    const rt::TypedNumber rate = rt::ReadTypedNumber(txtRate->text());
    if (!rate.ok() || rate.value < 0) return refuse("Invalid item rate", txtRate);
    const QString code = txtFndCode->text();
    if (rt::Val(txtTotalQty->text()) <
        rt::Val(accepted) + FndGridAcptQty(code) + rt::Val(txtPurchasedQty->text())) {
        refuse("Qty Overflow from Demand Qty");
        txtRecvQty->setFocus();
        return;
    }
    if (ChkDuplicateItem(code) == 1) return;
    if (!stores::FndFixItemDetail(0, code, core::session().CurLoginTo)) return;
    // The line's demand number is written with it: a key, as the demand was listed by.
    if (!stores::typedKey(txtDemandNo->text())) return refuse("Invalid Demand No", txtDemandNo);
    if (lines_->editing()) lines_->writeBack(entryCells());
    else lines_->append(entryCells());
    FndNetAmnt();
    txtDemandNo->setFocus();
}

void GoodsReceipt::EditRow() {
    const QStringList c = lines_->takeBack(FGrid->Row());
    QLineEdit* boxes[] = {txtDemandNo, txtFndCode, txtItmType, txtItemDes, txtItmUnit, txtPrPack, txtuntPrice, txtPurcPrice,
                          txtitmDescr, txtRecvQty, TxtRejected, TxtAccepted, txtRate, txtAmount, txtSrNo, txtRemarks};
    for (int i = 0; i < 16; ++i) boxes[i]->setText(c.value(i + 1));
    // The ceiling of the line is its own demand line's, not the demand line chosen last.
    const auto rows = stores::DemandForReceipt(rt::Val(c.value(1)), core::session().CurLoginTo,
                                              loaded_ ? double(*loaded_) : -1);
    for (const stores::DemandGridRow& r : rows)
        if (r.value(0).compare(c.value(2), Qt::CaseInsensitive) == 0) {
            txtTotalQty->setText(r.value(7));
            txtPurchasedQty->setText(r.value(9));
            txtBalQty->setText(r.value(10));
            break;
        }
}

void GoodsReceipt::DeleteRow() {
    if (!lines_->editing()) {
        ui::MsgBox("Select row firstly", ui::vbInformation, "Velkor");
        return;
    }
    if (lines_->count() == 1) return GridHead();
    lines_->removeTaken();
}

void GoodsReceipt::FndNetAmnt() {
    if (inNetAmnt_) return;  // the boxes it sets raise their change once more
    inNetAmnt_ = true;
    const auto done = qScopeGuard([this] { inNetAmnt_ = false; });
    txtNetAmount->setText("0");
    txtTotalAmount->setText("0");
    if (txtLabour->text().isEmpty()) txtLabour->setText("0");
    if (!rt::IsNumeric(txtFreight->text()) || rt::Val(txtFreight->text()) == 0) {
        if (txtFreight->text() != "0") txtFreight->setText("0");
    }
    double total = 0;
    for (int r = 1; r <= lines_->count(); ++r) total += rt::Val(lines_->cell(r, 14));
    txtTotalAmount->setText(stores::plainNumber(total));
    txtNetAmount->setText(stores::plainNumber(total + rt::Val(txtTax->text()) - rt::Val(txtDiscount->text()) +
                                rt::Val(txtFreight->text()) + rt::Val(txtLabour->text())));
}
