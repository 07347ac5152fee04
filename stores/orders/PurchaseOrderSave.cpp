// The purchase order's totals, its checks in order, and the save of the whole order in one transaction.
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/services/ActivityLog.h"
#include "core/services/ErrorHandler.h"
#include "core/services/ServerTime.h"
#include "core/startup/Session.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/NumberBoxes.h"
#include "stores/orders/PurchaseOrder.h"
#include "stores/orders/PurchaseOrderLines.h"
#include "stores/orders/PurchaseOrderStore.h"

namespace {

using L = stores::PurchaseOrderLines;
constexpr const char* kErrForm = "frmPurchase";

QString num(double d) { return rt::CStr(d); }
double val(const QLineEdit* b) { return rt::Val(b->text()); }

// The header's amount columns: double(11,0) keeps whole numbers of up to 11 digits, double(11,2)
// (cash, credit) two digits after the point.
constexpr rt::NumberColumn kWholeAmount{true, -99999999999.0, 99999999999.0};
constexpr rt::NumberColumn kCashAmount{false, -999999999.99, 999999999.99};

}  // namespace

void PurchaseOrder::FndTotal() {
    // Each step that fails is skipped and the next one runs.
    core::resumeNext([&] {
        txtTB->setText("0");
        txtTotalQty->setText("0");
        txtNetBillRmb->setText("0");
    });
    core::resumeNext([&] {
        for (int i = 0; i <= lines_->count(); ++i) {
            txtTB->setText(num(val(txtTB) + rt::Val(lines_->cell(i, L::Amount))));
            txtTotalQty->setText(num(rt::CDbl(txtTotalQty->text()) + rt::Val(lines_->cell(i, L::Qty))));
            txtNetBillRmb->setText(num(val(txtNetBillRmb) + rt::Val(lines_->cell(i, L::RmbSum))));
        }
    });
    core::resumeNext([&] { txtNb->setText(num(val(txtTB) + val(txtFrght) - val(txtDiscount))); });
    core::resumeNext([&] { txtCredit->setText(num(val(txtNb) - val(txtCash))); });
    core::resumeNext([&] {
        if (ui::ComboText(CmbTrans) == QLatin1String("Purchase Return"))
            txtCurBal->setText(num(val(txtPrvBal) + val(txtCredit)));
        else
            txtCurBal->setText(num(val(txtPrvBal) - val(txtCredit)));
    });
}

void PurchaseOrder::txtNb_Click() {
    core::Proc p("txtNb_Click", kErrForm, core::OwnerKind::Form);
    p.runShort([this] { txtCash->setText(num(val(txtNb))); });
}

void PurchaseOrder::SaveValues() {
    for (QLineEdit* b : {txtFrght, txtDiscount, txtCash})
        if (b->text().isEmpty()) b->setText("0");
    // The stored totals are those of the lines, freight, discount and cash as they stand now.
    FndTotal();
    if (FGrid->Rows() <= 1 || lines_->count() == 0 || ui::ComboText(CmbClients).isEmpty() ||
        ui::ComboText(CmbType).isEmpty() || ui::ComboText(CmbTrans).isEmpty() || !rt::IsTypedNumber(txtCash->text()) ||
        !rt::IsTypedNumber(txtDiscount->text()) || !rt::IsTypedNumber(txtFrght->text()) || lines_->editMode() == 1) {
        ui::MsgBox("Can not Save.Check your form values", ui::vbInformation);
        return;
    }
    if (ui::ComboText(CmbLoginTo).isEmpty()) {
        ui::MsgBox("Invalid Department", ui::vbCritical);
        CmbLoginTo->setFocus();
        return;
    }
    if (rt::TypedValue(txtCash->text()) < 0) {
        ui::MsgBox("Invalid Cash", ui::vbCritical);
        return;
    }
    // Discount and freight are stored in columns that keep no fraction: "2.5" is refused here, never
    // stored as 2 beside totals that count 2.5.
    const std::optional<double> discount = ui::SavedNumber(txtDiscount, "Discount", kWholeAmount);
    if (!discount) return;
    const std::optional<double> freight = ui::SavedNumber(txtFrght, "Freight", kWholeAmount);
    if (!freight) return;
    const std::optional<double> typedCash = ui::SavedNumber(txtCash, "Cash", kCashAmount);
    if (!typedCash) return;
    if (val(txtCrLm) < val(txtCurBal)) ui::MsgBox("Credit Limint Exceded", ui::vbCritical);

    const bool update = isUpdateMode();
    if (update) {
        if (core::session().PurOrdUpdateRight != QLatin1String("1")) {
            ui::MsgBox("Your have no authority", ui::vbInformation, "Norvex");
            return;
        }
    } else {
        // A failed read stops the save here, before anything is written.
        txtBillNo->setText(num(stores::NextPurchaseOrderNo()));
    }
    if (txtRemarks->text().isEmpty()) txtRemarks->setText("-");

    stores::PurchaseOrder o;
    o.billNo = val(txtBillNo);
    o.date = core::FndServerTime(txtDate->dateTimeValue().toString("yyyy-MM-dd hh:mm:ss"));
    o.trans = ui::ComboText(CmbTrans);
    o.type = ui::ComboText(CmbType);
    o.client = ui::ComboText(CmbClients);
    o.dist = txtDis->text();
    o.teh = txtTeh->text();
    // The header keeps whole amounts: the computed ones are written rounded, as the order has always
    // stored them (the columns refuse a fraction), and each follows from the stored ones, so a stored
    // order agrees with its own totals: net = total + freight - discount, credit = net - cash.
    o.prvBal = rt::Round(val(txtPrvBal), 0);
    o.totalBill = rt::Round(val(txtTB), 0);
    o.discount = *discount;
    o.freight = *freight;
    o.netBill = o.totalBill + o.freight - o.discount;
    o.cash = rt::Round(*typedCash, 2);  // as its column keeps it
    o.credit = rt::Round(o.netBill - o.cash, 2);
    o.withBill = rt::Round(ui::ComboText(CmbTrans) == QLatin1String("Purchase Return") ? o.prvBal + o.credit
                                                                                       : o.prvBal - o.credit,
                           0);
    o.enteredBy = core::session().CurUser;
    o.enteredAt = core::FndServerTime(QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"));
    o.remarks = txtRemarks->text();
    o.driver = ui::ComboText(CmbDriver);
    o.vehicleNo = txtVeh->text();
    o.po = txtPoNo->text();
    o.perchiNo = txtPerchi->text();
    o.godown = ui::ComboText(CmbLoginTo);
    o.netBillRmb = val(txtNetBillRmb);
    o.subject = txtSubject->text();
    o.ntnCnic = txtCNIC->text();
    o.phone = txtPhone->text();
    o.contactPerson = txtContactPerson->text();
    o.cellNo = txtCellNo->text();
    o.termsCond = termsText();
    o.address = txtAddress->text();

    QList<stores::PurchaseOrderLine> rows;
    for (int i = 1; i <= lines_->count(); ++i) {
        const QStringList& c = lines_->at(i);
        stores::PurchaseOrderLine l;
        l.srNo = rt::Val(c[L::SrNo]);
        l.itemId = rt::Val(c[L::ItemCode]);
        l.descr = c[L::Descr];
        l.stock = rt::Val(c[L::Stock]);
        l.salePrice = rt::Val(c[L::Price]);
        l.qty = rt::Val(c[L::Qty]);
        l.amount = rt::Val(c[L::Amount]);
        l.purPrice = rt::Val(c[L::PurPrice]);
        l.barCode = c[L::Barcode];
        l.catagory = c[L::Catagory];
        l.brand = c[L::Brand];
        l.model = c[L::Model];
        l.distributor = c[L::Distributor];
        l.priceRmb = rt::Val(c[L::Rmb]);
        rows << l;
    }

    // The form shows what is stored (the cash without its change handling, which would total again).
    {
        const QSignalBlocker quiet(txtCash);
        txtCash->setText(num(o.cash));
    }
    txtTB->setText(num(o.totalBill));
    txtNb->setText(num(o.netBill));
    txtCredit->setText(num(o.credit));
    if (!txtCurBal->text().isEmpty()) txtCurBal->setText(num(o.withBill));

    core::Proc p("SaveValues", kErrForm, core::OwnerKind::Form);
    if (!p.runShort([&] { txtBillNo->setText(num(stores::SavePurchaseOrder(o, rows, update))); })) return;
    UpdateStock();
    UpdateBalance();
    core::cEvent((update ? QStringLiteral("Purchae Updated") : QStringLiteral("Purchae ")) + txtBillNo->text() +
                 " - " + ui::ComboText(CmbType) + "  " + " -->  " + " - " + " cr : " + txtCredit->text() +
                 " cash : " + txtCash->text());
    ui::MsgBox("Record is Saved", ui::vbInformation);
    Clear();
    CmbClients->setFocus();
}
