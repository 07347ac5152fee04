// A stored purchase order found again by number, paged through with PRV and NEXT, and printed.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/startup/Session.h"
#include "lab/definitions/KeyStepping.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/orders/PurchaseOrder.h"
#include "stores/orders/PurchaseOrderLines.h"
#include "stores/orders/PurchaseOrderPrint.h"
#include "stores/orders/PurchaseOrderStore.h"

namespace {

// A stored value as the form shows it: numbers as their shortest decimal text, NULL as empty text.
QString shown(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QString();
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: return rt::CStr(v.toDouble());
        default: return v.toString();
    }
}

// A line's cell: an empty stored value is told (its one message) and leaves the cell empty.
QString lineCell(const QVariant& v) {
    if (v.isNull() || !v.isValid()) {
        ui::MsgBox(rt::errorText(rt::err::InvalidUseOfNull));
        return QString();
    }
    return shown(v);
}

double lenient(const QVariant& v) { return v.isNull() ? 0 : rt::Val(shown(v)); }

}  // namespace

void PurchaseOrder::FndNavMain(const QVariant& number) {
    const double n = number.toDouble();
    ClearSub();
    if (const std::optional<stores::StoredPurchaseOrder> o = stores::FindPurchaseOrder(n)) {
        txtBillNo->setText(shown(o->billNo));
        if (o->date.isValid() && !o->date.isNull()) txtDate->setValue(o->date);
        ui::SelectText(CmbTrans, shown(o->trans));
        ui::SelectText(CmbType, shown(o->type));
        CmbClients->setEditText(shown(o->client));
        txtDis->setText(shown(o->dist));
        txtTeh->setText(shown(o->teh));
        txtPrvBal->setText(shown(o->prvBal));
        txtCurBal->setText(shown(o->withBill));
        txtRemarks->setText(shown(o->remarks));
        txtTB->setText(shown(o->totalBill));
        txtDiscount->setText(shown(o->discount));
        txtFrght->setText(shown(o->freight));
        txtNb->setText(shown(o->netBill));
        txtCash->setText(shown(o->cash));
        txtCredit->setText(shown(o->credit));
        txtPerchi->setText(shown(o->perchiNo));
        txtPoNo->setText(shown(o->po));
        txtVeh->setText(shown(o->vehicleNo));
        CmbDriver->setEditText(shown(o->driver));
        txtSubject->setText(shown(o->subject));
        txtContactPerson->setText(shown(o->contactPerson));
        txtCellNo->setText(shown(o->cellNo));
        txtCNIC->setText(shown(o->ntnCnic));
        txtTermsCond->setPlainText(shown(o->termsCond));
    }
    AddGridRows(n);
    showUpdateMode();
    txtBillNo->setReadOnly(false);
    cmdDelBill->setVisible(core::session().PurOrdUpdateRight == QLatin1String("1"));
}

void PurchaseOrder::AddGridRows(double number) {
    GridHead();
    QList<stores::StoredPurchaseOrderLine> stored;
    try {
        stored = stores::FindPurchaseOrderLines(number);
    } catch (const std::exception& e) {
        const auto* re = dynamic_cast<const rt::RuntimeError*>(&e);
        ui::MsgBox(re ? re->description() : QString::fromLocal8Bit(e.what()));
    }
    using L = stores::PurchaseOrderLines;
    for (const stores::StoredPurchaseOrderLine& s : stored) {
        QStringList cells(L::Columns - 1);
        cells[L::ItemCode - 1] = rt::CStr(lenient(s.itemId));
        cells[L::Descr - 1] = lineCell(s.descr);
        cells[L::Stock - 1] = lineCell(s.stock);
        cells[L::Price - 1] = lineCell(s.salePrice);
        cells[L::Qty - 1] = lineCell(s.qty);
        cells[L::Amount - 1] = lineCell(s.amount);
        cells[L::PurPrice - 1] = lineCell(s.purPrice);
        cells[L::Barcode - 1] = lineCell(s.barCode);
        cells[L::Rmb - 1] = rt::CStr(lenient(s.priceRmb));
        cells[L::RmbSum - 1] = rt::CStr(lenient(s.qty) * lenient(s.priceRmb));
        lines_->append(cells);
    }
    FndTotal();
}

void PurchaseOrder::step(bool previous) {
    const lab::StepDirection d = previous ? lab::StepDirection::Back : lab::StepDirection::Forward;
    try {
        const lab::KeyStep s = lab::StepKey({"purordmain", "BillNo"}, txtBillNo->text(), d);
        txtBillNo->setText(rt::CStr(s.key));
        if (s.load) FndNavMain(s.key);
    } catch (const std::exception&) {
        // Any failure lands on the highest (PRV) or lowest (NEXT) number, quietly and without a load.
        try {
            txtBillNo->setText(rt::CStr(lab::StepKey({"purordmain", "BillNo"}, QString(), d).key));
        } catch (const std::exception&) {
        }
    }
}

void PurchaseOrder::PreviousRecord() { step(true); }
void PurchaseOrder::NextRecord() { step(false); }

void PurchaseOrder::txtBillNo_Enter() {
    // A box that holds no order number, or a load that fails, leaves the form as it is: "1,5" or
    // "1.5" is none (never order 15 or 1), refused naming the box.
    if (ui::NumberRefused(txtBillNo, "Pur order #", rt::kBigIntColumn, "Norvex")) return;
    const std::optional<qint64> n = rt::TypedWholeNumber(txtBillNo->text());
    if (!n) return;
    try {
        FndNavMain(double(*n));
    } catch (const std::exception&) {
    }
}

void PurchaseOrder::PrintPur() {
    // An empty box prints nothing; one that holds no order number is refused naming it.
    if (ui::NumberRefused(txtBillNo, "Pur order #", rt::kBigIntColumn, "Norvex")) return;
    const std::optional<qint64> whole = rt::TypedWholeNumber(txtBillNo->text());
    if (!whole) return;
    const double n = double(*whole);
    auto* print = qobject_cast<PurchaseOrderPrint*>(ui::FormRegistry::open("rpt_PurPrint"));
    if (!print) return;
    print->ShwReport(n);
    print->raise();
    print->activateWindow();
}
