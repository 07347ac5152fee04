// Saved goods received notes of the login store brought back into the form: by number, by serial, and
// step by step.
#include <QComboBox>
#include <QLineEdit>

#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "stores/common/StoreFormKit.h"
#include "stores/common/StoreLines.h"
#include "stores/general/GoodsReceipt.h"
#include "stores/general/GrnStore.h"

namespace {
void showEntry(QComboBox* c, const QString& text) { c->setCurrentIndex(c->findText(text, Qt::MatchFixedString)); }
}  // namespace

void GoodsReceipt::FndNavMain(std::optional<double> key) {
    showUpdateMode();
    ClearSub();
    GridHead();
    loaded_.reset();
    // 0 is no note, nor is an empty box or one that holds no whole number ("1,000" is not note 1).
    if (!key || *key == 0) {
        txtRecepitNo->clear();
        return;
    }
    const double number = *key;
    const auto h = stores::FindGrn(number, core::session().CurLoginTo);
    if (h) {
        txtGRNSerail->setText(QString::number(h->tsr));
        txtRecDate->setText(h->date);
        TxtIGPNo->setText(h->gatePassNo);
        txtDilChallan->setText(h->challanNo);
        txtVehno->setText(h->vehicleNo);
        txtBillNo->setText(h->billNo);
        txtDescription->setText(h->description);
        txtReference->setText(h->reference);
        IGPdate->setText(h->gatePassDate);
        BillDate->setText(h->billDate);
        txtTotalAmount->setText(stores::plainNumber(h->total));
        txtTax->setText(stores::plainNumber(h->tax));
        txtFreight->setText(stores::plainNumber(h->freight));
        txtLabour->setText(stores::cellText(h->labour));
        txtDiscount->setText(stores::plainNumber(h->discount));
        txtNetAmount->setText(stores::plainNumber(h->net));
        DilDate->setText(h->challanDate);
        showEntry(cmbSupplier, h->supplier);
        showEntry(CmbPurBy, h->purchaser);
        showEntry(CmbDept, h->department);
    }
    core::session().PrintTransNo = number;
    core::session().PrintDirect = 0;
    if (h) AddGridRows(number);
    unLckNo();
    if (h) loaded_ = h->tmn;
}

void GoodsReceipt::AddGridRows(double number) {
    lines_->setAll(stores::GrnLines(number));
    FndNetAmnt();
}

void GoodsReceipt::FndMainID() {
    // The serial typed is a key: "1,5" names no note's serial, and is refused naming the box.
    stores::keyRefused(txtGRNSerail->text(), txtGRNSerail, "GRN serial");
    if (const std::optional<qlonglong> serial = stores::typedKey(txtGRNSerail->text()))
        if (const auto tmn = stores::GrnOfSerial(double(*serial), core::session().CurLoginTo))
            txtRecepitNo->setText(QString::number(*tmn));
    FndNavMain(typedNoteNumber());
}

std::optional<double> GoodsReceipt::typedNoteNumber() const {
    const std::optional<qlonglong> key = stores::typedKey(txtRecepitNo->text());
    if (!key) return std::nullopt;
    return double(*key);
}

void GoodsReceipt::Step(bool previous) {
    const QString& store = core::session().CurLoginTo;
    // A box that holds no whole number steps from the end, as an empty one does.
    const std::optional<qlonglong> shown = stores::typedKey(txtRecepitNo->text());
    std::optional<double> from;
    if (shown && *shown != -1) from = double(*shown);
    const double number = previous ? stores::PreviousGrn(store, from) : stores::NextGrn(store, from);
    txtRecepitNo->setText(QString::number(qlonglong(number)));
    FndNavMain(number);
}
