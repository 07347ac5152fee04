// The voucher counter's browsing: "<<" and ">>" step through every saved outdoor voucher, whichever
// form wrote it, and show it read-only in the counter's layout, its totals recomputed from its lines.
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>

#include "core/services/ErrorHandler.h"
#include "core/services/PatientFrame.h"
#include "outdoor/VoucherCounter.h"
#include "outdoor/VoucherStore.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"

namespace {

constexpr int kInvalidPropertyValue = 380;

// A stored value as its box shows it; NULL fails, as the old boxes did.
QString shown(const QVariant& v) {
    if (v.isNull()) rt::raise(rt::err::InvalidUseOfNull);
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    return rt::CStr(v);
}

// A list shows a stored text only when it is one of its entries; else it stays without a choice.
void showInList(QComboBox* list, const QVariant& v) {
    if (!ui::SetComboText(list, shown(v)))
        throw rt::RuntimeError(kInvalidPropertyValue, QStringLiteral("Invalid property value"));
}

// The serial box's text as a serial: "-1", "0" and nothing stand for none.
bool holdsSerial(const QString& text) { return !(text == "-1" || text == "0" || text.isEmpty()); }

QString plainSerial(double v) { return QString::number(qint64(v)); }

}  // namespace

void VoucherCounter::wireBrowsing() {
    connect(CmdBack, &QPushButton::clicked, this, guarded([this] { CmdBack_Click(); }));
    connect(CmdForward, &QPushButton::clicked, this, guarded([this] { CmdForward_Click(); }));
}

void VoucherCounter::CmdBack_Click() {
    const QString at = txtTser->text();
    txtTser->setText(plainSerial(holdsSerial(at) ? outdoor::VoucherSerialBefore(qint64(rt::Val(at)))
                                                 : outdoor::LastVoucherSerial()));
    FndNavigation();
}

void VoucherCounter::CmdForward_Click() {
    const QString at = txtTser->text();
    txtTser->setText(plainSerial(holdsSerial(at) ? outdoor::VoucherSerialAfter(qint64(rt::Val(at)))
                                                 : outdoor::FirstVoucherSerial()));
    FndNavigation();
}

void VoucherCounter::FndNavigation() {
    const qint64 serial = qint64(rt::Val(txtTser->text()));
    QVariant patient;
    core::resumeNext([&] { ClearForm(); });
    core::resumeNext([&] { cmdSAVE->setEnabled(false); });
    std::optional<outdoor::SavedVoucher> v;
    core::resumeNext([&] { v = outdoor::SavedVoucherOf(serial); });
    if (v) {
        // The stored totals are shown as they are; the lines recompute them afterwards.
        holdTotals_ = true;
        const auto release = qScopeGuard([this] { holdTotals_ = false; });
        core::resumeNext([&] { txtTokenNo->setText(shown(v->token)); });
        patient = v->patientId;
        core::resumeNext([&] { showInList(cmbPatCondition, v->condition); });
        core::resumeNext([&] { showInList(cmbDiseases, v->disease); });
        core::resumeNext([&] { showInList(cmbMarketingOff, v->marketingOfficer); });
        core::resumeNext([&] { showInList(CmbCorporates, v->corporate); });
        // Its change locks the cash of a billed voucher at 0 before the stored cash is shown.
        core::resumeNext([&] { showInList(cmbVcType, v->type); });
        core::resumeNext([&] { txtDate->setText(shown(v->date)); });
        core::resumeNext([&] { txtCash->setText(shown(v->cash)); });
        core::resumeNext([&] { txtCredit->setText(shown(v->credit)); });
        core::resumeNext([&] { TxtVoucherAmount->setText(shown(v->amount)); });
        core::resumeNext([&] { txtGrPrDis->setText(shown(v->discountPercent)); });
        core::resumeNext([&] { txtVCDisc->setText(shown(v->discount)); });
        core::resumeNext([&] { txtGrandTotal->setText(shown(v->grandTotal)); });
    }
    core::resumeNext([&] { AddGridRows(); });
    core::resumeNext([&] { core::PatNavigation(this, patient.isNull() ? QString() : rt::CStr(patient)); });
}

void VoucherCounter::AddGridRows() {
    run([&] {
        GridHead();
        const qint64 serial = qint64(rt::Val(txtTser->text()));
        for (const QVariantList& stored : outdoor::SavedVoucherLines(serial)) {
            QStringList t;
            for (const QVariant& v : stored) t << shown(v);  // a NULL stops the filling at this line
            lines_->append({QString(), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]});
        }
        FndCredit();
        SetDiscColor();
    });
}
