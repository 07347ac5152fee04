// The counter frame's browsing: "<<" and ">>" step through every saved outdoor voucher, whichever
// form wrote it, and show it read-only, its totals recomputed from its lines; the save stays disabled
// until the form is cleared.
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>

#include "core/services/ErrorHandler.h"
#include "core/services/PatientFrame.h"
#include "outdoor/CounterFrame.h"
#include "outdoor/VoucherStore.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"

namespace outdoor {

namespace {

// A stored value as its box shows it; NULL fails, and that box is skipped.
QString shown(const QVariant& v) {
    if (v.isNull()) rt::raise(rt::err::InvalidUseOfNull);
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    return rt::CStr(v);
}

// A list shows a stored text only when it is one of its entries; else that step fails and the list
// keeps its choice (so a type no list holds does not run the type handler and the stored cash stays).
void showInList(QComboBox* list, const QVariant& v) {
    const QString text = shown(v);
    if (ui::FindItem(list, text) < 0 || !ui::SetComboText(list, text))
        throw rt::RuntimeError(380, QStringLiteral("Invalid property value"));
}

// The serial box's text as a serial: "-1", "0" and nothing stand for none.
bool holdsSerial(const QString& text) { return !(text == "-1" || text == "0" || text.isEmpty()); }

QString plainSerial(double v) { return QString::number(qint64(v)); }

}  // namespace

void CounterFrame::wireBrowsing() {
    connect(CmdBack, &QPushButton::clicked, this, guarded([this] { CmdBack_Click(); }));
    connect(CmdForward, &QPushButton::clicked, this, guarded([this] { CmdForward_Click(); }));
}

void CounterFrame::CmdBack_Click() {
    const QString at = txtTser->text();
    txtTser->setText(plainSerial(holdsSerial(at) ? outdoor::VoucherSerialBefore(qint64(rt::Val(at)))
                                                 : outdoor::LastVoucherSerial()));
    FndNavigation();
}

void CounterFrame::CmdForward_Click() {
    const QString at = txtTser->text();
    txtTser->setText(plainSerial(holdsSerial(at) ? outdoor::VoucherSerialAfter(qint64(rt::Val(at)))
                                                 : outdoor::FirstVoucherSerial()));
    FndNavigation();
}

void CounterFrame::FndNavigation() {
    const qint64 serial = qint64(rt::Val(txtTser->text()));
    QVariant patient;
    // The stored totals are shown as they are; the lines recompute them afterwards.
    holdTotals_ = true;
    auto release = qScopeGuard([this] { holdTotals_ = false; });
    core::resumeNext([&] { txtCash->setText("0"); });
    core::resumeNext([&] { ClearForm(); });
    core::resumeNext([&] { cmdSAVE->setEnabled(false); });
    std::optional<outdoor::SavedVoucher> v;
    core::resumeNext([&] { v = outdoor::SavedVoucherOf(serial); });
    if (v) {
        patient = v->patientId;
        showSavedHeader(*v);
        if (variant_.voucherTypes) {
            core::resumeNext([&] { txtBilledVcNo->setText(shown(v->billedNo)); });
            core::resumeNext([&] { showInList(cmbLocation, v->location); });
            // Last: the type handler sets the cash box again (0 for a billed voucher, empty for another).
            core::resumeNext([&] {
                showInList(cmbVcType, v->type);
                cmbVcType_Click();
            });
        }
    }
    release.dismiss();
    holdTotals_ = false;
    core::resumeNext([&] { AddGridRows(); });
    core::resumeNext([&] { core::PatNavigation(this, patient.isNull() ? QString() : rt::CStr(patient)); });
}

void CounterFrame::showSavedHeader(const outdoor::SavedVoucher& v) {
    const bool held = holdTotals_;
    holdTotals_ = true;
    auto release = qScopeGuard([&] { holdTotals_ = held; });
    core::resumeNext([&] { txtTokenNo->setText(shown(v.token)); });
    core::resumeNext([&] { showInList(cmbPatCondition, v.condition); });
    core::resumeNext([&] { showInList(cmbDiseases, v.disease); });
    core::resumeNext([&] { showInList(cmbMarketingOff, v.marketingOfficer); });
    core::resumeNext([&] { txtDate->setText(shown(v.date)); });
    core::resumeNext([&] { txtCash->setText(shown(v.cash)); });
    core::resumeNext([&] { txtCredit->setText(shown(v.credit)); });
    core::resumeNext([&] { TxtVoucherAmount->setText(shown(v.amount)); });
    core::resumeNext([&] { txtGrPrDis->setText(shown(v.discountPercent)); });
    core::resumeNext([&] { txtVCDisc->setText(shown(v.discount)); });
    core::resumeNext([&] { txtGrandTotal->setText(shown(v.grandTotal)); });
    core::resumeNext([&] { showInList(CmbCorporates, v.corporate); });
}

QString CounterFrame::storedCell(const QVariant& v) { return shown(v); }

void CounterFrame::AddGridRows() {
    run([&] {
        GridHead();
        const qint64 serial = qint64(rt::Val(txtTser->text()));
        // The saved columns by the grid's sources; the item key is not shown.
        const LineSource stored[] = {LineSource::LineType, LineSource::Item,        LineSource::Rate,
                                     LineSource::Quantity, LineSource::RupeeDisc,   LineSource::PercentDisc,
                                     LineSource::Amount,   LineSource::Commission};
        for (const QVariantList& saved : outdoor::SavedVoucherLines(serial)) {
            CounterLines::Line line(lines_->columns());
            for (int i = 0; i < 8; ++i) {
                const int c = columnOf(stored[i]);
                const QString text = shown(saved[i]);  // a NULL stops the filling at this line
                if (c >= 0) line[c] = text;
            }
            lines_->append(line);
        }
        FndCredit();
    });
}

}  // namespace outdoor
