#include "stores/counters/MiscChargeVoucher.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include "core/services/ActivityLog.h"
#include "core/services/AmountInWords.h"
#include "core/services/ErrorHandler.h"
#include "core/services/Lists.h"
#include "core/services/Messages.h"
#include "core/startup/Session.h"
#include "outdoor/VoucherPrint.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/TypedNumber.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"
#include "stores/counters/CounterVoucherStore.h"
#include "outdoor/PatientLookup.h"
#include "stores/general/StoreMasterLayout.h"

namespace {

const QString kForm = QStringLiteral("FrmMiscCharges");
const QString kPrefix = QStringLiteral("MSC-");

// Shows a failure's description in a plain box.
template <class F> bool plain(F&& body) {
    try {
        body();
        return true;
    } catch (const rt::RuntimeError& e) {
        ui::MsgBox(e.description(), ui::vbOKOnly);
    } catch (const std::exception& e) {
        ui::MsgBox(QString::fromLocal8Bit(e.what()), ui::vbOKOnly);
    }
    return false;
}

}  // namespace

MiscChargeVoucher::MiscChargeVoucher(QWidget* parent) : ui::FirstGenForm(parent, SaveButton) {
    setObjectName(kForm);
    auto* grid = new QGridLayout(body());
    txtregid = stores::textRow(body(), grid, 0, "txtregid", "Registration No");
    lblSerachof = stores::textRow(body(), grid, 1, "lblSerachof", "");
    lblSerachof->setReadOnly(true);
    lblSerachof->setFocusPolicy(Qt::NoFocus);
    txtPid = new QLineEdit(body());
    txtPid->setObjectName("txtPid");
    txtPid->setReadOnly(true);
    txtPid->hide();
    cmbService = stores::listRow(body(), grid, 2, "cmbService", "Service");
    txtCharges = stores::textRow(body(), grid, 3, "txtCharges", "Charges");
    txtDesc = stores::textRow(body(), grid, 4, "txtDesc", "Descripiton");
    txtTokenNo = stores::textRow(body(), grid, 5, "txtTokenNo", "Voucher No");
    txtTokenNo->setReadOnly(true);
    txtTokenNo->setFocusPolicy(Qt::NoFocus);
    lookup_ = new outdoor::PatientLookup(txtregid, lblSerachof, txtPid, this);

    setEnterOrder({txtregid, cmbService, txtCharges, txtDesc});
    onEnter(txtregid, [this] {
        plain([this] {
            if (lookup_->lookUp()) cmbService->setFocus();
        });
    });
}

void MiscChargeVoucher::Form_Load() {
    setCaption("Misc Charges");
    plain([this] {
        Clear();
        core::FillCombo(this, "cmbService", "B_Service", "S_Name", 0,
                        " where Dsable= 0 and SrvType=?", false, {counters::kMiscChargeType});
    });
}

void MiscChargeVoucher::Clear() {
    txtregid->clear();
    lblSerachof->clear();
    txtCharges->clear();
    txtDesc->clear();
    // Without the server no serial can be proposed (the save takes its own): the list is still filled,
    // or filled once it is back.
    core::Proc("Clear", kForm, core::OwnerKind::Form).runOrSkipWhileAway([this] { GenerateID(); });
    ui::setListIndex(cmbService, -1);
}

void MiscChargeVoucher::GenerateID() {
    // A proposal: the save takes the serial again when it writes. An empty table gives 0.
    txtTokenNo->setText(QString::number(outdoor::NextSerial(0)));
}

QVariantList MiscChargeVoucher::MiscLineValues() const {
    const double charges = rt::TypedValue(txtCharges->text());
    return {1, counters::kMiscChargeType, ui::ComboText(cmbService), charges, 1, 0, 0, charges, 0, 0};
}

bool MiscChargeVoucher::SaveEntery() {
    const bool saved = plain([this] {
        GenerateID();
        const double charges = rt::TypedValue(txtCharges->text());
        counters::CounterVoucher v;
        v.tokenPrefix = kPrefix;
        v.firstSerial = 0;
        v.header = {
            {"T_PRegNo", txtPid->text()},
            {"T_Mo", "NON"},
            {"T_RefDr", "None"},
            {"T_Service", ui::ComboText(cmbService)},
            {"T_Disease", "None"},
            {"T_PCondition", "Normal"},
            {"T_Corp", "None"},
            {"TtlAmount", charges},
            {"VcDis", 0},
            {"GrandTtl", charges},
            {"T_Cash", charges},
            {"T_Cred", 0},
            {"T_Eby", core::session().CurUser},
            {"Dr_Coms", 0},
            {"GrPrDis", 0},
            {"NumtoText", core::NumToWords(charges)},
            {"MSCDesc", txtDesc->text()},
        };
        v.lineColumns = {"SrNo", "SrvType", "Srvice", "Rate", "Trail", "TrlDisc", "Disc", "Amount", "DrComs", "MnVcDisc"};
        v.lines = {MiscLineValues()};
        const qint64 serial = counters::WriteVoucher(v);
        txtTokenNo->setText(QString::number(serial));
        core::session().PrintVcSrNo = double(serial);
    });
    // The voucher is written; a failed print leaves it saved.
    if (saved) PrintVoucher();
    return saved;
}

void MiscChargeVoucher::PrintVoucher() {
    plain([] { outdoor::PrintVoucherSlips(core::session().PrintVcSrNo, true); });
}

void MiscChargeVoucher::cmdSAVE_Click() {
    if (lookup_->pending()) {
        ui::MsgBox("select Patient Name", ui::vbInformation, "Velkor");
        return;
    }
    if (!lookup_->found()) {
        ui::MsgBox("Enter ID", ui::vbInformation, "Velkor");
        return;
    }
    // Written as typed: "1,000" is no number here, so never stored as another.
    if (!rt::IsTypedNumber(txtCharges->text())) {
        ui::MsgBox("Enter Charges", ui::vbInformation, "Velkor");
        return;
    }
    if (txtDesc->text().isEmpty()) {
        ui::MsgBox("Enter Description", ui::vbInformation, "Velkor");
        return;
    }
    if (core::MsgSave() != 1) return;
    if (!SaveEntery()) return;
    plain([this] {
        core::cEvent("Misc Voucher No " + txtTokenNo->text() + " Amount " + txtCharges->text() + " of " + txtregid->text());
        Clear();
    });
}
